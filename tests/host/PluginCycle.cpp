// Loads the plug-in, runs a session through its exports and unloads it,
// as many times as asked: a leak checker watches the whole run.
//
//   plugin_cycle <cycles>      (0 only creates the database)

#include "erp/db/ErpDb.h"
#include "erp/host/TulvaPlugin.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int cycles = argc > 1 ? std::atoi(argv[1]) : 1;
    try {
        const erpdb::Settings settings = erpdb::LoadSettingsFromEnvironment(ERPDB_CYCLE_SETTINGS);
        erpdb::RegisterOracleDriver(settings);
        const dbengine::ConnectionParams logon = {
            {"SERVER NAME", "TULVA_DEMO"}, {"USER NAME", "TULVA"}, {"PASSWORD", "tulva-demo-2024"}};
        auto& engine = dbengine::EngineSession::Default();
        dbengine::hDBIDb host = engine.OpenDatabase("ORACLE", logon);
        VclScript::SetScripted(true);
        for (int i = 0; i < cycles; ++i) {
            TulvaPlugin plugin(TULVA_PLUGIN_PATH);
            plugin.DBSync(host);
            plugin.GruposIcms(false);
            plugin.GruposIcms(true);
            plugin.LibExit();
            plugin.Unload();
        }
        VclScript::Reset();
        engine.CloseDatabase(host);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "plugin_cycle: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
