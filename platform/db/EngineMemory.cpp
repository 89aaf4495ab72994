// What the engine takes of the process: SQLite's heap, the rows the
// queries keep and the translations the connections keep, under one bound.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace dbengine {

namespace {

std::mutex guard;
std::int64_t limit = kEngineMemoryBytes;
std::int64_t heldOutside = 0;

// SQLite gets what the rows and translations held leave (zero would be no
// limit at all).
void ApplyLocked() { sqlite3_hard_heap_limit64(std::max<std::int64_t>(1, limit - heldOutside)); }

bool FitsLocked(std::size_t bytes) {
    return heldOutside + static_cast<std::int64_t>(bytes) + sqlite3_memory_used() <= limit;
}

}  // namespace

void ApplyMemoryLimit() {
    const std::lock_guard<std::mutex> lock(guard);
    ApplyLocked();
}

void SetEngineMemoryLimit(std::int64_t bytes) {
    const std::lock_guard<std::mutex> lock(guard);
    limit = bytes;
    ApplyLocked();
}

bool EngineMemoryFits(std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(guard);
    return FitsLocked(bytes);
}

std::optional<HeldMemory> HeldMemory::Take(std::size_t bytes) {
    const std::lock_guard<std::mutex> lock(guard);
    if (!FitsLocked(bytes)) return std::nullopt;
    heldOutside += static_cast<std::int64_t>(bytes);
    ApplyLocked();
    return HeldMemory(bytes);
}

HeldMemory::~HeldMemory() {
    if (bytes_ == 0) return;
    const std::lock_guard<std::mutex> lock(guard);
    heldOutside -= static_cast<std::int64_t>(bytes_);
    ApplyLocked();
}

void KeptRowsMemory::Reserve() {
    const auto bytes = static_cast<std::int64_t>(std::exchange(pending_, 0));
    bool refused = false;
    {
        const std::lock_guard<std::mutex> lock(guard);
        refused = !FitsLocked(static_cast<std::size_t>(bytes));
        if (!refused) {
            heldOutside += bytes;
            ApplyLocked();
        }
    }
    if (refused) {
        Release();
        throw EDBEngineError("ORA-04030: out of process memory");
    }
    reserved_ += static_cast<std::size_t>(bytes);
}

void KeptRowsMemory::Release() {
    pending_ = 0;
    if (reserved_ == 0) return;
    const std::lock_guard<std::mutex> lock(guard);
    heldOutside -= static_cast<std::int64_t>(std::exchange(reserved_, 0));
    ApplyLocked();
}

}  // namespace dbengine
