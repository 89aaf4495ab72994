// The grid suite's grid over Qt's table view: its drawn look, the model of
// the view's rows, columns, summaries, the data controller, views, levels
// and the grid control.

#include "platform/dx/cxGrid.h"

#include "platform/dx/cxLocalizer.h"
#include "platform/vcl/ActivationBlindTable.h"
#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StandardTexts.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

using vcl::detail::Q;

namespace {

// The Office 11 palette.
const QColor kBorder(0x7F, 0x9D, 0xB9);
const QColor kShadeTop(0xFF, 0xFF, 0xFF);
const QColor kShadeMiddle(0xE4, 0xEC, 0xF7);
const QColor kShadeBottom(0xC5, 0xD5, 0xEB);
const QColor kShadeLine(0x9E, 0xB6, 0xCE);
const QColor kTitleLine(0x8B, 0xA0, 0xBC);
const QColor kGridLine(0xD0, 0xDC, 0xEC);
const QColor kFooterCell(0xF4, 0xF7, 0xFC);
const QColor kFocusedRow(0x31, 0x6A, 0xC5);
const QColor kInactiveRow(0xC5, 0xD5, 0xEE);
const QColor kInfoText(0x80, 0x80, 0x80);

// The grid suite's look over the application's style: its grid lines and
// its shaded column titles, with their padding. Drawn, not style-sheeted: a
// style sheet makes every widget under the table costlier to make, measure
// and paint.
class GridStyle : public QProxyStyle {
public:
    explicit GridStyle(QObject* owner) : QProxyStyle(QApplication::style()->name()) { setParent(owner); }

    // One for every grid, gone with the application.
    static GridStyle& Shared() {
        static QPointer<GridStyle> shared;
        if (!shared) shared = new GridStyle(qApp);
        return *shared;
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_Table_GridLineColor) return static_cast<int>(kGridLine.rgba());
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type != CT_HeaderSection) return QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto& title = static_cast<const QStyleOptionHeader&>(*option);
        return option->fontMetrics.size(0, title.text) + QSize(2 * kPaddingX + 1, 2 * kPaddingY + 1);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
        if (element != SE_HeaderLabel) return QProxyStyle::subElementRect(element, option, widget);
        return option->rect.adjusted(kPaddingX, kPaddingY, -kPaddingX - 1, -kPaddingY - 1);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        switch (element) {
            case CE_HeaderSection: return DrawTitle(option->rect, *painter);
            case CE_HeaderEmptyArea: return painter->fillRect(option->rect, kShadeMiddle);
            case CE_HeaderLabel: {
                QStyleOptionHeader title = static_cast<const QStyleOptionHeader&>(*option);
                title.palette.setColor(QPalette::ButtonText, Qt::black);
                return QProxyStyle::drawControl(element, &title, painter, widget);
            }
            default: return QProxyStyle::drawControl(element, option, painter, widget);
        }
    }

private:
    static constexpr int kPaddingX = 4, kPaddingY = 3;

    static void DrawTitle(const QRect& rect, QPainter& painter) {
        QLinearGradient shade(rect.topLeft(), rect.bottomLeft());
        shade.setColorAt(0, kShadeTop);
        shade.setColorAt(0.45, kShadeMiddle);
        shade.setColorAt(1, kShadeBottom);
        painter.fillRect(rect, shade);
        painter.setPen(kShadeLine);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.setPen(kTitleLine);
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
};

Qt::Alignment HorizontalOf(TAlignment alignment) {
    return alignment == taRightJustify ? Qt::AlignRight : alignment == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Field reads of a dataset take one row, without moving, for the scope's life.
class DisplayRecordScope {
public:
    DisplayRecordScope(TDataSet& dataSet, int row) : dataSet_(dataSet) { dataSet_.SetDisplayRecord(row + 1); }
    ~DisplayRecordScope() { dataSet_.SetDisplayRecord(0); }
    DisplayRecordScope(const DisplayRecordScope&) = delete;
    DisplayRecordScope& operator=(const DisplayRecordScope&) = delete;

private:
    TDataSet& dataSet_;
};

// Reads a field in a row of its dataset; the current record is read as it
// is being edited.
template <class Read> auto ReadAt(TField& field, int row, Read read) {
    TDataSet& dataSet = *field.DataSet();
    if (row == dataSet.RecNo() - 1) return read(field);
    DisplayRecordScope scope(dataSet, row);
    return read(field);
}

const TFormatSettings& SettingsOf(const TDataSet* dataSet) {
    static const TFormatSettings brazilian = TFormatSettings::Brazilian();
    return dataSet ? dataSet->FormatSettings() : brazilian;
}

}  // namespace

