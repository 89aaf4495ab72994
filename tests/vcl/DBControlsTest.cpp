/*
 * Tests data-aware controls and the data grid against a SQLite file. Each fixture creates a fresh
 * GRUPO table of three rows in its own temporary folder, and a driver registered once opens that
 * file through the database's PATH parameter. The fixture wires a TDatabase, a cached-update
 * TQuery with a TUpdateSQL, and a TDataSource on a library form. Tests create controls with
 * Control or FieldControl, open the query and drive the controls with tulva::testing input. They
 * then check the dataset's state and field values against what the Qt widgets show. DBGridTest
 * adds a grid on the form, already shown, and Repaints records which regions a widget painted
 * again.
 */
#include "VclTestSupport.h"

#include "platform/db/DBTables.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBGrids.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/TabSheets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WindowInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QPaintEvent>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>

#include <sqlite3.h>

#include <vector>

namespace {

// A driver that opens the file named by the PATH connection parameter, then sets the user. When
// PATH is absent, no file is opened.
class FileDriver : public dbengine::Driver {
public:
    void Open(dbengine::Connection& connection, const dbengine::ConnectionParams& params) override {
        for (const auto& [name, value] : params)
            if (name == "PATH") connection.OpenFile(value);
        connection.SetUser("TESTE");
    }
};

// Replaces the whole contents, so a SQL text set twice never keeps earlier lines.
void SetLines(TStrings& strings, const std::vector<std::string>& lines) {
    strings.Clear();
    for (const auto& line : lines) strings.Add(line);
}

// The regions of a widget painted again, from the window system's paint events.
class Repaints : public QObject {
public:
    // The filter is installed on construction and removed on destruction, so the widget must
    // outlive this object.
    explicit Repaints(QWidget* widget) : widget_(widget) { widget->installEventFilter(this); }
    ~Repaints() override { widget_->removeEventFilter(this); }
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Paint regions accumulate as a union over every paint event seen since construction.
        if (event->type() == QEvent::Paint) region += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the event go on to the widget, so it still paints.
        return false;
    }

private:
    QWidget* widget_;
};

// Processes pending events, for at most a second, so that queued repaints and activations have
// happened before the test checks them.
void Settle() { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); }

}  // namespace

