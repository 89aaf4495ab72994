// The conference report of a tax group as the user meets it: opened from the
// group form, previewed and printed; the printed PDF read back as text and
// kept as a picture of its first page.

#include "framework/U_Preview.h"
#include "platform/vcl/VclScript.h"
#include "tests/icms/IcmsForms.h"
#include "tests/support/PrintSpooler.h"
#include "tests/support/WindowInput.h"
#include "tests/report/PdfText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <utility>
#include <cstdio>
#include <functional>
#include <vector>
#include <set>
#include <string>

namespace tulva::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The words of a text run together: lines wrapped at any character, the
// columns' spacing and the font's ligatures do not matter.
std::string Compacto(std::string text) {
    for (const auto& [ligature, letters] : {std::pair{"\uFB01", "fi"}, {"\uFB02", "fl"}}) {
        for (std::size_t at; (at = text.find(ligature)) != std::string::npos;)
            text.replace(at, std::string(ligature).size(), letters);
    }
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

class Conferencia : public IcmsForms {
protected:
    void SetUp() override {
        IcmsForms::SetUp();
        ASSERT_TRUE(pdfFolder_.isValid());
        setenv("TULVA_PDF_DIR", pdfFolder_.path().toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        unsetenv("TULVA_PDF_DIR");
        IcmsForms::TearDown();
    }

    // Opens the report of the group from the tool bar, prints it from the
    // preview and returns the printed file's text (Compacto); the form's
    // report query is handed to inspect while the form is open.
    std::string PrintReport(int codigo, const std::function<void(TF_Grupo_Icms_Detalhe&)>& inspect = {}) {
        PrintFromPreview(codigo, inspect);
        return Compacto(PdfText(PdfPath()));
    }

    void PrintFromPreview(int codigo, const std::function<void(TF_Grupo_Icms_Detalhe&)>& inspect = {}) {
        InGroup(codigo, [&](TF_Grupo_Icms_Detalhe& form) {
            VclScript::OnModalForm([&](TCustomForm& preview) {
                ProcessEvents();
                EXPECT_EQ(&preview, F_Preview);
                WindowClick(F_Preview->B_Imprime);
            });
            WindowClick(form.SpeedButton1);
            EXPECT_EQ(F_Preview, nullptr) << "the preview is released";
            if (inspect) inspect(form);
        });
    }

    std::string PdfPath() const { return QDir(pdfFolder_.path()).filePath("Grupo ICMS.pdf").toStdString(); }

    // What the print says of its file in the printer's place.
    std::string PdfTold() const {
        return "\"Grupo ICMS\" foi gravado em \"" + PdfPath() +
               "\" em vez de ir para a impressora: a pasta TULVA_PDF_DIR recebe as impressões em PDF.";
    }

    QTemporaryDir pdfFolder_;
};

TEST_F(Conferencia, ThePrintedReportShowsEveryBandAndField) {
    const std::string text = PrintReport(100);
    ASSERT_FALSE(text.empty()) << "no report printed into " << PdfPath();

    // Page header, group header and its captions, destination header.
    for (const char* expected :
         {"Grupo ICMS", "Grupo ICMS: 100", "Grãos e cereais", "Categoria", "CFOP", "S.Tribut.", "Alíquota", "Redução",
          "Comissão", "A Receber", "Estoque", "Observação", "Destino: DE", "Destino: EX", "Destino: FE", "Destino: RS"})
        EXPECT_THAT(text, HasSubstr(Compacto(expected)));
    // Item lines: category, CFOP, CST, rates as percentages, the note.
    EXPECT_THAT(text, HasSubstr(Compacto("1 - Venda normal 5102 000 12,00 % 0,00 % Venda interna de grãos.")));
    EXPECT_THAT(text, HasSubstr(Compacto("1 - Venda normal 5102 020 17,00 % 58,82 % Operação interna com cereais")));
    // The aggregated taxes under the items that have them.
    for (const char* expected : {"Impostos Agregados", "Ordem", "Tipo Imposto", "Nome", "Aliquota",
                                 "Fundo de Combate à Pobreza", "COFINS", "7,60 %"})
        EXPECT_THAT(text, HasSubstr(Compacto(expected)));
    // Page footer.
    EXPECT_THAT(text, HasSubstr(Compacto("Tulva - Sistemas Corporativos")));
    EXPECT_THAT(text, HasSubstr(Compacto("Usuário: TULVA")));
    EXPECT_THAT(text, HasSubstr(FormatDateTime("dd/mm/yyyy", Now(), TFormatSettings())));
    EXPECT_THAT(text, HasSubstr(Compacto("Página 1 de 2")));
    EXPECT_THAT(text, HasSubstr(Compacto("Página 2 de 2")));
    // Notes are cut at 255 characters.
    EXPECT_THAT(text, Not(HasSubstr(Compacto("setor fiscal"))));
    EXPECT_THAT(Messages(), ::testing::ElementsAre(PdfTold())) << "only where the print went";

    const std::string picture = ScreenshotPath("conferencia_grupo_icms");
    std::remove(picture.c_str());
    QProcess render;
    render.start("pdftoppm",
                 {"-png", "-r", "90", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(PdfPath()),
                  QString::fromStdString(picture.substr(0, picture.size() - 4))});
    ASSERT_TRUE(render.waitForFinished());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(picture)));
}

