// The data grid over Qt's table view: its model of the dataset's rows, its
// columns, selected rows, and the moves of the current record.

#include "platform/vcl/DBGrids.h"

#include "platform/vcl/ActivationBlindTable.h"
#include "platform/vcl/QtBridge.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include <algorithm>
#include <iterator>
#include <utility>

using vcl::detail::Q;

namespace vcl::detail {

namespace {

// Anything other than right or center justification maps to left alignment; text is always
// centered vertically.
Qt::Alignment AlignmentOf(TAlignment alignment) {
    const Qt::Alignment horizontal = alignment == taRightJustify ? Qt::AlignRight
                                     : alignment == taCenter     ? Qt::AlignHCenter
                                                                 : Qt::AlignLeft;
    return horizontal | Qt::AlignVCenter;
}

}  // namespace

// The rows of the dataset as the view sees them. The row count changes
// only on a reset, so that the view never reads past the dataset.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(TDBGrid& grid) : grid_(grid) {}

    // The row count the view was last given through Reset; DataChanged compares the dataset's
    // count against it.
    int rows = 0;

    // The table is flat, so a valid parent has no children.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(grid_.visible_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        // Requests for rows or columns outside what the model reports get an empty value.
        if (!index.isValid() || index.row() >= rows || index.column() >= columnCount({})) return {};
        TColumn* column = grid_.visible_[static_cast<size_t>(index.column())];
        switch (role) {
            case Qt::DisplayRole: return Q(CellText(*column, index.row()));
            case Qt::TextAlignmentRole: return static_cast<int>(AlignmentOf(column->Alignment()));
            case Qt::BackgroundRole:
                // Highlighting comes from the palette only for rows in the grid's multi-select
                // list.
                if (Selected(index.row())) return QApplication::palette().color(QPalette::Highlight);
                return {};
            case Qt::ForegroundRole:
                if (Selected(index.row())) return QApplication::palette().color(QPalette::HighlightedText);
                return {};
            default: return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Vertical) {
            // Only the vertical section of the current row shows the marker.
            if (role == Qt::DisplayRole) return section == CurrentRow() ? QStringLiteral("\u25B8") : QString();
            return {};
        }
        if (section < 0 || section >= columnCount({})) return {};
        const TColumn* column = grid_.visible_[static_cast<size_t>(section)];
        if (role == Qt::DisplayRole) return Q(column->Title().Caption());
        if (role == Qt::TextAlignmentRole) return static_cast<int>(AlignmentOf(column->Title().Alignment()));
        return {};
    }

    int CurrentRow() const {
        // link_ is checked because the grid's destructor resets it before the model. RecNo is
        // 1-based, so record 5 is row 4; a closed dataset gives -1.
        TDataSet* dataSet = grid_.link_ ? DataSetOf() : nullptr;
        return dataSet && dataSet->Active() ? dataSet->RecNo() - 1 : -1;
    }

    void Reset(int rowCount) {
        beginResetModel();
        rows = rowCount;
        // Taken inside the reset, so the next MoveIndicator repaints the section the header now
        // shows.
        indicatorRow = CurrentRow();
        endResetModel();
    }

    void Refresh() {
        // Skipped with no rows or columns, where the last index would be invalid.
        if (rows > 0 && columnCount({}) > 0) emit dataChanged(index(0, 0), index(rows - 1, columnCount({}) - 1));
        MoveIndicator();
    }
    // Cell by cell, as the view repaints a range of cells as its whole area;
    // the row's indicator stays (a header change would lay the view out anew).
    void RefreshRow(int row) {
        for (int column = 0; column < columnCount({}); ++column)
            emit dataChanged(index(row, column), index(row, column));
    }

