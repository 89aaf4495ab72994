// Objects' class names, and components: owner and name, what they own, and
// the notifications of their coming and going.

#include "platform/rtl/Classes.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

// ------------------------------------------------------------------ TObject

TObject::~TObject() = default;

namespace {

std::string Demangled(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

// "ns::TFoo<int>" -> "TFoo"
std::string UnqualifiedName(const std::string& name) {
    std::string plain = name.substr(0, name.find('<'));
    const std::size_t colons = plain.rfind("::");
    return colons == std::string::npos ? plain : plain.substr(colons + 2);
}

bool IsValidIdent(const std::string& name) {
    const auto isAlpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
    const auto isAlnum = [&](char c) { return isAlpha(c) || (c >= '0' && c <= '9'); };
    return !name.empty() && isAlpha(name[0]) && std::all_of(name.begin() + 1, name.end(), isAlnum);
}

void AddUnique(std::vector<TComponent*>& list, TComponent* component) {
    if (std::find(list.begin(), list.end(), component) == list.end()) list.push_back(component);
}

void Erase(std::vector<TComponent*>& list, TComponent* component) {
    list.erase(std::remove(list.begin(), list.end(), component), list.end());
}

// Components mostly go last-created first: the search starts at the end.
void EraseOwned(std::vector<TComponent*>& list, TComponent* component) {
    const auto found = std::find(list.rbegin(), list.rend(), component);
    if (found != list.rend()) list.erase(std::next(found).base());
}

}  // namespace

std::string TObject::ClassName() const { return UnqualifiedName(Demangled(typeid(*this).name())); }

// --------------------------------------------------------------- TComponent

TComponent::TComponent(TComponent* AOwner) {
    if (AOwner != nullptr) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
    Destroying();
    while (!freeNotifies_.empty()) {
        TComponent* linked = freeNotifies_.back();
        freeNotifies_.pop_back();
        Erase(linked->freeNotifies_, this);
        linked->Notification(this, opRemove);
    }
    DestroyComponents();
    if (owner_ == nullptr) return;
    if (owner_->destroying_) owner_->RemoveGoingComponent(this);
    else owner_->RemoveComponent(this);
}

void TComponent::Destroying() {
    destroying_ = true;
    for (TComponent* component : components_) {
        if (!component->destroying_) component->Destroying();
    }
}

void TComponent::SetName(const std::string& name) {
    if (name == name_) return;
    if (!name.empty() && !IsValidIdent(name)) throw EComponentError("'" + name + "' is not a valid component name");
    if (owner_ != nullptr) owner_->ValidateRename(this, name);
    name_ = name;
}

void TComponent::ValidateRename(const TComponent* AComponent, const std::string& newName) const {
    const TComponent* existing = FindComponent(newName);
    if (existing != nullptr && existing != AComponent)
        throw EComponentError("A component named " + newName + " already exists");
}

TComponent* TComponent::Components(int index) const {
    if (index < 0 || index >= ComponentCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    if (name.empty()) return nullptr;
    const auto found = std::find_if(components_.begin(), components_.end(),
                                    [&](const TComponent* c) { return SameText(c->name_, name); });
    return found == components_.end() ? nullptr : *found;
}

void TComponent::InsertComponent(TComponent* AComponent) {
    if (AComponent->owner_ == this) return;
    ValidateRename(AComponent, AComponent->name_);
    if (AComponent->owner_ != nullptr) AComponent->owner_->RemoveComponent(AComponent);
    components_.push_back(AComponent);
    AComponent->owner_ = this;
    Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
    if (AComponent->owner_ != this) return;
    Notification(AComponent, opRemove);
    EraseOwned(components_, AComponent);
    AComponent->owner_ = nullptr;
}

// Only a component linked by FreeNotification announces its going; the
// others leave without notifications, their siblings going too.
void TComponent::RemoveGoingComponent(TComponent* AComponent) {
    if (AComponent->freeNotification_) {
        RemoveComponent(AComponent);
    } else {
        EraseOwned(components_, AComponent);
        AComponent->owner_ = nullptr;
    }
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* component = components_.back();
        RemoveGoingComponent(component);
        delete component;
    }
}

void TComponent::FreeNotification(TComponent* AComponent) {
    if (owner_ == nullptr || AComponent->owner_ != owner_) {
        AddUnique(freeNotifies_, AComponent);
        AddUnique(AComponent->freeNotifies_, this);
        AComponent->freeNotification_ = true;
    }
    freeNotification_ = true;
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
    Erase(freeNotifies_, AComponent);
    Erase(AComponent->freeNotifies_, this);
}

// An insertion is the owner's news alone: no component keeps a link to a
// sibling being inserted, and telling them all made building a form
// quadratic.
void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation != opRemove) return;
    RemoveFreeNotification(AComponent);
    NotifyOwned(AComponent, Operation);
}

void TComponent::NotifyOwned(TComponent* AComponent, TOperation Operation) {
    // Handlers may free components: walk by index from the end, re-checking.
    for (std::size_t i = components_.size(); i > 0; --i) {
        if (i <= components_.size()) components_[i - 1]->Notification(AComponent, Operation);
    }
}