namespace dx::detail {

// The rows of the view. The row count changes only on a reset, so that Qt
// never reads past the dataset.
class ViewModel : public QAbstractTableModel {
public:
    explicit ViewModel(TcxGridDBTableView& view) : view_(view) {}

    int rows = 0;

    TcxGridDBTableView& View() const { return view_; }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : view_.VisibleColumnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rows || index.column() >= view_.VisibleColumnCount()) return {};
        const TcxGridDBColumn* column = view_.VisibleColumns(index.column());
        if (const auto& box = column->CheckBoxProperties()) {
            if (role != Qt::CheckStateRole) return {};
            return view_.DisplayText(index.row(), column) == box->ValueChecked ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole) return Q(view_.DisplayText(index.row(), column));
        if (role == Qt::TextAlignmentRole) {
            const bool number = dynamic_cast<TNumericField*>(column->DataBinding().Field()) != nullptr;
            return static_cast<int>((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 || section >= view_.VisibleColumnCount()) return {};
        const TcxGridDBColumn* column = view_.VisibleColumns(section);
        if (role == Qt::DisplayRole) return Q(column->Caption());
        if (role == Qt::TextAlignmentRole)
            return static_cast<int>(HorizontalOf(column->HeaderAlignmentHorz()) | Qt::AlignVCenter);
        return {};
    }

    // Writes the box's other value into the row and posts it.
    void Toggle(const QModelIndex& index) {
        TcxGridDBColumn* column = view_.VisibleColumns(index.column());
        TField* field = column->DataBinding().Field();
        if (!field) return;
        const TcxCheckBoxProperties& box = *column->CheckBoxProperties();
        const bool ticked = view_.DisplayText(index.row(), column) == box.ValueChecked;
        view_.DataController().SetFocusedRecordIndex(index.row());
        TDataSet& dataSet = *field->DataSet();
        dataSet.Edit();
        field->SetAsString(ticked ? box.ValueUnchecked : box.ValueChecked);
        dataSet.Post();
    }

    void Reset(int rowCount) {
        beginResetModel();
        rows = rowCount;
        endResetModel();
    }

    void Refresh() {
        if (rows > 0 && columnCount({}) > 0) emit dataChanged(index(0, 0), index(rows - 1, columnCount({}) - 1));
    }

private:
    TcxGridDBTableView& view_;
};

class ViewLink : public TDataLink {
public:
    explicit ViewLink(TcxGridDBTableView& view) : view_(view) {}

protected:
    void ActiveChanged() override { view_.DataChanged(); }
    void DataSetChanged() override { view_.DataChanged(); }
    void RecordChanged(TField*) override { view_.DataChanged(); }

private:
    TcxGridDBTableView& view_;
};

// Draws the cells: check boxes centred in their cell, and the colours of
// the view's custom drawing when it has one.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(TcxGrid& grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto* model = dynamic_cast<const ViewModel*>(index.model());
        if (!model) return QStyledItemDelegate::paint(painter, option, index);
        TcxGridDBTableView& view = model->View();
        QStyleOptionViewItem cell = option;
        bool done = false;
        if (view.OnCustomDrawCell) {
            const bool selected = option.state & QStyle::State_Selected;
            const QPalette::ColorGroup group =
                option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
            TcxCanvas canvas(
                selected ? FromQColor(option.palette.color(group, QPalette::Highlight)) : clWindow,
                selected ? FromQColor(option.palette.color(group, QPalette::HighlightedText)) : clWindowText);
            TcxGridTableDataCellViewInfo info;
            info.RecordIndex = index.row();
            info.Item = view.VisibleColumns(index.column());
            info.Selected = index.row() == view.DataController().FocusedRecordIndex();
            vcl::Guarded(&grid_, [&] { view.OnCustomDrawCell(&view, &canvas, &info, done); });
            if (canvas.Filled()) painter->fillRect(option.rect, vcl::detail::ToQColor(canvas.Brush().Color));
            cell.state &= ~QStyle::State_Selected;
            cell.palette.setColor(QPalette::Text, vcl::detail::ToQColor(canvas.Font().Color()));
        }
        if (done) return;
        if (!view.VisibleColumns(index.column())->CheckBoxProperties())
            return QStyledItemDelegate::paint(painter, cell, index);
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        if (!view.OnCustomDrawCell) style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, widget);
        QStyleOptionViewItem box = cell;
        box.rect = CheckRect(cell);
        box.state = (box.state & ~(QStyle::State_On | QStyle::State_Off)) |
                    (index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        auto* viewModel = dynamic_cast<ViewModel*>(model);
        if (!viewModel || !viewModel->View().VisibleColumns(index.column())->CheckBoxProperties()) return false;
        if (event->type() != QEvent::MouseButtonRelease) return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !CheckRect(option).contains(mouse->position().toPoint())) return false;
        vcl::Guarded(&grid_, [&] { viewModel->Toggle(index); });
        return true;
    }

