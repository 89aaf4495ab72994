// What the engine's functions hold, in SQLite's heap: the engine's memory
// bound counts it.

#include "platform/db/EngineText.h"

#include <algorithm>
#include <new>
#include <utility>

namespace dbengine {

// Asks SQLite for at least one byte, so a request of zero bytes is not taken as a failure; a null
// from the heap becomes std::bad_alloc.
void* HeapBytes(std::size_t bytes) {
    void* p = sqlite3_malloc64(std::max<std::size_t>(bytes, 1));
    if (!p) throw std::bad_alloc();
    return p;
}

void ResultText::Reserve(std::size_t bytes) {
    if (bytes <= capacity_) return;
    void* grown = sqlite3_realloc64(data_, bytes);
    if (!grown) throw std::bad_alloc();
    data_ = static_cast<char*>(grown);
    capacity_ = bytes;
}

void ResultText::Append(std::string_view bytes) {
    // Doubles the capacity unless the new bytes need more: size 10, capacity 16, appending 20
    // reserves max(30, 32) = 32.
    if (size_ + bytes.size() > capacity_) Reserve(std::max(size_ + bytes.size(), capacity_ * 2));
    std::copy(bytes.begin(), bytes.end(), data_ + size_);
    size_ += bytes.size();
}

void ResultText::SetResultOf(sqlite3_context* ctx) {
    if (size_ == 0) return sqlite3_result_null(ctx);
    // Gives the buffer to SQLite, which frees it with sqlite3_free, and leaves this object empty;
    // an empty text is returned as NULL instead.
    sqlite3_result_text64(ctx, std::exchange(data_, nullptr), std::exchange(size_, 0), sqlite3_free, SQLITE_UTF8);
    capacity_ = 0;
}

}  // namespace dbengine
