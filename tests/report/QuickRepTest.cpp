/*
 * Tests a banded report over an in-memory dataset by reading back the texts of each page the
 * preview shows. The fixture builds a list of 120 coded names with a page header, a column header,
 * a detail band and a page footer. Each test installs a preview hook, and the report calls that
 * hook from inside PreviewModal, so the captured pages are ready when it returns. The preview hook
 * and the VclScript state are global, so the destructor clears both after every test. A rows test
 * must open its dataset before previewing. The derived device fixture adds a temporary folder and
 * exercises PDF export and printing through the TULVA_PDF_DIR variable.
 */
#include "platform/report/qrPreview.h"
#include "platform/report/qrReport.h"
#include "platform/vcl/VclScript.h"
#include "tests/report/PdfText.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {

using Pages = std::vector<std::vector<std::string>>;

// Rows of a code and a name, held in memory.
class NamesDataSet : public TDataSet {
public:
    explicit NamesDataSet(int rows) : TDataSet(nullptr), rows_(rows) {}

protected:
    // Row i carries code i and the name "Nome i", counting from 1, so a test can predict every
    // printed name. With zero rows the loop never runs and the dataset opens empty, which the
    // empty-dataset test relies on.
    void OpenCursor(std::vector<TColumn>& columns, std::vector<std::vector<Variant>>& rows) override {
        columns = {{"CODIGO", ftFloat, 0}, {"NOME", ftString, 40}};
        for (int i = 1; i <= rows_; ++i)
            rows.push_back({Variant(static_cast<double>(i)), Variant("Nome " + std::to_string(i))});
    }

private:
    int rows_;
};

// A list of names: a title in the page header, a column title, one name per
// detail band and the page number in the footer.
class QuickRepTest : public ::testing::Test {
protected:
    // The bands exist before this body runs because the member initializers have already built
    // them. They were created as header, footer, detail, column header, which is not their print
    // order, so the first test also checks that band type decides the order.
    QuickRepTest() {
        header->SetHeight(40);
        title->SetCaption("Relação de nomes");
        title->SetAlignment(taRightJustify);
        title->SetAlignToBand(true);
        columnHeader->SetHeight(18);
        columnTitle->SetCaption("Nome");
        detail->SetHeight(14);
        // Both the report and the DB text point at the same dataset, so a test that swaps datasets
        // must repoint both of them.
        name->SetDataSet(&dataSet);
        name->SetDataField("NOME");
        footer->SetHeight(30);
        page->SetData(qrsPageNumber);
        page->SetText("Página ");
        report.SetDataSet(&dataSet);
    }

    // The hook captures references to a test's locals, so leaving it installed would let a later
    // preview write into destroyed objects.
    ~QuickRepTest() override {
        qrSetPreviewHook({});
        VclScript::Reset();
    }

    // Pages are numbered from 1. When the report shows no preview at all, the hook never runs and
    // the result is empty.
    Pages PreviewTexts() {
        Pages pages;
        qrSetPreviewHook([&](TQRPreview& preview) {
            for (int i = 1; i <= preview.PageCount(); ++i) pages.push_back(preview.PageTexts(i));
        });
        report.PreviewModal();
        return pages;
    }

    // Declared before the report, so the dataset is built first and destroyed after the report and
    // its bands.
    NamesDataSet dataSet{120};
    TQuickRep report{nullptr};
    TQRBand* header = new TQRBand(&report, rbPageHeader);
    TQRLabel* title = new TQRLabel(header);
    TQRBand* footer = new TQRBand(&report, rbPageFooter);
    TQRSysData* page = new TQRSysData(footer);
    TQRBand* detail = new TQRBand(&report, rbDetail);
    TQRDBText* name = new TQRDBText(detail);
    TQRBand* columnHeader = new TQRBand(&report, rbColumnHeader);
    TQRLabel* columnTitle = new TQRLabel(columnHeader);
};

