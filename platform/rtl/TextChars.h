#pragma once

// Character tests shared by the run time's sources (not part of its API).

namespace rtl_text {

inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Blanks are the blank and the control characters.
inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
// True for a byte that starts a UTF-8 character.
inline bool IsCharStart(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace rtl_text
