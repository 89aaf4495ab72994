// A report's preview printed as its user prints it, by its print button,
// through a spooler of the test's own: what the window tells is what the
// spooler did with the job, in the text printer's words, or where a PDF
// went in the printer's place and why.

#include "platform/report/ppPreview.h"
#include "platform/report/ppReport.h"
#include "platform/report/qrPreview.h"
#include "platform/report/qrReport.h"
#include "platform/report/Spooler.h"
#include "tests/support/PrintSpooler.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

using ::testing::StartsWith;

// Points the print code at the given spooler address through CUPS_SERVER; cupsSetServer(nullptr)
// makes libcups forget the server it already chose, so the next job reads the variable again.
void UseSpooler(const std::string& server) {
    setenv("CUPS_SERVER", server.c_str(), 1);
    cupsSetServer(nullptr);
}

// The two engines' previews, each of a report named "Nomes".
struct Route {
    // Prefixes every failure message, so a failing case names the preview that failed.
    const char* name;
    // Builds the report, opens its preview, presses print there and returns the message the window
    // showed, or an empty string if none was shown.
    std::function<std::string()> printFromPreview;
};

// One detail band with one label is enough to give the quick report a page to print.
std::string QuickReportsImprimir() {
    TQuickRep report(nullptr);
    report.SetReportTitle("Nomes");
    auto* detail = new TQRBand(&report, rbDetail);
    detail->SetHeight(14);
    (new TQRLabel(detail))->SetCaption("Nome 1");
    std::string told;
    // The hook runs while the modal preview is open; it writes into told by reference, which is
    // safe because PreviewModal returns before told goes out of scope.
    qrSetPreviewHook([&](TQRPreview&) { told = tulva::testing::WindowClickButtonReadingMessage("&Imprimir"); });
    report.PreviewModal();
    // Clearing the hook keeps later previews in the same process from being clicked.
    qrSetPreviewHook({});
    return told;
}

std::string FirstEnginesImprime() {
    TppReport report(nullptr);
    // The document name is the job name "Nomes" that every expected message quotes.
    report.PrinterSetup().DocumentName = "Nomes";
    report.HeaderBand()->SetHeight(20);
    auto* title = new TppLabel(report.HeaderBand());
    title->SetCaption("Nome 1");
    title->SetBounds(10, 2, 97, 6);
    std::string told;
    // The print button is pressed from inside the preview that Print opens, as in the quick
    // report's route.
    ppSetPreviewHook([&](TppPreview&) { told = tulva::testing::WindowClickButtonReadingMessage("&Imprime"); });
    report.Print();
    ppSetPreviewHook({});
    return told;
}

class PreviewPrint : public ::testing::Test {
protected:
    // Clears the variables the cases set, so an aborted test leaves none of them to the next test
    // in the process.
    ~PreviewPrint() override {
        unsetenv("TULVA_PDF_DIR");
        unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }

    // The queue name "laser" is the one every expected message quotes.
    testsupport::PrintSpooler spooler_{"laser"};
    testsupport::TempFolder folder_{"preview-print"};
};

