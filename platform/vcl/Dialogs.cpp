// The message dialog, input box and beep, each first offered to the
// script.

#include "platform/vcl/Dialogs.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/StandardTexts.h"
#include "platform/vcl/QtBridge.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace vcl::detail {

int RunMessageWindow(const DialogRequest& request, int icon, const std::vector<std::pair<std::string, int>>& buttons,
                     int escapeResult) {
    const int scripted = ScriptedDialogAnswer(request);
    if (scripted >= 0) return scripted;
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), Q(request.caption), Q(request.text), QMessageBox::NoButton,
                    DialogParent());
    std::map<QAbstractButton*, int> results;
    for (const auto& [text, result] : buttons) {
        QPushButton* button = box.addButton(Q(text), QMessageBox::AcceptRole);
        results[button] = result;
        if (result == request.defaultResult) box.setDefaultButton(button);
        if (result == escapeResult) box.setEscapeButton(button);
    }
    box.exec();
    const auto chosen = results.find(box.clickedButton());
    const int result = chosen == results.end() ? escapeResult : chosen->second;
    RecordDialog(request, result);
    return result;
}

}  // namespace vcl::detail

std::string MessageDlgCaption(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return vcl::StandardText("Warning");
        case mtError: return vcl::StandardText("Error");
        case mtInformation: return vcl::StandardText("Information");
        case mtConfirmation: return vcl::StandardText("Confirm");
    }
    return {};
}

int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    static const std::pair<TMsgDlgBtn, std::pair<const char*, int>> kButtons[] = {
        {mbYes, {"&Yes", mrYes}}, {mbNo, {"&No", mrNo}}, {mbOK, {"OK", mrOk}}, {mbCancel, {"Cancel", mrCancel}}};
    std::vector<std::pair<std::string, int>> list;
    for (const auto& [button, textAndResult] : kButtons)
        if (buttons & button) list.emplace_back(vcl::StandardText(textAndResult.first), textAndResult.second);
    if (list.empty()) list.emplace_back(vcl::StandardText("OK"), mrOk);
    const int defaultResult = (buttons & mbOK) ? mrOk : (buttons & mbYes) ? mrYes : list.front().second;
    const int escapeResult = (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
    QMessageBox::Icon icon = QMessageBox::Question;
    switch (type) {
        case mtWarning: icon = QMessageBox::Warning; break;
        case mtError: icon = QMessageBox::Critical; break;
        case mtInformation: icon = QMessageBox::Information; break;
        case mtConfirmation: icon = QMessageBox::Question; break;
    }
    const vcl::detail::DialogRequest request{static_cast<int>(VclScript::ShownKind::MessageDialog), type,
                                             MessageDlgCaption(type), message, defaultResult};
    return vcl::detail::RunMessageWindow(request, icon, list, escapeResult);
}

std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& defaultText) {
    const vcl::detail::DialogRequest request{static_cast<int>(VclScript::ShownKind::InputBox), 0, caption, prompt,
                                             mrOk};
    std::string text = defaultText;
    bool ok = true;
    if (!vcl::detail::ScriptedInputAnswer(request, text, ok)) {
        const QString typed =
            QInputDialog::getText(vcl::detail::DialogParent(), vcl::detail::Q(caption), vcl::detail::Q(prompt),
                                  QLineEdit::Normal, vcl::detail::Q(defaultText), &ok);
        if (ok) text = vcl::detail::S(typed);
        vcl::detail::RecordDialog(request, ok ? mrOk : mrCancel);
    }
    return ok ? text : defaultText;
}

void Beep() {
    vcl::detail::RecordBeep();
    if (!VclScript::Scripted()) QApplication::beep();
}
