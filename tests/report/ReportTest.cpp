/*
 * Tests a second report engine whose detail rows come from a pipeline, with layout given in
 * millimetres. Rows supplies string rows through IppRowSource, and the fixture lays out a title
 * and rule in the header and a code and a stretching memo in the detail. PreviewTexts installs a
 * global hook and calls Print, which previews on the default device, then returns each page's
 * texts. Layout tests call ppengine::Generate directly to read positions. The printer tests set
 * TULVA_PDF_DIR to a temporary folder and inspect the PDF files written there. The final fixture
 * feeds the pipeline from a TDataSet through a TDataSource instead of Rows.
 */
#include "platform/db/DB.h"
#include "platform/report/ppEngine.h"
#include "platform/report/ppPreview.h"
#include "platform/report/ppReport.h"
#include "platform/report/ppText.h"
#include "platform/vcl/VclScript.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

namespace {

// Rows as a dataset would hand them over.
class Rows : public IppRowSource {
public:
    using Row = std::map<std::string, std::string>;
    explicit Rows(std::vector<Row> rows) : rows_(std::move(rows)) {}

    // First, Eof and Next walk an index over the rows. DisplayText uses at(), so reading past the
    // end or reading an unknown field throws std::out_of_range.
    void First() override { at_ = 0; }
    bool Eof() const override { return at_ >= rows_.size(); }
    void Next() override { ++at_; }
    std::string DisplayText(const std::string& fieldName) const override { return rows_.at(at_).at(fieldName); }
    // Here both accessors give the same string. The DataSource test below is where display
    // formatting actually shows up.
    std::string AsString(const std::string& fieldName) const override { return DisplayText(fieldName); }

private:
    std::vector<Row> rows_;
    std::size_t at_ = 0;
};

// Words(3) gives "w1 w2 w3", and Words(0) gives an empty string. The words are distinct, so a
// lost, repeated or reordered word shows up when the text is rejoined.
std::string Words(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += (i > 1 ? " " : "") + ("w" + std::to_string(i));
    return text;
}

// A list in the shape of the inconsistency report: a title in the header,
// a code and a stretching description per row.
class ReportTest : public ::testing::Test {
protected:
    // Bounds are in millimetres: the title is right-aligned in a box from 100 to 197, and the memo
    // is 85.5 mm wide starting at 108.
    ReportTest() {
        report.SetDataPipeline(&pipeline);
        report.HeaderBand()->SetHeight(20);
        title->SetCaption("Relação");
        title->SetBounds(100, 2, 97, 6);
        title->SetAlignment(taRightJustify);
        title->Font().Size = 14;
        rule->SetBounds(0, 10, 197.3, 1);

        report.DetailBand()->SetHeight(4);
        code->SetDataPipeline(&pipeline);
        code->SetDataField("CODIGO");
        code->SetBounds(0.5, 0, 11.1, 4);
        code->SetAlignment(taRightJustify);
        memo->SetDataPipeline(&pipeline);
        memo->SetDataField("DESCRICAO");
        memo->SetBounds(108, 0, 85.5, 4);
        memo->SetStretch(true);
        // The cast gives the initializer list a single element type, so both components can get
        // the 8-point font in one loop.
        for (TppTextComponent* text : {static_cast<TppTextComponent*>(code), static_cast<TppTextComponent*>(memo)})
            text->Font().Size = 8;
    }

    ~ReportTest() override { ppSetPreviewHook({}); }

    // Use may also run from inside BeforePrint, which lets a handler swap the rows before the
    // pages are built.
    void Use(std::vector<Rows::Row> rows) {
        data = std::make_unique<Rows>(std::move(rows));
        pipeline.SetRowSource(data.get());
    }

    // Prints to the screen and returns the texts of every page.
    std::vector<std::vector<std::string>> PreviewTexts() {
        std::vector<std::vector<std::string>> pages;
        ppSetPreviewHook([&](TppPreview& preview) {
            for (int page = 1; page <= preview.PageCount(); ++page) pages.push_back(preview.PageTexts(page));
        });
        report.Print();
        return pages;
    }

