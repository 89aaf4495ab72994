#pragma once

// The host's settings file: how it logs on to the ERP database, the session
// rows it hands to the library and the library's own settings.

#include "platform/db/Engine.h"

#include <string>
#include <utility>
#include <vector>

struct HostSettings {
    dbengine::ConnectionParams logon;
    // Written to the session table, which other sessions can read: no
    // password goes there.
    dbengine::ConnectionParams session;
    double defaultCompany = 1;
    // Environment variables the library reads its own settings from.
    std::vector<std::pair<std::string, std::string>> libraryEnvironment;
};

// The file named by ERP_HOST_SETTINGS, or defaultPath.
HostSettings LoadHostSettings(const std::string& defaultPath);

// Before the library is loaded, so that it finds them from its start.
void ExportLibrarySettings(const HostSettings& settings);
