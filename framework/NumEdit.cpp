// The number edit: what a key may type, how the value shows with and
// without the focus, and the range check on leaving.

#include "framework/NumEdit.h"

#include "library/LibraryFormat.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/NumberEntry.h"

#include <cctype>

namespace {

char DecimalSeparator() { return LibraryFormatSettings().DecimalSeparator; }

bool IsDigit(char key) { return std::isdigit(static_cast<unsigned char>(key)) != 0; }

// Backspace, Ctrl+A, copy, cut and paste add no character, so they pass the
// filter and need no room for a decimal; a paste is held to the rule as a
// whole (AcceptsPaste).
bool TypesOneCharacter(char key) { return static_cast<unsigned char>(key) >= ' '; }

void Refuse(char& key) {
    Beep();
    key = 0;
}

}  // namespace

TNumEdit::TNumEdit(TComponent* AOwner) : TCustomEdit(AOwner) {
    TCustomEdit::SetAlignment(taRightJustify);
    ShowValue(0);
}

void TNumEdit::SetAlignment(TAlignment value) {
    TCustomEdit::SetAlignment(value);
    if (Focused()) SelectAll();
    Invalidate();
}

void TNumEdit::SetDecimals(Byte value) {
    const double current = GetValue();
    FDecimals = value;
    SetValue(current);
}

void TNumEdit::SetShowSeparator(bool value) {
    FShowSeparator = value;
    Invalidate();
}

void TNumEdit::SetValue(double value) {
    ShowValue(value);
    if (Focused()) SelectAll();
    Invalidate();
}

void TNumEdit::ShowValue(double value) {
    SetText(FormatFloat(std::string(FDecimals > 0 ? "0." : "0") + std::string(FDecimals, '0'), value,
                        LibraryFormatSettings()));
}

std::string TNumEdit::ValueText(bool thousands) const {
    const std::string decimals = FDecimals > 0 ? "." + std::string(FDecimals, '0') : "";
    return FormatFloat((thousands ? "#,##0" : "0") + decimals, GetValue(), LibraryFormatSettings());
}

double TNumEdit::GetValue() const { return TextToValue(Text()); }

double TNumEdit::TextToValue(const std::string& s) const {
    const char separator = DecimalSeparator();
    std::string number = "0";
    bool separatorTaken = false;
    for (const char c : s) {
        if (IsDigit(c)) {
            number += c;
        } else if (c == separator && !separatorTaken) {
            number += c;
            separatorTaken = true;
        }
    }
    double value = 0;
    if (!TryStrToFloat(number + (separatorTaken ? "0" : ""), value, LibraryFormatSettings())) return 0;
    if (number != "0" && !s.empty() && s[0] == '-' && value != 0) value = -value;
    return value;
}

bool TNumEdit::WholeTextSelected() const { return SelLength() == static_cast<int>(Text().size()); }

// ------------------------------------------------------------------ focus

void TNumEdit::DoEnter() {
    ShowValue(GetValue());
    TCustomEdit::DoEnter();
    SelectAll();
}

void TNumEdit::ClickedIntoFocus() { SelectAll(); }

void TNumEdit::DoExit() {
    if (!ValidarFaixa()) {
        if (OnOutOfRange) OnOutOfRange(this);
        else Beep();
        SelectAll();
        Abort();  // the focus stays and OnExit does not run
    }
    Invalidate();
    TCustomEdit::DoExit();
}

bool TNumEdit::ValidarFaixa() const {
    if (FMinValue == 0 && FMaxValue == 0) return true;
    const double value = GetValue();
    return FMinValue <= value && value <= FMaxValue;
}

// ------------------------------------------------------------------- keys

void TNumEdit::KeyPress(char& key) {
    TCustomEdit::KeyPress(key);
    if (ReadOnly()) return;  // the edit refuses the change itself
    if (key != 0) FiltrarTecla(key);
    if (key == '-') InverterSinal(key);
    if (key != 0 && key == DecimalSeparator()) TratarSeparadorDecimal(key);
    if (key != 0) ManterCasasDecimais(key);
    if (IsDigit(key)) ManterDigitosDoValor(key);
}

void TNumEdit::FiltrarTecla(char& key) {
    const char separator = DecimalSeparator();
    if (key == ',' || key == '.') key = separator;
    const bool known = !TypesOneCharacter(key) || key == '-' || key == separator || IsDigit(key);
    const bool beforeSign = GetValue() < 0 && SelStart() == 0 && SelLength() == 0 && key != '-';
    const bool noDecimals = key == separator && FDecimals == 0;
    if (!known || beforeSign || noDecimals) Refuse(key);
}

void TNumEdit::InverterSinal(char& key) {
    if (WholeTextSelected()) return;  // the sign replaces the text
    const int caret = SelStart();
    const double value = GetValue();
    if (value > 0) {
        SetText("-" + Text());
        SetSelStart(caret + 1);
    } else if (value < 0) {
        SetText(Text().substr(1));
        SetSelStart(caret > 0 ? caret - 1 : 0);
    }
    key = 0;
}

void TNumEdit::TratarSeparadorDecimal(char& key) {
    if (WholeTextSelected()) return;
    const std::string text = Text();
    const std::size_t present = text.find(DecimalSeparator());
    if (present != std::string::npos) {
        SetSelStart(static_cast<int>(present) + 1);
        key = 0;
        return;
    }
    const int caret = SelStart();
    if (static_cast<int>(text.size()) - caret > FDecimals) {
        SetText(text.substr(0, static_cast<std::size_t>(caret) + FDecimals));
        SetSelStart(caret);
    }
}

void TNumEdit::ManterCasasDecimais(char& key) {
    if (!TypesOneCharacter(key)) return;
    const std::string text = Text();
    const std::size_t separator = text.find(DecimalSeparator());
    if (separator == std::string::npos || SelLength() != 0) return;
    const auto caret = static_cast<std::size_t>(SelStart());
    if (caret <= separator || text.size() - separator - 1 < FDecimals) return;
    if (caret < text.size()) {
        SetText(text.substr(0, text.size() - 1));
        SetSelStart(static_cast<int>(caret));
    } else {
        Refuse(key);
    }
}

vcl::NumberEntry TNumEdit::Entry() const { return vcl::NumberEntry{DecimalSeparator(), FDecimals}; }

void TNumEdit::ManterDigitosDoValor(char& key) {
    if (Entry().Key(Text(), SelStart(), SelLength(), key) == 0) Refuse(key);
}

// A paste may leave only what the keys could type.
bool TNumEdit::AcceptsPaste(const std::string& text) const { return Entry().Holds(text); }

// --------------------------------------------------------------- painting

bool TNumEdit::PaintsText() const { return !Focused(); }

// The frame's inside, then the edit's own margin, as the edit places its text.
int TNumEdit::GetTextMargins() const { return (BorderStyle() == bsNone ? 0 : 1) + TextMarginLeft(); }

void TNumEdit::PaintText(TControlCanvas& canvas) {
    const std::string text = ValueText(FShowSeparator);
    if (!Enabled()) canvas.Font().SetColor(clGrayText);
    const TRect rect = canvas.ClientRect();
    canvas.BrushColor = Color();
    canvas.FillRect(rect);
    const int margin = GetTextMargins();
    const int width = canvas.TextWidth(text);
    int left = rect.Left + margin;
    if (Alignment() == taRightJustify) left = rect.Right - width - margin - 1;
    else if (Alignment() == taCenter) left = (rect.Left + rect.Right - width) / 2;
    const int top = rect.Top + (rect.Height() - canvas.TextHeight(text) + 1) / 2;
    canvas.TextRect(rect, left, top, text);
}
