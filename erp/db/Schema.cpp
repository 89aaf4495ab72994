// Creating the database from the manifest's SQL files: the objects it lacks,
// on a new database the demo data and the accounts, and on an older one its
// tables and views brought to their files' definitions, in one transaction
// that stamps the file with what the definitions are today.

#include "erp/db/Schema.h"

#include "erp/db/Accounts.h"
#include "erp/db/EmbeddedSql.h"
#include "erp/db/Sql.h"
#include "platform/db/Translator.h"
#include "platform/rtl/TryFinally.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

namespace erpdb {
namespace {

// "TULVA_VEN/GRUPO_ICMS.sql" creates "TULVA_VEN.GRUPO_ICMS"; the folder
// PUBLIC stands for no schema.
std::string ObjectName(std::string_view path) {
    std::string name(path.substr(0, path.rfind(".sql")));
    size_t slash = name.find('/');
    if (name.compare(0, slash, "PUBLIC") == 0) return name.substr(slash + 1);
    name[slash] = '.';
    return name;
}

// What the file holds of an object: its type and SQL as SQLite keeps them;
// an empty type when it has none.
struct StoredObject {
    std::string type;
    std::string sql;
};

StoredObject Stored(sqlite3* db, const std::string& name) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, sql FROM sqlite_master WHERE name = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    StoredObject object;
    if (sqlite3_step(statement) == SQLITE_ROW) {
        auto text = [&](int column) {
            const unsigned char* value = sqlite3_column_text(statement, column);
            return std::string(value ? reinterpret_cast<const char*>(value) : "");
        };
        object = {text(0), text(1)};
    }
    sqlite3_finalize(statement);
    return object;
}

bool ObjectExists(sqlite3* db, const std::string& name) { return !Stored(db, name).type.empty(); }

// A file with objects of its own and none of the ERP's belongs to another
// program: the ERP's objects and demo rows are not mixed into it. The
// engine's store of sequences is made in every file it opens.
void RefuseAnotherProgramsFile(dbengine::Connection& connection) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.Sqlite(),
                       "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                       "AND name <> 'ENGINE$SEQUENCE' ORDER BY name LIMIT 1",
                       -1, &statement, nullptr);
    const bool foreign = sqlite3_step(statement) == SQLITE_ROW;
    const std::string example = foreign ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)) : "";
    sqlite3_finalize(statement);
    if (foreign)
        throw Exception("The file " + std::string(sqlite3_db_filename(connection.Sqlite(), "main")) +
                        " is not an ERP database: it holds objects of its own, such as " + example +
                        ", and none of the ERP's, which were not added. Name an ERP database or a new file as the "
                        "alias's path.");
}

size_t SchemaObjectCount() {
    size_t objects = 0;
    for (const SqlFile& file : EmbeddedSqlFiles()) objects += !file.demo;
    return objects;
}

bool HoldsAnErpObject(dbengine::Connection& connection) {
    for (const SqlFile& file : EmbeddedSqlFiles())
        if (!file.demo && ObjectExists(connection.Sqlite(), ObjectName(file.path))) return true;
    return false;
}

std::vector<const SqlFile*> MissingObjects(dbengine::Connection& connection) {
    std::vector<const SqlFile*> missing;
    for (const SqlFile& file : EmbeddedSqlFiles())
        if (!file.demo && !ObjectExists(connection.Sqlite(), ObjectName(file.path))) missing.push_back(&file);
    return missing;
}

void RunFile(dbengine::Connection& connection, const SqlFile& file) {
    try {
        connection.ExecuteScript(std::string(file.text));
    } catch (const EDBEngineError& error) {
        throw EDBEngineError(std::string(file.path) + ": " + error.Message());
    }
}

