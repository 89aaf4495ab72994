// The text-mode printer as the print routines use it: texts placed on
// lines and columns, refused positions, and what each destination makes
// of a closed job.

#include "platform/rdprint/RDengine.h"
#include "platform/rdprint/RDpreview.h"
#include "platform/rdprint/RDprint.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Pictures.h"
#include "tests/support/PrintSpooler.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QApplication>
#include <QPushButton>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RDprintTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A freight bill's form: 36 lines of 140 columns at 17 characters per inch.
        printer_.SetTamanhoQteLPP(Seis);
        printer_.SetFonteTamanhoPadrao(S17cpp);
        printer_.SetTamanhoQteLinhas(36);
        printer_.SetTamanhoQteColunas(140);
        printer_.SetTitulo("Emissão dos Fretes");
    }

    void SendTo(TRDDestino destino, const fs::path& file) {
        printer_.SetDestino(destino);
        printer_.SetArquivo(file.string());
    }

    testsupport::TempFolder folder_{"rdprint"};
    TRDprint printer_{nullptr};
};

TEST_F(RDprintTest, RecordHoldsEveryItemAsSentInTheDefaultOrGivenSize) {
    const fs::path record = folder_.Path() / "job.jsonl";
    SendTo(TRDDestino::Registro, record);
    printer_.Abrir();
    printer_.Imprime(3, 120, "001207");
    printer_.ImprimeDireita(20, 11, "1.234,50");
    printer_.NovaPagina();
    printer_.Imprime(8, 83, "05", S10cpp);
    printer_.ImprimeDireita(28, 130, "Citação \"X\"\r\nfim\\", S10cpp);
    printer_.Fechar();

    EXPECT_FALSE(printer_.Aberto());
    EXPECT_EQ(printer_.Paginas(), 2);
    EXPECT_EQ(
        ReadAll(record),
        "{\"page\": 1, \"line\": 3, \"column\": 120, \"placement\": \"at\", \"size\": 17, \"text\": \"001207\"}\n"
        "{\"page\": 1, \"line\": 20, \"column\": 11, \"placement\": \"right\", \"size\": 17, \"text\": \"1.234,50\"}\n"
        "{\"page\": 2, \"line\": 8, \"column\": 83, \"placement\": \"at\", \"size\": 10, \"text\": \"05\"}\n"
        "{\"page\": 2, \"line\": 28, \"column\": 130, \"placement\": \"right\", \"size\": 10, "
        "\"text\": \"Citação \\\"X\\\"\\r\\nfim\\\\\"}\n");
}

TEST_F(RDprintTest, PositionsOutsideThePageAreRefusedAndNothingIsPlaced) {
    struct Case {
        int line, column;
        bool right;
        TFonteTamanho size;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {0, 10, false, S17cpp, "x",
         "Posição fora da página: linha 0, coluna 10 (a página tem 36 linhas de 140 colunas)."},
        {37, 10, false, S17cpp, "x", "linha 37"},
        {5, 0, false, S17cpp, "x", "coluna 0"},
        {5, 141, true, S17cpp, "x", "coluna 141"},
        // Ten characters at 10 per inch need 17 columns of 1/17 inch.
        {5, 16, true, S10cpp, "0123456789", "começaria antes da primeira coluna"},
        {5, 3, true, S17cpp, "1234", "começaria antes da primeira coluna"},
        // A character at 10 per inch is 1.7 columns wide: none fits in the last.
        {5, 140, false, S10cpp, "x",
         "O texto na coluna 140 da linha 5 passaria da última coluna já no primeiro caractere."},
    };
    printer_.Abrir();
    for (const Case& c : cases) {
        try {
            if (c.right) printer_.ImprimeDireita(c.line, c.column, c.text, c.size);
            else printer_.Imprime(c.line, c.column, c.text, c.size);
            ADD_FAILURE() << "placed at " << c.line << "," << c.column;
        } catch (const ERDprintError& e) {
            EXPECT_THAT(e.Message(), HasSubstr(c.message));
        }
    }
    // The edges themselves are on the page.
    printer_.Imprime(36, 140, "x");
    printer_.ImprimeDireita(1, 17, "0123456789", S10cpp);
    printer_.ImprimeDireita(1, 3, "123");
    printer_.Imprime(2, 139, "x", S10cpp);
    printer_.Imprime(3, 140, "", S10cpp);  // nothing to print past the edge
    EXPECT_EQ(printer_.Itens().size(), 5u);
    SendTo(TRDDestino::Registro, folder_.Path() / "job.jsonl");
    printer_.Fechar();
}

TEST_F(RDprintTest, OperationsNeedAnOpenJobAndSettingsWaitForItsEnd) {
    EXPECT_THROW(printer_.Imprime(1, 1, "x"), ERDprintError);
    EXPECT_THROW(printer_.NovaPagina(), ERDprintError);
    printer_.Fechar();  // nothing open: nothing happens
    SendTo(TRDDestino::Registro, folder_.Path() / "job.jsonl");
    printer_.Abrir();
    EXPECT_THROW(printer_.Abrir(), ERDprintError);
    EXPECT_THROW(printer_.SetTamanhoQteLinhas(48), ERDprintError);
    EXPECT_EQ(printer_.TamanhoQteLinhas(), 36);
    printer_.Fechar();
    EXPECT_THROW(printer_.SetTamanhoQteColunas(0), ERDprintError);
}

TEST_F(RDprintTest, AnEmptyJobHasNoPagesAndAnEmptyRecord) {
    const fs::path record = folder_.Path() / "job.jsonl";
    std::ofstream(record) << "earlier job\n";
    SendTo(TRDDestino::Registro, record);
    printer_.Abrir();
    printer_.Fechar();
    EXPECT_EQ(printer_.Paginas(), 0);
    EXPECT_EQ(ReadAll(record), "");
}

TEST_F(RDprintTest, PlainTextKeepsEveryTextOnItsLineAndColumns) {
    printer_.SetTamanhoQteLinhas(3);
    printer_.SetTamanhoQteColunas(20);
    const fs::path text = folder_.Path() / "job.txt";
    SendTo(TRDDestino::ArquivoTexto, text);
    printer_.Abrir();
    printer_.Imprime(1, 3, "Ação\r\nSul");  // accents are one column, breaks a blank
    printer_.ImprimeDireita(1, 20, "9,50");
    printer_.Imprime(3, 15, "longer than the page");  // runs off the right edge
    printer_.NovaPagina();
    printer_.Imprime(2, 1, "p2");
    printer_.Fechar();
    // Each page ends with the form feed alone: sent raw to a printer, the
    // next page starts on its first line.
    EXPECT_EQ(ReadAll(text),
              "  Ação  Sul     9,50\n"
              "\n"
              "              longer\f"
              "\n"
              "p2\n"
              "\f");
}

