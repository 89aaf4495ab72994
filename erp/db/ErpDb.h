#pragma once

// The ERP database stand-in: the engine driver "ORACLE" over one SQLite file
// per database alias. Opening an empty or missing file creates the schema,
// the demo data and the accounts of the settings; opening an existing one
// only adds objects it lacks, so its data is never lost; a file with objects
// of its own and none of the ERP's is refused.

#include "platform/db/Engine.h"
#include "platform/rtl/SysUtils.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace erpdb {

// The database server's clock (SYSDATE): the local clock, shifted by an
// offset, or stopped at a fixed date and time.
class ServerClock {
public:
    static ServerClock Local() { return ServerClock(false, 0); }
    static ServerClock ShiftedBy(double days) { return ServerClock(false, days); }
    static ServerClock FixedAt(TDateTime moment) { return ServerClock(true, moment); }

    TDateTime Now() const;

private:
    ServerClock(bool fixed, double value) : fixed_(fixed), value_(value) {}

    bool fixed_;
    double value_;  // the offset in days, or the fixed moment
};

struct UserSettings {
    std::string name;  // compared in capitals, as Oracle does
    std::string password;
    // Rights denied in every program (PKG_TULVA.GET_NO_INSERT/UPDATE/DELETE).
    bool noInsert = false;
    bool noUpdate = false;
    bool noDelete = false;
    // Roles granted besides the application role TULVA_USER.
    std::vector<std::string> roles;
    // The companies of TULVA.EMPRESAS_PERMITIDAS; empty means all of them.
    std::vector<int> companies;
};

// Users, rights and the role password are written into a database when it is
// created; a database that exists keeps its own.
struct Settings {
    std::string path;                              // the file they were read from; empty when made in code
    std::map<std::string, int> lines;              // the line of each section and entry read, by SettingsEntry
    std::map<std::string, std::string> databases;  // alias in capitals -> SQLite file
    std::vector<UserSettings> users;
    std::string rolePassword;  // of TULVA_USER
    ServerClock clock = ServerClock::Local();
    // The CPU time one call of a session's statement may take (the server
    // profile's CPU_PER_CALL): far above any ordinary statement's.
    double callLimitSeconds = 30;
};

// How messages and Settings::lines name a section ("[user TULVA]") or an
// entry of it ("[user TULVA] roles"); a section is named as the reader
// knows it: "server", "alias <ALIAS>", "user <NAME>".
std::string SettingsEntry(const std::string& section, const std::string& key = {});
// Raises Exception naming the settings' file, the entry and its line (when
// it was read) with the reason.
[[noreturn]] void RefuseSetting(const Settings& settings, const std::string& entry, const std::string& reason);

// One line of a settings file that carries something: a "[section]" header
// (key empty) or a "key = value" entry of the section above it.
struct SettingsLine {
    int number = 0;
    std::string section;  // the header's text, trimmed
    std::string key;      // in lower case; empty on a header
    std::string value;
};

// The lines of a settings file, without blank lines, comments (';' or '#')
// and a byte-order mark. Raises Exception naming the file when it is
// missing, unreadable or empty, the line of an entry outside a section or
// without '=' or holding a character that is not text (a control
// character but the tab, a NUL byte too), and both lines of a section (in
// any case and spacing) or a key of one section given twice.
std::vector<SettingsLine> ReadSettingsLines(const std::string& path);
// Raises Exception "Settings file <path>, line <n>: <what>".
[[noreturn]] void SettingsLineError(const std::string& path, int line, const std::string& what);

// Reads a settings file (see demo.ini); relative database paths are taken
// from databaseFolder, or from the file's folder when it is empty. Raises
// Exception naming the file and line of an unreadable or unknown entry, of
// a user without a password and of an alias without a database file, never
// a value but the folder a path names. What only a new database needs (the
// role password, the users, roles it knows) is refused when one is created.
Settings LoadSettings(const std::string& iniPath, const std::string& databaseFolder = {});
// The settings file named by the environment variable ERPDB_SETTINGS, with
// its databases beside it; when it is not set, defaultPath with its
// databases in defaultDatabaseFolder.
Settings LoadSettingsFromEnvironment(const std::string& defaultPath, const std::string& defaultDatabaseFolder = {});

class OracleDriver : public dbengine::Driver {
public:
    explicit OracleDriver(Settings settings);

    // Raises EDBEngineError with Oracle's message: ORA-12154 for an unknown
    // SERVER NAME, ORA-01017 for a wrong user or password.
    void Open(dbengine::Connection& connection, const dbengine::ConnectionParams& params) override;

    // Applies at once to every connection the driver opened.
    void SetServerClock(const ServerClock& clock);

private:
    Settings settings_;
    std::shared_ptr<ServerClock> clock_;
};

// Registers a driver for "ORACLE" with the engine, replacing an earlier one.
std::shared_ptr<OracleDriver> RegisterOracleDriver(Settings settings);

// What the host writes before handing its connection over: one row of
// TULVA.TULVA_SESSION per parameter, named "*BDE*" + name, numbered in order.
// Earlier "*BDE*" rows are replaced.
void WriteSessionParameters(dbengine::Connection& connection, const dbengine::ConnectionParams& params);

}  // namespace erpdb
