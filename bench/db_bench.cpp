// What a user waits for, against raw SQLite on the same database and the
// same translated statements:
//   - the whole cached path of an edit form: open, 1,000 x append/set/post,
//     apply in one transaction, commit; against 1,000 raw prepared inserts;
//   - opening a query that fetches 10,000 tax-group item rows;
//   - the checks of the item's NUMBER columns: 100,000 single-row inserts of
//     an item through the engine, against the same table without them;
//   - 10,000 single-row selects by key through one prepared statement;
//   - apart: translating statements of 2,000 to 8,000 terms, and a log-on
//     refused for an unknown user and for a wrong password.
// It runs with the database on disk and on a memory file system (the disk
// flush hides the layer's own cost), each in a fresh folder of its own,
// removed afterwards. So that a figure measures its own work and not what
// ran before it: the rows a side inserts are deleted after it (untimed), so
// every table keeps its size; a warm-up round runs everything once; and the
// rounds alternate the order of the places and of each figure's two sides.
// Prints medians and their ratios with the aims, which hold on the memory
// file system.
//
//   db_bench [rounds | --short]     (15 rounds; --short: 3)

#include "bench/BenchRounds.h"

#include "erp/db/ErpDb.h"
#include "platform/db/DBTables.h"
#include "platform/db/Translator.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kFetchRows = 10000;
constexpr int kInserts = 1000;
constexpr int kFirstInsertedKey = 500001;  // above every key of the fetched rows
constexpr BenchRounds kRounds{15, 3};
constexpr double kWholePathAim = 1.3;
constexpr double kFetchAim = 1.15;
constexpr int kCheckedInserts = 100000;
constexpr int kQuickCheckedInserts = 1000;  // --short: that it runs, not its figure
constexpr double kValueChecksAim = 1.3;
// A read statement checks the files only once their folder changed.
constexpr int kKeyedSelects = 10000;
constexpr double kKeyedSelectAim = 1.3;
// A new text each time, its key written: its translation reads the kinds
// of its table's columns only the first time.
constexpr int kWrittenKeySelects = 500;
constexpr double kWrittenKeySelectAim = 3.0;
// The item table and a copy of it without the checks of its values' type
// and range; both copies hold its other checks, keys and references.
constexpr const char* kItemTable = "TULVA_VEN.ITEM_GRUPO_ICMS";
constexpr const char* kCheckedCopy = "TULVA_VEN.BENCH_CHECKED_ITEM";
constexpr const char* kUncheckedCopy = "TULVA_VEN.BENCH_UNCHECKED_ITEM";
constexpr const char* kSelect = "select * from tulva_ven.item_grupo_icms";

double Milliseconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw Exception(std::string("sqlite: ") + sqlite3_errmsg(db));
}

std::string SqliteText(dbengine::Connection& connection, const std::string& oracleSql) {
    return dbengine::TranslateOracle(oracleSql, connection.GetCatalog()).steps.front().sql;
}

void RawExec(sqlite3* db, const std::string& sql) {
    Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

std::vector<std::string> ItemColumns(TDatabase& database) {
    TQuery query(nullptr);
    query.SetDatabaseName(database.DatabaseName());
    query.SQL()->SetText(std::string(kSelect) + " where 1 = 0");
    query.Open();
    std::vector<std::string> columns;
    for (int i = 0; i < query.FieldCount(); ++i) columns.push_back(query.Fields()[i]->FieldName());
    return columns;
}

// Item rows copied from a demo item, each with its own key and category.
void FillItems(sqlite3* db, const std::vector<std::string>& columns, int count, int firstKey) {
    std::string list;
    std::string select;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + column;
        select += (select.empty() ? "" : ", ");
        if (column == "SEQUENCIAL_ITEM_GRUPO_ICMS") select += "?1";
        else if (column == "SEQUENCIAL_CATEGORIA_PEDIDO") select += "?1";
        else select += column;
    }
    const std::string sql = "INSERT INTO \"TULVA_VEN.ITEM_GRUPO_ICMS\" (" + list + ") SELECT " + select +
                            " FROM \"TULVA_VEN.ITEM_GRUPO_ICMS\" WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = "
                            "(SELECT MIN(SEQUENCIAL_ITEM_GRUPO_ICMS) FROM \"TULVA_VEN.ITEM_GRUPO_ICMS\")";
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), db);
    RawExec(db, "BEGIN");
    for (int key = firstKey; key < firstKey + count; ++key) {
        sqlite3_bind_int(statement, 1, key);
        Check(sqlite3_step(statement), db);
        sqlite3_reset(statement);
    }
    RawExec(db, "COMMIT");
    sqlite3_finalize(statement);
}

