/*
 * Tests the grid control over the DxDataTest fixture. GridTest adds a grid whose one level shows a
 * table view bound to the query, with six columns from kColumns and the footer on. The checks go
 * through the view's own API and also through the QTableView inside the grid, whose model must
 * follow opens, closes, inserts, deletes, hidden and deleted columns, and moves of the dataset.
 * Further cases cover footer summaries, focus synced both ways with clicks, a grid on a page
 * opened later, a refused move, the empty-view text and its localizer, free order of deletion for
 * view, level and grid, batched layout, and the drawn look.
 */
#include "DxTestSupport.h"

#include "platform/dx/cxGrid.h"
#include "platform/dx/cxLocalizer.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/StandardTexts.h"
#include "tests/support/TabSheets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <QHeaderView>
#include <QTableView>

#include <fstream>

namespace {

struct ColumnSpec {
    const char* caption;
    const char* field;
    int width;
};

// Order and widths matter: the tests compare table column i with entry i.
const ColumnSpec kColumns[] = {
    {"Empresa", "CODIGO_EMPRESA", 76},
    {"Data", "DATA", 74},
    {"Chave", "CHAVE", 69},
    {"Espécie", "ESPECIE", 126},
    {"Documento", "DOCUMENTO", 146},
    {"Descrição", "DESCRICAO", 220},
};

}  // namespace

// A grid with one level showing a table view of the inconsistencies, as
// the accounting-inconsistency list has it.
class GridTest : public DxDataTest {
protected:
    void SetUp() override {
        DxDataTest::SetUp();
        grid_ = Control<TcxGrid>("cxGrid1");
        grid_->SetAlign(alClient);
        view_ = new TcxGridDBTableView(form_);
        view_->SetName("cxGrid1DBTableView1");
        view_->DataController().SetDataSource(source_);
        view_->OptionsView().SetFooter(true);
        // Columns are created in kColumns order, so Column(i) matches kColumns[i] until one is
        // hidden or deleted.
        for (const ColumnSpec& spec : kColumns) {
            TcxGridDBColumn* column = view_->CreateColumn();
            column->SetCaption(spec.caption);
            column->DataBinding().SetFieldName(spec.field);
            column->SetWidth(spec.width);
            column->SetHeaderAlignmentHorz(taCenter);
        }
        grid_->Levels().Add()->SetGridView(view_);
        form_->Show();
    }

    TcxGridDBColumn* Column(int index) const { return view_->Columns(index); }
    // Returns the first QTableView found inside the grid's widget.
    QTableView* Table() const { return grid_->Widget()->findChild<QTableView*>(); }

    TcxGrid* grid_ = nullptr;
    TcxGridDBTableView* view_ = nullptr;
};

TEST_F(GridTest, TableViewShowsTheQueryRowsUnderItsColumns) {
    EXPECT_EQ(view_->RowCount(), 0);
    query_->Open();
    EXPECT_EQ(grid_->ActiveView(), view_);
    EXPECT_EQ(view_->Control(), grid_);
    ASSERT_EQ(view_->RowCount(), 6);
    QTableView* table = Table();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->model()->rowCount(), 6);
    ASSERT_EQ(table->model()->columnCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(kColumns[i].caption);
        EXPECT_EQ(table->model()->headerData(i, Qt::Horizontal).toString().toStdString(), kColumns[i].caption);
        EXPECT_EQ(table->columnWidth(i), kColumns[i].width);
        const auto alignment = table->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt();
        EXPECT_TRUE(alignment & Qt::AlignHCenter);
    }
    EXPECT_EQ(view_->DisplayText(0, Column(0)), "1");
    EXPECT_EQ(view_->DisplayText(0, Column(1)), "01/03/2024");
    EXPECT_EQ(view_->DisplayText(5, Column(5)), "Período fechado");
    EXPECT_EQ(table->model()->index(2, 3).data().toString().toStdString(), "NF");
    EXPECT_EQ(view_->DisplayText(1, Column(1)), "") << "a null date shows nothing";
    // Row 6 is one past the last of the six rows, and it shows "" instead of failing.
    EXPECT_EQ(view_->DisplayText(6, Column(0)), "") << "past the last row";

    Column(2)->SetVisible(false);
    EXPECT_EQ(view_->VisibleColumnCount(), 5);
    // A hidden column leaves the model, so model column 2 is now the former fourth, "Espécie".
    EXPECT_EQ(table->model()->headerData(2, Qt::Horizontal).toString().toStdString(), "Espécie");
    query_->Close();
    EXPECT_EQ(view_->RowCount(), 0);
}

