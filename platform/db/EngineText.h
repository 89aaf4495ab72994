#pragma once

// What the engine's functions share to walk a text: the running call's
// bounds, SQLite's heap for what they hold (EngineHeap.cpp), the one UTF-8
// rule (EngineUtf8.cpp) and the search and LIKE matcher over it
// (EngineLike.cpp).

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dbengine {

// Raised inside a function whose call passed its bounds: the statement ends
// as when SQLite's progress handler ends it.
struct CallCut {};

// The bounds of the running call, asked as a function walks a text: a
// stored or bound one is as long as memory allows.
class WorkBound {
public:
    explicit WorkBound(Connection& connection) : connection_(connection.impl()) {}
    // After this many bytes compared or characters converted since the last
    // asking (some milliseconds' work at most), asks again.
    static constexpr std::size_t kBytesBetweenChecks = std::size_t(1) << 20;
    void Did(std::size_t bytes) {
        if ((done_ += bytes) < kBytesBetweenChecks) return;
        done_ = 0;
        if (connection_.CallOverItsBounds()) throw CallCut{};
    }

private:
    Connection::Impl& connection_;
    std::size_t done_ = 0;
};

// ------------------------------------------------------------ SQLite's heap

// Memory a function holds, taken from SQLite's heap so that the engine's
// memory bound counts it: past the bound std::bad_alloc, the statement's
// ORA-04030.
void* HeapBytes(std::size_t bytes);

template <class T> struct HeapAllocator {
    using value_type = T;
    HeapAllocator() = default;
    template <class U> HeapAllocator(const HeapAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(HeapBytes(n * sizeof(T))); }
    void deallocate(T* p, std::size_t) { sqlite3_free(p); }
    bool operator==(const HeapAllocator&) const = default;
};

// A function's text result, built in SQLite's heap and handed to SQLite
// without a copy.
class ResultText {
public:
    ResultText() = default;
    ResultText(const ResultText&) = delete;
    ResultText& operator=(const ResultText&) = delete;
    ~ResultText() { sqlite3_free(data_); }
    void Reserve(std::size_t bytes);
    void Append(std::string_view bytes);
    std::size_t size() const { return size_; }
    // The result of the call; empty text is Oracle's Null.
    void SetResultOf(sqlite3_context* ctx);

private:
    char* data_ = nullptr;
    std::size_t size_ = 0, capacity_ = 0;
};

// --------------------------------------------------------------- UTF-8 text
//
// One rule for a character: a lead byte (C2 to F4) and the continuation
// bytes (80 to BF) it announces; any other byte is a character of its own,
// kept as it is, so that a stray byte never takes the one after it.

// The bytes of the character that starts at `at`.
std::size_t CharacterBytes(std::string_view text, std::size_t at);
// Where the character that ends at `end` (a character's end) starts.
std::size_t CharacterStartBefore(std::string_view text, std::size_t end);
// Where the character `count` characters after `from` starts (the text's
// size when the text ends there); npos when the text ends before.
std::size_t SkipCharacters(std::string_view text, std::size_t from, std::uint64_t count, WorkBound& bound);
std::size_t CountCharacters(std::string_view text, WorkBound& bound);
// UPPER and LOWER with the Unicode case mapping, whatever the process
// locale; a byte of no character is kept as it is.
void AppendFoldedCase(std::string_view text, bool upper, ResultText& out, WorkBound& bound);

// ----------------------------------------------------------- search, LIKE

// Where part first occurs in text from `from` on, and where it last occurs
// starting at `atOrBefore` at the latest: searched a window of start
// positions at a time, the bounds asked after each window in proportion to
// the bytes compared, whatever the lengths.
std::size_t FindBounded(std::string_view text, std::string_view part, std::size_t from, WorkBound& bound);
std::size_t FindLastBounded(std::string_view text, std::string_view part, std::size_t atOrBefore, WorkBound& bound);

// A LIKE pattern as its pieces: runs of literal characters, '_' (one
// character) and '%' (any run of them).
struct LikePiece {
    enum Kind { Literal, One, Any } kind;
    std::string text;
};

// The pieces of a pattern; an escape character must be followed by '%',
// '_' or itself (ORA-01424).
std::vector<LikePiece> LikePieces(std::string_view pattern, std::string_view escape);
// Whether the text matches the pieces, the bounds asked as it walks.
bool LikeMatch(std::string_view text, const std::vector<LikePiece>& pieces, WorkBound& bound);

}  // namespace dbengine