// A discarded job reaches no device and leaves no pages behind.
TEST_F(RDprintTest, ADiscardedJobSendsNothing) {
    const fs::path record = folder_.Path() / "job.jsonl";
    std::ofstream(record) << "earlier job\n";
    int previews = 0;
    RDSetPreviewHook([&](TRDPreview&) { ++previews; });
    for (const TRDDestino destino : {TRDDestino::Registro, TRDDestino::Visualizacao}) {
        SendTo(destino, record);
        printer_.Abrir();
        printer_.Imprime(1, 1, "x");
        printer_.NovaPagina();
        printer_.Descarta();
        EXPECT_FALSE(printer_.Aberto());
        EXPECT_EQ(printer_.Paginas(), 0);
        EXPECT_TRUE(printer_.Itens().empty());
        printer_.Fechar();  // nothing open: nothing sent
    }
    RDSetPreviewHook({});
    EXPECT_EQ(previews, 0);
    EXPECT_EQ(ReadAll(record), "earlier job\n");
}

// A device that fails leaves the job closed and says which file.
TEST_F(RDprintTest, AnUnwritableFileRaisesWithTheJobClosed) {
    for (const TRDDestino destino : {TRDDestino::ArquivoPdf, TRDDestino::ArquivoTexto, TRDDestino::Registro}) {
        const fs::path file = folder_.Path() / "missing" / "job.out";
        SendTo(destino, file);
        printer_.Abrir();
        printer_.Imprime(1, 1, "x");
        try {
            printer_.Fechar();
            ADD_FAILURE() << "wrote " << file;
        } catch (const ERDprintError& e) {
            EXPECT_EQ(e.Message(), "Não foi possível gravar o arquivo \"" + file.string() + "\".");
        }
        EXPECT_FALSE(printer_.Aberto());
        EXPECT_NO_THROW(printer_.Abrir());
        printer_.SetDestino(TRDDestino::Registro);
        printer_.SetArquivo((folder_.Path() / "ok.jsonl").string());
        printer_.Fechar();
    }
}

std::vector<std::string> FilesIn(const fs::path& folder) {
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        files.push_back(entry.path().filename().string());
    return files;
}

// A write cut off (here by a limit on the file's size, as a full disk cuts
// it) leaves the last good file whole and nothing beside it.
TEST_F(RDprintTest, AWriteCutOffLeavesTheLastGoodFile) {
    const std::pair<TRDDestino, const char*> destinations[] = {{TRDDestino::ArquivoPdf, "job.pdf"},
                                                               {TRDDestino::ArquivoTexto, "job.txt"},
                                                               {TRDDestino::Registro, "job.jsonl"}};
    for (const auto& [destino, name] : destinations) {
        SCOPED_TRACE(name);
        const testsupport::TempFolder folder{"rdprint-cut"};
        const fs::path file = folder.Path() / name;
        SendTo(destino, file);
        printer_.Abrir();
        printer_.Imprime(1, 1, "earlier job");
        printer_.Fechar();
        const std::string good = ReadAll(file);

        printer_.Abrir();
        for (int page = 1; page <= 20; ++page) {
            if (page > 1) printer_.NovaPagina();
            for (int line = 1; line <= 36; ++line) printer_.Imprime(line, 1, std::string(130, 'x'));
        }
        std::string error;
        {
            const testsupport::FileSizeLimit limit(4096);
            try {
                printer_.Fechar();
            } catch (const ERDprintError& e) {
                error = e.Message();
            }
        }
        EXPECT_EQ(error, "Não foi possível gravar o arquivo \"" + file.string() + "\".");
        EXPECT_TRUE(ReadAll(file) == good) << "the last good file was changed";
        EXPECT_EQ(FilesIn(folder.Path()), std::vector<std::string>{name});
    }
}

struct Word {
    double xMin, yMin, xMax, yMax;
};

// The words of a PDF page with their boxes in points, as pdftotext reads them.
std::map<std::string, Word> PdfWords(const fs::path& pdf, int page) {
    QProcess tool;
    tool.start("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page),
                             QString::fromStdString(pdf.string()), "-"});
    EXPECT_TRUE(tool.waitForFinished());
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    std::map<std::string, Word> words;
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto match = m.next();
        words[match.captured(5).toStdString()] = {match.captured(1).toDouble(), match.captured(2).toDouble(),
                                                  match.captured(3).toDouble(), match.captured(4).toDouble()};
    }
    return words;
}

std::string PdfInfo(const fs::path& pdf) {
    QProcess tool;
    tool.start("pdfinfo", {QString::fromStdString(pdf.string())});
    EXPECT_TRUE(tool.waitForFinished());
    return tool.readAllStandardOutput().toStdString();
}

// The PDF is the form itself: 140/17 by 36/6 inches, texts in cells of
// 1/cpi inch on lines of 1/6 inch.
TEST_F(RDprintTest, PdfPlacesTextsAtTrueCharactersPerInchAndSixLinesPerInch) {
    const fs::path pdf = folder_.Path() / "job.pdf";
    SendTo(TRDDestino::ArquivoPdf, pdf);
    printer_.Abrir();
    printer_.Imprime(3, 120, "001207");
    printer_.ImprimeDireita(20, 132, "4321,00");
    printer_.NovaPagina();
    printer_.Imprime(10, 11, "ABCDEFGHIJ", S10cpp);
    printer_.Fechar();

    const std::string info = PdfInfo(pdf);
    EXPECT_THAT(info, HasSubstr("Pages:           2"));
    EXPECT_THAT(info, HasSubstr("Title:           Emissão dos Fretes"));
    // PDF page sizes are whole points.
    EXPECT_THAT(info, ::testing::ContainsRegex("Page size: +593 x 432 pts"));

    constexpr double column = 72.0 / 17;  // points
    constexpr double line = 72.0 / 6;
    const std::map<std::string, Word> first = PdfWords(pdf, 1);
    ASSERT_TRUE(first.count("001207") && first.count("4321,00"));
    EXPECT_NEAR(first.at("001207").xMin, 119 * column, 1.0);
    EXPECT_NEAR(first.at("001207").xMax, 125 * column, 1.0);
    EXPECT_GT(first.at("001207").yMax, 2 * line);
    EXPECT_LT(first.at("001207").yMax, 3 * line + 1);
    EXPECT_NEAR(first.at("4321,00").xMax, 132 * column, 1.0);
    EXPECT_NEAR(first.at("4321,00").xMin, 125 * column, 1.0);
    const std::map<std::string, Word> second = PdfWords(pdf, 2);
    ASSERT_TRUE(second.count("ABCDEFGHIJ"));
    EXPECT_NEAR(second.at("ABCDEFGHIJ").xMin, 10 * column, 1.0);
    EXPECT_NEAR(second.at("ABCDEFGHIJ").xMax - second.at("ABCDEFGHIJ").xMin, 72.0, 1.0);  // ten at 10 per inch
}

