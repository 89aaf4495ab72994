// The freight-bill print routines on the host's window over the demo
// bills, their jobs recorded item by item and compared whole.

#include "hostapi/U_Fretes_CTRC.h"
#include "freightprint/U_Impressao_Frete_CTRC_Gundara.h"
#include "freightprint/U_Impressao_Frete_CTRC_Tavorine.h"
#include "platform/db/DBError.h"
#include "platform/rdprint/RDpreview.h"
#include "platform/vcl/VclScript.h"
#include "tests/framework/LibraryForms.h"
#include "tests/support/PrintSpooler.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTableView>
#include <QRegularExpression>

#include <cups/cups.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <tuple>

namespace tulva::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using Routine = void (*)(TF_Fretes_CTRC*&);

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class FreightPrint : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        F_Fretes_CTRC = new TF_Fretes_CTRC(application_.get());
        window_ = F_Fretes_CTRC;
        window_->RDprint1->SetDestino(TRDDestino::Registro);
        window_->RDprint1->SetArquivo(jobFolder_.File("freight.jsonl"));
    }
    void TearDown() override {
        delete window_;
        LibraryForms::TearDown();
    }

    TQuery& Fretes() const { return *window_->Q_Fretes; }

    // Selects the rows of the list at these positions (from 1), in this order.
    void SelectRows(std::initializer_list<int> positions) {
        for (const int position : positions) {
            Fretes().SetRecNo(position);
            window_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    void SelectBills(std::initializer_list<int> numbers) {
        for (const int number : numbers) {
            for (Fretes().First(); !Fretes().Eof(); Fretes().Next())
                if (Fretes().FieldByName("NUMERO_CTRC")->AsInteger() == number) break;
            ASSERT_FALSE(Fretes().Eof()) << "bill " << number << " not listed";
            window_->DBGrid1->SelectedRows().SetCurrentRowSelected(true);
        }
    }
    const std::vector<TRDItem>& Print(Routine routine) {
        routine(F_Fretes_CTRC);
        return window_->RDprint1->Itens();
    }
    // The text printed at the place, on the first page.
    std::string At(int line, int column) const {
        for (const TRDItem& item : window_->RDprint1->Itens())
            if (item.Pagina == 1 && item.Linha == line && item.Coluna == column) return item.Texto;
        return "(nothing)";
    }

    QTableView& Grid() const { return *static_cast<QTableView*>(window_->DBGrid1->Widget()); }
    // The numbers of the selected bills; the list stays on its row.
    std::vector<int> SelectedNumbers() const {
        const TBookmark here = Fretes().GetBookmark();
        std::vector<int> numbers;
        TBookmarkList& selected = window_->DBGrid1->SelectedRows();
        for (int i = 0; i < selected.Count(); ++i) {
            Fretes().GotoBookmark(selected[i]);
            numbers.push_back(Fretes().FieldByName("NUMERO_CTRC")->AsInteger());
        }
        Fretes().GotoBookmark(here);
        return numbers;
    }

    testsupport::TempFolder jobFolder_{"freight"};
    TF_Fretes_CTRC* window_ = nullptr;
};

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    return files;
}

std::string Expected(const std::string& name) { return ReadAll(fs::path(EXPECTED_JOBS) / name); }

// Every item of both layouts, for a plain bill and for one whose sender
// and recipient are rural properties, the recipient with its own delivery
// address.
TEST_F(FreightPrint, BothLayoutsPrintEveryItemAtItsPlace) {
    struct Case {
        Routine routine;
        const char* expected;
    };
    for (const Case& c : {Case{ImprimeFreteCTRC_Tavorine, "tavorine-5353-5354.jsonl"},
                          Case{ImprimeFreteCTRC_Gundara, "gundara-5353-5354.jsonl"}}) {
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5353, 5354});
        EXPECT_EQ(RegistroJson(Print(c.routine)), Expected(c.expected)) << c.expected;
        EXPECT_EQ(window_->RDprint1->Paginas(), 2);
    }
    EXPECT_EQ(window_->RDprint1->TamanhoQteLinhas(), 48);
    EXPECT_EQ(window_->RDprint1->TamanhoQteColunas(), 140);
}

TEST_F(FreightPrint, RuralRecipientKeepsItsDeliveryAddressAndTakesThePropertysNumbers) {
    SelectBills({5354});
    Print(ImprimeFreteCTRC_Tavorine);
    EXPECT_EQ(At(9, 12), "Fazenda Boa Vista");    // the sender's property
    EXPECT_EQ(At(11, 41), "12.345.678/0001-95");  // its own tax number
    EXPECT_EQ(At(9, 81), "Estrada do Taquaral, lote 7");
    EXPECT_EQ(At(10, 81), "Itaporã");
    EXPECT_EQ(At(11, 110), "111.222.333-96");  // the owner's: the property has none
    EXPECT_EQ(At(11, 81), "28.733.105-0");
}

TEST_F(FreightPrint, RuralRecipientWithoutDeliveryAddressGetsThePropertys) {
    SelectBills({5355});
    Print(ImprimeFreteCTRC_Gundara);
    EXPECT_EQ(At(19, 11), "Fazenda Três Irmãos");
    EXPECT_EQ(At(20, 11), "Caarapó");
    EXPECT_EQ(At(24, 63), "Dourados");  // line 24 takes the recipient's own city
    EXPECT_EQ(At(21, 11), "23.456.789/0001-06");
}

// The window's grid selects as any multi-select list: a click alone,
// Ctrl-click toggles, Shift-click and Shift+arrows the rows from the anchor;
// at start nothing looks selected.
TEST_F(FreightPrint, ClicksAndKeysOnTheGridSelectRanges) {
    window_->Show();
    ProcessEvents();
    // Rows 0 to 8: bills 5350 to 5357 and 5360.
    EXPECT_TRUE(Grid().selectionModel()->selectedIndexes().isEmpty());
    for (int row = 0; row < Grid().model()->rowCount(); ++row)
        EXPECT_FALSE(Grid().model()->index(row, 1).data(Qt::BackgroundRole).isValid()) << row;

    WindowClickCell(&Grid(), 1, 1);
    WindowClickCell(&Grid(), 4, 1, Qt::ShiftModifier);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5351, 5352, 5353, 5354));
    WindowClickCell(&Grid(), 2, 1, Qt::ControlModifier);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5351, 5353, 5354));
    WindowClickCell(&Grid(), 6, 1, Qt::ControlModifier | Qt::ShiftModifier);  // from the anchor, 5352, besides
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5351, 5352, 5353, 5354, 5355, 5356));
    WindowClickCell(&Grid(), 7, 1);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5357));

    window_->DBGrid1->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), &Grid());
    WindowClickCell(&Grid(), 1, 1);
    for (int i = 0; i < 3; ++i) KeyboardKey(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5351, 5352, 5353, 5354));
    KeyboardKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5351, 5352, 5353));
    std::vector<std::string> printed;
    for (const TRDItem& item : Print(ImprimeFreteCTRC_Tavorine))
        if (item.Linha == 3 && item.Coluna == 120) printed.push_back(item.Texto);
    EXPECT_THAT(printed, ElementsAre("005351", "005352", "005353"));

    WindowClickCell(&Grid(), 5, 1);
    KeyboardKey(Qt::Key_Down);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5356));
    KeyboardKey(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_THAT(SelectedNumbers(), ElementsAre(5356, 5357, 5360));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(FreightPrint, SelectedRowsPrintInTheListsOrder) {
    SelectRows({5, 2, 9});
    std::vector<std::string> numbers;
    for (const TRDItem& item : Print(ImprimeFreteCTRC_Tavorine))
        if (item.Linha == 3 && item.Coluna == 120) numbers.push_back(std::to_string(item.Pagina) + ":" + item.Texto);
    EXPECT_THAT(numbers, ElementsAre("1:005351", "2:005354", "3:005360"));
}

// The lines of a job's record that are on the page.
std::string PageOfRecord(const std::string& record, int page) {
    std::istringstream lines(record);
    std::string result;
    const std::string onPage = "{\"page\": " + std::to_string(page) + ",";
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with(onPage)) result += line + '\n';
    return result;
}

