// Running a preview window modally, and the texts of a document's page.

#include "platform/report/ppPreviewWindow.h"

#include <QApplication>
#include <QWindow>

namespace ppengine {

void RunModal(QDialog& dialog, bool maximized) {
    QWidget* owner = QApplication::activeWindow();
    dialog.setWindowModality(Qt::ApplicationModal);
    if (owner && owner != &dialog) {
        dialog.winId();
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
    }
    dialog.setWindowState(maximized ? Qt::WindowMaximized : Qt::WindowNoState);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    dialog.exec();
}

std::vector<std::string> PageTexts(const Document& document, int page) {
    if (page < 1 || page > static_cast<int>(document.pages.size()))
        throw Exception("Page " + std::to_string(page) + " out of range");
    std::vector<std::string> texts;
    for (const TextRun& run : document.pages[static_cast<std::size_t>(page - 1)].texts) texts.push_back(run.text);
    return texts;
}

}  // namespace ppengine
