// What a user waits for, against raw SQLite on the same database and the
// same translated statements:
//   - the whole cached path of an edit form: open, 1,000 x append/set/post,
//     apply in one transaction, commit; against 1,000 raw prepared inserts;
//   - opening a query that fetches 10,000 tax-group item rows;
//   - apart: translating statements of 2,000 to 8,000 terms, and a log-on
//     refused for an unknown user and for a wrong password.
// Each round runs every side once, interleaved, so that a slow moment of the
// machine falls on both. It runs with the database on disk and on a memory
// file system (the disk flush hides the layer's own cost), each in a fresh
// folder of its own, removed afterwards. Prints medians and their ratios
// with the aims, which hold on the memory file system.
//
//   db_bench [--short]     (15 rounds; --short: 3)

#include "bench/BenchRounds.h"

#include "erp/db/ErpDb.h"
#include "platform/db/DBTables.h"
#include "platform/db/Translator.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kFetchRows = 10000;
constexpr int kInserts = 1000;
constexpr BenchRounds kRounds{15, 3};
constexpr double kWholePathAim = 1.3;
constexpr double kFetchAim = 1.15;
constexpr const char* kSelect = "select * from tulva_ven.item_grupo_icms";

double Milliseconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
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

std::string InsertSql(const std::vector<std::string>& columns) {
    std::string list, values;
    for (const std::string& column : columns) {
        list += (list.empty() ? "" : ", ") + column;
        values += (values.empty() ? ":" : ", :") + column;
    }
    return "insert into tulva_ven.item_grupo_icms (" + list + ") values (" + values + ")";
}

// Times of each side per round, by side's name.
using Timings = std::map<std::string, std::vector<double>>;

void PrintRatio(const Timings& times, const char* what, const char* component, const char* raw, double aim) {
    const double c = Median(times.at(component));
    const double r = Median(times.at(raw));
    std::vector<double> ratios;
    for (std::size_t i = 0; i < times.at(component).size(); ++i)
        ratios.push_back(times.at(component)[i] / times.at(raw)[i]);
    std::printf("  %-44s components %7.1f ms, raw SQLite %7.1f ms, ratio %.2f (rounds %.2f-%.2f; aim <= %.2f)\n", what,
                c, r, c / r, *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), aim);
}