TEST_F(GridTest, RowsFollowInsertsAndDeletes) {
    query_->Open();
    query_->Last();
    // Last then Delete removes the sixth row. The appended row then comes last, as index 5.
    query_->Delete();
    EXPECT_EQ(view_->RowCount(), 5);
    query_->Append();
    query_->FieldByName("CODIGO_EMPRESA")->SetAsFloat(9);
    query_->Post();
    EXPECT_EQ(view_->RowCount(), 6);
    EXPECT_EQ(view_->DisplayText(5, Column(0)), "9");
}

struct FooterCase {
    const char* name;
    TcxSummaryKind kind;
    const char* field;  // empty: the column's
    const char* format;
    const char* expected;
};

class FooterTest : public GridTest, public ::testing::WithParamInterface<FooterCase> {};

TEST_P(FooterTest, ShowsTheSummaryUnderItsColumnInItsFormat) {
    const FooterCase& c = GetParam();
    // The item is added under column 0. An empty field name makes it summarise that column's
    // field, CODIGO_EMPRESA.
    TcxGridDBTableSummaryItem* item =
        view_->DataController().Summary().FooterSummaryItems().Add(Column(0), c.kind, c.format);
    item->SetFieldName(c.field);
    query_->Open();
    EXPECT_EQ(view_->FooterText(Column(0)), c.expected);
    EXPECT_EQ(view_->FooterText(Column(1)), "") << "no summary under the second column";
}

INSTANTIATE_TEST_SUITE_P(Kinds, FooterTest,
                         ::testing::Values(FooterCase{"CountInTheListsFormat", skCount, "", "Total:,0", "Total:6"},
                                           FooterCase{"CountWithoutFormat", skCount, "", "", "6"},
                                           FooterCase{"SumSkipsNullsWithThousands", skSum, "VALOR", ",0.00",
                                                      "1.250,50"},
                                           FooterCase{"SumOfTheColumnsField", skSum, "", "0", "12"},
                                           FooterCase{"NoneShowsNothing", skNone, "", "Total:,0", ""}),
                         CaseName());

TEST_F(GridTest, FooterFollowsTheDataAndItsSwitch) {
    view_->DataController().Summary().FooterSummaryItems().Add(Column(0), skCount, "Total:,0");
    EXPECT_EQ(view_->FooterText(Column(0)), "") << "closed";
    query_->Open();
    // Deleting the first row leaves five, so the count reads "Total:5".
    query_->Delete();
    EXPECT_EQ(view_->FooterText(Column(0)), "Total:5");
    view_->OptionsView().SetFooter(false);
    EXPECT_EQ(view_->FooterText(Column(0)), "");
    view_->OptionsView().SetFooter(true);
    // Deleting a column leaves its summary item in place, with no column.
    delete Column(0);
    EXPECT_EQ(view_->DataController().Summary().FooterSummaryItems().Items(0)->Column(), nullptr);
    EXPECT_EQ(view_->ColumnCount(), 5);
}

TEST_F(GridTest, FocusedRowFollowsTheDatasetAndClicksMoveIt) {
    form_->Show();
    query_->Open();
    QTableView* table = Table();
    EXPECT_EQ(view_->DataController().FocusedRecordIndex(), 0);
    EXPECT_EQ(table->currentIndex().row(), 0);
    query_->Next();
    query_->Next();
    EXPECT_EQ(view_->DataController().FocusedRecordIndex(), 2);
    EXPECT_EQ(table->currentIndex().row(), 2);
    EXPECT_TRUE(table->selectionModel()->isRowSelected(2, {}));

    // Row index 4 is the fifth record, so RecNo, which counts from 1, becomes 5.
    tulva::testing::WindowClickCell(table, 4, 1);
    EXPECT_EQ(query_->RecNo(), 5);

    // Setting the focused index moves the dataset too: index 1 gives RecNo 2.
    view_->DataController().SetFocusedRecordIndex(1);
    EXPECT_EQ(query_->RecNo(), 2);
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_TRUE(errors_.empty());
}

