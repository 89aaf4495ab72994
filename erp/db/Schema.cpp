// Creating the database from the manifest's SQL files: the objects it lacks,
// and on a new database the demo data and the accounts, in one transaction.

#include "erp/db/Schema.h"

#include "erp/db/Accounts.h"
#include "erp/db/EmbeddedSql.h"
#include "erp/db/Sql.h"
#include "platform/rtl/TryFinally.h"

#include <sqlite3.h>

#include <chrono>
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

bool ObjectExists(sqlite3* db, const std::string& name) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE name = ?1", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    bool exists = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return exists;
}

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

std::vector<const SqlFile*> MissingObjects(dbengine::Connection& connection) {
    std::vector<const SqlFile*> missing;
    for (const SqlFile& file : EmbeddedSqlFiles())
        if (!file.demo && !ObjectExists(connection.Sqlite(), ObjectName(file.path))) missing.push_back(&file);
    return missing;
}

// Creating a database (schema, demo data, hashed passwords) outlasts the
// engine's usual wait for a lock: a program that finds another one creating
// it waits for as long as a creation may take.
constexpr auto kCreationWait = std::chrono::minutes(3);

// A write that changes nothing: the transaction holds the file's write lock
// from here on, waiting while another connection holds it.
void TakeWriteLock(dbengine::Connection& connection) {
    const auto start = std::chrono::steady_clock::now();
    connection.SetLockWait([start](int) {
        if (std::chrono::steady_clock::now() - start > kCreationWait) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return true;
    });
    TryFinally([&] { Execute(connection, "DELETE FROM ENGINE$SEQUENCE WHERE 1 = 0"); },
               [&] { connection.SetLockWait(nullptr); });
}

void RunFile(dbengine::Connection& connection, const SqlFile& file) {
    try {
        connection.ExecuteScript(std::string(file.text));
    } catch (const EDBEngineError& error) {
        throw EDBEngineError(std::string(file.path) + ": " + error.Message());
    }
}

}  // namespace

void EnsureSchema(dbengine::Connection& connection, const Settings& settings) {
    if (MissingObjects(connection).empty()) return;
    // Creating the dictionary writes it as a server's own scripts do.
    dbengine::DictionaryAccess dictionary(connection);
    InTransaction(connection, [&] {
        // Another program may be creating the same file: holding the write
        // lock before looking again makes one of them create it while the
        // other waits, then finds it whole.
        TakeWriteLock(connection);
        const std::vector<const SqlFile*> missing = MissingObjects(connection);
        if (missing.empty()) return;
        const bool created = missing.size() == SchemaObjectCount();
        if (created) RefuseAnotherProgramsFile(connection);
        for (const SqlFile* file : missing) RunFile(connection, *file);
        if (!created) {
            // The store of the password hashes may be what an older database lacked.
            MoveHashesOutOfTheDictionary(connection);
            return;
        }
        for (const SqlFile& file : EmbeddedSqlFiles())
            if (file.demo) RunFile(connection, file);
        WriteAccounts(connection, settings);
    });
}

}  // namespace erpdb