// Nothing selected still opens and closes the job: its record is written
// without pages and the list is refreshed.
TEST_F(FreightPrint, NoSelectionClosesAnEmptyJobAndRefreshesTheList) {
    struct Case {
        Routine routine;
        bool cancelled;
        int rows;
    };
    for (const Case& c : {Case{ImprimeFreteCTRC_Tavorine, true, 10}, Case{ImprimeFreteCTRC_Gundara, false, 9}}) {
        std::ofstream(window_->RDprint1->Arquivo()) << "earlier job\n";
        window_->cbCancelados->SetChecked(c.cancelled);
        c.routine(F_Fretes_CTRC);
        EXPECT_FALSE(window_->RDprint1->Aberto());
        EXPECT_EQ(window_->RDprint1->Paginas(), 0);
        EXPECT_EQ(ReadAll(window_->RDprint1->Arquivo()), "");
        EXPECT_EQ(Fretes().RecordCount(), c.rows);
    }
}

// A database error on the second bill still sends the first bill's page,
// whole, and refreshes the list.
TEST_F(FreightPrint, AnErrorOnTheSecondBillSendsTheFirstBillsPageAndRefreshesTheList) {
    window_->Q_PropriedadeRural->SQL()->SetText("SELECT * FROM TULVA_FIS.PROPRIEDADE_SUMIDA WHERE ID = :PROPRIEDADE");
    SelectBills({5353, 5354});  // the second has rural parties
    window_->cbCancelados->SetChecked(true);
    try {
        ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_THAT(e.Message(), HasSubstr("ORA-00942"));
    }
    EXPECT_FALSE(window_->RDprint1->Aberto());
    EXPECT_EQ(window_->RDprint1->Paginas(), 1);
    EXPECT_EQ(ReadAll(window_->RDprint1->Arquivo()), PageOfRecord(Expected("tavorine-5353-5354.jsonl"), 1));
    EXPECT_EQ(Fretes().RecordCount(), 10);
}

// A database error on a later bill names the first bill left out as a
// refused item does, and keeps its kind; the bills before it go out whole.
TEST_F(FreightPrint, ADatabaseErrorOnALaterBillNamesTheFirstBillNotPrinted) {
    window_->Q_PropriedadeRural->SQL()->SetText("SELECT * FROM TULVA_FIS.PROPRIEDADE_SUMIDA WHERE ID = :PROPRIEDADE");
    for (const Routine routine : {ImprimeFreteCTRC_Tavorine, ImprimeFreteCTRC_Gundara}) {
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5353, 5354, 5355});  // the last two have rural parties
        try {
            routine(F_Fretes_CTRC);
            ADD_FAILURE() << "no error";
        } catch (const EDBEngineError& e) {
            EXPECT_EQ(e.Message(),
                      "Os fretes a partir do 5354 não foram impressos. Frete 5354: ORA-00942: table or view does not "
                      "exist (tabela inexistente: TULVA_FIS.PROPRIEDADE_SUMIDA)");
            EXPECT_EQ(e.OracleCode(), 942);
        }
        EXPECT_EQ(window_->RDprint1->Paginas(), 1);
    }
}

// A number too long for its place stops the print at its bill: the job
// goes to its device with the bills before it, whole, and nothing of that
// bill or those after it; the error names the bill, the column and the
// text, and the list is refreshed.
TEST_F(FreightPrint, AValueTooLongForItsColumnStopsThePrintAtItsBill) {
    struct Case {
        Routine routine;
        const char* column;
        const char* value;
        const char* printed;
        TRDDestino destino;
    };
    const Case cases[] = {
        {ImprimeFreteCTRC_Tavorine, "PESO_FRETE", "123456789012.5", "123456789012,50", TRDDestino::Visualizacao},
        {ImprimeFreteCTRC_Gundara, "VALOR_SUBTOTAL", "1e20", "100000000000000000000,00", TRDDestino::Registro},
        // It would reach the fixed "0,00" before it, an amount too.
        {ImprimeFreteCTRC_Tavorine, "VALOR_DESPESAS", "1234567.89", "1234567,89", TRDDestino::Registro},
    };
    std::vector<int> previewPages;
    RDSetPreviewHook([&](TRDPreview& preview) { previewPages.push_back(preview.PageCount()); });
    for (const Case& c : cases) {
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5351});
        window_->RDprint1->SetDestino(TRDDestino::Registro);
        const std::string firstBill = RegistroJson(Print(c.routine));
        fs::remove(window_->RDprint1->Arquivo());

        HostExec(std::string("UPDATE TULVA_FIS.FRETE_CTRC SET ") + c.column + " = " + c.value +
                 " WHERE NUMERO_CTRC = 5352");
        window_->AtualizaConsulta();
        SelectBills({5351, 5352, 5353});
        window_->RDprint1->SetDestino(c.destino);
        window_->cbCancelados->SetChecked(!window_->cbCancelados->Checked());
        try {
            c.routine(F_Fretes_CTRC);
            ADD_FAILURE() << c.column << ": no error";
        } catch (const ERDprintError& e) {
            EXPECT_THAT(e.Message(), HasSubstr("Os fretes a partir do 5352 não foram impressos. Frete 5352, campo " +
                                               std::string(c.column) + ", valor \"" + c.printed + "\""));
            EXPECT_THAT(e.Message(), HasSubstr(std::string("O número \"") + c.printed + "\" na coluna "));
            EXPECT_THAT(e.Message(), HasSubstr("não cabe em seu lugar, nem a 17 caracteres por polegada."));
        }
        EXPECT_FALSE(window_->RDprint1->Aberto());
        EXPECT_EQ(window_->RDprint1->Paginas(), 1) << c.column;
        EXPECT_EQ(RegistroJson(window_->RDprint1->Itens()), firstBill) << c.column;
        if (c.destino == TRDDestino::Registro) {
            EXPECT_EQ(ReadAll(window_->RDprint1->Arquivo()), firstBill);
        }
        EXPECT_EQ(Fretes().RecordCount(), window_->cbCancelados->Checked() ? 10 : 9) << c.column;
        HostExec(std::string("UPDATE TULVA_FIS.FRETE_CTRC SET ") + c.column + " = 0 WHERE NUMERO_CTRC = 5352");
    }
    RDSetPreviewHook({});
    EXPECT_THAT(previewPages, ElementsAre(1));
}

