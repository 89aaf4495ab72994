#pragma once

// Standard controls: labels, edits, memos, buttons, check and radio
// buttons, list and combo boxes, group boxes.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"

#include <memory>
#include <string>

class QCheckBox;
class QObject;
namespace vcl::detail {
class ComboWidget;
class EditWidget;
class MemoEdit;
}  // namespace vcl::detail
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

class PLATFORM_API TLabel : public TGraphicControl {
public:
    explicit TLabel(TComponent* AOwner);

    // On by default: the label takes the size of its caption.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    void ApplyFont() override;
    void ApplyColor() override;

private:
    void Resize();
    QLabel* label_;
    std::string caption_;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    TAlignment alignment_ = taLeftJustify;
};

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

// The single-line edit under TEdit and the data-aware edit.
class PLATFORM_API TCustomEdit : public TWinControl {
public:
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool value);
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int value);
    TEditCharCase CharCase() const { return charCase_; }
    void SetCharCase(TEditCharCase value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }

    // Where the text lies in the edit and in its own painting.
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);

    void SelectAll();
    // Character positions; setting SelStart places the caret and drops the
    // selection, SetSelLength then selects from there.
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int value);
    void SetSelLength(int value);
    void Clear() { SetText(""); }

    // The room the edit keeps beside its text, inside the frame.
    int TextMarginLeft() const;

    void EnteredWithoutClick() override { SelectAll(); }

    TNotifyEvent OnChange;

protected:
    explicit TCustomEdit(TComponent* AOwner);
    // Whether a paste that would leave this text in the edit may go in. A
    // paste (the keys, the menu, the middle button) takes the text up to its
    // first line break, other control characters as spaces; one refused
    // beeps and changes nothing.
    virtual bool AcceptsPaste(const std::string&) const { return true; }
    // Whether a paste drops the blanks around its text (a number's edit, as
    // a copied cell often brings them).
    virtual bool TrimsPaste() const { return false; }
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    void ApplyColor() override;
    // Runs on every change of the text, typed or set.
    virtual void Change();
    QLineEdit* LineEdit() const { return edit_; }

    // An edit that paints its text itself says so here for each paint; the
    // frame stays the toolkit's, PaintText paints the area inside it.
    virtual bool PaintsText() const { return false; }
    virtual void PaintText(TControlCanvas&) {}
    // Runs when a left click that brought the focus in has placed the caret.
    virtual void ClickedIntoFocus() {}

private:
    friend class vcl::detail::EditWidget;

    QLineEdit* edit_;
    TAlignment alignment_ = taLeftJustify;
    bool readOnly_ = false;
    int maxLength_ = 0;
    TEditCharCase charCase_ = ecNormal;
    TBorderStyle borderStyle_ = bsSingle;
    bool modified_ = false;
};

class PLATFORM_API TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// The multi-line edit under TMemo and the data-aware memo. Its lines are a
// view of the text: Lines()->Text() ends every line with "\r\n", Text()
// separates them by it.
class PLATFORM_API TCustomMemo : public TWinControl {
public:
    ~TCustomMemo() override;

    TStrings& Lines() { return *lines_; }
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool value);
    // 0: no limit. Characters as the text is stored, a line break as its
    // CR LF: a change beyond it is refused, a text set here kept whole.
    int MaxLength() const;
    void SetMaxLength(int value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle value);
    bool Modified() const { return modified_; }
    void SetModified(bool value) { modified_ = value; }
    void SelectAll();
    void Clear() { SetText(""); }
    // Character positions, a line break counting as one; setting SelStart
    // places the caret and drops the selection, SetSelLength then selects
    // from there.
    int SelStart() const;
    int SelLength() const;
    void SetSelStart(int value);
    void SetSelLength(int value);
    // The text takes the place of the selection, or goes in at the caret.
    void SetSelText(const std::string& value);

    TNotifyEvent OnChange;

protected:
    explicit TCustomMemo(TComponent* AOwner);
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    void ApplyColor() override;
    virtual void Change();

private:
    vcl::detail::MemoEdit* edit_;
    std::unique_ptr<TStrings> lines_;
    bool readOnly_ = false;
    bool wordWrap_ = true;
    bool modified_ = false;
    TScrollStyle scrollBars_ = ssNone;
    TBorderStyle borderStyle_ = bsSingle;
};

class PLATFORM_API TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};

// A push button; clicking it sets its ModalResult on the form.
class PLATFORM_API TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value) { modalResult_ = value; }
    void Click() override;

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    bool ClicksOnMouseUp() const override { return false; }

private:
    QPushButton* button_;
    int modalResult_ = 0;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box; OnClick runs whenever its state changes, also when set.
class PLATFORM_API TCustomCheckBox : public TWinControl {
public:
    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool value) { SetState(value ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    virtual void SetState(TCheckBoxState value);
    bool AllowGrayed() const;

protected:
    explicit TCustomCheckBox(TComponent* AOwner);
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    bool ClicksOnMouseUp() const override { return false; }
    // Runs when the state changed.
    virtual void Toggled();
    QCheckBox* CheckBox() const { return box_; }

private:
    QCheckBox* box_;
};

class PLATFORM_API TCheckBox : public TCustomCheckBox {
public:
    explicit TCheckBox(TComponent* AOwner) : TCustomCheckBox(AOwner) {}
};

// Radio buttons of one parent exclude each other.
class PLATFORM_API TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    bool Checked() const;
    void SetChecked(bool value);

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    bool ClicksOnMouseUp() const override { return false; }

private:
    QRadioButton* radio_;
};

class PLATFORM_API TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    ~TListBox() override;

    TStrings& Items() { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int value);

protected:
    std::string GetText() const override;
    void ApplyColor() override;

private:
    QListWidget* list_;
    std::unique_ptr<TStrings> items_;
};

enum TComboBoxStyle { csDropDown, csDropDownList };

// The combo box under TComboBox and the data-aware combo box. OnChange
// runs when the user changes the text or picks an item.
class PLATFORM_API TCustomComboBox : public TWinControl {
public:
    ~TCustomComboBox() override;

    TStrings& Items() { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int value);
    TComboBoxStyle Style() const { return style_; }
    void SetStyle(TComboBoxStyle value);
    bool ReadOnly() const { return readOnly_; }
    virtual void SetReadOnly(bool value);
    void SetDropDownCount(int value);

    TNotifyEvent OnChange;

protected:
    // Made in its style: a list-only box never makes the edit an editable
    // one has.
    TCustomComboBox(TComponent* AOwner, TComboBoxStyle style);
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    void ApplyColor() override;
    virtual void Change();

private:
    vcl::detail::ComboWidget* combo_;
    std::unique_ptr<TStrings> items_;
    const QObject* connectedEdit_ = nullptr;
    TComboBoxStyle style_ = csDropDown;
    bool readOnly_ = false;
};

class PLATFORM_API TComboBox : public TCustomComboBox {
public:
    explicit TComboBox(TComponent* AOwner, TComboBoxStyle style = csDropDown) : TCustomComboBox(AOwner, style) {}
};

class PLATFORM_API TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;

private:
    QGroupBox* box_;
};
