/*
 * Simulates user input through the window system: each helper maps a point of a widget into its
 * top-level window and hands the event to that QWindow through QTest, so modality, activation and
 * widgets drawn over others apply as they do for a real pointer or keyboard. Control-level clicks
 * first call WindowShowPages, which uses WindowClickTab and ScrollToTab to bring forward every
 * page the control lies on, then check it with Clickable. The file-level flag set by QuickClicks
 * turns each WindowClick into QuickClick. Pop-up menus and message boxes are answered by timers
 * that run inside the nested event loop the click opens.
 */
#include "tests/support/WindowInput.h"

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/VclScript.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPoint>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tulva::testing {

namespace {

// Returns the QWindow of the widget's top-level widget, since QTest's window overloads deliver
// events to a window and not to a widget.
QWindow* WindowOf(QWidget* widget) {
    QWidget* window = widget->window();
    window->winId();  // a window system window of its own
    return window->windowHandle();
}

// Converts a point from widget coordinates to its top-level window's coordinates; for example, a
// widget placed at (10,20) in its window maps (5,5) to (15,25).
QPoint InWindow(QWidget* widget, const QPoint& at) { return widget->mapTo(widget->window(), at); }

// Whether a click at the widget's centre reaches the widget (or a part of
// it), not another widget drawn over it.
bool Uncovered(QWidget* widget) {
    // childAt returns the deepest child at that point, so a part of the widget counts through
    // isAncestorOf. A top-level widget counts as uncovered when no child lies at its centre.
    QWidget* window = widget->window();
    const QWidget* hit = window->childAt(InWindow(widget, widget->rect().center()));
    return hit == widget || widget->isAncestorOf(hit) || (widget == window && !hit);
}

// Clicks the strip's arrows, as the user does, until the tab is in sight;
// false when they cannot bring it there.
bool ScrollToTab(QTabBar* tabs, int tab) {
    // The bound of count()+1 checks keeps a strip whose arrows never bring the tab into sight from
    // looping forever.
    for (int clicks = 0; clicks <= tabs->count(); ++clicks) {
        const QPoint centre = tabs->tabRect(tab).center();
        // The arrow buttons are children of the bar, so a centre that lies under one of them is
        // not yet clickable.
        if (tabs->rect().contains(centre) && !tabs->childAt(centre)) return true;
        // A tab whose centre lies left of the strip (negative x) needs the left arrow; any other
        // tab needs the right one.
        auto* arrow = tabs->findChild<QToolButton*>(centre.x() < 0 ? "ScrollLeftButton" : "ScrollRightButton");
        if (!arrow || !arrow->isVisible() || !arrow->isEnabled()) return false;
        WindowClick(arrow, arrow->rect().center());
    }
    return false;
}

// With its pages brought forward, whether the user can click the control;
// the test fails when not.
bool Clickable(TControl* control) {
    // Pages come first, because a control on a page that is not in front is hidden and would be
    // refused.
    if (!WindowShowPages(control)) return false;
    QWidget* widget = control->Widget();
    // Only the first failing check is reported, in the order hidden, disabled, covered.
    const char* refusal = !widget->isVisible()   ? "hidden"
                          : !widget->isEnabled() ? "disabled"
                          : !Uncovered(widget)   ? "covered"
                                                 : nullptr;
    if (refusal) ADD_FAILURE() << control->Name() << " cannot be clicked: " << refusal;
    return !refusal;
}

}  // namespace

void WindowDoubleClick(QWidget* widget, const QPoint& at) {
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, at));
}

void WindowDoubleClick(QWidget* widget) { WindowDoubleClick(widget, widget->rect().center()); }