// A number whose every digit the form has no place for, or one a later
// text leaves no place, stops the print at its bill, naming its own column
// and the value as stored: the job keeps the bill before it whole.
TEST_F(FreightPrint, ANumberThePrintCannotWriteAsStoredStopsThePrintNamingIt) {
    struct Case {
        Routine routine;
        const char* column;
        const char* value;
        std::string named;
        std::string why;
    };
    const Case cases[] = {
        {ImprimeFreteCTRC_Tavorine, "VALOR_SUBTOTAL", "123456789012345.67", "123456789012345,67",
         "não cabe em seu lugar"},
        {ImprimeFreteCTRC_Gundara, "QTDE_VOLUMES", "123456789012345", "123456789012345",
         "não deixa lugar para o número \"123456789012345\""},
    };
    window_->RDprint1->SetDestino(TRDDestino::Registro);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5351});
        const std::string firstBill = RegistroJson(Print(c.routine));
        HostExec(std::string("UPDATE TULVA_FIS.FRETE_CTRC SET ") + c.column + " = " + c.value +
                 " WHERE NUMERO_CTRC = 5352");
        window_->AtualizaConsulta();
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5351, 5352, 5353});
        try {
            c.routine(F_Fretes_CTRC);
            ADD_FAILURE() << "no error";
        } catch (const ERDprintError& e) {
            EXPECT_THAT(e.Message(), HasSubstr("Os fretes a partir do 5352 não foram impressos. Frete 5352, campo " +
                                               std::string(c.column) + ", valor \"" + c.named + "\": "));
            EXPECT_THAT(e.Message(), HasSubstr(c.why));
        }
        EXPECT_EQ(ReadAll(window_->RDprint1->Arquivo()), firstBill);
        HostExec(std::string("UPDATE TULVA_FIS.FRETE_CTRC SET ") + c.column + " = 0 WHERE NUMERO_CTRC = 5352");
    }
}

// A failing first bill leaves the job without pages.
TEST_F(FreightPrint, AFailingFirstBillClosesTheJobEmpty) {
    HostExec("UPDATE TULVA_FIS.FRETE_CTRC SET PESO_FRETE = 123456789012.5 WHERE NUMERO_CTRC = 5352");
    window_->AtualizaConsulta();
    SelectBills({5352, 5353});
    EXPECT_THROW(ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC), ERDprintError);
    EXPECT_EQ(window_->RDprint1->Paginas(), 0);
    ASSERT_TRUE(fs::exists(window_->RDprint1->Arquivo()));
    EXPECT_EQ(ReadAll(window_->RDprint1->Arquivo()), "");
}

// A null key is bound as null: a bill without a freight invoice is not
// matched with invoice 0's receivables, a rural recipient without a
// property does not print property 0.
TEST_F(FreightPrint, ANullKeyMatchesNothing) {
    HostExec(
        "INSERT INTO TULVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA) "
        "VALUES (102, 0)");
    HostExec(
        "INSERT INTO TULVA_FIS.PROPRIEDADE_RURAL (ID_PROPRIEDADE, NOME, ENDERECO, CIDADE, UF, INSCRICAO_PRODUTOR, "
        "CPF_CNPJ, CPF_PROPRIETARIO) VALUES (0, 'Fazenda Zero', 'Estrada Zero', 'Cidade Zero', 'GO', "
        "'00.000.000-0', '00.000.000/0001-00', '000.000.000-00')");
    HostExec(
        "UPDATE TULVA_FIS.FRETE_CTRC SET PROPRIEDADE_RURAL_DESTINATARIO = 1, ID_PROPRIEDADE_DESTINATARIO = NULL "
        "WHERE NUMERO_CTRC = 5356");  // no freight invoice, no delivery city
    window_->AtualizaConsulta();
    SelectBills({5356});
    Print(ImprimeFreteCTRC_Tavorine);
    EXPECT_EQ(At(17, 30), "X");  // at sight, to be paid
    EXPECT_EQ(At(9, 81), "Rua das Palmeiras, 300 - fundos");
    EXPECT_EQ(At(10, 81), "");
    EXPECT_EQ(At(11, 110), "");
    EXPECT_EQ(At(11, 81), "");
}

// The bills are read in a transaction of the print's own, ended before the
// preview shows; one the host left open stays open.
TEST_F(FreightPrint, TheReadsEndBeforeThePreviewAndLeaveTheHostsTransaction) {
    bool duringPreview = true;
    RDSetPreviewHook([&](TRDPreview&) { duringPreview = host_->InTransaction(); });
    window_->RDprint1->SetDestino(TRDDestino::Visualizacao);
    SelectBills({5353, 5354});
    ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC);
    EXPECT_FALSE(duringPreview);
    EXPECT_FALSE(host_->InTransaction());

    host_->StartTransaction();
    SelectBills({5355});
    ImprimeFreteCTRC_Gundara(F_Fretes_CTRC);
    RDSetPreviewHook({});
    EXPECT_TRUE(host_->InTransaction());
    host_->Rollback();
}

TEST_F(FreightPrint, PaymentCrossFollowsCollectionTypeAndPayer) {
    struct Case {
        Routine routine;
        int bill;
        int line;
        int column;
    };
    const Case cases[] = {
        {ImprimeFreteCTRC_Tavorine, 5350, 17, 24},  // no receivables, paid
        {ImprimeFreteCTRC_Tavorine, 5356, 17, 30},  // no freight invoice, to be paid
        {ImprimeFreteCTRC_Tavorine, 5351, 17, 30},  // at sight, to be paid
        {ImprimeFreteCTRC_Tavorine, 5355, 17, 24},  // at sight, paid
        {ImprimeFreteCTRC_Tavorine, 5352, 17, 50},  // instalments, paid
        {ImprimeFreteCTRC_Tavorine, 5353, 17, 57},  // instalments (two), to be paid
        {ImprimeFreteCTRC_Tavorine, 5354, 17, 57},  // cheque, payer 3
        {ImprimeFreteCTRC_Gundara, 5350, 24, 12},  {ImprimeFreteCTRC_Gundara, 5351, 24, 24},
        {ImprimeFreteCTRC_Gundara, 5354, 24, 24},  // payer 3
    };
    for (const Case& c : cases) {
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({c.bill});
        std::vector<int> columns;
        for (const TRDItem& item : Print(c.routine))
            if (item.Texto == "X") columns.push_back(item.Linha * 1000 + item.Coluna);
        EXPECT_THAT(columns, ElementsAre(c.line * 1000 + c.column)) << c.bill;
    }
}

TEST_F(FreightPrint, LayoutTwoSplitsTheDateOfIssue) {
    SelectBills({5353});  // issued on 5 March 2024
    Print(ImprimeFreteCTRC_Gundara);
    EXPECT_EQ(At(8, 83), "05");
    EXPECT_EQ(At(8, 90), "03");
    EXPECT_EQ(At(8, 97), "2024");
}