    TppReport report{nullptr};
    TppBDEPipeline pipeline{nullptr};
    TppLabel* title = new TppLabel(report.HeaderBand());
    TppLine* rule = new TppLine(report.HeaderBand());
    TppDBText* code = new TppDBText(report.DetailBand());
    TppDBMemo* memo = new TppDBMemo(report.DetailBand());
    std::unique_ptr<Rows> data;
};

// Texts come in page order: the title, then each row's code followed by its memo.
TEST_F(ReportTest, ShortRowsShareOnePageUnderTheHeader) {
    Use({{{"CODIGO", "1"}, {"DESCRICAO", "curta"}}, {{"CODIGO", "2"}, {"DESCRICAO", "outra"}}});
    const auto pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"Relação", "1", "curta", "2", "outra"}));
}

// A 3000-word memo cannot fit on one page. Joining every page's memo lines must give back the
// exact text, with the header repeated on each page.
TEST_F(ReportTest, LongMemoStretchesOverPagesWithoutLosingALine) {
    const std::string longText = Words(3000);
    Use({{{"CODIGO", "7"}, {"DESCRICAO", longText}}, {{"CODIGO", "8"}, {"DESCRICAO", "fim"}}});
    const auto pages = PreviewTexts();
    ASSERT_GT(pages.size(), 1u);

    std::string printed;
    for (const auto& page : pages) {
        EXPECT_EQ(page.front(), "Relação") << "the header opens every page";
        for (std::size_t i = 1; i < page.size(); ++i) {
            // No generated word such as "w12" can equal "7", "8" or "fim", so skipping these texts
            // removes only the codes and the second row.
            if (page[i] == "7" || page[i] == "8" || page[i] == "fim") continue;
            printed += (printed.empty() ? "" : " ") + page[i];
        }
    }
    EXPECT_EQ(printed, longText);
    EXPECT_EQ(pages.back().back(), "fim") << "the next row follows the memo's end";
    EXPECT_EQ(std::count(pages[0].begin(), pages[0].end(), "7"), 1) << "fixed texts print once";
}

// The gap between the baselines of the codes "1" and "2" equals the printed height of the first
// row's band.
TEST_F(ReportTest, StretchingMemoMakesItsBandHigher) {
    auto bandSpan = [&](const std::string& description) {
        Use({{{"CODIGO", "1"}, {"DESCRICAO", description}}, {{"CODIGO", "2"}, {"DESCRICAO", "x"}}});
        const ppengine::Document document = ppengine::Generate(report);
        double first = 0, second = 0;
        for (const ppengine::TextRun& run : document.pages.at(0).texts) {
            if (run.text == "1") first = run.baseline;
            if (run.text == "2") second = run.baseline;
        }
        return second - first;
    };
    // Baselines are sums of millimetres: equal up to rounding.
    EXPECT_NEAR(bandSpan("x"), 4, 1e-9) << "the band's own height";
    // Sixty words wrap to more than two 4 mm lines at 8 points, so the stretched band must exceed
    // 8 mm.
    EXPECT_GT(bandSpan(Words(60)), 8) << "a memo of several lines";

    memo->SetStretch(false);
    EXPECT_NEAR(bandSpan(Words(60)), 4, 1e-9) << "without stretching the band keeps its height";
}

// A fixed 8 mm box at 8 points holds two lines. Everything beyond those two lines is dropped
// rather than carried to another page.
TEST_F(ReportTest, MemoWithoutStretchingPrintsOnlyTheLinesItsBoxHolds) {
    memo->SetStretch(false);
    memo->SetBounds(108, 0, 85.5, 8);
    Use({{{"CODIGO", "1"}, {"DESCRICAO", Words(200)}}});
    const auto pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 4u) << "title, code and the two lines 8 mm hold at 8 points";
    EXPECT_EQ(pages[0][2].substr(0, 6), "w1 w2 ");
}

