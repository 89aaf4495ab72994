#include "erp/db/ErpDb.h"
#include "platform/vcl/Clipbrd.h"
#include "library/U_DataModule_Library.h"
#include "plugin/U_Erro.h"
#include "plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "tests/framework/LibraryForms.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tulva::testing {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr const char* kGravaInconsistencia =
    "BEGIN  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;\r\n";
constexpr const char* kZeraInconsistencia =
    "BEGIN  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
    "TULVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;\r\n";
constexpr const char* kMensagemErro = "select tulva.pkg_erro.mensagem_erro(:1) mensagem from dual\r\n";

// The error dialog as DBSync installs it, on the host's connection.
class ErrorDialog : public LibraryForms {
protected:
    void SetUp() override {
        LibraryForms::SetUp();
        AttachLibrary();
        F_Erro = new TF_Erro(application_.get());
        application_->OnException = [](TObject* Sender, Exception& E) { F_Erro->Translate(Sender, E); };
    }

    void TearDown() override {
        F_Erro = nullptr;
        LibraryForms::TearDown();
    }

    void Raise(const std::string& message) {
        application_->HandleException(nullptr, std::make_exception_ptr(Exception(message)));
    }

    // Runs inside the next modal form, seeing it as the class it is.
    template <class Form> void WhileShown(std::function<void(Form&)> action) {
        VclScript::OnModalForm([action](TCustomForm& form) { action(dynamic_cast<Form&>(form)); });
    }

    void RecordInconsistency(int empresa, const std::string& data, int chave, const std::string& especie,
                             const std::string& documento, const std::string& descricao) {
        HostExec(
            "INSERT INTO TULVA_FIS.INCONSISTENCIA_PENDENTE (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, "
            "DESCRICAO_ERRO) VALUES (" +
            std::to_string(empresa) + ", TO_DATE('" + data + "', 'DD/MM/YYYY'), " + std::to_string(chave) + ", '" +
            especie + "', '" + documento + "', '" + descricao + "')");
    }

    // What the library sent: its SQL lines each end with a line break, the
    // database's own statements inside its packages do not.
    std::vector<std::string> LibraryStatements() {
        std::vector<std::string> library;
        for (std::string& statement : TakeSentSql())
            if (statement.ends_with("\r\n")) library.push_back(std::move(statement));
        return library;
    }

    int Rows(const std::string& table) { return HostValue("SELECT COUNT(*) FROM " + table).AsInteger(); }
};

TEST_F(ErrorDialog, AnOrdinaryErrorShowsTheDatabasesTextAndKeepsTheRawOne) {
    struct Case {
        const char* raw;
        const char* shown;
    };
    for (const Case& c : {
             Case{"ORA-00001: unique constraint (TULVA_VEN.PK_GRUPO_ICMS) violated",
                  "Registro já cadastrado. Verifique os dados que não podem se repetir."},
             Case{"ORA-20001: Grupo de ICMS em uso.\nORA-06512: at line 3", "Grupo de ICMS em uso."},
             Case{"Falha no lançamento ctb_online", "Falha no lançamento ctb_online"},
         }) {
        VclScript::ClearShown();
        std::string memo;
        WhileShown<TF_Erro>([&](TF_Erro& dialog) { memo = dialog.Memo1->Text(); });
        Raise(c.raw);
        EXPECT_EQ(memo, c.shown) << c.raw;
        EXPECT_EQ(F_Erro->sMensagemTecnica, c.raw);
        ASSERT_EQ(VclScript::Shown().size(), 1u);
        EXPECT_EQ(VclScript::Shown()[0].Text, "F_Erro");
        EXPECT_THAT(LibraryStatements(), ::testing::ElementsAre(kMensagemErro)) << "no accounting block for " << c.raw;
    }
    EXPECT_TRUE(errors_.empty());
}

TEST_F(ErrorDialog, EnterAndTheOkButtonCloseTheDialogWithOk) {
    for (const std::function<void(TF_Erro&)>& close :
         {std::function<void(TF_Erro&)>([](TF_Erro&) { KeyboardKey(Qt::Key_Return); }),
          std::function<void(TF_Erro&)>([](TF_Erro& dialog) { WindowClick(dialog.SpeedButton1); })}) {
        VclScript::ClearShown();
        WhileShown<TF_Erro>(close);
        Raise("ORA-01400: cannot insert NULL");
        ASSERT_EQ(VclScript::Shown().size(), 1u);
        EXPECT_EQ(VclScript::Shown()[0].Result, mrOk);
    }
}

TEST_F(ErrorDialog, CopiesTheTechnicalInformationWithBothHeaders) {
    struct Case {
        const char* raw;
        const char* clipboard;
    };
    for (const Case& c : {
             Case{"ORA-01722: invalid number",
                  "****** Mensagem Exibida ******\r\nNúmero inválido.\r\n\r\n\r\n"
                  "****** Mensagem Técnica ******\r\nORA-01722: invalid number\r\n"},
             Case{"ORA-20002: ",
                  "****** Mensagem Exibida ******\r\n\r\n\r\n"
                  "****** Mensagem Técnica ******\r\nORA-20002: \r\n"},
         }) {
        Clipboard()->Clear();
        WhileShown<TF_Erro>([](TF_Erro& dialog) {
            WindowChooseFromPopupMenu(dialog.Memo1, dialog.Copiarinformaestcnicas1->Caption());
        });
        Raise(c.raw);
        EXPECT_EQ(Clipboard()->AsText(), c.clipboard) << c.raw;
    }
}

