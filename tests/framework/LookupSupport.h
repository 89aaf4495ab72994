#pragma once

// Mouse work on the lookup dialogs' grids, as a person does it: through the
// window system.

#include "platform/vcl/Controls.h"

#include <string>
#include <vector>

class TDataSet;

class QTableView;

namespace tulva::testing {

// A click on the title of the grid's visible column.
void ClickTitle(const TControl& grid, int column);
// A click in the cell (rows and columns as shown, from 0).
void ClickCell(const TControl& grid, int row, int column);
// The grid's table as Qt draws it.
QTableView& TableOf(const TControl& grid);
// A double click in the cell.
void DoubleClickCell(const TControl& grid, int row, int column);
// The values of one field, row by row, the current row kept.
std::vector<std::string> ColumnTexts(TDataSet& dataSet, const std::string& field);

}  // namespace tulva::testing
