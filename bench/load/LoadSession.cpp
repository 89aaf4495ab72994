// One host session over a plug-in, as the ERP runs it: start, log on, load
// the plug-in, DBSync, LibExit, unload. The load benchmark times whole
// processes of it; the session itself prints the wall-clock and processor
// time of the plug-in's own steps in seconds, one line:
//
//   load_session <plug-in> [database folder]
//   -> steps <dlopen> <DBSync> <LibExit> <dlclose> <the same, processor>
//
// The database lives beside the settings, or in the folder given.

#include "erp/db/ErpDb.h"
#include "erp/host/HostSettings.h"
#include "erp/host/TulvaPlugin.h"

#include <QApplication>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <iostream>
#include <memory>

namespace {

double ProcessorSeconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The wall-clock and processor seconds of each step, one lap each.
class StepClock {
public:
    void Lap() {
        const double wall = WallSeconds(), processor = ProcessorSeconds();
        wall_[laps_] = wall - lastWall_;
        processor_[laps_] = processor - lastProcessor_;
        lastWall_ = wall;
        lastProcessor_ = processor;
        ++laps_;
    }
    void Print() const {
        std::printf("steps");
        for (const auto* times : {&wall_, &processor_})
            for (const double seconds : *times) std::printf(" %.6f", seconds);
        std::printf("\n");
    }

private:
    std::array<double, 4> wall_{}, processor_{};
    std::size_t laps_ = 0;
    double lastWall_ = WallSeconds(), lastProcessor_ = ProcessorSeconds();
};

void RunSession(const std::string& pluginPath, const std::string& databaseFolder) {
    const HostSettings settings = LoadHostSettings(ERP_HOST_SETTINGS);
    erpdb::RegisterOracleDriver(databaseFolder.empty() ? erpdb::LoadSettingsFromEnvironment(LOAD_BENCH_DB_SETTINGS)
                                                       : erpdb::LoadSettings(LOAD_BENCH_DB_SETTINGS, databaseFolder));
    auto& engine = dbengine::EngineSession::Default();
    dbengine::hDBIDb database = engine.OpenDatabase("ORACLE", settings.logon);
    database->Prepare("BEGIN TULVA.SET_NLS_PARAMETERS; END;")->Execute();
    auto company = database->Prepare("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;");
    company->Bind("empresa", settings.defaultCompany);
    company->Execute();
    erpdb::WriteSessionParameters(*database, settings.session);
    ExportLibrarySettings(settings);
    StepClock clock;
    auto plugin = std::make_unique<TulvaPlugin>(pluginPath);
    clock.Lap();
    plugin->DBSync(database);
    clock.Lap();
    plugin->LibExit();
    clock.Lap();
    plugin.reset();
    clock.Lap();
    clock.Print();
    engine.CloseDatabase(database);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: load_session <plug-in> [database folder]\n";
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    try {
        RunSession(argv[1], argc == 3 ? argv[2] : "");
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "load_session: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