private:
    static TColor FromQColor(const QColor& color) {
        return RGB(static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
                   static_cast<std::uint8_t>(color.blue()));
    }
    static QRect CheckRect(const QStyleOptionViewItem& option) {
        const QWidget* widget = option.widget;
        const QStyle* style = widget ? widget->style() : QApplication::style();
        const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget);
        QRect rect(0, 0, size, size);
        rect.moveCenter(option.rect.center());
        return rect;
    }

    TcxGrid& grid_;
};

// The rows, with the empty-grid text over an empty view.
class GridTable : public vcl::detail::ActivationBlindTable {
public:
    explicit GridTable(const TcxGrid& grid) : grid_(grid) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QTableView::paintEvent(event);
        if (model() && model()->rowCount() > 0) return;
        QPainter painter(viewport());
        painter.setPen(kInfoText);
        painter.drawText(viewport()->rect().adjusted(4, 8, -4, 0), Qt::AlignHCenter | Qt::AlignTop,
                         Q(grid_.NoDataText()));
    }

private:
    const TcxGrid& grid_;
};

// The footer: a shaded strip with a sunken cell under each column that has
// a summary, kept in line with the header as it scrolls and resizes.
class GridFooter : public QWidget {
public:
    explicit GridFooter(QTableView& table) : table_(table) {}

    TcxGridDBTableView* view = nullptr;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient shade(0, 0, 0, height());
        shade.setColorAt(0, kShadeMiddle);
        shade.setColorAt(1, kShadeBottom);
        painter.fillRect(rect(), shade);
        painter.setPen(kShadeLine);
        painter.drawLine(0, 0, width(), 0);
        if (!view) return;
        const QHeaderView& header = *table_.horizontalHeader();
        for (int i = 0; i < view->VisibleColumnCount(); ++i) {
            const std::string text = view->FooterText(view->VisibleColumns(i));
            if (text.empty()) continue;
            const QRect cell(header.sectionViewportPosition(i) + 2, 3, header.sectionSize(i) - 4, height() - 6);
            painter.fillRect(cell, kFooterCell);
            painter.setPen(kShadeLine);
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(3, 0, -3, 0), Qt::AlignRight | Qt::AlignVCenter, Q(text));
        }
    }

private:
    QTableView& table_;
};

