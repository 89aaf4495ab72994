#pragma once

// The host's main window: its menu opens the library's tax groups, modal
// or not; an error an export raises is shown in a message box, or, in the
// scripted mode, written to the error output.

#include "erp/host/TulvaPlugin.h"

#include <QMainWindow>

#include <functional>
#include <string>

class HostWindow : public QMainWindow {
public:
    using ErrorSink = std::function<void(const std::string& message)>;

    HostWindow(TulvaPlugin& plugin, dbengine::hDBIDb database, const std::string& sessionText);

    // Where export errors go; a message box unless replaced.
    void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }

    // Each runs one export; false when it raised (the error was reported).
    bool SyncLibrary();
    bool OpenGruposIcms(bool modal);
    bool EndLibrary();

    // The main window and every other window on screen, each where it is.
    bool SaveScreenshot(const std::string& fileName);
    // Closes every other window on screen (the library's forms hide).
    void CloseOtherWindows();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool RunExport(const std::function<void()>& call);

    TulvaPlugin& plugin_;
    dbengine::hDBIDb database_;
    ErrorSink errorSink_;
};
