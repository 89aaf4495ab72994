// The published data maps, kept as copies in one registry.

#include "platform/soap/DataMaps.h"

#include <algorithm>

void TDataMapRegistry::Publish(TDataMapTable table) {
    std::lock_guard guard(lock_);
    auto found = std::ranges::find(tables_, table.Name, &TDataMapTable::Name);
    if (found != tables_.end()) *found = std::move(table);
    else tables_.push_back(std::move(table));
}

void TDataMapRegistry::Withdraw(std::string_view name) {
    std::lock_guard guard(lock_);
    std::erase_if(tables_, [name](const TDataMapTable& t) { return t.Name == name; });
}

std::vector<TDataMapTable> TDataMapRegistry::Tables() const {
    std::lock_guard guard(lock_);
    return tables_;
}

TDataMapRegistry& DataMapRegistry() {
    static TDataMapRegistry registry;
    return registry;
}