// The widgets of a grid: a bordered frame holding the rows and the footer.
class GridSite {
public:
    explicit GridSite(TcxGrid& grid)
        : grid_(grid),
          frame_(static_cast<QFrame*>(grid.Widget())),
          table_(new GridTable(grid)),
          footer_(new GridFooter(*table_)) {
        auto* layout = new QVBoxLayout(frame_);
        layout->setContentsMargins(1, 1, 1, 1);
        layout->setSpacing(0);
        layout->addWidget(table_, 1);
        layout->addWidget(footer_);
        frame_->setFocusProxy(table_);
        QPalette border = frame_->palette();
        border.setColor(QPalette::Window, kBorder);
        frame_->setPalette(border);
        frame_->setAutoFillBackground(true);

        table_->setFrameShape(QFrame::NoFrame);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setWordWrap(false);
        table_->setGridStyle(Qt::SolidLine);
        table_->verticalHeader()->hide();
        table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(table_->font()).height() + 6);
        QHeaderView* header = table_->horizontalHeader();
        header->setStyle(&GridStyle::Shared());
        header->setHighlightSections(false);
        header->setSectionsClickable(false);
        header->setSectionResizeMode(QHeaderView::Interactive);
        QPalette palette = table_->palette();
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const bool active = group == QPalette::Active;
            palette.setColor(group, QPalette::Highlight, active ? kFocusedRow : kInactiveRow);
            palette.setColor(group, QPalette::HighlightedText, active ? QColor(Qt::white) : QColor(Qt::black));
        }
        table_->setPalette(palette);
        table_->setStyle(&GridStyle::Shared());
        table_->setItemDelegate(new CellDelegate(grid, table_));
        table_->firstShown = [this] {
            GiveRows();
            ApplyLayout();
        };
        QObject::connect(table_, &QTableView::doubleClicked, table_, [this](const QModelIndex& index) {
            if (!shown_ || !index.isValid()) return;
            TcxGridDBTableView* view = shown_;
            vcl::Guarded(&grid_, [&] {
                view->DataController().SetFocusedRecordIndex(index.row());
                if (view->OnDblClick) view->OnDblClick(view);
            });
        });

        footer_->setFixedHeight(QFontMetrics(footer_->font()).height() + 12);
        footer_->hide();
        QObject::connect(header, &QHeaderView::sectionResized, footer_, [this](int section, int, int size) {
            if (!syncing_ && shown_ && section < shown_->VisibleColumnCount())
                shown_->VisibleColumns(section)->width_ = size;
            footer_->update();
        });
        QObject::connect(table_->horizontalScrollBar(), &QScrollBar::valueChanged, footer_,
                         [this] { footer_->update(); });
    }

    // The grid goes, and its table with it: the table is only cut off from
    // the view, whose model it lets go of as either goes (showing none would
    // connect it to Qt's empty model, at a far higher cost).
    void Release() {
        QObject::disconnect(rowPicked_);
        shown_ = nullptr;
        footer_->view = nullptr;
    }

    void SetBaseColor(const QColor& color) {
        QPalette palette = table_->palette();
        palette.setColor(QPalette::Base, color);
        table_->setPalette(palette);
    }

    void Show(TcxGridDBTableView* view) {
        if (view == shown_) return;
        shown_ = view;
        footer_->view = view;
        if (table_->ShownYet()) GiveRows();
        ApplyLayout();
    }

    void ApplyLayout() {
        syncing_ = true;
        const bool shared = shown_ && shown_->OptionsView().ColumnAutoWidth();
        table_->horizontalHeader()->setSectionResizeMode(shared ? QHeaderView::Stretch : QHeaderView::Interactive);
        for (int i = 0; shown_ && i < shown_->VisibleColumnCount(); ++i)
            table_->setColumnWidth(i, shown_->VisibleColumns(i)->Width());
        syncing_ = false;
        footer_->setVisible(shown_ && shown_->OptionsView().Footer());
        DataChanged();
    }

    void DataChanged() {
        footer_->update();
        table_->viewport()->update();
        SyncCurrentRow();
    }

private:
    // The table shows the shown view's rows.
    void GiveRows() {
        // The table does not free the selection model it replaces.
        QItemSelectionModel* replaced = table_->selectionModel();
        table_->setModel(shown_ ? shown_->model_.get() : nullptr);
        delete replaced;
        if (shown_)
            rowPicked_ = QObject::connect(table_->selectionModel(), &QItemSelectionModel::currentChanged, table_,
                                          [this](const QModelIndex& current) { RowPicked(current); });
    }

    void SyncCurrentRow() {
        if (!shown_ || !table_->ShownYet()) return;
        const int row = shown_->DataController().FocusedRecordIndex();
        syncing_ = true;
        if (row >= 0 && row < shown_->RowCount() && shown_->VisibleColumnCount() > 0) {
            const QModelIndex index = table_->model()->index(row, 0);
            table_->setCurrentIndex(index);
            table_->scrollTo(index);
        } else {
            table_->clearSelection();
        }
        syncing_ = false;
    }

    void RowPicked(const QModelIndex& current) {
        if (syncing_ || !current.isValid() || !shown_) return;
        vcl::Guarded(&grid_, [&] { shown_->DataController().SetFocusedRecordIndex(current.row()); });
        SyncCurrentRow();
    }

    TcxGrid& grid_;
    QFrame* frame_;
    GridTable* table_;
    GridFooter* footer_;
    TcxGridDBTableView* shown_ = nullptr;
    QMetaObject::Connection rowPicked_;
    bool syncing_ = false;
};

}  // namespace dx::detail

