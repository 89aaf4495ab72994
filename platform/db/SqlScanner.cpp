// The scanner of SQL text: blanks and comments, words, quoted names,
// literals, numbers and operators.

#include "platform/db/SqlScanner.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>

namespace dbengine {

namespace {

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool IsLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsControl(unsigned char c) { return c < ' ' || c == 0x7f; }

bool IsIdentStart(unsigned char c) { return IsLetter(c) || c == '_' || c >= 0x80; }
bool IsIdentChar(unsigned char c) { return IsIdentStart(c) || IsDigit(c) || c == '$' || c == '#'; }

}  // namespace

void SqlScanner::SkipBlanksAndComments() {
    while (p_ < s_.size()) {
        if (IsBlank(static_cast<unsigned char>(s_[p_]))) {
            ++p_;
        } else if (s_.compare(p_, 2, "--") == 0) {
            // As in Oracle, a line feed ends it; a carriage return alone does not.
            p_ = std::min(s_.find('\n', p_), s_.size());
        } else if (s_.compare(p_, 2, "/*") == 0) {
            std::size_t close = s_.find("*/", p_ + 2);
            unterminatedComment_ = close == std::string_view::npos;
            p_ = unterminatedComment_ ? s_.size() : close + 2;
        } else {
            return;
        }
    }
}

std::size_t SqlScanner::Run(std::size_t from, bool (*accept)(unsigned char)) const {
    while (from < s_.size() && accept(static_cast<unsigned char>(s_[from]))) ++from;
    return from;
}

SqlToken SqlScanner::Next() {
    using Kind = SqlToken::Kind;
    SkipBlanksAndComments();
    const std::size_t begin = p_;
    if (begin >= s_.size()) return {Kind::End, begin, begin};
    const unsigned char c = static_cast<unsigned char>(s_[begin]);
    auto next = [&](std::size_t at) { return at < s_.size() ? static_cast<unsigned char>(s_[at]) : '\0'; };
    auto token = [&](Kind kind, std::size_t end) {
        p_ = end;
        return SqlToken{kind, begin, end};
    };
    if (c == '\'') return Delimited(Kind::String);
    if (c == '"') return Delimited(Kind::Quoted);
    if (IsDigit(c) || (c == '.' && IsDigit(next(begin + 1)))) return Number();
    if (IsIdentStart(c)) return token(Kind::Word, Run(begin, IsIdentChar));
    if (c == ':' && IsIdentChar(next(begin + 1))) return token(Kind::Bind, Run(begin + 1, IsIdentChar));
    for (const char* op : {"||", "<=", ">=", "<>", "!=", "^=", ":=", "=>"})
        if (s_.compare(begin, 2, op) == 0) return token(Kind::Op, begin + 2);
    if (std::string_view("(),.;+-*/=<>@").find(static_cast<char>(c)) != std::string_view::npos)
        return token(Kind::Op, begin + 1);
    return token(IsControl(c) ? Kind::Control : Kind::Invalid, begin + 1);
}

SqlToken SqlScanner::Delimited(SqlToken::Kind kind) {
    const std::size_t begin = p_;
    const char quote = s_[begin];
    for (std::size_t i = begin + 1; i < s_.size(); ++i) {
        if (s_[i] != quote) continue;
        if (i + 1 < s_.size() && s_[i + 1] == quote) {
            ++i;
            continue;
        }
        p_ = i + 1;
        return {kind, begin, p_};
    }
    p_ = s_.size();
    return {kind, begin, p_, false};
}

SqlToken SqlScanner::Number() {
    const std::size_t begin = p_;
    std::size_t end = Run(begin, IsDigit);
    if (end < s_.size() && s_[end] == '.') end = Run(end + 1, IsDigit);
    if (end < s_.size() && (s_[end] == 'e' || s_[end] == 'E')) {
        std::size_t q = end + 1;
        if (q < s_.size() && (s_[q] == '+' || s_[q] == '-')) ++q;
        if (q < s_.size() && IsDigit(static_cast<unsigned char>(s_[q]))) end = Run(q, IsDigit);
    }
    p_ = end;
    return {SqlToken::Kind::Number, begin, end};
}

std::string SqlScanner::Content(const SqlToken& t) const {
    const char quote = s_[t.begin];
    const std::size_t stop = t.terminated ? t.end - 1 : t.end;
    std::string text;
    for (std::size_t i = t.begin + 1; i < stop; ++i) {
        text += s_[i];
        if (s_[i] == quote) ++i;
    }
    return text;
}

std::string CanonicalName(const std::string& name) { return UpperCase(Trim(name)); }

}  // namespace dbengine
