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
class TTabSheet;

namespace tulva::testing {

// While one lives, the button of every click is let go as soon as a
// message shows, before it is answered, as a quick user lets it go: the
// window the message blocks drops the release. A click that shows no
// message is as ever.
class QuickClicks {
public:
    QuickClicks();
    ~QuickClicks();
    QuickClicks(const QuickClicks&) = delete;
    QuickClicks& operator=(const QuickClicks&) = delete;
};

// A click at the centre of the button with this caption in a window on
// screen, and the text of the message box it opens, read and closed; empty
// when none opens. No such button fails the test.
std::string WindowClickButtonReadingMessage(const std::string& caption);
// At a point of the widget (its centre when none is given).
void WindowDoubleClick(QWidget* widget, const QPoint& at);
void WindowDoubleClick(QWidget* widget);
void WindowClick(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// At the control's centre, the pages it lies on brought forward first by
// clicking their tabs; a control the user cannot click (hidden, disabled or
// covered) fails the test instead.
void WindowClick(TControl* control);
// At the centre of a cell of the table (row and column from 0).
void WindowClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void WindowDoubleClickCell(QTableView* table, int row, int column);
// A press at the centre of the cell of the first row given, the pointer
// moved with the button held over the cells of the column row by row, and
// the release on the last row given.
void WindowDragCells(QTableView* table, int fromRow, int toRow, int column);
// At the centre of a row's indicator cell (from 0), the column before the
// first.
void WindowClickRowIndicator(QTableView* table, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
void WindowDoubleClickRowIndicator(QTableView* table, int row);
// At the centre of a column's title (from 0).
void WindowClickTitle(QTableView* table, int column);
// At the centre of a tab of the page control (from 0).
void WindowClickTab(TPageControl* pages, int tab);
// At the centre of the page's tab, the strip scrolled by its arrows to it
// first; false, and the test failed, when the page did not come forward
// (its tab hidden or out of reach).
bool WindowClickTab(TTabSheet* page);
// Clicks the tab of every page the control lies on that is not in front,
// the outermost first; false, and the test failed, when one did not come
// forward.
bool WindowShowPages(TControl* control);
// A click that opens the box's list and one on its item with this text; a
// list that does not open, or lacks the item, fails the test.
void WindowChooseInList(TControl* box, const std::string& item);
// A right click at the control's centre, and a click on the item of the
// pop-up menu it opens whose caption this is; a menu that does not open,
// or has no such item enabled, fails the test.
void WindowChooseFromPopupMenu(TControl* control, const std::string& caption);
// The same with the right click on a cell of the table (row and column
// from 0).
void WindowChooseFromCellPopupMenu(QTableView* table, int row, int column, const std::string& caption);
// What the window system sends when the title bar's close is clicked, to
// the window the widget is in; a window a modal one blocks drops it.
void WindowClose(QWidget* widget);
// A key to the window the widget is in; the window gives it to its focus.
void WindowKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of the text (ASCII) as a key to the window the widget is in.
void WindowType(QWidget* widget, const std::string& text);
// A key of the keyboard: the window system hands it to the window that has
// the focus, which gives it to its focus widget; no focus window fails the
// test.
void KeyboardKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Each character of the text (UTF-8) as a key of the keyboard, one beyond
// the Basic Multilingual Plane (an emoji) included.
void KeyboardType(const std::string& text);

}  // namespace tulva::testing
