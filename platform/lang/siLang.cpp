// The translation dispatcher and the forms' translation tables that follow
// its language.

#include "platform/lang/siLang.h"

#include <algorithm>

namespace {

int ValidLanguage(int language) {
    const int count = static_cast<int>(siLanguages().size());
    return language >= 1 && language <= count ? language : 1;
}

}  // namespace

const std::vector<std::string>& siLanguages() {
    static const std::vector<std::string> languages{"Portuguese", "Spanish", "English"};
    return languages;
}

// ------------------------------------------------------------ dispatcher

TsiLangDispatcher::TsiLangDispatcher(TComponent* AOwner) : TComponent(AOwner) {}

void TsiLangDispatcher::SetActiveLanguage(int language) {
    activeLanguage_ = ValidLanguage(language);
    for (TsiLang* table : tables_) table->SetActiveLanguage(activeLanguage_);
}

void TsiLangDispatcher::Register(TsiLang* table) {
    tables_.push_back(table);
    FreeNotification(table);
}

void TsiLangDispatcher::Unregister(TsiLang* table) {
    std::erase(tables_, table);
    RemoveFreeNotification(table);
}

void TsiLangDispatcher::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) std::erase(tables_, AComponent);
}

// ----------------------------------------------------------------- table

TsiLang::TsiLang(TComponent* AOwner) : TComponent(AOwner) {}

void TsiLang::AddProperty(const std::string& component, const std::string& property, Texts texts) {
    properties_.push_back({component, property, std::move(texts)});
}

void TsiLang::AddString(const std::string& identifier, Texts texts) { strings_[identifier] = std::move(texts); }

void TsiLang::SetLangDispatcher(TsiLangDispatcher* dispatcher) {
    if (dispatcher_) dispatcher_->Unregister(this);
    dispatcher_ = dispatcher;
    if (dispatcher_) {
        dispatcher_->Register(this);
        SetActiveLanguage(dispatcher_->ActiveLanguage());
    }
}

void TsiLang::SetActiveLanguage(int language) {
    activeLanguage_ = ValidLanguage(language);
    Apply();
}

std::string TsiLang::GetText(const std::string& identifier) const {
    const auto found = strings_.find(identifier);
    return found == strings_.end() ? std::string() : InActiveLanguage(found->second);
}

void TsiLang::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == dispatcher_) dispatcher_ = nullptr;
}

const std::string& TsiLang::InActiveLanguage(const Texts& texts) const {
    static const std::string none;
    const auto index = static_cast<std::size_t>(activeLanguage_ - 1);
    if (index < texts.size() && !texts[index].empty()) return texts[index];
    return texts.empty() ? none : texts.front();
}

ITranslatable* TsiLang::Target(const std::string& component) const {
    TComponent* owner = Owner();
    if (!owner) return nullptr;
    TComponent* found = SameText(component, owner->Name()) ? owner : owner->FindComponent(component);
    return dynamic_cast<ITranslatable*>(found);
}

void TsiLang::Apply() const {
    for (const PropertyTexts& entry : properties_) {
        if (ITranslatable* target = Target(entry.component))
            target->SetTranslatedText(entry.property, InActiveLanguage(entry.texts));
    }
}