// ------------------------------------------------------------------ columns

void TcxGridItemDBDataBinding::SetFieldName(const std::string& value) {
    fieldName_ = value;
    column_.Changed();
}

TField* TcxGridItemDBDataBinding::Field() const {
    TDataSet* dataSet = column_.view_.DataController().DataSet();
    return dataSet && dataSet->Active() ? dataSet->FindField(fieldName_) : nullptr;
}

TcxGridDBColumn::TcxGridDBColumn(TcxGridDBTableView& view) : TComponent(&view), view_(view), dataBinding_(*this) {}

TcxGridDBColumn::~TcxGridDBColumn() { view_.RemoveColumn(this); }

void TcxGridDBColumn::SetCaption(const std::string& value) {
    caption_ = value;
    Changed();
}

void TcxGridDBColumn::SetWidth(int value) {
    width_ = std::max(value, minWidth_);
    Changed();
}

void TcxGridDBColumn::SetMinWidth(int value) {
    minWidth_ = std::max(value, 0);
    SetWidth(width_);
}

void TcxGridDBColumn::SetCheckBoxProperties(const TcxCheckBoxProperties& properties) {
    checkBox_ = properties;
    Changed();
}

void TcxGridDBColumn::SetHeaderAlignmentHorz(TAlignment value) {
    headerAlignment_ = value;
    Changed();
}

void TcxGridDBColumn::SetVisible(bool value) {
    visible_ = value;
    Changed();
}

int TcxGridDBColumn::Index() const {
    const auto& columns = view_.columns_;
    return static_cast<int>(std::find(columns.begin(), columns.end(), this) - columns.begin());
}

void TcxGridDBColumn::Changed() { view_.LayoutChanged(); }

// ---------------------------------------------------------------- summaries

void TcxGridDBTableSummaryItem::SetKind(TcxSummaryKind value) {
    kind_ = value;
    Changed();
}

void TcxGridDBTableSummaryItem::SetColumn(TcxGridDBColumn* value) {
    column_ = value;
    Changed();
}

void TcxGridDBTableSummaryItem::SetFieldName(const std::string& value) {
    fieldName_ = value;
    Changed();
}

void TcxGridDBTableSummaryItem::SetFormat(const std::string& value) {
    format_ = value;
    Changed();
}

std::string TcxGridDBTableSummaryItem::Text() const {
    if (value_.IsNull()) return {};
    return FormatFloat(format_, value_.AsFloat(), SettingsOf(view_.DataController().DataSet()));
}

void TcxGridDBTableSummaryItem::Changed() { view_.LayoutChanged(); }

void TcxGridDBTableSummaryItem::Calculate() {
    value_ = Variant::Null();
    TDataSet* dataSet = view_.DataController().DataSet();
    if (!dataSet || !dataSet->Active() || kind_ == skNone) return;
    const int rows = dataSet->RecordCount();
    if (kind_ == skCount) {
        value_ = rows;
        return;
    }
    TField* field = !fieldName_.empty() ? dataSet->FindField(fieldName_)
                    : column_           ? column_->DataBinding().Field()
                                        : nullptr;
    if (!field) return;
    double sum = 0;
    for (int row = 0; row < rows; ++row) {
        const Variant value = ReadAt(*field, row, [](TField& f) { return f.Value(); });
        if (!value.IsNull()) sum += value.AsFloat();
    }
    value_ = sum;
}

TcxGridDBTableSummaryItem* TcxDataSummaryItems::Add() {
    items_.push_back(std::unique_ptr<TcxGridDBTableSummaryItem>(new TcxGridDBTableSummaryItem(view_)));
    return items_.back().get();
}