double RawFetch(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), db);
    double sink = 0;
    const int columns = sqlite3_column_count(statement);
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(statement, i)) {
                case SQLITE_INTEGER: sink += static_cast<double>(sqlite3_column_int64(statement, i)); break;
                case SQLITE_FLOAT: sink += sqlite3_column_double(statement, i); break;
                case SQLITE_TEXT:
                    sink += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                                        static_cast<std::size_t>(sqlite3_column_bytes(statement, i)))
                                .size();
                    break;
                default: break;
            }
        }
    sqlite3_finalize(statement);
    return sink;
}

void RawInserts(sqlite3* db, const std::string& sql, const std::vector<std::vector<Variant>>& rows) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), db);
    RawExec(db, "BEGIN");
    for (const auto& row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int index = static_cast<int>(i) + 1;
            const Variant& value = row[i];
            switch (value.Type()) {
                case varInteger: sqlite3_bind_int64(statement, index, value.AsInteger()); break;
                case varDouble:
                case varDate: sqlite3_bind_double(statement, index, value.AsFloat()); break;
                case varString: {
                    const std::string text = value.AsString();
                    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
                    break;
                }
                default: sqlite3_bind_null(statement, index); break;
            }
        }
        Check(sqlite3_step(statement), db);
        sqlite3_reset(statement);
    }
    RawExec(db, "COMMIT");
    sqlite3_finalize(statement);
}

std::string InsertSql(const std::vector<std::string>& columns, const std::string& table = kItemTable) {
    std::string list, values;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + column;
        values += (values.empty() ? ":" : ", :") + column;
    }
    return "insert into " + table + " (" + list + ") values (" + values + ")";
}

std::string StoredDefinition(sqlite3* db, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE name = ?1", -1, &statement, nullptr), db);
    sqlite3_bind_text(statement, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    Check(sqlite3_step(statement), db);
    std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    return sql;
}

// The table's definition under another name, without the named checks
// whose message starts with one of the given codes.
std::string CopyDefinition(std::string sql, const std::string& table, const std::string& copy,
                           const std::vector<std::string>& codesLeftOut) {
    const std::string name = "\"" + table + "\"";
    sql.replace(sql.find(name), name.size(), "\"" + copy + "\"");
    for (const std::string& code : codesLeftOut)
        for (std::size_t at; (at = sql.find(" CONSTRAINT \"" + code)) != std::string::npos;) {
            std::size_t end = sql.find("CHECK (", at) + 6;  // its condition's parenthesis
            for (int depth = 1; depth > 0;) {
                ++end;
                depth += sql[end] == '(' ? 1 : sql[end] == ')' ? -1 : 0;
            }
            sql.erase(at, end + 1 - at);
        }
    return sql;
}

// One figure: the same work done by the components and by raw SQLite, and
// what puts the database back after either side, untimed.
struct Figure {
    std::string what;
    double aim;
    std::function<void()> components, raw;
    std::function<void()> restore = {};
    std::string side = "components", yardstick = "raw SQLite";
    std::vector<double> componentTimes = {}, rawTimes = {};

    // Both sides once in the given order; a warm-up keeps no times.
    void Round(bool rawFirst, bool warmUp) {
        const auto once = [&](const std::function<void()>& run, std::vector<double>& times) {
            const double took = Milliseconds(run);
            if (restore) restore();
            if (!warmUp) times.push_back(took);
        };
        if (rawFirst) once(raw, rawTimes);
        once(components, componentTimes);
        if (!rawFirst) once(raw, rawTimes);
    }

    void Print() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < componentTimes.size(); ++i) ratios.push_back(componentTimes[i] / rawTimes[i]);
        const double c = Median(componentTimes), r = Median(rawTimes);
        std::printf("  %-44s %s %7.1f ms, %s %7.1f ms, ratio %.2f (rounds %.2f-%.2f; aim <= %.2f)\n", what.c_str(),
                    side.c_str(), c, yardstick.c_str(), r, c / r, *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()), aim);
    }
};

