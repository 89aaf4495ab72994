#pragma once

// Named tables of fixed data that a module builds at load and withdraws at
// unload, published here as copies so that a tool of the host can show them
// without reaching into the module.

#include "platform/rtl/Platform.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct TDataMapTable {
    std::string Name;
    std::vector<std::string> Columns;
    std::vector<std::vector<std::string>> Rows;  // in the map's order
};

class PLATFORM_API TDataMapRegistry {
public:
    // Adds the table, or replaces the one of the same name.
    void Publish(TDataMapTable table);
    void Withdraw(std::string_view name);
    std::vector<TDataMapTable> Tables() const;  // in order of first publication

private:
    mutable std::mutex lock_;
    std::vector<TDataMapTable> tables_;
};

PLATFORM_API TDataMapRegistry& DataMapRegistry();