// Every case of the spooler, and of a PDF in the printer's place, for each
// preview's print button.
TEST_F(PreviewPrint, EveryPreviewTellsWhatBecameOfItsPrint) {
    // Only the TULVA_PDF_DIR case may send the print to a folder, so the test starts without it.
    unsetenv("TULVA_PDF_DIR");
    const std::string queue = "A fila de impressão \"laser\" ";
    const std::string notTaken = queue + "não recebeu \"Nomes\": ";
    // Both servers are built on spooler_'s socket, each set to the fault it is named for.
    testsupport::SpoolerStandIn stopping(spooler_.Socket());
    stopping.Set(testsupport::SpoolerStandIn::Fault::DropMidJob);
    testsupport::SpoolerStandIn late(spooler_.Socket());
    late.Set(testsupport::SpoolerStandIn::Fault::SilentFromJob);
    const testsupport::SilentSpooler silent;
    // Nothing in the shown code listens on this path, which gives the "no spooler" case.
    const std::string nowhere = folder_.File("no-spooler.sock");
    const std::string pdfFolder = folder_.File("pdf");
    const std::string home = folder_.File("home");
    // HOME is kept so it can be restored after the cases that point it at home, where the PDF goes
    // to Documents/Nomes.pdf.
    const char* const homeBefore = getenv("HOME");
    const std::string keptHome = homeBefore ? homeBefore : "";
    const std::string inHome = "\"Nomes\" foi gravado em \"" + home +
                               "/Documents/Nomes.pdf\" em vez de ir para a impressora: o spooler de impressão (";
    // An empty told means no message at all; otherwise it is the start of the message, and texts
    // ending in an opening quote leave the detail after it unchecked. When printed is false,
    // jobsKept is the number of jobs that must stay pending: 1 for a stopped or holding queue, 0
    // for a refused one.
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::string spooler;
        std::string told;
        bool printed = false;
        int jobsKept = 0;
    };
    const Case cases[] = {
        {"the queue printing", [] {}, spooler_.Socket(), "", true},
        {"the queue refusing jobs", [&] { spooler_.Refuse("toner trocado às 15h"); }, spooler_.Socket(),
         notTaken + "a fila não aceita trabalhos: \"toner trocado às 15h\"."},
        {"the queue stopped", [&] { spooler_.Stop("paper jam"); }, spooler_.Socket(),
         queue + "está parada e retém \"Nomes\" até voltar a imprimir: \"paper jam\".", false, 1},
        {"the queue holding every job", [&] { spooler_.HoldJobs(); }, spooler_.Socket(),
         queue + "não imprime \"Nomes\" por ora: ela retém cada trabalho até que o liberem.", false, 1},
        {"the queue's device failing", [&] { spooler_.FailDevice("tampa aberta"); }, spooler_.Socket(),
         queue + "está parada e retém \"Nomes\" até voltar a imprimir: \"tampa aberta\".", false, 1},
        {"the spooler answering late", [] {}, late.Socket(),
         queue + "não confirmou \"Nomes\": o spooler de impressão (" + late.Socket() +
             ") não respondeu em 1,5 s, e o trabalho pode ter sido recebido; veja a fila antes de imprimir de novo.",
         true},
        {"a spooler not answering", [&] { setenv("HOME", home.c_str(), 1); }, silent.Server(),
         inHome + silent.Server() + ") não respondeu em 1,5 s."},
        {"the queue asking for a password", [&] { spooler_.AskPassword(); }, spooler_.TcpServer(),
         notTaken + "a fila pede uma senha, e a impressão não pergunta senhas (\""},
        {"the spooler stopping mid-job", [] {}, stopping.Socket(),
         notTaken + "o spooler parou antes de receber o trabalho inteiro, que não foi impresso (\""},
        {"TULVA_PDF_DIR set", [&] { setenv("TULVA_PDF_DIR", pdfFolder.c_str(), 1); }, spooler_.Socket(),
         "\"Nomes\" foi gravado em \"" + pdfFolder +
             "/Nomes.pdf\" em vez de ir para a impressora: a pasta TULVA_PDF_DIR recebe as impressões em PDF."},
        {"no spooler", [&] { setenv("HOME", home.c_str(), 1); }, nowhere, inHome + nowhere + ") não responde."},
    };
    // The 1.5 s wait keeps the silent cases short; the messages quote it as "1,5 s".
    setenv("TULVA_SPOOLER_WAIT", "1.5", 1);
    for (const Route& route : {Route{"the quick report's Imprimir", QuickReportsImprimir},
                               Route{"the first engine's Imprime", FirstEnginesImprime}}) {
        for (const Case& c : cases) {
            const std::string name = route.name + std::string(", ") + c.name;
            // setUp changes spooler_'s queue or the environment before the print, which reads
            // both.
            c.setUp();
            UseSpooler(c.spooler);
            const std::string told = route.printFromPreview();
            if (c.told.empty()) {
                EXPECT_EQ(told, "") << name;
            } else {
                EXPECT_THAT(told, StartsWith(c.told)) << name;
            }
            // Whatever server the case used, spooler_ is asked what it actually received; the late
            // case still expects its job there.
            UseSpooler(spooler_.Socket());
            if (c.printed) {
                EXPECT_THAT(spooler_.NextJob(), StartsWith("%PDF-")) << name;
            } else {
                EXPECT_EQ(spooler_.PendingJobs(), c.jobsKept) << name;
            }
            // Each case may leave at most the one job checked above.
            EXPECT_FALSE(spooler_.MoreJobs()) << name;
            // Returns the queue to its normal state so the next case starts from a printing queue.
            spooler_.Restore();
            unsetenv("TULVA_PDF_DIR");
            setenv("HOME", keptHome.c_str(), 1);
            // Each PDF in the printer's place is a new file of the same name.
            std::filesystem::remove_all(pdfFolder);
            // The home folder is removed as well, so each case that writes a PDF there writes a
            // new file.
            std::filesystem::remove_all(home);
        }
    }
    unsetenv("TULVA_SPOOLER_WAIT");
}

// TULVA_SPOOLER_WAIT is read as written, whatever the locale (a decimal
// comma locale here); a setting that cannot be used is told once, naming
// it, and the default holds.
TEST(SpoolerWaitSetting, IsReadAsWrittenAndOneThatCannotBeUsedIsToldOnce) {
    // The locale is restored at the end, so later tests do not parse numbers with a decimal comma.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "pt_BR.UTF-8"), nullptr) << "the pt_BR.UTF-8 locale is missing: locale-gen it";
    struct Case {
        std::string setting;
        double bound;
        bool told;
    };
    // Seconds from 1 to 300 written with a point are taken as they are; anything else falls back
    // to 15 and is reported. That includes 0.5 and 300.5 (outside the range), "1,5" (the locale's
    // own comma), "15 s" (trailing text) and the empty setting.
    const Case cases[] = {
        {"1.5", 1.5, false}, {"1", 1, false},   {"300", 300, false}, {"0", 15, true},    {"-5", 15, true},
        {"abc", 15, true},   {"1e9", 15, true}, {"inf", 15, true},   {"nan", 15, true},  {"10000", 15, true},
        {"1,5", 15, true},   {"0.5", 15, true}, {"", 15, true},      {"15 s", 15, true}, {"300.5", 15, true},
    };
    for (const Case& c : cases) {
        setenv("TULVA_SPOOLER_WAIT", c.setting.c_str(), 1);
        ::testing::internal::CaptureStderr();
        // Two reads and a single expected message: reading the same setting a second time must not
        // report it again.
        EXPECT_EQ(SilenceBound(), c.bound) << c.setting;
        EXPECT_EQ(SilenceBound(), c.bound) << c.setting;
        const std::string told = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(told, c.told ? "TULVA_SPOOLER_WAIT=\"" + c.setting +
                                     "\" não é um número de segundos de 1 a 300: a impressão espera o spooler 15 s.\n"
                               : "")
            << c.setting;
    }
    unsetenv("TULVA_SPOOLER_WAIT");
    // With the variable unset, the 15 s default applies.
    EXPECT_EQ(SilenceBound(), 15);
    std::setlocale(LC_ALL, localeBefore.c_str());
}

}  // namespace
