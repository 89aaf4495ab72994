// The ERP host: logs on to the demo ERP database (created and seeded on
// first use), writes the session rows the library reads, loads the library,
// hands it its connection and offers the library's tax groups from its
// menu. With --script it runs the same steps without a person.

#include "erp/db/ErpDb.h"
#include "erp/host/HostScript.h"
#include "erp/host/HostSettings.h"
#include "erp/host/HostWindow.h"
#include "erp/host/TulvaPlugin.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

// The host's connection to the ERP database, set up as the ERP does.
class HostDatabase {
public:
    explicit HostDatabase(const HostSettings& settings)
        : handle_(dbengine::EngineSession::Default().OpenDatabase("ORACLE", settings.logon)) {
        handle_->Prepare("BEGIN TULVA.SET_NLS_PARAMETERS; END;")->Execute();
        auto company = handle_->Prepare("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;");
        company->Bind("empresa", settings.defaultCompany);
        company->Execute();
        erpdb::WriteSessionParameters(*handle_, settings.session);
    }
    ~HostDatabase() { dbengine::EngineSession::Default().CloseDatabase(handle_); }
    HostDatabase(const HostDatabase&) = delete;
    HostDatabase& operator=(const HostDatabase&) = delete;

    dbengine::hDBIDb Handle() const { return handle_; }

private:
    dbengine::hDBIDb handle_;
};

std::string SessionText(const HostSettings& settings) {
    return "Usuário " + dbengine::ParamValue(settings.logon, "USER NAME") + " em " +
           dbengine::ParamValue(settings.logon, "SERVER NAME") + ", empresa " +
           dbengine::ParamValue(settings.session, "DEFAULT COMPANY");
}

int RunHost(QApplication& app, const std::vector<std::string>& steps) {
    const HostSettings settings = LoadHostSettings(ERP_HOST_SETTINGS);
    erpdb::RegisterOracleDriver(erpdb::LoadSettingsFromEnvironment(ERPDB_DEMO_SETTINGS));
    HostDatabase database(settings);
    ExportLibrarySettings(settings);
    TulvaPlugin plugin(PluginPath(TULVA_PLUGIN_PATH));

    HostWindow window(plugin, database.Handle(), SessionText(settings));
    window.show();
    if (steps.empty()) {
        window.SyncLibrary();
        const int result = app.exec();
        window.EndLibrary();
        return result;
    }
    window.SetErrorSink([](const std::string& message) { std::cerr << "erp-host: " << message << std::endl; });
    HostScript script(window, steps);
    script.Start();
    app.exec();
    return script.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The library's windows hide when closed: only the main window ends the host.
    app.setQuitOnLastWindowClosed(false);
    const std::vector<std::string> steps = ScriptSteps(app.arguments());
    // The windows layer lives in the shared platform, once per process: its
    // scripting seam ends the library's modal forms and answers its dialogs.
    VclScript::SetScripted(!steps.empty());
    try {
        return RunHost(app, steps);
    } catch (const std::exception& error) {
        std::cerr << "erp-host: " << error.what() << std::endl;
        if (steps.empty()) QMessageBox::critical(nullptr, "ERP Tulva", QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }
}
