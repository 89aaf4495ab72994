// A range selected in the host's freight-bill list and a page turned in the
// print preview, at 1,000, 10,000 and 100,000 pending bills, with real
// mouse and key events through the window system:
//   - a click on a row and a Shift-click 999 rows below it, at the top of
//     the list and at its end;
//   - a click on the first row and a Shift-click on the last;
//   - one Shift+Down with 300 rows selected;
//   - finding the last 1,000 bills selected, as the print does;
//   - a click on ">" in a preview of as many pages as bills.
// Prints each step's median time and its growth exponent from one size to
// the next (time ~ size^exponent; aim at most about 1.1, the steps of a fixed
// number of rows about 0). The bills are copies of the pending demo bills
// in a fresh demo database in a temporary folder.
//
//   selection_bench [rounds | --short]     (default 3; --short: 1 round at
//                                            the two smaller sizes)

#include "bench/BenchRounds.h"

#include "erp/db/ErpDb.h"
#include "hostapi/U_Fretes_CTRC.h"
#include "library/U_DataModule_Library.h"
#include "platform/rdprint/RDpreview.h"
#include "platform/vcl/Forms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTableView>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using tulva::testing::WindowClick;
using tulva::testing::WindowClickCell;
using tulva::testing::WindowKey;

constexpr const char* kAlias = "BENCH";
constexpr int kSizes[] = {1000, 10000, 100000};
constexpr int kRange = 1000;
constexpr int kExtended = 300;
constexpr int kFirstCopy = 100000;
constexpr int kCopiesPerStatement = 2000;

// Runs the work and the events it left (the repaint), in milliseconds.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    QApplication::processEvents();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::unique_ptr<dbengine::Statement> Run(dbengine::Connection& connection, const std::string& sql) {
    std::unique_ptr<dbengine::Statement> statement = connection.Prepare(sql);
    statement->Execute();
    return statement;
}

// The pending demo bills, each of layout 1's cases.
constexpr int kDemoBills[] = {5350, 5351, 5352, 5353, 5354, 5355, 5356, 5357, 5360};

// The columns of a bill for an INSERT ... SELECT copying it: their names, and
// the values with the bill's two keys given by `key` (from their name).
std::pair<std::string, std::string> CopyColumns(dbengine::Connection& connection,
                                                const std::function<std::string(const std::string&)>& key) {
    std::unique_ptr<dbengine::Statement> columns = Run(connection, "SELECT * FROM TULVA_FIS.FRETE_CTRC WHERE 1 = 0");
    std::string names;
    std::string values;
    for (int i = 0; i < columns->ColumnCount(); ++i) {
        const std::string name = columns->ColumnName(i);
        names += (i ? ", " : "") + name;
        values += (i ? ", " : "") + (name == "SEQUENCIAL_FRETE_CTRC" || name == "NUMERO_CTRC" ? key(name) : name);
    }
    return {names, values};
}

// Copies of the pending demo bills numbered from kFirstCopy on, until there
// are `bills`: the demo bills once, then those copies, doubling, a few
// thousand a statement, as a call that holds the write lock too long is cut.
void GrowTo(dbengine::Connection& connection, int bills) {
    const std::string copies = " FROM TULVA_FIS.FRETE_CTRC WHERE NUMERO_CTRC >= " + std::to_string(kFirstCopy);
    std::unique_ptr<dbengine::Statement> count = Run(connection, "SELECT COUNT(*)" + copies);
    count->Fetch();
    int have = static_cast<int>(count->Value(0).AsInteger());
    connection.StartTransaction();
    if (have == 0) {
        const auto [names, values] = CopyColumns(connection, [](const std::string&) { return ":NUM"; });
        std::unique_ptr<dbengine::Statement> insert =
            connection.Prepare("INSERT INTO TULVA_FIS.FRETE_CTRC (" + names + ") SELECT " + values +
                               " FROM TULVA_FIS.FRETE_CTRC WHERE NUMERO_CTRC = :SRC");
        for (const int demo : kDemoBills) {
            insert->Bind("NUM", Variant(kFirstCopy + have++));
            insert->Bind("SRC", Variant(demo));
            insert->Execute();
        }
    }
    const auto [names, values] = CopyColumns(connection, [](const std::string& name) { return name + " + :N"; });
    std::unique_ptr<dbengine::Statement> insert = connection.Prepare(
        "INSERT INTO TULVA_FIS.FRETE_CTRC (" + names + ") SELECT " + values + copies + " AND NUMERO_CTRC < :LIMIT");
    while (have < bills) {
        const int added = std::min({have, bills - have, kCopiesPerStatement});
        insert->Bind("N", Variant(have));
        insert->Bind("LIMIT", Variant(kFirstCopy + added));
        insert->Execute();
        have += added;
    }
    connection.Commit();
}

