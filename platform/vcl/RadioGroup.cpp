// The radio group's buttons laid out in columns, and the data-aware one's
// value in its field.

#include "platform/vcl/RadioGroup.h"

#include "platform/vcl/QtBridge.h"

#include <QGroupBox>
#include <QRadioButton>

#include <algorithm>

using vcl::detail::Q;
using vcl::detail::S;

namespace {

constexpr int kTitleHeight = 16;
constexpr int kMargin = 8;

}  // namespace

// ----------------------------------------------------------- TCustomRadioGroup

TCustomRadioGroup::TCustomRadioGroup(TComponent* AOwner)
    : TWinControl(AOwner, new QGroupBox), box_(static_cast<QGroupBox*>(Widget())) {
    SetTabStop(true);
    items_.OnChange = [this](TObject*) { RebuildButtons(); };
    TWinControl::SetBounds(0, 0, 185, 105);
}

TCustomRadioGroup::~TCustomRadioGroup() { items_.OnChange = nullptr; }

std::string TCustomRadioGroup::GetText() const { return S(box_->title()); }
void TCustomRadioGroup::SetTextValue(const std::string& value) { box_->setTitle(Q(value)); }

void TCustomRadioGroup::SetItemIndex(int value) {
    itemIndex_ = value >= 0 && value < items_.Count() ? value : -1;
    ShowItemIndex();
}

void TCustomRadioGroup::SetColumns(int value) {
    columns_ = std::max(1, value);
    PlaceButtons();
}

void TCustomRadioGroup::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    PlaceButtons();
}

void TCustomRadioGroup::Picked() { Click(); }

void TCustomRadioGroup::RebuildButtons() {
    for (QRadioButton* button : buttons_) delete button;
    buttons_.clear();
    for (int i = 0; i < items_.Count(); ++i) {
        auto* button = new QRadioButton(Q(items_.Strings(i)), box_);
        // The group decides which button is on, so that none may be.
        button->setAutoExclusive(false);
        button->setFocusPolicy(Qt::StrongFocus);
        QObject::connect(button, &QRadioButton::clicked, button, [this, i] {
            vcl::Guarded(this, [this, i] {
                if (showing_) return;
                itemIndex_ = i;
                ShowItemIndex();
                Picked();
            });
        });
        button->show();
        buttons_.push_back(button);
    }
    if (itemIndex_ >= items_.Count()) itemIndex_ = -1;
    PlaceButtons();
    ShowItemIndex();
}

void TCustomRadioGroup::PlaceButtons() {
    const int count = static_cast<int>(buttons_.size());
    if (count == 0) return;
    const int perColumn = (count + columns_ - 1) / columns_;
    const int columnWidth = std::max(1, (Width() - 2 * kMargin) / columns_);
    const int rowHeight = std::max(17, (Height() - kTitleHeight - 4) / perColumn);
    for (int i = 0; i < count; ++i) {
        const int column = i / perColumn, row = i % perColumn;
        buttons_[static_cast<size_t>(i)]->setGeometry(
            kMargin + column * columnWidth, kTitleHeight + row * rowHeight + (rowHeight - 17) / 2, columnWidth - 4, 17);
    }
}

void TCustomRadioGroup::ShowItemIndex() {
    showing_ = true;
    for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setChecked(static_cast<int>(i) == itemIndex_);
    showing_ = false;
}

// --------------------------------------------------------------- TDBRadioGroup

TDBRadioGroup::TDBRadioGroup(TComponent* AOwner) : TCustomRadioGroup(AOwner) {}

void TDBRadioGroup::SetDefaultValue(const std::string& value) {
    defaultValue_ = value;
    LoadFromField();
}

std::string TDBRadioGroup::ValueOf(int index) const {
    if (index < 0) return {};
    return index < values_.Count() ? values_.Strings(index) : Items().Strings(index);
}

int TDBRadioGroup::IndexOfValue(const std::string& value) const {
    for (int i = 0; i < Items().Count(); ++i)
        if (ValueOf(i) == value) return i;
    return -1;
}

std::string TDBRadioGroup::Value() const { return ValueOf(ItemIndex()); }

void TDBRadioGroup::Picked() {
    if (readOnly_ || !UserChanged()) {
        LoadFromField();
        return;
    }
    TCustomRadioGroup::Picked();
}

void TDBRadioGroup::LoadFromField() {
    TField* field = Field();
    int index = field ? IndexOfValue(field->AsString()) : -1;
    if (index < 0 && !defaultValue_.empty() && field && field->IsNull()) index = IndexOfValue(defaultValue_);
    SetItemIndex(index);
}

void TDBRadioGroup::SaveToField() {
    if (ItemIndex() < 0) Field()->Clear();
    else Field()->SetAsString(Value());
}

void TDBRadioGroup::DoExit() {
    UpdateRecord();
    TCustomRadioGroup::DoExit();
}
