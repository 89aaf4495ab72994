#include "tests/framework/LookupSupport.h"

#include "platform/db/DB.h"
#include "tests/support/WindowInput.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

namespace tulva::testing {

namespace {

QTableView& TableOf(const TControl& grid) {
    auto* table = qobject_cast<QTableView*>(grid.Widget());
    if (!table) table = grid.Widget()->findChild<QTableView*>();
    return *table;
}

void Send(QWidget* target, QEvent::Type type, const QPoint& at) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

QPoint CellCentre(QTableView& table, int row, int column) {
    return table.visualRect(table.model()->index(row, column)).center();
}

}  // namespace

void ClickTitle(const TControl& grid, int column) {
    QHeaderView* header = TableOf(grid).horizontalHeader();
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    Send(header->viewport(), QEvent::MouseButtonPress, at);
    Send(header->viewport(), QEvent::MouseButtonRelease, at);
}

void ClickCell(const TControl& grid, int row, int column) {
    QTableView& table = TableOf(grid);
    const QPoint at = CellCentre(table, row, column);
    Send(table.viewport(), QEvent::MouseButtonPress, at);
    Send(table.viewport(), QEvent::MouseButtonRelease, at);
}

void DoubleClickCell(const TControl& grid, int row, int column) {
    QTableView& table = TableOf(grid);
    WindowDoubleClick(table.viewport(), CellCentre(table, row, column));
}

std::vector<std::string> ColumnTexts(TDataSet& dataSet, const std::string& field) {
    std::vector<std::string> texts;
    const TBookmark current = dataSet.GetBookmark();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) texts.push_back(dataSet.FieldByName(field)->AsString());
    if (current) dataSet.GotoBookmark(current);
    return texts;
}

}  // namespace tulva::testing
