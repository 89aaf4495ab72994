#pragma once

// The grid suite's grid: a control showing the view of its level. The
// table view over a data source shows the rows of the dataset read-only,
// one column per field given, with an optional footer of summaries; its
// focused row is the dataset's current record both ways.
//
// A grid shows the view of its first level, in the Office 11 look (shaded
// headers and footer, light grid lines). Views and columns are
// components: a view belongs to whatever owner it is given (the form), a
// column to its view. The grid's texts (the empty-grid text) come from the
// localizer the grid is given, since a module's localizer cannot be found
// from the shared platform library.

#include "platform/db/DB.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/UpdateDeferral.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxGridLevel;
class TcxLocalizer;

namespace dx::detail {
class GridSite;
class ViewLink;
class ViewModel;
}  // namespace dx::detail

// The identifier and built-in text of the empty grid's text.
constexpr const char* scxGridNoDataInfoText = "scxGridNoDataInfoText";
constexpr const char* scxGridNoDataInfoTextBuiltIn = "<No data to display>";

// A column with check-box properties shows its field as a box, ticked when
// the field's text is ValueChecked; a click on the box writes ValueChecked
// or ValueUnchecked into that row and posts it, so the dataset must allow
// changes (a query's cached rows). Other columns only show.
struct TcxCheckBoxProperties {
    std::string ValueChecked = "1";
    std::string ValueUnchecked = "0";
};

class PLATFORM_API TcxGridItemDBDataBinding {
public:
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& value);
    // The field while the dataset is open, else nullptr.
    TField* Field() const;

private:
    friend class TcxGridDBColumn;
    explicit TcxGridItemDBDataBinding(TcxGridDBColumn& column) : column_(column) {}
    TcxGridDBColumn& column_;
    std::string fieldName_;
};

class PLATFORM_API TcxGridDBColumn : public TComponent {
public:
    ~TcxGridDBColumn() override;

    TcxGridDBTableView* GridView() const { return &view_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value);
    TcxGridItemDBDataBinding& DataBinding() { return dataBinding_; }
    const TcxGridItemDBDataBinding& DataBinding() const { return dataBinding_; }
    int Width() const { return width_; }
    void SetWidth(int value);
    TAlignment HeaderAlignmentHorz() const { return headerAlignment_; }
    void SetHeaderAlignmentHorz(TAlignment value);
    bool Visible() const { return visible_; }
    void SetVisible(bool value);
    // The width never goes below it, best fit included.
    int MinWidth() const { return minWidth_; }
    void SetMinWidth(int value);
    const std::optional<TcxCheckBoxProperties>& CheckBoxProperties() const { return checkBox_; }
    void SetCheckBoxProperties(const TcxCheckBoxProperties& properties);
    // Position among the view's columns.
    int Index() const;

private:
    friend class TcxGridDBTableView;
    friend class TcxGridItemDBDataBinding;
    friend class dx::detail::GridSite;
    explicit TcxGridDBColumn(TcxGridDBTableView& view);
    void Changed();

    TcxGridDBTableView& view_;
    TcxGridItemDBDataBinding dataBinding_;
    std::string caption_;
    int width_ = 64;
    TAlignment headerAlignment_ = taLeftJustify;
    bool visible_ = true;
    int minWidth_ = 0;
    std::optional<TcxCheckBoxProperties> checkBox_;
};

enum TcxSummaryKind { skNone, skSum, skCount };

// One summary of the footer. A count counts the rows; a sum adds the
// non-null values of the field (FieldName, or the column's field when
// empty). Its text is Format applied with FormatFloat in the dataset's
// format settings ("Total:,0" gives "Total:1.234").
class PLATFORM_API TcxGridDBTableSummaryItem {
public:
    TcxSummaryKind Kind() const { return kind_; }
    void SetKind(TcxSummaryKind value);
    // The column the summary is shown under; nullptr shows it nowhere.
    TcxGridDBColumn* Column() const { return column_; }
    void SetColumn(TcxGridDBColumn* value);
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& value);
    const std::string& Format() const { return format_; }
    void SetFormat(const std::string& value);

    // Null while the dataset is closed or the kind is skNone.
    const Variant& Value() const { return value_; }
    // Empty when the value is Null.
    std::string Text() const;