// 120 rows of 14 px cannot fit on one page, so the list must break across pages. This test checks
// that every break repeats both headers and numbers the footer with the page's position.
TEST_F(QuickRepTest, EveryPageHasItsHeadersAboveTheRowsAndItsNumberedFooterBelow) {
    dataSet.Open();
    const Pages pages = PreviewTexts();
    ASSERT_GT(pages.size(), 1u);

    std::vector<std::string> rows;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const auto& texts = pages[i];
        ASSERT_GE(texts.size(), 3u);
        EXPECT_EQ(texts[0], "Relação de nomes") << "band types print in their order, not in creation order";
        EXPECT_EQ(texts[1], "Nome");
        EXPECT_EQ(texts.back(), "Página " + std::to_string(i + 1));
        // Drops the two header texts and the footer from each page. A page of 50 texts therefore
        // adds 47 rows.
        rows.insert(rows.end(), texts.begin() + 2, texts.end() - 1);
    }
    ASSERT_EQ(rows.size(), 120u) << "no row lost or repeated at a page break";
    for (int i = 0; i < 120; ++i) EXPECT_EQ(rows[static_cast<std::size_t>(i)], "Nome " + std::to_string(i + 1));
    EXPECT_EQ(report.PageCount(), static_cast<int>(pages.size()));
}

// With options 0, the first page lacks the page header and the last page lacks the footer. Every
// other page keeps both.
TEST_F(QuickRepTest, WithoutTheOptionsTheFirstPageHasNoHeaderAndTheLastNoFooter) {
    dataSet.Open();
    report.SetOptions(0);
    const Pages pages = PreviewTexts();
    ASSERT_GT(pages.size(), 1u);
    EXPECT_EQ(pages.front().front(), "Nome") << "the column header still opens the first page";
    EXPECT_EQ(pages.back().front(), "Relação de nomes");
    EXPECT_EQ(pages.front().back(), "Página 1");
    // rfind from position 0 can only match at the start, so this is a starts-with test.
    EXPECT_NE(pages.back().back().rfind("Página", 0), 0u) << "no footer on the last page";
}

// MoveBy(4) from the first row lands on the fifth row. The row must still be current after the
// report has walked the whole dataset.
TEST_F(QuickRepTest, PrintingKeepsTheUsersCurrentRow) {
    dataSet.Open();
    dataSet.MoveBy(4);
    PreviewTexts();
    EXPECT_EQ(dataSet.FieldByName("NOME")->AsString(), "Nome 5");
}

// With no dataset the detail band still prints once, and the unbound DB text contributes an empty
// string.
TEST_F(QuickRepTest, WithoutADataSetTheDetailPrintsOnce) {
    report.SetDataSet(nullptr);
    name->SetDataSet(nullptr);
    const Pages pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"Relação de nomes", "Nome", "", "Página 1"}));
}

// The same report gives either no preview and 0 pages, or a single page with headers and footer
// but no detail, depending only on PrintIfEmpty.
TEST_F(QuickRepTest, AnEmptyDataSetPrintsOnlyWhenTheReportSaysSo) {
    NamesDataSet empty(0);
    empty.Open();
    report.SetDataSet(&empty);
    name->SetDataSet(&empty);

    report.SetPrintIfEmpty(false);
    EXPECT_TRUE(PreviewTexts().empty()) << "no preview at all";
    EXPECT_EQ(report.PageCount(), 0);

    report.SetPrintIfEmpty(true);
    EXPECT_EQ(PreviewTexts(), (Pages{{"Relação de nomes", "Nome", "Página 1"}}));
}

