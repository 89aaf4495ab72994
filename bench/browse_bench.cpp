// The statements a user waits for on a large database, through the
// components the forms use and by raw SQLite on the same translated
// statements, at 100,000 tax groups and 100,000 operation natures:
//   - the tax-group browse's open (its query, every row fetched);
//   - its filter (the filter dialog's wrapping with a typed criterion);
//   - the look-up's open (the CFOP look-up as the look-up dialog wraps it);
//   - the group form's items, at 100,000 items of one group;
//   - a product look-up's "Iniciado" (a bound prefix) at 100,000 products,
//     against raw SQLite's range of the code's index, also in the orders the
//     look-up adds (the searched column's, another's, by position,
//     descending), and its "Contendo",
//     also against SQLite's own LIKE on a connection of its own (the other
//     figures' yardstick runs the engine's LIKE).
// On a memory file system, where the disk's flush would hide the layers'
// own cost; rounds interleaved, each order reversed every other round.
// Prints medians, their ratios and the aim.
//
//   browse_bench [rounds | --short]     (9 rounds; --short: 2)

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
#include <string>
#include <vector>

namespace {

constexpr int kRows = 100000;
constexpr BenchRounds kRounds{9, 2};
constexpr double kAim = 1.6;
constexpr double kGoal = 1.2;
// A prefix search in an order the index of its column does not give sorts
// what the range finds.
constexpr double kOrderedAim = 3.0;
constexpr const char* kAlias = "BENCH_BROWSE";

// The browse's query as the tax-group form holds it, and the filter
// dialog's wrapping of it with a criterion typed on the description.
constexpr const char* kBrowse =
    "select * from (\n      Select * \n        From Tulva_Ven.V_Grupo_Icms\n      order by codigo_grupo_icms\n"
    "               )";
const std::string kFilter = std::string("SELECT * FROM ( ") + kBrowse + ") X where DESCRICAO LIKE '%7%'";
// The item editor's CFOP look-up, as the look-up dialog wraps it.
constexpr const char* kLookUp =
    "SELECT * FROM (\nselect nome \"Descrição\", codigo_natureza_operacao \"Natureza Operação\"\n"
    "from tulva_mat.natureza_operacao\n)\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY \"Descrição\"";

// A product look-up's "Iniciado" in "Idêntico" mode, as the look-up dialog
// writes it, the typed code bound; raw SQLite answers the prefix from the
// code's index by the range it spans.
constexpr const char* kPrefixLookUp =
    "SELECT * FROM (\nselect codigo_produto \"Código\", descricao \"Descrição\"\nfrom tulva_ven.produto\n)\n"
    "/* Clausula WHERE */\nWHERE \"Código\" LIKE :PESQUISA\n/* Clausula ORDER BY */";
constexpr const char* kTypedCode = "P1234";
// Its "Contendo": the bound pattern has no prefix, so the range spans the
// whole index; raw SQLite reads the table with the written pattern.
constexpr const char* kContainedRange =
    "SELECT * FROM (\nselect codigo_produto \"Código\", descricao \"Descrição\"\nfrom tulva_ven.produto\n)\n"
    "WHERE \"Código\" LIKE '%1234%'";
// The orders the look-up dialog adds: the caller's order field or the
// clicked column's title.
const std::string kByCode = "\nORDER BY \"Código\"";
const std::string kByDescription = "\nORDER BY \"Descrição\"";
// The same order by the column's position, and descending.
const std::string kByPosition = "\nORDER BY 1";
const std::string kByCodeDescending = "\nORDER BY \"Código\" DESC";
// SQLite's own LIKE, case-sensitive as the engine's, on the table itself.
constexpr const char* kOwnLike =
    "SELECT CODIGO_PRODUTO, DESCRICAO FROM \"TULVA_VEN.PRODUTO\" WHERE CODIGO_PRODUTO LIKE '%1234%'";
constexpr const char* kPrefixRange =
    "SELECT * FROM (\nselect codigo_produto \"Código\", descricao \"Descrição\"\nfrom tulva_ven.produto\n)\n"
    "WHERE \"Código\" >= 'P1234' AND \"Código\" < 'P1235'";

// The group form's item query, for the group the copied items belong to.
const std::string kItems =
    "select * from(\nSelect /*PRG# 4433*/ *\n   from Tulva_Ven.V_Item_Grupo_Icms \n"
    "   where sequencial_grupo_icms = (select min(sequencial_grupo_icms) from tulva_ven.item_grupo_icms)\n"
    "   order by destino, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, NOME\n)";

double Milliseconds(const std::function<void()>& run) {
    const auto start = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw Exception(std::string("sqlite: ") + sqlite3_errmsg(db));
}

void RawExec(sqlite3* db, const std::string& sql) {
    Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

// Every value of every row, read as the components read them.
std::size_t RawFetch(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr), db);
    std::size_t sink = 0;
    const int columns = sqlite3_column_count(statement);
    std::vector<std::string> row(static_cast<std::size_t>(columns));
    while (sqlite3_step(statement) == SQLITE_ROW)
        for (int i = 0; i < columns; ++i) {
            if (sqlite3_column_type(statement, i) == SQLITE_TEXT)
                row[static_cast<std::size_t>(i)].assign(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, i)),
                    static_cast<std::size_t>(sqlite3_column_bytes(statement, i)));
            else sink += static_cast<std::size_t>(sqlite3_column_double(statement, i));
            sink += row[static_cast<std::size_t>(i)].size();
        }
    Check(sqlite3_finalize(statement), db);
    return sink;
}

