// What the engine takes of the process: SQLite's heap and the rows the
// queries keep, under one bound.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace dbengine {

namespace {

std::mutex guard;
std::int64_t limit = kEngineMemoryBytes;
std::int64_t keptByRows = 0;

// SQLite gets what the kept rows leave (zero would be no limit at all).
void ApplyLocked() { sqlite3_hard_heap_limit64(std::max<std::int64_t>(1, limit - keptByRows)); }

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

void KeptRowsMemory::Reserve() {
    const auto bytes = static_cast<std::int64_t>(std::exchange(pending_, 0));
    bool refused = false;
    {
        const std::lock_guard<std::mutex> lock(guard);
        refused = keptByRows + bytes + sqlite3_memory_used() > limit;
        if (!refused) {
            keptByRows += bytes;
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
    keptByRows -= static_cast<std::int64_t>(std::exchange(reserved_, 0));
    ApplyLocked();
}

}  // namespace dbengine