// As the conference report's observations: lines break between words; only
// a word longer than the line is split.
TEST_F(ReportTest, MemoBreaksBetweenWordsAndSplitsOnlyAWordLongerThanTheLine) {
    // With character wrap on, a word wider than the 22 mm box may be split. The test still expects
    // ordinary words to wrap only at blanks.
    memo->SetCharWrap(true);
    memo->SetBounds(108, 0, 22, 4);
    const std::string words = "O pedido deve ser conferido integralmente antes do embarque na origem";
    const std::string longWord = "Paralelepipedoparalelepipedoparalelepipedo";
    Use({{{"CODIGO", "1"}, {"DESCRICAO", words + " " + longWord}}});
    const auto pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    const std::vector<std::string> lines(pages[0].begin() + 2, pages[0].end());  // after the title and the code
    std::string joined;
    std::size_t line = 0;
    // Takes lines until their joined length reaches that of the words. When every break fell on a
    // blank, rejoining with single spaces rebuilds the sentence exactly.
    for (; line < lines.size() && joined.size() < words.size(); ++line)
        joined += (joined.empty() ? "" : " ") + lines[line];
    EXPECT_EQ(joined, words) << "every line of the words ends at a blank";
    ASSERT_GE(lines.size() - line, 2u) << "the long word takes more than one line";
    std::string split;
    // The long word's pieces are joined with no blank, so splitting must neither drop nor add
    // characters.
    for (; line < lines.size(); ++line) split += lines[line];
    EXPECT_EQ(split, longWord);
}

// With no pipeline the detail prints once, and the code and the memo each give an empty text.
TEST_F(ReportTest, RowlessReportPrintsItsDetailOnce) {
    report.SetDataPipeline(nullptr);
    const auto pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"Relação", "", ""}));
}

struct AlignmentCase {
    TAlignment alignment;
    bool autoSize;
    // Where the text's left edge lies, as a share of the room its box leaves
    // beside it (0 at the box's left edge, 1 with its right edge at the box's).
    double shareOfRoom;
};

void PrintTo(const AlignmentCase& c, std::ostream* os) {
    // Indexed by the alignment value, so the array follows TAlignment's left, right, center order.
    static const char* const names[] = {"left", "right", "center"};
    *os << names[c.alignment] << (c.autoSize ? ", auto-sized" : ", fixed");
}

class AlignmentTest : public ReportTest, public ::testing::WithParamInterface<AlignmentCase> {};

// The caption is wider than its 20 mm box, so the room beside it is negative. Right alignment
// moves the text left of the box: with a 60 mm text, x = boxLeft + 1 * (20 - 60) = boxLeft - 40.
TEST_P(AlignmentTest, TextKeepsTheEdgeItsAlignmentNames) {
    report.SetDataPipeline(nullptr);
    title->SetCaption("Um título bem mais largo que a caixa");
    title->SetBounds(50, 2, 20, 6);
    title->SetAlignment(GetParam().alignment);
    title->SetAutoSize(GetParam().autoSize);

    const ppengine::TextRun run = ppengine::Generate(report).pages.at(0).texts.at(0);
    // Run positions are page coordinates, so the box's left edge includes the printer's left
    // margin.
    const double boxLeft = report.PrinterSetup().MarginLeft + 50;
    const double textWidth = ppengine::TextMetrics(title->Font()).Width(title->Caption());
    ASSERT_GT(textWidth, 20) << "the text must be wider than its box";
    EXPECT_NEAR(run.x, boxLeft + GetParam().shareOfRoom * (20 - textWidth), 1e-9);
    EXPECT_EQ(run.clipped, !GetParam().autoSize) << "only a fixed box cuts its text";
}

INSTANTIATE_TEST_SUITE_P(Cases, AlignmentTest,
                         ::testing::Values(AlignmentCase{taLeftJustify, true, 0},
                                           AlignmentCase{taLeftJustify, false, 0},
                                           AlignmentCase{taRightJustify, true, 1},
                                           AlignmentCase{taRightJustify, false, 1},
                                           AlignmentCase{taCenter, true, 0.5}));

