// A module's units started in the order of their uses and stopped in
// reverse.

#include "platform/rtl/Units.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

// Orders the units not yet initialized so that each follows the units it uses.
class UnitOrder {
public:
    UnitOrder(std::span<const UnitInfo* const> units, const std::vector<const UnitInfo*>& done)
        : units_(units), done_(done) {}

    std::vector<const UnitInfo*> Resolve() {
        for (const UnitInfo* unit : units_) Visit(*unit);
        return order_;
    }

private:
    static bool Named(const UnitInfo* unit, std::string_view name) { return unit->name == name; }

    bool Done(std::string_view name) const {
        auto named = [name](const UnitInfo* u) { return Named(u, name); };
        return std::ranges::any_of(done_, named) || std::ranges::any_of(order_, named);
    }

    const UnitInfo& Find(std::string_view name, const UnitInfo& user) const {
        auto found = std::ranges::find_if(units_, [name](const UnitInfo* u) { return Named(u, name); });
        if (found == units_.end())
            throw Exception("Unit " + std::string(user.name) + " uses unknown unit " + std::string(name));
        return **found;
    }

    void Visit(const UnitInfo& unit) {
        if (Done(unit.name)) return;
        if (std::ranges::find(visiting_, unit.name) != visiting_.end())
            throw Exception("Circular unit reference to " + std::string(unit.name));
        visiting_.push_back(unit.name);
        for (std::string_view used : unit.uses)
            if (!Done(used)) Visit(Find(used, unit));
        visiting_.pop_back();
        order_.push_back(&unit);
    }

    std::span<const UnitInfo* const> units_;
    const std::vector<const UnitInfo*>& done_;
    std::vector<std::string_view> visiting_;
    std::vector<const UnitInfo*> order_;
};

}  // namespace

void UnitList::Initialize(std::span<const UnitInfo* const> units) {
    const std::vector<const UnitInfo*> order = UnitOrder(units, initialized_).Resolve();
    const std::size_t first = initialized_.size();
    try {
        for (const UnitInfo* unit : order) {
            if (unit->initialization) unit->initialization();
            initialized_.push_back(unit);
        }
    } catch (...) {
        FinalizeFrom(first);  // the initialization's error is the one to report
        throw;
    }
}

void UnitList::Finalize() {
    if (std::exception_ptr error = FinalizeFrom(0)) std::rethrow_exception(error);
}

std::exception_ptr UnitList::FinalizeFrom(std::size_t first) {
    std::exception_ptr firstError;
    while (initialized_.size() > first) {
        const UnitInfo* unit = initialized_.back();
        initialized_.pop_back();
        try {
            if (unit->finalization) unit->finalization();
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    return firstError;
}