private:
    TDataSet* DataSetOf() const;

    // Only the rows the indicator leaves and reaches are repainted, not
    // reported changed: a header change makes the header measure its rows
    // again.
    void MoveIndicator();

    std::string CellText(const TColumn& column, int row) const {
        TField* field = column.Field();
        TDataSet* dataSet = DataSetOf();
        if (!field || !dataSet) return {};
        // The current record is read directly. Any other row points the field at record row + 1,
        // so row 2 reads record 3, and then SetDisplayRecord(0) returns to the current record.
        if (row == CurrentRow()) return field->DisplayText();
        dataSet->SetDisplayRecord(row + 1);
        std::string text;
        try {
            text = field->DisplayText();
        } catch (...) {
            // A failing read shows an empty cell, and execution still reaches the reset of the
            // display record.
            text.clear();
        }
        dataSet->SetDisplayRecord(0);
        return text;
    }

    bool Selected(int row) const {
        if (!(grid_.Options() & dgMultiSelect)) return false;
        TDataSet* dataSet = DataSetOf();
        // The row's bookmark is looked up in the grid's sorted selection.
        return dataSet && grid_.selectedRows_.Contains(dataSet->BookmarkOfRecord(row + 1));
    }

    TDBGrid& grid_;
    // The row whose indicator the header was last told of.
    int indicatorRow = -1;
};

// A left press on a row, in its cells or its indicator, and its release
// (where Qt has made the row last passed the current one) are told to the
// grid with the keys held at the press, so that a click and a drag pick the
// rows they pass. A right press on a row, once Qt made the row the current
// one, is told to the grid before the pop-up menu it opens.
class GridView : public ActivationBlindTable {
public:
    // The header viewport consumes presses on the indicator column, so the filter forwards them to
    // Pressed and Released.
    GridView() { verticalHeader()->viewport()->installEventFilter(this); }

    std::function<void(int pressedRow, Qt::KeyboardModifiers modifiers)> rowsPicked;
    std::function<void()> rowPressedForMenu;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // The row is recorded before the base handler makes it current.
        Pressed(event, indexAt(event->position().toPoint()).row());
        QTableView::mousePressEvent(event);
        // Checked after the base handler, so the pressed row is already current. A press outside
        // any cell opens no row menu.
        if (event->button() == Qt::RightButton && indexAt(event->position().toPoint()).isValid() && rowPressedForMenu)
            rowPressedForMenu();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableView::mouseReleaseEvent(event);
        // Runs after the base handler, once Qt has made the row last passed the current one.
        Released(event);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == verticalHeader()->viewport()) {
            if (event->type() == QEvent::MouseButtonPress) {
                const auto* press = static_cast<QMouseEvent*>(event);
                Pressed(press, verticalHeader()->logicalIndexAt(press->position().toPoint()));
            } else if (event->type() == QEvent::MouseButtonRelease) {
                Released(static_cast<QMouseEvent*>(event));
            }
        }
        // Always hands the event on, so the header still handles it.
        return ActivationBlindTable::eventFilter(watched, event);
    }

private:
    void Pressed(const QMouseEvent* event, int row) {
        // A press outside any row records -1, which Released then ignores.
        if (event->button() != Qt::LeftButton) return;
        pressedRow_ = row;
        pressModifiers_ = event->modifiers();
    }
    void Released(const QMouseEvent* event) {
        if (event->button() != Qt::LeftButton || pressedRow_ < 0) return;
        // Reset to -1 so that one press is reported at most once.
        const int row = std::exchange(pressedRow_, -1);
        if (rowsPicked) rowsPicked(row, pressModifiers_);
    }

    int pressedRow_ = -1;
    Qt::KeyboardModifiers pressModifiers_;
};

class GridLink : public TDataLink {
public:
    explicit GridLink(TDBGrid& grid) : grid_(grid) {}

protected:
    void ActiveChanged() override {
        // Bookmarks and the anchor belong to the dataset as it was before it opened or closed, so
        // they are dropped.
        grid_.selectedRows_.bookmarks_.clear();
        grid_.anchorRow_ = -1;
        grid_.columns_.RebuildDefault();
        grid_.LayoutChanged();
    }
    void DataSetChanged() override { grid_.DataChanged(); }
    void RecordChanged(TField*) override { grid_.RecordChanged(); }
    void EditingChanged() override {
        // Computed before inserting_ is updated. For example, after an insert is posted, the
        // earlier call left inserting_ true, Editing() is now false, and so ended is true.
        const bool ended = inserting_ && !Editing();
        inserting_ = Editing() && DataSet()->State() == dsInsert;
        if (ended) grid_.InsertEnded();
    }

private:
    TDBGrid& grid_;
    bool inserting_ = false;
};