TEST_F(Conferencia, ListsItemsWhoseCategoryOrTaxSituationHasNoRow) {
    ASSERT_GT(DatabaseValue("select count(*) from TULVA_VEN.ITEM_GRUPO_ICMS I where I.SEQUENCIAL_GRUPO_ICMS = 1"
                            " and not exists (select 1 from TULVA_VEN.CATEGORIA_PEDIDO C"
                            " where C.SEQUENCIAL_CATEGORIA_PEDIDO = I.SEQUENCIAL_CATEGORIA_PEDIDO)")
                  .AsInteger(),
              0);
    ASSERT_GT(DatabaseValue("select count(*) from TULVA_VEN.ITEM_GRUPO_ICMS where SEQUENCIAL_GRUPO_ICMS = 1"
                            " and CODIGO_SITUACAO_TRIBUTARIA is null")
                  .AsInteger(),
              0);
    std::vector<std::string> listed;
    std::vector<std::string> reported;
    const std::string text = PrintReport(100, [&](TF_Grupo_Icms_Detalhe& form) {
        listed = Column(*form.Q_Item_Grupo_Icms, "SEQUENCIAL_ITEM_GRUPO_ICMS");
        reported = Column(*form.Q_Relatorio, "SEQUENCIAL_ITEM_GRUPO_ICMS");
    });
    std::ranges::sort(listed);
    std::ranges::sort(reported);
    EXPECT_EQ(reported, listed);
    EXPECT_THAT(text, HasSubstr(Compacto("0 - 5102 090 17,00 % 0,00 % Vale para toda categoria de pedido.")));
    EXPECT_THAT(text,
                HasSubstr(Compacto("3 - Bonificação 5102 0,00 % 0,00 % Em revisão: situação tributária a definir.")));
}