TEST_F(RDprintTest, PreviewShowsThePagesAndWalksThemWithinTheJob) {
    const fs::path picture = folder_.Path() / "page2.png";
    int pages = 0;
    int last = 0;
    bool saved = false;
    RDSetPreviewHook([&](TRDPreview& preview) {
        pages = preview.PageCount();
        preview.GotoPage(9);
        last = preview.Page();
        saved = preview.SaveImage(picture.string());
    });
    printer_.SetDestino(TRDDestino::Visualizacao);
    printer_.Abrir();
    printer_.Imprime(3, 120, "001207");
    printer_.NovaPagina();
    printer_.Imprime(8, 12, "Fazenda Boa Vista");
    printer_.Fechar();
    RDSetPreviewHook({});
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(last, 2);
    ASSERT_TRUE(saved);
    // The second page's one text, at the left, and not the first page's,
    // at the right: one line of ink in the left half above the form's
    // bottom edge, none in the right half.
    const QImage shown = tulva::testing::SavedPicture(picture.string());
    const auto secondPage = [](const QImage& image) {
        const QRect aboveEdge(0, 0, image.width(), image.height() * 9 / 10);
        const QRect left = aboveEdge.adjusted(0, 0, -aboveEdge.width() / 2, 0);
        const QRect right = aboveEdge.adjusted(aboveEdge.width() / 2, 0, 0, 0);
        const int tolerance = 120;  // the type's grey, not the paper's
        return tulva::testing::InkedLines(image, left, Qt::black, tolerance) == 1 &&
               tulva::testing::InkedLines(image, right, Qt::black, tolerance) == 0;
    };
    EXPECT_TRUE(secondPage(shown));
    EXPECT_FALSE(secondPage(tulva::testing::BlankPicture(shown.size())));
}

// Where the ink of one form line starts and ends left of column `ate`, in
// columns of 1/17 inch from the form's left edge, on a picture of so many
// pixels per inch with the form `margem` inches from its left edge.
struct Tinta {
    double inicio = 0, fim = 0;
};
Tinta TintaDaLinha(const QImage& picture, int linha, double dpiX, double dpiY, double margem, double ate = 140) {
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    const int left = static_cast<int>(margem * dpiX) + 2;
    const int right = std::min(static_cast<int>((margem + ate / 17) * dpiX), gray.width()) - 2;
    int first = right, last = -1;
    for (int y = static_cast<int>((linha - 1) * dpiY / 6); y < static_cast<int>(linha * dpiY / 6); ++y) {
        const uchar* row = gray.constScanLine(y);
        for (int x = left; x < right; ++x)
            if (row[x] < 128) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    }
    return {(first / dpiX - margem) * 17, ((last + 1) / dpiX - margem) * 17};
}

// A hundred characters at 17 per inch from column 12 end at column 111;
// sixty at 10 per inch, 102 columns, at column 113. A hundred at 10 per
// inch from column 12 are cut at the form's edge: 75 fit, ending at 138.5;
// sixty from column 11 are cut where the text at column 76 begins, whose
// three blanks leave no ink before column 80.1: 38 fit, ending at 74.6.
void ImprimeTextosLongos(TRDprint& printer) {
    std::string sessenta;
    for (int i = 0; i < 6; ++i) sessenta += "Ltda. José";
    printer.Imprime(10, 12, sessenta + sessenta.substr(0, 4 * 11));
    printer.Imprime(14, 12, sessenta, S10cpp);
    std::string cem;
    for (int i = 0; i < 10; ++i) cem += "ABCDEFGHIJ";
    printer.Imprime(18, 12, cem, S10cpp);
    printer.Imprime(22, 11, cem.substr(0, 60), S10cpp);
    printer.Imprime(22, 76, "   MS", S10cpp);
}

void EsperaTextosLongos(const QImage& picture, double dpiX, double dpiY, double margem, const std::string& where) {
    const Tinta s17 = TintaDaLinha(picture, 10, dpiX, dpiY, margem);
    EXPECT_NEAR(s17.inicio, 11, 0.5) << where;
    EXPECT_NEAR(s17.fim, 111, 0.5) << where;
    const Tinta s10 = TintaDaLinha(picture, 14, dpiX, dpiY, margem);
    EXPECT_NEAR(s10.inicio, 11, 0.5) << where;
    EXPECT_NEAR(s10.fim, 113, 0.5 * 1.7) << where;
    const Tinta naBorda = TintaDaLinha(picture, 18, dpiX, dpiY, margem);
    EXPECT_NEAR(naBorda.inicio, 11, 0.5) << where;
    EXPECT_NEAR(naBorda.fim, 138.5, 0.5 * 1.7) << where;
    const Tinta antesDoProximo = TintaDaLinha(picture, 22, dpiX, dpiY, margem, 79.5);
    EXPECT_NEAR(antesDoProximo.inicio, 10, 0.5) << where;
    EXPECT_NEAR(antesDoProximo.fim, 74.6, 0.5 * 1.7) << where;
    EXPECT_NEAR(TintaDaLinha(picture, 22, dpiX, dpiY, margem).fim, 83.5, 0.5 * 1.7) << where;
}

