// The ERP host: logs on to the demo ERP database (created and seeded on
// first use), writes the session rows the library reads, loads the library,
// hands it its connection and offers the library's tax groups from its
// menu. With --script it runs the same steps without a person.

#include "erp/db/ErpDb.h"
#include "erp/host/HostDatabase.h"
#include "erp/host/HostScript.h"
#include "erp/host/HostSettings.h"
#include "erp/host/HostWindow.h"
#include "erp/host/TulvaPlugin.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

constexpr int kUsageStatus = 2;

std::string SessionText(const HostSettings& settings) {
    return "Usuário " + dbengine::ParamValue(settings.logon, "USER NAME") + " em " +
           dbengine::ParamValue(settings.logon, "SERVER NAME") + ", empresa " +
           dbengine::ParamValue(settings.session, "DEFAULT COMPANY");
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Whether a person could see the host's windows.
bool PersonCanSee() {
    if (Set("QT_QPA_PLATFORM")) {
        const std::string_view platform = std::getenv("QT_QPA_PLATFORM");
        return platform != "offscreen" && platform != "minimal";
    }
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

int RunHost(QApplication& app, const std::vector<std::string>& steps) {
    vcl::LoadFormsFont();
    const HostSettings settings = LoadHostSettings(ERP_HOST_SETTINGS);
    const erpdb::Settings databases =
        erpdb::LoadSettingsFromEnvironment(ERPDB_DEMO_SETTINGS, ERPDB_DEMO_DATABASE_FOLDER);
    erpdb::RegisterOracleDriver(databases);
    HostDatabase database(settings, databases);
    ExportLibrarySettings(settings);
    TulvaPlugin plugin(PluginPath(TULVA_PLUGIN_PATH));

    HostWindow window(plugin, database.Handle(), SessionText(settings));
    window.SetFreightPrinter(settings.freightPrinterModel, settings.freightPrinterQueue);
    window.show();
    HostScript script(window, steps);
    if (steps.empty()) {
        window.SyncLibrary();
    } else {
        // The step's line tells what went wrong.
        window.SetErrorSink([](const std::string&) {});
        script.Start();
    }
    const int result = app.exec();
    // However the loop ended, the library's session ends with it.
    const std::string endError = window.EndLibrary();
    if (steps.empty()) return result;
    script.Finish(endError);
    return script.Succeeded() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Read before Qt starts: --help and a refused command line need no display.
    const HostCommand command = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    const std::string usage = Usage(ERP_HOST_SETTINGS, ERPDB_DEMO_SETTINGS);
    switch (command.kind) {
        case HostCommand::Kind::Help: std::cout << usage; return EXIT_SUCCESS;
        case HostCommand::Kind::Refused:
            std::cerr << "erp-host: " << command.problem << "\n\n" << usage;
            return kUsageStatus;
        case HostCommand::Kind::Interactive:
            if (!PersonCanSee()) {
                std::cerr << "erp-host: no display, so no person could use the host; run its steps without one:\n"
                             "  erp-host --script dbsync,grupo-modal,grupo-modeless,screenshot=host.png,exit\n\n"
                          << usage;
                return kUsageStatus;
            }
            break;
        case HostCommand::Kind::Script:
            // The steps need no person and so no display.
            if (!PersonCanSee()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
            break;
    }
    QApplication app(argc, argv);
    // The library's windows hide when closed: only the main window ends the host.
    app.setQuitOnLastWindowClosed(false);
    const bool scripted = command.kind == HostCommand::Kind::Script;
    // The windows layer lives in the shared platform, once per process: its
    // scripting seam ends the library's modal forms and answers its dialogs.
    VclScript::SetScripted(scripted);
    try {
        return RunHost(app, command.steps);
    } catch (const std::exception& error) {
        std::cerr << "erp-host: " << error.what() << std::endl;
        if (!scripted) QMessageBox::critical(nullptr, "ERP Tulva", QString::fromUtf8(error.what()));
        return EXIT_FAILURE;
    }
}