// The statements of a file that define its objects, as the engine writes
// them for SQLite (its rows are a new database's only).
std::vector<dbengine::TranslatedStep> Definitions(dbengine::Connection& connection, const SqlFile& file) {
    std::vector<dbengine::TranslatedStep> definitions;
    for (const std::string& statement : dbengine::SplitScript(std::string(file.text)))
        for (dbengine::TranslatedStep& step : dbengine::TranslateOracle(statement, connection.GetCatalog()).steps)
            if (step.sql.starts_with("CREATE ")) definitions.push_back(std::move(step));
    return definitions;
}

// An object the file holds other than its file defines it now (a table
// without a column added since, or without a check on its values' type):
// SQLite keeps each definition's text as the engine wrote it.
bool Outdated(dbengine::Connection& connection, const SqlFile& file) {
    const StoredObject stored = Stored(connection.Sqlite(), ObjectName(file.path));
    if (stored.type != "table" && stored.type != "view") return false;
    const std::vector<dbengine::TranslatedStep> definitions = Definitions(connection, file);
    return !definitions.empty() && definitions.front().sql != stored.sql;
}

// What the files define today as one number, stamped in the database's user
// version when it is made or brought up to date: an open that finds it
// compares no definition. Translating every file costs more than an open,
// so it is reckoned once a process (every connection's catalog is the ERP's).
std::int32_t DefinitionsStamp(dbengine::Connection& connection) {
    static const std::int32_t stamp = [&] {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        const auto add = [&](std::string_view text) {
            for (const unsigned char c : text) hash = (hash ^ c) * 16777619u;
        };
        for (const SqlFile& file : EmbeddedSqlFiles()) {
            if (file.demo) continue;
            add(file.path);
            for (const dbengine::TranslatedStep& definition : Definitions(connection, file)) add(definition.sql);
        }
        return static_cast<std::int32_t>(hash == 0 ? 1 : hash);  // 0 is a file never stamped
    }();
    return stamp;
}

std::vector<const SqlFile*> OutdatedObjects(dbengine::Connection& connection) {
    std::vector<const SqlFile*> outdated;
    for (const SqlFile& file : EmbeddedSqlFiles())
        if (!file.demo && Outdated(connection, file)) outdated.push_back(&file);
    return outdated;
}

void Raw(dbengine::Connection& connection, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(connection.Sqlite(), sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return;
    const std::string message = error ? error : "unknown error";
    sqlite3_free(error);
    throw EDBEngineError(message);
}

std::string QuotedName(const std::string& name) { return "\"" + name + "\""; }

std::vector<std::string> ColumnsOf(dbengine::Connection& connection, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.Sqlite(), ("SELECT * FROM " + QuotedName(table) + " WHERE 0").c_str(), -1, &statement,
                       nullptr);
    std::vector<std::string> columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) columns.emplace_back(sqlite3_column_name(statement, i));
    sqlite3_finalize(statement);
    return columns;
}

constexpr const char* kOldRows = "ERPDB$UPGRADE";
constexpr const char* kProbe = "ERPDB$PROBE";

// A stored value the definition of today refuses: where it lies, what it
// is (as SQL text) and the refusal.
struct RefusedValue {
    std::string file, table, key, column, value, refusal;
    bool mayBeEmpty;
    std::string type, rowid;  // the column's declared type; the row's rowid
};

