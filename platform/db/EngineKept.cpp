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

// What a kept translation holds: its text as the key, and its SQLite texts.
std::size_t BytesOf(const std::string& oracleSql, const Translation& translation) {
    std::size_t bytes = sizeof(Connection::Impl::KeptTranslation) + 2 * oracleSql.size();
    for (const TranslatedStep& step : translation.steps)
        bytes += sizeof step + step.sql.size() + step.sqlWithoutPrefixRanges.size() + step.routine.size() +
                 step.insertTable.size();
    for (const std::string& param : translation.params) bytes += sizeof param + param.size();
    return bytes;
}

}  // namespace

Connection::Impl::KeptTranslation Connection::Impl::Translated(const std::string& oracleSql) {
    if (translatedAtChange_ != StateOf(catalog).changes) {
        ForgetTranslations();
        columnKinds_.Forget();
        translatedAtChange_ = StateOf(catalog).changes;
    }
    if (const auto found = translations_.find(oracleSql); found != translations_.end()) return found->second.kept;
    KeptTranslation kept{TranslateOracle(oracleSql, catalog, language, &columnKinds_)};
    // What the translations read of the tables may change with it.
    if (ChangesTheSchema(kept.translation)) {
        ForgetTranslations();
        columnKinds_.Forget();
    }
    kept.namesHiddenTable = ReadsAHiddenTable(db, kept.translation, StateOf(catalog).hiddenTables);
    if (translations_.size() >= kKeptTranslations) ForgetTranslation(translatedOldestFirst_.front());
    const std::size_t bytes = BytesOf(oracleSql, kept.translation);
    MakeRoomFor(bytes);
    // One that does not fit beside the rest is used once, not kept.
    std::optional<HeldMemory> memory = HeldMemory::Take(bytes);
    if (!memory) return kept;
    const auto entry = translations_.emplace(oracleSql, KeptTranslationEntry{kept, std::move(*memory), {}}).first;
    entry->second.place = translatedOldestFirst_.insert(translatedOldestFirst_.end(), entry->first);
    return kept;
}

void Connection::Impl::ForgetTranslation(std::string_view oracleSql) {
    const auto found = translations_.find(std::string(oracleSql));
    translatedOldestFirst_.erase(found->second.place);
    translations_.erase(found);
}

void Connection::Impl::ForgetTranslations() {
    translatedOldestFirst_.clear();
    translations_.clear();
}

void Connection::Impl::MakeRoomFor(std::size_t bytes) {
    while (!EngineMemoryFits(bytes) && LetGoOfOldestKept()) {
    }
}

// The compiled statements first: a long one holds many times what its
// translation does.
bool Connection::Impl::LetGoOfOldestKept() {
    if (!kept_.empty()) {
        FinalizeOldestCompiled();
        return true;
    }
    if (translatedOldestFirst_.empty()) return false;
    ForgetTranslation(translatedOldestFirst_.front());
    return true;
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
    if (kept_.size() == kKeptStatements) FinalizeOldestCompiled();
    kept_.push_front({sql, statement});
    keptBySql_.emplace(kept_.front().sql, kept_.begin());
}

void Connection::Impl::FinalizeOldestCompiled() {
    const auto oldest = std::prev(kept_.end());
    auto from = keptBySql_.find(oldest->sql);
    while (from->second != oldest) ++from;
    keptBySql_.erase(from);
    sqlite3_finalize(oldest->statement);
    kept_.erase(oldest);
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
