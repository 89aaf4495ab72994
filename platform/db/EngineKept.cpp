// What a connection keeps between statements: translations and compiled
// statements by their text, valid while the catalog has not changed.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <iterator>
#include <string>
#include <utility>

namespace dbengine {

const Connection::Impl::KeptTranslation& Connection::Impl::Translated(const std::string& oracleSql) {
    if (translatedAtChange_ != StateOf(catalog).changes || translations_.size() >= kKeptTranslations) {
        translations_.clear();
        translatedAtChange_ = StateOf(catalog).changes;
    }
    auto found = translations_.find(oracleSql);
    if (found == translations_.end()) {
        KeptTranslation kept{TranslateOracle(oracleSql, catalog, language)};
        kept.namesHiddenTable = ReadsAHiddenTable(db, kept.translation, StateOf(catalog).hiddenTables);
        found = translations_.emplace(oracleSql, std::move(kept)).first;
    }
    return found->second;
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
