#pragma once

// Pop-up menus and their items. A key that matches the shortcut of an
// enabled item runs the item before the focused control sees the key: the
// pop-up menus of the focused control and of its parents up to the form
// are searched in that order, so a form's pop-up menu acts on the whole
// form.

#include "platform/lang/siLang.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"

#include <cstdint>
#include <string>
#include <vector>

// Key code with scShift, scCtrl and scAlt.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;

PLATFORM_API TShortCut ShortCut(Word key, TShiftState shift);

class TPopupMenu;

class PLATFORM_API TMenuItem : public TComponent, public ITranslatable {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // A translation table writes its Caption.
    bool SetTranslatedText(const std::string& property, const std::string& text) override;

    // "-" makes a separator.
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& value) { caption_ = value; }
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut value) { shortCut_ = value; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool value) { enabled_ = value; }
    bool Visible() const { return visible_; }
    void SetVisible(bool value) { visible_ = value; }
    bool Checked() const { return checked_; }
    void SetChecked(bool value) { checked_ = value; }
    bool IsLine() const { return caption_ == "-"; }

    // Runs OnClick when the item is enabled.
    virtual void Click();

    TNotifyEvent OnClick;

private:
    friend class TPopupMenu;
    TPopupMenu* menu_ = nullptr;
    std::string caption_;
    TShortCut shortCut_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
};

class PLATFORM_API TPopupMenu : public TComponent {
public:
    explicit TPopupMenu(TComponent* AOwner);
    ~TPopupMenu() override;

    int Count() const { return static_cast<int>(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(static_cast<size_t>(index)); }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);

    // The enabled item with this shortcut, or nullptr.
    TMenuItem* FindShortCut(TShortCut shortCut) const;
    // Clicks the item with this shortcut; false when there is none.
    bool IsShortCut(TShortCut shortCut);

    // Shows the menu at a screen position; the chosen item is clicked.
    void Popup(int x, int y);

    TNotifyEvent OnPopup;

private:
    std::vector<TMenuItem*> items_;
};
