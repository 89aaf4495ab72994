// Menu items and pop-up menus with their shortcuts, and a control's link to
// its pop-up menu.

#include "platform/vcl/Menus.h"

#include "platform/vcl/QtBridge.h"
#include "platform/vcl/StandardTexts.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>
#include <map>

TShortCut ShortCut(Word key, TShiftState shift) {
    TShortCut result = key;
    if (shift & ssShift) result |= scShift;
    if (shift & ssCtrl) result |= scCtrl;
    if (shift & ssAlt) result |= scAlt;
    return result;
}

namespace {

QString ShortCutText(TShortCut shortCut) {
    const int qtKey = vcl::detail::QtKeyOf(shortCut & 0x0FFF);
    if (qtKey == 0) return {};
    int combined = qtKey;
    if (shortCut & scShift) combined |= Qt::SHIFT;
    if (shortCut & scCtrl) combined |= Qt::CTRL;
    if (shortCut & scAlt) combined |= Qt::ALT;
    // Qt names the keys in the languages it has; the rest are ours.
    QStringList parts = QKeySequence(combined).toString(QKeySequence::NativeText).split(QLatin1Char('+'));
    for (QString& part : parts) part = vcl::detail::Q(vcl::StandardText(vcl::detail::S(part)));
    return parts.join(QLatin1Char('+'));
}

}  // namespace

// ----------------------------------------------------------------- TMenuItem

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

bool TMenuItem::SetTranslatedText(const std::string& property, const std::string& text) {
    if (!SameText(property, "Caption")) return false;
    SetCaption(text);
    return true;
}

TMenuItem::~TMenuItem() {
    if (menu_) menu_->Remove(this);
}

void TMenuItem::Click() {
    if (enabled_ && OnClick) OnClick(this);
}

// ---------------------------------------------------------------- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* AOwner) : TComponent(AOwner) {}

// The menu's items go with it.
TPopupMenu::~TPopupMenu() {
    while (!items_.empty()) delete items_.back();
}

void TPopupMenu::Add(TMenuItem* item) {
    if (item->menu_) item->menu_->Remove(item);
    items_.push_back(item);
    item->menu_ = this;
}

void TPopupMenu::Remove(TMenuItem* item) {
    items_.erase(std::remove(items_.begin(), items_.end(), item), items_.end());
    if (item->menu_ == this) item->menu_ = nullptr;
}

TMenuItem* TPopupMenu::FindShortCut(TShortCut shortCut) const {
    if (shortCut == 0) return nullptr;
    for (TMenuItem* item : items_)
        if (item->ShortCut() == shortCut && item->Enabled()) return item;
    return nullptr;
}

bool TPopupMenu::IsShortCut(TShortCut shortCut) {
    TMenuItem* item = FindShortCut(shortCut);
    if (!item) return false;
    item->Click();
    return true;
}

void TPopupMenu::Popup(int x, int y) {
    if (OnPopup) OnPopup(this);
    QMenu menu(vcl::detail::DialogParent());
    std::map<QAction*, TMenuItem*> actions;
    for (TMenuItem* item : items_) {
        if (!item->Visible()) continue;
        if (item->IsLine()) {
            menu.addSeparator();
            continue;
        }
        const QString shortCut = ShortCutText(item->ShortCut());
        QAction* action = menu.addAction(vcl::detail::Q(item->Caption()) + (shortCut.isEmpty() ? "" : "\t" + shortCut));
        action->setEnabled(item->Enabled());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        actions[action] = item;
    }
    QAction* chosen = menu.exec(QPoint(x, y));
    const auto found = actions.find(chosen);
    if (found != actions.end()) found->second->Click();
}

// ---------------------------------------------------- TControl's pop-up menu

// Here, where both classes are known, so that the controls do not depend on
// the menus.

void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (popupMenu_) popupMenu_->RemoveFreeNotification(this);
    popupMenu_ = menu;
    if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == popupMenu_) popupMenu_ = nullptr;
}
