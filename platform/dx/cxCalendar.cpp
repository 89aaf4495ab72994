// The date editor's value as a date, shown and typed in the short date
// format.

#include "platform/dx/cxCalendar.h"

#include "platform/vcl/RxDBCtrl.h"

// Keeps the date editor's value as a date variant that is null when empty, and NullDate stands for
// that null in Date and SetDate. Text is turned into a date and back with the short date format of
// FormatSettings. The calendar button reads and writes the date through Date and SetDate.
TcxCustomDateEdit::TcxCustomDateEdit(TComponent* AOwner)
    : TcxCustomTextEdit(AOwner, std::unique_ptr<TcxCustomEditProperties>(new TcxDateEditProperties(*this))) {
    calendarButton_ = vcl::AddCalendarButton(
        *this, LineEdit(),
        [this](TDateTime& date) {
            date = Date();
            // An empty editor hands back NullDate and false.
            return date != NullDate;
        },
        [this](TDateTime date) { SetDate(date); });
}

TDateTime TcxCustomDateEdit::Date() const { return EditValue().IsNull() ? NullDate : EditValue().AsDateTime(); }

void TcxCustomDateEdit::SetDate(TDateTime value) {
    SetEditValue(value == NullDate ? Variant::Null() : Variant::FromDateTime(value));
}

std::string TcxCustomDateEdit::FormatValue(const Variant& value, bool) const {
    return DateToStr(value.AsDateTime(), FormatSettings());
}

Variant TcxCustomDateEdit::ParseText(const std::string& text) const {
    const std::string date = Trim(text);
    // Blank or all-space text empties the editor instead of being parsed as a date.
    return date.empty() ? Variant::Null() : Variant::FromDateTime(vcl::TypedDate(date, FormatSettings()));
}
