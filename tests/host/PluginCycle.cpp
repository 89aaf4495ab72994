// Loads the plug-in, runs a session through its exports and unloads it,
// as many times as asked: a leak checker watches the whole run. Or ends the
// process with the plug-in still loaded, as a host that never unloads does.
//
//   plugin_cycle <cycles>            (0 only creates the database)
//   plugin_cycle end <after> <how>   after: load, dbsync or libexit;
//                                    how: return (from main) or exit

#include "erp/db/ErpDb.h"
#include "erp/host/TulvaPlugin.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>

namespace {

void RunCycles(int cycles, dbengine::hDBIDb host) {
    for (int i = 0; i < cycles; ++i) {
        TulvaPlugin plugin(TULVA_PLUGIN_PATH);
        plugin.DBSync(host);
        plugin.GruposIcms(false);
        plugin.GruposIcms(true);
        plugin.LibExit();
        plugin.Unload();
    }
}

// The process ends with the library loaded: only the exit handlers and the
// loader's unload entry see it go.
int EndLoaded(const std::string& after, const std::string& how, dbengine::hDBIDb host) {
    // Never unloaded; held by a static, so the leak checker sees it kept.
    static TulvaPlugin* const plugin = new TulvaPlugin(TULVA_PLUGIN_PATH);
    if (after != "load") {
        plugin->DBSync(host);
        plugin->GruposIcms(false);
    }
    if (after == "libexit") plugin->LibExit();
    if (how == "exit") std::exit(EXIT_SUCCESS);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "1";
    try {
        const erpdb::Settings settings = erpdb::LoadSettingsFromEnvironment(ERPDB_CYCLE_SETTINGS);
        erpdb::RegisterOracleDriver(settings);
        const dbengine::ConnectionParams logon = {
            {"SERVER NAME", "TULVA_DEMO"}, {"USER NAME", "TULVA"}, {"PASSWORD", "tulva-demo-2024"}};
        auto& engine = dbengine::EngineSession::Default();
        dbengine::hDBIDb host = engine.OpenDatabase("ORACLE", logon);
        VclScript::SetScripted(true);
        if (mode == "end" && argc == 4) return EndLoaded(argv[2], argv[3], host);
        RunCycles(std::atoi(mode.c_str()), host);
        VclScript::Reset();
        engine.CloseDatabase(host);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "plugin_cycle: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
