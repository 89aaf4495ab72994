#include "tests/support/WindowInput.h"

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"

#include <QPoint>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace tulva::testing {

namespace {

QWindow* WindowOf(QWidget* widget) {
    QWidget* window = widget->window();
    window->winId();  // a window system window of its own
    return window->windowHandle();
}

QPoint InWindow(QWidget* widget, const QPoint& at) { return widget->mapTo(widget->window(), at); }

}  // namespace

void WindowDoubleClick(QWidget* widget, const QPoint& at) {
    QTest::mouseDClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, at));
}

void WindowDoubleClick(QWidget* widget) { WindowDoubleClick(widget, widget->rect().center()); }

void WindowClick(QWidget* widget, const QPoint& at, Qt::KeyboardModifiers modifiers) {
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, modifiers, InWindow(widget, at));
}

void WindowClick(TControl* control) {
    QWidget* widget = control->Widget();
    if (!widget->isVisible() || !widget->isEnabled()) {
        ADD_FAILURE() << control->Name() << " cannot be clicked";
        return;
    }
    WindowClick(widget, widget->rect().center());
}

void WindowClickCell(QTableView* table, int row, int column, Qt::KeyboardModifiers modifiers) {
    WindowClick(table->viewport(), table->visualRect(table->model()->index(row, column)).center(), modifiers);
}

void WindowClickTab(TPageControl* pages, int tab) {
    auto* tabs = pages->Widget()->findChild<QTabBar*>();
    if (!tabs || tab >= tabs->count()) {
        ADD_FAILURE() << pages->Name() << " has no tab " << tab;
        return;
    }
    WindowClick(tabs, tabs->tabRect(tab).center());
}

void WindowKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(WindowOf(widget), key, modifiers);
}

void WindowType(QWidget* widget, const std::string& text) {
    for (char c : text) QTest::keyClick(WindowOf(widget), c);
}

}  // namespace tulva::testing