// Where a database lies, in a folder of its own removed afterwards; its
// alias names it.
struct Place {
    Place(std::string placeName, std::string placeAlias, const std::filesystem::path& root)
        : name(std::move(placeName)), alias(std::move(placeAlias)), home("tulva-db-bench", root) {}

    std::string File() const { return home.File("erp.db"); }

    const std::string name;
    const std::string alias;
    const testsupport::TempFolder home;
};

// The database of one place, filled once, and its figures over it.
class PlaceBench {
public:
    PlaceBench(const Place& place, int checkedInserts) : place_(place), checkedInserts_(checkedInserts) {
        database_.SetDatabaseName(place.alias);
        database_.SetDriverName("ORACLE");
        database_.SetLoginPrompt(false);
        database_.Params()->SetText("SERVER NAME=" + place.alias + "\nUSER NAME=BENCH\nPASSWORD=bench-password");
        database_.Open();
        columns_ = ItemColumns(database_);
        const auto at = [this](const char* column) {
            return static_cast<std::size_t>(std::find(columns_.begin(), columns_.end(), column) - columns_.begin());
        };
        keyColumn_ = at("SEQUENCIAL_ITEM_GRUPO_ICMS");
        categoryColumn_ = at("SEQUENCIAL_CATEGORIA_PEDIDO");
        FillItems(Sqlite(), columns_, kFetchRows, 100000);
        AddWholeCachedPath();
        AddFetch();
        AddValueChecks();
        AddKeyedSelects();
        AddWrittenKeySelects();
    }
    ~PlaceBench() {
        target_.Close();
        fetch_.Close();
        database_.Close();
    }
    PlaceBench(const PlaceBench&) = delete;
    PlaceBench& operator=(const PlaceBench&) = delete;

    const Place& Where() const { return place_; }
    std::vector<Figure>& Figures() { return figures_; }

private:
    dbengine::Connection& Connection() { return *database_.Handle(); }
    sqlite3* Sqlite() { return Connection().Sqlite(); }

    void AddWholeCachedPath() {
        // The rows to insert: fetched rows, with keys of their own.
        TQuery source(nullptr);
        source.SetDatabaseName(place_.alias);
        source.SQL()->SetText(kSelect);
        source.Open();
        for (int n = 0; n < kInserts; ++n, source.Next()) {
            std::vector<Variant> row;
            for (int i = 0; i < source.FieldCount(); ++i) {
                const std::string& column = columns_[static_cast<std::size_t>(i)];
                const bool key = column == "SEQUENCIAL_ITEM_GRUPO_ICMS" || column == "SEQUENCIAL_CATEGORIA_PEDIDO";
                row.push_back(key ? Variant(kFirstInsertedKey + n) : source.Fields()[i]->Value());
            }
            newRows_.push_back(row);
        }
        update_.InsertSQL()->SetText(InsertSql(columns_));
        target_.SetDatabaseName(place_.alias);
        target_.SQL()->SetText(std::string(kSelect) + " where 1 = 0");
        target_.SetCachedUpdates(true);
        target_.SetUpdateObject(&update_);
        const std::string rawInsert = SqliteText(Connection(), InsertSql(columns_));
        figures_.push_back({.what = "whole cached path, " + std::to_string(kInserts) + " inserts:",
                            .aim = kWholePathAim,
                            .components = [this] { WholeCachedPath(); },
                            .raw = [this, rawInsert] { RawInserts(Sqlite(), rawInsert, newRows_); },
                            .restore = [this] { DeleteInserted(); }});
    }