// Each character takes 1/cpi inch whatever the device's resolution, and a
// text too long for its place is cut where it would pass the form's edge
// or reach the next text: the painting path at the printer's and screens'
// resolutions, the preview's picture and the PDF rendered.
TEST_F(RDprintTest, LongTextsEndAtTheirColumnAtEveryResolution) {
    printer_.SetDestino(TRDDestino::Registro);
    printer_.SetArquivo((folder_.Path() / "job.jsonl").string());
    printer_.Abrir();
    ImprimeTextosLongos(printer_);
    printer_.Fechar();
    const rdengine::Job job{"", 36, 140, 6, 17, 1, printer_.Itens(), TRDModelo::Grafico, ""};
    const std::pair<double, double> resolutions[] = {{72, 72},   {96, 96},   {110, 110}, {120, 72},
                                                     {150, 150}, {203, 203}, {300, 300}, {600, 600}};
    for (const auto& [dpiX, dpiY] : resolutions) {
        QImage page(static_cast<int>(job.LarguraPolegadas() * dpiX), static_cast<int>(job.AlturaPolegadas() * dpiY),
                    QImage::Format_Grayscale8);
        page.fill(Qt::white);
        QPainter painter(&page);
        rdengine::PintaPagina(painter, job, 1, dpiX, dpiY);
        painter.end();
        EsperaTextosLongos(page, dpiX, dpiY, 0, std::to_string(dpiX) + " dpi");
    }

    const fs::path picture = folder_.Path() / "preview.png";
    RDSetPreviewHook([&](TRDPreview& preview) { ASSERT_TRUE(preview.SaveImage(picture.string())); });
    printer_.SetDestino(TRDDestino::Visualizacao);
    printer_.Abrir();
    ImprimeTextosLongos(printer_);
    printer_.Fechar();
    RDSetPreviewHook({});
    // The preview shows the form between half-inch tractor strips, 110
    // pixels to the inch.
    EsperaTextosLongos(QImage(QString::fromStdString(picture.string())), 110, 110, 0.5, "preview");

    const fs::path pdf = folder_.Path() / "job.pdf";
    SendTo(TRDDestino::ArquivoPdf, pdf);
    printer_.Abrir();
    ImprimeTextosLongos(printer_);
    printer_.Fechar();
    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "170", "-singlefile", QString::fromStdString(pdf.string()),
                              QString::fromStdString((folder_.Path() / "pdf").string())});
    ASSERT_TRUE(render.waitForFinished());
    ASSERT_EQ(render.exitCode(), 0);
    EsperaTextosLongos(QImage(QString::fromStdString((folder_.Path() / "pdf.png").string())), 170, 170, 0, "PDF");
}

}  // namespace