private:
    friend class TcxDataSummaryItems;
    friend class TcxGridDBTableView;
    explicit TcxGridDBTableSummaryItem(TcxGridDBTableView& view) : view_(view) {}
    void Changed();
    void Calculate();

    TcxGridDBTableView& view_;
    TcxSummaryKind kind_ = skNone;
    TcxGridDBColumn* column_ = nullptr;
    std::string fieldName_;
    std::string format_;
    Variant value_ = Variant::Null();
};

class PLATFORM_API TcxDataSummaryItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TcxGridDBTableSummaryItem* Items(int index) const { return items_.at(static_cast<size_t>(index)).get(); }
    TcxGridDBTableSummaryItem* Add();
    // Adds a summary of the kind under the column, of the column's field.
    TcxGridDBTableSummaryItem* Add(TcxGridDBColumn* column, TcxSummaryKind kind, const std::string& format);
    void Clear();

private:
    friend class TcxDataSummary;
    friend class TcxGridDBTableView;
    explicit TcxDataSummaryItems(TcxGridDBTableView& view) : view_(view) {}
    TcxGridDBTableView& view_;
    std::vector<std::unique_ptr<TcxGridDBTableSummaryItem>> items_;
};

class PLATFORM_API TcxDataSummary {
public:
    TcxDataSummaryItems& FooterSummaryItems() { return footerItems_; }
    const TcxDataSummaryItems& FooterSummaryItems() const { return footerItems_; }

private:
    friend class TcxGridDBDataController;
    explicit TcxDataSummary(TcxGridDBTableView& view) : footerItems_(view) {}
    TcxDataSummaryItems footerItems_;
};

class PLATFORM_API TcxGridDBDataController {
public:
    ~TcxGridDBDataController();

    TDataSource* DataSource() const;
    void SetDataSource(TDataSource* source);
    // The data source's dataset, or nullptr.
    TDataSet* DataSet() const;
    TcxDataSummary& Summary() { return summary_; }
    const TcxDataSummary& Summary() const { return summary_; }

    // The dataset's rows; 0 while it is closed.
    int RecordCount() const;
    // The dataset's current record counted from 0; -1 without one.
    int FocusedRecordIndex() const;
    // Moves the dataset to the record.
    void SetFocusedRecordIndex(int index);

private:
    friend class TcxGridDBTableView;
    explicit TcxGridDBDataController(TcxGridDBTableView& view);

    TcxGridDBTableView& view_;
    std::unique_ptr<dx::detail::ViewLink> link_;
    TcxDataSummary summary_;
};

class PLATFORM_API TcxGridTableOptionsView {
public:
    bool Footer() const { return footer_; }
    void SetFooter(bool value);
    // The columns share the grid's width instead of keeping their own.
    bool ColumnAutoWidth() const { return columnAutoWidth_; }
    void SetColumnAutoWidth(bool value);

private:
    friend class TcxGridDBTableView;
    explicit TcxGridTableOptionsView(TcxGridDBTableView& view) : view_(view) {}
    TcxGridDBTableView& view_;
    bool footer_ = false;
    bool columnAutoWidth_ = false;
};

// What the drawing of one data cell is told: its row (counted from 0), its
// column, and whether the row is the focused one.
struct TcxGridTableDataCellViewInfo {
    int RecordIndex = -1;
    TcxGridDBColumn* Item = nullptr;
    bool Selected = false;
};

// The colours a cell is drawn in: FillRect fills its background with the
// brush; the grid then draws the content in the font's colour.
class PLATFORM_API TcxCanvas {
public:
    TcxCanvas(TColor brush, TColor font);
    TBrush& Brush() { return brush_; }
    TFont& Font() { return font_; }
    void FillRect() { filled_ = true; }
    bool Filled() const { return filled_; }

private:
    TBrush brush_;
    TFont font_;
    bool filled_ = false;
};

// ADone set: the handler drew the whole cell.
using TcxGridTableDataCellCustomDrawEvent = std::function<void(TcxGridDBTableView* Sender, TcxCanvas* ACanvas,
                                                               TcxGridTableDataCellViewInfo* AViewInfo, bool& ADone)>;

class PLATFORM_API TcxGridDBTableView : public TComponent {
public:
    explicit TcxGridDBTableView(TComponent* AOwner);
    ~TcxGridDBTableView() override;

