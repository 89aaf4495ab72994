#pragma once

// The grid suite's data-aware editors: date, number (calc) and memo.

#include "platform/dx/cxCalendar.h"
#include "platform/dx/cxEdit.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/NumberEntry.h"

#include <string>

namespace vcl::detail {
class MemoEdit;
}  // namespace vcl::detail

class PLATFORM_API TcxDBDateEdit : public TcxCustomDateEdit {
public:
    explicit TcxDBDateEdit(TComponent* AOwner);
    TcxDBEditDataBinding& DataBinding() { return Binding(); }
};

class PLATFORM_API TcxCalcEditProperties : public TcxCustomEditProperties {
public:
    using TcxCustomEditProperties::TcxCustomEditProperties;

    // The FormatFloat picture of the number while the editor has no focus;
    // empty shows it as FloatToStr does.
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& value);

private:
    std::string displayFormat_;
};

// A number. With the focus it shows the number plainly (no thousand
// separators) for typing; its keys and pastes follow the one rule of
// number edits (platform/vcl/NumberEntry.h), with no more decimals than its
// display format shows, and a paste drops the blanks around its number.
class PLATFORM_API TcxDBCalcEdit : public TcxCustomTextEdit {
public:
    explicit TcxDBCalcEdit(TComponent* AOwner);
    TcxCalcEditProperties& Properties() { return static_cast<TcxCalcEditProperties&>(BaseProperties()); }
    const TcxCalcEditProperties& Properties() const {
        return static_cast<const TcxCalcEditProperties&>(BaseProperties());
    }
    TcxDBEditDataBinding& DataBinding() { return Binding(); }
    // 0 when empty.
    double Value() const;
    void SetValue(double value) { SetEditValue(value); }
    void KeyPress(char& key) override;

protected:
    bool AcceptsPaste(const std::string& text) const override;
    bool TrimsPaste() const override { return true; }
    std::string FormatValue(const Variant& value, bool editing) const override;
    Variant ParseText(const std::string& text) const override;

private:
    vcl::NumberEntry Entry() const;
};

// Long text; Text separates its lines by "\r\n".
class PLATFORM_API TcxDBMemo : public TcxCustomEdit {
public:
    explicit TcxDBMemo(TComponent* AOwner);
    TcxMemoProperties& Properties() { return BaseProperties(); }
    TcxDBEditDataBinding& DataBinding() { return Binding(); }

protected:
    std::string FormatValue(const Variant& value, bool editing) const override;
    Variant ParseText(const std::string& text) const override;
    std::string EditText() const override;
    void SetEditText(const std::string& text) override;
    void ApplyReadOnly(bool readOnly) override;

private:
    vcl::detail::MemoEdit* edit_;
};