namespace {

// A text printer's job through a spooler of the test's own: the printer's
// set-up, each text at its place in its pitch and code page, the page ends.
class RDprintEscPTest : public RDprintTest {
protected:
    void SetUp() override {
        RDprintTest::SetUp();
        unsetenv("TULVA_PDF_DIR");
        printer_.SetModelo(TRDModelo::EscP);
        printer_.SetDestino(TRDDestino::Impressora);
        printer_.SetTamanhoQteLinhas(3);
        printer_.SetTamanhoQteColunas(20);
    }
    testsupport::PrintSpooler spooler_{"matricial"};
};

TEST_F(RDprintEscPTest, TheJobGoesRawToTheDefaultQueueAsTheFormsText) {
    printer_.Abrir();
    printer_.Imprime(1, 3, "Ação\r\nSul");
    printer_.ImprimeDireita(1, 20, "9,50", S10cpp);
    printer_.NovaPagina();
    printer_.Imprime(2, 1, "Itaporã", S10cpp);
    printer_.Imprime(2, 18, "€1");  // no euro in the code page
    printer_.Fechar();
    const std::string esc = "\x1b";
    const std::string expected =
        // Reset, 10 per inch, 1/6 inch lines, a form of 3 lines, PC850.
        esc + "@" + esc + "P" + esc + "2" + esc + "C\x03" + esc + std::string("(t\x03\x00\x01\x03\x00", 7) + esc +
        "t\x01" + esc + "6" +
        // Condensed from column 3 (2/17 inch, 7/60); back to 10 per inch
        // for the text ending at column 20: 20/17 - 4/10 inch, 47/60.
        "\x0f" + esc + std::string("$\x07\x00", 3) + "A\x87\xc6o  Sul" + "\x12" + esc + std::string("$\x2f\x00", 3) +
        "9,50\r\n\r\n\r\f" + "\r\n" + esc + std::string("$\x00\x00", 3) + "Itapor\xc6" + "\x0f" + esc +
        std::string("$\x3c\x00", 3) + "?1\r\n\r\f";
    EXPECT_EQ(spooler_.NextJob(), expected);

    // The same text, without the printer's codes, in the plain-text file.
    const fs::path text = folder_.Path() / "job.txt";
    SendTo(TRDDestino::ArquivoTexto, text);
    printer_.Abrir();
    printer_.Imprime(1, 3, "Ação\r\nSul");
    printer_.Fechar();
    EXPECT_EQ(ReadAll(text), "  Ação  Sul\n\n\f");
}

// A text is cut where, on paper, it would pass the form's edge or reach
// the next text on its line, each in its own pitch; the text printer and
// the plain-text file take the same characters, the file each text from
// the first column that does not start before it does on paper.
TEST_F(RDprintEscPTest, ATextTooLongForItsPlaceIsCutTheSameForTheTextDevices) {
    printer_.SetTamanhoQteLinhas(5);
    const auto imprime = [&] {
        printer_.Abrir();
        printer_.Imprime(1, 1, "0123456789ABCDEFGHIJKL");  // 20 fit
        // Five at 10 per inch from 2/17 inch fit before column 12.
        printer_.Imprime(2, 3, "abcdefghijklmn", S10cpp);
        printer_.Imprime(2, 12, "XY");
        // A text cut by one right-aligned, and that one by the next.
        printer_.Imprime(3, 1, "abcdefgh");
        printer_.ImprimeDireita(3, 10, "1234", S10cpp);
        printer_.Imprime(3, 9, "Z", S10cpp);
        printer_.Imprime(4, 1, "0123456789ABCDE", S10cpp);  // 11 fit
        // Of two at one place the later shows.
        printer_.Imprime(5, 5, "first");
        printer_.Imprime(5, 5, "second");
        printer_.Fechar();
    };
    imprime();
    const std::string esc = "\x1b";
    const std::string setUp = esc + "@" + esc + "P" + esc + "2" + esc + "C\x05" + esc +
                              std::string("(t\x03\x00\x01\x03\x00", 7) + esc + "t\x01" + esc + "6";
    const auto at = [&](int sixtieths) { return esc + "$" + static_cast<char>(sixtieths) + '\0'; };
    EXPECT_EQ(spooler_.NextJob(), setUp + "\x0f" + at(0) + "0123456789ABCDEFGHIJ\r\n" +  //
                                      "\x12" + at(7) + "abcde" + "\x0f" + at(39) + "XY\r\n" + at(0) + "abc" + "\x12" +
                                      at(11) + "12" + at(28) + "Z\r\n" + at(0) + "0123456789A\r\n" +  //
                                      "\x0f" + at(14) + "second\r\f");
    EXPECT_EQ(printer_.Itens()[0].Texto, "0123456789ABCDEFGHIJKL") << "the record keeps the text as sent";

    const fs::path text = folder_.Path() / "job.txt";
    SendTo(TRDDestino::ArquivoTexto, text);
    imprime();
    EXPECT_EQ(ReadAll(text),
              "0123456789ABCDEFGHIJ\n"
              "  abcde    XY\n"
              "abc 12  Z\n"
              "0123456789A\n"
              "    second\f");
}

// A number is never cut: where its place on the line is too narrow for it
// at its size it takes the printer's next narrower pitch, still at or
// ending at its column, a blank apart from the texts beside it; a text
// beside it is cut a blank short of it, and one that fits at no pitch is
// refused, placing nothing. The record keeps every item as sent.
TEST_F(RDprintEscPTest, ANumberPrintsWholeInTheWidestPitchItsPlaceHolds) {
    printer_.SetTamanhoQteLinhas(1);
    struct Text {
        int column;
        bool number;
        TRDAlinhamento placement;
        TFonteTamanho size;
        const char* text;
    };
    constexpr auto At = TRDAlinhamento::Inicio;
    constexpr auto Right = TRDAlinhamento::Direita;
    struct Case {
        const char* name;
        std::vector<Text> texts;
        std::string printed;  // the line's codes, or the refusal of the last text
    };
    const std::string esc = "\x1b";
    const auto at = [&](int sixtieths) { return esc + "$" + static_cast<char>(sixtieths) + '\0'; };
    // Columns of 1/17 inch on a form 20/17 inch wide.
    const Case cases[] = {
        {"one that fits keeps its pitch", {{20, true, Right, S10cpp, "12345"}}, at(41) + "12345"},
        {"a text before it is cut a blank short of it",
         {{1, false, At, S17cpp, "abcdefghij"}, {20, true, Right, S10cpp, "1234567"}},
         "\x0f" + at(0) + "abcdefg" + "\x12" + at(29) + "1234567"},
        {"a blank after the number before it: elite",
         {{10, true, Right, S10cpp, "1234"}, {20, true, Right, S10cpp, "56789"}},
         at(11) + "1234" + esc + "M" + at(46) + "56789"},
        {"condensed when elite is too wide",
         {{10, true, Right, S10cpp, "1234"}, {20, true, Right, S10cpp, "12345678"}},
         at(11) + "1234" + "\x0f" + at(42) + "12345678"},
        {"before the left edge at its size", {{5, true, Right, S10cpp, "1234"}}, "\x0f" + at(4) + "1234"},
        {"narrower rather than before a text's start",
         {{3, false, At, S17cpp, "abc"}, {20, true, Right, S10cpp, "12345678901"}},
         "\x0f" + at(7) + "a" + "\x12" + esc + "M" + at(16) + "12345678901"},
        {"at its column, before a text",
         {{1, true, At, S10cpp, "123456"}, {10, false, At, S17cpp, "X"}},
         "\x0f" + at(0) + "123456" + at(32) + "X"},
        {"none fits",
         {{10, true, Right, S10cpp, "1234"}, {20, true, Right, S10cpp, "123456789"}},
         "O número \"123456789\" na coluna 20 da linha 1 não cabe em seu lugar, nem a 17 caracteres por polegada."},
        {"a text that leaves it none",
         {{1, true, At, S17cpp, "12345678"}, {8, false, At, S17cpp, "X"}},
         "O texto na coluna 8 da linha 1 não deixa lugar para o número \"12345678\" na coluna 1 da linha 1, nem a 17 "
         "caracteres por polegada."},
    };
    const std::string setUp = esc + "@" + esc + "P" + esc + "2" + esc + "C\x01" + esc +
                              std::string("(t\x03\x00\x01\x03\x00", 7) + esc + "t\x01" + esc + "6";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printer_.Abrir();
        std::string refusal;
        for (const Text& t : c.texts) {
            try {
                if (t.number) printer_.ImprimeNumero(1, t.column, t.text, t.placement, t.size);
                else printer_.Imprime(1, t.column, t.text, t.size);
            } catch (const ERDprintError& e) {
                refusal = e.Message();
            }
        }
        printer_.Fechar();
        if (!refusal.empty()) {
            EXPECT_EQ(refusal, c.printed);
            EXPECT_EQ(printer_.Itens().size(), c.texts.size() - 1);
            spooler_.NextJob();
            continue;
        }
        EXPECT_EQ(spooler_.NextJob(), setUp + c.printed + "\r\f");
        ASSERT_EQ(printer_.Itens().size(), c.texts.size());
        for (std::size_t i = 0; i < c.texts.size(); ++i) {
            EXPECT_EQ(printer_.Itens()[i].Texto, c.texts[i].text);
            EXPECT_EQ(printer_.Itens()[i].Cpi, CaracteresPorPolegada(c.texts[i].size));
        }
    }
}

