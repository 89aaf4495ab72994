// The host's log-on and session set-up, and the words of a start-up error
// about the database file.

#include "erp/host/HostDatabase.h"

#include "platform/db/DBError.h"

#include <filesystem>

#include <unistd.h>

namespace {

// The file of the host's alias; the alias is the host's setting, so an
// unknown one is refused at its line.
std::string DatabaseFile(const HostSettings& settings, const erpdb::Settings& databases) {
    const std::string alias = UpperCase(Trim(dbengine::ParamValue(settings.logon, "SERVER NAME")));
    auto file = databases.databases.find(alias);
    if (file == databases.databases.end())
        settings.Refuse({"connection/server_name"},
                        "the database settings have no [alias " + alias + "] (" + databases.path + ")");
    return file->second;
}

// Called while an error of the start-up is handled.
[[noreturn]] void ExplainOpenError(const HostSettings& settings, const std::string& file) {
    try {
        throw;
    } catch (const EDBEngineError& error) {
        if (error.OracleCode() == 1017)
            settings.Refuse({"connection/user_name", "connection/password"},
                            "the database " + file +
                                " knows no such user with this password (ORA-01017). Give a user of the database "
                                "and its password: a new demo database gets the [user] sections of the database "
                                "settings; one that exists keeps the users it was made with.");
        throw Exception(ExplainStorageFault(StorageFaultOf(error, file), file, error.Message()));
    }
}

// The statement is gone on return: a query left open would hold its read
// lock into the writes that follow, and a write waiting on another
// program's lock while holding one fails at once instead of waiting.
bool CompanyAllowed(dbengine::Connection& connection, int company) {
    auto allowed = connection.Prepare("SELECT COUNT(*) FROM TULVA.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :empresa");
    allowed->Bind("empresa", company);
    allowed->Execute();
    return allowed->Fetch() && allowed->Value(0).AsInteger() > 0;
}

// The engine only says that it cannot open the file; one that is there and
// this user may not read is not a matter of its folder.
bool ExistsUnreadable(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored) && access(file.c_str(), R_OK) != 0;
}

}  // namespace

StorageFault StorageFaultOf(const EDBEngineError& error, const std::string& databaseFile) {
    switch (error.OracleCode()) {
        case OracleFault::BlockCorrupted:
        case OracleFault::FileTruncated: return StorageFault::Damaged;
        case OracleFault::ReadOnly: return StorageFault::ReadOnly;
        case OracleFault::ResourceBusy: return StorageFault::Locked;
        case OracleFault::IOError:
        case OracleFault::FileRemoved: return StorageFault::InputOutput;
        case OracleFault::NoSpace: return StorageFault::Full;
        case OracleFault::CannotOpen:
            return ExistsUnreadable(databaseFile) ? StorageFault::Unreadable : StorageFault::Unopenable;
        default: return StorageFault::None;
    }
}

// Deleting is advised only for a file the engine itself cannot read: it has
// rolled back what an interrupted save left before it judges the file.
std::string ExplainStorageFault(StorageFault fault, const std::string& databaseFile, const std::string& engineMessage) {
    std::string what;
    switch (fault) {
        case StorageFault::Damaged:
            what =
                "is damaged or is not a database. Deleting it makes the host create a fresh demo database there "
                "(its data is lost).";
            break;
        case StorageFault::ReadOnly:
            what = "cannot be written. Give this user write access to the file and its folder.";
            break;
        case StorageFault::Unreadable:
            what = "cannot be read. Give this user read and write access to the file.";
            break;
        case StorageFault::Locked:
            what =
                "is locked by another program. Close the program that holds it (another host, an sqlite3 shell) "
                "and start again.";
            break;
        case StorageFault::InputOutput:
            what = "could not be read or written (an I/O error). Check the disk and start again.";
            break;
        case StorageFault::Full: what = "cannot grow: the disk is full. Free space on it and start again."; break;
        case StorageFault::Unopenable:
            what = "cannot be opened or created. Its folder must exist and be writable by this user.";
            break;
        case StorageFault::None: what = "could not be opened for the host's session."; break;
    }
    return engineMessage + "\nThe ERP database " + databaseFile + " " + what;
}

HostDatabase::HostDatabase(const HostSettings& settings, const erpdb::Settings& databases) {
    const std::string file = DatabaseFile(settings, databases);
    try {
        handle_ = dbengine::EngineSession::Default().OpenDatabase("ORACLE", settings.logon);
        SetUpSession(settings);
    } catch (...) {
        if (handle_) dbengine::EngineSession::Default().CloseDatabase(handle_);
        ExplainOpenError(settings, file);
    }
}

HostDatabase::~HostDatabase() { dbengine::EngineSession::Default().CloseDatabase(handle_); }

void HostDatabase::SetUpSession(const HostSettings& settings) {
    handle_->Prepare("BEGIN TULVA.SET_NLS_PARAMETERS; END;")->Execute();
    if (!CompanyAllowed(*handle_, settings.defaultCompany))
        settings.Refuse({"connection/default_company"},
                        "user " + UpperCase(dbengine::ParamValue(settings.logon, "USER NAME")) +
                            " may not use company " + std::to_string(settings.defaultCompany));
    auto company = handle_->Prepare("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;");
    company->Bind("empresa", settings.defaultCompany);
    company->Execute();
    erpdb::WriteSessionParameters(*handle_, settings.session);
}
