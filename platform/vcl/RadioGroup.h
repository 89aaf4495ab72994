#pragma once

// Radio groups: a group box holding one radio button per item, laid out in
// columns; the data-aware one keeps in its field the value of the item
// picked.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"

#include <string>
#include <vector>

class QGroupBox;
class QRadioButton;

class PLATFORM_API TCustomRadioGroup : public TWinControl {
public:
    ~TCustomRadioGroup() override;

    // Changing the items places the buttons again.
    TStringList& Items() { return items_; }
    const TStringList& Items() const { return items_; }
    // -1 when no item is picked.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int value);
    int Columns() const { return columns_; }
    void SetColumns(int value);
    void SetBounds(int left, int top, int width, int height) override;

protected:
    explicit TCustomRadioGroup(TComponent* AOwner);
    std::string GetText() const override;
    void SetTextValue(const std::string& value) override;
    // The user picked the item at ItemIndex.
    virtual void Picked();

private:
    void RebuildButtons();
    void PlaceButtons();
    void ShowItemIndex();

    QGroupBox* box_;
    TStringList items_;
    std::vector<QRadioButton*> buttons_;
    int itemIndex_ = -1;
    int columns_ = 1;
    bool showing_ = false;
};

class PLATFORM_API TRadioGroup : public TCustomRadioGroup {
public:
    explicit TRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}
};

// Item i stands for Values()[i] (its caption when there is no such value).
// A field whose value no item stands for shows no item picked, or the item
// of DefaultValue when that is set.
class PLATFORM_API TDBRadioGroup : public TCustomRadioGroup, public TDBFieldControl {
public:
    explicit TDBRadioGroup(TComponent* AOwner);
    void DoExit() override;

    TStringList& Values() { return values_; }
    const std::string& DefaultValue() const { return defaultValue_; }
    void SetDefaultValue(const std::string& value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }
    // The value of the item picked, or "" with none.
    std::string Value() const;

protected:
    void Picked() override;
    void LoadFromField() override;
    void SaveToField() override;

private:
    std::string ValueOf(int index) const;
    int IndexOfValue(const std::string& value) const;

    TStringList values_;
    std::string defaultValue_;
    bool readOnly_ = false;
};