// The pipeline starts empty. The handler's new caption and new row both appear, which shows the
// pages are built only after BeforePrint returns.
TEST_F(ReportTest, BeforePrintRunsBeforeThePagesAreMade) {
    Use({});
    std::vector<std::string> seen;
    report.BeforePrint = [&](TObject* sender) {
        EXPECT_EQ(sender, &report);
        title->SetCaption("Empresa 1");
        Use({{{"CODIGO", "5"}, {"DESCRICAO", "linha"}}});
    };
    const auto pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"Empresa 1", "5", "linha"}));
}

TEST_F(ReportTest, AScriptedRunNeverWaitsOnThePreview) {
    Use({{{"CODIGO", "1"}, {"DESCRICAO", "linha"}}});
    VclScript::SetScripted(true);
    report.Print();
    // Resetting before the check keeps later tests in the non-scripted state even if the
    // expectation fails.
    VclScript::Reset();
    EXPECT_EQ(report.PageCount(), 1);
}

// A one-page memo of 3000 words yields several pages. LastPage, NextPage past the end and
// GotoPage(0) must all stay within 1 to PageCount.
TEST_F(ReportTest, PreviewNavigationStaysWithinThePages) {
    Use({{{"CODIGO", "1"}, {"DESCRICAO", Words(3000)}}});
    std::vector<int> visited;
    ppSetPreviewHook([&](TppPreview& preview) {
        visited.push_back(preview.AbsolutePageNo());
        preview.LastPage();
        visited.push_back(preview.AbsolutePageNo());
        preview.NextPage();
        visited.push_back(preview.AbsolutePageNo());
        preview.GotoPage(0);
        visited.push_back(preview.AbsolutePageNo());
        preview.SetZoomPercentage(150);
        EXPECT_EQ(preview.ZoomPercentage(), 150);
    });
    report.Print();
    const int last = report.PageCount();
    ASSERT_GT(last, 1);
    EXPECT_EQ(visited, (std::vector<int>{1, last, last, 1}));
}

