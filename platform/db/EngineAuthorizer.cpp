// What the catalog keeps from a session: SQLite's authorizer, asked as a
// statement is compiled, and the guard by name that keeps hidden tables and
// SQLite's own objects from every statement that names them.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <set>
#include <string>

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

// Whether SQLite text names one of the hidden tables (names in capitals) or
// an object of SQLite's, however it is spelt and wherever it stands (after
// FROM, in parentheses, in TABLE(), after IN): a word, a quoted name, or a
// literal, which SQLite takes for a name where it expects one. SQLite
// compares names without regard to the case of ASCII letters, as
// CanonicalName does.
bool NamesAHiddenTable(const std::string& sqliteText, const std::set<std::string>& hidden) {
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

}  // namespace

// SQLite's authorizer, asked while a statement is prepared: what the
// catalog keeps from a session. It is not asked about a column a USING or
// NATURAL join merges, nor about its table when that is all the statement
// reads of it: a hidden table is kept by its name (Connection::Prepare);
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

bool NamesAHiddenTable(const Translation& translation, const std::set<std::string>& hidden) {
    return std::any_of(translation.steps.begin(), translation.steps.end(),
                       [&](const TranslatedStep& step) { return NamesAHiddenTable(step.sql, hidden); });
}

}  // namespace dbengine
