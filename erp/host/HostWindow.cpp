// The host's main window: its menu's calls into the library's exports, the
// freight-bill window, screenshots and the closing of other windows.

#include "erp/host/HostWindow.h"

#include "hostapi/U_Fretes_CTRC.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QImageWriter>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <utility>

namespace {

// Keeps only visible top-level widgets other than `main`, so hidden forms that still exist are
// left out.
QList<QWidget*> OtherWindows(const QWidget* main) {
    QList<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != main && window->isVisible()) windows.push_back(window);
    return windows;
}

// Gives, for example, "\"Erro\" at 100,50 400x200", measured on the frame.
std::string Describe(const QWidget* window) {
    const QRect area = window->frameGeometry();
    return "\"" + window->windowTitle().toStdString() + "\" at " + std::to_string(area.x()) + "," +
           std::to_string(area.y()) + " " + std::to_string(area.width()) + "x" + std::to_string(area.height());
}

}  // namespace

HostWindow::HostWindow(TulvaPlugin& plugin, dbengine::hDBIDb database, const std::string& sessionText)
    : plugin_(plugin), application_(std::make_unique<TApplication>()), database_(database), status_(new QLabel(this)) {
    setWindowTitle("ERP Tulva");
    resize(720, 420);
    QMenu* cadastros = menuBar()->addMenu("&Cadastros");
    connect(cadastros->addAction("Grupos de ICMS (&modal)"), &QAction::triggered, this,
            [this] { OpenGruposIcms(true); });
    connect(cadastros->addAction("Grupos de ICMS (&não modal)"), &QAction::triggered, this,
            [this] { OpenGruposIcms(false); });
    QMenu* fretes = menuBar()->addMenu("&Fretes");
    connect(fretes->addAction("&Conhecimentos (CTRC)"), &QAction::triggered, this, [this] { OpenFretes(); });
    fretes->addSeparator();
    for (const FreightLayout& layout : kFreightLayouts) {
        printActions_.push_back(fretes->addAction(
            QStringLiteral("Imprime CTRC - layout &%1 (%2)").arg(layout.number).arg(QString::fromUtf8(layout.name))));
        connect(printActions_.back(), &QAction::triggered, this,
                [this, number = layout.number] { PrintFretes(number); });
    }
    // Recomputed each time the menu opens, so the print actions are enabled only while the
    // freight-bill window is visible.
    connect(fretes, &QMenu::aboutToShow, this, [this] {
        for (QAction* print : printActions_) print->setEnabled(Fretes() != nullptr);
    });
    cadastros->addSeparator();
    QAction* sair = cadastros->addAction("&Sair");
    // Not QKeySequence::Quit: some platform themes have none.
    sair->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // From every window of the host, the library's modeless ones included.
    sair->setShortcutContext(Qt::ApplicationShortcut);
    connect(sair, &QAction::triggered, this, &QWidget::close);
    auto* session = new QLabel(QString::fromStdString(sessionText), this);
    session->setAlignment(Qt::AlignCenter);
    setCentralWidget(session);
    status_->setObjectName("status");
    statusBar()->addWidget(status_, 1);
    SetStatus("Biblioteca carregada");
    // Set last; RunExport passes every error to it, and this one shows a critical message box over
    // the main window.
    errorSink_ = [this](const std::string& message) {
        QMessageBox::critical(this, "Erro", QString::fromStdString(message));
    };
}

void HostWindow::SetStatus(const QString& text) { status_->setText(text); }

// Returns an empty string on success. On an Exception or std::exception it passes the message to
// errorSink_ and returns it, and anything else propagates.
std::string HostWindow::RunExport(const std::function<void()>& call) {
    std::string error;
    try {
        call();
        return {};
    } catch (const Exception& raised) {
        error = raised.Message();
    } catch (const std::exception& raised) {
        error = raised.what();
    }
    errorSink_(error);
    return error;
}

std::string HostWindow::SyncLibrary() {
    std::string error = RunExport([this] { plugin_.DBSync(database_); });
    SetStatus(error.empty() ? "Sessão entregue à biblioteca" : "A biblioteca não recebeu a sessão");
    return error;
}

std::string HostWindow::OpenGruposIcms(bool modal) {
    return RunExport([this, modal] { plugin_.GruposIcms(modal); });
}

// The global is cleared as well as deleted, so later checks of F_Fretes_CTRC see no window.
HostWindow::~HostWindow() { delete std::exchange(F_Fretes_CTRC, nullptr); }