// A group table of three rows, a query with cached updates over it and a
// form with a data source.
class DBControlsTest : public VclTest {
protected:
    void SetUp() override {
        VclTest::SetUp();
        // The static initialiser registers the driver only once per process, although SetUp runs
        // for every test.
        static const bool registered = [] {
            dbengine::RegisterDriver("VCLTESTDB", std::make_shared<FileDriver>());
            return true;
        }();
        (void)registered;
        // The file lives in this fixture's own folder, so every test starts from the same three
        // rows: SEQUENCIAL 1, 2, 3 with CODIGO 10, 20, 30.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(
            sqlite3_exec(db,
                         "CREATE TABLE GRUPO (SEQUENCIAL NUMBER PRIMARY KEY, CODIGO NUMBER, DESCRICAO VARCHAR2(30));"
                         "INSERT INTO GRUPO VALUES (1, 10, 'Alfa');"
                         "INSERT INTO GRUPO VALUES (2, 20, 'Beta');"
                         "INSERT INTO GRUPO VALUES (3, 30, 'Gama');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);
        // The queries refer to this database by the name "Data_Base", and with no login prompt,
        // opening it asks nothing.
        database_ = std::make_unique<TDatabase>(nullptr);
        database_->SetDatabaseName("Data_Base");
        database_->SetDriverName("VCLTESTDB");
        database_->SetLoginPrompt(false);
        database_->Params()->Add("PATH=" + path_);

        form_ = LibraryForm();
        update_ = new TUpdateSQL(form_);
        // New values bind by field name, and OLD_SEQUENCIAL binds the key as it was before the
        // edit.
        SetLines(*update_->ModifySQL(),
                 {"update GRUPO set CODIGO = :CODIGO, DESCRICAO = :DESCRICAO", "where SEQUENCIAL = :OLD_SEQUENCIAL"});
        query_ = new TQuery(form_);
        query_->SetDatabaseName("Data_Base");
        SetLines(*query_->SQL(), {"select * from GRUPO order by SEQUENCIAL"});
        // With cached updates, Post keeps a change in the cache, and only ApplyUpdates writes it
        // to the file.
        query_->SetCachedUpdates(true);
        query_->SetUpdateObject(update_);
        source_ = new TDataSource(form_);
        source_->SetDataSet(query_);
    }

    void TearDown() override {
        VclTest::TearDown();
        database_.reset();
    }

    // The form owns the control and is also its parent.
    template <class T> T* Control(const std::string& name) {
        auto* control = new T(form_);
        control->SetName(name);
        control->SetParent(form_);
        return control;
    }

    // A data control on the query's field.
    template <class T> T* FieldControl(const std::string& name, const std::string& field) {
        auto* control = Control<T>(name);
        control->SetDataSource(source_);
        control->SetDataField(field);
        return control;
    }

    // folder_ is declared before path_ because members initialise in declaration order, and path_
    // is built from folder_.
    const testsupport::TempFolder folder_{"vcl-dbcontrols"};
    const std::string path_ = folder_.File("grupo.db");
    std::unique_ptr<TDatabase> database_;
    TForm* form_ = nullptr;
    TUpdateSQL* update_ = nullptr;
    TQuery* query_ = nullptr;
    TDataSource* source_ = nullptr;
};

// The edit's MaxLength comes from the column's width of 30. The written value is checked by
// reopening the query, so it is read back from the file.
TEST_F(DBControlsTest, DataEditFollowsTheRecordAndWritesBackOnExit) {
    auto* descricao = FieldControl<TDBEdit>("DBEdit1", "DESCRICAO");
    auto* other = Control<TEdit>("Edit1");
    other->SetTop(30);
    query_->Open();
    EXPECT_EQ(descricao->Text(), "Alfa");
    EXPECT_EQ(descricao->MaxLength(), 30);
    query_->Next();
    EXPECT_EQ(descricao->Text(), "Beta");

    form_->Show();
    ASSERT_EQ(form_->ActiveControl(), descricao);
    // The whole text is selected first, so the typing replaces "Beta" rather than adding to it.
    descricao->SelectAll();
    tulva::testing::KeyboardType("Delta");
    EXPECT_EQ(query_->State(), dsEdit);
    EXPECT_EQ(query_->FieldByName("DESCRICAO")->AsString(), "Beta");  // not yet written
    // Leaving the edit with Tab is what writes its text into the field.
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), other);
    EXPECT_EQ(query_->FieldByName("DESCRICAO")->AsString(), "Delta");
    // Post, ApplyUpdates and CommitUpdates take the change from the cache to the file, and
    // reopening then reads it back.
    query_->Post();
    query_->ApplyUpdates();
    query_->CommitUpdates();
    query_->Close();
    query_->Open();
    query_->Locate("SEQUENCIAL", 2, {});
    EXPECT_EQ(descricao->Text(), "Delta");
}

TEST_F(DBControlsTest, PostTakesThePendingTextOfTheFocusedEdit) {
    auto* descricao = FieldControl<TDBEdit>("DBEdit1", "DESCRICAO");
    query_->Open();
    form_->Show();
    // Here the focus never leaves the edit; Post alone has to take the pending text.
    descricao->SetText("Omega");
    query_->Post();
    EXPECT_EQ(query_->FieldByName("DESCRICAO")->AsString(), "Omega");
}

TEST_F(DBControlsTest, WithoutAutoEditTypingInABrowsingDatasetIsUndone) {
    source_->SetAutoEdit(false);
    auto* descricao = FieldControl<TDBEdit>("DBEdit1", "DESCRICAO");
    query_->Open();
    form_->Show();
    // In browse mode without AutoEdit, the typed key is dropped and the state stays dsBrowse.
    tulva::testing::KeyboardType("x");
    EXPECT_EQ(descricao->Text(), "Alfa");
    EXPECT_EQ(query_->State(), dsBrowse);
    query_->Edit();
    tulva::testing::KeyboardType("x");
    // After an explicit Edit the same key is kept, added after "Alfa".
    EXPECT_EQ(descricao->Text(), "Alfax");
}