// The disabled column header and page number remove "Nome" and "Página 1". The detail handler
// reads CODIGO, which shows the dataset sits on the row being printed. Codes 1 to 4 keep only the
// even ones, 2 and 4.
TEST_F(QuickRepTest, DisabledOrRefusedBandsAndPrintablesPrintNothing) {
    NamesDataSet four(4);
    four.Open();
    report.SetDataSet(&four);
    name->SetDataSet(&four);
    columnHeader->SetEnabled(false);
    page->SetEnabled(false);
    detail->BeforePrint = [&](TObject* sender, bool& printBand) {
        EXPECT_EQ(sender, detail);
        printBand = static_cast<int>(four.FieldByName("CODIGO")->AsFloat()) % 2 == 0;
    };
    EXPECT_EQ(PreviewTexts(), (Pages{{"Relação de nomes", "Nome 2", "Nome 4"}}));

    bool asked = false;
    // The report-level handler vetoes the whole run, so no preview opens, even though the detail
    // handler is still installed.
    report.BeforePrint = [&](TObject* sender, bool& printReport) {
        EXPECT_EQ(sender, &report);
        asked = true;
        printReport = false;
    };
    EXPECT_TRUE(PreviewTexts().empty());
    EXPECT_TRUE(asked);
}

// Band width follows the page size and orientation, in whole pixels. Margins read back in
// whichever units are current, so 1 inch set in inches reads as 25.4 in millimetres.
TEST_F(QuickRepTest, BandsAreAsWideAsThePageLessItsMarginsInWholePixels) {
    EXPECT_EQ(detail->Width(), 718);
    report.Page().SetOrientation(poLandscape);
    EXPECT_EQ(detail->Width(), 1046);
    report.Page().SetUnits(Pixels);
    EXPECT_NEAR(report.Page().LeftMargin(), 37.8, 0.01);
    report.Page().SetUnits(Inches);
    report.Page().SetLeftMargin(1);
    report.Page().SetUnits(MM);
    EXPECT_DOUBLE_EQ(report.Page().LeftMargin(), 25.4);
}

// A new printable sits at the rightmost printable's right edge plus 10, at top 2, and as tall as
// the band less 2. Deleted printables no longer count, and a band with no printables places its
// first one at left 10.
TEST_F(QuickRepTest, ANewPrintableGoesTenPixelsRightOfTheRightMostOne) {
    auto* first = detail->AddPrintable<TQRDBText>();
    EXPECT_EQ(first->Left(), name->Left() + name->Width() + 10);
    EXPECT_EQ(first->Top(), 2);
    EXPECT_EQ(first->Height(), detail->Height() - 2);
    first->SetWidth(100);
    auto* second = detail->AddPrintable<TQRDBText>();
    EXPECT_EQ(second->Left(), first->Left() + 100 + 10);
    delete second;
    delete first;
    EXPECT_EQ(detail->AddPrintable<TQRLabel>()->Left(), name->Left() + name->Width() + 10)
        << "freed printables leave their place";
    EXPECT_EQ(header->AddPrintable<TQRLabel>()->Left(), title->Left() + title->Width() + 10);
    EXPECT_EQ((new TQRBand(&report, rbDetail))->AddPrintable<TQRShape>()->Left(), 10) << "the first one";
}