TDataSet* GridModel::DataSetOf() const { return grid_.link_->DataSet(); }

void GridModel::MoveIndicator() {
    const int now = CurrentRow();
    QHeaderView& header = *grid_.view_->verticalHeader();
    // Both the row the indicator leaves and the row it reaches are repainted, each only if it is
    // still within the model's rows.
    for (const int row : {indicatorRow, now})
        if (row >= 0 && row < rows)
            header.viewport()->update(0, header.sectionViewportPosition(row), header.viewport()->width(),
                                      header.sectionSize(row));
    indicatorRow = now;
}

}  // namespace vcl::detail

// ------------------------------------------------------------ columns

void TColumnTitle::SetCaption(const std::string& value) {
    caption_ = value;
    // Each setter lays the grid out anew through its column.
    column_.Changed();
}

void TColumnTitle::SetAlignment(TAlignment value) {
    alignment_ = value;
    column_.Changed();
}

void TColumn::SetFieldName(const std::string& value) {
    fieldName_ = value;
    Changed();
}

// Looked up by name on each call; a closed dataset or an unknown name gives nullptr.
TField* TColumn::Field() const {
    TDataSet* dataSet = grid_.link_->DataSet();
    return dataSet && dataSet->Active() ? dataSet->FindField(fieldName_) : nullptr;
}

void TColumn::SetWidth(int value) {
    width_ = value;
    Changed();
}

void TColumn::SetVisible(bool value) {
    visible_ = value;
    Changed();
}

void TColumn::SetAlignment(TAlignment value) {
    alignment_ = value;
    Changed();
}

// A linear scan; a column not found in the grid's list gives -1.
int TColumn::Index() const {
    const auto& columns = grid_.columns_.columns_;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].get() == this) return static_cast<int>(i);
    return -1;
}

void TColumn::Changed() { grid_.LayoutChanged(); }

TColumn* TDBGridColumns::Add() {
    // The first added column replaces the default ones, and from then on RebuildDefault leaves the
    // list alone.
    if (!customized_) {
        columns_.clear();
        customized_ = true;
    }
    columns_.push_back(std::unique_ptr<TColumn>(new TColumn(grid_)));
    grid_.LayoutChanged();
    return columns_.back().get();
}

void TDBGridColumns::EndUpdate() {
    // The layout runs only when End returns true.
    if (update_.End()) grid_.LayoutChanged();
}

void TDBGridColumns::Clear() {
    // customized_ is reset before RebuildDefault, which would otherwise return at once.
    columns_.clear();
    customized_ = false;
    RebuildDefault();
    grid_.LayoutChanged();
}

// Builds one column per visible field of the open dataset; a customized list is never replaced.
void TDBGridColumns::RebuildDefault() {
    if (customized_) return;
    columns_.clear();
    TDataSet* dataSet = grid_.link_->DataSet();
    if (!dataSet || !dataSet->Active()) return;
    const QFontMetrics metrics(grid_.view_->font());
    for (int i = 0; i < dataSet->FieldCount(); ++i) {
        TField* field = dataSet->Fields()[i];
        if (!field->Visible()) continue;
        auto column = std::unique_ptr<TColumn>(new TColumn(grid_));
        column->fieldName_ = field->FieldName();
        column->title_.caption_ = field->DisplayLabel();
        const bool number = dynamic_cast<TNumericField*>(field) != nullptr;
        // String fields get their size clamped to 4–40 characters, number fields 10 and other
        // fields 16. For example, a string field of size 100 with 7-pixel characters gives 40 × 7
        // = 280 pixels, or the label's width if wider, plus 8.
        const int chars = field->DataType() == ftString ? std::clamp(field->Size(), 4, 40) : number ? 10 : 16;
        column->width_ =
            std::max(chars * metrics.averageCharWidth(), metrics.horizontalAdvance(Q(field->DisplayLabel()))) + 8;
        if (number) column->alignment_ = taRightJustify;
        columns_.push_back(std::move(column));
    }
}