TEST_F(FreightPrint, ObservationWithLineBreaksPrintsOnOneLineAndAMissingCityFallsBack) {
    const std::string observation = "Entregar no período da manhã.  Descarga por conta do destinatário. Frágil";
    SelectBills({5356});
    Print(ImprimeFreteCTRC_Tavorine);
    EXPECT_EQ(At(28, 6), observation);
    EXPECT_EQ(At(10, 81), "Maringá");
    window_->DBGrid1->SelectedRows().Clear();
    SelectBills({5356});
    const std::vector<TRDItem>& items = Print(ImprimeFreteCTRC_Gundara);
    EXPECT_EQ(At(34, 82), observation);
    EXPECT_EQ(items.back().Linha, 34);  // the last item sent
    EXPECT_EQ(At(20, 11), "Maringá");
    EXPECT_EQ(At(24, 63), "Maringá");
}

// Long, accented, broken and empty texts change no other item's place.
TEST_F(FreightPrint, OddTextsShiftNoItem) {
    auto places = [](const std::vector<TRDItem>& items) {
        std::vector<std::string> result;
        for (const TRDItem& item : items)
            result.push_back(
                RegistroJson(TRDItem{item.Pagina, item.Linha, item.Coluna, item.Alinhamento, item.Cpi, ""}));
        return result;
    };
    for (const Routine routine : {ImprimeFreteCTRC_Tavorine, ImprimeFreteCTRC_Gundara}) {
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5352});  // the same collection type and payer
        const std::vector<std::string> plain = places(Print(routine));
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5357});
        EXPECT_THAT(places(Print(routine)), ElementsAreArray(plain));
    }
    EXPECT_EQ(At(12, 11), "Avenida Afonso Pena,\r\n2270 - sala 4");  // as sent; devices draw a blank
    EXPECT_EQ(At(14, 11), "");
    EXPECT_EQ(At(34, 82), "");
}

TEST_F(FreightPrint, AnUnwritablePdfFailsWithTheJobClosedAndTheListRefreshed) {
    window_->RDprint1->SetDestino(TRDDestino::ArquivoPdf);
    window_->RDprint1->SetArquivo("/nonexistent-folder/fretes.pdf");
    SelectBills({5353});
    window_->cbImpressos->SetChecked(true);
    try {
        ImprimeFreteCTRC_Gundara(F_Fretes_CTRC);
        ADD_FAILURE() << "no error";
    } catch (const ERDprintError& e) {
        EXPECT_EQ(e.Message(), "Não foi possível gravar o arquivo \"/nonexistent-folder/fretes.pdf\".");
    }
    EXPECT_FALSE(window_->RDprint1->Aberto());
    EXPECT_EQ(Fretes().RecordCount(), 10);
}

// The PDF of two bills, turned into pictures of its pages for a person to
// look at (<build>/screenshots/), reads as the form expects.
TEST_F(FreightPrint, PdfOfTwoBillsReadsAsTheForm) {
    const fs::path pdf = fs::path(ScreenshotPath("fretes-tavorine")).replace_extension(".pdf");
    window_->RDprint1->SetDestino(TRDDestino::ArquivoPdf);
    window_->RDprint1->SetArquivo(pdf.string());
    SelectBills({5353, 5354});
    ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC);
    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "100", QString::fromStdString(pdf.string()),
                              QString::fromStdString((pdf.parent_path() / "fretes-tavorine").string())});
    ASSERT_TRUE(render.waitForFinished());
    EXPECT_EQ(render.exitCode(), 0);
    EXPECT_TRUE(fs::exists(pdf.parent_path() / "fretes-tavorine-1.png"));
    QProcess text;
    text.start("pdftotext", {"-layout", "-f", "2", "-l", "2", QString::fromStdString(pdf.string()), "-"});
    ASSERT_TRUE(text.waitForFinished());
    const std::string page = text.readAllStandardOutput().toStdString();
    EXPECT_THAT(page, HasSubstr("005354"));
    EXPECT_THAT(page, HasSubstr("Fazenda Boa Vista"));
}

// The preview's "Imprime", clicked, prints where every preview's does, and
// says where else it went: into the PDF folder when it is set; a text
// printer without its spooler prints nothing, and says that.
TEST_F(FreightPrint, ThePreviewsImprimeSaysWhereThePrintWent) {
    const testsupport::TempFolder pdfs{"freight-pdf"};
    const fs::path pdf = pdfs.Path() / "Emissão dos Fretes.pdf";
    const std::string nowhere = jobFolder_.File("no-spooler.sock");
    window_->RDprint1->SetDestino(TRDDestino::Visualizacao);
    QString told;
    RDSetPreviewHook([&told](TRDPreview&) {
        QPushButton* imprime = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && window->windowTitle() == "Emissão dos Fretes")
                for (QPushButton* button : window->findChildren<QPushButton*>())
                    if (button->text() == "&Imprime") imprime = button;
        ASSERT_NE(imprime, nullptr);
        // The message the click causes is read and closed, so the test goes on.
        QTimer closeMessage;
        QObject::connect(&closeMessage, &QTimer::timeout, [&told] {
            if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                told = message->text();
                message->close();
            }
        });
        closeMessage.start(20);
        WindowClick(imprime, imprime->rect().center());
    });
    struct Case {
        TRDModelo model;
        const char* pdfFolder;
        std::string message;
    };
    const Case cases[] = {
        {TRDModelo::Grafico, pdfs.Path().c_str(),
         "\"Emissão dos Fretes\" foi gravado em \"" + pdf.string() +
             "\" em vez de ir para a impressora: a pasta TULVA_PDF_DIR recebe as impressões em PDF."},
        {TRDModelo::EscP, nullptr,
         "O spooler de impressão (" + nowhere + ") não responde: \"Emissão dos Fretes\" não foi enviado."},
    };
    setenv("CUPS_SERVER", nowhere.c_str(), 1);
    cupsSetServer(nullptr);
    for (const Case& c : cases) {
        if (c.pdfFolder) setenv("TULVA_PDF_DIR", c.pdfFolder, 1);
        else unsetenv("TULVA_PDF_DIR");
        window_->RDprint1->SetModelo(c.model);
        told.clear();
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5353, 5354});
        ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC);
        EXPECT_EQ(told.toStdString(), c.message);
    }
    RDSetPreviewHook({});
    unsetenv("TULVA_PDF_DIR");
    unsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
    EXPECT_THAT(FilesIn(pdfs.Path()), ElementsAre("Emissão dos Fretes.pdf"));
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(pdf.string())});
    ASSERT_TRUE(info.waitForFinished());
    EXPECT_THAT(info.readAllStandardOutput().toStdString(), HasSubstr("Pages:           2"));
}

// When the refresh after a failed job fails too, the job's error is said
// first and keeps its kind, the refresh's after it.
TEST_F(FreightPrint, AFailedJobIsToldBeforeTheFailedRefreshOfTheList) {
    window_->Q_PropriedadeRural->SQL()->SetText("SELECT * FROM TULVA_FIS.PROPRIEDADE_SUMIDA WHERE ID = :PROPRIEDADE");
    window_->RDprint1->SetDestino(TRDDestino::Visualizacao);
    // While the first bill's page is shown, the freight table goes away
    // (the test's copy of the database is its own).
    RDSetPreviewHook(
        [&](TRDPreview&) { DictionaryExec("ALTER TABLE TULVA_FIS.FRETE_CTRC RENAME TO FRETE_CTRC_SUMIDA"); });
    SelectBills({5353, 5354});  // the second has rural parties
    try {
        ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC);
        ADD_FAILURE() << "no error";
    } catch (const EDBEngineError& e) {
        EXPECT_THAT(e.Message(), ::testing::StartsWith("Os fretes a partir do 5354 não foram impressos. Frete 5354: "
                                                       "ORA-00942: table or view does not exist (tabela inexistente: "
                                                       "TULVA_FIS.PROPRIEDADE_SUMIDA)\nA lista dos fretes não foi "
                                                       "atualizada: ORA-00942"));
        EXPECT_THAT(e.Message(), HasSubstr("FRETE_CTRC"));
        EXPECT_EQ(e.OracleCode(), 942);
    }
    RDSetPreviewHook({});
}

