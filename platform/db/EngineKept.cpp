// What a connection keeps between statements: translations and compiled
// statements by their text, valid while the catalog has not changed, and
// the kinds of the schema's columns the translations read, while the
// schema has not.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <cctype>
#include <iterator>
#include <string>
#include <utility>

namespace dbengine {

const Connection::Impl::KeptTranslation& Connection::Impl::Translated(const std::string& oracleSql) {
    if (translatedAtChange_ != StateOf(catalog).changes || translations_.size() >= kKeptTranslations ||
        columnKinds_.SchemaChanged()) {
        translations_.clear();
        translatedAtChange_ = StateOf(catalog).changes;
    }
    auto found = translations_.find(oracleSql);
    if (found == translations_.end()) {
        KeptTranslation kept{TranslateOracle(oracleSql, catalog, language, &columnKinds_)};
        kept.namesHiddenTable = ReadsAHiddenTable(db, kept.translation, StateOf(catalog).hiddenTables);
        found = translations_.emplace(oracleSql, std::move(kept)).first;
    }
    return found->second;
}

namespace {

ValueKind KindOfDeclared(std::string type) {
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (type.empty()) return ValueKind::Unknown;
    if (type == "DATE") return ValueKind::Date;
    if (type.find("CHAR") != std::string::npos || type == "CLOB" || type == "LONG" || type == "TEXT")
        return ValueKind::Text;
    static const char* const numbers[] = {"NUMBER", "INTEGER", "INT", "FLOAT", "DECIMAL", "NUMERIC", "SMALLINT"};
    for (const char* number : numbers)
        if (type.rfind(number, 0) == 0) return ValueKind::Number;
    return ValueKind::Unknown;
}

// The engine's own reading of the schema, which no session limit covers.
class SchemaRead {
public:
    SchemaRead(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) statement_ = nullptr;
    }
    ~SchemaRead() { sqlite3_finalize(statement_); }
    SchemaRead(const SchemaRead&) = delete;
    SchemaRead& operator=(const SchemaRead&) = delete;
    bool Row() { return statement_ && sqlite3_step(statement_) == SQLITE_ROW; }
    std::string Text(int column) const {
        const unsigned char* text = sqlite3_column_text(statement_, column);
        return text ? reinterpret_cast<const char*>(text) : "";
    }
    int Number(int column) const { return sqlite3_column_int(statement_, column); }

private:
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace

bool Connection::Impl::SchemaKinds::SchemaChanged() {
    if (!db_) return false;
    SchemaRead version(db_, "PRAGMA schema_version");
    const int now = version.Row() ? version.Number(0) : -1;
    if (now == schemaVersion_) return false;
    schemaVersion_ = now;
    read_ = false;
    return true;
}

// Every column of the tables and views, by name: a name declared of two
// kinds is Unknown; a view's computed column declares none.
ValueKind Connection::Impl::SchemaKinds::Of(const std::string& canonicalName) const {
    if (!read_ && db_) {
        kinds_.clear();
        SchemaRead columns(db_,
                           "SELECT p.name, p.type FROM sqlite_schema s, pragma_table_info(s.name) p "
                           "WHERE s.type IN ('table', 'view')");
        while (columns.Row()) {
            const ValueKind kind = KindOfDeclared(columns.Text(1));
            if (kind == ValueKind::Unknown) continue;
            const auto [at, added] = kinds_.try_emplace(columns.Text(0), kind);
            if (!added && at->second != kind) at->second = ValueKind::Unknown;
        }
        read_ = true;
    }
    const auto found = kinds_.find(canonicalName);
    return found == kinds_.end() ? ValueKind::Unknown : found->second;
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