// ------------------------------------------------------------ selected rows

TDataSet* TBookmarkList::DataSet() const { return grid_.link_->DataSet(); }

// lower_bound needs bookmarks_ kept in the dataset's CompareBookmarks order, and so does every
// insert and union below.
std::vector<TBookmark>::const_iterator TBookmarkList::Place(TBookmark bookmark) const {
    TDataSet* dataSet = DataSet();
    return std::lower_bound(bookmarks_.begin(), bookmarks_.end(), bookmark,
                            [dataSet](TBookmark a, TBookmark b) { return dataSet->CompareBookmarks(a, b) < 0; });
}

bool TBookmarkList::Contains(TBookmark bookmark) const {
    // A zero bookmark is never in the list.
    if (bookmark == 0 || bookmarks_.empty()) return false;
    const auto place = Place(bookmark);
    return place != bookmarks_.end() && *place == bookmark;
}

bool TBookmarkList::CurrentRowSelected() const {
    TDataSet* dataSet = DataSet();
    return dataSet && dataSet->Active() && Contains(dataSet->GetBookmark());
}

void TBookmarkList::SetCurrentRowSelected(bool value) {
    TDataSet* dataSet = DataSet();
    if (!dataSet || !dataSet->Active()) return;
    const TBookmark current = dataSet->GetBookmark();
    // The current row has no bookmark to store.
    if (current == 0) return;
    const auto place = Place(current);
    const bool present = place != bookmarks_.end() && *place == current;
    // Inserting at the lower bound keeps the order and adds no duplicate.
    if (value && !present) bookmarks_.insert(place, current);
    if (!value && present) bookmarks_.erase(place);
    grid_.model_->Refresh();
}

// Rows are 0-based and stand for records row + 1. With keep, the range is merged by set_union,
// which needs both lists in CompareBookmarks order; the range is built in record order. For
// example, rows 1 and 4 selected plus range 3–5 gives rows 1, 3, 4 and 5.
void TBookmarkList::SelectRows(int first, int last, bool keep) {
    TDataSet* dataSet = DataSet();
    std::vector<TBookmark> range;
    range.reserve(static_cast<size_t>(last - first + 1));
    for (int row = first; row <= last; ++row) range.push_back(dataSet->BookmarkOfRecord(row + 1));
    if (keep && !bookmarks_.empty()) {
        std::vector<TBookmark> both;
        both.reserve(bookmarks_.size() + range.size());
        std::set_union(bookmarks_.begin(), bookmarks_.end(), range.begin(), range.end(), std::back_inserter(both),
                       [dataSet](TBookmark a, TBookmark b) { return dataSet->CompareBookmarks(a, b) < 0; });
        range = std::move(both);
    }
    bookmarks_ = std::move(range);
    grid_.model_->Refresh();
}

void TBookmarkList::Clear() {
    bookmarks_.clear();
    grid_.model_->Refresh();
}

void TBookmarkList::Refresh() {
    TDataSet* dataSet = DataSet();
    // Drops bookmarks the dataset no longer recognizes; with no dataset the whole list goes.
    std::erase_if(bookmarks_, [dataSet](TBookmark b) { return !dataSet || !dataSet->BookmarkValid(b); });
    grid_.model_->Refresh();
}

// -------------------------------------------------------------------- grid

