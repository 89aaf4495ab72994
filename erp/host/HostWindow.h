#pragma once

// The host's main window: its menu opens the library's tax groups, modal
// or not, and the freight-bill window, whose bills it prints through the
// library in each layout; an error an export raises is shown in a
// message box, or, in the scripted mode, written to the error output.

#include "erp/host/TulvaPlugin.h"
#include "platform/rdprint/RDprint.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

class TApplication;
class TCustomForm;
class TF_Fretes_CTRC;

class QAction;
class QLabel;

class HostWindow : public QMainWindow {
public:
    using ErrorSink = std::function<void(const std::string& message)>;

    HostWindow(TulvaPlugin& plugin, dbengine::hDBIDb database, const std::string& sessionText);
    ~HostWindow() override;

    // Where export errors go; a message box unless replaced.
    void SetErrorSink(ErrorSink sink) { errorSink_ = std::move(sink); }
    // The freight-bill window's text printer, as the settings design it;
    // graphic on the default printer unless set.
    void SetFreightPrinter(TRDModelo model, std::string queue) {
        printerModel_ = model;
        printerQueue_ = std::move(queue);
    }

    // Each runs one export; the error it raised (also reported to the sink),
    // empty when it ran.
    std::string SyncLibrary();
    std::string OpenGruposIcms(bool modal);
    // Frees the freight-bill window first: it lists on the library's
    // database.
    std::string EndLibrary();

    // Shows the freight-bill window, creating it on first use; it opens
    // below the menu, which prints its bills. The error its creation
    // raised, empty when it showed. Closing it ends its selection.
    std::string OpenFretes();
    // The window while it is on screen, else nullptr.
    TF_Fretes_CTRC* Fretes() const;
    // Prints the selected bills of the window on screen in a layout of
    // kFreightLayouts through the library's export, handing it the address of the window's
    // variable; the print items of the menu are available only then.
    std::string PrintFretes(int layout);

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
    void CreateFretes();
    // Below the menu bar, within the screen.
    void PlaceBelowMenu(TCustomForm& form) const;

    TulvaPlugin& plugin_;
    // The host's own application object, owner of its library-style windows.
    std::unique_ptr<TApplication> application_;
    dbengine::hDBIDb database_;
    ErrorSink errorSink_;
    // Kept in the status bar as a widget: a menu's empty status tip clears
    // a status message, never a widget.
    QLabel* status_;
    QList<QAction*> printActions_;
    TRDModelo printerModel_ = TRDModelo::Grafico;
    std::string printerQueue_;
};
