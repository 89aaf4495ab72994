#include "erp/host/HostWindow.h"

#include "platform/rtl/SysUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>

#include <exception>

HostWindow::HostWindow(TulvaPlugin& plugin, dbengine::hDBIDb database, const std::string& sessionText)
    : plugin_(plugin), database_(database) {
    setWindowTitle("ERP Tulva");
    resize(720, 420);
    QMenu* cadastros = menuBar()->addMenu("&Cadastros");
    connect(cadastros->addAction("Grupos de ICMS (modal)"), &QAction::triggered, this,
            [this] { OpenGruposIcms(true); });
    connect(cadastros->addAction("Grupos de ICMS (não modal)"), &QAction::triggered, this,
            [this] { OpenGruposIcms(false); });
    cadastros->addSeparator();
    connect(cadastros->addAction("Sair"), &QAction::triggered, this, &QWidget::close);
    auto* session = new QLabel(QString::fromStdString(sessionText), this);
    session->setAlignment(Qt::AlignCenter);
    setCentralWidget(session);
    statusBar()->showMessage("Biblioteca carregada");
    errorSink_ = [this](const std::string& message) {
        QMessageBox::critical(this, "Erro", QString::fromStdString(message));
    };
}

bool HostWindow::RunExport(const std::function<void()>& call) {
    try {
        call();
        return true;
    } catch (const Exception& error) {
        errorSink_(error.Message());
    } catch (const std::exception& error) {
        errorSink_(error.what());
    }
    return false;
}

bool HostWindow::SyncLibrary() {
    const bool ok = RunExport([this] { plugin_.DBSync(database_); });
    statusBar()->showMessage(ok ? "Sessão entregue à biblioteca" : "A biblioteca não recebeu a sessão");
    return ok;
}

bool HostWindow::OpenGruposIcms(bool modal) {
    return RunExport([this, modal] { plugin_.GruposIcms(modal); });
}

bool HostWindow::EndLibrary() {
    const bool ok = RunExport([this] { plugin_.LibExit(); });
    plugin_.Unload();
    return ok;
}

bool HostWindow::SaveScreenshot(const std::string& fileName) {
    QRect area = frameGeometry();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* window : windows)
        if (window->isVisible()) area |= window->frameGeometry();
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(QColor(0x3a, 0x6e, 0xa5));
    QPainter painter(&picture);
    auto paint = [&](QWidget* window) {
        painter.drawPixmap(window->geometry().topLeft() - area.topLeft(), window->grab());
    };
    paint(this);
    for (QWidget* window : windows)
        if (window != this && window->isVisible()) paint(window);
    painter.end();
    return picture.save(QString::fromStdString(fileName));
}

void HostWindow::CloseOtherWindows() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != this && window->isVisible()) window->close();
}

void HostWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    QApplication::quit();
}