TDBGrid::TDBGrid(TComponent* AOwner)
    : TWinControl(AOwner, new vcl::detail::GridView),
      view_(static_cast<vcl::detail::GridView*>(Widget())),
      model_(std::make_unique<vcl::detail::GridModel>(*this)),
      link_(std::make_unique<vcl::detail::GridLink>(*this)),
      columns_(*this),
      selectedRows_(*this) {
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 320, 120);
    // The model is attached only once the view is first shown.
    view_->firstShown = [this] { vcl::Guarded(this, [this] { ShowRows(); }); };
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setWordWrap(false);
    view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(view_->font()).height() + 6);
    view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view_->verticalHeader()->setFixedWidth(14);
    view_->horizontalHeader()->setHighlightSections(false);
    view_->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, view_,
                     [this](int section) { vcl::Guarded(this, [&] { TitleClick(VisibleColumn(section)); }); });
    QObject::connect(view_->horizontalHeader(), &QHeaderView::sectionResized, view_,
                     [this](int section, int, int size) {
                         // Widths set by the grid itself (syncing_) are not stored back as if the
                         // user had resized a column.
                         if (TColumn* column = VisibleColumn(section); column && !syncing_) column->width_ = size;
                     });
    view_->rowsPicked = [this](int pressedRow, Qt::KeyboardModifiers modifiers) {
        vcl::Guarded(this, [&] { RowsPicked(pressedRow, vcl::detail::ShiftStateOf(modifiers)); });
    };
    view_->rowPressedForMenu = [this] { vcl::Guarded(this, [this] { RowPressedForMenu(); }); };
    // Applies the default options to the view.
    SetOptions(options_);
}

void TDBGrid::ShowRows() {
    view_->setModel(model_.get());
    // Connected after setModel, which gives the view a new selection model.
    QObject::connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, view_,
                     [this](const QModelIndex& current) {
                         if (!syncing_ && current.isValid())
                             vcl::Guarded(this, [&] { CellPicked(current.row(), current.column()); });
                     });
    ApplyColumnWidths();
    SyncCurrentCell();
}

void TDBGrid::ApplyColumnWidths() {
    // Makes the sectionResized handler ignore these widths.
    syncing_ = true;
    for (size_t i = 0; i < visible_.size(); ++i) view_->setColumnWidth(static_cast<int>(i), visible_[i]->Width());
    syncing_ = false;
}

// The view lets go of its model as the model goes; setting none instead
// would connect the view to Qt's empty model, at a far higher cost.
TDBGrid::~TDBGrid() {
    // The link goes first, so no dataset event reaches a model being destroyed.
    // GridModel::CurrentRow then sees a null link.
    link_.reset();
    model_.reset();
}

TDataSource* TDBGrid::DataSource() const { return link_->DataSource(); }

void TDBGrid::SetDataSource(TDataSource* source) {
    link_->SetDataSource(source);
    columns_.RebuildDefault();
    LayoutChanged();
}

void TDBGrid::SetOptions(TDBGridOptions value) {
    options_ = value;
    view_->horizontalHeader()->setVisible(value & dgTitles);
    view_->verticalHeader()->setVisible(value & dgIndicator);
    view_->setShowGrid(value & (dgColLines | dgRowLines));
    view_->setSelectionBehavior(value & dgRowSelect ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    view_->horizontalHeader()->setSectionResizeMode(value & dgColumnResize ? QHeaderView::Interactive
                                                                           : QHeaderView::Fixed);
    view_->setTabKeyNavigation(value & dgTabs);
    // A multi-select grid paints its selected rows itself: the current row
    // alone is not highlighted as if it were selected.
    view_->setSelectionMode(value & dgMultiSelect ? QAbstractItemView::NoSelection
                                                  : QAbstractItemView::SingleSelection);
    // Dropping multi-select discards the selected rows.
    if (!(value & dgMultiSelect)) selectedRows_.bookmarks_.clear();
    model_->Refresh();
}

void TDBGrid::SetSelectedIndex(int value) {
    const int count = static_cast<int>(visible_.size());
    // For example, with 3 visible columns a value of 7 becomes 2; with none it becomes 0.
    selectedIndex_ = count == 0 ? 0 : std::clamp(value, 0, count - 1);
    SyncCurrentCell();
}

TColumn* TDBGrid::VisibleColumn(int index) const {
    return index >= 0 && index < static_cast<int>(visible_.size()) ? visible_[static_cast<size_t>(index)] : nullptr;
}

TField* TDBGrid::SelectedField() const {
    TColumn* column = VisibleColumn(selectedIndex_);
    return column ? column->Field() : nullptr;
}

int TDBGrid::FieldCount() const {
    // Counts only visible columns whose field is found.
    return static_cast<int>(std::count_if(visible_.begin(), visible_.end(), [](TColumn* c) { return c->Field(); }));
}

void TDBGrid::TitleClick(TColumn* column) {
    if (column && OnTitleClick) OnTitleClick(column);
}

// Tab is taken by the grid only with dgTabs.
bool TDBGrid::WantsKey(Word key, TShiftState) const { return key == VK_TAB && (options_ & dgTabs); }

void TDBGrid::ApplyColor() {
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, vcl::detail::ToQColor(Color()));
    view_->setPalette(palette);
}

