#pragma once

// The grid suite's date editors: the value is a date shown in the short
// date format, picked from a drop-down calendar or typed.

#include "platform/dx/cxEdit.h"
#include "platform/rtl/Platform.h"

class QAction;

// The date of an empty date editor.
constexpr TDateTime NullDate = -700000.0;

class PLATFORM_API TcxCustomDateEdit : public TcxCustomTextEdit {
public:
    TcxDateEditProperties& Properties() { return BaseProperties(); }
    // NullDate when empty; setting NullDate empties the editor.
    TDateTime Date() const;
    void SetDate(TDateTime value);

    // The drop-down button, for tests.
    QAction* CalendarButton() const { return calendarButton_; }

protected:
    explicit TcxCustomDateEdit(TComponent* AOwner);
    std::string FormatValue(const Variant& value, bool editing) const override;
    Variant ParseText(const std::string& text) const override;

private:
    QAction* calendarButton_;
};

class PLATFORM_API TcxDateEdit : public TcxCustomDateEdit {
public:
    explicit TcxDateEdit(TComponent* AOwner) : TcxCustomDateEdit(AOwner) {}
};