TEST_F(DBControlsTest, AValueTheFieldRefusesKeepsTheFocusInTheEdit) {
    auto* codigo = FieldControl<TDBEdit>("DBEdit1", "CODIGO");
    auto* other = Control<TEdit>("Edit1");
    query_->Open();
    form_->Show();
    // CODIGO is numeric, so "abc" is refused when the edit is left.
    codigo->SetText("abc");
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(form_->ActiveControl(), codigo);
    // The refusal reaches libraryErrors_ exactly once.
    ASSERT_EQ(libraryErrors_.size(), 1u);
    (void)other;
}

TEST_F(DBControlsTest, CheckBoxAndLookupBoxWriteTheirValues) {
    auto* flag = FieldControl<TDBCheckBox>("DBCheckBox1", "CODIGO");
    // Only "20" checks the box and only "0" unchecks it. Row 1's CODIGO of 10 matches neither, and
    // the box shows it as unchecked.
    flag->SetValueChecked("20");
    flag->SetValueUnchecked("0");

    auto* list = new TQuery(form_);
    list->SetDatabaseName("Data_Base");
    // The list is ordered by DESCRICAO descending, so "Gama" is its first item.
    SetLines(*list->SQL(), {"select SEQUENCIAL, DESCRICAO from GRUPO order by DESCRICAO desc"});
    auto* listSource = new TDataSource(form_);
    listSource->SetDataSet(list);
    auto* lookup = Control<TDBLookupComboBox>("DBLookupComboBox1");
    lookup->SetTop(100);  // not over the check box
    lookup->SetListSource(listSource);
    lookup->SetKeyField("SEQUENCIAL");
    lookup->SetListField("DESCRICAO");
    lookup->SetDataSource(source_);
    // The lookup writes the chosen row's SEQUENCIAL into CODIGO; choosing "Beta" writes 2.
    lookup->SetDataField("CODIGO");
    list->Open();
    query_->Open();
    EXPECT_EQ(lookup->Items().Count(), 3);
    EXPECT_EQ(lookup->Items()[0], "Gama");
    EXPECT_FALSE(flag->Checked());
    EXPECT_EQ(lookup->ItemIndex(), -1);  // CODIGO 10 is no key of the list
    query_->Next();
    // Row 2's CODIGO of 20 checks the box.
    EXPECT_TRUE(flag->Checked());

    form_->Show();
    QStyleOptionButton box;
    box.initFrom(flag->Widget());
    // The click lands on the check indicator's rectangle, as the style lays it out, rather than on
    // the caption.
    tulva::testing::WindowClick(
        flag->Widget(),
        flag->Widget()->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &box, flag->Widget()).center());
    EXPECT_FALSE(flag->Checked());
    // Tab leaves the box, which writes ValueUnchecked ("0") into CODIGO.
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    EXPECT_EQ(query_->FieldByName("CODIGO")->AsInteger(), 0);
    query_->Cancel();
    tulva::testing::WindowChooseInList(lookup, "Beta");
    EXPECT_EQ(query_->State(), dsEdit);
    EXPECT_EQ(query_->FieldByName("CODIGO")->AsInteger(), 2);
    EXPECT_EQ(lookup->KeyValue().AsInteger(), 2);
}

// Code walking the rows of a lookup box's list moves through them once: a
// scroll leaves the list as it is.
TEST_F(DBControlsTest, WalkingTheRowsOfALookupListEnds) {
    auto* list = new TQuery(form_);
    list->SetDatabaseName("Data_Base");
    SetLines(*list->SQL(), {"select SEQUENCIAL, DESCRICAO from GRUPO order by SEQUENCIAL"});
    auto* listSource = new TDataSource(form_);
    listSource->SetDataSet(list);
    auto* lookup = Control<TDBLookupComboBox>("DBLookupComboBox1");
    lookup->SetListSource(listSource);
    lookup->SetKeyField("SEQUENCIAL");
    lookup->SetListField("DESCRICAO");
    list->Open();
    std::vector<std::string> walked;
    // The limit of 10 ends the walk even if moving through the list never reaches Eof.
    for (list->First(); !list->Eof() && walked.size() < 10; list->Next())
        walked.push_back(list->FieldByName("DESCRICAO")->AsString());
    EXPECT_EQ(walked, (std::vector<std::string>{"Alfa", "Beta", "Gama"}));
    EXPECT_EQ(lookup->Items().Count(), 3);
}