// A job that prints no page leaves no earlier job's output where its own
// would be: no PDF, an empty record, an empty text.
TEST_F(FreightPrint, AJobWithoutPagesLeavesNoEarlierJobsOutput) {
    HostExec("UPDATE TULVA_FIS.FRETE_CTRC SET PESO_FRETE = 123456789012.5 WHERE NUMERO_CTRC = 5352");
    window_->AtualizaConsulta();
    struct Case {
        TRDDestino destino;
        const char* file;
        bool written;
    };
    for (const Case& c :
         {Case{TRDDestino::ArquivoPdf, "fretes.pdf", false}, Case{TRDDestino::Registro, "fretes.jsonl", true},
          Case{TRDDestino::ArquivoTexto, "fretes.txt", true}}) {
        window_->RDprint1->SetDestino(c.destino);
        window_->RDprint1->SetArquivo(jobFolder_.File(c.file));
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5353});
        ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC);
        ASSERT_NE(ReadAll(jobFolder_.File(c.file)), "") << c.file;
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5352});  // its weight does not fit its place
        EXPECT_THROW(ImprimeFreteCTRC_Tavorine(F_Fretes_CTRC), ERDprintError) << c.file;
        EXPECT_EQ(fs::exists(jobFolder_.File(c.file)), c.written) << c.file;
        EXPECT_EQ(ReadAll(jobFolder_.File(c.file)), "") << c.file;
    }
}

// One text of the printer's: its page, line, start in 1/60 inch, pitch
// and characters as the printer's code page holds them.
std::string Run(int page, int line, long position, int cpi, const std::string& bytes) {
    return std::to_string(page) + "/" + std::to_string(line) + " at " + std::to_string(position) + "/60 in " +
           std::to_string(cpi) + " cpi: " + bytes;
}

// The Portuguese letters in code page 850, as the printer's manual gives
// them; any other character of the bills is plain ASCII.
std::string InPc850(const std::string& utf8) {
    static const std::map<char32_t, char> letters = {
        {U'á', '\xa0'}, {U'à', '\x85'}, {U'â', '\x83'}, {U'ã', '\xc6'}, {U'é', '\x82'}, {U'ê', '\x88'},
        {U'í', '\xa1'}, {U'ó', '\xa2'}, {U'ô', '\x93'}, {U'õ', '\xe4'}, {U'ú', '\xa3'}, {U'ç', '\x87'},
        {U'Á', '\xb5'}, {U'Â', '\xb6'}, {U'Ã', '\xc7'}, {U'É', '\x90'}, {U'Ê', '\xd2'}, {U'Í', '\xd6'},
        {U'°', '\xf8'}, {U'Ó', '\xe0'}, {U'Ô', '\xe2'}, {U'Õ', '\xe5'}, {U'Ú', '\xe9'}, {U'Ç', '\x80'}};
    std::string bytes;
    for (const char32_t c : QString::fromStdString(utf8).toStdU32String()) {
        if (c < 0x80) bytes += static_cast<char>(c);
        else if (letters.count(c)) bytes += letters.at(c);
        else ADD_FAILURE() << "a letter the test does not know in " << utf8;
    }
    return bytes;
}

// A number printed narrower than it was sent: its line, its column and
// the pitch it prints in.
struct Narrowed {
    int line, column, cpi;
};

// Where each item of the job is to be printed: at its column, or ending at
// it, on a form of columns of 1/17 inch, in its pitch or the one given for
// its place; line breaks print as blanks and blanks at its end not at all.
std::vector<std::string> ExpectedRuns(const std::vector<TRDItem>& items, std::span<const Narrowed> narrowed = {}) {
    std::vector<std::string> runs;
    for (const TRDItem& item : items) {
        std::string text = QString::fromStdString(item.Texto).replace('\r', ' ').replace('\n', ' ').toStdString();
        text.erase(text.find_last_not_of(' ') + 1);
        const auto narrower = std::find_if(narrowed.begin(), narrowed.end(), [&](const Narrowed& n) {
            return n.line == item.Linha && n.column == item.Coluna;
        });
        const int cpi = narrower == narrowed.end() ? item.Cpi : narrower->cpi;
        const double inches = item.Alinhamento == TRDAlinhamento::Inicio
                                  ? (item.Coluna - 1) / 17.0
                                  : item.Coluna / 17.0 - QString::fromStdString(item.Texto).toStdU32String().size() /
                                                             static_cast<double>(cpi);
        if (!text.empty()) runs.push_back(Run(item.Pagina, item.Linha, std::lround(inches * 60), cpi, InPc850(text)));
    }
    std::sort(runs.begin(), runs.end());
    return runs;
}

// One text as the printer reads it: its page, line, start in 1/60 inch,
// pitch and characters in its code page.
struct PrintedRun {
    int page = 0, line = 0;
    long position = -1;
    int cpi = 10;
    std::string bytes;

    // Where its last character ends on paper, in 1/60 inch.
    double End() const { return position + 60.0 * static_cast<double>(bytes.size()) / cpi; }
    std::string Described() const { return Run(page, line, position, cpi, bytes); }
};

struct PrintedJob {
    std::string setUp;
    std::vector<PrintedRun> runs;  // in the order printed
    std::vector<int> linesPerPage;

    std::vector<std::string> Described() const {
        std::vector<std::string> described;
        for (const PrintedRun& run : runs) described.push_back(run.Described());
        std::sort(described.begin(), described.end());
        return described;
    }
};

// The printer's reading of the job: its set-up before the first text, then
// each text placed (ESC $), in the pitch last chosen (ESC P 10, ESC M 12,
// either condensed by SI to 17 or 20, DC2 back), lines ended by CR LF,
// pages by CR FF.
PrintedJob Read(const std::string& bytes) {
    PrintedJob job;
    // The set-up ends by letting the upper codes print (ESC 6).
    std::size_t at = bytes.find(
        "\x1b"
        "6");
    at = at == std::string::npos ? bytes.size() : at + 2;
    job.setUp = bytes.substr(0, at);
    PrintedRun run;
    run.page = run.line = 1;
    const auto endRun = [&] {
        if (run.position >= 0) job.runs.push_back(run);
        run.bytes.clear();
        run.position = -1;
    };
    // Pica (ESC P) or elite (ESC M), condensed (SI) or not (DC2).
    int pitch = 10;
    bool condensed = false;
    for (; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (c == '\x0f' || c == '\x12' ||
            (c == '\x1b' && (bytes.compare(at + 1, 1, "P") == 0 || bytes.compare(at + 1, 1, "M") == 0))) {
            endRun();
            if (c == '\x1b') pitch = bytes[++at] == 'P' ? 10 : 12;
            else condensed = c == '\x0f';
            run.cpi = !condensed ? pitch : pitch == 10 ? 17 : 20;
        } else if (c == '\x1b' && bytes.compare(at + 1, 1, "$") == 0) {
            endRun();
            run.position = static_cast<unsigned char>(bytes[at + 2]) + 256 * static_cast<unsigned char>(bytes[at + 3]);
            at += 3;
        } else if (bytes.compare(at, 2, "\r\n") == 0 || bytes.compare(at, 2, "\r\f") == 0) {
            endRun();
            ++at;
            if (bytes[at] == '\f') {
                job.linesPerPage.push_back(run.line);
                ++run.page;
                run.line = 1;
            } else ++run.line;
        } else run.bytes += c;
    }
    return job;
}