namespace {

// Set only while a QuickClicks object lives; WindowClick reads it to choose between QuickClick and
// a plain QTest click.
bool quickClicks = false;

// The release comes while a window of the message's kind blocks the one
// clicked, as a message box does; once it goes, the window manager gives
// the activation back.
void ReleaseUnderAMessage(QWindow* window, Qt::KeyboardModifiers modifiers, const QPoint& at) {
    // Showing and destroying the modal widget changes which window is active, so the window that
    // was active before is restored afterwards.
    QWidget* const active = QApplication::activeWindow();
    {
        // The modal widget is destroyed when this block ends, which unblocks the clicked window
        // after the release has been dropped.
        QWidget message;
        message.setWindowModality(Qt::ApplicationModal);
        message.show();
        QTest::mouseRelease(window, Qt::LeftButton, modifiers, at);
    }
    if (active) QApplication::setActiveWindow(active);
}

void QuickClick(QWindow* window, Qt::KeyboardModifiers modifiers, const QPoint& at) {
    // The flag is shared with the callback, and it tells this function afterwards whether the
    // release has already gone.
    auto released = std::make_shared<bool>(false);
    // The callback is registered only for the duration of the press and cleared just after it. If
    // a dialog shows while the press is handled, the release is sent from inside it under a modal
    // window.
    VclScript::WhileDialogShows([window, modifiers, at, released] {
        // This guard keeps the release to a single one even if the callback runs again while the
        // same dialog shows.
        if (*released) return;
        *released = true;
        ReleaseUnderAMessage(window, modifiers, at);
    });
    QTest::mousePress(window, Qt::LeftButton, modifiers, at);
    VclScript::WhileDialogShows(nullptr);
    // When no dialog showed during the press, the release is sent as in an ordinary click.
    if (!*released) QTest::mouseRelease(window, Qt::LeftButton, modifiers, at);
}

}  // namespace

QuickClicks::QuickClicks() { quickClicks = true; }
QuickClicks::~QuickClicks() { quickClicks = false; }

std::string WindowClickButtonReadingMessage(const std::string& caption) {
    QPushButton* button = nullptr;
    // Of the visible top-level windows, the last button found with this caption is the one
    // clicked.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            for (QPushButton* candidate : window->findChildren<QPushButton*>())
                if (candidate->text().toStdString() == caption) button = candidate;
    if (!button) {
        ADD_FAILURE() << "no button \"" << caption << "\" on screen";
        return {};
    }
    std::string told;
    // The timer fires every 10 ms while the click is being handled. When the click opens a modal
    // message box, the box's own loop runs the timer, which reads the text and closes the box, so
    // the click returns. When no box is ever active, told stays empty.
    QTimer closeMessage;
    QObject::connect(&closeMessage, &QTimer::timeout, [&told] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = message->text().toStdString();
            message->close();
        }
    });
    closeMessage.start(10);
    WindowClick(button, button->rect().center());
    return told;
}

void WindowClick(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers) {
    if (quickClicks) QuickClick(WindowOf(widget), modifiers, InWindow(widget, at));
    else QTest::mouseClick(WindowOf(widget), Qt::LeftButton, modifiers, InWindow(widget, at));
}

void WindowClick(TControl* control) {
    if (Clickable(control)) WindowClick(control->Widget(), control->Widget()->rect().center());
}

void WindowClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers) {
    // visualRect gives viewport coordinates, which is why the click goes to the viewport and not
    // to the table's frame.
    WindowClick(table->viewport(), table->visualRect(table->model()->index(row, column)).center(), modifiers);
}

void WindowDoubleClickCell(QTableView* table, int row, int column) {
    WindowDoubleClick(table->viewport(), table->visualRect(table->model()->index(row, column)).center());
}

void WindowDragCells(QTableView* table, int fromRow, int toRow, int column) {
    QWidget* viewport = table->viewport();
    QWindow* window = WindowOf(viewport);
    const auto at = [&](int row) {
        return InWindow(viewport, table->visualRect(table->model()->index(row, column)).center());
    };
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at(fromRow));
    // The pointer passes over each row in turn. For fromRow 0 and toRow 2 it moves to row 1, then
    // row 2, and the release follows on row 2. Equal rows move nothing.
    for (int row = fromRow, step = toRow < fromRow ? -1 : 1; row != toRow;) {
        row += step;
        QTest::mouseMove(window, at(row));
    }
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at(toRow));
}

void WindowClickRowIndicator(QTableView* table, int row, Qt::KeyboardModifiers modifiers) {
    QHeaderView* header = table->verticalHeader();
    // The point is at the horizontal middle of the indicator column, and vertically at the
    // section's position plus half its size. For example, a section at 22 px that is 20 px high
    // gives y 32. sectionViewportPosition already accounts for scrolling.
    WindowClick(header->viewport(),
                {header->viewport()->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2},
                modifiers);
}

