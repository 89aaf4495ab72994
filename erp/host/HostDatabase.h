#pragma once

// The host's connection to the ERP database, set up as the ERP does: log-on,
// the session's NLS set-up, the default company and the session rows. A
// start-up error names the file it is about and says what to do.

#include "erp/db/ErpDb.h"
#include "erp/host/HostSettings.h"
#include "platform/db/DBError.h"

#include <string>

// What can be wrong with the database file itself.
enum class StorageFault { None, Damaged, ReadOnly, Unreadable, Locked, InputOutput, Full, Unopenable };

// The one place that tells a storage fault from the engine's error about
// the file.
StorageFault StorageFaultOf(const EDBEngineError& error, const std::string& databaseFile);

// The engine's message, the file and what to do about the fault.
std::string ExplainStorageFault(StorageFault fault, const std::string& databaseFile, const std::string& engineMessage);

class HostDatabase {
public:
    // Raises Exception: for the host's settings with their file and lines
    // (an alias the database settings lack, a refused log-on, a company the
    // user may not use), for the database file with its path.
    HostDatabase(const HostSettings& settings, const erpdb::Settings& databases);
    ~HostDatabase();
    HostDatabase(const HostDatabase&) = delete;
    HostDatabase& operator=(const HostDatabase&) = delete;

    dbengine::hDBIDb Handle() const { return handle_; }

private:
    void SetUpSession(const HostSettings& settings);

    dbengine::hDBIDb handle_ = nullptr;
};