// A text printer takes the bills raw through the system's spooler: the
// printer set up for the form, every item of both layouts at its place in
// its pitch, accents in the printer's code page, a form feed after each
// bill.
TEST_F(FreightPrint, ATextPrinterGetsEachBillAsItsTextThroughTheSpooler) {
    unsetenv("TULVA_PDF_DIR");
    testsupport::PrintSpooler spooler("matricial");
    window_->RDprint1->SetModelo(TRDModelo::EscP);
    window_->RDprint1->SetFila(spooler.Queue());
    window_->RDprint1->SetDestino(TRDDestino::Impressora);
    struct Case {
        Routine routine;
        const char* expected;
        int lines;
        std::vector<Narrowed> narrowed;
    };
    // Layout 2's tax amount at 10 per inch would start less than a blank
    // after the rate: it prints at 12.
    for (const Case& c : {Case{ImprimeFreteCTRC_Tavorine, "tavorine-5353-5354.jsonl", 36, {}},
                          Case{ImprimeFreteCTRC_Gundara, "gundara-5353-5354.jsonl", 48, {{32, 130, 12}}}}) {
        window_->DBGrid1->SelectedRows().Clear();
        SelectBills({5353, 5354});
        const std::vector<TRDItem>& items = Print(c.routine);
        EXPECT_EQ(RegistroJson(items), Expected(c.expected));
        const PrintedJob job = Read(spooler.NextJob());
        EXPECT_EQ(job.setUp, std::string("\x1b@\x1bP\x1b"
                                         "2\x1b"
                                         "C") +
                                 static_cast<char>(c.lines) +
                                 std::string("\x1b(t\x03\x00\x01\x03\x00\x1bt\x01\x1b"
                                             "6",
                                             13))
            << c.expected;
        EXPECT_THAT(job.Described(), ElementsAreArray(ExpectedRuns(items, c.narrowed))) << c.expected;
        EXPECT_THAT(job.linesPerPage, ElementsAre(c.lines, c.lines)) << c.expected;
    }
}

// The lines of a plain-text job, page by page.
std::vector<std::vector<std::string>> PagesOfText(const std::string& text) {
    std::vector<std::vector<std::string>> pages;
    std::istringstream in(text);
    for (std::string page; std::getline(in, page, '\f');) {
        std::vector<std::string> lines;
        std::istringstream pageIn(page);
        for (std::string line; std::getline(pageIn, line);) lines.push_back(line);
        pages.push_back(lines);
    }
    return pages;
}

std::string WithoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

// Every text field of bill 5353 filled to its column's size: in both
// layouts each text stops where, on paper, it would pass the form's right
// edge (140/17 inch) or reach the next text on its line, each in its own
// pitch; the text printer's lines hold the plain-text file's characters.
TEST_F(FreightPrint, TextsLongerThanTheirFieldsStayOnTheFormAndApart) {
    unsetenv("TULVA_PDF_DIR");
    // clang-format off
    const std::pair<const char*, int> columns[] = {
        {"NOME_REMETENTE", 100}, {"END_REMETENTE", 100}, {"CID_REMETENTE", 60},
        {"CPF_CNPJ_REMETENTE", 18}, {"RG_INSC_REMETENTE", 20}, {"NOME_DESTINATARIO", 100},
        {"ENDERECO_DESTINATARIO", 100}, {"CIDADE_DESTINATARIO", 60}, {"CPF_CNPJ_DESTINATARIO", 18},
        {"RG_INSC_DESTINATARIO", 20}, {"NOME_CONSIGNATARIO", 100}, {"ENDERECO_CONSIGNATARIO", 100},
        {"CIDADE_CONSIGNATARIO", 60}, {"DESCRICAO_NATUREZA", 60}, {"ESPECIE", 30},
        {"RAZAO_SOCIAL_TRANSPORTADORA", 100}, {"ENDERECO_TRANSPORTADORA", 100}, {"CIDADE_TRANSPORTADORA", 60},
        {"CGC_TRANSPORTADORA", 18}, {"TELEFONE_TRANSPORTADORA", 20}, {"NOME_MOTORISTA", 100},
        {"CNH_MOTORISTA", 20}, {"RG_MOTORISTA", 20}, {"CPF_MOTORISTA", 14},
        {"FONE_MOTORISTA", 20}, {"PLACA", 8}, {"PLACA_CARRETA", 8},
        {"CIDADE_PLACA", 60}, {"OBSERVACAO", 2000},
    };
    // clang-format on
    std::string update;
    for (const auto& [column, size] : columns) {
        QString text;
        while (text.size() < size) text += QStringLiteral("Armazém-São-João/");
        update += (update.empty() ? "" : ", ") + std::string(column) + " = '" + text.left(size).toStdString() + "'";
    }
    HostExec("UPDATE TULVA_FIS.FRETE_CTRC SET " + update + " WHERE NUMERO_CTRC = 5353");
    window_->AtualizaConsulta();

    testsupport::PrintSpooler spooler("matricial");
    window_->RDprint1->SetModelo(TRDModelo::EscP);
    window_->RDprint1->SetFila(spooler.Queue());
    constexpr double kEdge = 60.0 * 140 / 17;  // in 1/60 inch
    // Each start is the nearest 1/60 inch.
    constexpr double kStep = 0.5;
    struct Case {
        Routine routine;
        const char* name;
        // The sender's name runs to the next text on its line, or the edge.
        int senderLine;
        double senderLimit;
    };
    for (const Case& c : {Case{ImprimeFreteCTRC_Tavorine, "layout 1", 8, 60.0 * 80 / 17},
                          Case{ImprimeFreteCTRC_Gundara, "layout 2", 10, kEdge}}) {
        SCOPED_TRACE(c.name);
        const auto print = [&](TRDDestino destino) {
            window_->RDprint1->SetDestino(destino);
            window_->DBGrid1->SelectedRows().Clear();
            SelectBills({5353, 5357});
            Print(c.routine);
        };
        print(TRDDestino::Impressora);
        const PrintedJob job = Read(spooler.NextJob());
        window_->RDprint1->SetArquivo(jobFolder_.File("freight.txt"));
        print(TRDDestino::ArquivoTexto);
        const std::vector<std::vector<std::string>> text = PagesOfText(ReadAll(jobFolder_.File("freight.txt")));
        ASSERT_EQ(text.size(), 2u);

        std::map<std::pair<int, int>, std::vector<PrintedRun>> lines;
        for (const PrintedRun& run : job.runs) lines[{run.page, run.line}].push_back(run);
        for (auto& [place, runs] : lines) {
            std::sort(runs.begin(), runs.end(),
                      [](const PrintedRun& a, const PrintedRun& b) { return a.position < b.position; });
            for (std::size_t i = 0; i < runs.size(); ++i) {
                EXPECT_LE(runs[i].End(), kEdge + kStep) << runs[i].Described();
                if (i + 1 < runs.size()) {
                    EXPECT_LE(runs[i].End(), runs[i + 1].position + 2 * kStep)
                        << runs[i].Described() << " runs under " << runs[i + 1].Described();
                }
            }
        }
        const std::vector<PrintedRun>& sender = lines[{1, c.senderLine}];
        ASSERT_FALSE(sender.empty());
        EXPECT_GT(sender.front().End(), c.senderLimit - 60.0 / sender.front().cpi) << sender.front().Described();

        for (std::size_t page = 0; page < text.size(); ++page)
            for (std::size_t line = 0; line < text[page].size(); ++line) {
                std::string printed;
                for (const PrintedRun& run : lines[{static_cast<int>(page) + 1, static_cast<int>(line) + 1}])
                    printed += run.bytes;
                EXPECT_EQ(WithoutBlanks(printed), WithoutBlanks(InPc850(text[page][line])))
                    << "page " << page + 1 << ", line " << line + 1;
            }
    }
    EXPECT_FALSE(spooler.MoreJobs());
}

