// What the catalog keeps from a session: SQLite's authorizer, asked as a
// statement is compiled, and the guard that keeps hidden tables and SQLite's
// own objects from every statement whose program opens one.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>

namespace dbengine {

namespace {

bool IsDefinition(int action) {
    switch (action) {
        case SQLITE_CREATE_INDEX:
        case SQLITE_CREATE_TABLE:
        case SQLITE_CREATE_TEMP_INDEX:
        case SQLITE_CREATE_TEMP_TABLE:
        case SQLITE_CREATE_TEMP_TRIGGER:
        case SQLITE_CREATE_TEMP_VIEW:
        case SQLITE_CREATE_TRIGGER:
        case SQLITE_CREATE_VIEW:
        case SQLITE_CREATE_VTABLE:
        case SQLITE_DROP_INDEX:
        case SQLITE_DROP_TABLE:
        case SQLITE_DROP_TEMP_INDEX:
        case SQLITE_DROP_TEMP_TABLE:
        case SQLITE_DROP_TEMP_TRIGGER:
        case SQLITE_DROP_TEMP_VIEW:
        case SQLITE_DROP_TRIGGER:
        case SQLITE_DROP_VIEW:
        case SQLITE_DROP_VTABLE:
        case SQLITE_ALTER_TABLE: return true;
        default: return false;
    }
}

// SQLite keeps names that begin so for objects of its own (sqlite_master,
// sqlite_sequence, the pragmas' tables such as pragma_database_list): none
// is a table of the database.
bool IsSqliteObjectName(const std::string& canonicalName) {
    return canonicalName.starts_with("SQLITE_") || canonicalName.starts_with("PRAGMA_");
}

// Whether SQLite text may name one of the hidden tables (names in capitals)
// or an object of SQLite's, however it is spelt and wherever it stands: a
// word, a quoted name, or a literal, which SQLite takes for a name where it
// expects one. Only such a text can open one; whether it does, its program
// tells. SQLite compares names without regard to the case of ASCII letters,
// as CanonicalName does.
bool MayNameAHiddenTable(const std::string& sqliteText, const std::set<std::string>& hidden) {
    SqlScanner scanner(sqliteText);
    for (SqlToken t = scanner.Next(); t.kind != SqlToken::Kind::End; t = scanner.Next()) {
        std::string name;
        if (t.kind == SqlToken::Kind::Word) name = scanner.Spelling(t);
        else if (t.kind == SqlToken::Kind::Quoted || t.kind == SqlToken::Kind::String) name = scanner.Content(t);
        else continue;
        name = CanonicalName(name);
        if (hidden.count(name) || IsSqliteObjectName(name)) return true;
    }
    return false;
}

// Reads which table a root page of the main database holds (an index's,
// its table's; page 1 is sqlite_master's own, which it does not list).
// A read inside a transaction that has read nothing yet would start its
// snapshot, and SQLite lets a transaction that holds one no longer wait for
// another session's write lock: its first write would fail at once. Such a
// look-up reads through a connection of its own.
class RootPages {
public:
    explicit RootPages(sqlite3* db) : db_(db) {
        const char* file = sqlite3_db_filename(db, "main");
        if (sqlite3_get_autocommit(db) || sqlite3_txn_state(db, "main") != SQLITE_TXN_NONE || !file || !*file) return;
        sqlite3_vfs* vfs = nullptr;
        sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs);
        if (sqlite3_open_v2(file, &own_, SQLITE_OPEN_READONLY, vfs ? vfs->zName : nullptr) == SQLITE_OK) db_ = own_;
    }
    ~RootPages() { sqlite3_close(own_); }
    RootPages(const RootPages&) = delete;
    RootPages& operator=(const RootPages&) = delete;