// Printed on a spooler, the preview's "Imprime" says what the spooler did
// with a job it did not print, in the printers' words; without a spooler
// that answers, the PDF in the printer's place says so. A spooler silent
// past the bound (set short here) is not waited on longer.
TEST_F(Conferencia, APrintTheSpoolerDoesNotPrintSaysWhatBecameOfIt) {
    unsetenv("TULVA_PDF_DIR");
    testsupport::PrintSpooler spooler("laser");
    using Fault = testsupport::SpoolerStandIn::Fault;
    testsupport::SpoolerStandIn standIn(spooler.Socket());
    const testsupport::SilentSpooler silent;
    const QTemporaryDir home;
    const std::string nowhere = QDir(home.path()).filePath("no-spooler.sock").toStdString();
    const std::string pdf = QDir(home.path()).filePath("Documents/Grupo ICMS.pdf").toStdString();
    const std::string keptHome = getenv("HOME") ? getenv("HOME") : "";
    const std::string queue = "A fila de impressão \"laser\" ";
    const std::string inPdf = "\"Grupo ICMS\" foi gravado em \"" + pdf + "\" em vez de ir para a impressora: ";
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string spooler;
        std::string told;
        bool printed = false;
    };
    const Case cases[] = {
        {"the queue printing", [] {}, spooler.Socket(), "", true},
        {"the queue refusing jobs", [&] { spooler.Refuse("fila desativada pelo suporte"); }, spooler.Socket(),
         queue + "não recebeu \"Grupo ICMS\": a fila não aceita trabalhos: \"fila desativada pelo suporte\"."},
        {"the queue stopped", [&] { spooler.Stop("paper jam"); }, spooler.Socket(),
         queue + "está parada e retém \"Grupo ICMS\" até voltar a imprimir: \"paper jam\"."},
        {"the queue holding every job", [&] { spooler.HoldJobs(); }, spooler.Socket(),
         queue + "não imprime \"Grupo ICMS\" por ora: ela retém cada trabalho até que o liberem."},
        {"the spooler answering late", [&] { standIn.Set(Fault::SilentFromJob); }, standIn.Socket(),
         queue + "não confirmou \"Grupo ICMS\": o spooler de impressão (" + standIn.Socket() +
             ") não respondeu em 1,5 s, e o trabalho pode ter sido recebido; veja a fila antes de imprimir de novo.",
         true},
        {"the link dropped after the whole job", [&] { standIn.Set(Fault::DropAfterJob); }, standIn.Socket(),
         queue + "não confirmou \"Grupo ICMS\": o spooler de impressão (" + standIn.Socket() +
             ") fechou a conexão sem responder, e o trabalho pode ter sido recebido; veja a fila antes de imprimir "
             "de novo.",
         true},
        {"the job's state never answered", [&] { standIn.Set(Fault::NothingAfterJob); }, standIn.Socket(),
         queue + "recebeu \"Grupo ICMS\" como a solicitação laser-", true},
        {"a device slow to print", [&] { spooler.SlowDevice(); }, spooler.Socket(),
         queue + "recebeu \"Grupo ICMS\" como a solicitação laser-", true},
        {"a device dropping the job", [&] { spooler.AbortJobsAtDevice("Printer on fire"); }, spooler.Socket(),
         queue + "descartou \"Grupo ICMS\": \"Printer on fire"},
        {"a device asking for a password", [&] { spooler.DeviceAsksPassword(); }, spooler.Socket(),
         queue + "não imprime \"Grupo ICMS\" por ora: seu dispositivo pede uma senha, e a impressão não pergunta "
                 "senhas."},
        {"a spooler not answering", [] {}, silent.Server(),
         inPdf + "o spooler de impressão (" + silent.Server() + ") não respondeu em 1,5 s."},
        {"no spooler", [] {}, nowhere, inPdf + "o spooler de impressão (" + nowhere + ") não responde."},
    };
    setenv("TULVA_SPOOLER_WAIT", "1.5", 1);
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    for (const Case& c : cases) {
        c.setUp();
        setenv("CUPS_SERVER", c.spooler.c_str(), 1);
        cupsSetServer(nullptr);
        const std::vector<std::string> before = Messages();
        PrintFromPreview(100);
        // The boxes shown come before the errors raised: what is new in either.
        std::vector<std::string> told = Messages();
        for (const std::string& old : before) told.erase(std::find(told.begin(), told.end(), old));
        if (c.told.empty()) {
            EXPECT_THAT(told, ::testing::ElementsAre()) << c.name;
        } else {
            EXPECT_THAT(told, ::testing::ElementsAre(::testing::StartsWith(c.told))) << c.name;
        }
        if (c.printed) {
            EXPECT_THAT(spooler.NextJob(), ::testing::StartsWith("%PDF-")) << c.name;
        }
        setenv("CUPS_SERVER", spooler.Socket().c_str(), 1);
        cupsSetServer(nullptr);
        spooler.Restore();
        standIn.Set(Fault::None);
        QFile::remove(QString::fromStdString(pdf));
    }
    setenv("HOME", keptHome.c_str(), 1);
    unsetenv("TULVA_SPOOLER_WAIT");
    EXPECT_FALSE(spooler.MoreJobs());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(PdfPath())));
}

TEST_F(Conferencia, AGroupWithoutItemsPrintsAnEmptyReport) {
    HostExec("insert into TULVA_VEN.GRUPO_ICMS (CODIGO_GRUPO_ICMS, DESCRICAO) values (900, 'Sem itens')");
    OpenBrowse();
    browse_->Q_Grupo_Icms->Close();
    browse_->Q_Grupo_Icms->Open();
    const std::string text = PrintReport(900);
    EXPECT_THAT(text, HasSubstr(Compacto("Tulva - Sistemas Corporativos")));
    EXPECT_THAT(text, HasSubstr(Compacto("Página 1 de 1")));
    EXPECT_THAT(text, Not(HasSubstr(Compacto("Destino:"))));
    EXPECT_THAT(Messages(), ::testing::ElementsAre(PdfTold())) << "only where the print went";
}

}  // namespace
}  // namespace tulva::testing