// A grid on a page not opened yet shows, as the page first opens, the rows,
// column widths and focused row of that moment, and its clicks move the
// dataset.
TEST_F(GridTest, AGridOnAPageOpenedLaterShowsItsRowsAsTheyAreThen) {
    grid_->SetAlign(alNone);
    auto* pages = Control<TPageControl>("PageControl1");
    pages->SetBounds(0, 0, 600, 300);
    const auto sheets = tulva::testing::AddPages(form_, pages, {"Geral", "Inconsistências"});
    auto* later = new TcxGrid(form_);
    later->SetName("cxGrid2");
    later->SetParent(sheets[1]);
    later->SetAlign(alClient);
    auto* laterView = new TcxGridDBTableView(form_);
    laterView->DataController().SetDataSource(source_);
    TcxGridDBColumn* empresa = laterView->CreateColumn();
    empresa->DataBinding().SetFieldName("CODIGO_EMPRESA");
    empresa->SetWidth(90);
    later->Levels().Add()->SetGridView(laterView);
    query_->Open();
    // Three Next calls put the dataset on row index 3 before the page is ever shown.
    for (int i = 0; i < 3; ++i) query_->Next();
    tulva::testing::WindowClickTab(pages, 1);
    ASSERT_EQ(pages->ActivePage(), sheets[1]);
    auto* table = later->Widget()->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->model(), nullptr);
    EXPECT_EQ(table->model()->rowCount(), 6);
    EXPECT_EQ(table->columnWidth(0), 90);
    EXPECT_EQ(table->currentIndex().row(), 3);
    tulva::testing::WindowClickCell(table, 5, 0);
    EXPECT_EQ(query_->RecNo(), 6);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(GridTest, AMoveTheDatasetRefusesReachesTheApplicationAndKeepsTheRow) {
    form_->Show();
    query_->Open();
    query_->BeforeScroll = [](TDataSet*) { throw Exception("Registro bloqueado"); };
    QTableView* table = Table();
    // BeforeScroll throws, so the move is refused. The table goes back to row 0, and the message
    // reaches errors_ exactly once.
    table->setCurrentIndex(table->model()->index(3, 0));
    EXPECT_EQ(query_->RecNo(), 1);
    EXPECT_EQ(table->currentIndex().row(), 0);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0], "Registro bloqueado");
}

TEST_F(GridTest, EmptyViewTextIsInTheStandardLanguageUnlessTheGridsLocalizerHasOne) {
    for (auto [language, text] : {std::pair{2, "<No hay datos para mostrar>"}, std::pair{3, "<No data to display>"},
                                  std::pair{1, "<Nenhum dado para exibir>"}}) {
        // Each standard language gives its own text.
        vcl::SetStandardLanguage(language);
        EXPECT_EQ(grid_->NoDataText(), text);
    }
    const testsupport::TempFolder folder{"dx-grid"};
    const std::string file = folder.File("localizer.ini");
    // The file has an English section first and a Portuguese one second. Language index 1 below
    // selects the second.
    std::ofstream(file) << "[English]\n[Português]\nscxGridNoDataInfoText=<Sem dados>\n";
    auto* localizer = new TcxLocalizer(form_);
    localizer->LoadFromFile(file);
    localizer->SetLanguageIndex(1);
    grid_->SetLocalizer(localizer);
    // Until the localizer is active, the grid keeps its standard text.
    EXPECT_EQ(grid_->NoDataText(), "<Nenhum dado para exibir>") << "inactive localizer";
    localizer->SetActive(true);
    EXPECT_EQ(grid_->NoDataText(), "<Sem dados>");
    // Deleting the localizer clears the grid's pointer to it.
    delete localizer;
    EXPECT_EQ(grid_->Localizer(), nullptr);
    EXPECT_EQ(grid_->NoDataText(), "<Nenhum dado para exibir>");
}