std::string HostWindow::OpenFretes() {
    return RunExport([this] {
        // The window is created once and then reused. It is placed below the menu only when it is
        // not already visible, so one the user moved stays where it is.
        if (!F_Fretes_CTRC) CreateFretes();
        if (!Fretes()) PlaceBelowMenu(*F_Fretes_CTRC);
        F_Fretes_CTRC->Show();
    });
}

void HostWindow::CreateFretes() {
    auto* fretes = new TF_Fretes_CTRC(application_.get());
    F_Fretes_CTRC = fretes;
    // The printer model and queue are applied only at creation and do not reach a window that
    // already exists.
    fretes->RDprint1->SetModelo(printerModel_);
    fretes->RDprint1->SetFila(printerQueue_);
    // What the window no longer shows does not print.
    fretes->OnClose = [fretes](TObject*, TCloseAction&) { fretes->DBGrid1->SelectedRows().Clear(); };
}

void HostWindow::PlaceBelowMenu(TCustomForm& form) const {
    const int left = frameGeometry().left();
    // The global y of the menu bar's bottom edge, so the form's top meets the menu.
    const int top = menuBar()->mapToGlobal(QPoint(0, menuBar()->height())).y();
    const QRect screenArea = screen()->availableGeometry();
    // The window manager frames it as it framed this window.
    const QSize frame = frameGeometry().size() - geometry().size();
    form.SetPosition(poDesigned);
    // Shrinks the form to fit the screen's free area. With the area's right edge at 1919, left at
    // 100 and a frame 2 wide, the width is at most 1919+1-100-2 = 1818.
    form.SetBounds(left, top, std::min(form.Width(), screenArea.right() + 1 - left - frame.width()),
                   std::min(form.Height(), screenArea.bottom() + 1 - top - frame.height()));
}

TF_Fretes_CTRC* HostWindow::Fretes() const {
    // A form that exists but is hidden counts as absent.
    return F_Fretes_CTRC && F_Fretes_CTRC->Visible() ? F_Fretes_CTRC : nullptr;
}

std::string HostWindow::PrintFretes(int layout) {
    return RunExport([this, layout] {
        if (!Fretes()) throw Exception("Abra os Conhecimentos (CTRC) e selecione os fretes a imprimir.");
        // Passes the address of the global, not its value.
        plugin_.ImprimeFretes(layout, &F_Fretes_CTRC);
    });
}

std::string HostWindow::EndLibrary() {
    // The freight-bill window is deleted before LibExit. Unload runs whether or not LibExit
    // raised, and the returned text is LibExit's error.
    delete std::exchange(F_Fretes_CTRC, nullptr);
    std::string error = RunExport([this] { plugin_.LibExit(); });
    plugin_.Unload();
    return error;
}

bool HostWindow::SaveScreenshot(const std::string& fileName, std::string& detail) {
    const std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
    // A bare name like "shot.png" has an empty parent path, which is_directory rejects; it needs a
    // folder part, as in "./shot.png".
    if (!std::filesystem::is_directory(folder)) {
        detail = "the folder " + folder.string() + " does not exist";
        return false;
    }
    const QList<QWidget*> others = OtherWindows(this);
    QRect area = frameGeometry();
    // The picture spans the union of all frames. With the main window at 0,0 720x450 and a dialog
    // at 800,100 300x200, it is 1100x450, and the gaps keep the fill colour.
    for (const QWidget* window : others) area |= window->frameGeometry();
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&picture);
    detail = Describe(this);
    auto paint = [&](QWidget* window) {
        // grab() paints the client area only, placed at geometry() rather than the frame, so the
        // title bars show the fill.
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    };
    paint(this);
    for (QWidget* window : others) {
        paint(window);
        detail += ", " + Describe(window);
    }
    painter.end();
    // QImageWriter picks the image format from the file's suffix. On failure its error replaces
    // the list of windows in `detail`.
    QImageWriter writer(QString::fromStdString(fileName));
    if (writer.write(picture)) return true;
    detail = writer.errorString().toStdString();
    return false;
}

void HostWindow::CloseOtherWindows() {
    for (QWidget* window : OtherWindows(this)) window->close();
}

// Counts what is still visible, so after CloseOtherWindows it shows how many windows refused to
// close.
std::size_t HostWindow::OtherWindowsOnScreen() const { return static_cast<std::size_t>(OtherWindows(this).size()); }

// Ends the message loop outright: quitting would first ask every window
// to close, and a library form that refuses would keep the host running.
void HostWindow::closeEvent(QCloseEvent* event) {
    // Accepts the close so that the main window itself closes, then ends the loop with
    // EXIT_SUCCESS.
    event->accept();
    QCoreApplication::exit(EXIT_SUCCESS);
}