// One run on a database in folder.
void Run(const std::filesystem::path& folder, const std::string& alias, int rounds) {
    erpdb::Settings settings;
    settings.databases[alias] = (folder / "erp.db").string();
    settings.rolePassword = "BENCH0ROLE0PASSWORD0123456789";
    settings.users.push_back({"BENCH", "bench-password", false, false, false, {}, {}});
    erpdb::RegisterOracleDriver(settings);

    TDatabase database(nullptr);
    database.SetDatabaseName("Bench");
    database.SetDriverName("ORACLE");
    database.SetLoginPrompt(false);
    database.Params()->SetText("SERVER NAME=" + alias + "\nUSER NAME=BENCH\nPASSWORD=bench-password");
    database.Open();
    dbengine::Connection& connection = *database.Handle();
    sqlite3* db = connection.Sqlite();

    const std::vector<std::string> columns = ItemColumns(database);
    FillItems(db, columns, kFetchRows, 100000);

    TQuery query(nullptr);
    query.SetDatabaseName("Bench");
    query.SQL()->SetText(kSelect);
    query.Open();
    const int rows = query.RecordCount();
    const std::string translated = SqliteText(connection, kSelect);

    // The rows to insert: fetched rows, each round with keys not used before.
    std::vector<std::vector<Variant>> newRows;
    for (int n = 0; n < kInserts; ++n, query.Next()) {
        std::vector<Variant> row;
        for (int i = 0; i < query.FieldCount(); ++i) row.push_back(query.Fields()[i]->Value());
        newRows.push_back(row);
    }
    int nextKey = 500000;
    auto renumber = [&] {
        for (auto& row : newRows) {
            ++nextKey;
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i] == "SEQUENCIAL_ITEM_GRUPO_ICMS" || columns[i] == "SEQUENCIAL_CATEGORIA_PEDIDO")
                    row[i] = nextKey;
        }
    };

    TUpdateSQL update(nullptr);
    update.InsertSQL()->SetText(InsertSql(columns));
    TQuery target(nullptr);
    target.SetDatabaseName("Bench");
    target.SQL()->SetText(std::string(kSelect) + " where 1 = 0");
    target.SetCachedUpdates(true);
    target.SetUpdateObject(&update);
    auto wholePath = [&] {
        target.Open();
        for (const auto& row : newRows) {
            target.Append();
            for (std::size_t i = 0; i < row.size(); ++i) target.Fields()[static_cast<int>(i)]->SetValue(row[i]);
            target.Post();
        }
        database.StartTransaction();
        target.ApplyUpdates();
        database.Commit();
        target.CommitUpdates();
        target.Close();
    };
    const std::string rawInsert = SqliteText(connection, InsertSql(columns));

    Timings times;
    for (int round = 0; round < rounds; ++round) {
        renumber();
        times["path"].push_back(Milliseconds(wholePath));
        renumber();
        times["raw inserts"].push_back(Milliseconds([&] { RawInserts(db, rawInsert, newRows); }));
        times["fetch"].push_back(Milliseconds([&] {
            query.Close();
            query.Open();
        }));
        times["raw fetch"].push_back(Milliseconds([&] { RawFetch(db, translated); }));
    }
    PrintRatio(times, ("whole cached path, " + std::to_string(kInserts) + " inserts:").c_str(), "path", "raw inserts",
               kWholePathAim);
    PrintRatio(times,
               ("fetch " + std::to_string(rows) + " rows of " + std::to_string(columns.size()) + " columns:").c_str(),
               "fetch", "raw fetch", kFetchAim);
    database.Close();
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
void PrintLogonTimes(const std::string& alias) {
    auto refused = [&](const char* user, const char* password) {
        return Milliseconds([&] {
            try {
                auto& engine = dbengine::EngineSession::Default();
                engine.CloseDatabase(engine.OpenDatabase(
                    "ORACLE", {{"SERVER NAME", alias}, {"USER NAME", user}, {"PASSWORD", password}}));
            } catch (const EDBEngineError&) {
            }
        });
    };
    std::vector<double> unknown, wrong;
    for (int round = 0; round < 3; ++round) {
        unknown.push_back(refused("NINGUEM", "bench-password"));
        wrong.push_back(refused("BENCH", "wrong-password"));
    }
    std::printf("log-on refused, median of 3: unknown user %.0f ms, wrong password %.0f ms (aim: the same)\n",
                Median(unknown), Median(wrong));
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = kRounds.Of(argc, argv);
    struct Place {
        const char* name;
        std::filesystem::path root;
        const char* alias;
    };
    const Place places[] = {
        {"on disk", std::filesystem::temp_directory_path(), "BENCH_DISK"},
        {"on a memory file system", "/dev/shm", "BENCH_MEMORY"},
    };
    int status = 0;
    for (const Place& place : places) {
        if (!std::filesystem::is_directory(place.root)) {
            std::printf("%s: %s is missing, skipped\n", place.name, place.root.c_str());
            continue;
        }
        const testsupport::TempFolder home{"tulva-db-bench", place.root};
        const std::filesystem::path& folder = home.Path();
        std::printf("%s (%s), medians of %d rounds:\n", place.name, folder.c_str(), rounds);
        try {
            Run(folder, place.alias, rounds);
            PrintLogonTimes(place.alias);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "db_bench: %s\n", error.what());
            status = 1;
        }
    }
    dbengine::Catalog catalog;
    PrintTranslationTimes(catalog);
    return status;
}