// ---------------------------------------------------------------------- grid

class DBGridTest : public DBControlsTest {
protected:
    // The grid is created on the form, which is already shown before any test opens the query.
    void SetUp() override {
        DBControlsTest::SetUp();
        grid_ = Control<TDBGrid>("DBGrid1");
        grid_->SetDataSource(source_);
        form_->Show();
    }
    QTableView* View() const { return static_cast<QTableView*>(grid_->Widget()); }
    TDBGrid* grid_ = nullptr;
};

TEST_F(DBGridTest, DefaultColumnsFollowTheFieldsAndCodeColumnsReplaceThem) {
    query_->Open();
    ASSERT_EQ(grid_->Columns().Count(), 3);
    EXPECT_EQ(grid_->Columns()[2]->FieldName(), "DESCRICAO");
    // Without code columns, the grid has one column per field, in the query's order SEQUENCIAL,
    // CODIGO, DESCRICAO.
    EXPECT_EQ(View()->model()->rowCount(), 3);
    EXPECT_EQ(View()->model()->index(1, 2).data().toString().toStdString(), "Beta");

    TColumn* codigo = grid_->Columns().Add();
    codigo->SetFieldName("CODIGO");
    codigo->Title().SetCaption("Grupo Icms");
    codigo->SetWidth(105);
    TColumn* descricao = grid_->Columns().Add();
    descricao->SetFieldName("DESCRICAO");
    descricao->Title().SetCaption("Descrição");
    // The two columns added from code replace the three default ones.
    EXPECT_EQ(grid_->Columns().Count(), 2);
    EXPECT_EQ(grid_->FieldCount(), 2);
    EXPECT_EQ(View()->model()->headerData(1, Qt::Horizontal).toString().toStdString(), "Descrição");
    EXPECT_EQ(View()->columnWidth(0), 105);
    // A hidden column still counts among Columns, but not in FieldCount or among the visible
    // columns.
    codigo->SetVisible(false);
    EXPECT_EQ(grid_->FieldCount(), 1);
    EXPECT_EQ(grid_->VisibleColumn(0), descricao);
}

TEST_F(DBGridTest, ColumnsMadeInsideAnUpdateAreLaidOutOnceAtItsEnd) {
    query_->Open();
    int resets = 0;
    const QMetaObject::Connection counting =
        QObject::connect(View()->model(), &QAbstractItemModel::modelReset, [&resets] { ++resets; });
    // The nested updates check that the layout, counted as model resets, happens only at the
    // outermost EndUpdate.
    grid_->Columns().BeginUpdate();
    grid_->Columns().BeginUpdate();
    TColumn* codigo = grid_->Columns().Add();
    codigo->SetFieldName("CODIGO");
    codigo->Title().SetCaption("Grupo Icms");
    codigo->SetWidth(105);
    query_->Next();
    grid_->Columns().EndUpdate();
    EXPECT_EQ(resets, 0) << "an inner end leaves the layout to the outer one";
    grid_->Columns().EndUpdate();
    EXPECT_EQ(resets, 1);
    QObject::disconnect(counting);

    ASSERT_EQ(View()->model()->columnCount(), 1);
    EXPECT_EQ(View()->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "Grupo Icms");
    EXPECT_EQ(View()->columnWidth(0), 105);
    // Next moved the dataset to row 2 during the update, which is view row 1.
    EXPECT_EQ(View()->currentIndex().row(), 1) << "the row the dataset moved to while updating";
}