void Fill(sqlite3* db) {
    RawExec(db, "BEGIN");
    RawExec(db, "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < " + std::to_string(kRows) +
                    ") INSERT INTO \"TULVA_VEN.GRUPO_ICMS\" (CODIGO_GRUPO_ICMS, DESCRICAO) "
                    "SELECT 100000 + N, 'GRUPO DE TESTE ' || N FROM R");
    RawExec(db, "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < " + std::to_string(kRows) +
                    ") INSERT INTO \"TULVA_MAT.NATUREZA_OPERACAO\" (CODIGO_NATUREZA_OPERACAO, NOME, OPERACAO, "
                    "TIPO_NATUREZA) SELECT 100000 + N, 'NATUREZA DE TESTE ' || N, 'S', 'DE' FROM R");
    RawExec(db, "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < " + std::to_string(kRows) +
                    ") INSERT INTO \"TULVA_VEN.PRODUTO\" (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) "
                    "SELECT 100000 + N, 'P' || N, 'PRODUTO DE TESTE ' || N FROM R");
    RawExec(db, "COMMIT");
}

// Copies of the first demo item in its group, each with its own key and
// category.
void FillItems(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(db, "SELECT * FROM \"TULVA_VEN.ITEM_GRUPO_ICMS\" WHERE 1 = 0", -1, &statement, nullptr),
          db);
    std::string columns, values;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const std::string name = sqlite3_column_name(statement, i);
        columns += (i ? ", " : "") + name;
        values +=
            (i ? ", " : "") +
            (name == "SEQUENCIAL_ITEM_GRUPO_ICMS" || name == "SEQUENCIAL_CATEGORIA_PEDIDO" ? "1000000 + N" : name);
    }
    Check(sqlite3_finalize(statement), db);
    RawExec(db, "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < " + std::to_string(kRows) +
                    ") INSERT INTO \"TULVA_VEN.ITEM_GRUPO_ICMS\" (" + columns + ") SELECT " + values +
                    " FROM R, \"TULVA_VEN.ITEM_GRUPO_ICMS\" WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = (SELECT "
                    "MIN(SEQUENCIAL_ITEM_GRUPO_ICMS) FROM \"TULVA_VEN.ITEM_GRUPO_ICMS\")");
}

struct Figure {
    std::string what;
    TQuery* query;
    std::string sqlite;
    sqlite3* rawDb = nullptr;  // the engine's connection when none
    double aim = kAim;
    std::vector<double> components = {}, raw = {};
};

