#pragma once

// The host's main window: its menu opens the library's tax groups, modal
// or not; an error an export raises is shown in a message box, or, in the
// scripted mode, written to the error output.

#include "erp/host/TulvaPlugin.h"

#include <QMainWindow>

#include <functional>
#include <string>

class QLabel;

class HostWindow : public QMainWindow {
public:
    using ErrorSink = std::function<void(const std::string& message)>;

    HostWindow(TulvaPlugin& plugin, dbengine::hDBIDb database, const std::string& sessionText);

    // Where export errors go; a message box unless replaced.
    void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

    // Each runs one export; the error it raised (also reported to the sink),
    // empty when it ran.
    std::string SyncLibrary();
    std::string OpenGruposIcms(bool modal);
    std::string EndLibrary();

    // Writes the main window and every other window on screen, each where
    // it is, as one picture. detail gets the windows drawn (title and
    // geometry), or why the file could not be written.
    bool SaveScreenshot(const std::string& fileName, std::string& detail);
    // Closes every other window on screen (the library's forms hide).
    void CloseOtherWindows();
    std::size_t OtherWindowsOnScreen() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::string RunExport(const std::function<void()>& call);
    void SetStatus(const QString& text);

    TulvaPlugin& plugin_;
    dbengine::hDBIDb database_;
    ErrorSink errorSink_;
    // Kept in the status bar as a widget: a menu's empty status tip clears
    // a status message, never a widget.
    QLabel* status_;
};