void WindowDoubleClickRowIndicator(QTableView* table, int row) {
    QHeaderView* header = table->verticalHeader();
    WindowDoubleClick(header->viewport(), {header->viewport()->width() / 2,
                                           header->sectionViewportPosition(row) + header->sectionSize(row) / 2});
}

void WindowClickTitle(QTableView* table, int column) {
    QHeaderView* header = table->horizontalHeader();
    // column is a visual position; logicalIndex turns it into the logical section that the
    // position and size calls expect, so a moved column is found where it is shown.
    const int logical = header->logicalIndex(column);
    WindowClick(header->viewport(), {header->sectionViewportPosition(logical) + header->sectionSize(logical) / 2,
                                     header->viewport()->height() / 2});
}

void WindowClickTab(TPageControl* pages, int tab) {
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    if (!tabs || tab >= tabs->count()) {
        ADD_FAILURE() << pages->Name() << " has no tab " << tab;
        return;
    }
    WindowClick(tabs, tabs->tabRect(tab).center());
}

bool WindowClickTab(TTabSheet* page) {
    // Failure messages name a page that has no name by its caption.
    const std::string name = page->Name().empty() ? "the page \"" + page->Caption() + "\"" : page->Name();
    TPageControl* pages = page->PageControl();
    if (!page->TabVisible()) {
        ADD_FAILURE() << name << " has no tab to click";
        return false;
    }
    int tab = 0;
    // The bar holds tabs only for pages whose tabs are visible. For example, PageIndex 3 with page
    // 1's tab hidden gives tab 2.
    for (int i = 0; i < page->PageIndex(); ++i) tab += pages->Pages(i)->TabVisible() ? 1 : 0;
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    if (!tabs->isVisible() || !ScrollToTab(tabs, tab)) {
        ADD_FAILURE() << "the tab of " << name << " is out of sight";
        return false;
    }
    WindowClickTab(pages, tab);
    // After the click, the page must actually be the active one for the call to succeed.
    if (pages->ActivePage() == page) return true;
    ADD_FAILURE() << name << " did not come forward";
    return false;
}

bool WindowShowPages(TControl* control) {
    SCOPED_TRACE("on the way to " + control->Name());
    std::vector<TTabSheet*> behind;
    // The walk goes from the control up through its parents, so the pages behind are gathered
    // innermost first.
    for (TControl* c = control; c; c = c->Parent())
        if (auto* page = dynamic_cast<TTabSheet*>(c);
            page && page->PageControl() && page->PageControl()->ActivePage() != page)
            behind.push_back(page);
    // The pages are clicked in reverse, outermost first, because an inner page control's tabs are
    // hidden until the page that holds it is in front.
    for (auto page = behind.rbegin(); page != behind.rend(); ++page)
        if (!WindowClickTab(*page)) return false;
    return true;
}

void WindowChooseInList(TControl* box, const std::string& item) {
    WindowClick(box);
    // The list that the click opened is found as the application's active pop-up widget.
    QWidget* popup = QApplication::activePopupWidget();
    auto* list = popup ? popup->findChild<QListView*>() : nullptr;
    if (!list) {
        ADD_FAILURE() << box->Name() << " opened no list";
        return;
    }
    // The search starts at row 0 of the list's model column and takes the first item whose display
    // text matches exactly.
    const QModelIndexList found = list->model()->match(list->model()->index(0, list->modelColumn()), Qt::DisplayRole,
                                                       QString::fromStdString(item), 1, Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << "the list of " << box->Name() << " has no item " << item;
        // The pop-up is closed so that it does not stay open after the failure.
        popup->close();
        return;
    }
    // The item is scrolled into view first, so that its visual rectangle lies inside the viewport.
    list->scrollTo(found.first());
    WindowClick(list->viewport(), list->visualRect(found.first()).center());
}

