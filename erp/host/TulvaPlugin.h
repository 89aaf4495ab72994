#pragma once

// The library as the host sees it: a shared object loaded with dlopen and
// its C exports. An export's error reaches the caller as the Exception it
// raised.

#include "hostapi/Exports.h"

#include <string>

// The freight-bill layouts the host prints, each through an export of its
// own: a new layout is a row here (the menu, the script and its help follow).
struct FreightLayout {
    int number;
    const char* name;
    const char* exportName;
};
inline constexpr FreightLayout kFreightLayouts[] = {
    {1, "Tavorine", "ex_Impressao_Frete_CTRC_Tavorine"},
    {2, "Gundara", "ex_impressao_frete_ctrc_gundara"},
};
// "1 (Tavorine), 2 (Gundara)": the layouts as the host names them to the user.
std::string FreightLayoutNames();

class TulvaPlugin {
public:
    // Loads the library (its start routine runs); raises Exception with
    // dlerror's text when it cannot be loaded or lacks an export.
    explicit TulvaPlugin(const std::string& path);
    // Unloads the library if Unload has not run yet.
    ~TulvaPlugin();
    TulvaPlugin(const TulvaPlugin&) = delete;
    TulvaPlugin& operator=(const TulvaPlugin&) = delete;

    void DBSync(dbengine::hDBIDb handle) const { dbSync_(nullptr, handle, nullptr); }
    void GruposIcms(bool modal) const { executaGrupoIcms_(nullptr, modal); }
    void LibExit() const { libExit_(); }
    // Prints the bills selected in the window the variable holds, in the
    // layout of that number; one the host does not know is refused.
    void ImprimeFretes(int layout, TF_Fretes_CTRC** window) const;
    // dlclose; the library's units finalize and its windows go.
    void Unload();
    bool Loaded() const { return handle_ != nullptr; }

private:
    template <class Proc> Proc Export(const char* name) const;

    void* handle_ = nullptr;
    DBSyncProc dbSync_ = nullptr;
    ExecutaGrupoIcmsProc executaGrupoIcms_ = nullptr;
    LibExitProc libExit_ = nullptr;
    // By the layout's row.
    ImpressaoFreteProc impressoes_[std::size(kFreightLayouts)] = {};
};

// The plug-in's path: ERP_HOST_PLUGIN, or the one built beside the host.
std::string PluginPath(const std::string& builtPath);