// A connection to the file without the engine's functions, where LIKE is
// SQLite's own.
sqlite3* OwnConnection(const std::string& file) {
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), db);
    RawExec(db, "PRAGMA case_sensitive_like = ON");
    return db;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = kRounds.Of(argc, argv);
    try {
        const std::filesystem::path root =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        const testsupport::TempFolder home("tulva-browse-bench", root);
        erpdb::Settings settings;
        settings.databases[kAlias] = home.File("erp.db");
        settings.rolePassword = "BENCH0ROLE0PASSWORD0123456789";
        settings.users.push_back({"BENCH", "bench-password", false, false, false, {}, {}});
        erpdb::RegisterOracleDriver(settings);

        TDatabase database(nullptr);
        database.SetDatabaseName(kAlias);
        database.SetDriverName("ORACLE");
        database.SetLoginPrompt(false);
        database.Params()->SetText(std::string("SERVER NAME=") + kAlias + "\nUSER NAME=BENCH\nPASSWORD=bench-password");
        database.Open();
        dbengine::Connection& connection = *database.Handle();
        Fill(connection.Sqlite());
        FillItems(connection.Sqlite());

        sqlite3* own = OwnConnection(home.File("erp.db"));
        struct Closed {
            sqlite3* db;
            ~Closed() { sqlite3_close_v2(db); }
        } closed{own};

        TQuery browse(nullptr), filter(nullptr), lookUp(nullptr), items(nullptr), prefix(nullptr), contained(nullptr),
            prefixByCode(nullptr), prefixByDescription(nullptr), prefixByPosition(nullptr),
            prefixByCodeDescending(nullptr);
        for (TQuery* query : {&browse, &filter, &lookUp, &items, &prefix, &contained, &prefixByCode,
                              &prefixByDescription, &prefixByPosition, &prefixByCodeDescending})
            query->SetDatabaseName(kAlias);
        const std::pair<TQuery*, std::string> prefixSearches[] = {{&prefix, ""},
                                                                  {&prefixByCode, kByCode},
                                                                  {&prefixByDescription, kByDescription},
                                                                  {&prefixByPosition, kByPosition},
                                                                  {&prefixByCodeDescending, kByCodeDescending}};
        for (const auto& [query, order] : prefixSearches) {
            query->SQL()->SetText(kPrefixLookUp + order);
            query->ParamByName("PESQUISA")->SetAsString(std::string(kTypedCode) + "%");
        }
        contained.SQL()->SetText(kPrefixLookUp);
        contained.ParamByName("PESQUISA")->SetAsString("%1234%");
        browse.SQL()->SetText(kBrowse);
        filter.SQL()->SetText(kFilter);
        lookUp.SQL()->SetText(kLookUp);
        items.SQL()->SetText(kItems);
        const auto translated = [&](TQuery& query) {
            return dbengine::TranslateOracle(query.SQL()->Text(), connection.GetCatalog()).steps.front().sql;
        };
        const auto range = [&](const std::string& order) {
            return dbengine::TranslateOracle(kPrefixRange + order, connection.GetCatalog()).steps.front().sql;
        };
        std::vector<Figure> figures = {
            {"the tax-group browse's open", &browse, translated(browse)},
            {"its filter", &filter, translated(filter)},
            {"the look-up's open", &lookUp, translated(lookUp)},
            {"the group form's items", &items, translated(items)},
            {"a product look-up's \"Iniciado\"", &prefix,
             dbengine::TranslateOracle(kPrefixRange, connection.GetCatalog()).steps.front().sql},
            {"  ordered by the code", &prefixByCode, range(kByCode), nullptr, kOrderedAim},
            {"  ordered by the description", &prefixByDescription, range(kByDescription), nullptr, kOrderedAim},
            {"  ordered by position 1", &prefixByPosition, range(kByPosition), nullptr, kOrderedAim},
            {"  by the code, descending", &prefixByCodeDescending, range(kByCodeDescending), nullptr, kOrderedAim},
            {"its \"Contendo\"", &contained,
             dbengine::TranslateOracle(kContainedRange, connection.GetCatalog()).steps.front().sql},
            {"  against SQLite's own LIKE", &contained, kOwnLike, own, kGoal}};
        for (int round = -1; round < rounds; ++round) {
            for (Figure& figure : figures) {
                const auto components = [&] {
                    return Milliseconds([&] {
                        figure.query->Close();
                        figure.query->Open();
                    });
                };
                sqlite3* rawDb = figure.rawDb ? figure.rawDb : connection.Sqlite();
                const auto raw = [&] { return Milliseconds([&] { RawFetch(rawDb, figure.sqlite); }); };
                double c, r;
                if (round % 2 != 0) c = components(), r = raw();
                else r = raw(), c = components();
                figure.query->Close();
                if (round < 0) continue;  // the warm-up keeps no times
                figure.components.push_back(c);
                figure.raw.push_back(r);
            }
        }
        std::printf("at %d rows (%s), medians of %d rounds:\n", kRows, home.Path().c_str(), rounds);
        for (const Figure& figure : figures) {
            const double c = Median(figure.components), r = Median(figure.raw);
            std::printf("  %-30s components %7.1f ms, raw SQLite %7.1f ms, ratio %.2f (aim <= %.2f, goal %.2f)\n",
                        figure.what.c_str(), c, r, c / r, figure.aim, kGoal);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "browse_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