TEST_F(GridTest, ViewGridAndLevelMayGoInAnyOrder) {
    query_->Open();
    // Deleting the view clears it from the level and from the grid.
    delete view_;
    EXPECT_EQ(grid_->ActiveView(), nullptr);
    EXPECT_EQ(grid_->Levels().Items(0)->GridView(), nullptr);

    auto* second = new TcxGridDBTableView(form_);
    second->DataController().SetDataSource(source_);
    grid_->Levels().Items(0)->SetGridView(second);
    EXPECT_EQ(Table()->model()->rowCount(), 6);
    // After the grid goes, the view is detached but still bound, so it follows the dataset to
    // index 1.
    delete grid_;
    EXPECT_EQ(second->Control(), nullptr);
    query_->Next();
    EXPECT_EQ(second->DataController().FocusedRecordIndex(), 1);
}

TEST_F(GridTest, AViewMovedToAnotherLevelLeavesTheFirst) {
    TcxGridLevel* second = grid_->Levels().Add();
    // A view sits in one level at a time, so setting it on the second level takes it off the
    // first.
    second->SetGridView(view_);
    EXPECT_EQ(grid_->Levels().Items(0)->GridView(), nullptr);
    EXPECT_EQ(second->GridView(), view_);
    EXPECT_EQ(grid_->ActiveView(), nullptr) << "the grid shows its first level";
}

TEST_F(GridTest, ChangesInsideAnUpdateAreLaidOutOnceAtItsEnd) {
    query_->Open();
    int resets = 0;
    const QMetaObject::Connection counting =
        QObject::connect(Table()->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // Updates nest, so the model is reset only when the outer EndUpdate brings the count back to
    // zero.
    view_->BeginUpdate();
    view_->BeginUpdate();
    TcxGridDBColumn* added = view_->CreateColumn();
    added->DataBinding().SetFieldName("CHAVE");
    added->SetCaption("Chave de novo");
    added->SetWidth(90);
    Column(1)->SetVisible(false);
    delete Column(0);
    query_->Next();
    view_->EndUpdate();
    EXPECT_EQ(resets, 0) << "an inner end leaves the layout to the outer one";
    view_->EndUpdate();
    EXPECT_EQ(resets, 1);
    QObject::disconnect(counting);

    QAbstractItemModel* model = Table()->model();
    // Of the original six columns, Empresa is deleted and Data hidden. That leaves Chave, Espécie,
    // Documento and Descrição, with the added column last, five in all.
    ASSERT_EQ(model->columnCount(), 5);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString().toStdString(), "Chave");
    EXPECT_EQ(model->headerData(4, Qt::Horizontal).toString().toStdString(), "Chave de novo");
    EXPECT_EQ(Table()->columnWidth(4), 90);
    EXPECT_EQ(model->index(0, 4).data(), model->index(0, 0).data()) << "both show the key";
    EXPECT_EQ(Table()->currentIndex().row(), 1) << "the row the dataset moved to while updating";
}

// The suite's look: titles shaded and bordered, cells ruled in its colours,
// both in the form's font as the grid's other controls are.
TEST_F(GridTest, TitlesAndCellsShowTheSuitesLookInTheFormsFont) {
    query_->Open();
    form_->Show();
    QTableView* table = Table();
    QHeaderView* header = table->horizontalHeader();
    EXPECT_EQ(table->font(), form_->Widget()->font());
    EXPECT_EQ(header->font(), form_->Widget()->font());
    // The expected 7 pixels are 3 above the caption, 3 below it and 1 for the line under it.
    EXPECT_EQ(header->height(), QFontMetrics(header->font()).height() + 7) << "3 px around the caption, a line under";

    const QImage titles = header->grab().toImage();
    // The pixel near the top must be lighter than the one near the bottom.
    EXPECT_GT(titles.pixelColor(2, 0).lightness(), titles.pixelColor(2, header->height() - 2).lightness())
        << "shaded from light down";
    // This is the first section's right edge at half height.
    EXPECT_EQ(titles.pixelColor(header->sectionSize(0) - 1, header->height() / 2), QColor(0x9E, 0xB6, 0xCE));
    EXPECT_EQ(titles.pixelColor(2, header->height() - 1), QColor(0x8B, 0xA0, 0xBC));
    const QImage cells = table->viewport()->grab().toImage();
    // This is the pixel at column 0's right edge, just below the first row.
    EXPECT_EQ(cells.pixelColor(table->columnWidth(0) - 1, table->rowHeight(0) + 2), QColor(0xD0, 0xDC, 0xEC));
}