// The rows of a query, each value as its text ("NULL" for none).
std::vector<std::vector<std::string>> RawRows(dbengine::Connection& connection, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(connection.Sqlite(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw EDBEngineError(sqlite3_errmsg(connection.Sqlite()));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalized(statement, sqlite3_finalize);
    std::vector<std::vector<std::string>> rows;
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::vector<std::string>& row = rows.emplace_back();
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const unsigned char* text = sqlite3_column_text(statement, i);
            row.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
    }
    // A read cut short would pass for fewer rows.
    if (rc != SQLITE_DONE) throw EDBEngineError(sqlite3_errmsg(connection.Sqlite()));
    return rows;
}

// A file another program is still making reads as never stamped.
std::int32_t StampOf(dbengine::Connection& connection) {
    sqlite3_stmt* read = nullptr;
    sqlite3_prepare_v2(connection.Sqlite(), "PRAGMA user_version", -1, &read, nullptr);
    const std::int32_t stamp = sqlite3_step(read) == SQLITE_ROW ? sqlite3_column_int(read, 0) : 0;
    sqlite3_finalize(read);
    return stamp;
}

// The table's columns as SQLite keeps them: name, declared type, whether
// it is NOT NULL and its place in the primary key (0 for none).
struct ColumnOfTable {
    std::string name, type;
    bool notNull;
    int keyPlace;
};
std::vector<ColumnOfTable> TableColumns(dbengine::Connection& connection, const std::string& table) {
    std::vector<ColumnOfTable> columns;
    for (const auto& row : RawRows(connection, "PRAGMA table_info(" + QuotedName(table) + ")"))
        columns.push_back({row[1], row[2], row[3] == "1", std::stoi(row[5])});
    return columns;
}

// The column's value as an SQL literal on one line: a line break of a
// stored text would end the mend script's here-document early, and what
// followed it would run as commands.
std::string OneLineLiteral(const std::string& column) {
    std::string literal = "quote(" + QuotedName(column) + ")";
    for (const char* lineEnd : {"char(13)", "char(10)"})
        literal = "replace(" + literal + ", " + lineEnd + ", ''' || " + lineEnd + " || ''')";
    return literal;
}

// SQL that names a row of the table, as a condition ("A" = 1 AND "B" = 'x'):
// its primary key, else its rowid.
std::string KeyOf(dbengine::Connection& connection, const std::string& table) {
    std::vector<ColumnOfTable> key = TableColumns(connection, table);
    std::erase_if(key, [](const ColumnOfTable& column) { return column.keyPlace == 0; });
    std::sort(key.begin(), key.end(), [](const auto& a, const auto& b) { return a.keyPlace < b.keyPlace; });
    std::string condition;
    for (const ColumnOfTable& column : key)
        condition += std::string(condition.empty() ? "'" : " || ' AND ") + QuotedName(column.name) + " = ' || " +
                     OneLineLiteral(column.name);
    return condition.empty() ? "'rowid = ' || rowid" : condition;
}

// The probe's refusal as the column's own: it names the probe's table.
std::string NamingTheColumn(std::string refusal, const std::string& table, const std::string& column) {
    const std::string probe = QuotedName(kProbe) + ".\"V\"";
    if (const std::size_t at = refusal.find(probe); at != std::string::npos)
        refusal.replace(at, probe.size(), QuotedName(table) + "." + QuotedName(column));
    return refusal;
}

// The values of the table's old rows that its definition of today refuses,
// column by column: each column's type is given its checks of today alone
// (the translator's), in a table that takes what they pass.
std::vector<RefusedValue> RefusedValues(dbengine::Connection& connection, const SqlFile& file,
                                        const std::string& table) {
    std::vector<RefusedValue> refused;
    const std::string key = KeyOf(connection, kOldRows);
    const std::string old = QuotedName(kOldRows), probe = QuotedName(kProbe);
    const std::vector<std::string> stored = ColumnsOf(connection, kOldRows);
    for (const ColumnOfTable& column : TableColumns(connection, table)) {
        // A column added since holds its default.
        if (column.type.empty() || std::find(stored.begin(), stored.end(), column.name) == stored.end()) continue;
        for (const dbengine::TranslatedStep& step :
             dbengine::TranslateOracle("CREATE TABLE " + std::string(kProbe) + " (V " + column.type + ")",
                                       connection.GetCatalog())
                 .steps)
            Raw(connection, step.sql);
        const std::string value = QuotedName(column.name);
        Raw(connection, "INSERT OR IGNORE INTO " + probe + " (rowid, V) SELECT rowid, " + value + " FROM " + old);
        for (const auto& row : RawRows(connection, "SELECT " + key + ", quote(" + value + "), rowid FROM " + old +
                                                       " WHERE rowid NOT IN (SELECT rowid FROM " + probe + ")")) {
            std::string refusal;
            try {
                Raw(connection,
                    "INSERT INTO " + probe + " (V) SELECT " + value + " FROM " + old + " WHERE rowid = " + row[2]);
            } catch (const EDBEngineError& error) {
                const std::string named = "CHECK constraint failed: ";
                refusal = error.Message().starts_with(named) ? error.Message().substr(named.size()) : error.Message();
            }
            refused.push_back({std::string(file.path), table, row[0], column.name, row[1],
                               NamingTheColumn(refusal, table, column.name),
                               !column.notNull, column.type, row[2]});
        }
        Raw(connection, "DROP TABLE " + probe);
    }
    return refused;
}

// A table made again as its file defines it now, with its rows: a column
// added takes its default, and each value meets the checks of today.
// Renamed while the parents' references and the views stay by name
// (foreign keys off, legacy renaming), so they name the new table. Returns
// the values refused, the upgrade then bound to roll back.
std::vector<RefusedValue> RebuildTable(dbengine::Connection& connection, const SqlFile& file) {
    const std::string table = ObjectName(file.path);
    Raw(connection, "ALTER TABLE " + QuotedName(table) + " RENAME TO " + QuotedName(kOldRows));
    for (const dbengine::TranslatedStep& definition : Definitions(connection, file)) Raw(connection, definition.sql);
    const std::vector<std::string> now = ColumnsOf(connection, table);
    std::string columns;
    for (const std::string& column : ColumnsOf(connection, kOldRows)) {
        if (std::find(now.begin(), now.end(), column) == now.end())
            throw EDBEngineError("the table " + table + " holds the column " + column +
                                 ", which the ERP no longer defines: it was left as it was.");
        columns += (columns.empty() ? "" : ", ") + QuotedName(column);
    }
    const std::string copy = " (" + columns + ") SELECT " + columns + " FROM " + QuotedName(kOldRows);
    std::vector<RefusedValue> refused;
    try {
        Execute(connection, "INSERT INTO " + QuotedName(table) + copy);
    } catch (const EDBEngineError& error) {
        refused = RefusedValues(connection, file, table);
        // What no column's type refuses (a key given twice, a check of the table's).
        if (refused.empty())
            throw EDBEngineError("the table " + table + " holds a value its definition now refuses (" +
                                 error.Message() + "): it was left as it was.");
        // The rest goes on, to find what the other tables hold; nothing is kept.
        Raw(connection, "INSERT OR IGNORE INTO " + QuotedName(table) + copy);
    }
    Raw(connection, "DROP TABLE " + QuotedName(kOldRows));
    return refused;
}

// At most the bytes given of the text, no character cut in two.
std::string Shortened(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    while (bytes > 0 && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80) --bytes;
    return text.substr(0, bytes);
}

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The first refused values are named in the message, so that it stays
// readable however many there are.
constexpr std::size_t kValuesNamed = 10;

std::string RefusedValueLine(const RefusedValue& value) {
    return "  " + value.file + ": the table " + value.table + ", row " + value.key + ", column " + value.column +
           " holds " + Shortened(value.value, 100) + " (" + value.refusal + ")\n";
}

// What to put for a NOT NULL column's value, in the terms the file keeps it.
std::string ValueToPut(const RefusedValue& value) {
    if (value.type == "DATE")
        return "put a date for NULL, as the file keeps it: its day number, the days since 30/12/1899 "
               "(45658 is 01/01/2025; a time of day is its fraction)";
    return "put a value of its type for NULL";
}

// The sqlite3 program's commands that empty the values in the file as it
// is. Each names its row by its rowid, which reaches that row alone
// whatever its key holds (an infinity, a NUL, a line break). An earlier
// version's checks call the engine's functions, which the sqlite3 program
// lacks: its checks are not run, and the next open checks every value.
std::string MendScript(const std::string& path, const std::vector<RefusedValue>& refused) {
    std::string commands = "PRAGMA ignore_check_constraints = ON;\n";
    for (const RefusedValue& value : refused) {
        if (!value.mayBeEmpty) commands += "-- " + value.column + " may not be empty: " + ValueToPut(value) + "\n";
        commands += "UPDATE " + QuotedName(value.table) + " SET " + QuotedName(value.column) +
                    " = NULL WHERE rowid = " + value.rowid + ";\n";
    }
    return "sqlite3 " + ShellQuoted(path) + " <<'END'\n" + commands + "END\n";
}

// The values are the database's: the file is the owner's alone, written
// whole, and only a regular file of its own: never one a link beside the
// database points to, nor a FIFO (its open would wait for a reader, the
// upgrade's lock held), a device or a file with other names. Empty when
// written, else why not.
std::string WriteForOwnerAlone(const std::string& path, const std::string& text) {
    constexpr mode_t kOwnerAlone = S_IRUSR | S_IWUSR;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kOwnerAlone);
    if (file < 0)
        return errno == ELOOP ? "it is a link" : errno == ENXIO ? "it is a FIFO" : std::strerror(errno);
    struct stat status {};
    std::string failure;
    if (::fstat(file, &status) != 0) failure = std::strerror(errno);
    else if (!S_ISREG(status.st_mode)) failure = "it is not a regular file";
    else if (status.st_nlink != 1) failure = "it has other names (hard links)";
    else if (status.st_uid != ::geteuid()) failure = "it is another user's";
    else if (::ftruncate(file, 0) != 0 || ::fchmod(file, kOwnerAlone) != 0) failure = std::strerror(errno);
    for (std::size_t at = 0; failure.empty() && at < text.size();) {
        const ssize_t n = ::write(file, text.data() + at, text.size() - at);
        if (n <= 0) failure = std::strerror(errno);
        else at += static_cast<std::size_t>(n);
    }
    if (::close(file) != 0 && failure.empty()) failure = std::strerror(errno);
    return failure;
}