// A character the printer's code page lacks, pasted from a word processor,
// shows on every device as the paper prints it: its plain form where it
// has one, else "?"; the record keeps it as sent.
TEST_F(RDprintEscPTest, ACharacterTheCodePageLacksShowsAsThePaperPrintsItOnEveryDevice) {
    printer_.SetTamanhoQteColunas(60);
    const std::string pasted = "“Ação” – ‘n.º 5’ — 10 € Œ";
    const std::string plain = "\"Ação\" - 'n.º 5' - 10 ? ?";
    const auto print = [&](const std::string& text) {
        printer_.Abrir();
        printer_.Imprime(1, 1, text);
        printer_.Fechar();
    };
    const auto file = [&](TRDDestino destino, const char* name) {
        return [this, destino, name](const std::string& text) {
            SendTo(destino, folder_.Path() / name);
            printer_.Abrir();
            printer_.Imprime(1, 1, text);
            printer_.Fechar();
            return ReadAll(folder_.Path() / name);
        };
    };
    const auto rendered = [&](const std::string& text) {
        const fs::path pdf = folder_.Path() / "job.pdf";
        file(TRDDestino::ArquivoPdf, "job.pdf")(text);
        QProcess render;
        render.start("pdftoppm", {"-png", "-r", "170", "-singlefile", QString::fromStdString(pdf.string()),
                                  QString::fromStdString((folder_.Path() / "pdf").string())});
        EXPECT_TRUE(render.waitForFinished());
        EXPECT_EQ(render.exitCode(), 0);
        return ReadAll(folder_.Path() / "pdf.png");
    };
    const auto previewed = [&](const std::string& text) {
        const fs::path picture = folder_.Path() / "preview.png";
        RDSetPreviewHook([&](TRDPreview& preview) { ASSERT_TRUE(preview.SaveImage(picture.string())); });
        SendTo(TRDDestino::Visualizacao, "");
        print(text);
        RDSetPreviewHook({});
        return ReadAll(picture);
    };
    const auto paper = [&](const std::string& text) {
        SendTo(TRDDestino::Impressora, "");
        print(text);
        return spooler_.NextJob();
    };
    struct Device {
        const char* name;
        std::function<std::string(const std::string&)> output;
    };
    const Device devices[] = {{"paper", paper},
                              {"text file", file(TRDDestino::ArquivoTexto, "job.txt")},
                              {"PDF", rendered},
                              {"preview", previewed}};
    for (const Device& device : devices) {
        const std::string shown = device.output(pasted);
        EXPECT_FALSE(shown.empty()) << device.name;
        EXPECT_EQ(shown, device.output(plain)) << device.name;
    }
    EXPECT_THAT(paper(pasted), HasSubstr("\"A\x87\xc6o\" - 'n.\xa7 5' - 10 ? ?"));
    EXPECT_EQ(file(TRDDestino::Registro, "job.jsonl")(pasted), RegistroJson(printer_.Itens()));
    EXPECT_EQ(printer_.Itens()[0].Texto, pasted);
}

// On a form of 10 characters per inch a 17-per-inch text spans more of the
// file's columns than of the paper's: the next text's column still ends it.
TEST_F(RDprintTest, ANarrowTextEndsAtTheNextTextsColumnInTheTextFile) {
    printer_.SetFonteTamanhoPadrao(S10cpp);
    printer_.SetTamanhoQteLinhas(1);
    printer_.SetTamanhoQteColunas(20);
    const fs::path text = folder_.Path() / "job.txt";
    SendTo(TRDDestino::ArquivoTexto, text);
    printer_.Abrir();
    printer_.Imprime(1, 1, "AAAAAAAAAAAAAAAAAAAA", S17cpp);
    printer_.Imprime(1, 8, "BB");
    printer_.Fechar();
    EXPECT_EQ(ReadAll(text), "AAAAAAABB\f");
}

// Points the spooler's clients at the socket.
void UseSpooler(const std::string& socket) {
    setenv("CUPS_SERVER", socket.c_str(), 1);
    cupsSetServer(nullptr);
}

// A job the text printer's spooler does not take is not printed, and the
// error says why in the spooler's words: no painted page takes its place.
TEST_F(RDprintEscPTest, AJobTheSpoolerDoesNotTakeIsRefusedWithItsReason) {
    const std::string nowhere = folder_.File("no-spooler.sock");
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string message;
    };
    const Case cases[] = {
        {"a queue the spooler lacks", [&] { printer_.SetFila("laser"); },
         "A fila de impressão \"laser\" não recebeu \"Emissão dos Fretes\": o spooler não tem essa fila (\""},
        {"no spooler for the default queue",
         [&] {
             printer_.SetFila("");
             UseSpooler(nowhere);
         },
         "O spooler de impressão (" + nowhere + ") não responde: \"Emissão dos Fretes\" não foi enviado."},
        {"no spooler for a queue", [&] { printer_.SetFila("matricial"); },
         "O spooler de impressão (" + nowhere + ") não responde: \"Emissão dos Fretes\" não foi enviado."},
    };
    for (const Case& c : cases) {
        c.setUp();
        printer_.Abrir();
        printer_.Imprime(1, 1, "x");
        try {
            printer_.Fechar();
            ADD_FAILURE() << c.name << ": printed";
        } catch (const ERDprintError& e) {
            EXPECT_THAT(e.Message(), ::testing::StartsWith(c.message)) << c.name;
            EXPECT_THAT(e.Message(), ::testing::Not(HasSubstr("No such file"))) << c.name;
        }
        EXPECT_EQ(printer_.PdfEmVezDaImpressora(), "") << c.name;
    }
    UseSpooler(spooler_.Socket());
    EXPECT_FALSE(spooler_.MoreJobs());
}

// The printer sends the job when it closes, or when the preview's "Imprime"
// is clicked: what is said is the error, the queue's words for a job it
// took but has not printed yet, or the box the click opens; empty: nothing.
struct PrintRoute {
    const char* name;
    TRDDestino destino;
    std::string (*print)(TRDprint& printer);
};
const PrintRoute kPrintRoutes[] = {
    {"closed", TRDDestino::Impressora,
     [](TRDprint& printer) -> std::string {
         try {
             printer.Fechar();
         } catch (const ERDprintError& e) {
             return e.Message();
         }
         return printer.NaFilaSemImprimir();
     }},
    {"the preview's Imprime", TRDDestino::Visualizacao,
     [](TRDprint& printer) {
         std::string told;
         RDSetPreviewHook([&](TRDPreview&) { told = tulva::testing::WindowClickButtonReadingMessage("&Imprime"); });
         printer.Fechar();
         RDSetPreviewHook({});
         return told;
     }},
};

