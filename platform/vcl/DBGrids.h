#pragma once

// The data grid: the rows of a data source's dataset, one column per field
// shown. Clicking or moving in the grid moves the dataset's current record.

#include "platform/db/DB.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/UpdateDeferral.h"
#include "platform/vcl/Controls.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QTableView;
class TColumn;
class TDBGrid;

namespace vcl::detail {
class GridLink;
class GridModel;
class GridView;
}  // namespace vcl::detail

class PLATFORM_API TColumnTitle {
public:
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

private:
    friend class TColumn;
    friend class TDBGridColumns;
    explicit TColumnTitle(TColumn& column) : column_(column) {}
    TColumn& column_;
    std::string caption_;
    TAlignment alignment_ = taLeftJustify;
};

class PLATFORM_API TColumn {
public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& value);
    // The field of that name while the dataset is open, else nullptr.
    TField* Field() const;
    TColumnTitle& Title() { return title_; }
    const TColumnTitle& Title() const { return title_; }
    int Width() const { return width_; }
    void SetWidth(int value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    TDBGrid* Grid() const { return &grid_; }
    int Index() const;

private:
    friend class TDBGrid;
    friend class TDBGridColumns;
    friend class TColumnTitle;
    explicit TColumn(TDBGrid& grid) : grid_(grid), title_(*this) {}
    void Changed();

    TDBGrid& grid_;
    std::string fieldName_;
    TColumnTitle title_;
    int width_ = 64;
    bool visible_ = true;
    bool readOnly_ = false;
    TAlignment alignment_ = taLeftJustify;
};

// The grid's columns. Until a column is added by code the grid shows a
// default column for every visible field of the dataset, rebuilt when the
// dataset opens.
class PLATFORM_API TDBGridColumns {
public:
    int Count() const { return static_cast<int>(columns_.size()); }
    TColumn* Items(int index) const { return columns_.at(static_cast<size_t>(index)).get(); }
    TColumn* operator[](int index) const { return Items(index); }
    TColumn* Add();
    void Clear();
    // The changes between these are laid out once, at the outermost end.
    void BeginUpdate() { update_.Begin(); }
    void EndUpdate();

private:
    friend class TDBGrid;
    friend class TColumn;
    friend class vcl::detail::GridLink;
    explicit TDBGridColumns(TDBGrid& grid) : grid_(grid) {}
    void RebuildDefault();

    TDBGrid& grid_;
    std::vector<std::unique_ptr<TColumn>> columns_;
    bool customized_ = false;
    TUpdateDeferral update_;
};

// The rows selected in a multi-select grid, as bookmarks in the dataset's
// row order whatever the order of selection. A look-up costs the log of
// the rows selected and of the dataset's.
class PLATFORM_API TBookmarkList {
public:
    int Count() const { return static_cast<int>(bookmarks_.size()); }
    TBookmark Items(int index) const { return bookmarks_.at(static_cast<size_t>(index)); }
    TBookmark operator[](int index) const { return Items(index); }
    bool CurrentRowSelected() const;
    void SetCurrentRowSelected(bool value);
    void Clear();
    // Drops bookmarks whose rows are gone.
    void Refresh();

private:
    friend class TDBGrid;
    friend class vcl::detail::GridLink;
    friend class vcl::detail::GridModel;
    explicit TBookmarkList(TDBGrid& grid) : grid_(grid) {}
    TDataSet* DataSet() const;
    // Where the bookmark is, or would go, in the row order.
    std::vector<TBookmark>::const_iterator Place(TBookmark bookmark) const;
    bool Contains(TBookmark bookmark) const;
    // The rows first to last (from 0) without moving the dataset; with
    // keep besides those selected, else alone.
    void SelectRows(int first, int last, bool keep);

    TDBGrid& grid_;
    std::vector<TBookmark> bookmarks_;
};

