#pragma once

// Input as the window system delivers it: to the window under the pointer,
// which Qt hands to the widget there, and refused by a window that a modal
// one blocks. A double click is two presses the window system pairs up.

#include <Qt>

#include <string>

class QPoint;
class QTableView;
class QWidget;
class TControl;
class TPageControl;

namespace tulva::testing {

// At a point of the widget (its centre when none is given).
void WindowDoubleClick(QWidget* widget, const QPoint& at);
void WindowDoubleClick(QWidget* widget);
void WindowClick(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// At the control's centre; a control the user cannot click (hidden or
// disabled) fails the test instead.
void WindowClick(TControl* control);
// At the centre of a cell of the table (row and column from 0).
void WindowClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// At the centre of a tab of the page control (from 0).
void WindowClickTab(TPageControl* pages, int tab);
// A key to the window the widget is in; the window gives it to its focus.
void WindowKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text typed there, a key for each (ASCII) character.
void WindowType(QWidget* widget, const std::string& text);

}  // namespace tulva::testing
