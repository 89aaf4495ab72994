#pragma once

// The message dialog and the input box. Captions and button texts are the
// class library's standard ones ("Warning", "Error", "Information",
// "Confirm"; "&Yes", "&No", "OK", "Cancel") in the standard language
// (StandardTexts.h). Every showing can be answered by a script (VclScript.h).

#include "platform/rtl/Platform.h"

#include <string>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

enum TMsgDlgBtn : unsigned { mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3 };
// A combination of TMsgDlgBtn values.
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNo = mbYes | mbNo;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;

// Returns the modal result of the button pressed (mrYes, mrNo, mrOk,
// mrCancel); closing the box counts as Cancel, or as No or OK when the
// dialog has no Cancel button.
PLATFORM_API int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);

// The text typed, or defaultText when the user cancels.
PLATFORM_API std::string InputBox(const std::string& caption, const std::string& prompt,
                                  const std::string& defaultText);

// The warning sound of a refused key; counted by the script (VclScript.h).
PLATFORM_API void Beep();

// The standard caption of a message dialog type.
PLATFORM_API std::string MessageDlgCaption(TMsgDlgType type);