// Whatever the spooler makes of a job, the text printer and the graphic one
// say it in the same words, closed or from the preview, at once (a queue
// asking for a password fails, never waits for one).
TEST_F(RDprintEscPTest, EveryPrinterSaysWhatTheSpoolerDidWithTheJob) {
    const std::string queue = "A fila de impressão \"matricial\" ";
    const std::string notTaken = queue + "não recebeu \"Emissão dos Fretes\": ";
    const testsupport::SilentSpooler silent;
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string spooler;
        std::string message;
        int jobsKept;
        bool paintedToo;  // the graphic printer, without a spooler, writes a PDF instead
    };
    const Case cases[] = {
        {"the queue refusing jobs", [&] { spooler_.Refuse(); }, spooler_.Socket(),
         notTaken + "a fila não aceita trabalhos: \"", 0, true},
        {"the queue refusing jobs for its administrator's reason", [&] { spooler_.Refuse("em manutenção até as 14h"); },
         spooler_.Socket(), notTaken + "a fila não aceita trabalhos: \"em manutenção até as 14h\".", 0, true},
        {"the queue stopped", [&] { spooler_.Stop("paper jam"); }, spooler_.Socket(),
         queue + "está parada e retém \"Emissão dos Fretes\" até voltar a imprimir: \"paper jam\".", 1, true},
        {"the queue holding every job", [&] { spooler_.HoldJobs(); }, spooler_.Socket(),
         queue + "não imprime \"Emissão dos Fretes\" por ora: ela retém cada trabalho até que o liberem.", 1, true},
        {"the queue's device failing", [&] { spooler_.FailDevice("sem papel na bandeja 2"); }, spooler_.Socket(),
         queue + "está parada e retém \"Emissão dos Fretes\" até voltar a imprimir: \"sem papel na bandeja 2\".", 1,
         true},
        {"the queue asking for a password", [&] { spooler_.AskPassword(); }, spooler_.TcpServer(),
         notTaken + "a fila pede uma senha, e a impressão não pergunta senhas (\"", 0, true},
        {"a TCP spooler not answering", [] {}, silent.Server(),
         "O spooler de impressão (" + silent.Server() +
             ") não respondeu em 1,5 s: \"Emissão dos Fretes\" não foi enviado.",
         0, false},
    };
    setenv("TULVA_SPOOLER_WAIT", "1.5", 1);
    for (const PrintRoute& route : kPrintRoutes)
        for (const TRDModelo modelo : {TRDModelo::EscP, TRDModelo::Grafico})
            for (const Case& c : cases) {
                if (modelo == TRDModelo::Grafico && !c.paintedToo) continue;
                const std::string name =
                    std::string(c.name) + (modelo == TRDModelo::EscP ? ", text, " : ", graphic, ") + route.name;
                printer_.SetModelo(modelo);
                printer_.SetDestino(route.destino);
                c.setUp();
                UseSpooler(c.spooler);
                printer_.Abrir();
                // More than the stopping spooler lets through.
                for (int pagina = 1; pagina <= 100; ++pagina) {
                    if (pagina > 1) printer_.NovaPagina();
                    for (int linha = 1; linha <= 3; ++linha) printer_.Imprime(linha, 1, "0123456789ABCDEFGHIJ");
                }
                EXPECT_THAT(route.print(printer_), ::testing::StartsWith(c.message)) << name;
                EXPECT_EQ(printer_.PdfEmVezDaImpressora(), "") << name;
                EXPECT_EQ(spooler_.PendingJobs(), c.jobsKept) << name;
                spooler_.Restore();
            }
    unsetenv("TULVA_SPOOLER_WAIT");
    UseSpooler(spooler_.Socket());
    EXPECT_FALSE(spooler_.MoreJobs());
}

// The longest time the window's thread did not answer while `print` ran.
template <class Print> double LongestUnanswered(Print print) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double longest = 0;
    const auto answered = [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double>(now - last).count());
        last = now;
    };
    QTimer ticking;
    QObject::connect(&ticking, &QTimer::timeout, answered);
    ticking.start(10);
    print();
    answered();
    return longest;
}

