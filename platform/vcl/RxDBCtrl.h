#pragma once

// The data-aware date edit of the RxLib controls: a single-line edit that
// shows the date of its field in the dataset's short date format, with a
// button that drops down a calendar. The text typed is written into the
// field as a date when the edit is left; empty text clears the field, text
// that is no date keeps the focus in the edit.

#include "platform/db/DB.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

#include <functional>
#include <string>

class QAction;
class QLineEdit;

class PLATFORM_API TDBDateEdit : public TCustomEdit, public TDBFieldControl {
public:
    explicit TDBDateEdit(TComponent* AOwner);
    void DoExit() override;

    // The drop-down button, for tests.
    QAction* CalendarButton() const { return calendarButton_; }

protected:
    void Change() override;
    void LoadFromField() override;
    void SaveToField() override;

private:
    const TFormatSettings& Settings() const;
    QAction* calendarButton_;
};

namespace vcl {

// The date a user typed, in these settings; text that is no date is
// refused in the user's language.
PLATFORM_API TDateTime TypedDate(const std::string& text, const TFormatSettings& settings);

// Gives a line edit of a control a button that drops down a calendar,
// opened on the date current() gives (none when it gives no valid date).
// A date picked runs picked, guarded in the control's context. Nothing
// drops down while the edit is read-only.
PLATFORM_API QAction* AddCalendarButton(TWinControl& control, QLineEdit* edit,
                                        std::function<bool(TDateTime& date)> current,
                                        std::function<void(TDateTime date)> picked);

}  // namespace vcl