TcxGridDBTableSummaryItem* TcxDataSummaryItems::Add(TcxGridDBColumn* column, TcxSummaryKind kind,
                                                    const std::string& format) {
    TcxGridDBTableSummaryItem* item = Add();
    item->column_ = column;
    item->kind_ = kind;
    item->format_ = format;
    item->Changed();
    return item;
}

void TcxDataSummaryItems::Clear() {
    items_.clear();
    view_.LayoutChanged();
}

// ----------------------------------------------------------- data controller

TcxGridDBDataController::TcxGridDBDataController(TcxGridDBTableView& view)
    : view_(view), link_(std::make_unique<dx::detail::ViewLink>(view)), summary_(view) {}

TcxGridDBDataController::~TcxGridDBDataController() = default;

TDataSource* TcxGridDBDataController::DataSource() const { return link_->DataSource(); }

void TcxGridDBDataController::SetDataSource(TDataSource* source) {
    link_->SetDataSource(source);
    view_.LayoutChanged();
}

TDataSet* TcxGridDBDataController::DataSet() const { return link_->DataSet(); }

int TcxGridDBDataController::RecordCount() const {
    TDataSet* dataSet = DataSet();
    return dataSet && dataSet->Active() ? dataSet->RecordCount() : 0;
}

int TcxGridDBDataController::FocusedRecordIndex() const {
    TDataSet* dataSet = DataSet();
    return dataSet && dataSet->Active() && dataSet->RecNo() > 0 ? dataSet->RecNo() - 1 : -1;
}

void TcxGridDBDataController::SetFocusedRecordIndex(int index) {
    TDataSet* dataSet = DataSet();
    if (dataSet && dataSet->Active() && index != FocusedRecordIndex()) dataSet->SetRecNo(index + 1);
}

void TcxGridTableOptionsView::SetFooter(bool value) {
    footer_ = value;
    view_.LayoutChanged();
}

void TcxGridTableOptionsView::SetColumnAutoWidth(bool value) {
    columnAutoWidth_ = value;
    view_.LayoutChanged();
}

TcxCanvas::TcxCanvas(TColor brush, TColor font) {
    brush_.SetColor(brush);
    font_.SetColor(font);
}

// --------------------------------------------------------------------- view

TcxGridDBTableView::TcxGridDBTableView(TComponent* AOwner)
    : TComponent(AOwner),
      model_(std::make_unique<dx::detail::ViewModel>(*this)),
      dataController_(*this),
      optionsView_(*this) {}

TcxGridDBTableView::~TcxGridDBTableView() {
    if (level_) level_->SetGridView(nullptr);
    dataController_.SetDataSource(nullptr);
    // The columns go before the members they report to do.
    for (TcxGridDBColumn* column : std::vector<TcxGridDBColumn*>(columns_)) delete column;
}

TcxGridDBColumn* TcxGridDBTableView::CreateColumn() {
    auto* column = new TcxGridDBColumn(*this);
    columns_.push_back(column);
    LayoutChanged();
    return column;
}

TcxGrid* TcxGridDBTableView::Control() const { return level_ ? level_->Control() : nullptr; }

int TcxGridDBTableView::RowCount() const { return model_->rows; }

std::string TcxGridDBTableView::DisplayText(int row, const TcxGridDBColumn* column) const {
    TField* field = column ? column->DataBinding().Field() : nullptr;
    if (!field || row < 0 || row >= RowCount()) return {};
    try {
        return ReadAt(*field, row, [](TField& f) { return f.DisplayText(); });
    } catch (const Exception&) {
        return {};
    }
}

std::string TcxGridDBTableView::FooterText(const TcxGridDBColumn* column) const {
    if (!optionsView_.Footer() || !column) return {};
    for (const auto& item : dataController_.Summary().FooterSummaryItems().items_)
        if (item->Column() == column) return item->Text();
    return {};
}

void TcxGridDBTableView::ApplyBestFit() {
    const TcxGrid* grid = Control();
    const QFontMetrics metrics(grid ? grid->Widget()->font() : QApplication::font());
    constexpr int kPadding = 14;  // the cell's margins and the header's sort space
    for (TcxGridDBColumn* column : visible_) {
        int width = metrics.horizontalAdvance(Q(column->Caption()));
        if (column->CheckBoxProperties()) width = std::max(width, metrics.height());
        else
            for (int row = 0; row < RowCount(); ++row)
                width = std::max(width, metrics.horizontalAdvance(Q(DisplayText(row, column))));
        column->width_ = std::max(width + kPadding, column->minWidth_);
    }
    LayoutChanged();
}

