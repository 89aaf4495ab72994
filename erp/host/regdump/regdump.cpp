// Loads the plug-in as the host does and writes what its load registered:
// both SOAP registries and the published data maps, as one JSON document on
// standard output or into the file named by the first argument.

#include "erp/host/regdump/RegistryDump.h"

#include <QApplication>

#include <dlfcn.h>

#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char* argv[]) {
    // The plug-in creates its hidden windows while loading; no screen is needed for that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    void* plugin = dlopen(TULVA_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    if (!plugin) {
        std::cerr << "regdump: " << dlerror() << '\n';
        return EXIT_FAILURE;
    }

    int result = EXIT_SUCCESS;
    if (argc > 1) {
        std::ofstream file(argv[1]);
        WriteRegistryDump(file);
        if (!file) {
            std::cerr << "regdump: cannot write " << argv[1] << '\n';
            result = EXIT_FAILURE;
        }
    } else {
        WriteRegistryDump(std::cout);
    }

    // The host ends the session before it unloads the library.
    if (auto libExit = reinterpret_cast<void (*)()>(dlsym(plugin, "LibExit"))) libExit();
    dlclose(plugin);
    return result;
}
