// The message dialog, input box and beep, each first offered to the
// script.

#include "platform/vcl/Dialogs.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/OneLineEdit.h"
#include "platform/vcl/StandardTexts.h"
#include "platform/vcl/QtBridge.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <map>
#include <optional>

namespace vcl::detail {

// The script is asked first, and a non-negative answer is returned before any window is built.
// Otherwise every button is added with the same accept role, so the result comes from looking up
// the clicked button in a map rather than from the value exec returns.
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
    // If the clicked button is not in the map, for instance because no button was clicked, the
    // result falls back to escapeResult. The result is recorded only when the window was actually
    // shown.
    const int result = chosen == results.end() ? escapeResult : chosen->second;
    RecordDialog(request, result);
    return result;
}

namespace {

// The prompt's edit is a one-line edit of the controls' kind, so that a
// paste follows their rule. Empty when cancelled.
std::optional<std::string> RunInputWindow(const std::string& caption, const std::string& prompt,
                                          const std::string& defaultText) {
    // The label, edit, button box and layout are all parented to the stack-held dialog, so they
    // are deleted with it when the function returns.
    QDialog dialog(DialogParent());
    dialog.setWindowTitle(Q(caption));
    auto* label = new QLabel(Q(prompt), &dialog);
    auto* edit = new OneLineEdit(nullptr);
    edit->setParent(&dialog);  // first in the focus chain
    edit->setText(Q(defaultText));
    edit->selectAll();
    edit->setFocus();
    label->setBuddy(edit);
    auto* buttons = new QDialogButtonBox(&dialog);
    buttons->addButton(Q(StandardText("OK")), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(Q(StandardText("Cancel")), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    // Cancel, Escape and closing the window all give nullopt, whatever the edit holds.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return S(edit->text());
}

}  // namespace

}  // namespace vcl::detail

// Any type outside the four listed gets an empty caption.
std::string MessageDlgCaption(TMsgDlgType type) {
    switch (type) {
        case mtWarning: return vcl::StandardText("Warning");
        case mtError: return vcl::StandardText("Error");
        case mtInformation: return vcl::StandardText("Information");
        case mtConfirmation: return vcl::StandardText("Confirm");
    }
    return {};
}

// The fourth argument is ignored. Buttons always appear in the order Yes, No, OK, Cancel, whatever
// order the flags are given in. If none of the four flags is set, a single OK button is shown.
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int) {
    static const std::pair<TMsgDlgBtn, std::pair<const char*, int>> kButtons[] = {
        {mbYes, {"&Yes", mrYes}}, {mbNo, {"&No", mrNo}}, {mbOK, {"OK", mrOk}}, {mbCancel, {"Cancel", mrCancel}}};
    std::vector<std::pair<std::string, int>> list;
    for (const auto& [button, textAndResult] : kButtons)
        if (buttons & button) list.emplace_back(vcl::StandardText(textAndResult.first), textAndResult.second);
    if (list.empty()) list.emplace_back(vcl::StandardText("OK"), mrOk);
    // The default prefers OK, then Yes, then the first button shown; Escape prefers Cancel, then
    // No, then OK. For example, mbYes|mbNo gives a default of mrYes and an Escape result of mrNo.
    // Flags that give a lone OK button make mrOk both the default and the Escape result.
    const int defaultResult = (buttons & mbOK) ? mrOk : (buttons & mbYes) ? mrYes : list.front().second;
    const int escapeResult = (buttons & mbCancel) ? mrCancel : (buttons & mbNo) ? mrNo : mrOk;
    // Any type outside the four listed keeps the Question icon.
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
    // text and ok start as the default text and acceptance, and ScriptedInputAnswer may overwrite
    // them. The dialog is recorded here only when the window was actually shown.
    std::string text = defaultText;
    bool ok = true;
    if (!vcl::detail::ScriptedInputAnswer(request, text, ok)) {
        const std::optional<std::string> typed = vcl::detail::RunInputWindow(caption, prompt, defaultText);
        ok = typed.has_value();
        if (ok) text = *typed;
        vcl::detail::RecordDialog(request, ok ? mrOk : mrCancel);
    }
    // A cancel returns defaultText, so a caller cannot tell a cancel apart from accepting the text
    // unchanged.
    return ok ? text : defaultText;
}

void Beep() {
    // The beep is recorded every time, but it only sounds when no script is running.
    vcl::detail::RecordBeep();
    if (!VclScript::Scripted()) QApplication::beep();
}