// The footer now holds three system data items (page number, date-time, report title), and they
// print in the order they were created.
TEST_F(QuickRepTest, SystemDataTellsWhenWhatAndWhichPage) {
    report.SetReportTitle("Nomes");
    auto* when = new TQRSysData(footer);
    when->SetData(qrsDateTime);
    auto* what = new TQRSysData(footer);
    what->SetData(qrsReportTitle);
    NamesDataSet one(1);
    one.Open();
    report.SetDataSet(&one);
    name->SetDataSet(&one);
    const Pages pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    // Six texts: the title, the column title, the one detail row and the three footer items.
    ASSERT_EQ(pages[0].size(), 6u);
    EXPECT_EQ(pages[0][3], "Página 1");
    // The date and time print as two-digit day and month, a four-digit year, then hours and
    // minutes.
    EXPECT_TRUE(std::regex_match(pages[0][4], std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d)"))) << pages[0][4];
    EXPECT_EQ(pages[0][5], "Nomes");
}

// The preview takes its caption from the report title and opens maximised, fitting the page. Page
// moves clamp to the range 1 to PageCount: GotoPage(99) lands on the last page, NextPage stays
// there, and GotoPage(0) lands on page 1.
TEST_F(QuickRepTest, PreviewOpensMaximisedFittingThePageAndEndsByItselfWhenScripted) {
    dataSet.Open();
    report.SetReportTitle("Nomes");
    qrSetPreviewHook([](TQRPreview& preview) {
        EXPECT_EQ(preview.Caption(), "Nomes");
        EXPECT_TRUE(preview.Maximized());
        EXPECT_EQ(preview.ZoomState(), qrZoomToFit);
        const int fitting = preview.Zoom();
        preview.SetZoomState(qrZoom100);
        EXPECT_EQ(preview.Zoom(), 100);
        EXPECT_LT(fitting, 100) << "a whole A4 page is smaller on screen";
        preview.GotoPage(99);
        EXPECT_EQ(preview.PageNumber(), preview.PageCount());
        preview.NextPage();
        EXPECT_EQ(preview.PageNumber(), preview.PageCount());
        preview.GotoPage(0);
        EXPECT_EQ(preview.PageNumber(), 1);
    });
    report.PreviewModal();
    // The hook is cleared so the scripted run below shows a real preview. That preview must close
    // without waiting for a user.
    qrSetPreviewHook({});

    VclScript::SetScripted(true);
    report.PreviewModal();
    EXPECT_GT(report.PageCount(), 1) << "the scripted preview showed and closed";
}

// A 2 x 2 red bitmap stretched into a 120 x 30 px box at (200, 4) must colour the whole box on the
// saved page image.
TEST_F(QuickRepTest, AStretchedPictureFillsItsBoxOnThePage) {
    report.SetDataSet(nullptr);
    auto* image = new TQRImage(header);
    image->SetBounds(200, 4, 120, 30);
    image->SetStretch(true);
    TBitmap red;
    red.SetSize(2, 2);
    {
        TCanvas canvas(red);
        canvas.Brush().SetColor(clRed);
        canvas.RoundRect(0, 0, 2, 2, 0);
    }
    image->Picture().Assign(red);

    QTemporaryDir folder;
    const std::string png = folder.filePath(QStringLiteral("page.png")).toStdString();
    qrSetPreviewHook([&](TQRPreview& preview) { EXPECT_TRUE(preview.SavePageImage(png)); });
    report.PreviewModal();

    const QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull());
    // The image width divided by 210 mm gives image pixels per millimetre. at() converts band
    // pixels to millimetres, adds 10 mm, then scales the sum to image pixels.
    const double pixelsPerMm = picture.width() / 210.0;
    auto at = [&](double leftPx, double topPx) {
        return picture.pixelColor(static_cast<int>((10 + QRPixelsToMm(leftPx)) * pixelsPerMm),
                                  static_cast<int>((10 + QRPixelsToMm(topPx)) * pixelsPerMm));
    };
    // Each sample is 4 px inside a corner: the box spans x 200 to 320 and y 4 to 34. x = 330 lies
    // 10 px to the right of the box.
    EXPECT_EQ(at(204, 8), QColor(Qt::red)) << "near the box's top-left corner";
    EXPECT_EQ(at(316, 30), QColor(Qt::red)) << "near its bottom-right corner";
    EXPECT_EQ(at(330, 19), QColor(Qt::white)) << "beside it";
}

// Opens the 120-row dataset for every device test. The environment variable is removed afterwards,
// so later tests print to the default folder.
class QuickRepDeviceTest : public QuickRepTest {
protected:
    QuickRepDeviceTest() { dataSet.Open(); }
    ~QuickRepDeviceTest() override { unsetenv("TULVA_PDF_DIR"); }