// Whether the run is a number: digits, with a decimal comma.
bool IsNumber(const std::string& text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]+(,[0-9]+)?$"));
    return number.match(QString::fromStdString(text)).hasMatch();
}

// Where the gray picture of a page (the form `margin` inches from its left
// edge, so many pixels per inch) has ink on the form line, between two
// places in 1/60 inch.
bool InkBetween(const QImage& gray, int line, double from, double to, double dpi, double margin) {
    const int left = static_cast<int>(std::ceil((margin + from / 60) * dpi)) + 1;
    const int right = std::min(static_cast<int>((margin + to / 60) * dpi), gray.width()) - 1;
    for (int y = static_cast<int>((line - 1) * dpi / 6); y < static_cast<int>(line * dpi / 6); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = left; x < right; ++x)
            if (row[x] < 128) return true;
    }
    return false;
}

// Seven- and eight-character amounts, and the fuel bill of a distributor:
// in both layouts every number prints whole on its line, a blank apart
// from the texts beside it, and no text passes the form's edge or runs
// under another, on every device: the text printer's job read back from
// its codes, the plain-text file, the PDF and the preview, page 1 each.
TEST_F(FreightPrint, EveryNumberPrintsWholeApartAndInsideTheFormOnEveryDevice) {
    unsetenv("TULVA_PDF_DIR");
    const auto amounts = [](const char* value) {
        std::string set;
        for (const char* column :
             {"PESO_FRETE", "VALOR_SUBTOTAL", "VALOR_SEC_CAT", "VALOR_DESPESAS", "VALOR_PEDAGIO", "VALOR_OUTROS",
              "VALOR_TOTAL", "BASE_CALCULO", "VALOR_ICMS", "PESO_FATURA", "M3_LITROS", "TOTAL_FATURA"})
            set += std::string(column) + " = " + value + ", ";
        return set;
    };
    struct Bill {
        const char* name;
        int number;
        std::string set;
    };
    const Bill bills[] = {
        {"the fuel bill", 5350, "PESO_FATURA = 37800.75, M3_LITROS = 45000.25, ALIQUOTA = 17.5, VALOR_ICMS = 1233.53"},
        // Long texts against the numbers of their lines.
        {"seven-character amounts", 5351,
         amounts("1234.56") + "QTDE_VOLUMES = 1234567, ALIQUOTA = 12, NOTA_SAIDA_TRANSPORTADA = 1234567, "
                              "DESCRICAO_NATUREZA = 'Óleo diesel S10, inflamável, frágil', "
                              "ESPECIE = 'Tanques de aço inox 30000 l'"},
        {"eight-character amounts", 5353, amounts("12345.67") + "QTDE_VOLUMES = 12345678, ALIQUOTA = 17.5"},
        // Integers no double holds, to their last digit.
        {"integers past a double's digits", 5352,
         "NOTA_SAIDA_TRANSPORTADA = 10000000000000001, PESO_FATURA = 9999999999999999"},
    };
    struct Layout {
        const char* name;
        Routine routine;
    };
    const Layout layouts[] = {{"layout 1", ImprimeFreteCTRC_Tavorine}, {"layout 2", ImprimeFreteCTRC_Gundara}};
    constexpr double kEdge = 60.0 * 140 / 17;  // in 1/60 inch
    // A start is the nearest 1/60 inch, so an end is within one of its place.
    constexpr double kRounding = 1;

    testsupport::PrintSpooler spooler("matricial");
    window_->RDprint1->SetFila(spooler.Queue());
    QImage preview;
    RDSetPreviewHook([&](TRDPreview& shown) {
        const std::string file = jobFolder_.File("preview.png");
        ASSERT_TRUE(shown.SaveImage(file));
        preview = QImage(QString::fromStdString(file)).convertToFormat(QImage::Format_Grayscale8);
    });
    for (const Bill& bill : bills) {
        HostExec("UPDATE TULVA_FIS.FRETE_CTRC SET " + bill.set + " WHERE NUMERO_CTRC = " + std::to_string(bill.number));
        window_->AtualizaConsulta();
        for (const Layout& layout : layouts) {
            SCOPED_TRACE(std::string(bill.name) + ", " + layout.name);
            const auto print = [&](TRDModelo model, TRDDestino destino, const std::string& file) {
                window_->RDprint1->SetModelo(model);
                window_->RDprint1->SetDestino(destino);
                window_->RDprint1->SetArquivo(file);
                window_->DBGrid1->SelectedRows().Clear();
                SelectBills({bill.number});
                return Print(layout.routine);
            };
            const std::vector<TRDItem> items = print(TRDModelo::EscP, TRDDestino::Impressora, "");
            const PrintedJob job = Read(spooler.NextJob());
            print(TRDModelo::Grafico, TRDDestino::ArquivoTexto, jobFolder_.File("freight.txt"));
            const std::vector<std::string> text = PagesOfText(ReadAll(jobFolder_.File("freight.txt"))).at(0);
            const fs::path pdf = jobFolder_.File("freight.pdf");
            print(TRDModelo::Grafico, TRDDestino::ArquivoPdf, pdf.string());
            QProcess render;
            render.start("pdftoppm", {"-png", "-r", "110", "-singlefile", QString::fromStdString(pdf.string()),
                                      QString::fromStdString(jobFolder_.File("pdf"))});
            ASSERT_TRUE(render.waitForFinished());
            ASSERT_EQ(render.exitCode(), 0);
            const QImage pdfPage =
                QImage(QString::fromStdString(jobFolder_.File("pdf.png"))).convertToFormat(QImage::Format_Grayscale8);
            preview = {};
            print(TRDModelo::Grafico, TRDDestino::Visualizacao, "");
            ASSERT_FALSE(preview.isNull());

            std::map<int, std::vector<PrintedRun>> lines;
            for (const PrintedRun& run : job.runs) lines[run.line].push_back(run);
            for (auto& [line, runs] : lines) {
                std::sort(runs.begin(), runs.end(),
                          [](const PrintedRun& a, const PrintedRun& b) { return a.position < b.position; });
                for (std::size_t i = 0; i < runs.size(); ++i) {
                    const PrintedRun& run = runs[i];
                    EXPECT_LE(run.End(), kEdge + kRounding) << run.Described();
                    if (i + 1 == runs.size()) continue;
                    const PrintedRun& next = runs[i + 1];
                    // Where a number meets another text, a blank of the
                    // first one's pitch stands between them.
                    const bool number = IsNumber(run.bytes) || IsNumber(next.bytes);
                    const double apart = number ? 60.0 / run.cpi : 0;
                    EXPECT_GE(next.position - run.End(), apart - kRounding)
                        << run.Described() << " against " << next.Described();
                    if (!number) continue;
                    for (const auto& [device, picture, margin] :
                         {std::tuple<const char*, const QImage&, double>{"PDF", pdfPage, 0},
                          std::tuple<const char*, const QImage&, double>{"preview", preview, 0.5}})
                        EXPECT_FALSE(InkBetween(picture, line, run.End(), next.position, 110, margin))
                            << device << ": " << run.Described() << " against " << next.Described();
                }
                for (const auto& [device, picture, margin] :
                     {std::tuple<const char*, const QImage&, double>{"PDF", pdfPage, 0},
                      std::tuple<const char*, const QImage&, double>{"preview", preview, 0.5}}) {
                    EXPECT_FALSE(InkBetween(picture, line, runs.back().End(), kEdge, 110, margin))
                        << device << ": past " << runs.back().Described();
                    for (const PrintedRun& run : runs)
                        if (IsNumber(run.bytes)) {
                            // Its first and last characters are inked.
                            const double cell = 60.0 / run.cpi;
                            EXPECT_TRUE(InkBetween(picture, line, run.position, run.position + cell, 110, margin))
                                << device << ": " << run.Described();
                            EXPECT_TRUE(InkBetween(picture, line, run.End() - cell, run.End(), 110, margin))
                                << device << ": " << run.Described();
                        }
                }
            }
            // Every number sent is on paper whole, at its place, and a word
            // of its line in the text file.
            for (const TRDItem& item : items) {
                if (!IsNumber(item.Texto)) continue;
                const std::vector<PrintedRun>& runs = lines[item.Linha];
                const auto atItsPlace = [&](const PrintedRun& run) {
                    return run.bytes == item.Texto &&
                           (item.Alinhamento == TRDAlinhamento::Direita
                                ? std::abs(run.End() - 60.0 * item.Coluna / 17) <= kRounding
                                : std::abs(run.position - 60.0 * (item.Coluna - 1) / 17) <= 0.5);
                };
                EXPECT_TRUE(std::any_of(runs.begin(), runs.end(), atItsPlace))
                    << item.Texto << " at column " << item.Coluna << " of line " << item.Linha;
                std::istringstream words(text.at(static_cast<std::size_t>(item.Linha - 1)));
                EXPECT_THAT(std::vector<std::string>(std::istream_iterator<std::string>(words), {}),
                            ::testing::Contains(item.Texto))
                    << "text file, line " << item.Linha;
            }
        }
    }
    RDSetPreviewHook({});
    EXPECT_FALSE(spooler.MoreJobs());
}