    std::string TableAt(int rootPage) const {
        if (rootPage == 1) return "sqlite_master";
        sqlite3_stmt* lookup = nullptr;
        sqlite3_prepare_v2(db_, "SELECT tbl_name FROM sqlite_master WHERE rootpage = ?1", -1, &lookup, nullptr);
        sqlite3_bind_int(lookup, 1, rootPage);
        std::string table;
        if (sqlite3_step(lookup) == SQLITE_ROW) table = reinterpret_cast<const char*>(sqlite3_column_text(lookup, 0));
        sqlite3_finalize(lookup);
        return table;
    }

private:
    sqlite3* db_;
    sqlite3* own_ = nullptr;
};

// Whether the compiled program of SQLite text opens a hidden table or one of
// SQLite's: every table or index it reads or writes is an OpenRead,
// ReopenIdx or OpenWrite of its root page (P2) in a database (P3), however
// the statement spells it and whatever it reads of it (the authorizer is not
// asked about a column a USING or NATURAL join merges); a virtual table, with
// the modules dropped, is a pragma's (VOpen). Such a text that does not
// compile is taken as one that opens one: SQLite's words on it would tell of
// the object (the authorizer's refusal, the columns of a pragma's table).
bool OpensAHiddenTable(sqlite3* db, const std::string& sqliteText, const std::set<std::string>& hidden) {
    sqlite3_stmt* program = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN " + sqliteText).c_str(), -1, &program, nullptr) != SQLITE_OK) return true;
    std::set<std::pair<int, int>> opened;  // database, root page
    bool virtualTable = false;
    while (sqlite3_step(program) == SQLITE_ROW) {
        const std::string_view op = reinterpret_cast<const char*>(sqlite3_column_text(program, 1));
        if (op == "VOpen") virtualTable = true;
        if (op == "OpenRead" || op == "ReopenIdx" || op == "OpenWrite")
            opened.emplace(sqlite3_column_int(program, 4), sqlite3_column_int(program, 3));
    }
    sqlite3_finalize(program);
    if (virtualTable) return true;
    const RootPages rootPages(db);
    return std::any_of(opened.begin(), opened.end(), [&](const std::pair<int, int>& object) {
        if (object.first != 0) return true;  // the temporary database: no session's
        const std::string table = CanonicalName(rootPages.TableAt(object.second));
        return table.empty() || hidden.count(table) > 0 || IsSqliteObjectName(table);
    });
}

}  // namespace

// SQLite's authorizer, asked while a statement is prepared: what the
// catalog keeps from a session. It is not asked about a column a USING or
// NATURAL join merges, nor about its table when that is all the statement
// reads of it: a hidden table is kept by the program (ReadsAHiddenTable);
// here it is kept from objects of the driver's that reach it.
int Authorize(void* connection, int action, const char* table, const char*, const char*, const char*) {
    const auto& c = *static_cast<const Connection::Impl*>(connection);
    const Catalog::Impl& catalog = StateOf(c.catalog);
    if (c.dictionaryAccess > 0) return SQLITE_OK;
    if (IsDefinition(action)) return catalog.definitionsRefused ? SQLITE_DENY : SQLITE_OK;
    const bool addsOrRemoves = action == SQLITE_INSERT || action == SQLITE_DELETE;
    const bool writes = addsOrRemoves || action == SQLITE_UPDATE;
    if ((!writes && action != SQLITE_READ) || !table) return SQLITE_OK;
    if (catalog.hiddenTables.empty() && !catalog.LimitsWrites()) return SQLITE_OK;
    try {
        const std::string name = CanonicalName(table);
        if (catalog.hiddenTables.count(name) || (writes && catalog.IsReadOnly(name)) ||
            (addsOrRemoves && catalog.tablesKeepingRows.count(name)))
            return SQLITE_DENY;
        return SQLITE_OK;
    } catch (...) {
        return SQLITE_DENY;  // nothing may unwind through SQLite
    }
}

bool ReadsAHiddenTable(sqlite3* db, const Translation& translation, const std::set<std::string>& hidden) {
    return std::any_of(translation.steps.begin(), translation.steps.end(), [&](const TranslatedStep& step) {
        return MayNameAHiddenTable(step.sql, hidden) && OpensAHiddenTable(db, step.sql, hidden);
    });
}

}  // namespace dbengine