// The title row follows a caption of two lines, a larger font and a style
// that pads the titles more or less.
TEST_F(DBGridTest, TheTitleRowFollowsItsCaptionsFontAndStyle) {
    query_->Open();
    TColumn* codigo = grid_->Columns().Add();
    codigo->SetFieldName("CODIGO");
    codigo->Title().SetCaption("Grupo");
    const QHeaderView& titles = *View()->horizontalHeader();
    // Each size is compared with the previous one, so every step must change the title row's
    // height in the stated direction.
    const int oneLine = titles.sizeHint().height();
    codigo->Title().SetCaption("Grupo\nIcms");
    const int twoLines = titles.sizeHint().height();
    EXPECT_GT(twoLines, oneLine);
    grid_->Font().SetSize(16);
    const int larger = titles.sizeHint().height();
    EXPECT_GT(larger, twoLines);
    View()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 12px; }"));
    const int padded = titles.sizeHint().height();
    EXPECT_GT(padded, larger);
    View()->setStyleSheet(QStringLiteral("QHeaderView::section { padding: 1px; }"));
    EXPECT_LT(titles.sizeHint().height(), padded);
}

TEST_F(DBGridTest, SelectedColumnAndCellClicksMoveTheDataset) {
    query_->Open();
    grid_->SetSelectedIndex(2);
    EXPECT_EQ(grid_->SelectedField()->FieldName(), "DESCRICAO");
    // Index 9 lies beyond the three columns and is ignored; the selection stays on 2.
    grid_->SetSelectedIndex(9);
    EXPECT_EQ(grid_->SelectedIndex(), 2);
    // Setting the view's current cell moves the dataset: view row 2 is record 3, because RecNo
    // counts from 1.
    View()->setCurrentIndex(View()->model()->index(2, 1));
    EXPECT_EQ(query_->RecNo(), 3);
    EXPECT_EQ(grid_->SelectedIndex(), 1);
    // The move also works the other way: First brings the view's current row back to 0.
    query_->First();
    EXPECT_EQ(View()->currentIndex().row(), 0);
}

// A grid on a page not opened yet shows, as the page first opens, the rows,
// column widths and current row of that moment, and its clicks move the
// dataset.
TEST_F(DBGridTest, AGridOnAPageOpenedLaterShowsItsRowsAsTheyAreThen) {
    auto* pages = Control<TPageControl>("PageControl1");
    pages->SetBounds(0, 0, 400, 300);
    const auto sheets = tulva::testing::AddPages(form_, pages, {"Geral", "Itens"});
    auto* later = new TDBGrid(form_);
    later->SetName("DBGrid2");
    // The grid lies on the second page, which is not in front, so it is not shown until its tab is
    // clicked.
    later->SetParent(sheets[1]);
    later->SetDataSource(source_);
    query_->Open();
    TColumn* descricao = later->Columns().Add();
    descricao->SetFieldName("DESCRICAO");
    descricao->SetWidth(77);
    // The dataset moves to record 2 while the grid is hidden; the view must show that row as
    // current when it opens.
    query_->Next();
    tulva::testing::WindowClickTab(pages, 1);
    ASSERT_EQ(pages->ActivePage(), sheets[1]);
    auto* view = static_cast<QTableView*>(later->Widget());
    ASSERT_NE(view->model(), nullptr);
    EXPECT_EQ(view->model()->rowCount(), 3);
    EXPECT_EQ(view->model()->index(1, 0).data().toString().toStdString(), "Beta");
    EXPECT_EQ(view->columnWidth(0), 77);
    EXPECT_EQ(view->currentIndex().row(), 1);
    tulva::testing::WindowClickCell(view, 2, 0);
    EXPECT_EQ(query_->RecNo(), 3);
}

TEST_F(DBGridTest, TitleClickAndDoubleClickReachTheirHandlers) {
    query_->Open();
    std::string clicked;
    grid_->OnTitleClick = [&](TColumn* column) { clicked = column->FieldName(); };
    int doubles = 0;
    grid_->OnDblClick = [&](TObject*) { ++doubles; };
    form_->Show();
    // Title 1 is CODIGO, among the default columns SEQUENCIAL, CODIGO, DESCRICAO.
    tulva::testing::WindowClickTitle(View(), 1);
    EXPECT_EQ(clicked, "CODIGO");
    tulva::testing::WindowDoubleClickCell(View(), 0, 0);
    EXPECT_EQ(doubles, 1);
}