    void DeleteInserted() {
        RawExec(Sqlite(), "DELETE FROM \"TULVA_VEN.ITEM_GRUPO_ICMS\" WHERE SEQUENCIAL_ITEM_GRUPO_ICMS >= " +
                              std::to_string(kFirstInsertedKey));
    }

    void WholeCachedPath() {
        target_.Open();
        for (const auto& row : newRows_) {
            target_.Append();
            for (std::size_t i = 0; i < row.size(); ++i) target_.Fields()[static_cast<int>(i)]->SetValue(row[i]);
            target_.Post();
        }
        database_.StartTransaction();
        target_.ApplyUpdates();
        database_.Commit();
        target_.CommitUpdates();
        target_.Close();
    }

    void AddFetch() {
        fetch_.SetDatabaseName(place_.alias);
        fetch_.SQL()->SetText(kSelect);
        fetch_.Open();
        const std::string what = "fetch " + std::to_string(fetch_.RecordCount()) + " rows of " +
                                 std::to_string(columns_.size()) + " columns:";
        fetch_.Close();
        const std::string translated = SqliteText(Connection(), kSelect);
        figures_.push_back({.what = what,
                            .aim = kFetchAim,
                            .components =
                                [this] {
                                    fetch_.Close();
                                    fetch_.Open();
                                },
                            .raw = [this, translated] { RawFetch(Sqlite(), translated); }});
    }

    // The same single-row inserts into the two copies of the item table,
    // each in one transaction; the checks' cost is their ratio.
    void AddValueChecks() {
        const std::string stored = StoredDefinition(Sqlite(), kItemTable);
        const dbengine::DictionaryAccess definitions(Connection());
        RawExec(Sqlite(), CopyDefinition(stored, kItemTable, kCheckedCopy, {}));
        RawExec(Sqlite(), CopyDefinition(stored, kItemTable, kUncheckedCopy, {"ORA-01722", "ORA-01426"}));
        const auto inserts = [this](const std::string& table) {
            std::unique_ptr<dbengine::Statement> insert = Connection().Prepare(InsertSql(columns_, table));
            const std::vector<Variant>& row = newRows_.front();
            return [this, row, statement = std::shared_ptr<dbengine::Statement>(std::move(insert))] {
                for (std::size_t i = 0; i < row.size(); ++i) statement->BindAt(i, row[i]);
                database_.StartTransaction();
                for (int key = 1; key <= checkedInserts_; ++key) {
                    statement->BindAt(keyColumn_, Variant(key));
                    statement->BindAt(categoryColumn_, Variant(key));
                    statement->Execute();
                }
                database_.Commit();
            };
        };
        figures_.push_back({.what = std::to_string(checkedInserts_) + " single-row inserts:",
                            .aim = kValueChecksAim,
                            .components = inserts(kCheckedCopy),
                            .raw = inserts(kUncheckedCopy),
                            .restore =
                                [this] {
                                    RawExec(Sqlite(), "DELETE FROM \"" + std::string(kCheckedCopy) +
                                                          "\"; DELETE FROM \"" + kUncheckedCopy + "\"");
                                },
                            .side = "checked",
                            .yardstick = "unchecked"});
    }