enum TDBGridOption : unsigned {
    dgEditing = 1u << 0,
    dgTitles = 1u << 1,
    dgIndicator = 1u << 2,
    dgColumnResize = 1u << 3,
    dgColLines = 1u << 4,
    dgRowLines = 1u << 5,
    dgTabs = 1u << 6,
    dgRowSelect = 1u << 7,
    dgAlwaysShowSelection = 1u << 8,
    dgConfirmDelete = 1u << 9,
    dgCancelOnExit = 1u << 10,
    dgMultiSelect = 1u << 11,
};
// A combination of TDBGridOption values.
using TDBGridOptions = unsigned;

using TDBGridClickEvent = std::function<void(TColumn* Column)>;

class PLATFORM_API TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TComponent* AOwner);
    ~TDBGrid() override;

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    TDBGridColumns& Columns() { return columns_; }
    TDBGridOptions Options() const { return options_; }
    void SetOptions(TDBGridOptions value);
    // The grid only shows; editing happens in the library's edit forms.
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    // The current column among the visible ones.
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int value);
    TField* SelectedField() const;
    // The number of visible columns with a field.
    int FieldCount() const;
    TColumn* VisibleColumn(int index) const;
    TBookmarkList& SelectedRows() { return selectedRows_; }
    // Whether a command on one row may act on the current row: the grid
    // shows it highlighted (a multi-select grid, among the rows selected).
    // Otherwise no row is the one the user sees the command act on.
    bool CurrentRowHighlighted() const;

    // Runs OnTitleClick as a click on the title of the column.
    void TitleClick(TColumn* column);

    TDBGridClickEvent OnTitleClick;

protected:
    bool WantsKey(Word key, TShiftState shift) const override;
    void ApplyColor() override;
    // With dgMultiSelect the moving keys select as in any multi-select
    // list: alone the new row (with Ctrl too, so that the row highlighted
    // is the current one), with Shift the rows from the anchor row.
    void KeyDown(Word& key, TShiftState shift) override;

private:
    friend class TColumn;
    friend class TDBGridColumns;
    friend class TBookmarkList;
    friend class vcl::detail::GridLink;
    friend class vcl::detail::GridModel;

    void ShowRows();
    void ApplyColumnWidths();
    void LayoutChanged();
    void DataChanged();
    // A change inside the current record: only its row is repainted.
    void RecordChanged();
    void SyncCurrentCell();
    void CellPicked(int row, int column);
    // A click selects its row alone, with Ctrl toggles it, with Shift
    // selects the rows from the anchor row (with Ctrl as well, besides
    // those selected). A Ctrl-click that takes the highlight off the
    // current row moves the current row to the next row still highlighted
    // (the last one when none follows), so that it never stands off the
    // highlight; the anchor stays on the row clicked.
    void RowClicked(TShiftState shift);
    // A left press on a row (its cells or its indicator) let go: on the row
    // still current, a click; after a drag to another row, the rows passed
    // from the one pressed are selected alone (with Ctrl, besides those
    // selected), the anchor on the row pressed.
    void RowsPicked(int pressedRow, TShiftState shift);
    // A new row posted or an insert cancelled: when the current row is not
    // highlighted (the row left for the insert was), it becomes the only one.
    void InsertEnded();
    void MoveToNextSelected();
    // A right click leaves the current row and the highlight together, as a
    // file list does: a row not highlighted becomes the current and only
    // highlighted one; on a highlighted row the highlight stays and the
    // current row is that one. So a pop-up menu acts on the rows shown.
    void RowPressedForMenu();
    // The row (from 0) a moving key leads to, or -1 for another key.
    int KeyTarget(Word key, TShiftState shift) const;
    void SelectOnly(int row);
    void SelectFromAnchor(int row, bool keep);

    vcl::detail::GridView* view_;
    std::unique_ptr<vcl::detail::GridModel> model_;
    std::unique_ptr<vcl::detail::GridLink> link_;
    TDBGridColumns columns_;
    TBookmarkList selectedRows_;
    std::vector<TColumn*> visible_;
    TDBGridOptions options_ = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs |
                              dgConfirmDelete | dgCancelOnExit;
    bool readOnly_ = false;
    int selectedIndex_ = 0;
    // Where a Shift selection starts, from 0; -1 before the first pick.
    int anchorRow_ = -1;
    bool syncing_ = false;
};