// The first values, how many there are, and the file beside the database
// that holds them all and the commands that mend them.
std::string RefusalMessage(dbengine::Connection& connection, const std::vector<RefusedValue>& refused) {
    const std::string path = sqlite3_db_filename(connection.Sqlite(), "main");
    const std::string head = "The database " + path + " was left as it was: the ERP's definitions of today refuse " +
                             std::to_string(refused.size()) + " value(s) an earlier version stored:\n";
    std::string all;
    for (const RefusedValue& value : refused) all += RefusedValueLine(value);
    const std::string mend = "While no program has it open, empty them with the sqlite3 program, then open it again:\n" +
                             MendScript(path, refused);
    const std::string mendFile = path + ".mend.txt";
    std::string named;
    for (std::size_t i = 0; i < std::min(refused.size(), kValuesNamed); ++i) named += RefusedValueLine(refused[i]);
    if (refused.size() > kValuesNamed)
        named += "  ... and " + std::to_string(refused.size() - kValuesNamed) + " more\n";
    if (const std::string failure = WriteForOwnerAlone(mendFile, head + all + mend); !failure.empty()) {
        const std::vector<RefusedValue> first(refused.begin(),
                                              refused.begin() + static_cast<std::ptrdiff_t>(
                                                                    std::min(refused.size(), kValuesNamed)));
        return head + named + "The whole list, and the sqlite3 commands that empty them, could not be written to " +
               mendFile + ": " + failure + ". Remove " + mendFile +
               " and open the database again for them all; the commands for the values named, while no program "
               "has it open:\n" +
               MendScript(path, first);
    }
    return head + named + "The whole list, and the sqlite3 commands that empty them, are in " + mendFile;
}

