// Prints 1,000 freight bills in layout 1 to the job's record, as the
// host's scripted mode does, against writing the same items with printf
// to a file: the cost of the print routines and the printer over the bare
// writing of their output. Run by hand: print_bench [rounds]
//
// The bills are copies of the pending demo bills in turn (plain and rural
// parties, every collection type and payer), so that no cache of one bill's
// reads could flatter the figure, in a fresh demo database in a temporary
// folder, listed, all selected and printed through the host's freight-bill
// window.

#include "bench/BenchRounds.h"

#include "erp/db/ErpDb.h"
#include "hostapi/U_Fretes_CTRC.h"
#include "freightprint/U_Impressao_Frete_CTRC_Tavorine.h"
#include "library/U_DataModule_Library.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TempFolder.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kBills = 1000;
constexpr const char* kAlias = "BENCH";

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The pending demo bills, each of layout 1's cases.
constexpr int kDemoBills[] = {5350, 5351, 5352, 5353, 5354, 5355, 5356, 5357, 5360};

// The demo bills copied in turn under new numbers, in one transaction.
void CopyBills(dbengine::Connection& connection) {
    std::unique_ptr<dbengine::Statement> columns = connection.Prepare("SELECT * FROM TULVA_FIS.FRETE_CTRC WHERE 1 = 0");
    columns->Execute();
    std::string copied;
    std::string source;
    for (int i = 0; i < columns->ColumnCount(); ++i) {
        const std::string name = columns->ColumnName(i);
        copied += (i ? ", " : "") + name;
        source += (i ? ", " : "") + (name == "SEQUENCIAL_FRETE_CTRC" ? std::string(":SEQ")
                                     : name == "NUMERO_CTRC"         ? ":NUM"
                                                                     : name);
    }
    std::unique_ptr<dbengine::Statement> insert =
        connection.Prepare("INSERT INTO TULVA_FIS.FRETE_CTRC (" + copied + ") SELECT " + source +
                           " FROM TULVA_FIS.FRETE_CTRC WHERE NUMERO_CTRC = :SRC");
    connection.StartTransaction();
    for (int i = 0; i < kBills; ++i) {
        insert->Bind("SEQ", Variant(100000 + i));
        insert->Bind("NUM", Variant(100000 + i));
        insert->Bind("SRC", Variant(kDemoBills[i % std::size(kDemoBills)]));
        insert->Execute();
    }
    connection.Commit();
}

// The same items, written as the record writes them, with printf.
void WriteWithPrintf(const std::vector<TRDItem>& items, const fs::path& file) {
    FILE* out = std::fopen(file.c_str(), "w");
    if (!out) throw Exception("cannot write " + file.string());
    for (const TRDItem& item : items)
        std::fprintf(
            out,
            "{\"page\": %d, \"line\": %d, \"column\": %d, \"placement\": \"%s\", \"size\": %d, \"text\": \"%s\"}\n",
            item.Pagina, item.Linha, item.Coluna, item.Alinhamento == TRDAlinhamento::Direita ? "right" : "at",
            item.Cpi, item.Texto.c_str());
    std::fclose(out);
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const int rounds = BenchRounds{5, 1}.Of(argc, argv);
    const testsupport::TempFolder home{"print-bench"};
    const fs::path& folder = home.Path();
    try {
        erpdb::Settings settings;
        settings.databases[kAlias] = (folder / "erp.db").string();
        settings.rolePassword = "BENCH7ROLE9SENHA1234567890ABCD";
        settings.users = {{"TULVA", "senha-bench", false, false, false, {"TULVA_ADMIN"}, {}}};
        erpdb::RegisterOracleDriver(settings);
        auto& engine = dbengine::EngineSession::Default();
        dbengine::hDBIDb host = engine.OpenDatabase(
            "ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", "TULVA"}, {"PASSWORD", "senha-bench"}});
        CopyBills(*host);

        TApplication application;
        DataModule_Library = new TDataModule_Library(nullptr);
        DataModule_Library->Database1->SetHandle(host);
        F_Fretes_CTRC = new TF_Fretes_CTRC(&application);
        TRDprint& printer = *F_Fretes_CTRC->RDprint1;
        printer.SetDestino(TRDDestino::Registro);
        printer.SetArquivo((folder / "record.jsonl").string());

        std::vector<double> printing, writing;
        for (int round = 0; round < rounds; ++round) {
            TQuery& list = *F_Fretes_CTRC->Q_Fretes;
            for (list.First(); !list.Eof(); list.Next())
                if (list.FieldByName("NUMERO_CTRC")->AsFloat() >= 100000)
                    F_Fretes_CTRC->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
            printing.push_back(Seconds([] { ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC); }));
            const std::vector<TRDItem> items = printer.Itens();
            writing.push_back(Seconds([&] { WriteWithPrintf(items, folder / "printf.jsonl"); }));
            if (printer.Paginas() != kBills) throw Exception("printed " + std::to_string(printer.Paginas()) + " bills");
        }
        const double print = Median(printing);
        const double bare = Median(writing);
        std::printf("%d bills of layout 1, %zu items, median of %d rounds\n", kBills, printer.Itens().size(), rounds);
        std::printf("print routine to the job's record: %8.2f ms\n", print * 1000);
        std::printf("printf of the same items to a file: %8.2f ms\n", bare * 1000);
        std::printf("ratio: %.2f (aim: at most 2.5)\n", print / bare);

        delete std::exchange(F_Fretes_CTRC, nullptr);
        delete std::exchange(DataModule_Library, nullptr);
        engine.CloseDatabase(host);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "print_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