    // One prepared statement run again for each key, a row each time.
    void AddKeyedSelects() {
        const std::string oracle = "select destino from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = :k";
        std::shared_ptr<dbengine::Statement> statement = Connection().Prepare(oracle);
        const std::string translated = SqliteText(Connection(), oracle);
        sqlite3_stmt* raw = nullptr;
        Check(sqlite3_prepare_v2(Sqlite(), translated.c_str(), -1, &raw, nullptr), Sqlite());
        rawKeyed_.reset(raw);
        figures_.push_back({.what = std::to_string(kKeyedSelects) + " single-row selects by key:",
                            .aim = kKeyedSelectAim,
                            .components =
                                [statement] {
                                    for (int n = 0; n < kKeyedSelects; ++n) {
                                        statement->BindAt(0, Variant(100000 + n % kFetchRows));
                                        statement->Execute();
                                        statement->Fetch();
                                        statement->Value(0);
                                    }
                                    // Past its row the statement ends its read, as each raw
                                    // reset does: a read left open would spare the raw side's
                                    // steps the start and end of theirs.
                                    statement->Fetch();
                                },
                            .raw =
                                [this] {
                                    sqlite3_stmt* s = rawKeyed_.get();
                                    for (int n = 0; n < kKeyedSelects; ++n) {
                                        sqlite3_bind_int(s, 1, 100000 + n % kFetchRows);
                                        if (sqlite3_step(s) == SQLITE_ROW)
                                            std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                                        static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
                                        sqlite3_reset(s);
                                    }
                                }});
    }

    // A keyed select with its key written, a text not seen before in each
    // round (until the keys come round again), against raw SQLite
    // compiling and running the same translated texts.
    void AddWrittenKeySelects() {
        const auto oracle = [](int key) {
            return "select destino from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = " +
                   std::to_string(100000 + key);
        };
        for (int key = 0; key < kFetchRows; ++key) writtenKeyTexts_.push_back(SqliteText(Connection(), oracle(key)));
        figures_.push_back({.what = std::to_string(kWrittenKeySelects) + " selects, each a new text:",
                            .aim = kWrittenKeySelectAim,
                            .components =
                                [this, oracle] {
                                    for (int n = 0; n < kWrittenKeySelects; ++n) {
                                        auto statement = Connection().Prepare(oracle(nextWrittenKey_ + n));
                                        statement->Execute();
                                        statement->Fetch();
                                        statement->Value(0);
                                        statement->Fetch();
                                    }
                                },
                            .raw =
                                [this] {
                                    for (int n = 0; n < kWrittenKeySelects; ++n) {
                                        const std::string& sql = writtenKeyTexts_[nextWrittenKey_ + n];
                                        sqlite3_stmt* s = nullptr;
                                        Check(sqlite3_prepare_v2(Sqlite(), sql.c_str(), -1, &s, nullptr), Sqlite());
                                        if (sqlite3_step(s) == SQLITE_ROW)
                                            std::string(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)),
                                                        static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
                                        sqlite3_finalize(s);
                                    }
                                },
                            .restore =
                                [this] {
                                    // Both sides of a round run the same texts; the next round new ones.
                                    if (++writtenKeySides_ % 2 == 0)
                                        nextWrittenKey_ =
                                            (nextWrittenKey_ + kWrittenKeySelects) % (kFetchRows - kWrittenKeySelects);
                                }});
    }

    const Place& place_;
    const int checkedInserts_;
    std::vector<std::string> writtenKeyTexts_;
    int nextWrittenKey_ = 0, writtenKeySides_ = 0;
    TDatabase database_{nullptr};
    std::vector<std::string> columns_;
    std::size_t keyColumn_ = 0, categoryColumn_ = 0;  // their places in columns_
    std::vector<std::vector<Variant>> newRows_;
    TUpdateSQL update_{nullptr};
    TQuery target_{nullptr};
    TQuery fetch_{nullptr};
    std::vector<Figure> figures_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> rawKeyed_{nullptr, sqlite3_finalize};
};

// Round `round` of every figure at every place: figure by figure, the places
// in turn, each order reversed every other round.
void Round(std::vector<std::unique_ptr<PlaceBench>>& benches, int round, bool warmUp) {
    const bool reversed = round % 2 != 0;
    for (std::size_t figure = 0; figure < benches.front()->Figures().size(); ++figure)
        for (std::size_t n = 0; n < benches.size(); ++n) {
            PlaceBench& bench = *benches[reversed ? benches.size() - 1 - n : n];
            bench.Figures()[figure].Round(reversed, warmUp);
        }
}