// Brings the objects the file holds to what their files define now, in the
// manifest's order: a view is made again, a table rebuilt with its rows.
// Values refused in any table are named together, and nothing is written.
void Upgrade(dbengine::Connection& connection, const std::vector<const SqlFile*>& outdated) {
    std::vector<RefusedValue> refused;
    for (const SqlFile* file : outdated) {
        try {
            if (Stored(connection.Sqlite(), ObjectName(file->path)).type == "view") {
                Raw(connection, "DROP VIEW " + QuotedName(ObjectName(file->path)));
                for (const dbengine::TranslatedStep& definition : Definitions(connection, *file))
                    Raw(connection, definition.sql);
            } else {
                for (RefusedValue& value : RebuildTable(connection, *file)) refused.push_back(std::move(value));
            }
        } catch (const EDBEngineError& error) {
            throw EDBEngineError(std::string(file->path) + ": " + error.Message());
        }
    }
    if (!refused.empty()) throw EDBEngineError(RefusalMessage(connection, refused));
}

// What was written while foreign keys were off (the upgrade renames tables
// so) is checked before it commits, a new database's demo rows included.
void RefuseMissingReferences(dbengine::Connection& connection) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(connection.Sqlite(), "PRAGMA foreign_key_check", -1, &check, nullptr);
    const bool broken = sqlite3_step(check) == SQLITE_ROW;
    const std::string table = broken ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (broken) throw EDBEngineError("The table " + table + " refers to rows that are missing: nothing was written.");
}