// A double click from the window system reaches a widget as press, release,
// double click, release; each control hears it once, on the row clicked.
TEST_F(DBGridTest, ARealDoubleClickReachesTheHandlerOnceOnTheRowUnderThePointer) {
    query_->Open();
    auto* list = Control<TListBox>("ListBox1");
    list->SetBounds(0, 130, 120, 60);
    for (const char* item : {"CODIGO", "DESCRICAO"}) list->Items().Add(item);
    form_->Show();
    std::vector<std::string> heard;
    grid_->OnDblClick = [&](TObject*) { heard.push_back("grid " + std::to_string(query_->RecNo())); };
    list->OnDblClick = [&](TObject*) { heard.push_back("list " + std::to_string(list->ItemIndex())); };

    // View row 1 is record 2, so the grid records "grid 2".
    tulva::testing::WindowDoubleClick(View()->viewport(), View()->visualRect(View()->model()->index(1, 2)).center());
    auto* listView = qobject_cast<QListWidget*>(list->Widget());
    tulva::testing::WindowDoubleClick(listView->viewport(), listView->visualItemRect(listView->item(1)).center());
    EXPECT_EQ(heard, (std::vector<std::string>{"grid 2", "list 1"}));
}

// Only what changes on screen is painted again: an edit of the current
// record its row, a window opening and closing over the grid's none of its
// cells (the focus elsewhere: a focused view repaints as it loses it).
TEST_F(DBGridTest, AnEditRepaintsItsRowAndAWindowOverTheGridNone) {
    query_->Open();
    auto* edit = Control<TEdit>("Edit1");
    edit->SetBounds(0, 130, 120, 21);
    form_->Show();
    // The focus goes to the edit before measuring, so the grid's losing the focus does not add its
    // own repaint.
    edit->SetFocus();
    Settle();
    // The first row's rectangle is the union of its first and last cells.
    const QRect row = View()
                          ->visualRect(View()->model()->index(0, 0))
                          .united(View()->visualRect(View()->model()->index(0, View()->model()->columnCount() - 1)));
    {
        Repaints painted(View()->viewport());
        query_->Edit();
        query_->FieldByName("DESCRICAO")->SetAsString("Alfa 2");
        Settle();
        EXPECT_FALSE(painted.region.isEmpty());
        EXPECT_TRUE(row.contains(painted.region.boundingRect()))
            << "painted " << painted.region.boundingRect().height() << " px high";
        EXPECT_EQ(View()->model()->index(0, 2).data().toString().toStdString(), "Alfa 2");
    }
    Repaints painted(View()->viewport());
    TForm* other = LibraryForm("F_Outro");
    other->Show();
    Settle();
    other->Hide();
    Settle();
    EXPECT_TRUE(painted.region.isEmpty()) << "painted " << painted.region.boundingRect().height() << " px high";
}

