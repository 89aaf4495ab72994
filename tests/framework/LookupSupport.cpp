#include "tests/framework/LookupSupport.h"

#include "platform/db/DB.h"
#include "tests/support/WindowInput.h"

#include <QTableView>

namespace tulva::testing {

QTableView& TableOf(const TControl& grid) {
    auto* table = qobject_cast<QTableView*>(grid.Widget());
    if (!table) table = grid.Widget()->findChild<QTableView*>();
    return *table;
}

void ClickTitle(const TControl& grid, int column) { WindowClickTitle(&TableOf(grid), column); }

void ClickCell(const TControl& grid, int row, int column) { WindowClickCell(&TableOf(grid), row, column); }

void DoubleClickCell(const TControl& grid, int row, int column) { WindowDoubleClickCell(&TableOf(grid), row, column); }

std::vector<std::string> ColumnTexts(TDataSet& dataSet, const std::string& field) {
    std::vector<std::string> texts;
    const TBookmark current = dataSet.GetBookmark();
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) texts.push_back(dataSet.FieldByName(field)->AsString());
    if (current) dataSet.GotoBookmark(current);
    return texts;
}

}  // namespace tulva::testing