// SQLite changes no reference to a table renamed while these hold; the
// foreign keys are checked once the tables are whole again.
void WithoutFollowingRenames(dbengine::Connection& connection, const std::function<void()>& work) {
    sqlite3* db = connection.Sqlite();
    Raw(connection, "PRAGMA foreign_keys = OFF");
    sqlite3_db_config(db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 1, nullptr);
    TryFinally(work, [&] {
        sqlite3_db_config(db, SQLITE_DBCONFIG_LEGACY_ALTER_TABLE, 0, nullptr);
        sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    });
}

// Creating a database (schema, demo data, hashed passwords) outlasts the
// engine's usual wait for a lock: a program that finds another one creating
// it waits for as long as a creation may take.
constexpr auto kCreationWait = std::chrono::minutes(3);

// Locks waited for as long as a creation may take, from now on.
void WaitAsForACreation(dbengine::Connection& connection) {
    const auto start = std::chrono::steady_clock::now();
    connection.SetLockWait([start](int) {
        if (std::chrono::steady_clock::now() - start > kCreationWait) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    });
}

// A write that changes nothing: the transaction holds the file's write lock
// from here on, waiting while another connection holds it.
void TakeWriteLock(dbengine::Connection& connection) {
    WaitAsForACreation(connection);
    TryFinally([&] { Execute(connection, "DELETE FROM ENGINE$SEQUENCE WHERE 1 = 0"); },
               [&] { connection.SetLockWait(nullptr); });
}

void BringUpToDate(dbengine::Connection& connection, const Settings& settings) {
    // Creating the dictionary writes it as a server's own scripts do.
    dbengine::DictionaryAccess dictionary(connection);
    const std::int32_t today = DefinitionsStamp(connection);
    const bool stamped = StampOf(connection) == today;
    const std::string stamp = "PRAGMA user_version = " + std::to_string(today);
    if (MissingObjects(connection).empty() && (stamped || OutdatedObjects(connection).empty())) {
        // A file made before the stamp; one opened read-only stays unstamped.
        if (!stamped) sqlite3_exec(connection.Sqlite(), stamp.c_str(), nullptr, nullptr, nullptr);
        return;
    }
    WithoutFollowingRenames(connection, [&] {
        InTransaction(connection, [&] {
            // Another program may be creating the same file: holding the write
            // lock before looking again makes one of them create it while the
            // other waits, then finds it whole.
            TakeWriteLock(connection);
            const std::vector<const SqlFile*> missing = MissingObjects(connection);
            // Made whole meanwhile by the program waited for: comparing every
            // definition under the lock would keep that program's own first
            // save waiting.
            if (missing.empty() && StampOf(connection) == today) return;
            const bool created = missing.size() == SchemaObjectCount();
            if (created) RefuseAnotherProgramsFile(connection);
            for (const SqlFile* file : missing) RunFile(connection, *file);
            if (created) {
                for (const SqlFile& file : EmbeddedSqlFiles())
                    if (file.demo) RunFile(connection, file);
                WriteAccounts(connection, settings);
            } else {
                // The store of the password hashes may be what an older database lacked.
                MoveHashesOutOfTheDictionary(connection);
                Upgrade(connection, OutdatedObjects(connection));
            }
            RefuseMissingReferences(connection);
            Raw(connection, stamp);
        });
    });
}

}  // namespace

