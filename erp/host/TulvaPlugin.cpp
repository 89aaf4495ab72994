// Loading the library with dlopen and finding its exports by name.

#include "erp/host/TulvaPlugin.h"

#include "platform/rtl/SysUtils.h"

#include <cstdlib>

#include <dlfcn.h>

namespace {

std::string LastDlError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

TulvaPlugin::TulvaPlugin(const std::string& path) {
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) throw Exception("Cannot load " + path + ": " + LastDlError());
    try {
        dbSync_ = Export<DBSyncProc>("DBSync");
        executaGrupoIcms_ = Export<ExecutaGrupoIcmsProc>("executa_grupo_icms");
        libExit_ = Export<LibExitProc>("LibExit");
        for (std::size_t i = 0; i < std::size(kFreightLayouts); ++i)
            impressoes_[i] = Export<ImpressaoFreteProc>(kFreightLayouts[i].exportName);
    } catch (...) {
        Unload();
        throw;
    }
}

TulvaPlugin::~TulvaPlugin() { Unload(); }

std::string FreightLayoutNames() {
    std::string names;
    for (const FreightLayout& layout : kFreightLayouts)
        names += (names.empty() ? "" : ", ") + std::to_string(layout.number) + " (" + layout.name + ")";
    return names;
}

void TulvaPlugin::ImprimeFretes(int layout, TF_Fretes_CTRC** window) const {
    for (std::size_t i = 0; i < std::size(kFreightLayouts); ++i)
        if (kFreightLayouts[i].number == layout) return impressoes_[i](window);
    throw Exception("Layout de impressão desconhecido: " + std::to_string(layout) + ". Os layouts são " +
                    FreightLayoutNames() + ".");
}

template <class Proc> Proc TulvaPlugin::Export(const char* name) const {
    void* symbol = dlsym(handle_, name);
    if (!symbol) throw Exception("Missing export " + std::string(name) + ": " + LastDlError());
    return reinterpret_cast<Proc>(symbol);
}

void TulvaPlugin::Unload() {
    if (!handle_) return;
    dlclose(handle_);
    handle_ = nullptr;
}

std::string PluginPath(const std::string& builtPath) {
    const char* override = std::getenv("ERP_HOST_PLUGIN");
    return override ? override : builtPath;
}
