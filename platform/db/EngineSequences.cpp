// The catalog's sequences: the numbers drawn live in the engine's table
// ENGINE$SEQUENCE, outside the transactions that draw them.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

namespace dbengine {

namespace {

// One row of the store: runs sql with the sequence name and a value, and
// returns the first column of its row, if any.
bool StoreQuery(Connection& connection, const char* sql, const std::string& name, double bound, double& value) {
    // The store is the engine's own, which a driver may hide from sessions.
    const DictionaryAccess engineAccess(connection);
    sqlite3* db = connection.Sqlite();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) RaiseSqliteError(db, rc);
    sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(stmt, 2, bound);
    rc = sqlite3_step(stmt);
    bool row = rc == SQLITE_ROW;
    if (row) value = sqlite3_column_double(stmt, 0);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        std::string detail = sqlite3_errmsg(db);
        sqlite3_finalize(stmt);
        throw EDBEngineError("ORA-08004: sequence cannot be advanced (" + detail + ")");
    }
    sqlite3_finalize(stmt);
    return row;
}

}  // namespace

// Numbers drawn on this connection are never given again, even when the
// transaction that drew them rolls back (Oracle's sequences are outside
// transactions): the store only moves past what the connection has seen.
double NextSequenceValue(Connection& connection, const std::string& canonicalName) {
    const auto& sequences = StateOf(connection.GetCatalog()).sequences;
    auto it = sequences.find(canonicalName);
    if (it == sequences.end()) throw EDBEngineError("ORA-02289: sequence does not exist");
    auto& current = connection.impl().currentValues;
    auto seen = current.find(canonicalName);
    double last = seen == current.end() ? it->second - 1 : seen->second;
    double value = 0;
    if (!StoreQuery(connection,
                    "UPDATE \"ENGINE$SEQUENCE\" SET LAST_VALUE = MAX(LAST_VALUE, ?2) + 1 WHERE NAME = ?1 "
                    "RETURNING LAST_VALUE",
                    canonicalName, last, value))
        StoreQuery(connection,
                   "INSERT INTO \"ENGINE$SEQUENCE\" (NAME, LAST_VALUE) VALUES (?1, ?2 + 1) RETURNING LAST_VALUE",
                   canonicalName, last, value);
    current[canonicalName] = value;
    return value;
}

double CurrentSequenceValue(Connection& connection, const std::string& canonicalName) {
    const auto& values = connection.impl().currentValues;
    auto it = values.find(canonicalName);
    if (it == values.end())
        throw EDBEngineError("ORA-08002: sequence " + canonicalName + ".CURRVAL is not yet defined in this session");
    return it->second;
}

}  // namespace dbengine
