// The style repository's named styles and style sheets.

#include "platform/dx/cxStyles.h"

TcxStyle::TcxStyle(TcxStyleRepository* repository) : TComponent(repository) {}

TcxStyleSheet::TcxStyleSheet(TcxStyleRepository* repository) : TComponent(repository) {}

void TcxStyleSheet::SetStyle(const std::string& element, TcxStyle* style) {
    if (!style) {
        styles_.erase(element);
        return;
    }
    if (style->Owner() != Owner())
        throw Exception("Style \"" + style->Name() + "\" belongs to another style repository");
    styles_[element] = style;
}

TcxStyle* TcxStyleSheet::Style(const std::string& element) const {
    const auto found = styles_.find(element);
    return found == styles_.end() ? nullptr : found->second;
}

void TcxStyleSheet::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) std::erase_if(styles_, [&](const auto& entry) { return entry.second == AComponent; });
}

namespace {

// An item whose name is refused is not kept.
template <class Item> Item* Named(Item* item, const std::string& name) {
    try {
        item->SetName(name);
    } catch (...) {
        delete item;
        throw;
    }
    return item;
}

}  // namespace

TcxStyleRepository::TcxStyleRepository(TComponent* AOwner) : TComponent(AOwner) {}

TcxStyle* TcxStyleRepository::CreateStyle(const std::string& name) { return Named(new TcxStyle(this), name); }

TcxStyleSheet* TcxStyleRepository::CreateStyleSheet(const std::string& name, const std::string& caption) {
    TcxStyleSheet* sheet = Named(new TcxStyleSheet(this), name);
    sheet->SetCaption(caption);
    return sheet;
}

TcxStyle* TcxStyleRepository::FindStyle(const std::string& name) const {
    return dynamic_cast<TcxStyle*>(FindComponent(name));
}

TcxStyleSheet* TcxStyleRepository::FindStyleSheet(const std::string& name) const {
    return dynamic_cast<TcxStyleSheet*>(FindComponent(name));
}