void TDBGrid::LayoutChanged() {
    // visible_ is rebuilt even during an update, so VisibleColumn indexes match the column list.
    visible_.clear();
    for (int i = 0; i < columns_.Count(); ++i)
        if (columns_[i]->Visible()) visible_.push_back(columns_[i]);
    // The columns' update lays out rows and columns anew at its end.
    if (columns_.update_.Defers()) return;
    TDataSet* dataSet = link_->DataSet();
    // The row count changes only here, so the view never reads past the dataset.
    model_->Reset(dataSet && dataSet->Active() ? dataSet->RecordCount() : 0);
    ApplyColumnWidths();
    SetSelectedIndex(selectedIndex_);
}

void TDBGrid::DataChanged() {
    if (columns_.update_.Defers()) return;
    TDataSet* dataSet = link_->DataSet();
    const int rows = dataSet && dataSet->Active() ? dataSet->RecordCount() : 0;
    // A reset only when the count differs; otherwise the cells are repainted in place.
    if (rows != model_->rows) model_->Reset(rows);
    model_->Refresh();
    SyncCurrentCell();
}

void TDBGrid::RecordChanged() {
    if (columns_.update_.Defers()) return;
    const int row = model_->CurrentRow();
    // No current row or a changed count (a row added or removed) needs the full update.
    if (row < 0 || link_->DataSet()->RecordCount() != model_->rows) return DataChanged();
    model_->RefreshRow(row);
    SyncCurrentCell();
}

void TDBGrid::SyncCurrentCell() {
    const int row = model_->CurrentRow();
    // Before the first show the view has no model. syncing_ keeps currentChanged from moving the
    // dataset back.
    if (!view_->ShownYet() || row < 0 || row >= model_->rows || visible_.empty()) return;
    syncing_ = true;
    const QModelIndex index = model_->index(row, selectedIndex_);
    view_->setCurrentIndex(index);
    view_->scrollTo(index);
    syncing_ = false;
}

void TDBGrid::CellPicked(int row, int column) {
    selectedIndex_ = column;
    TDataSet* dataSet = link_->DataSet();
    // The record moves only when it differs, so re-picking the current row does nothing to the
    // dataset.
    if (dataSet && dataSet->Active() && dataSet->RecNo() != row + 1) dataSet->SetRecNo(row + 1);
}

void TDBGrid::RowsPicked(int pressedRow, TShiftState shift) {
    const int row = model_->CurrentRow();
    if (!(options_ & dgMultiSelect) || row < 0) return;
    // Pressed and released on the same row counts as a click.
    if (pressedRow == row) return RowClicked(shift);
    // A drag selects from the pressed row to the row reached; for example, pressing row 2 and
    // releasing on row 5 picks rows 2–5, and Ctrl keeps the earlier selection.
    anchorRow_ = pressedRow;
    SelectFromAnchor(row, shift & ssCtrl);
}

void TDBGrid::InsertEnded() {
    // A newly inserted row becomes the only selection and the anchor, unless it is already
    // highlighted.
    if (!(options_ & dgMultiSelect) || CurrentRowHighlighted() || !link_->DataSet()->Active()) return;
    selectedRows_.bookmarks_.clear();
    selectedRows_.SetCurrentRowSelected(true);
    anchorRow_ = model_->CurrentRow();
}