TEST_F(ErrorDialog, AFailureOfTheHandlerItselfShowsTheRawMessageInTheDialog) {
    DictionaryExec("DROP TABLE TULVA.ERRO_MENSAGEM");
    std::string memo;
    WhileShown<TF_Erro>([&](TF_Erro& dialog) { memo = dialog.Memo1->Text(); });
    Raise("ORA-00054: resource busy");
    EXPECT_EQ(memo, "ORA-00054: resource busy");
    EXPECT_THAT(F_Erro->sMensagemTecnica, ::testing::StartsWith("ORA-00054: resource busy\r\n"));
    EXPECT_GT(F_Erro->sMensagemTecnica.size(), std::string("ORA-00054: resource busy\r\n").size())
        << "the failure's own message follows";
    EXPECT_TRUE(errors_.empty());
}

// Colours of the dialog's picture at known points: the band's gradient, the
// balloon's ring around the band showing through and its dots, the white
// page, the warning sign's amber and its mark, the frame and the OK plate.
struct ColourAt {
    const char* what;
    int x, y;
    QColor expected;
};

const ColourAt kArtwork[] = {
    {"band, top", 20, 20, QColor(25, 57, 102)},
    {"band, bottom", 140, 200, QColor(44, 98, 164)},
    {"balloon's ring", 74, 64, QColor(92, 119, 155)},
    {"band inside the balloon", 40, 92, QColor(33, 73, 127)},
    {"balloon's middle dot", 74, 92, QColor(94, 123, 162)},
    {"page", 300, 60, QColor(255, 255, 255)},
    {"page beside the sign", 164, 16, QColor(255, 255, 255)},
    {"sign's amber", 178, 54, QColor(245, 166, 29)},
    {"sign's mark", 188, 41, QColor(59, 42, 6)},
    {"sign's point", 188, 54, QColor(59, 42, 6)},
    {"frame beside the page", 478, 100, QColor(0x17, 0x34, 0x5F)},
    {"OK plate's edge", 392, 190, QColor(0xB9, 0xC9, 0xDF)},
};

bool Near(QColor seen, QColor expected) {
    constexpr int kTolerance = 14;
    return std::abs(seen.red() - expected.red()) <= kTolerance &&
           std::abs(seen.green() - expected.green()) <= kTolerance &&
           std::abs(seen.blue() - expected.blue()) <= kTolerance;
}

// Pixels of the message area in the memo's navy text.
int TextPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.blue() > c.red() + 60 && c.red() < 140;
        }
    return count;
}

TEST_F(ErrorDialog, TheDialogLooksFinished) {
    const std::string file = ScreenshotPath("erro");
    WhileShown<TF_Erro>([&](TF_Erro& dialog) { EXPECT_TRUE(VclScript::SaveImage(dialog, file)); });
    Raise("ORA-02292: integrity constraint (TULVA_VEN.FK_ITEM_GRUPO_ICMS) violated - child record found");

    const QImage image(QString::fromStdString(file));
    ASSERT_EQ(image.size(), QSize(479, 208));
    for (const ColourAt& point : kArtwork) {
        const QColor seen = image.pixelColor(point.x, point.y);
        EXPECT_TRUE(Near(seen, point.expected))
            << point.what << " at " << point.x << "," << point.y << " is " << seen.name().toStdString() << ", not "
            << point.expected.name().toStdString();
    }
    EXPECT_GT(TextPixels(image, QRect(162, 80, 305, 20)), 40) << "the message's first line";
    EXPECT_EQ(TextPixels(image, QRect(162, 140, 305, 30)), 0) << "a one-line message leaves the rest blank";
}

// Most sessions never see an error: the artwork costs nothing until then.
TEST_F(ErrorDialog, DrawsItsArtworkWhenItFirstShows) {
    EXPECT_TRUE(F_Erro->Image1->Picture().Bitmap().Empty());
    EXPECT_TRUE(F_Erro->Image2->Picture().Bitmap().Empty());
    Raise("ORA-01400: cannot insert NULL");
    EXPECT_EQ(F_Erro->Image1->Picture().Bitmap().Width(), 479);
    EXPECT_EQ(F_Erro->Image2->Picture().Bitmap().Width(), 53);
}

// ------------------------------------------------- accounting inconsistencies

class AccountingInconsistencies : public ErrorDialog {
protected:
    void SetUp() override {
        ErrorDialog::SetUp();
        driver_->SetServerClock(erpdb::ServerClock::FixedAt(EncodeDate(2026, 3, 14) + EncodeTime(10, 30, 0, 0)));
        HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(1); END;");
        TakeSentSql();
    }

