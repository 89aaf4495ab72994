#pragma once

// The scripting seam: tests and the host's scripted mode answer dialogs,
// drive modal forms and type keys without a person and without waiting.
//
// While scripted, every message dialog, message box, input box and modal
// form is recorded. A dialog takes the next queued answer or, with none,
// its default button (the first of Yes, OK; for an input box its default
// text). A modal form runs the next queued action inside its own message
// loop once it is on screen; with none queued, or when the action leaves
// the form open, the form ends with mrCancel (close handlers that refuse
// are overruled so that no loop waits for a person). Outside scripted mode
// queued answers still apply; everything else is shown to the user.

#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"

#include <functional>
#include <string>
#include <vector>

class TCustomForm;

namespace VclScript {

enum class ShownKind { MessageDialog, MessageBox, InputBox, ModalForm };

struct ShownItem {
    ShownKind Kind;
    // Message dialogs: the TMsgDlgType; message boxes: the icon flags; else 0.
    int Type = 0;
    std::string Caption;
    // The message, the input box's prompt, or the form's Name.
    std::string Text;
    // The modal result or ID* answered; for an input box 1 (OK) or 2.
    int Result = 0;
};

PLATFORM_API void SetScripted(bool scripted);
PLATFORM_API bool Scripted();
// Empties the queues and the record and leaves scripted mode.
PLATFORM_API void Reset();

// The next message dialog or message box returns this (mrYes, IDNO, ...).
PLATFORM_API void AnswerDialog(int result);
// The next input box returns this text, or is cancelled.
PLATFORM_API void AnswerInputBox(const std::string& text);
PLATFORM_API void CancelInputBox();
// Runs inside the next modal form's loop, with the form on screen and
// active. It may click, type, set ModalResult or open further dialogs.
PLATFORM_API void OnModalForm(std::function<void(TCustomForm& form)> action);
// Queued from a modal form's action: runs on that form after the action,
// when a close the action asked for was refused and the form stays open,
// instead of giving the form up.
PLATFORM_API void ThenOnSameForm(std::function<void(TCustomForm& form)> action);
// Runs as each scripted message dialog or box shows, before it is
// answered, until set to nothing: what a user does while a message is on
// screen.
PLATFORM_API void WhileDialogShows(std::function<void()> action);
// Answers and actions not used yet.
PLATFORM_API int PendingCount();

PLATFORM_API const std::vector<ShownItem>& Shown();
// The beeps since the last Reset (Dialogs.h), scripted or not; a scripted
// run beeps silently.
PLATFORM_API int BeepCount();
PLATFORM_API void ClearShown();

// Writes a picture of the control as it is drawn now (PNG by the file's
// extension); false when it cannot be written.
PLATFORM_API bool SaveImage(const TControl& control, const std::string& fileName);

}  // namespace VclScript
