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
        impressaoTavorine_ = Export<ImpressaoFreteProc>("ex_Impressao_Frete_CTRC_Tavorine");
        impressaoGundara_ = Export<ImpressaoFreteProc>("ex_impressao_frete_ctrc_gundara");
    } catch (...) {
        Unload();
        throw;
    }
}

TulvaPlugin::~TulvaPlugin() { Unload(); }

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