    static constexpr const char* kCtbOnline = "ORA-20100: CTB_ONLINE: lançamento sem conta contábil";
};

TEST_F(AccountingInconsistencies, AreListedModallyAndClearedAfterwards) {
    RecordInconsistency(1, "12/03/2026", 4711, "NF-e", "000123", "Conta contábil não informada para o CFOP 5101");
    RecordInconsistency(1, "11/03/2026", 4712, "CT-e", "000045", "Histórico padrão inexistente");
    int rows = 0;
    std::string footer, empresa, periodo, firstDocument, title;
    WhileShown<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& list) {
        TcxGridDBTableView& view = *list.cxGrid1DBTableView1;
        rows = view.RowCount();
        firstDocument = view.DisplayText(0, list.cxGrid1DBTableView1DOCUMENTO);
        title = list.Widget()->windowTitle().toStdString();
        footer = view.FooterText(list.cxGrid1DBTableView1CODIGO_EMPRESA);
        empresa = list.sEmpresaContabil;
        periodo = list.sPeriodoContabil;
        VclScript::SaveImage(list, ScreenshotPath("inconsistencias"));
    });
    Raise(kCtbOnline);

    EXPECT_EQ(rows, 2);
    EXPECT_EQ(firstDocument, "000045") << "ordered by date";
    EXPECT_EQ(title, "Inconsistências Contábeis");
    EXPECT_EQ(footer, "Total:2");
    EXPECT_EQ(empresa, "FRIGORíFICO BOI PANTANEIRO LTDA.");
    EXPECT_EQ(periodo, "14/03/2026 a 14/03/2026");
    ASSERT_EQ(VclScript::Shown().size(), 1u) << "the list only, not the error dialog";
    EXPECT_EQ(VclScript::Shown()[0].Text, "F_ProcessarContabilizacaoInconsistencia");
    const std::vector<std::string> sent = LibraryStatements();
    EXPECT_EQ(sent.front(), kGravaInconsistencia);
    EXPECT_EQ(sent.back(), kZeraInconsistencia);
    EXPECT_THAT(sent, Not(Contains(kMensagemErro)));
    EXPECT_EQ(Rows("TULVA_FIS.INCONSISTENCIA_CONTABILIZACAO"), 0);
    EXPECT_EQ(Rows("TULVA_FIS.INCONSISTENCIA_PENDENTE"), 0);
    EXPECT_EQ(F_Erro->sMensagemTecnica, "") << "the dialog keeps its last ordinary error";

    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    const int owned = application_->ComponentCount();
    ProcessEvents();
    EXPECT_EQ(application_->ComponentCount(), owned - 1) << "the released list is gone";
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AccountingInconsistencies, WithoutAnyNothingIsShownAndTheClearingStillRuns) {
    Raise(kCtbOnline);
    EXPECT_TRUE(VclScript::Shown().empty());
    const std::vector<std::string> sent = LibraryStatements();
    EXPECT_EQ(sent.front(), kGravaInconsistencia);
    EXPECT_EQ(sent.back(), kZeraInconsistencia);
    ProcessEvents();
    EXPECT_EQ(application_->FindComponent("F_ProcessarContabilizacaoInconsistencia"), nullptr);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AccountingInconsistencies, ThatCannotBeRecordedShowTheRawMessageInTheDialog) {
    DictionaryExec("DROP TABLE TULVA_FIS.INCONSISTENCIA_PENDENTE");
    std::string memo;
    WhileShown<TF_Erro>([&](TF_Erro& dialog) { memo = dialog.Memo1->Text(); });
    Raise(kCtbOnline);
    EXPECT_EQ(memo, kCtbOnline);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(AccountingInconsistencies, PrintingSendsTheReportToThePrinterEveryTime) {
    const testsupport::TempFolder folder("tulva-inconsistencias-pdf");
    setenv("TULVA_PDF_DIR", folder.Path().c_str(), 1);
    RecordInconsistency(1, "12/03/2026", 4711, "NF-e", "000123", std::string(300, 'x'));
    std::string device, empresa, periodo;
    WhileShown<TF_ProcessarContabilizacaoInconsistencia>([&](TF_ProcessarContabilizacaoInconsistencia& list) {
        WindowClick(list.B_Imprime);
        WindowClick(list.B_Imprime);
        device = list.Relatorio->DeviceType();
        empresa = list.pplbEmpresa->Caption();
        periodo = list.pplbPeriodo->Caption();
    });
    Raise(kCtbOnline);
    unsetenv("TULVA_PDF_DIR");

    EXPECT_EQ(device, "Printer");
    EXPECT_EQ(empresa, "FRIGORíFICO BOI PANTANEIRO LTDA.");
    EXPECT_EQ(periodo, "14/03/2026 a 14/03/2026");
    int pdfs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
        pdfs += entry.path().extension() == ".pdf";
    EXPECT_EQ(pdfs, 2);
    EXPECT_TRUE(errors_.empty());
}

}  // namespace
}  // namespace tulva::testing