struct Step {
    const char* name;
    std::vector<double> medians;  // one per size
};

class Bench {
public:
    Bench(TF_Fretes_CTRC& window, int rounds) : window_(window), rounds_(rounds) {}

    QTableView& Grid() const { return *static_cast<QTableView*>(window_.DBGrid1->Widget()); }
    int Rows() const { return Grid().model()->rowCount(); }

    // The row brought into sight, as a user scrolls to it.
    void ScrollTo(int row) {
        Grid().scrollTo(Grid().model()->index(row, 0));
        QApplication::processEvents();
    }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        ScrollTo(row);
        WindowClickCell(&Grid(), row, 0, modifiers);
    }

    double ShiftClick(int from, int to) {
        return Measure(
            [&] {
                ClickRow(from);
                ScrollTo(to);
            },
            [&] { WindowClickCell(&Grid(), to, 0, Qt::ShiftModifier); });
    }

    double ShiftDown() {
        const int from = Rows() / 2;
        return Measure(
            [&] {
                ClickRow(from);
                ClickRow(from + kExtended - 1, Qt::ShiftModifier);
            },
            [&] { WindowKey(&Grid(), Qt::Key_Down, Qt::ShiftModifier); });
    }

    // As the print walks the selected bills: to each, reading its number.
    double FindSelected() {
        return Measure(
            [&] {
                ClickRow(Rows() - kRange);
                ClickRow(Rows() - 1, Qt::ShiftModifier);
            },
            [&] {
                TQuery& list = *window_.Q_Fretes;
                TBookmarkList& selected = window_.DBGrid1->SelectedRows();
                double sum = 0;
                for (int i = 0; i < selected.Count(); ++i) {
                    list.GotoBookmark(selected[i]);
                    sum += list.FieldByName("NUMERO_CTRC")->AsFloat();
                }
                if (sum <= 0) throw Exception("no bill found");
            });
    }

    // A preview of as many pages as the list has bills, each with the texts
    // of a bill's heading, turned by clicks on ">".
    double PageTurn() {
        TRDprint& printer = *window_.RDprint1;
        printer.SetDestino(TRDDestino::Visualizacao);
        printer.SetTamanhoQteLPP(Seis);
        printer.SetFonteTamanhoPadrao(S17cpp);
        printer.SetTamanhoQteLinhas(36);
        printer.SetTamanhoQteColunas(140);
        std::vector<double> times;
        RDSetPreviewHook([&](TRDPreview&) {
            QPushButton* next = NextButton();
            if (!next) throw Exception("the preview has no \">\"");
            for (int round = 0; round < rounds_ + 1; ++round)
                times.push_back(Milliseconds([&] { WindowClick(next, next->rect().center()); }));
        });
        printer.Abrir();
        for (int page = 1; page <= Rows(); ++page) {
            if (page > 1) printer.NovaPagina();
            printer.Imprime(3, 120, std::to_string(kFirstCopy + page));
            for (int line = 6; line <= 28; line += 2) printer.Imprime(line, 12, "Remetente e destinatário do frete");
        }
        printer.Fechar();
        RDSetPreviewHook({});
        times.erase(times.begin());  // the first paints the dots of ink anew
        return Median(times);
    }

