#pragma once

// What the previews share: their tool-bar buttons, how an error inside a
// click and a print are told, and the texts of a page.

#include "platform/report/ppEngine.h"
#include "platform/report/PrintDestination.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace ppengine {

// A push button on the preview's bar; never the dialog's default, so Enter
// does not press it.
template <class Action>
void AddPreviewButton(QDialog& dialog, QHBoxLayout& bar, const char* caption, const char* hint, Action action) {
    auto* button = new QPushButton(QString::fromUtf8(caption), &dialog);
    button->setToolTip(QString::fromUtf8(hint));
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, &dialog, action);
    bar.addWidget(button);
}

// Errors must not cross Qt's event handling: they are told here, in a box
// titled as the dialog.
template <class Action> void ShowingErrors(QDialog& dialog, Action action) {
    try {
        action();
    } catch (const Exception& e) {
        QMessageBox::critical(&dialog, dialog.windowTitle(), QString::fromStdString(e.Message()));
    }
}

// A print from the preview's bar: a failure told as above, and a print
// not simply on paper told by where it went.
template <class Print> void PrintTellingWhere(QDialog& dialog, const std::string& documentName, Print print) {
    ShowingErrors(dialog, [&] {
        if (const std::string notice = PrintedWhereNotice(documentName, print()); !notice.empty())
            QMessageBox::information(&dialog, dialog.windowTitle(), QString::fromStdString(notice));
    });
}

// Runs the preview's own loop until it closes. It opens modal over the
// window it was opened from (in front of it, its keys its own, Esc closes
// it), so that a modal form it comes from does not block it.
void RunModal(QDialog& dialog, bool maximized);

// The texts of page (from 1) in the order they are painted.
std::vector<std::string> PageTexts(const Document& document, int page);

}  // namespace ppengine
