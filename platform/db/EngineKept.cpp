// What a connection keeps between statements: translations and compiled
// statements by their text, valid while the catalog has not changed (the
// translations also while the session changes no definition: they hold
// the kinds of the columns they read).

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <cctype>
#include <iterator>
#include <string>
#include <utility>

namespace dbengine {

namespace {

bool ChangesTheSchema(const Translation& translation) {
    for (const TranslatedStep& step : translation.steps)
        for (const char* word : {"CREATE", "ALTER", "DROP"})
            if (step.sql.rfind(word, 0) == 0) return true;
    return false;
}

}  // namespace

const Connection::Impl::KeptTranslation& Connection::Impl::Translated(const std::string& oracleSql) {
    if (translatedAtChange_ != StateOf(catalog).changes) columnKinds_.Forget();
    if (translatedAtChange_ != StateOf(catalog).changes || translations_.size() >= kKeptTranslations) {
        translations_.clear();
        translatedAtChange_ = StateOf(catalog).changes;
    }
    auto found = translations_.find(oracleSql);
    if (found == translations_.end()) {
        KeptTranslation kept{TranslateOracle(oracleSql, catalog, language, &columnKinds_)};
        // What the translations read of the tables may change with it.
        if (ChangesTheSchema(kept.translation)) {
            translations_.clear();
            columnKinds_.Forget();
        }
        kept.namesHiddenTable = ReadsAHiddenTable(db, kept.translation, StateOf(catalog).hiddenTables);
        found = translations_.emplace(oracleSql, std::move(kept)).first;
    }
    return found->second;
}

namespace {

ValueKind KindOfDeclared(const char* declared) {
    const ServerType* type = FindServerType(declared);
    switch (type ? type->kind : ColumnKind::Blob) {
        case ColumnKind::Text:
        case ColumnKind::Memo: return ValueKind::Text;
        case ColumnKind::Number: return ValueKind::Number;
        case ColumnKind::Date: return ValueKind::Date;
        case ColumnKind::Blob: return ValueKind::Unknown;
    }
    return ValueKind::Unknown;
}

}  // namespace

// A view's column declares the type of the column it reads; a computed one
// none. A table the session may not read compiles to no program.
const KindsByName& Connection::Impl::SchemaKinds::ColumnsOf(const std::string& table) const {
    static const KindsByName none;
    const auto known = byTable_.find(table);
    if (known != byTable_.end()) return known->second;
    std::string sql = "SELECT * FROM \"";
    for (char c : table) sql += c == '"' ? std::string("\"\"") : std::string(1, c);
    sql += "\"";
    sqlite3_stmt* statement = nullptr;
    // A schema locked for now is read the next time.
    if (!db_ || sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return none;
    }
    KindsByName& columns = byTable_[table];
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const char* name = sqlite3_column_name(statement, i);
        const char* declared = sqlite3_column_decltype(statement, i);
        if (!name || !declared) continue;
        const auto [at, added] = columns.try_emplace(name, KindOfDeclared(declared));
        if (!added && at->second != KindOfDeclared(declared)) at->second = ValueKind::Unknown;
    }
    sqlite3_finalize(statement);
    return columns;
}

sqlite3_stmt* Connection::Impl::TakeCompiled(const std::string& sql) {
    ForgetKeptOfAnOlderCatalog();
    const auto found = keptBySql_.find(sql);
    if (found == keptBySql_.end()) return nullptr;
    const auto kept = found->second;
    keptBySql_.erase(found);
    sqlite3_stmt* statement = kept->statement;
    kept_.erase(kept);
    return statement;
}

void Connection::Impl::KeepCompiled(const std::string& sql, sqlite3_stmt* statement) {
    // Unbound: the values it pointed at belong to the run that ended.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    ForgetKeptOfAnOlderCatalog();
    if (kept_.size() == kKeptStatements) {
        const auto oldest = std::prev(kept_.end());
        auto from = keptBySql_.find(oldest->sql);
        while (from->second != oldest) ++from;
        keptBySql_.erase(from);
        sqlite3_finalize(oldest->statement);
        kept_.erase(oldest);
    }
    kept_.push_front({sql, statement});
    keptBySql_.emplace(kept_.front().sql, kept_.begin());
}

void Connection::Impl::ForgetKeptOfAnOlderCatalog() {
    if (keptAtChange_ == StateOf(catalog).changes) return;
    FinalizeKept();
    keptAtChange_ = StateOf(catalog).changes;
}

void Connection::Impl::FinalizeKept() {
    for (const Kept& kept : kept_) sqlite3_finalize(kept.statement);
    keptBySql_.clear();
    kept_.clear();
}

}  // namespace dbengine