int PdfPageCount(const QByteArray& pdf) {
    const std::string text = pdf.toStdString();
    // Matches page objects only. The lookahead rejects "/Pages" and any longer name that begins
    // with "/Page".
    const std::regex page(R"(/Type\s*/Page(?![s\w]))");
    return static_cast<int>(
        std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

// An unreadable file gives an empty array, so the callers' checks fail instead of throwing.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PrinterDeviceTest : public ReportTest {
protected:
    // The variable is set before any test body prints, so every printer-device PDF lands in this
    // temporary folder.
    PrinterDeviceTest() { setenv("TULVA_PDF_DIR", folder.path().toLocal8Bit().constData(), 1); }
    ~PrinterDeviceTest() override { unsetenv("TULVA_PDF_DIR"); }

    QTemporaryDir folder;
};

TEST_F(PrinterDeviceTest, PrintsToAPdfFileWithEveryPage) {
    Use({{{"CODIGO", "1"}, {"DESCRICAO", Words(3000)}}});
    // DocumentName becomes the PDF's file name in the folder.
    report.PrinterSetup().DocumentName = "Inconsistências";
    report.SetDeviceType(dtPrinter);
    report.Print();

    const QByteArray pdf = Contents(folder.filePath(QStringLiteral("Inconsistências.pdf")));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_GT(report.PageCount(), 1);
    EXPECT_EQ(PdfPageCount(pdf), report.PageCount());
}

// When no DocumentName is set the file is called "Report". Printing twice keeps the first file and
// names the second "Report (2)".
TEST_F(PrinterDeviceTest, DeviceStaysAsSetAndNoFileIsReplaced) {
    Use({{{"CODIGO", "1"}, {"DESCRICAO", "x"}}});
    report.SetDeviceType(dtPrinter);
    ppSetPreviewHook([](TppPreview&) { FAIL() << "a printer report never previews"; });
    report.Print();
    report.Print();

    EXPECT_EQ(report.DeviceType(), "Printer");
    EXPECT_TRUE(Contents(folder.filePath(QStringLiteral("Report.pdf"))).startsWith("%PDF-"));
    EXPECT_TRUE(Contents(folder.filePath(QStringLiteral("Report (2).pdf"))).startsWith("%PDF-"));
}

// On the default device, printing from the preview writes a one-page PDF through the printer
// device.
TEST_F(PrinterDeviceTest, PreviewPrintsThroughThePrinterDevice) {
    Use({{{"CODIGO", "1"}, {"DESCRICAO", "x"}}});
    ppSetPreviewHook([](TppPreview& preview) { preview.Print(); });
    report.Print();
    EXPECT_EQ(PdfPageCount(Contents(folder.filePath(QStringLiteral("Report.pdf")))), 1);
}

// An unknown device name throws and leaves the earlier device in place.
TEST_F(ReportTest, UnknownDeviceIsRefusedAndTheDeviceKept) {
    report.SetDeviceType(dtPrinter);
    EXPECT_THROW(report.SetDeviceType("Archive"), Exception);
    EXPECT_EQ(report.DeviceType(), "Printer");
}

// Deleting the pipeline clears the references held by both the report and the DB text.
TEST_F(ReportTest, FreedPipelineLeavesTheReport) {
    auto* owned = new TppBDEPipeline(nullptr);
    report.SetDataPipeline(owned);
    code->SetDataPipeline(owned);
    delete owned;
    EXPECT_EQ(report.DataPipeline(), nullptr);
    EXPECT_EQ(code->DataPipeline(), nullptr);
}

// A dataset over rows held in memory.
class MemoryDataSet : public TDataSet {
public:
    MemoryDataSet() : TDataSet(nullptr) {}

protected:
    // The first memo value contains a newline, so it prints as two lines.
    void OpenCursor(std::vector<TColumn>& columns, std::vector<std::vector<Variant>>& rows) override {
        columns = {{"CODIGO", ftFloat, 0}, {"DESCRICAO_ERRO", ftMemo, 0}};
        rows = {{Variant(1.0), Variant("primeira\nsegunda")}, {Variant(2.0), Variant("terceira")}};
    }
};

class DataSourcePipelineTest : public ReportTest {
protected:
    // Repoints the fixture's code and memo fields to this dataset's column names.
    DataSourcePipelineTest() {
        source.SetDataSet(&dataSet);
        pipeline.SetDataSource(&source);
        code->SetDataField("CODIGO");
        memo->SetDataField("DESCRICAO_ERRO");
    }

    MemoryDataSet dataSet;
    TDataSource source{nullptr};
};

// The "000" display format prints code 1 as "001", which shows the pipeline reads display text
// rather than raw values.
TEST_F(DataSourcePipelineTest, PrintsTheOpenDataSetsRowsAsShown) {
    dataSet.Open();
    static_cast<TNumericField*>(dataSet.FieldByName("CODIGO"))->SetDisplayFormat("000");
    const auto pages = PreviewTexts();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0], (std::vector<std::string>{"Relação", "001", "primeira", "segunda", "002", "terceira"}));
}

// A closed dataset yields no rows, so not even the detail prints. Only the header title is left,
// unlike a report with no pipeline at all.
TEST_F(DataSourcePipelineTest, ClosedDataSetHasNoRows) {
    EXPECT_EQ(PreviewTexts(), (std::vector<std::vector<std::string>>{{"Relação"}}));
}

// Freeing the source clears the pipeline's reference, and a pipeline without a source reports Eof.
TEST_F(DataSourcePipelineTest, FreedDataSourceLeavesThePipeline) {
    auto* owned = new TDataSource(nullptr);
    pipeline.SetDataSource(owned);
    delete owned;
    EXPECT_EQ(pipeline.DataSource(), nullptr);
    EXPECT_TRUE(pipeline.Eof());
}

}  // namespace
