// One host session over a plug-in, as the ERP runs it: start, log on, load
// the plug-in, DBSync, LibExit, unload. The load benchmark times whole
// processes of it.
//
//   load_session <plug-in>

#include "erp/db/ErpDb.h"
#include "erp/host/HostSettings.h"
#include "erp/host/TulvaPlugin.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

namespace {

void RunSession(const std::string& pluginPath) {
    const HostSettings settings = LoadHostSettings(ERP_HOST_SETTINGS);
    erpdb::RegisterOracleDriver(erpdb::LoadSettingsFromEnvironment(LOAD_BENCH_DB_SETTINGS));
    auto& engine = dbengine::EngineSession::Default();
    dbengine::hDBIDb database = engine.OpenDatabase("ORACLE", settings.logon);
    database->Prepare("BEGIN TULVA.SET_NLS_PARAMETERS; END;")->Execute();
    auto company = database->Prepare("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;");
    company->Bind("empresa", settings.defaultCompany);
    company->Execute();
    erpdb::WriteSessionParameters(*database, settings.session);
    ExportLibrarySettings(settings);
    {
        TulvaPlugin plugin(pluginPath);
        plugin.DBSync(database);
        plugin.LibExit();
        plugin.Unload();
    }
    engine.CloseDatabase(database);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: load_session <plug-in>\n";
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    try {
        RunSession(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "load_session: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