    TcxGridDBDataController& DataController() { return dataController_; }
    const TcxGridDBDataController& DataController() const { return dataController_; }
    TcxGridTableOptionsView& OptionsView() { return optionsView_; }
    const TcxGridTableOptionsView& OptionsView() const { return optionsView_; }

    // A new last column, owned by the view.
    TcxGridDBColumn* CreateColumn();
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TcxGridDBColumn* Columns(int index) const { return columns_.at(static_cast<size_t>(index)); }

    // The grid showing the view, or nullptr.
    TcxGrid* Control() const;

    // What the view shows: its rows, the visible columns in order, the text
    // of a cell, and the footer text under a column (the first summary
    // placed there; empty when there is none or the footer is hidden).
    int RowCount() const;
    int VisibleColumnCount() const { return static_cast<int>(visible_.size()); }
    TcxGridDBColumn* VisibleColumns(int index) const { return visible_.at(static_cast<size_t>(index)); }
    std::string DisplayText(int row, const TcxGridDBColumn* column) const;
    std::string FooterText(const TcxGridDBColumn* column) const;

    // Sizes the visible columns to their captions and texts.
    void ApplyBestFit();

    // The changes between these are laid out once, at the outermost end.
    void BeginUpdate() { update_.Begin(); }
    void EndUpdate();

    // A double click on a row, once it is the focused one.
    TNotifyEvent OnDblClick;
    TcxGridTableDataCellCustomDrawEvent OnCustomDrawCell;

private:
    friend class TcxGridDBColumn;
    friend class TcxGridDBTableSummaryItem;
    friend class TcxDataSummaryItems;
    friend class TcxGridTableOptionsView;
    friend class TcxGridDBDataController;
    friend class TcxGridLevel;
    friend class dx::detail::GridSite;
    friend class dx::detail::ViewLink;
    friend class dx::detail::ViewModel;

    void RemoveColumn(TcxGridDBColumn* column);
    // The columns or options changed / the data changed.
    void LayoutChanged();
    void DataChanged();
    void CalculateSummaries();

    std::unique_ptr<dx::detail::ViewModel> model_;
    TcxGridDBDataController dataController_;
    TcxGridTableOptionsView optionsView_;
    std::vector<TcxGridDBColumn*> columns_;
    std::vector<TcxGridDBColumn*> visible_;
    TcxGridLevel* level_ = nullptr;
    TUpdateDeferral update_;
};

class PLATFORM_API TcxGridLevel : public TComponent {
public:
    ~TcxGridLevel() override;

    TcxGrid* Control() const { return &grid_; }
    TcxGridDBTableView* GridView() const { return view_; }
    // A view is shown by one level at a time: it leaves the level it was in.
    void SetGridView(TcxGridDBTableView* view);

private:
    friend class TcxGridLevels;
    explicit TcxGridLevel(TcxGrid& grid);
    TcxGrid& grid_;
    TcxGridDBTableView* view_ = nullptr;
};

class PLATFORM_API TcxGridLevels {
public:
    int Count() const { return static_cast<int>(levels_.size()); }
    TcxGridLevel* Items(int index) const { return levels_.at(static_cast<size_t>(index)).get(); }
    TcxGridLevel* Add();

private:
    friend class TcxGrid;
    explicit TcxGridLevels(TcxGrid& grid) : grid_(grid) {}
    TcxGrid& grid_;
    std::vector<std::unique_ptr<TcxGridLevel>> levels_;
};

class PLATFORM_API TcxGrid : public TWinControl {
public:
    explicit TcxGrid(TComponent* AOwner);
    ~TcxGrid() override;

    TcxGridLevels& Levels() { return levels_; }
    // The view of the first level, or nullptr.
    TcxGridDBTableView* ActiveView() const;

    // The module's localizer for the grid's texts (nullptr: built-in texts).
    TcxLocalizer* Localizer() const { return localizer_; }
    void SetLocalizer(TcxLocalizer* localizer);
    // The text an empty view shows, in the localizer's language now.
    std::string NoDataText() const;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void ApplyColor() override;

private:
    friend class TcxGridLevel;
    friend class TcxGridDBTableView;
    // The level's view changed, or the shown view's layout or data did.
    void ViewChanged();
    void LayoutChanged();
    void DataChanged();

    std::unique_ptr<dx::detail::GridSite> site_;
    TcxGridLevels levels_;
    TcxLocalizer* localizer_ = nullptr;
};
