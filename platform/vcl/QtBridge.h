#pragma once

// Internal to the windows layer: conversions between its types and Qt's,
// and the event bridge that turns Qt events into the controls' events.

#include "platform/vcl/Controls.h"
#include "platform/vcl/Graphics.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>

#include <functional>
#include <string>
#include <utility>
#include <vector>

class QKeyEvent;
class TCustomForm;
class QWidget;

namespace vcl::detail {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

QColor ToQColor(TColor color);
QFont ToQFont(const TFont& font, const QFont& base);

struct ImageData {
    QImage image;
};

struct PathData {
    QPainterPath path;
};

struct CanvasData {
    explicit CanvasData(QImage& image) : painter(&image) { painter.setRenderHint(QPainter::Antialiasing); }
    QPainter painter;
};

struct ControlCanvasData {
    QPainter& painter;
    QRect client;
    QFont base;
};

// The control a widget belongs to: the nearest one up its parent chain.
TControl* ControlOfWidget(const QWidget* widget);
// Whether the application's focus is on the widget or inside it.
bool HoldsFocus(const QWidget& widget);
// Installs the application-wide event filter once a QApplication exists.
void EnsureEventBridge();

// Key codes of Qt keys and back (0 when the key has none).
Word VirtualKeyOf(int qtKey);
int QtKeyOf(Word virtualKey);
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);
Qt::CursorShape CursorShapeOf(TCursor cursor);
Qt::KeyboardModifiers ModifiersOf(TShiftState shift);

// A dialog or box on screen, or answered by the script.
struct DialogRequest {
    int kind;  // VclScript::ShownKind
    int type;
    std::string caption;
    std::string text;
    int defaultResult;
};
// The scripted answer when there is one (recorded), else -1.
int ScriptedDialogAnswer(const DialogRequest& request);
void RecordDialog(const DialogRequest& request, int result);
// Input boxes: true when the script answers (text set, or ok = false).
bool ScriptedInputAnswer(const DialogRequest& request, std::string& text, bool& ok);

// Counts a beep for the script.
void RecordBeep();

// A message window: buttons as (text, result) in order; the default and the
// escape result; scripted when the script answers.
int RunMessageWindow(const DialogRequest& request, int icon, const std::vector<std::pair<std::string, int>>& buttons,
                     int escapeResult);

// The hooks of the scripting seam into a modal form's loop.
class ModalScript {
public:
    static void Started(TCustomForm& form);
    // Whether the script goes on with the form after its close was refused.
    static bool Resumed(TCustomForm& form);
    static void Ended(TCustomForm& form, int result);

private:
    // Runs the action inside the form's loop, then leaves the loop as the
    // script's end.
    static void RunInLoop(TCustomForm& form, std::function<void(TCustomForm&)> action);
};

// The parent for a dialog: the active window, if any.
QWidget* DialogParent();

}  // namespace vcl::detail