void TDBGrid::RowClicked(TShiftState shift) {
    const int row = model_->CurrentRow();
    if (shift & ssShift) {
        SelectFromAnchor(row, shift & ssCtrl);
    } else if (shift & ssCtrl) {
        const bool selecting = !selectedRows_.CurrentRowSelected();
        selectedRows_.SetCurrentRowSelected(selecting);
        anchorRow_ = row;
        // Deselecting moves the cursor to a row that is still selected.
        if (!selecting) MoveToNextSelected();
    } else {
        SelectOnly(row);
    }
}

void TDBGrid::MoveToNextSelected() {
    const std::vector<TBookmark>& selected = selectedRows_.bookmarks_;
    if (selected.empty()) return;
    TDataSet* dataSet = link_->DataSet();
    // The first selected bookmark at or after the current row. For example, with rows 1, 3 and 7
    // selected and row 5 just deselected, the cursor goes to 7. With nothing after the current
    // row, it goes to the last selected row.
    const auto next = selectedRows_.Place(dataSet->GetBookmark());
    dataSet->GotoBookmark(next != selected.end() ? *next : selected.back());
}

bool TDBGrid::CurrentRowHighlighted() const {
    TDataSet* dataSet = link_->DataSet();
    if (!dataSet || !dataSet->Active() || dataSet->IsEmpty()) return false;
    // Without multi-select, any current row of a non-empty open dataset counts as highlighted.
    return !(options_ & dgMultiSelect) || selectedRows_.CurrentRowSelected();
}

void TDBGrid::RowPressedForMenu() {
    const int row = model_->CurrentRow();
    // A right press on a row that is already selected keeps the whole selection for the menu.
    if (!(options_ & dgMultiSelect) || row < 0 || selectedRows_.CurrentRowSelected()) return;
    SelectOnly(row);
}

int TDBGrid::KeyTarget(Word key, TShiftState shift) const {
    const int row = model_->CurrentRow();
    const int last = model_->rows - 1;
    if (row < 0 || last < 0) return -1;
    const int rowHeight = std::max(1, view_->verticalHeader()->defaultSectionSize());
    // One row less than the viewport holds, at least 1; for example, a 200-pixel viewport with
    // 20-pixel rows gives 9.
    const int page = std::max(1, view_->viewport()->height() / rowHeight - 1);
    switch (key) {
        case VK_UP: return std::max(row - 1, 0);
        case VK_DOWN: return std::min(row + 1, last);
        case VK_PRIOR: return std::max(row - page, 0);
        case VK_NEXT: return std::min(row + page, last);
        // Without Ctrl or row selection, Home and End return -1 and are left to the view.
        case VK_HOME: return shift & ssCtrl || options_ & dgRowSelect ? 0 : -1;
        case VK_END: return shift & ssCtrl || options_ & dgRowSelect ? last : -1;
        default: return -1;
    }
}

void TDBGrid::KeyDown(Word& key, TShiftState shift) {
    // The base handler runs first, so a handler that zeroes the key keeps the grid from moving.
    TWinControl::KeyDown(key, shift);
    if (key == 0 || !(options_ & dgMultiSelect)) return;
    const int target = KeyTarget(key, shift);
    if (target < 0) return;
    // Zeroing the key keeps the view from moving the current cell a second time.
    key = 0;
    // The first move of a selection starts its anchor at the row being left.
    if (anchorRow_ < 0) anchorRow_ = model_->CurrentRow();
    link_->DataSet()->SetRecNo(target + 1);
    if (shift & ssShift) SelectFromAnchor(target, false);
    else SelectOnly(target);
}

void TDBGrid::SelectOnly(int row) {
    selectedRows_.SelectRows(row, row, false);
    anchorRow_ = row;
}

void TDBGrid::SelectFromAnchor(int row, bool keep) {
    // An anchor outside the current rows restarts at the given row. For example, anchor 7 and row
    // 3 select rows 3–7.
    if (anchorRow_ < 0 || anchorRow_ >= model_->rows) anchorRow_ = row;
    selectedRows_.SelectRows(std::min(anchorRow_, row), std::max(anchorRow_, row), keep);
}