namespace {

// A right click at the point of the widget, and a click on the menu item
// of this caption as soon as the pop-up menu it opens shows; the menu runs
// its own loop for as long as the right click is being handled.
void ChooseFromPopupMenuAt(QWidget* widget, const QPoint& at, const std::string& name, const std::string& caption) {
    // waiting turns false once the right click returns, so a retry still pending does nothing.
    // menuShown and chosen tell the two failures apart.
    struct Choice {
        bool waiting = true;
        bool menuShown = false;
        bool chosen = false;
    };
    auto choice = std::make_shared<Choice>();
    // choose captures itself by reference so that it can post itself again. It retries every
    // millisecond until a QMenu is the active pop-up.
    std::function<void()> choose = [choice, caption, &choose] {
        if (!choice->waiting) return;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            QTimer::singleShot(1, choose);
            return;
        }
        choice->menuShown = true;
        for (QAction* action : menu->actions())
            if (action->isEnabled() &&
                action->text().section(QLatin1Char('\t'), 0, 0) == QString::fromStdString(caption)) {
                choice->chosen = true;
                WindowClick(menu, menu->actionGeometry(action).center());
                return;
            }
        // With no enabled item of that caption, the menu is closed so that its loop ends and the
        // right click returns.
        menu->close();
    };
    // The first attempt is queued before the right click, so it runs inside the loop of the menu
    // that the click opens.
    QTimer::singleShot(0, choose);
    QTest::mouseClick(WindowOf(widget), Qt::RightButton, Qt::NoModifier, InWindow(widget, at));
    choice->waiting = false;
    if (!choice->menuShown) ADD_FAILURE() << name << " opened no pop-up menu";
    else if (!choice->chosen) ADD_FAILURE() << "the pop-up menu of " << name << " has no item " << caption;
}

}  // namespace

void WindowChooseFromPopupMenu(TControl* control, const std::string& caption) {
    if (!Clickable(control)) return;
    ChooseFromPopupMenuAt(control->Widget(), control->Widget()->rect().center(), control->Name(), caption);
}

void WindowChooseFromCellPopupMenu(QTableView* table, int row, int column, const std::string& caption) {
    ChooseFromPopupMenuAt(table->viewport(), table->visualRect(table->model()->index(row, column)).center(),
                          "the cell " + std::to_string(row) + "," + std::to_string(column), caption);
}

void WindowClose(QWidget* widget) {
    // Synchronous delivery means the close has been handled before this returns.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(WindowOf(widget));
}

void WindowKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(WindowOf(widget), key, modifiers);
}

void WindowType(QWidget* widget, const std::string& text) {
    // Each byte is sent as its own key click, which is why the text is taken to be ASCII.
    for (const char character : text) QTest::keyClick(WindowOf(widget), character);
}

namespace {

QWindow* KeyboardWindow() {
    // Pending events are processed before reading the focus window, so that a recent activation
    // has been taken in.
    QCoreApplication::processEvents();  // an activation the window system has reported
    // The focus window is read again for each call, since a key may have moved the focus to
    // another window.
    QWindow* window = QGuiApplication::focusWindow();
    if (!window) ADD_FAILURE() << "no window has the keyboard's focus";
    return window;
}

// The key a character is typed with; the text carries the character itself.
Qt::Key KeyOfCharacter(QChar character) {
    const QChar upper = character.toUpper();
    // Qt's key codes for letters, digits and space equal their uppercase code points, so 'a'
    // becomes 'A' and then Qt::Key_A. Any other character is sent as Key_unknown, with its text
    // carrying it.
    if ((upper >= u'A' && upper <= u'Z') || (upper >= u'0' && upper <= u'9') || upper == u' ')
        return static_cast<Qt::Key>(upper.unicode());
    return Qt::Key_unknown;
}

}  // namespace

void KeyboardKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (QWindow* window = KeyboardWindow()) QTest::keyClick(window, key, modifiers);
}

// A character beyond the Basic Multilingual Plane (an emoji) is one key
// whose text holds both its UTF-16 halves, as the window system sends it.
void KeyboardType(const std::string& text) {
    // toUcs4 yields whole code points, so a surrogate pair is a single element. fromUcs4 then
    // rebuilds it as two UTF-16 units in one key's text. The key is taken from the first unit, so
    // an emoji's key is Key_unknown.
    for (const char32_t code : QString::fromStdString(text).toUcs4()) {
        QWindow* window = KeyboardWindow();
        if (!window) return;
        const QString typed = QString::fromUcs4(&code, 1);
        QTest::sendKeyEvent(QTest::Press, window, KeyOfCharacter(typed[0]), typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, window, KeyOfCharacter(typed[0]), typed, Qt::NoModifier);
    }
}

}  // namespace tulva::testing
