#pragma once

// A single-line edit for a decimal number with a fixed number of decimals.
// While it has the focus it shows the plain number and lets only a
// well-formed one be typed, by the one rule of number edits
// (platform/vcl/NumberEntry.h) with Decimals decimals: a paste is held to
// it, and the minus key toggles the sign. Without the focus it paints the
// number itself, with thousands separators when asked, in its alignment.
// Leaving it with a value outside MinValue..MaxValue is refused. The
// separators are those of the library's format settings.

#include "platform/vcl/NumberEntry.h"
#include "platform/vcl/StdCtrls.h"

#include <cstdint>
#include <string>

using Byte = std::uint8_t;

class TNumEdit : public TCustomEdit {
public:
    explicit TNumEdit(TComponent* AOwner);

    // Right unless set.
    void SetAlignment(TAlignment value);
    // 2 unless set; 0 refuses the decimal separator.
    Byte Decimals() const { return FDecimals; }
    void SetDecimals(Byte value);
    // Thousands separators in the painted number; on unless set.
    bool ShowSeparator() const { return FShowSeparator; }
    void SetShowSeparator(bool value);
    // Both 0: no range.
    double MaxValue() const { return FMaxValue; }
    void SetMaxValue(double value) { FMaxValue = value; }
    double MinValue() const { return FMinValue; }
    void SetMinValue(double value) { FMinValue = value; }

    double Value() const { return GetValue(); }
    void SetValue(double value);

    // Runs instead of the beep when the control is left out of its range.
    TNotifyEvent OnOutOfRange;

    void DoEnter() override;
    void DoExit() override;
    void KeyPress(char& key) override;

protected:
    bool AcceptsPaste(const std::string& text) const override;
    bool TrimsPaste() const override { return true; }
    bool PaintsText() const override;
    void PaintText(TControlCanvas& canvas) override;
    void ClickedIntoFocus() override;

private:
    vcl::NumberEntry Entry() const;
    double GetValue() const;
    double TextToValue(const std::string& s) const;
    std::string ValueText(bool thousands) const;
    void ShowValue(double value);
    bool WholeTextSelected() const;

    void FiltrarTecla(char& key);
    void InverterSinal(char& key);
    void TratarSeparadorDecimal(char& key);
    void ManterCasasDecimais(char& key);
    void ManterDigitosDoValor(char& key);
    bool ValidarFaixa() const;
    int GetTextMargins() const;

    Byte FDecimals = 2;
    double FMaxValue = 0;
    double FMinValue = 0;
    bool FShowSeparator = true;
};