private:
    static QPushButton* NextButton() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top); dialog && dialog->isVisible())
                for (QPushButton* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == ">") return button;
        return nullptr;
    }

    double Measure(const std::function<void()>& prepare, const std::function<void()>& work) {
        std::vector<double> times;
        for (int round = 0; round < rounds_; ++round) {
            prepare();
            QApplication::processEvents();
            times.push_back(Milliseconds(work));
        }
        return Median(times);
    }

    TF_Fretes_CTRC& window_;
    int rounds_;
};

void PrintTable(const std::vector<Step>& steps, const std::vector<int>& sizes) {
    std::printf("%-36s", "step (median ms)");
    for (const int size : sizes) std::printf("%12d", size);
    for (std::size_t i = 1; i < sizes.size(); ++i) std::printf("   exp %dk-%dk", sizes[i - 1] / 1000, sizes[i] / 1000);
    std::printf("\n");
    for (const Step& step : steps) {
        std::printf("%-36s", step.name);
        for (const double median : step.medians) std::printf("%12.2f", median);
        for (std::size_t i = 1; i < step.medians.size(); ++i)
            std::printf("%14.2f", std::log(step.medians[i] / step.medians[i - 1]) /
                                      std::log(static_cast<double>(sizes[i]) / sizes[i - 1]));
        std::printf("\n");
    }
    std::printf("aim: every exponent at most about 1.1 (a fixed number of rows: about 0)\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const bool quick = argc > 1 && std::strcmp(argv[1], "--short") == 0;
    const int rounds = BenchRounds{3, 1}.Of(argc, argv);
    const std::vector<int> sizes(std::begin(kSizes), std::end(kSizes) - (quick ? 1 : 0));
    const testsupport::TempFolder home{"selection-bench"};
    try {
        erpdb::Settings settings;
        settings.databases[kAlias] = (home.Path() / "erp.db").string();
        settings.rolePassword = "BENCH7ROLE9SENHA1234567890ABCD";
        settings.users = {{"TULVA", "senha-bench", false, false, false, {"TULVA_ADMIN"}, {}}};
        erpdb::RegisterOracleDriver(settings);
        auto& engine = dbengine::EngineSession::Default();
        dbengine::hDBIDb host = engine.OpenDatabase(
            "ORACLE", {{"SERVER NAME", kAlias}, {"USER NAME", "TULVA"}, {"PASSWORD", "senha-bench"}});

        TApplication application;
        DataModule_Library = new TDataModule_Library(nullptr);
        DataModule_Library->Database1->SetHandle(host);
        F_Fretes_CTRC = new TF_Fretes_CTRC(&application);
        F_Fretes_CTRC->Show();
        Bench bench(*F_Fretes_CTRC, rounds);
        std::vector<Step> steps = {{"Shift-click, the first 1,000 rows", {}},
                                   {"Shift-click, the last 1,000 rows", {}},
                                   {"Shift-click, every row", {}},
                                   {"Shift+Down, 300 rows selected", {}},
                                   {"finding 1,000 selected bills", {}},
                                   {"preview page turn", {}}};
        for (const int size : sizes) {
            GrowTo(*host, size);
            F_Fretes_CTRC->AtualizaConsulta();
            QApplication::processEvents();
            const int rows = bench.Rows();
            steps[0].medians.push_back(bench.ShiftClick(0, kRange - 1));
            steps[1].medians.push_back(bench.ShiftClick(rows - kRange, rows - 1));
            steps[2].medians.push_back(bench.ShiftClick(0, rows - 1));
            steps[3].medians.push_back(bench.ShiftDown());
            steps[4].medians.push_back(bench.FindSelected());
            steps[5].medians.push_back(bench.PageTurn());
        }
        std::printf("pending bills listed: the copies and the demo's; median of %d round(s)\n", rounds);
        PrintTable(steps, sizes);

        delete std::exchange(F_Fretes_CTRC, nullptr);
        delete std::exchange(DataModule_Library, nullptr);
        engine.CloseDatabase(host);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "selection_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