void TcxGridDBTableView::RemoveColumn(TcxGridDBColumn* column) {
    std::erase(columns_, column);
    std::erase(visible_, column);  // no longer shown, even while an update defers the layout
    for (const auto& item : dataController_.Summary().FooterSummaryItems().items_)
        if (item->column_ == column) item->column_ = nullptr;
    if (!IsDestroying()) LayoutChanged();
}

void TcxGridDBTableView::EndUpdate() {
    if (update_.End()) LayoutChanged();
}

void TcxGridDBTableView::LayoutChanged() {
    if (update_.Defers()) return;
    visible_.clear();
    std::copy_if(columns_.begin(), columns_.end(), std::back_inserter(visible_),
                 [](const TcxGridDBColumn* column) { return column->Visible(); });
    model_->Reset(dataController_.RecordCount());
    CalculateSummaries();
    if (TcxGrid* grid = Control()) grid->LayoutChanged();
}

void TcxGridDBTableView::DataChanged() {
    if (update_.Defers()) return;  // the layout reads the data again
    const int rows = dataController_.RecordCount();
    if (rows != model_->rows) model_->Reset(rows);
    else model_->Refresh();
    CalculateSummaries();
    if (TcxGrid* grid = Control()) grid->DataChanged();
}

void TcxGridDBTableView::CalculateSummaries() {
    for (const auto& item : dataController_.Summary().FooterSummaryItems().items_) item->Calculate();
}

// ------------------------------------------------------------------- levels

TcxGridLevel::TcxGridLevel(TcxGrid& grid) : TComponent(nullptr), grid_(grid) {}

TcxGridLevel::~TcxGridLevel() {
    if (view_) view_->level_ = nullptr;
}

void TcxGridLevel::SetGridView(TcxGridDBTableView* view) {
    if (view == view_) return;
    if (view && view->level_) view->level_->SetGridView(nullptr);
    if (view_) view_->level_ = nullptr;
    view_ = view;
    if (view_) view_->level_ = this;
    grid_.ViewChanged();
}

TcxGridLevel* TcxGridLevels::Add() {
    levels_.push_back(std::unique_ptr<TcxGridLevel>(new TcxGridLevel(grid_)));
    return levels_.back().get();
}

// --------------------------------------------------------------------- grid

TcxGrid::TcxGrid(TComponent* AOwner)
    : TWinControl(AOwner, new QFrame), site_(std::make_unique<dx::detail::GridSite>(*this)), levels_(*this) {
    SetTabStop(true);
    SetBounds(0, 0, 250, 200);
    SetColor(clWindow);
}

TcxGrid::~TcxGrid() {
    Destroying();  // the views leave without being shown again
    for (const auto& level : levels_.levels_) level->SetGridView(nullptr);
    site_->Release();
}

TcxGridDBTableView* TcxGrid::ActiveView() const { return levels_.Count() > 0 ? levels_.Items(0)->GridView() : nullptr; }

void TcxGrid::SetLocalizer(TcxLocalizer* localizer) {
    if (localizer_) localizer_->RemoveFreeNotification(this);
    localizer_ = localizer;
    if (localizer_) localizer_->FreeNotification(this);
    site_->DataChanged();
}

std::string TcxGrid::NoDataText() const {
    const std::string builtIn = vcl::StandardText(scxGridNoDataInfoTextBuiltIn);
    return localizer_ ? localizer_->GetResourceString(scxGridNoDataInfoText, builtIn) : builtIn;
}

void TcxGrid::Notification(TComponent* AComponent, TOperation Operation) {
    TWinControl::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == localizer_) localizer_ = nullptr;
}

void TcxGrid::ApplyColor() { site_->SetBaseColor(vcl::detail::ToQColor(Color())); }

void TcxGrid::ViewChanged() {
    if (!IsDestroying()) site_->Show(ActiveView());
}

void TcxGrid::LayoutChanged() { site_->ApplyLayout(); }

void TcxGrid::DataChanged() { site_->DataChanged(); }