void Run(const std::vector<std::unique_ptr<Place>>& places, int rounds, int checkedInserts) {
    erpdb::Settings settings;
    for (const auto& place : places) settings.databases[place->alias] = place->File();
    settings.rolePassword = "BENCH0ROLE0PASSWORD0123456789";
    settings.users.push_back({"BENCH", "bench-password", false, false, false, {}, {}});
    erpdb::RegisterOracleDriver(settings);

    if (places.empty()) return;
    std::vector<std::unique_ptr<PlaceBench>> benches;
    for (const auto& place : places) benches.push_back(std::make_unique<PlaceBench>(*place, checkedInserts));
    Round(benches, 0, true);
    for (int round = 0; round < rounds; ++round) Round(benches, round, false);
    for (const auto& bench : benches) {
        std::printf("%s (%s), medians of %d rounds:\n", bench->Where().name.c_str(), bench->Where().home.Path().c_str(),
                    rounds);
        for (const Figure& figure : bench->Figures()) figure.Print();
    }
}

// A statement of n terms, translated: a chain (refused, too deep for
// SQLite's parser) and a list of conditions; both linear in n.
void PrintTranslationTimes(const dbengine::Catalog& catalog) {
    std::printf("translation, best of 3 (aim: linear in the terms):\n");
    for (int terms : {2000, 4000, 8000}) {
        std::string chain = "SELECT COUNT(*) FROM DUAL WHERE 1";
        std::string conditions = "SELECT COUNT(*) FROM DUAL WHERE 1 = 1";
        for (int i = 1; i < terms; ++i) {
            chain += "+1";
            conditions += " AND 1 = 1";
        }
        auto best = [&](const std::string& sql) {
            double least = 1e300;
            for (int run = 0; run < 3; ++run)
                least = std::min(least, Milliseconds([&] {
                                     try {
                                         dbengine::TranslateOracle(sql + " > 0", catalog);
                                     } catch (const EDBEngineError&) {
                                     }
                                 }));
            return least;
        };
        std::printf("  %5d terms: a chain 1+1+... refused in %7.1f ms, conditions translated in %7.1f ms\n", terms,
                    best(chain), best(conditions));
    }
}

// The log-on of a name the database does not know against a known name
// with a wrong password: both derive the key in full.
void PrintLogonTimes(const Place& place) {
    auto refused = [&](const char* user, const char* password) {
        return Milliseconds([&] {
            try {
                auto& engine = dbengine::EngineSession::Default();
                engine.CloseDatabase(engine.OpenDatabase(
                    "ORACLE", {{"SERVER NAME", place.alias}, {"USER NAME", user}, {"PASSWORD", password}}));
            } catch (const EDBEngineError&) {
            }
        });
    };
    std::vector<double> unknown, wrong;
    for (int round = 0; round < 3; ++round) {
        unknown.push_back(refused("NINGUEM", "bench-password"));
        wrong.push_back(refused("BENCH", "wrong-password"));
    }
    std::printf("%s: log-on refused, median of 3: unknown user %.0f ms, wrong password %.0f ms (aim: the same)\n",
                place.name.c_str(), Median(unknown), Median(wrong));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = kRounds.Of(argc, argv);
    struct Root {
        const char* name;
        std::filesystem::path folder;
        const char* alias;
    };
    const Root roots[] = {
        {"on disk", std::filesystem::temp_directory_path(), "BENCH_DISK"},
        {"on a memory file system", "/dev/shm", "BENCH_MEMORY"},
    };
    try {
        std::vector<std::unique_ptr<Place>> places;
        for (const Root& root : roots) {
            if (std::filesystem::is_directory(root.folder))
                places.push_back(std::make_unique<Place>(root.name, root.alias, root.folder));
            else std::printf("%s: %s is missing, skipped\n", root.name, root.folder.c_str());
        }
        const bool quick = argc > 1 && std::strcmp(argv[1], "--short") == 0;
        Run(places, rounds, quick ? kQuickCheckedInserts : kCheckedInserts);
        for (const std::unique_ptr<Place>& place : places) PrintLogonTimes(*place);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "db_bench: %s\n", error.what());
        return 1;
    }
    dbengine::Catalog catalog;
    PrintTranslationTimes(catalog);
    return 0;
}