// Every way the link or the spooler can fail a print, one stand-in for all
// of them, on every printer: the words say what the spooler did with the
// job as far as the host can know (a job sent whole is never said not
// printed; without its answer, to look at the queue before printing again),
// the copies the spooler kept match them, and the window never waits on the
// spooler past the bound in all, plus a second, however the answers come.
// A queue whose device drops the job, holds it for a password or cancels it
// at once says so in its own words.
TEST_F(RDprintEscPTest, EveryStandInAndQueueSaysWhatBecameOfTheJobWithinTheBound) {
    using Fault = testsupport::SpoolerStandIn::Fault;
    using std::chrono::milliseconds;
    testsupport::SpoolerStandIn standIn(spooler_.Socket());
    const std::string title = "\"Emissão dos Fretes\"";
    const std::string mayHaveIt = ", e o trabalho pode ter sido recebido; veja a fila antes de imprimir de novo.";
    struct Case {
        const char* name;
        std::function<void()> setUp;  // on the stand-in, or the queue when `direct`
        bool direct;
        std::vector<std::string> words;  // parts of what is said; none: printed
        int kept;                        // copies the backend kept
    };
    const Case cases[] = {
        {"every answer late, each within the bound",
         [&] { standIn.Set(Fault::LateAnswers, milliseconds(600)); },
         false,
         {"não respondeu em 1 s", "veja a fila antes de imprimir de novo."},
         0},
        {"the answers a byte at a time",
         [&] { standIn.Set(Fault::ByteAtATime, milliseconds(100)); },
         false,
         {"não confirmou " + title, "não respondeu em 1 s" + mayHaveIt},
         1},
        {"no answer from the job on",
         [&] { standIn.Set(Fault::SilentFromJob); },
         false,
         {"não confirmou " + title, "não respondeu em 1 s" + mayHaveIt},
         1},
        {"the link dropped after the whole job",
         [&] { standIn.Set(Fault::DropAfterJob); },
         false,
         {"não confirmou " + title, "fechou a conexão sem responder" + mayHaveIt},
         1},
        {"the link dropped after part of the job",
         [&] { standIn.Set(Fault::DropMidJob); },
         false,
         {"não recebeu " + title, "o spooler parou antes de receber o trabalho inteiro, que não foi impresso"},
         0},
        {"part of the answer",
         [&] { standIn.Set(Fault::PartOfAnswer); },
         false,
         {"não confirmou " + title, "fechou a conexão sem responder" + mayHaveIt},
         1},
        {"the job's state never answered",
         [&] { standIn.Set(Fault::NothingAfterJob); },
         false,
         {"recebeu " + title + " como a solicitação matricial-",
          " (1 arquivo(s)), mas o spooler de impressão (" + standIn.Socket() +
              ") não respondeu em 1 s sobre ela; veja a fila antes de imprimir de novo."},
         1},
        {"a slow link", [&] { standIn.Set(Fault::SlowLink, milliseconds(100)); }, false, {}, 1},
        {"a device slow to print",
         [&] { spooler_.SlowDevice(); },
         true,
         {"A fila de impressão \"matricial\" recebeu " + title + " como a solicitação matricial-",
          " (1 arquivo(s)), que ainda não foi impressa."},
         1},
        {"a device dropping the job",
         [&] { spooler_.AbortJobsAtDevice("Printer on fire"); },
         true,
         {"A fila de impressão \"matricial\" descartou " + title + ": \"Printer on fire"},
         0},
        {"a device asking for a password",
         [&] { spooler_.DeviceAsksPassword(); },
         true,
         {"A fila de impressão \"matricial\" não imprime " + title +
          " por ora: seu dispositivo pede uma senha, e a impressão não pergunta senhas."},
         0},
        {"a device cancelling the job at once",
         [&] { spooler_.DeviceCancels(); },
         true,
         {"A fila de impressão \"matricial\" descartou " + title + ": ele foi cancelado."},
         0},
    };
    setenv("TULVA_SPOOLER_WAIT", "1", 1);
    for (const PrintRoute& route : kPrintRoutes)
        for (const TRDModelo modelo : {TRDModelo::EscP, TRDModelo::Grafico})
            for (const Case& c : cases) {
                const std::string name =
                    std::string(c.name) + (modelo == TRDModelo::EscP ? ", text, " : ", graphic, ") + route.name;
                printer_.SetModelo(modelo);
                printer_.SetDestino(route.destino);
                c.setUp();
                UseSpooler(c.direct ? spooler_.Socket() : standIn.Socket());
                printer_.Abrir();
                // More than the stand-in lets through before it fails a job.
                for (int pagina = 1; pagina <= 50; ++pagina) {
                    if (pagina > 1) printer_.NovaPagina();
                    for (int linha = 1; linha <= 3; ++linha) printer_.Imprime(linha, 1, "0123456789ABCDEFGHIJ");
                }
                std::string said;
                const double held = LongestUnanswered([&] { said = route.print(printer_); });
                if (c.words.empty()) {
                    EXPECT_EQ(said, "") << name;
                }
                for (const std::string& part : c.words) EXPECT_THAT(said, HasSubstr(part)) << name;
                EXPECT_THAT(said, ::testing::Not(::testing::AnyOf(HasSubstr("processing-to-stop-point"),
                                                                  HasSubstr("(\"Success\")"))))
                    << name;
                EXPECT_LE(held, 2.0) << name;
                EXPECT_EQ(printer_.PdfEmVezDaImpressora(), "") << name;
                UseSpooler(spooler_.Socket());
                if (c.kept == 1) {
                    EXPECT_NE(spooler_.NextJob(), "") << name;
                }
                EXPECT_FALSE(spooler_.MoreJobs()) << name;
                spooler_.Restore();
                standIn.Set(Fault::None);
            }
    unsetenv("TULVA_SPOOLER_WAIT");
}

// A job still on its way over a slow link shows that it is sending, and
// its "Cancelar" stops it: nothing is kept, and the words say so.
TEST_F(RDprintEscPTest, AJobOnItsWayShowsItIsSendingAndCancelarStopsIt) {
    testsupport::SpoolerStandIn standIn(spooler_.Socket());
    standIn.Set(testsupport::SpoolerStandIn::Fault::SlowLink, std::chrono::milliseconds(100));
    UseSpooler(standIn.Socket());
    printer_.Abrir();
    // Far longer on the link than the window waits to show it is sending,
    // and more than the connection's buffers hold.
    for (int pagina = 1; pagina <= 2000; ++pagina) {
        if (pagina > 1) printer_.NovaPagina();
        for (int linha = 1; linha <= 3; ++linha) printer_.Imprime(linha, 1, "0123456789ABCDEFGHIJ");
    }
    std::string shown;
    QTimer cancelling;
    QObject::connect(&cancelling, &QTimer::timeout, [&] {
        auto* sending = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!sending || !shown.empty()) return;
        shown = sending->labelText().toStdString();
        QPushButton* cancelar = sending->findChild<QPushButton*>();
        ASSERT_NE(cancelar, nullptr);
        EXPECT_EQ(cancelar->text().toStdString(), "Cancelar");
        tulva::testing::WindowClick(cancelar, cancelar->rect().center());
    });
    cancelling.start(10);
    try {
        printer_.Fechar();
        ADD_FAILURE() << "printed";
    } catch (const ERDprintError& e) {
        EXPECT_EQ(e.Message(),
                  "O envio de \"Emissão dos Fretes\" à fila de impressão \"matricial\" foi cancelado antes "
                  "de o trabalho ir inteiro: ele não foi impresso.");
    }
    EXPECT_EQ(shown, "Enviando \"Emissão dos Fretes\" ao spooler de impressão…");
    UseSpooler(spooler_.Socket());
    EXPECT_EQ(spooler_.PendingJobs(), 0);
    EXPECT_FALSE(spooler_.MoreJobs());
}

// With TULVA_PDF_DIR set every print goes there as PDF, never replacing
// one, and the printer says which file took the job.
TEST_F(RDprintEscPTest, ThePdfFolderTakesThePrintAndItsFileIsNamed) {
    const testsupport::TempFolder pdfs{"rdprint-pdf"};
    setenv("TULVA_PDF_DIR", pdfs.Path().c_str(), 1);
    for (const char* name : {"Emissão dos Fretes.pdf", "Emissão dos Fretes (2).pdf"}) {
        printer_.Abrir();
        printer_.Imprime(1, 1, "x");
        printer_.Fechar();
        EXPECT_EQ(printer_.PdfEmVezDaImpressora(), (pdfs.Path() / name).string());
    }
    unsetenv("TULVA_PDF_DIR");
    EXPECT_THAT(FilesIn(pdfs.Path()),
                ::testing::UnorderedElementsAre("Emissão dos Fretes.pdf", "Emissão dos Fretes (2).pdf"));
    EXPECT_FALSE(spooler_.MoreJobs());
    // The queue takes the next one itself.
    printer_.Abrir();
    printer_.Imprime(1, 1, "x");
    printer_.Fechar();
    EXPECT_EQ(printer_.PdfEmVezDaImpressora(), "");
    EXPECT_THAT(spooler_.NextJob(), HasSubstr("x\r\n"));
}

}  // namespace
