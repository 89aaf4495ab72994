// Statement text read without translating it: a script cut into statements
// and a statement with its role password masked, both on the scanner the
// translator reads with.

#include "platform/db/SqlScanner.h"
#include "platform/db/Translator.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <utility>

namespace dbengine {

namespace {

bool IsOp(const SqlScanner& scanner, const SqlToken& t, std::string_view op) {
    return t.kind == SqlToken::Kind::Op && scanner.Spelling(t) == op;
}

bool IsBlankText(std::string_view text) { return text.find_first_not_of(" \t\r") == std::string_view::npos; }

// The line holding a place: from after the '\n' before it to its own '\n'
// (or the text's end).
struct Line {
    std::size_t begin;
    std::size_t end;
};

Line LineAround(std::string_view text, std::size_t at) {
    const std::size_t newline = text.find_last_of('\n', at);
    return {newline == std::string_view::npos ? 0 : newline + 1, std::min(text.find('\n', at), text.size())};
}

// A '/' alone on its line (blanks aside) ends a statement.
bool IsSlashLine(std::string_view script, const SqlScanner& scanner, const SqlToken& t) {
    if (!IsOp(scanner, t, "/")) return false;
    const Line line = LineAround(script, t.begin);
    return IsBlankText(script.substr(line.begin, t.begin - line.begin)) &&
           IsBlankText(script.substr(t.end, line.end - t.end));
}

// The next token, control characters read as blanks.
SqlToken NextSkippingControls(SqlScanner& scanner) {
    SqlToken t = scanner.Next();
    while (t.kind == SqlToken::Kind::Control) t = scanner.Next();
    return t;
}

}  // namespace

std::vector<std::string> SplitScript(const std::string& script) {
    std::vector<std::string> statements;
    std::size_t start = 0;
    std::string firstWord;
    int depth = 0;
    auto cut = [&](std::string statement, std::size_t next) {
        if (statement.find_first_not_of(" \t\r\n") != std::string::npos) statements.push_back(std::move(statement));
        start = next;
        firstWord.clear();
        depth = 0;
    };
    SqlScanner scanner(script);
    for (SqlToken t = scanner.Next(); t.kind != SqlToken::Kind::End; t = scanner.Next()) {
        if (t.kind == SqlToken::Kind::Word) {
            const std::string word = CanonicalName(std::string(scanner.Spelling(t)));
            if (firstWord.empty()) firstWord = word;
            if (word == "BEGIN" || word == "CASE") ++depth;
            if (word == "END") --depth;
        } else if (IsSlashLine(script, scanner, t)) {
            const Line line = LineAround(script, t.begin);
            cut(script.substr(start, line.begin - start), std::min(line.end + 1, script.size()));
        } else if (IsOp(scanner, t, ";") && depth <= 0) {
            const bool block = firstWord == "BEGIN" || firstWord == "DECLARE";
            cut(script.substr(start, (block ? t.end : t.begin) - start), t.end);
        }
    }
    cut(script.substr(std::min(start, script.size())), script.size());
    return statements;
}

// A written password runs over the tokens that touch it, up to a ';', so
// that no part of an odd one shows; a bind is no password.
std::string MaskRolePassword(const std::string& sql) {
    SqlScanner scanner(sql);
    std::string masked;
    std::size_t copied = 0;
    std::string previous, beforePrevious;  // the two tokens before, in capitals
    SqlToken t = NextSkippingControls(scanner);
    while (t.kind != SqlToken::Kind::End) {
        const std::size_t begin = t.begin;
        std::size_t end = t.end;
        const bool password =
            previous == "BY" && beforePrevious == "IDENTIFIED" && sql[begin] != ':' && sql[begin] != ';';
        t = NextSkippingControls(scanner);
        if (password) {
            for (; t.kind != SqlToken::Kind::End && t.begin == end && !IsOp(scanner, t, ";");
                 t = NextSkippingControls(scanner))
                end = t.end;
            masked += sql.substr(copied, begin - copied) + "****";
            copied = end;
        }
        beforePrevious = std::exchange(previous, UpperCase(sql.substr(begin, end - begin)));
    }
    return masked + sql.substr(copied);
}

}  // namespace dbengine
