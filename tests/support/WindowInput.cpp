#include "tests/support/WindowInput.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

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

void WindowClick(QWidget* widget, const QPoint& at) {
    QTest::mouseClick(WindowOf(widget), Qt::LeftButton, Qt::NoModifier, InWindow(widget, at));
}

void WindowKey(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(WindowOf(widget), key, modifiers);
}

}  // namespace tulva::testing
