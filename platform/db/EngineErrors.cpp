#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <cstring>

namespace dbengine {

namespace {

struct OracleError {
    const char* sqliteText;  // how SQLite's message starts or what it holds
    const char* oracle;
};

bool IsDelete(sqlite3_stmt* stmt) {
    const char* sql = stmt ? sqlite3_sql(stmt) : nullptr;
    return sql && std::strncmp(sql, "DELETE", 6) == 0;
}

const char* OracleText(const std::string& message, bool deleting) {
    static const OracleError errors[] = {
        {"no such table", "ORA-00942: table or view does not exist"},
        {"no such view", "ORA-00942: table or view does not exist"},
        {"UNIQUE constraint failed", "ORA-00001: unique constraint violated"},
        {"NOT NULL constraint failed", "ORA-01400: cannot insert NULL"},
        {"CHECK constraint failed", "ORA-02290: check constraint violated"},
        {"no such column", "ORA-00904: invalid identifier"},
        {"no such function", "ORA-00904: invalid identifier"},
        {"ambiguous column name", "ORA-00918: column ambiguously defined"},
        {"already exists", "ORA-00955: name is already used by an existing object"},
        {"database is locked", "ORA-00054: resource busy"},
        {"datatype mismatch", "ORA-00932: inconsistent datatypes"},
        {"do not have the same number of result columns",
         "ORA-01789: query block has incorrect number of result columns"},
        {"syntax error", "ORA-00900: invalid SQL statement"},
        {"incomplete input", "ORA-00900: invalid SQL statement"},
    };
    if (message.find("FOREIGN KEY constraint failed") != std::string::npos)
        return deleting ? "ORA-02292: integrity constraint violated - child record found"
                        : "ORA-02291: integrity constraint violated - parent key not found";
    for (const OracleError& e : errors)
        if (message.find(e.sqliteText) != std::string::npos) return e.oracle;
    return nullptr;
}

}  // namespace

void RaiseSqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt) {
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    bool deleting = IsDelete(stmt);
    if (stmt) sqlite3_reset(stmt);
    // A check constraint named with Oracle's message (the column lengths the
    // translator adds) speaks for itself.
    const std::string namedCheck = "CHECK constraint failed: ORA-";
    if (detail.compare(0, namedCheck.size(), namedCheck) == 0)
        throw EDBEngineError(detail.substr(namedCheck.size() - 4));
    const char* oracle = OracleText(detail, deleting);
    throw EDBEngineError(oracle ? std::string(oracle) + " (" + detail + ")" : detail);
}

}  // namespace dbengine
