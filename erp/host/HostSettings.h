#pragma once

// The host's settings file: how it logs on to the ERP database, the session
// rows it hands to the library and the library's own settings.

#include "platform/db/Engine.h"
#include "platform/rdprint/RDprint.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct HostSettings {
    std::string path;  // the file they were read from
    dbengine::ConnectionParams logon;
    // Written to the session table, which other sessions can read: no
    // password goes there.
    dbengine::ConnectionParams session;
    int defaultCompany = 1;
    // The freight-bill window's text printer: graphic, or a text printer
    // (ESC/P) on a spooler queue, the default one when empty.
    TRDModelo freightPrinterModel = TRDModelo::Grafico;
    std::string freightPrinterQueue;
    // Environment variables the library reads its own settings from.
    std::vector<std::pair<std::string, std::string>> libraryEnvironment;
    // The line of each entry, by "section/key".
    std::map<std::string, int> lines;

    // Raises Exception naming the file and the lines of the entries that
    // are wrong, with the reason; never their values.
    [[noreturn]] void Refuse(const std::vector<std::string>& entries, const std::string& reason) const;
};

// The file named by ERP_HOST_SETTINGS, or defaultPath. Every entry of
// [connection] and [library] must be there; [printer] or any of its keys
// may be left out (model graphic, the default queue). An unknown section
// or key, one given twice, a character that is not text, a company that is
// not a whole number, a language other than 1, 2 or 3 and a printer model
// other than graphic or escp are refused with the file, the line and the
// reason.
HostSettings LoadHostSettings(const std::string& defaultPath);

// Before the library is loaded, so that it finds them from its start.
void ExportLibrarySettings(const HostSettings& settings);