TEST_F(DBGridTest, SelectedRowsStayInTheDatasetsOrder) {
    grid_->SetOptions(grid_->Options() | dgMultiSelect);
    query_->Open();
    std::vector<TBookmark> byRow;
    for (query_->First(); !query_->Eof(); query_->Next()) byRow.push_back(query_->GetBookmark());
    // The rows are selected out of order, 3, 1, 2, to show that the list still comes out in the
    // dataset's order.
    for (int recNo : {3, 1, 2}) {
        query_->SetRecNo(recNo);
        grid_->SelectedRows().SetCurrentRowSelected(true);
    }
    ASSERT_EQ(grid_->SelectedRows().Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(grid_->SelectedRows()[i], byRow[static_cast<size_t>(i)]);
    query_->SetRecNo(1);
    // Unselecting record 1 leaves records 2 and 3, in that order.
    grid_->SelectedRows().SetCurrentRowSelected(false);
    EXPECT_EQ(grid_->SelectedRows().Count(), 2);
    EXPECT_EQ(grid_->SelectedRows()[0], byRow[1]);
    EXPECT_FALSE(grid_->SelectedRows().CurrentRowSelected());
    query_->Close();
    query_->Open();
    EXPECT_EQ(grid_->SelectedRows().Count(), 0);  // the bookmarks went with the rows
}

TEST_F(DBControlsTest, ControlsReportTheirExactClassNames) {
    // Code that switches controls by class name relies on these.
    EXPECT_EQ(Control<TDBEdit>("A")->ClassName(), "TDBEdit");
    EXPECT_EQ(Control<TDBMemo>("B")->ClassName(), "TDBMemo");
    EXPECT_EQ(Control<TDBComboBox>("C")->ClassName(), "TDBComboBox");
    EXPECT_EQ(Control<TDBLookupComboBox>("D")->ClassName(), "TDBLookupComboBox");
    EXPECT_EQ(Control<TEdit>("E")->ClassName(), "TEdit");
    EXPECT_EQ(Control<TMemo>("F")->ClassName(), "TMemo");
    EXPECT_TRUE(Control<TDBMemo>("G")->InheritsFrom<TCustomMemo>());
    // TDBEdit does not inherit from TEdit; code that tests for TEdit does not catch it.
    EXPECT_FALSE(Control<TDBEdit>("H")->InheritsFrom<TEdit>());
}

// A record loaded again into controls that already show its texts leaves
// them as the user left them: the selections stay and no OnChange runs.
TEST_F(DBControlsTest, TheSameTextsLoadedAgainLeaveTheControlsAsTheUserLeftThem) {
    auto* edit = FieldControl<TDBEdit>("DBEdit1", "DESCRICAO");
    auto* memo = FieldControl<TDBMemo>("DBMemo1", "DESCRICAO");
    memo->SetTop(30);
    int changes = 0;
    // One handler counts the changes of both controls, which show the same field.
    edit->OnChange = memo->OnChange = [&changes](TObject*) { ++changes; };
    query_->Open();
    form_->Show();
    ASSERT_EQ(form_->ActiveControl(), edit);
    // Home followed by two Shift+Right presses selects the edit's first two characters, giving
    // (0,2).
    tulva::testing::WindowKey(edit->Widget(), Qt::Key_Home);
    tulva::testing::WindowKey(edit->Widget(), Qt::Key_Right, Qt::ShiftModifier);
    tulva::testing::WindowKey(edit->Widget(), Qt::Key_Right, Qt::ShiftModifier);
    memo->SetSelStart(1);
    memo->SetSelLength(2);
    changes = 0;
    query_->Edit();  // each control of the record loads it again
    ASSERT_EQ(query_->State(), dsEdit);
    EXPECT_EQ(std::pair(edit->SelStart(), edit->SelLength()), std::pair(0, 2));
    EXPECT_EQ(std::pair(memo->SelStart(), memo->SelLength()), std::pair(1, 2));
    EXPECT_EQ(changes, 0);
    query_->Cancel();
    // A record with new texts does reload both controls, so each control's OnChange runs once, two
    // in all.
    query_->Next();
    EXPECT_EQ(edit->Text(), "Beta");
    EXPECT_EQ(memo->Text(), "Beta");
    EXPECT_EQ(changes, 2);
}

TEST_F(DBControlsTest, MemoAndComboFollowTheirFields) {
    auto* memo = FieldControl<TDBMemo>("DBMemo1", "DESCRICAO");
    // The combo's items do not include the typed text, yet the combo shows the field's value
    // anyway.
    auto* combo = Control<TDBComboBox>("DBComboBox1");
    combo->Items().Add("Alfa");
    combo->Items().Add("Zeta");
    combo->SetDataSource(source_);
    combo->SetDataField("DESCRICAO");
    query_->Open();
    EXPECT_EQ(memo->Text(), "Alfa");
    EXPECT_EQ(combo->Text(), "Alfa");
    form_->Show();
    tulva::testing::WindowClick(memo);
    // Ctrl+A selects the memo's text, so the typing replaces "Alfa".
    tulva::testing::KeyboardKey(Qt::Key_A, Qt::ControlModifier);
    tulva::testing::KeyboardType("Linha 1");
    tulva::testing::KeyboardKey(Qt::Key_Return);
    tulva::testing::KeyboardType("Linha 2");
    EXPECT_EQ(query_->State(), dsEdit);
    tulva::testing::KeyboardKey(Qt::Key_Tab);
    // The Return typed between the lines is stored in the field as a CR LF pair.
    EXPECT_EQ(query_->FieldByName("DESCRICAO")->AsString(), "Linha 1\r\nLinha 2");
    EXPECT_EQ(combo->Text(), "Linha 1\r\nLinha 2");
}