std::optional<dbengine::OpenedFile> CreateForOwnerAlone(const std::string& path) {
    struct stat name {}, target {};
    if (::lstat(path.c_str(), &name) == 0) {
        if (S_ISLNK(name.st_mode) && ::stat(path.c_str(), &target) != 0)
            throw Exception("O banco de dados " + path +
                            " é um link para um arquivo que não existe: o banco de dados é criado só como um "
                            "arquivo novo do próprio usuário, nunca no destino de um link. Remova o link ou "
                            "indique o caminho real do banco de dados.");
        return std::nullopt;
    }
    if (errno != ENOENT) return std::nullopt;  // the database's open tells why
    // Made under a name no one can foresee, then moved into place without
    // replacing anything: whatever another user puts at either name is
    // never written.
    std::string made = path + ".XXXXXX";
    const int file = ::mkostemp(made.data(), O_CLOEXEC);
    if (file < 0) return std::nullopt;
    struct stat status {};
    const bool ready = ::fchmod(file, S_IRUSR | S_IWUSR) == 0 && ::fstat(file, &status) == 0;
    ::close(file);
    if (!ready || ::renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        ::unlink(made.c_str());
        return std::nullopt;  // another host made it meanwhile, or the open tells why
    }
    dbengine::OpenedFile identity;
    identity.device = static_cast<std::uint64_t>(status.st_dev);
    identity.inode = static_cast<std::uint64_t>(status.st_ino);
    return identity;
}

void RefuseUnlessTheErpsFile(dbengine::Connection& connection, const dbengine::OpenedFile& file,
                             const std::optional<dbengine::OpenedFile>& made) {
    const std::string path = sqlite3_db_filename(connection.Sqlite(), "main");
    if (made && (made->device != file.device || made->inode != file.inode))
        throw Exception("O arquivo " + path +
                        " foi trocado por outro logo depois de criado pelo ERP: o banco de dados é criado só como "
                        "um arquivo novo do próprio usuário, e nada foi gravado. Remova-o e abra de novo.");
    dbengine::DictionaryAccess dictionary(connection);
    if (HoldsAnErpObject(connection)) return;
    RefuseAnotherProgramsFile(connection);
    // Nothing of any program's in it: a file this user's ERP made (another
    // host may be creating the database in it), or one planted to receive it.
    constexpr std::uint32_t kOthersRights = 077;
    if (file.reachedByLink || file.names != 1 || (file.permissions & kOthersRights) != 0)
        throw Exception("O arquivo " + path +
                        " não tem nenhum objeto e não foi feito pelo ERP deste usuário (um link, outros direitos "
                        "ou outros nomes): o banco de dados é criado só como um arquivo novo do próprio usuário, e "
                        "nada foi gravado nele. Remova-o ou indique outro caminho.");
}

void OpeningWhileItMayBeCreated(dbengine::Connection& connection, const std::string& path,
                                const std::function<void()>& open) {
    // No more than SQLite's largest page: the schema of a database being
    // made, or none, while its creation is in the log.
    constexpr std::uintmax_t kLargestPage = 65536;
    std::error_code unknown;
    if (std::filesystem::file_size(path, unknown) > kLargestPage || unknown) return open();
    WaitAsForACreation(connection);
    TryFinally(open, [&] { connection.SetLockWait(nullptr); });
}

void EnsureSchema(dbengine::Connection& connection, const Settings& settings) {
    try {
        BringUpToDate(connection, settings);
    } catch (...) {
        // A refused file and its log are left byte for byte: closing would
        // checkpoint a log, maybe another database's, into the file.
        sqlite3_db_config(connection.Sqlite(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        throw;
    }
}

}  // namespace erpdb