    std::string FolderFile(const char* file) const { return folder.filePath(QString::fromUtf8(file)).toStdString(); }

    QTemporaryDir folder;
};

TEST_F(QuickRepDeviceTest, ExportWritesEveryPageReadableAsText) {
    const std::string pdf = FolderFile("nomes.pdf");
    report.ExportToPdf(pdf);
    const std::string text = tulva::testing::PdfText(pdf);
    EXPECT_NE(text.find("Relação de nomes"), std::string::npos);
    // The newline keeps "Nome 1" from matching inside "Nome 10" or "Nome 120".
    EXPECT_NE(text.find("Nome 1\n"), std::string::npos);
    EXPECT_NE(text.find("Nome 120"), std::string::npos);
    EXPECT_NE(text.find("Página " + std::to_string(report.PageCount())), std::string::npos);
}

// The printer device names its PDF after the report title inside TULVA_PDF_DIR. A second print
// into the same folder gets " (2)" rather than overwriting the first file. SaveToPdf writes to the
// exact path it is given.
TEST_F(QuickRepDeviceTest, PrinterAndPreviewShareTheFirstEnginesDevices) {
    setenv("TULVA_PDF_DIR", folder.path().toLocal8Bit().constData(), 1);
    report.SetReportTitle("Nomes");
    report.Print();
    EXPECT_NE(tulva::testing::PdfText(FolderFile("Nomes.pdf")).find("Nome 120"), std::string::npos)
        << "the printer device honours TULVA_PDF_DIR";

    qrSetPreviewHook([&](TQRPreview& preview) {
        preview.Print();
        preview.SaveToPdf(FolderFile("salvo.pdf"));
    });
    report.PreviewModal();
    EXPECT_NE(tulva::testing::PdfText(FolderFile("Nomes (2).pdf")).find("Nome 120"), std::string::npos)
        << "printing from the preview never replaces a file";
    EXPECT_NE(tulva::testing::PdfText(FolderFile("salvo.pdf")).find("Relação de nomes"), std::string::npos);
}

TEST_F(QuickRepDeviceTest, AFileThatCannotBeWrittenIsReportedByName) {
    // The subfolder does not exist, so the export cannot create the file. The error message must
    // name the full path.
    const std::string pdf = FolderFile("sem-pasta/nomes.pdf");
    try {
        report.ExportToPdf(pdf);
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(pdf), std::string::npos) << e.Message();
    }
}

// A write cut off (here by a limit on the file's size, as a full disk cuts
// it) leaves the last good file whole and nothing beside it.
TEST_F(QuickRepDeviceTest, AnExportCutOffLeavesTheLastGoodFile) {
    const std::string pdf = FolderFile("nomes.pdf");
    report.ExportToPdf(pdf);
    QFile written(QString::fromStdString(pdf));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray good = written.readAll();
    written.close();

    std::string error;
    {
        // The size limit applies only inside this block, so the good file can be read back after
        // the block without it.
        const testsupport::FileSizeLimit limit(4096);
        try {
            report.ExportToPdf(pdf);
        } catch (const Exception& e) {
            error = e.Message();
        }
    }
    EXPECT_EQ(error, "Cannot create file \"" + pdf + "\"");
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll() == good) << "the last good file was changed";
    // Hidden files are listed too, so any partial or temporary file left beside nomes.pdf would
    // fail this check.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"nomes.pdf"});
}

// Deleting the dataset must clear both the report's reference and the DB text's reference, leaving
// neither pointing at freed memory.
TEST_F(QuickRepTest, AFreedDataSetLeavesTheReportAndItsFields) {
    auto* owned = new NamesDataSet(1);
    report.SetDataSet(owned);
    name->SetDataSet(owned);
    delete owned;
    EXPECT_EQ(report.DataSet(), nullptr);
    EXPECT_EQ(name->DataSet(), nullptr);
}

}  // namespace