// Integers of 16 to 19 digits, as another program writes them: stored as
// integers, each prints to its last digit; written as reals, the engine
// keeps the nearest double, an integer too, which prints whole. The same
// text reaches the record and the text file; a place too narrow for all
// the digits refuses the bill naming the value as stored.
TEST_F(FreightPrint, IntegersPastADoublesDigitsPrintAsStored) {
    struct Amount {
        const char* written;
        const char* stored;
    };
    const Amount amounts[] = {
        {"9999999999999999", "9999999999999999"},
        {"10000000000000001", "10000000000000001"},
        {"12345678901234567", "12345678901234567"},
        {"-999999999999999999", "-999999999999999999"},
        {"1234567890123456789", "1234567890123456789"},
        {"9999999999999999.0", "10000000000000000"},
        {"10000000000000001.0", "10000000000000000"},
        {"12345678901234567.0", "12345678901234568"},
        {"-999999999999999999.0", "-1000000000000000000"},
        {"1234567890123456789.0", "1234567890123456768"},
        // Past the integers the engine stores: a real either way.
        {"9999999999999999999", "10000000000000000000"},
    };
    struct Place {
        Routine routine;
        const char* column;
        int line;
        int column_;
        const char* decimals;
        // The most characters the form's place takes.
        std::size_t room;
    };
    const Place places[] = {
        {ImprimeFreteCTRC_Tavorine, "NOTA_SAIDA_TRANSPORTADA", 25, 3, "", 99},
        {ImprimeFreteCTRC_Tavorine, "TOTAL_FATURA", 23, 84, ",00", 21},
        {ImprimeFreteCTRC_Tavorine, "PESO_FATURA", 23, 63, ",00", 99},
        {ImprimeFreteCTRC_Gundara, "NOTA_SAIDA_TRANSPORTADA", 28, 86, "", 99},
        {ImprimeFreteCTRC_Gundara, "TOTAL_FATURA", 28, 130, ",00", 99},
        {ImprimeFreteCTRC_Gundara, "PESO_FATURA", 28, 71, ",00", 99},
        {ImprimeFreteCTRC_Gundara, "M3_LITROS", 28, 83, "", 15},
    };
    const std::string textFile = jobFolder_.File("freight.txt");
    for (const Place& place : places) {
        for (const Amount& amount : amounts) {
            SCOPED_TRACE(std::string(place.column) + " = " + amount.written);
            const std::string text = amount.stored + std::string(place.decimals);
            HostExec(std::string("UPDATE TULVA_FIS.FRETE_CTRC SET ") + place.column + " = " + amount.written +
                     " WHERE NUMERO_CTRC = 5352");
            window_->AtualizaConsulta();
            for (const auto& [destino, file] : {std::pair{TRDDestino::Registro, window_->RDprint1->Arquivo()},
                                                std::pair{TRDDestino::ArquivoTexto, textFile}}) {
                window_->RDprint1->SetDestino(destino);
                window_->RDprint1->SetArquivo(file);
                window_->DBGrid1->SelectedRows().Clear();
                SelectBills({5352});
                if (text.size() > place.room) {
                    try {
                        place.routine(F_Fretes_CTRC);
                        ADD_FAILURE() << "no error";
                    } catch (const ERDprintError& e) {
                        EXPECT_THAT(e.Message(), HasSubstr(std::string("campo ") + place.column + ", valor \"" + text +
                                                           "\": O número \"" + text + "\""));
                    }
                    continue;
                }
                Print(place.routine);
                EXPECT_EQ(At(place.line, place.column_), text);
                if (destino == TRDDestino::ArquivoTexto) {
                    const std::string line = PagesOfText(ReadAll(textFile)).at(0).at(place.line - 1);
                    EXPECT_THAT(line, HasSubstr(text));
                }
            }
            window_->RDprint1->SetArquivo(jobFolder_.File("freight.jsonl"));
        }
        HostExec(std::string("UPDATE TULVA_FIS.FRETE_CTRC SET ") + place.column + " = 0 WHERE NUMERO_CTRC = 5352");
    }
}

}  // namespace
}  // namespace tulva::testing
