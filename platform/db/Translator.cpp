// The translation of an Oracle statement to SQLite: its tokens, their
// emission, the operators as engine functions, the table of Oracle's
// functions, the rewriter of clauses, pseudo-columns, DECODE and
// sequences, and the implicit conversions by the columns' kinds.

#include "platform/db/Translator.h"

#include "platform/db/Catalog.h"
#include "platform/db/ServerTypes.h"
#include "platform/db/OracleFunctions.h"
#include "platform/db/SqlScanner.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace dbengine {

namespace {

// ------------------------------------------------------------------ tokens

enum class Kind { Word, Quoted, String, Number, Bind, Op, End };

struct Token {
    Kind kind;
    std::string text;  // Quoted and String: the content, unescaped
};

// What the translator says when it refuses, in each language a session
// speaks; Oracle's coded messages are the same in all.
struct Words {
    std::string english;
    std::string portuguese;
};

struct Refusal {
    Words words;
};

[[noreturn]] void Fail(Words words) { throw Refusal{std::move(words)}; }
[[noreturn]] void Fail(const std::string& oracleMessage) { Fail(Words{oracleMessage, oracleMessage}); }

Words CannotTranslate(const std::string& english, const std::string& portuguese) {
    return {"Cannot translate the statement: " + english, "Não é possível traduzir o comando: " + portuguese};
}

Words CannotTranslateBlock(const std::string& detail = {}) {
    return {"Cannot translate the block: only procedure calls and DML are supported" + detail + ".",
            "Não é possível traduzir o bloco: só chamadas de procedimentos e DML são suportadas" + detail + "."};
}

// As Oracle's SQL: a literal is at most a VARCHAR2's 4,000 bytes, so what a
// statement's text holds bounds the work of one function or LIKE on it.
constexpr std::size_t kMaxLiteralBytes = 4000;

Token TokenOf(const SqlScanner& scanner, const SqlToken& t) {
    using K = SqlToken::Kind;
    switch (t.kind) {
        case K::Word: return {Kind::Word, std::string(scanner.Spelling(t))};
        case K::Number: return {Kind::Number, std::string(scanner.Spelling(t))};
        case K::Op: return {Kind::Op, std::string(scanner.Spelling(t))};
        case K::Bind: return {Kind::Bind, std::string(scanner.Spelling(t).substr(1))};
        case K::String: {
            if (!t.terminated) Fail("ORA-01756: quoted string not properly terminated");
            std::string text = scanner.Content(t);
            if (text.size() > kMaxLiteralBytes) Fail("ORA-01704: string literal too long");
            return {Kind::String, std::move(text)};
        }
        case K::Quoted: {
            if (!t.terminated) Fail("ORA-01740: missing double quote in identifier");
            std::string text = scanner.Content(t);
            if (text.empty()) Fail("ORA-01741: illegal zero-length identifier");
            if (text.find('\0') != std::string::npos) Fail("ORA-00911: invalid character in a quoted identifier");
            return {Kind::Quoted, std::move(text)};
        }
        default: break;
    }
    Fail("ORA-00911: invalid character at position " + std::to_string(t.begin + 1) + ".");
}

// Messages never quote the statement: it may hold a password.
std::vector<Token> Tokens(const std::string& sql) {
    SqlScanner scanner(sql);
    std::vector<Token> out;
    for (SqlToken t = scanner.Next(); t.kind != SqlToken::Kind::End; t = scanner.Next())
        out.push_back(TokenOf(scanner, t));
    if (scanner.UnterminatedComment())
        Fail(Words{"Unterminated comment in the statement.", "Comentário não terminado no comando."});
    out.push_back({Kind::End, ""});
    return out;
}

// ---------------------------------------------------------------- emitting

Token Word(std::string text) { return {Kind::Word, std::move(text)}; }
Token Quoted(std::string text) { return {Kind::Quoted, std::move(text)}; }
Token Op(std::string text) { return {Kind::Op, std::move(text)}; }

bool Is(const Token& t, const char* opText) { return t.kind == Kind::Op && t.text == opText; }
bool IsWord(const Token& t, const char* upperText) {
    return t.kind == Kind::Word && CanonicalName(t.text) == upperText;
}

std::string Delimit(const std::string& text, char quote) {
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        if (c == quote) out += quote;
    }
    return out + quote;
}

// SQLite's statement text ends at a NUL byte: text holding one is written
// as its bytes.
std::string StringLiteral(const std::string& text) {
    if (text.find('\0') == std::string::npos) return Delimit(text, '\'');
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "(CAST(X'";
    for (unsigned char c : text) {
        out += hex[c >> 4];
        out += hex[c & 15];
    }
    return out + "' AS TEXT))";
}

// An unquoted Oracle identifier: capitals, quoted when SQLite would not
// take it bare.
Token Identifier(const std::string& text) {
    std::string upper = CanonicalName(text);
    if (upper.find_first_of("$#") != std::string::npos) return Quoted(upper);
    return Word(upper);
}

// Words that end an expression or open a clause; never an alias.
bool IsReserved(const std::string& upper) {
    static const std::set<std::string> words{
        "ALL",     "AND",        "AS",      "ASC",        "BETWEEN",   "BY",     "CASE",   "CHECK",    "COLLATE",
        "CONNECT", "CONSTRAINT", "CREATE",  "CROSS",      "DEFAULT",   "DELETE", "DESC",   "DISTINCT", "ELSE",
        "END",     "ESCAPE",     "EXCEPT",  "EXISTS",     "FOR",       "FROM",   "FULL",   "GLOB",     "GROUP",
        "HAVING",  "IN",         "INNER",   "INSERT",     "INTERSECT", "INTO",   "IS",     "JOIN",     "KEY",
        "LEFT",    "LIKE",       "LIMIT",   "MINUS",      "NATURAL",   "NOT",    "OFFSET", "ON",       "OR",
        "ORDER",   "OUTER",      "PRIMARY", "REFERENCES", "RETURNING", "RIGHT",  "SELECT", "SET",      "START",
        "TABLE",   "THEN",       "UNION",   "UNIQUE",     "UPDATE",    "USING",  "VALUES", "VIEW",     "WHEN",
        "WHERE",   "WINDOW",     "WITH",    "INDEX"};
    return words.count(upper) > 0;
}

std::string Emit(const std::vector<Token>& tokens) {
    std::string out;
    const Token* prev = nullptr;
    for (const Token& t : tokens) {
        bool glue =
            !prev || Is(*prev, "(") || Is(*prev, ".") || Is(t, ")") || Is(t, ",") || Is(t, ".") ||
            (Is(t, "(") && ((prev->kind == Kind::Word && !IsReserved(prev->text)) || prev->kind == Kind::Quoted));
        if (!glue) out += ' ';
        switch (t.kind) {
            case Kind::Quoted: out += Delimit(t.text, '"'); break;
            case Kind::String: out += StringLiteral(t.text); break;
            default: out += t.text; break;
        }
        prev = &t;
    }
    return out;
}

// ------------------------------------------------------------- operators
//
// Oracle's operators at Oracle's precedence, as functions of the engine:
// || shares the level of + and - (below * and /), where SQLite's || binds
// tightest and yields Null; arithmetic works on decimal values and converts
// text operands to numbers (ORA-01722 when they are none); a comparison of
// two computed values converts text compared with a number to a number.
// A comparison with a column is left to SQLite, so the column's index
// stays usable; a text on its other side is converted to the column's kind
// (the implicit conversions below).

class ExpressionRewriter {
public:
    std::vector<Token> Level(const std::vector<Token>& t, size_t b, size_t e) {
        std::vector<std::vector<Token>> atoms = Atoms(t, b, e);
        std::vector<Token> out;
        for (size_t i = 0; i < atoms.size();) {
            Operand left;
            size_t end = Chain(atoms, i, left);
            if (end == i) {
                out.insert(out.end(), atoms[i].begin(), atoms[i].end());
                ++i;
                continue;
            }
            Operand right;
            size_t rightEnd = end < atoms.size() && IsComparison(atoms[end]) ? Chain(atoms, end + 1, right) : end;
            if (rightEnd > end + 1 && left.computed && right.computed) {
                out.insert(out.end(), {Word("ORA_COMPARE"), Op("(")});
                out.insert(out.end(), left.tokens.begin(), left.tokens.end());
                out.push_back(Op(","));
                out.insert(out.end(), right.tokens.begin(), right.tokens.end());
                out.insert(out.end(), {Op(")"), atoms[end][0], Token{Kind::Number, "0"}});
                i = rightEnd;
                continue;
            }
            out.insert(out.end(), left.tokens.begin(), left.tokens.end());
            i = end;
        }
        return out;
    }

private:
    struct Operand {
        std::vector<Token> tokens;
        bool computed = false;  // neither a column nor a row of values
    };

    // A token, a parenthesised group or a CASE ... END, inner levels rewritten.
    std::vector<std::vector<Token>> Atoms(const std::vector<Token>& t, size_t b, size_t e) {
        std::vector<std::vector<Token>> atoms;
        for (size_t i = b; i < e;) {
            bool group = Is(t[i], "(");
            bool caseExpr = IsWord(t[i], "CASE");
            if (!group && !caseExpr) {
                atoms.push_back({t[i++]});
                continue;
            }
            size_t close = Closing(t, i, e);
            std::vector<Token> atom{t[i]};
            std::vector<Token> inner = Level(t, i + 1, close);
            atom.insert(atom.end(), inner.begin(), inner.end());
            if (close < e) atom.push_back(t[close]);
            atoms.push_back(std::move(atom));
            i = close + 1;
        }
        return atoms;
    }

    static size_t Closing(const std::vector<Token>& t, size_t open, size_t e) {
        int depth = 0;
        for (size_t i = open; i < e; ++i) {
            if (Is(t[i], "(") || IsWord(t[i], "CASE")) ++depth;
            if (Is(t[i], ")") || IsWord(t[i], "END")) --depth;
            if (depth == 0) return i;
        }
        return e;
    }

    static bool IsOpAtom(const std::vector<Token>& a, const char* op) { return a.size() == 1 && Is(a[0], op); }

    static bool IsComparison(const std::vector<Token>& a) {
        for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">="})
            if (IsOpAtom(a, op)) return true;
        return false;
    }

    static bool StartsPrimary(const std::vector<Token>& a) {
        const Token& t = a[0];
        if (a.size() > 1) return true;  // group or CASE
        switch (t.kind) {
            case Kind::Word: return !IsReserved(CanonicalName(t.text));
            case Kind::Quoted:
            case Kind::String:
            case Kind::Number:
            case Kind::Bind: return true;
            default: return false;
        }
    }

    static size_t Primary(const std::vector<std::vector<Token>>& atoms, size_t k) {
        bool name = atoms[k].size() == 1 && (atoms[k][0].kind == Kind::Word || atoms[k][0].kind == Kind::Quoted);
        ++k;
        if (!name) return k;
        while (k + 1 < atoms.size() && IsOpAtom(atoms[k], ".")) k += 2;
        if (k < atoms.size() && atoms[k].size() > 1 && Is(atoms[k][0], "(")) ++k;  // a call
        return k;
    }

    // An operator without its right operand; what comes before it is never
    // taken for a name (a literal would reach the message).
    [[noreturn]] static void FailMissingOperand() { Fail("ORA-00936: missing expression"); }

    // [sign] primary; returns the index after it, or i when none starts there.
    static size_t Factor(const std::vector<std::vector<Token>>& atoms, size_t i) {
        size_t k = i;
        while (k < atoms.size() && (IsOpAtom(atoms[k], "+") || IsOpAtom(atoms[k], "-"))) ++k;
        if (k >= atoms.size() || !StartsPrimary(atoms[k])) return i;
        return Primary(atoms, k);
    }

    static std::vector<Token> Joined(const std::vector<std::vector<Token>>& atoms, size_t from, size_t to) {
        std::vector<Token> out;
        for (size_t i = from; i < to; ++i) out.insert(out.end(), atoms[i].begin(), atoms[i].end());
        return out;
    }

    // An operand and the operations applied to it in turn, left to right:
    // each calls its function with the result so far and its own operands.
    // Operations of one level in a row share one call (a || b || c, a + b -
    // c as ORA_ARITHMETIC(a, b, c, '+-')), so a flat chain stays flat; a
    // call holds at most kOperands, fewer than SQLite takes. Written out at
    // the end, so a chain of n operations costs n, not n^2.
    class LeftNested {
    public:
        explicit LeftNested(std::vector<Token> first) : first_(std::move(first)) {}

        // sign: the arithmetic operator, kept in the call's last argument;
        // 0 for a function of its operands alone.
        void Apply(const char* function, char sign, std::vector<Token> operand) {
            if (operations_.empty() || operations_.back().function != std::string_view(function) ||
                operations_.back().count == kOperands)
                operations_.push_back({function, {}, {}, 1});
            Operation& op = operations_.back();
            ++op.count;
            if (sign) op.signs += sign;
            op.operands.push_back(Op(","));
            op.operands.insert(op.operands.end(), operand.begin(), operand.end());
        }

        std::vector<Token> Written() && {
            if (operations_.empty()) return std::move(first_);
            std::vector<Token> out;
            for (auto op = operations_.rbegin(); op != operations_.rend(); ++op)
                out.insert(out.end(), {Word(op->function), Op("(")});
            out.insert(out.end(), first_.begin(), first_.end());
            for (const Operation& op : operations_) {
                out.insert(out.end(), op.operands.begin(), op.operands.end());
                if (!op.signs.empty()) out.insert(out.end(), {Op(","), Token{Kind::String, op.signs}});
                out.push_back(Op(")"));
            }
            return out;
        }

    private:
        static constexpr int kOperands = 100;
        struct Operation {
            const char* function;
            std::vector<Token> operands;  // each after its comma
            std::string signs;
            int count;  // operands, the result so far included
        };
        std::vector<Token> first_;
        std::vector<Operation> operations_;
    };

    // factor { (* | /) factor }; returns the index after the term, or i.
    static size_t Term(const std::vector<std::vector<Token>>& atoms, size_t i, std::vector<Token>& term) {
        size_t k = Factor(atoms, i);
        if (k == i) return i;
        LeftNested product(Joined(atoms, i, k));
        while (k < atoms.size() && (IsOpAtom(atoms[k], "*") || IsOpAtom(atoms[k], "/"))) {
            size_t next = Factor(atoms, k + 1);
            if (next == k + 1) FailMissingOperand();
            product.Apply("ORA_ARITHMETIC", IsOpAtom(atoms[k], "*") ? '*' : '/', Joined(atoms, k + 1, next));
            k = next;
        }
        term = std::move(product).Written();
        return k;
    }

    // A column reference as SQLite gives it affinity: names joined by dots.
    static bool IsColumn(const std::vector<Token>& t) {
        if (t.empty() || IsWord(t[0], "NULL")) return false;
        for (size_t i = 0; i < t.size(); ++i) {
            bool ok = i % 2 == 0 ? t[i].kind == Kind::Word || t[i].kind == Kind::Quoted : Is(t[i], ".");
            if (!ok) return false;
        }
        return t.size() % 2 == 1;
    }

    // (a, b): a row of values, compared by SQLite item by item.
    static bool IsRow(const std::vector<Token>& t) {
        if (t.empty() || !Is(t[0], "(")) return false;
        int depth = 0;
        for (const Token& x : t) {
            if (Is(x, "(")) ++depth;
            if (Is(x, ")")) --depth;
            if (depth == 1 && Is(x, ",")) return true;
        }
        return false;
    }

    // term { (+ | - | ||) term } from atom i, left to right; consecutive ||
    // make one ORA_CONCAT. Returns the index after it, or i.
    size_t Chain(const std::vector<std::vector<Token>>& atoms, size_t i, Operand& operand) {
        std::vector<Token> first;
        size_t k = Term(atoms, i, first);
        if (k == i) return i;
        LeftNested chain(std::move(first));
        while (k < atoms.size()) {
            bool concat = IsOpAtom(atoms[k], "||");
            if (!concat && !IsOpAtom(atoms[k], "+") && !IsOpAtom(atoms[k], "-")) break;
            std::vector<Token> term;
            size_t next = Term(atoms, k + 1, term);
            if (next == k + 1) FailMissingOperand();
            if (concat) chain.Apply("ORA_CONCAT", 0, std::move(term));
            else chain.Apply("ORA_ARITHMETIC", IsOpAtom(atoms[k], "+") ? '+' : '-', std::move(term));
            k = next;
        }
        operand.tokens = std::move(chain).Written();
        operand.computed = !IsColumn(operand.tokens) && !IsRow(operand.tokens);
        return k;
    }
};

// SQLite's parser keeps at most 100 entries on its stack, and each
// parenthesis open holds one at least: a text nesting deeper can never be
// parsed. The rewriting adds calls (a chain of more operands than one call
// takes nests one more), so the depth is that of the result.
void CheckParserDepth(const std::vector<Token>& out) {
    constexpr int kParserDepth = 100;
    int depth = 0;
    for (const Token& t : out) {
        if (Is(t, "(") && ++depth > kParserDepth)
            Fail(CannotTranslate("its expressions nest more than 100 deep once translated.",
                                 "suas expressões, traduzidas, aninham-se em mais de 100 níveis."));
        if (Is(t, ")")) --depth;
    }
}

// Oracle's operators of [b, e) as the engine's functions, no deeper than
// SQLite parses.
std::vector<Token> WithOracleOperators(const std::vector<Token>& t, size_t b, size_t e) {
    std::vector<Token> out = ExpressionRewriter().Level(t, b, e);
    CheckParserDepth(out);
    return out;
}

// ------------------------------------------------------ prefix ranges
//
// The engine's LIKE is over SQLite's, so SQLite answers none from an index.
// Beside a LIKE that is a term of its own in a condition (joined by AND or
// OR, or alone in parentheses) with a column on its left and a literal or
// bound pattern, the range of texts the pattern's fixed prefix spans is
// added, so an index of the column answers it:
//   c LIKE p AND (c >= ORA_LIKE_FROM(p) AND c < ORA_LIKE_UNTIL(p) OR c < '' OR c >= X'')
// Every text the LIKE matches lies in the range (the matcher compares a
// prefix byte for byte, as SQLite's BINARY order does); a number sorts below
// every text and a blob above, so neither is dropped whatever the column's
// affinity. The term is true wherever the LIKE is, so its value is the LIKE's.

// A bound pattern, or a literal one with a fixed prefix.
bool IsPatternToken(const Token& t) {
    return t.kind == Kind::Bind || (t.kind == Kind::String && !t.text.empty() && t.text[0] != '%' && t.text[0] != '_');
}

// A word or a parenthesis that ends the LIKE's term, or starts it.
bool EndsTerm(const Token& t) {
    if (t.kind == Kind::End || Is(t, ")") || Is(t, ";")) return true;
    for (const char* w : {"AND", "OR", "THEN", "ORDER", "GROUP", "HAVING", "UNION", "INTERSECT", "EXCEPT", "LIMIT"})
        if (IsWord(t, w)) return true;
    return false;
}
bool StartsTerm(const std::vector<Token>& t, size_t at) {
    if (Is(t[at], "(")) return true;
    for (const char* w : {"WHERE", "ON", "HAVING", "WHEN", "OR"})
        if (IsWord(t[at], w)) return true;
    if (!IsWord(t[at], "AND")) return false;
    // The AND of x BETWEEN a AND c LIKE p joins no terms.
    for (int depth = 0; at-- > 0;) {
        if (Is(t[at], ")")) ++depth;
        if (Is(t[at], "(") && depth-- == 0) return true;
        if (depth > 0) continue;
        if (IsWord(t[at], "BETWEEN")) return false;
        if (IsWord(t[at], "AND") || IsWord(t[at], "OR") || IsWord(t[at], "WHERE") || IsWord(t[at], "ON") ||
            IsWord(t[at], "HAVING") || IsWord(t[at], "WHEN"))
            return true;
    }
    return true;
}

// The column [b, e) before the LIKE at `like`: names joined by points.
bool ColumnBefore(const std::vector<Token>& t, size_t like, size_t& b) {
    size_t at = like;
    for (;;) {
        if (at == 0) return false;
        const Token& name = t[--at];
        if (!(name.kind == Kind::Quoted || (name.kind == Kind::Word && !IsReserved(CanonicalName(name.text)))))
            return false;
        if (at == 0 || !Is(t[at - 1], ".")) break;
        --at;
    }
    b = at;
    return b > 0 && StartsTerm(t, b - 1);
}

// A column's name at `at`, names joined by points, ending before `end`.
bool ColumnAt(const std::vector<Token>& t, size_t at, size_t& end) {
    for (;; at += 2) {
        if (at >= t.size()) return false;
        const Token& name = t[at];
        if (!(name.kind == Kind::Quoted || (name.kind == Kind::Word && !IsReserved(CanonicalName(name.text)))))
            return false;
        if (at + 1 == t.size() || !Is(t[at + 1], ".")) break;
    }
    end = at + 1;
    return true;
}

bool EndsOrderTerm(const std::vector<Token>& t, size_t at) {
    if (at == t.size() || t[at].kind == Kind::End || Is(t[at], ",") || Is(t[at], ")") || Is(t[at], ";")) return true;
    for (const char* w : {"ASC", "DESC", "NULLS", "LIMIT", "OFFSET"})
        if (IsWord(t[at], w)) return true;
    return false;
}

// A token after which an operator may stand: a name, a value, a closing
// parenthesis.
bool EndsOperand(const Token& t) {
    if (t.kind == Kind::Word) return !IsReserved(CanonicalName(t.text));
    return t.kind == Kind::Quoted || t.kind == Kind::String || t.kind == Kind::Number || t.kind == Kind::Bind ||
           Is(t, ")");
}

// A select list's items, split at its commas.
std::vector<std::vector<Token>> SelectItems(const std::vector<Token>& t, size_t from, size_t until) {
    std::vector<std::vector<Token>> items(1);
    if (from < until && (IsWord(t[from], "DISTINCT") || IsWord(t[from], "ALL"))) ++from;
    for (int depth = 0; from < until; ++from) {
        if (Is(t[from], "(")) ++depth;
        if (Is(t[from], ")")) --depth;
        if (depth == 0 && Is(t[from], ",")) items.emplace_back();
        else items.back().push_back(t[from]);
    }
    return items;
}

bool IsName(const Token& t) {
    return t.kind == Kind::Quoted || (t.kind == Kind::Word && !IsReserved(CanonicalName(t.text)));
}

// A select item that is a column, with or without an alias: the column,
// and the name the item gives it.
struct ItemColumn {
    std::vector<Token> column;
    Token name;
};

std::optional<ItemColumn> ItemColumnOf(const std::vector<Token>& item) {
    size_t end = 0;
    if (!ColumnAt(item, 0, end)) return std::nullopt;
    const std::vector<Token> column(item.begin(), item.begin() + static_cast<std::ptrdiff_t>(end));
    if (end == item.size()) return ItemColumn{column, item.back()};
    if (IsWord(item[end], "AS")) ++end;
    if (end + 1 == item.size() && IsName(item[end])) return ItemColumn{column, item[end]};
    return std::nullopt;
}

// The FROM of the SELECT at `select`, or `until`.
size_t FromOf(const std::vector<Token>& t, size_t select, size_t until) {
    size_t from = select + 1;
    for (int depth = 0; from < until && !(depth == 0 && IsWord(t[from], "FROM")); ++from) {
        if (Is(t[from], "(")) ++depth;
        if (Is(t[from], ")")) --depth;
    }
    return from;
}

// The token after the closing parenthesis of the one at `open`.
size_t AfterParenthesis(const std::vector<Token>& t, size_t open) {
    for (int depth = 0; open < t.size(); ++open) {
        if (Is(t[open], "(")) ++depth;
        if (Is(t[open], ")") && --depth == 0) return open + 1;
    }
    return t.size();
}

// A select list's position: digits, fewer than any list's columns' count.
bool IsPosition(const Token& t) {
    return t.kind == Kind::Number && t.text.size() < 5 && t.text.find_first_not_of("0123456789") == std::string::npos;
}

// The column the result column at `position` (from 1) of the query whose
// ORDER BY is at `order` shows, where it is one: written as its select
// list writes it (not by its alias, which may also be a table's column that
// SQLite would take first), or under a SELECT * of one derived table by the
// name that table gives it.
std::optional<std::vector<Token>> ResultColumn(const std::vector<Token>& t, size_t order, size_t position) {
    size_t select = order;
    for (int depth = 0; select-- > 0;) {
        if (Is(t[select], ")")) ++depth;
        if (Is(t[select], "(") && depth-- == 0) return std::nullopt;
        if (depth == 0 && IsWord(t[select], "SELECT")) break;
    }
    if (select >= order) return std::nullopt;
    const size_t from = FromOf(t, select, order);
    const auto items = SelectItems(t, select + 1, from);
    if (items.size() == 1 && items[0].size() == 1 && Is(items[0][0], "*")) {
        if (from + 2 >= order || !Is(t[from + 1], "(") || !IsWord(t[from + 2], "SELECT")) return std::nullopt;
        const size_t after = AfterParenthesis(t, from + 1);
        size_t next = after + (after < order && IsWord(t[after], "AS") ? 1 : 0);
        if (next < order && IsName(t[next])) ++next;
        if (next < order && !IsWord(t[next], "WHERE") && !IsWord(t[next], "ORDER")) return std::nullopt;
        const std::vector<Token> derived(t.begin() + static_cast<std::ptrdiff_t>(from) + 2,
                                         t.begin() + static_cast<std::ptrdiff_t>(after) - 1);
        const auto inner = SelectItems(derived, 1, FromOf(derived, 0, derived.size()));
        if (position > inner.size()) return std::nullopt;
        const std::optional<ItemColumn> column = ItemColumnOf(inner[position - 1]);
        if (!column) return std::nullopt;
        return std::vector<Token>{column->name};
    }
    if (position > items.size()) return std::nullopt;
    const std::optional<ItemColumn> column = ItemColumnOf(items[position - 1]);
    if (!column) return std::nullopt;
    return column->column;
}

// Given a range, SQLite would still rather walk an index in the order
// asked, the searched column's or another's, over every row than sort what
// the range finds: a column of the order is written +c, which orders alike
// (its collation kept) and which no index serves. A compound query's order
// names its result columns as they stand, so it stays as it is.
std::vector<Token> WithOrderNoIndexServes(const std::vector<Token>& t) {
    for (const Token& x : t)
        if (IsWord(x, "UNION") || IsWord(x, "INTERSECT") || IsWord(x, "EXCEPT")) return t;
    std::vector<Token> out;
    out.reserve(t.size() + 4);
    bool inOrder = false, termStarts = false;
    int depth = 0;
    size_t order = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (inOrder) {
            size_t end = 0;
            if (termStarts && ColumnAt(t, i, end) && EndsOrderTerm(t, end)) out.push_back(Op("+"));
            // A position stands for its column, which an index serves as well.
            if (termStarts && IsPosition(t[i]) && EndsOrderTerm(t, i + 1))
                if (const auto column = ResultColumn(t, order, std::stoul(t[i].text))) {
                    out.push_back(Op("+"));
                    out.insert(out.end(), column->begin(), column->end());
                    termStarts = false;
                    continue;
                }
            termStarts = false;
            if (Is(t[i], "(")) ++depth;
            else if (Is(t[i], ")") && depth-- == 0) inOrder = false;
            else if (depth == 0 && Is(t[i], ",")) termStarts = true;
        }
        out.push_back(t[i]);
        if (i > 0 && IsWord(t[i], "BY") && IsWord(t[i - 1], "ORDER")) {
            inOrder = termStarts = true, depth = 0;
            order = i - 1;
        }
    }
    return out;
}

// The SQLite parameters (?N) of the bound patterns given a range are noted.
std::vector<Token> WithPrefixRanges(const std::vector<Token>& t, std::vector<int>& boundPatterns) {
    std::vector<Token> out;
    out.reserve(t.size());
    bool ranged = false;
    for (size_t i = 0; i < t.size(); ++i) {
        out.push_back(t[i]);
        size_t column = 0;
        if (!IsWord(t[i], "LIKE") || i + 1 >= t.size() || !IsPatternToken(t[i + 1]) || !ColumnBefore(t, i, column))
            continue;
        size_t end = i + 2;
        const bool escaped = end + 1 < t.size() && IsWord(t[end], "ESCAPE") && IsPatternToken(t[end + 1]);
        if (escaped) end += 2;
        if (end < t.size() && !EndsTerm(t[end])) continue;
        if (t[i + 1].kind == Kind::Bind) boundPatterns.push_back(std::stoi(t[i + 1].text.substr(1)) - 1);
        out.insert(out.end(), t.begin() + static_cast<std::ptrdiff_t>(i) + 1, t.begin() + static_cast<std::ptrdiff_t>(end));
        const std::vector<Token> c(t.begin() + static_cast<std::ptrdiff_t>(column), t.begin() + static_cast<std::ptrdiff_t>(i));
        const auto bound = [&](const char* function) {
            std::vector<Token> call{Word(function), Op("("), t[i + 1]};
            if (escaped) call.insert(call.end(), {Op(","), t[i + 3]});
            call.push_back(Op(")"));
            return call;
        };
        const auto add = [&](std::initializer_list<std::vector<Token>> parts) {
            for (const std::vector<Token>& part : parts) out.insert(out.end(), part.begin(), part.end());
        };
        add({{Word("AND"), Op("(")}, c, {Op(">=")}, bound("ORA_LIKE_FROM"), {Word("AND")}, c, {Op("<")},
             bound("ORA_LIKE_UNTIL"), {Word("OR")}, c, {Op("<"), Token{Kind::String, ""}, Word("OR")}, c,
             {Op(">="), Word("X''"), Op(")")}});
        ranged = true;
        i = end - 1;
    }
    return ranged ? WithOrderNoIndexServes(out) : out;
}

// ----------------------------------------------------------- the rewriter

enum class TablePos { None, Alias, AliasWithAs, NoAlias };

struct Level {
    bool inFrom = false;
    bool inSelect = false;
    TablePos pos = TablePos::None;
    size_t itemStart = 0;    // first output token of the current select item
    size_t itemStartIn = 0;  // and its first input token
};

// Oracle's answer to a call of a name that is no function: the name is an
// identifier of the statement, never one of its literals.
[[noreturn]] void FailUnknownFunction(const std::string& name) {
    Fail("ORA-00904: invalid identifier (função inexistente: " + name + ")");
}

// Oracle's words for what the stand-in does not do: hierarchical queries,
// ROWNUM, analytic functions (OVER a window, named or not). GLOB is
// SQLite's operator and function, no Oracle word.
bool IsUnsupportedWord(const std::string& upper) {
    static const std::set<std::string> words{"ROWNUM", "CONNECT", "PRIOR", "LEVEL", "OVER", "WINDOW", "GLOB"};
    return words.count(upper) > 0;
}

std::size_t Utf8Characters(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The session's values Oracle writes as words, under the engine function
// that gives each: one server clock for all of them.
const char* SessionValueFunction(const std::string& upper) {
    static const std::pair<const char*, const char*> values[] = {
        {"SYSDATE", "ORA_SYSDATE"},
        {"CURRENT_DATE", "ORA_SYSDATE"},
        {"CURRENT_TIMESTAMP", "ORA_SYSDATE"},
        {"USER", "ORA_USER"},
    };
    for (const auto& [word, function] : values)
        if (upper == word) return function;
    return nullptr;
}

size_t ClosingParen(const std::vector<Token>& out, size_t open, size_t e) {
    int depth = 0;
    for (size_t i = open; i < e; ++i) {
        if (Is(out[i], "(")) ++depth;
        if (Is(out[i], ")") && --depth == 0) return i;
    }
    return e;
}

// The argument ranges of the call that [s, e) is, if it is one.
bool CallArguments(const std::vector<Token>& out, size_t s, size_t e, std::vector<std::pair<size_t, size_t>>& args) {
    if (e < s + 3 || out[s].kind != Kind::Word || !Is(out[s + 1], "(") || ClosingParen(out, s + 1, e) != e - 1)
        return false;
    size_t start = s + 2;
    int depth = 0;
    for (size_t i = start; i < e - 1; ++i) {
        if (Is(out[i], "(")) ++depth;
        if (Is(out[i], ")")) --depth;
        if (depth == 0 && Is(out[i], ",")) {
            args.emplace_back(start, i);
            start = i + 1;
        }
    }
    args.emplace_back(start, e - 1);
    return true;
}

// The kind of the column [s, e) is (names joined by dots); Unknown when it
// is no column.
ValueKind ColumnKindOf(const std::vector<Token>& out, size_t s, size_t e, const KindsByName* kinds) {
    if (!kinds || s >= e || (e - s) % 2 == 0 || (e < out.size() && Is(out[e], "("))) return ValueKind::Unknown;
    for (size_t i = s; i < e; ++i) {
        const bool name = (i - s) % 2 == 0;
        const Token& t = out[i];
        if (name ? t.kind != Kind::Quoted && (t.kind != Kind::Word || IsReserved(CanonicalName(t.text))) : !Is(t, "."))
            return ValueKind::Unknown;
    }
    const Token& last = out[e - 1];
    const auto found = kinds->find(last.kind == Kind::Word ? CanonicalName(last.text) : last.text);
    return found == kinds->end() ? ValueKind::Unknown : found->second;
}

// [s, e) gives a date: SYSDATE, TO_DATE, TRUNC, ROUND or NVL of one, a date
// plus or minus days; with the columns' kinds, a DATE column.
bool IsDateExpression(const std::vector<Token>& out, size_t s, size_t e, const KindsByName* kinds = nullptr) {
    if (ColumnKindOf(out, s, e, kinds) == ValueKind::Date) return true;
    std::vector<std::pair<size_t, size_t>> args;
    if (!CallArguments(out, s, e, args)) return false;
    const std::string& w = out[s].text;
    auto date = [&](size_t a) {
        return a < args.size() && IsDateExpression(out, args[a].first, args[a].second, kinds);
    };
    if (w == "ORA_SYSDATE" || w == "ORA_TO_DATE" || w == "ORA_DATE_VALUE") return true;
    if (w == "ORA_TRUNC" || w == "ORA_ROUND" || w == "COALESCE") return date(0);
    if (w != "ORA_ARITHMETIC") return false;
    // Left to right: a date plus or minus days is a date, a date minus a
    // date a number of days, and a product no date.
    const std::string& signs = out[args.back().first].text;
    bool isDate = date(0);
    for (size_t a = 1; a + 1 < args.size(); ++a) {
        const char sign = signs[a - 1];
        isDate = sign == '+' ? isDate != date(a) : sign == '-' && isDate && !date(a);
    }
    return isDate;
}

// ------------------------------------------------- implicit conversions
//
// Oracle converts a value without a format where it meets another kind, as
// the session writes numbers and dates: a date read as text (LIKE, ||, a
// text function, TO_CHAR, DECODE with a text); a text compared with a
// number or date column (=, <>, <, IN, ...) or assigned to one (UPDATE's
// SET, INSERT's VALUES); a number or date assigned to a text column. The
// value of the other kind is the one converted, so a compared column keeps
// its index; the engine's functions convert by the session's formats.

// The functions that read text, and which of their arguments they read
// as text: all, or the first one or two (TO_CHAR only without a format).
struct TextFunction {
    const char* name;
    size_t textArguments;      // from the first; 0: all
    size_t onlyWithArguments;  // 0: any count
};

constexpr TextFunction kTextFunctions[] = {
    {"ORA_CONCAT", 0, 0}, {"ORA_TO_CHAR", 1, 1}, {"UPPER", 1, 0}, {"LOWER", 1, 0}, {"LENGTH", 1, 0},
    {"SUBSTR", 1, 0},     {"TRIM", 2, 0},        {"LTRIM", 2, 0}, {"RTRIM", 2, 0}, {"INSTR", 2, 0},
    {"REPLACE", 0, 0},
};

// The functions whose result is text.
bool GivesText(const std::string& function) {
    static const std::set<std::string> names{"ORA_CONCAT", "ORA_TO_CHAR",   "UPPER",         "LOWER",  "TRIM",
                                             "LTRIM",      "RTRIM",         "SUBSTR",        "REPLACE", "ORA_CHR",
                                             "ORA_USER",   "ORA_DATE_TEXT", "ORA_TEXT_VALUE"};
    return names.count(function) > 0;
}

class Conversions {
public:
    Conversions(const std::vector<Token>& t, const KindsByName& kinds) : t_(t), kinds_(kinds) {}

    std::vector<Token> Written() {
        Assignments();
        for (size_t i = 0; i < t_.size(); ++i) {
            if (assignments_.count(i)) continue;
            if (IsComparison(t_[i])) Comparison(i);
            else if (IsWord(t_[i], "IN")) InList(i);
            else if (IsWord(t_[i], "LIKE")) Like(i);
            else if (IsWord(t_[i], "BETWEEN")) Between(i);
            else if (IsCallAt(i)) Call(i);
        }
        return Emitted();
    }

private:
    struct Range {
        size_t b = 0, e = 0;
        bool empty() const { return b == e; }
    };

    static bool IsComparison(const Token& t) {
        for (const char* op : {"=", "<>", "!=", "<", ">", "<=", ">="})
            if (Is(t, op)) return true;
        return false;
    }

    bool IsName(size_t k) const {
        return t_[k].kind == Kind::Quoted || (t_[k].kind == Kind::Word && !IsReserved(CanonicalName(t_[k].text)));
    }

    bool IsCallAt(size_t k) const {
        return t_[k].kind == Kind::Word && k + 1 < t_.size() && Is(t_[k + 1], "(") &&
               !IsReserved(CanonicalName(t_[k].text));
    }

    // The END of the CASE at i, CASEs inside it skipped.
    size_t CaseEnd(size_t i) const {
        for (int depth = 0; i < t_.size(); ++i) {
            depth += IsWord(t_[i], "CASE") - IsWord(t_[i], "END");
            if (depth == 0) return i;
        }
        return t_.size() - 1;
    }

    // The operand that starts at i: a literal, a bind, a call, a column, a
    // parenthesis (a scalar subquery too) or a CASE.
    Range OperandFrom(size_t i) const {
        if (i >= t_.size()) return {i, i};
        const Kind k = t_[i].kind;
        if (k == Kind::String || k == Kind::Bind || k == Kind::Number) return {i, i + 1};
        if (IsCallAt(i)) return {i, std::min(ClosingParen(t_, i + 1, t_.size()) + 1, t_.size())};
        if (Is(t_[i], "(")) return {i, std::min(ClosingParen(t_, i, t_.size()) + 1, t_.size())};
        if (IsWord(t_[i], "CASE")) return {i, CaseEnd(i) + 1};
        if (!IsName(i) || (i > 0 && Is(t_[i - 1], "."))) return {i, i};
        size_t e = i + 1;
        while (e + 1 < t_.size() && Is(t_[e], ".") && IsName(e + 1)) e += 2;
        return {i, e};
    }

    // The operand that ends before i.
    Range OperandBefore(size_t i) const {
        if (i == 0) return {i, i};
        const Kind k = t_[i - 1].kind;
        if (k == Kind::String || k == Kind::Bind || k == Kind::Number) return {i - 1, i};
        if (Is(t_[i - 1], ")")) {
            size_t open = i - 1;
            for (int depth = 0; open-- > 0;) {
                if (Is(t_[open], ")")) ++depth;
                if (Is(t_[open], "(") && depth-- == 0) break;
            }
            if (open >= t_.size()) return {i, i};
            return open > 0 && IsCallAt(open - 1) ? Range{open - 1, i} : Range{open, i};
        }
        if (IsWord(t_[i - 1], "END")) {
            int depth = 0;
            for (size_t b = i; b-- > 0;) {
                depth += IsWord(t_[b], "END") - IsWord(t_[b], "CASE");
                if (depth == 0) return {b, i};
            }
            return {i, i};
        }
        size_t b = i - 1;
        if (!IsName(b)) return {i, i};
        while (b >= 2 && Is(t_[b - 1], ".") && IsName(b - 2)) b -= 2;
        const Range column{b, i};
        return OperandFrom(b).e == i ? column : Range{i, i};
    }

    ValueKind ColumnKindOf(Range r) const { return dbengine::ColumnKindOf(t_, r.b, r.e, &kinds_); }

    bool IsDate(Range r) const { return !r.empty() && IsDateExpression(t_, r.b, r.e, &kinds_); }

    // A text: a literal, a bind, a text column, a call giving text.
    bool IsText(Range r) const {
        if (r.empty()) return false;
        if (r.e == r.b + 1 && (t_[r.b].kind == Kind::String || t_[r.b].kind == Kind::Bind)) return true;
        if (IsCallAt(r.b)) return GivesText(t_[r.b].text);
        return ColumnKindOf(r) == ValueKind::Text;
    }

    // A value that may be a text where it meets a number or a date: a text,
    // or NVL, COALESCE, DECODE or CASE with such a result, or parentheses or
    // a scalar subquery around one.
    bool MayBeText(Range r) const {
        if (IsText(r)) return true;
        if (r.empty()) return false;
        if (Is(t_[r.b], "(")) {
            const Range inner{r.b + 1, r.e - 1};
            if (inner.empty()) return false;
            if (IsWord(t_[inner.b], "SELECT") || IsWord(t_[inner.b], "WITH")) return true;
            return OperandFrom(inner.b).e == inner.e && MayBeText(inner);
        }
        if (IsWord(t_[r.b], "CASE")) {
            for (const Range result : CaseResults(r))
                if (MayBeText(result)) return true;
            return false;
        }
        std::vector<std::pair<size_t, size_t>> args;
        if (t_[r.b].text != "COALESCE" || !CallArguments(t_, r.b, r.e, args)) return false;
        for (const auto& [b, e] : args)
            if (MayBeText({b, e})) return true;
        return false;
    }

    // What the CASE [r) may give: each THEN's and the ELSE's expression.
    std::vector<Range> CaseResults(Range r) const {
        std::vector<Range> results;
        size_t from = 0;
        int depth = 0;
        for (size_t i = r.b + 1; i + 1 < r.e; ++i) {
            if (Is(t_[i], "(") || IsWord(t_[i], "CASE")) ++depth;
            if (Is(t_[i], ")") || IsWord(t_[i], "END")) --depth;
            if (depth != 0) continue;
            if (IsWord(t_[i], "WHEN") || IsWord(t_[i], "ELSE")) {
                if (from) results.push_back({from, i});
                from = IsWord(t_[i], "ELSE") ? i + 1 : 0;
            } else if (IsWord(t_[i], "THEN")) {
                from = i + 1;
            }
        }
        if (from) results.push_back({from, r.e - 1});
        return results;
    }

    // The kind [r) gives where it can be told: a column's, a date's, or a
    // number's (arithmetic, or NVL, TRUNC or ROUND of a number), in
    // parentheses or not.
    ValueKind KindOf(Range r) const {
        if (r.empty()) return ValueKind::Unknown;
        if (const ValueKind column = ColumnKindOf(r); column != ValueKind::Unknown) return column;
        if (IsDate(r)) return ValueKind::Date;
        if (Is(t_[r.b], "(")) {
            const Range inner{r.b + 1, r.e - 1};
            return !inner.empty() && OperandFrom(inner.b).e == inner.e ? KindOf(inner) : ValueKind::Unknown;
        }
        std::vector<std::pair<size_t, size_t>> args;
        if (!IsCallAt(r.b) || !CallArguments(t_, r.b, r.e, args)) return ValueKind::Unknown;
        const std::string& name = t_[r.b].text;
        if (name == "ORA_ARITHMETIC") return ValueKind::Number;
        if (name == "ORA_TRUNC" || name == "ORA_ROUND") return KindOf({args[0].first, args[0].second});
        if (name != "COALESCE") return ValueKind::Unknown;
        for (const auto& [b, e] : args)
            if (const ValueKind kind = KindOf({b, e}); kind != ValueKind::Unknown) return kind;
        return ValueKind::Unknown;
    }

    static const char* ValueOf(ValueKind kind) {
        return kind == ValueKind::Number ? "ORA_NUMBER_VALUE" : kind == ValueKind::Date ? "ORA_DATE_VALUE" : nullptr;
    }

    // `value` meeting a value of `kind`: a text meeting a number or date is
    // read as one.
    void ReadAs(Range value, ValueKind kind) {
        const char* function = ValueOf(kind);
        if (function && MayBeText(value) && ColumnKindOf(value) != kind) Wrap(value, function);
    }

    void Comparison(size_t op) {
        const Range left = OperandBefore(op), right = OperandFrom(op + 1);
        if (left.empty() || right.empty()) return;
        ReadAs(right, ColumnKindOf(left));
        ReadAs(left, ColumnKindOf(right));
    }

    // x [NOT] IN (a, b, ...), not a subquery.
    void InList(size_t in) {
        const ValueKind kind = KindOf(OperandBefore(WordAt(in - 1) == "NOT" ? in - 1 : in));
        if (!ValueOf(kind) || in + 2 >= t_.size() || !Is(t_[in + 1], "(") || IsWord(t_[in + 2], "SELECT") ||
            IsWord(t_[in + 2], "WITH"))
            return;
        for (const Range item : Items(in + 1))
            if (OperandFrom(item.b).e == item.e) ReadAs(item, kind);
    }

    void Between(size_t between) {
        const ValueKind kind = KindOf(OperandBefore(WordAt(between - 1) == "NOT" ? between - 1 : between));
        const Range low = OperandFrom(between + 1);
        if (low.empty() || WordAt(low.e) != "AND") return;
        ReadAs(low, kind);
        ReadAs(OperandFrom(low.e + 1), kind);
    }

    void Like(size_t like) {
        const Range x = OperandBefore(WordAt(like - 1) == "NOT" ? like - 1 : like);
        if (IsDate(x)) Wrap(x, "ORA_DATE_TEXT");
    }

    void Call(size_t at) {
        const size_t close = ClosingParen(t_, at + 1, t_.size());
        std::vector<std::pair<size_t, size_t>> args;
        if (close == t_.size() || !CallArguments(t_, at, close + 1, args)) return;
        const std::string& name = t_[at].text;
        if (name == "ORA_COMPARE" && args.size() == 2) {
            const Range a{args[0].first, args[0].second}, b{args[1].first, args[1].second};
            if (IsDate(a) && MayBeText(b)) Wrap(b, "ORA_DATE_VALUE");
            if (IsDate(b) && MayBeText(a)) Wrap(a, "ORA_DATE_VALUE");
        }
        if (name == "ORA_DECODE_MATCH" && args.size() == 2) {
            const Range x{args[0].first, args[0].second}, search{args[1].first, args[1].second};
            if (IsDate(x) && IsText(search)) Wrap(x, "ORA_DATE_TEXT");
        }
        for (const TextFunction& f : kTextFunctions) {
            if (name != f.name || (f.onlyWithArguments && args.size() != f.onlyWithArguments)) continue;
            for (size_t k = 0; k < args.size() && (f.textArguments == 0 || k < f.textArguments); ++k)
                if (IsDate({args[k].first, args[k].second})) Wrap({args[k].first, args[k].second}, "ORA_DATE_TEXT");
        }
    }

    // The items of the list in the parentheses opened at `open`.
    std::vector<Range> Items(size_t open) const {
        const size_t close = ClosingParen(t_, open, t_.size());
        std::vector<Range> items;
        size_t start = open + 1;
        for (size_t i = open + 1, depth = 0; i <= close && close < t_.size(); ++i) {
            if (Is(t_[i], "(")) ++depth;
            if (Is(t_[i], ")") && i < close) --depth;
            if (i == close || (depth == 0 && Is(t_[i], ","))) {
                items.push_back({start, i});
                start = i + 1;
            }
        }
        return items;
    }

    std::string WordAt(size_t i) const {
        return i < t_.size() && t_[i].kind == Kind::Word ? CanonicalName(t_[i].text) : std::string();
    }

    // UPDATE's SET c = v, ... and INSERT's (c, ...) VALUES (v, ...): the
    // value is written as the column's kind.
    void Assignments() {
        if (WordAt(0) == "UPDATE") {
            int depth = 0;
            size_t set = 0;
            for (size_t i = 0; i < t_.size() && !set; ++i) {
                depth += Is(t_[i], "(") - Is(t_[i], ")");
                if (depth == 0 && IsWord(t_[i], "SET")) set = i;
            }
            if (!set) return;
            for (size_t i = set + 1; i < t_.size();) {
                const Range column = OperandFrom(i);
                if (column.empty() || column.e >= t_.size() || !Is(t_[column.e], "=")) return;
                size_t e = column.e + 1;
                for (int d = 0; e < t_.size(); ++e) {
                    d += Is(t_[e], "(") - Is(t_[e], ")");
                    if (d == 0 && (Is(t_[e], ",") || IsWord(t_[e], "WHERE") || IsWord(t_[e], "RETURNING"))) break;
                    if (d < 0) break;
                }
                Assign(column, column.e, {column.e + 1, e});
                if (e >= t_.size() || !Is(t_[e], ",")) return;
                i = e + 1;
            }
        }
        if (WordAt(0) == "INSERT") {
            size_t open = 2;
            while (open < t_.size() && !Is(t_[open], "(")) ++open;
            const size_t close = ClosingParen(t_, open, t_.size());
            if (close + 2 >= t_.size() || WordAt(close + 1) != "VALUES" || !Is(t_[close + 2], "(")) return;
            const std::vector<Range> columns = Items(open), values = Items(close + 2);
            if (columns.size() != values.size()) return;
            for (size_t k = 0; k < columns.size(); ++k) Assign(columns[k], 0, values[k]);
        }
    }

    void Assign(Range column, size_t op, Range value) {
        if (op) assignments_.insert(op);
        if (value.empty() || OperandFrom(column.b).e != column.e) return;
        const ValueKind kind = ColumnKindOf(column);
        if (kind == ValueKind::Text) {
            if (IsDate(value)) Wrap(value, "ORA_DATE_TEXT");
            else if (!IsText(value) || t_[value.b].kind == Kind::Bind) Wrap(value, "ORA_TEXT_VALUE");
        } else {
            ReadAs(value, kind);
        }
    }

    void Wrap(Range r, const char* function) {
        if (wrapped_.emplace(r.b, r.e).second) wraps_.push_back({r.b, r.e, function});
    }

    // The tokens with each wrapped range inside its function's call; the
    // ranges nest as the expressions do.
    std::vector<Token> Emitted() const {
        std::vector<Wrapped> wraps = wraps_;
        std::sort(wraps.begin(), wraps.end(),
                  [](const Wrapped& x, const Wrapped& y) { return x.b != y.b ? x.b < y.b : x.e > y.e; });
        std::vector<Token> out;
        std::vector<size_t> open;
        size_t next = 0;
        for (size_t k = 0; k <= t_.size(); ++k) {
            while (!open.empty() && open.back() == k) {
                out.push_back(Op(")"));
                open.pop_back();
            }
            for (; next < wraps.size() && wraps[next].b == k; ++next) {
                out.insert(out.end(), {Word(wraps[next].function), Op("(")});
                open.push_back(wraps[next].e);
            }
            if (k < t_.size()) out.push_back(t_[k]);
        }
        return out;
    }

    struct Wrapped {
        size_t b, e;
        const char* function;
    };
    const std::vector<Token>& t_;
    const KindsByName& kinds_;
    std::vector<Wrapped> wraps_;
    std::set<std::pair<size_t, size_t>> wrapped_;
    std::set<size_t> assignments_;
};

class Rewriter {
public:
    Rewriter(const std::vector<Token>& in, const Catalog& catalog, const ColumnKinds* kinds, Translation& tr)
        : in_(in), catalog_(catalog), kinds_(kinds), tr_(tr) {}

    // Oracle's statements only: SQLite's own (PRAGMA, ATTACH, VACUUM, ...)
    // never reach the database through here.
    void Statement(size_t b, size_t e) {
        limit_ = e;
        std::string first = WordAt(b);
        if (first == "BEGIN") return Block(b, e);
        if (first == "DECLARE")
            Fail(CannotTranslate("DECLARE sections in blocks are not supported.",
                                 "seções DECLARE em blocos não são suportadas."));
        if (first == "SET" && WordAt(b + 1) == "ROLE") return SetRole(b + 2, e);
        if (first == "COMMIT" || first == "ROLLBACK" || first == "SAVEPOINT")
            Fail(CannotTranslate(first + " belongs to the connection's transaction control.",
                                 first + " pertence ao controle de transações da conexão."));
        if (first == "MERGE") Fail(CannotTranslate("MERGE is not supported.", "MERGE não é suportado."));
        static const std::set<std::string> statements{"SELECT", "WITH",   "INSERT", "UPDATE",
                                                      "DELETE", "CREATE", "DROP",   "ALTER"};
        if (!statements.count(first)) Fail("ORA-00900: invalid SQL statement");
        SqlStep(b, e);
    }

private:
    // Every look-ahead stops at the end of the statement (or block step).
    const Token& At(size_t i) const { return i < limit_ ? in_[i] : in_.back(); }

    // The token at i, which the statement cannot end without.
    const Token& Required(size_t i) const {
        if (i >= limit_) Fail("ORA-00921: unexpected end of SQL command");
        return in_[i];
    }

    // Narrows the look-ahead to [.., e) while a step is translated.
    class StepLimit {
    public:
        StepLimit(size_t& limit, size_t e) : limit_(limit), saved_(limit) { limit_ = e; }
        ~StepLimit() { limit_ = saved_; }
        StepLimit(const StepLimit&) = delete;
        StepLimit& operator=(const StepLimit&) = delete;

    private:
        size_t& limit_;
        size_t saved_;
    };

    std::string WordAt(size_t i) const { return At(i).kind == Kind::Word ? CanonicalName(At(i).text) : std::string(); }

    int ParamIndex(const std::string& name) {
        const auto [found, added] = paramIndexes_.try_emplace(CanonicalName(name), tr_.params.size() + 1);
        if (added) tr_.params.push_back(name);
        return static_cast<int>(found->second);
    }

    bool OuterJoinAt(size_t i) const { return Is(At(i), "(") && Is(At(i + 1), "+") && Is(At(i + 2), ")"); }

    [[noreturn]] static void FailOuterJoin() {
        Fail(CannotTranslate("the outer join operator (+) is not supported; write LEFT JOIN.",
                             "o operador de junção externa (+) não é suportado; escreva LEFT JOIN."));
    }

    size_t MatchParen(size_t open) const {
        int depth = 0;
        for (size_t i = open; At(i).kind != Kind::End; ++i) {
            if (Is(At(i), "(")) ++depth;
            if (Is(At(i), ")") && --depth == 0) return i;
        }
        Fail("ORA-00907: missing right parenthesis");
    }

    std::vector<std::pair<size_t, size_t>> Args(size_t open) const {
        size_t close = MatchParen(open);
        std::vector<std::pair<size_t, size_t>> args;
        if (close == open + 1) return args;
        int depth = 0;
        size_t start = open + 1;
        for (size_t i = open + 1; i < close; ++i) {
            if (Is(At(i), "(")) ++depth;
            if (Is(At(i), ")")) --depth;
            if (depth == 0 && Is(At(i), ",")) {
                args.emplace_back(start, i);
                start = i + 1;
            }
        }
        args.emplace_back(start, close);
        for (auto [s, e] : args)
            if (s == e) Fail("ORA-00936: missing expression");
        return args;
    }

    // ------------------------------------------------------------- steps

    void SqlStep(size_t b, size_t e) {
        StepLimit limit(limit_, e);
        std::string first = WordAt(b);
        Required(b + 1);
        if (first == "CREATE") Create(b + 1);
        alterTable_ = first == "ALTER";
        if (first == "INSERT" && WordAt(b + 1) != "INTO") Fail("ORA-00925: missing INTO keyword");
        dateColumns_.clear();
        tables_.clear();
        statementStart_ = b;
        MarkSequencePlaces(b, e);
        TranslatedStep step;
        std::vector<Token> out = Rewritten(b, e);
        // A definition keeps its checks as they are written.
        if (KindsByName merged; kinds_ && first != "CREATE" && first != "ALTER")
            out = Conversions(out, KindsOfTables(merged)).Written();
        step.sql = Emit(out);
        AddPrefixRanges(b, out, step);
        step.dateColumns = dateColumns_;
        if (first == "INSERT" && out.size() > 3 && !Is(out[3], ".")) step.insertTable = Emit({out[2]});
        tr_.steps.push_back(std::move(step));
        createTable_ = createIndex_ = alterTable_ = false;
        columnStarts_.clear();
    }

    // Oracle draws from a sequence only in the select list of the statement's
    // own query (an INSERT's too) when that query has no DISTINCT, GROUP BY,
    // HAVING, ORDER BY or set operator, in an INSERT's VALUES and in an
    // UPDATE's SET: never inside a subquery, in a condition, an order, a view
    // or a table's definition.
    enum class SequencePlace : unsigned char { Refused, SelectList, Allowed };

    void MarkSequencePlaces(size_t b, size_t e) {
        const std::string first = WordAt(b);
        const bool ownQuery = first == "SELECT" || first == "WITH" || first == "INSERT";
        static const std::set<std::string> clauses{"FROM",    "WHERE",     "GROUP", "HAVING",   "ORDER",
                                                   "UNION",   "INTERSECT", "MINUS", "EXCEPT",   "START",
                                                   "CONNECT", "WINDOW",    "LIMIT", "RETURNING"};
        static const std::set<std::string> unplain{"GROUP", "HAVING", "ORDER", "UNION", "INTERSECT", "MINUS", "EXCEPT"};
        sequencesFrom_ = b;
        sequencePlaces_.assign(e - b, SequencePlace::Refused);
        plainQuery_ = true;
        SequencePlace outside = SequencePlace::Refused;  // the place outside any parenthesis
        std::vector<bool> queryIn;                       // per open parenthesis: a query began in it
        size_t subqueries = 0;
        for (size_t i = b; i < e; ++i) {
            const Token& t = At(i);
            const std::string w = WordAt(i);
            if (Is(t, "(")) {
                queryIn.push_back(false);
            } else if (Is(t, ")")) {
                if (queryIn.empty()) continue;
                subqueries -= queryIn.back();
                queryIn.pop_back();
            } else if (!queryIn.empty()) {
                if ((w == "SELECT" || w == "VALUES") && !queryIn.back()) {
                    queryIn.back() = true;
                    ++subqueries;
                }
            } else if (w == "SELECT") {
                outside = ownQuery ? SequencePlace::SelectList : SequencePlace::Refused;
                if (WordAt(i + 1) == "DISTINCT" || WordAt(i + 1) == "UNIQUE") plainQuery_ = false;
            } else if (w == "VALUES" || w == "SET") {
                outside =
                    first == (w == "VALUES" ? "INSERT" : "UPDATE") ? SequencePlace::Allowed : SequencePlace::Refused;
            } else if (clauses.count(w)) {
                outside = SequencePlace::Refused;
                if (unplain.count(w)) plainQuery_ = false;
            }
            sequencePlaces_[i - b] = subqueries ? SequencePlace::Refused : outside;
        }
    }

    bool SequenceAllowedAt(size_t i) const {
        if (i < sequencesFrom_ || i - sequencesFrom_ >= sequencePlaces_.size()) return false;
        SequencePlace place = sequencePlaces_[i - sequencesFrom_];
        return place == SequencePlace::Allowed || (place == SequencePlace::SelectList && plainQuery_);
    }

    // CREATE TABLE, VIEW, [UNIQUE] INDEX; what follows CREATE is at i.
    void Create(size_t i) {
        std::string what = WordAt(i);
        if (what == "OR")
            Fail(CannotTranslate("CREATE OR REPLACE is not supported.", "CREATE OR REPLACE não é suportado."));
        if (what == "TRIGGER")
            Fail(CannotTranslate("CREATE TRIGGER is not supported.", "CREATE TRIGGER não é suportado."));
        if (what == "UNIQUE" && WordAt(i + 1) == "INDEX") what = WordAt(++i);
        if (what != "TABLE" && what != "VIEW" && what != "INDEX") Fail("ORA-00901: invalid CREATE command");
        const Token& name = Required(i + 1);
        if (name.kind != Kind::Word && name.kind != Kind::Quoted) Fail("ORA-00903: invalid table name");
        createTable_ = what == "TABLE";
        createIndex_ = what == "INDEX";
        createdTable_ = createTable_ ? CreatedName(i + 1) : std::string();
        if (createTable_) MarkColumnStarts(i + 1);
    }

    // Where each column of the table's definition (in the parentheses after
    // its name) may start: after the opening one and each comma of its level.
    void MarkColumnStarts(size_t name) {
        columnStarts_.assign(limit_, false);
        size_t open = name + 1;
        while (Is(At(open), ".") && At(open + 1).kind != Kind::End) open += 2;
        if (!Is(At(open), "(")) return;
        columnStarts_[open] = true;
        // Unbalanced, it is refused where it is read.
        for (size_t k = open + 1, depth = 0; At(k).kind != Kind::End; ++k) {
            if (Is(At(k), "(")) ++depth;
            else if (Is(At(k), ")") && depth-- == 0) return;
            else if (depth == 0 && Is(At(k), ",")) columnStarts_[k] = true;
        }
    }

    std::vector<Token> Rewritten(size_t b, size_t e) {
        std::vector<Token> out = Range(b, e);
        return WithOracleOperators(out, 0, out.size());
    }

    // A definition stays readable to SQLite's own programs.
    void AddPrefixRanges(size_t b, const std::vector<Token>& rewritten, TranslatedStep& step) {
        if (WordAt(b) == "CREATE" || WordAt(b) == "ALTER") return;
        const std::vector<Token> ranged = WithPrefixRanges(rewritten, step.prefixPatterns);
        CheckParserDepth(ranged);
        if (!step.prefixPatterns.empty()) step.sqlWithoutPrefixRanges = step.sql;
        step.sql = Emit(ranged);
    }

    void Block(size_t b, size_t e) {
        size_t last = e;
        while (last > b && Is(At(last - 1), ";")) --last;
        if (last <= b + 1 || WordAt(last - 1) != "END") Fail("PLS-00103: the anonymous block does not end with END;");
        size_t bodyEnd = last - 1;
        int depth = 0;
        size_t start = b + 1;
        for (size_t i = b + 1; i <= bodyEnd; ++i) {
            if (i < bodyEnd) {
                if (Is(At(i), "(")) ++depth;
                if (Is(At(i), ")")) --depth;
                if (WordAt(i) == "BEGIN" || WordAt(i) == "DECLARE")
                    Fail(CannotTranslate("nested blocks are not supported.", "blocos aninhados não são suportados."));
            }
            if (i == bodyEnd || (depth == 0 && Is(At(i), ";"))) {
                if (i > start) BlockStatement(start, i);
                start = i + 1;
            }
        }
    }

    // DML or a procedure call; anything else fails in CallStep.
    void BlockStatement(size_t b, size_t e) {
        std::string first = WordAt(b);
        if (first == "INSERT" || first == "UPDATE" || first == "DELETE") return SqlStep(b, e);
        if (first == "NULL" && e == b + 1) return;
        CallStep(b, e);
    }

    void CallStep(size_t b, size_t e) {
        StepLimit limit(limit_, e);
        if (At(b).kind != Kind::Word) Fail(CannotTranslateBlock());
        std::string name = CanonicalName(At(b).text);
        size_t i = b + 1;
        while (i + 1 < e && Is(At(i), ".") && At(i + 1).kind == Kind::Word) {
            name += "." + CanonicalName(At(i + 1).text);
            i += 2;
        }
        std::vector<std::pair<size_t, size_t>> args;
        if (i < e && Is(At(i), "(")) {
            args = Args(i);
            i = MatchParen(i) + 1;
        }
        if (i != e) Fail(CannotTranslateBlock(" (" + name + ")"));
        const std::optional<Catalog::Arity> routine = catalog_.ProcedureArity(name);
        if (!routine) Fail("PLS-00201: identifier '" + name + "' must be declared");
        CheckArity(name, *routine, static_cast<int>(args.size()));
        // PL/SQL takes a sequence in any expression.
        sequencesFrom_ = b;
        sequencePlaces_.assign(e - b, SequencePlace::Allowed);
        TranslatedStep step;
        step.kind = TranslatedStep::Kind::Call;
        step.routine = name;
        if (!args.empty()) {
            std::vector<Token> select{Word("SELECT")};
            for (size_t a = 0; a < args.size(); ++a) {
                if (a) select.push_back(Op(","));
                std::vector<Token> arg = Rewritten(args[a].first, args[a].second);
                select.insert(select.end(), arg.begin(), arg.end());
            }
            step.sql = Emit(select);
        }
        tr_.steps.push_back(std::move(step));
    }

    // The password is a secret: no message here quotes a token.
    inline static const Words kInvalidSetRole{"Invalid SET ROLE statement.", "Comando SET ROLE inválido."};

    void SetRole(size_t b, size_t e) {
        while (e > b && Is(At(e - 1), ";")) --e;
        TranslatedStep step;
        step.kind = TranslatedStep::Kind::SetRole;
        if (b >= e || (At(b).kind != Kind::Word && At(b).kind != Kind::Quoted)) Fail(kInvalidSetRole);
        step.routine = At(b).kind == Kind::Word ? CanonicalName(At(b).text) : At(b).text;
        size_t i = b + 1;
        if (i < e) {
            if (i + 3 != e || WordAt(i) != "IDENTIFIED" || WordAt(i + 1) != "BY") Fail(kInvalidSetRole);
            const Token& password = At(i + 2);
            if (password.kind == Kind::Bind) {
                step.passwordParam = ParamIndex(password.text);
            } else if (password.kind == Kind::Word || password.kind == Kind::Quoted || password.kind == Kind::Number) {
                step.password = password.text;
            } else {
                Fail(kInvalidSetRole);
            }
        }
        tr_.steps.push_back(std::move(step));
    }

    static void CheckArity(const std::string& name, const Catalog::Arity& r, int n) {
        if (n < r.minArgs || n > r.maxArgs)
            Fail("PLS-00306: wrong number or types of arguments in call to '" + name + "'");
    }

    // ------------------------------------------------------ expressions

    std::vector<Token> Range(size_t b, size_t e) {
        std::vector<Token> out;
        std::vector<Level> levels(1);
        for (size_t i = b; i < e;) {
            const Token& t = At(i);
            Level& lv = levels.back();
            switch (t.kind) {
                case Kind::Word:
                case Kind::Quoted: i = Name(i, levels, out); continue;
                case Kind::String:
                    // Oracle's empty text is Null.
                    out.push_back(t.text.empty() ? Word("NULL") : t);
                    break;
                case Kind::Number: out.push_back(t); break;
                case Kind::Bind: out.push_back({Kind::Bind, "?" + std::to_string(ParamIndex(t.text))}); break;
                case Kind::Op:
                    if (t.text == "(") {
                        if (OuterJoinAt(i)) FailOuterJoin();
                        lv.pos = TablePos::None;
                        out.push_back(t);
                        levels.push_back({});
                        break;
                    }
                    if (t.text == ")") {
                        FinishSelectItem(levels.back(), out, i);
                        if (levels.size() > 1) levels.pop_back();
                        out.push_back(t);
                        break;
                    }
                    if (t.text == ",") {
                        FinishSelectItem(lv, out, i);
                        out.push_back(t);
                        lv.itemStart = out.size();
                        lv.itemStartIn = i + 1;
                        if (lv.inFrom) lv.pos = TablePos::Alias;
                        break;
                    }
                    if (t.text == ":=" || t.text == "=>" || t.text == ";")
                        Fail(CannotTranslate("'" + t.text + "' is PL/SQL, not SQL.",
                                             "'" + t.text + "' é PL/SQL, não SQL."));
                    if (t.text == "@")
                        Fail(CannotTranslate("database links are not supported.",
                                             "links de banco de dados não são suportados."));
                    if (t.text == "*" && ExistsSelectList(i)) {
                        out.push_back({Kind::Number, "1"});
                        break;
                    }
                    out.push_back(t.text == "^=" ? Op("<>") : t);
                    break;
                case Kind::End: Fail("ORA-00900: invalid SQL statement");
            }
            ++i;
        }
        FinishSelectItem(levels.back(), out, e);
        return out;
    }

    // EXISTS looks only for a row: its SELECT * reads no column, so none
    // that the session may not read.
    bool ExistsSelectList(size_t star) const {
        return star >= 3 && WordAt(star - 1) == "SELECT" && Is(At(star - 2), "(") && WordAt(star - 3) == "EXISTS";
    }

    // Oracle's name of a column written without an alias: the expression's
    // text in capitals without blanks (and without NUL bytes, which no
    // SQLite name can hold).
    std::string OracleColumnName(size_t b, size_t e) const {
        std::string name;
        for (size_t i = b; i < e; ++i) {
            const Token& t = At(i);
            switch (t.kind) {
                case Kind::Word: name += CanonicalName(t.text); break;
                case Kind::Quoted: name += Delimit(t.text, '"'); break;
                case Kind::String: name += Delimit(t.text, '\''); break;
                case Kind::Bind: name += ":" + t.text; break;
                default: name += t.text; break;
            }
        }
        name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());
        return name;
    }

    static bool IsColumnReference(const std::vector<Token>& out, size_t s, size_t n) {
        for (size_t i = s; i < n; ++i) {
            bool name = (i - s) % 2 == 0;
            bool ok =
                name ? (out[i].kind == Kind::Word || out[i].kind == Kind::Quoted || Is(out[i], "*")) : Is(out[i], ".");
            if (!ok) return false;
        }
        // SQLite names ROWID after an INTEGER primary key; Oracle calls it ROWID.
        return n > s && (n - s) % 2 == 1 && out[n - 1].text != "ROWID";
    }

    static bool EndsWithAlias(const std::vector<Token>& out, size_t s, size_t n) {
        if (n < s + 2) return false;
        const Token& alias = out[n - 1];
        const Token& before = out[n - 2];
        if (alias.kind != Kind::Quoted && (alias.kind != Kind::Word || IsReserved(alias.text))) return false;
        switch (before.kind) {
            case Kind::Word: return !IsReserved(before.text) || before.text == "AS" || before.text == "END";
            case Kind::Op: return before.text == ")";
            default: return true;
        }
    }

    // Ends a select item (its input runs up to endIn): an expression written
    // without an alias gets Oracle's column name, and an item carrying a date
    // is recorded by its name.
    void FinishSelectItem(Level& lv, std::vector<Token>& out, size_t endIn) {
        if (!lv.inSelect) return;
        size_t s = lv.itemStart, n = out.size(), si = lv.itemStartIn;
        if (s < n && (IsWord(out[s], "DISTINCT") || IsWord(out[s], "ALL") || IsWord(out[s], "UNIQUE"))) {
            ++s;
            ++si;
        }
        if (s >= n || IsColumnReference(out, s, n)) return;
        size_t exprEnd = n;
        if (EndsWithAlias(out, s, n)) exprEnd = IsWord(out[n - 2], "AS") ? n - 2 : n - 1;
        else out.push_back(Quoted(OracleColumnName(si, endIn)));
        std::vector<Token> expression = WithOracleOperators(out, s, exprEnd);
        if (IsDateExpression(expression, 0, expression.size())) dateColumns_.push_back(out.back().text);
    }

    size_t Name(size_t i, std::vector<Level>& levels, std::vector<Token>& out) {
        std::vector<const Token*> parts{&At(i)};
        size_t j = i + 1;
        while (Is(At(j), ".") &&
               (At(j + 1).kind == Kind::Word || At(j + 1).kind == Kind::Quoted || Is(At(j + 1), "*"))) {
            parts.push_back(&At(j + 1));
            j += 2;
            if (Is(*parts.back(), "*")) break;
        }
        if (OuterJoinAt(j)) FailOuterJoin();
        bool call = Is(At(j), "(");
        if (parts.size() == 1 && At(i).kind == Kind::Word) return SingleWord(i, call, levels.back(), out);
        return Chain(parts, j, call, levels.back(), out);
    }

    static std::string PartName(const Token& t) { return t.kind == Kind::Word ? CanonicalName(t.text) : t.text; }

    static Token PartToken(const Token& t) {
        if (t.kind == Kind::Word) return Identifier(t.text);
        return t;
    }

    size_t Chain(const std::vector<const Token*>& parts, size_t next, bool call, Level& lv, std::vector<Token>& out) {
        std::vector<std::string> names;
        for (const Token* p : parts) names.push_back(PartName(*p));
        std::string joined;
        for (const std::string& n : names) joined += (joined.empty() ? "" : ".") + n;
        const std::string& last = names.back();

        if (names.size() >= 2 && (last == "NEXTVAL" || last == "CURRVAL") && parts.back()->kind == Kind::Word) {
            std::string sequence = joined.substr(0, joined.size() - last.size() - 1);
            if (!catalog_.IsSequence(sequence)) Fail("ORA-02289: sequence does not exist");
            if (!SequenceAllowedAt(static_cast<size_t>(parts.back() - in_.data())))
                Fail("ORA-02287: sequence number not allowed here");
            out.insert(out.end(), {Word(last == "NEXTVAL" ? "ORA_NEXTVAL" : "ORA_CURRVAL"), Op("("),
                                   Token{Kind::String, sequence}, Op(")")});
            return next;
        }
        if (const std::optional<Catalog::Arity> fn = catalog_.FunctionArity(joined))
            return CatalogCall(joined, *fn, next, call, out);
        if (call && !NamesColumns(lv)) FailUnknownFunction(joined);

        bool schema = parts[0]->kind == Kind::Word && catalog_.IsSchema(names[0]);
        if (schema && names.size() == 2) {
            out.push_back(Quoted(joined));
            NoteTable(lv, joined);
            TableReference(lv, next, names[1], out);
            return next;
        }
        if (schema && names.size() == 3) {
            out.insert(out.end(), {Quoted(names[1]), Op("."), PartToken(*parts[2])});
            return next;
        }
        if (schema) Fail("ORA-00904: \"" + joined + "\": invalid identifier");
        for (size_t k = 0; k < parts.size(); ++k) {
            if (k) out.push_back(Op("."));
            out.push_back(PartToken(*parts[k]));
        }
        if (parts.size() == 1) NoteTable(lv, joined);
        TableReference(lv, next, std::string(), out);
        return next;
    }

    // A name where a table stands, whose columns' kinds the conversions read.
    void NoteTable(const Level& lv, const std::string& name) {
        if (lv.pos != TablePos::None) tables_.push_back(name);
    }

    // The kinds of the step's tables' columns: one table's as the engine
    // keeps them, several merged into `merged`.
    const KindsByName& KindsOfTables(KindsByName& merged) const {
        if (tables_.size() == 1) return kinds_->ColumnsOf(tables_.front());
        for (const std::string& table : tables_)
            for (const auto& [column, kind] : kinds_->ColumnsOf(table)) {
                const auto [at, added] = merged.try_emplace(column, kind);
                if (!added && at->second != kind) at->second = ValueKind::Unknown;
            }
        return merged;
    }

    // After a table in FROM, JOIN, UPDATE or DELETE: a schema-qualified table
    // written without an alias gets its bare name as alias, as in Oracle.
    void TableReference(Level& lv, size_t next, const std::string& implicitAlias, std::vector<Token>& out) {
        TablePos pos = lv.pos;
        lv.pos = TablePos::None;
        if (pos == TablePos::None || pos == TablePos::NoAlias) return;
        const Token& t = At(next);
        bool aliasFollows =
            t.kind == Kind::Quoted || (t.kind == Kind::Word && !IsReserved(CanonicalName(t.text))) || IsWord(t, "AS");
        if (aliasFollows) {
            if (pos == TablePos::AliasWithAs && !IsWord(t, "AS")) out.push_back(Word("AS"));
            return;
        }
        if (implicitAlias.empty()) return;
        if (pos == TablePos::AliasWithAs) out.push_back(Word("AS"));
        out.push_back(Quoted(implicitAlias));
    }

    size_t CatalogCall(const std::string& name, const Catalog::Arity& fn, size_t next, bool call,
                       std::vector<Token>& out) {
        CheckArity(name, fn, call ? static_cast<int>(Args(next).size()) : 0);
        out.push_back(Quoted(name));
        if (!call) out.insert(out.end(), {Op("("), Op(")")});
        return next;
    }

    size_t SingleWord(size_t i, bool call, Level& lv, std::vector<Token>& out) {
        std::string w = CanonicalName(At(i).text);
        size_t next = i + 1;
        if (call && w == "TABLE" && lv.pos != TablePos::None) return TableFunction(next, lv, out);
        if (Clause(w, i, lv, out)) return w == "DELETE" && WordAt(next) == "FROM" ? next + 1 : next;
        if (call && w == "DECODE") return Decode(next, out);
        if (call && w == "TRIM" && TrimFromAt(next)) return TrimFrom(next, out);
        if (const OracleFunction* f = call ? FindOracleFunction(w) : nullptr) {
            int n = static_cast<int>(Args(next).size());
            if (n < f->minArgs || n > f->maxArgs) Fail("ORA-00909: invalid number of arguments (" + w + ")");
            out.push_back(Word(f->called));
            return next;
        }
        if (const std::optional<Catalog::Arity> fn = catalog_.FunctionArity(w))
            return CatalogCall(w, *fn, next, call, out);
        if (createTable_ && (w == "CHAR" || w == "BYTE") && Is(At(next), ")") && At(i - 1).kind == Kind::Number)
            return next;  // VARCHAR2(30 CHAR): SQLite takes the length only
        if (IsTypeOfATablesColumn(i)) return ColumnDefinitionType(i, out);
        if (!IsReserved(w) && call && !NamesColumns(lv) && !IsSizedType(i) && !IsQueryNameWithColumns(next))
            FailUnknownFunction(w);
        if (w == "LIKE" && !FollowsAnOperand(i)) FailUnknownFunction(w);  // SQLite's like(x, y)
        out.push_back(Identifier(w));
        if (!IsReserved(w)) {
            NoteTable(lv, w);
            TableReference(lv, next, std::string(), out);
        }
        return next;
    }

    // The token before i (or before the NOT in front of it) ends an
    // operand: a word at i is an operator there (x LIKE ('a%')).
    bool FollowsAnOperand(size_t i) const {
        if (i > statementStart_ && WordAt(i - 1) == "NOT") --i;
        if (i <= statementStart_) return false;
        const Token& t = At(i - 1);
        switch (t.kind) {
            case Kind::Word: return !IsReserved(CanonicalName(t.text)) || WordAt(i - 1) == "END";
            case Kind::Op: return t.text == ")";
            case Kind::End: return false;
            default: return true;
        }
    }

    // A name followed by a parenthesis that lists columns, not arguments:
    // INSERT INTO T (...), CREATE TABLE T (...), REFERENCES T (...).
    static bool NamesColumns(const Level& lv) { return lv.pos == TablePos::NoAlias; }

    // NUMBER(15,4) after a column's name in a table's definition: its type.
    bool IsSizedType(size_t i) const { return (createTable_ || alterTable_) && IsColumnDefinition(i); }

    // WITH X (A, B) AS (...): the columns of a named query.
    bool IsQueryNameWithColumns(size_t open) const {
        size_t close = MatchParen(open);
        return WordAt(close + 1) == "AS" && Is(At(close + 2), "(");
    }

    // The word at i names the type of a column of the table being created:
    // it follows the column's name at the start of a definition.
    bool IsTypeOfATablesColumn(size_t i) const {
        return createTable_ && i >= 2 && i - 2 < columnStarts_.size() && columnStarts_[i - 2] &&
               !IsReserved(WordAt(i)) && IsColumnDefinition(i);
    }

    // The type at i as the list of the server's types names it, of one word
    // or two (DOUBLE PRECISION, LONG RAW), and how many words it takes;
    // ORA-00902 for a type the server does not know.
    std::pair<const ServerType*, size_t> ColumnTypeAt(size_t i) const {
        if (const ServerType* two = FindServerType(WordAt(i) + " " + WordAt(i + 1)); two && !WordAt(i + 1).empty())
            return {two, 2};
        if (const ServerType* one = FindServerType(WordAt(i))) return {one, 1};
        Fail("ORA-00902: invalid datatype");
    }

    // A column's type, with the checks of its kind.
    size_t ColumnDefinitionType(size_t i, std::vector<Token>& out) {
        const auto [type, words] = ColumnTypeAt(i);
        switch (type->kind) {
            case ColumnKind::Text:
                if (Is(At(i + 1), "(")) return TextColumnType(i, out);
                out.push_back(Word(type->name));
                return i + 1;
            case ColumnKind::Memo:
            case ColumnKind::Blob: return LargeColumnType(i, words, type->kind == ColumnKind::Blob, out);
            case ColumnKind::Number:
            case ColumnKind::Date: return ValueColumnType(i, words, ValueTypeOf(type->kind), out);
        }
        return i + words;
    }

    // The type word at i follows a column name that starts a definition (of
    // a table, or one ALTER TABLE adds or modifies).
    bool IsColumnDefinition(size_t i) const {
        return i >= 2 &&
               (At(i - 1).kind == Kind::Quoted ||
                (At(i - 1).kind == Kind::Word && !IsReserved(CanonicalName(At(i - 1).text)))) &&
               (Is(At(i - 2), "(") || Is(At(i - 2), ",") || WordAt(i - 2) == "ADD" || WordAt(i - 2) == "MODIFY");
    }

    // VARCHAR2(n) and CHAR(n) hold at most n characters, as in Oracle: a
    // check named with Oracle's message refuses longer text. The length is a
    // number, optionally followed by CHAR or BYTE. A range, which no rewrite
    // of comparisons reaches: the check calls SQLite's own function alone, so
    // the standard sqlite3 program checks, vacuums and updates the file.
    size_t TextColumnType(size_t i, std::vector<Token>& out) {
        const Token& length = Required(i + 2);
        if (length.kind != Kind::Number) Fail("ORA-00910: specified length too long for its datatype");
        size_t close = WordAt(i + 3) == "CHAR" || WordAt(i + 3) == "BYTE" ? i + 4 : i + 3;
        if (!Is(Required(close), ")")) Fail("ORA-00907: missing right parenthesis");
        std::string column = PartName(At(i - 1));
        out.insert(out.end(), {Word(CanonicalName(At(i).text)), Op("("), length, Op(")")});
        NamedCheck("ORA-12899: value too large for column \"" + createdTable_ + "\".\"" + column +
                       "\" (maximum: " + length.text + ")",
                   {Word("LENGTH"), Op("("), PartToken(At(i - 1)), Op(")"), Word("BETWEEN"), Token{Kind::Number, "0"},
                    Word("AND"), length},
                   out);
        return close + 1;
    }

    // A long text or binary value is bounded as it is written, naming its
    // column like a VARCHAR2's length, so that what one form holds of it
    // fits the engine's memory bound: a text (a formula, a note) 4 Mi
    // characters, at most 16 MB, as much again in each working copy of a
    // function, so the item form's dozen formulas stay well below it; a
    // binary value (a company's logo) 16 MiB, one a form.
    static constexpr long kLongTextCharacters = 4L << 20;
    static constexpr long kLongBinaryBytes = 16L << 20;

    size_t LargeColumnType(size_t i, size_t words, bool binary, std::vector<Token>& out) {
        out.push_back(Word(binary ? "BLOB" : "CLOB"));
        const std::string most = std::to_string(binary ? kLongBinaryBytes : kLongTextCharacters);
        NamedCheck("ORA-12899: value too large for column \"" + createdTable_ + "\".\"" + PartName(At(i - 1)) +
                       "\" (maximum: " + most + ")",
                   {Word("LENGTH"), Op("("), PartToken(At(i - 1)), Op(")"), Word("BETWEEN"), Token{Kind::Number, "0"},
                    Word("AND"), Token{Kind::Number, most}},
                   out);
        const size_t end = i + words;
        return Is(At(end), "(") ? MatchParen(end) + 1 : end;  // RAW(16): SQLite's BLOB takes no length
    }

    // What a NUMBER-like or DATE column holds, whoever writes: a value of
    // the type (SQLite's numeric affinity has made a number of any text that
    // reads as one) within the server's range. Null for any other type.
    struct ValueType {
        const char* notOfTheType;
        const char* outOfRange;
        std::string low, high;
        bool lowIncluded;  // a day is; a number's magnitude stays below 1e126
    };
    static const ValueType& ValueTypeOf(ColumnKind kind) {
        static const ValueType number{"ORA-01722: invalid number", "ORA-01426: numeric overflow", "-1e126", "1e126",
                                      false};
        static const ValueType date{"ORA-01861: literal does not match format string", kYearRange,
                                    std::to_string(static_cast<long>(kFirstDay)),
                                    std::to_string(static_cast<long>(kDayAfterLast)), true};
        return kind == ColumnKind::Date ? date : number;
    }

    // The type at i, with its precision if given, and its two checks. Both
    // are comparisons with numbers, which SQLite runs in a step each: every
    // text and blob sorts after any number, so what is no more than 1e999
    // (infinity) is a number; an infinity lies outside the range.
    size_t ValueColumnType(size_t i, size_t words, const ValueType& type, std::vector<Token>& out) {
        size_t end = i + words;
        if (Is(At(end), "(")) end = MatchParen(end) + 1;
        for (size_t k = i; k < end; ++k) out.push_back(k < i + words ? Word(CanonicalName(At(k).text)) : At(k));
        const Token column = PartToken(At(i - 1));
        NamedCheck(type.notOfTheType, {column, Op("<="), Token{Kind::Number, "1e999"}}, out);
        NamedCheck(type.outOfRange,
                   {column, Op(type.lowIncluded ? ">=" : ">"), Token{Kind::Number, type.low}, Word("AND"), column,
                    Op("<"), Token{Kind::Number, type.high}},
                   out);
        return end;
    }

    // A check named with Oracle's message, which the engine reports as it is.
    static void NamedCheck(const std::string& message, const std::vector<Token>& condition, std::vector<Token>& out) {
        out.insert(out.end(), {Word("CONSTRAINT"), Quoted(message), Word("CHECK"), Op("(")});
        out.insert(out.end(), condition.begin(), condition.end());
        out.push_back(Op(")"));
    }

    // SQLite's own syntax, which the server has not: refused as the server
    // refuses it, before SQLite would run it.
    void RefuseSqliteSyntax(const std::string& w, size_t i, const Level& lv) const {
        if (w == "MATCH" || w == "REGEXP") Fail("ORA-00920: invalid relational operator");
        if (w == "LIMIT") Fail("ORA-00933: SQL command not properly ended");
        if ((w == "ISNULL" || w == "NOTNULL") && !lv.inSelect && i > 0 && EndsOperand(At(i - 1)))
            Fail("ORA-00920: invalid relational operator");
        if (w == "IS" && WordAt(WordAt(i + 1) == "NOT" ? i + 2 : i + 1) != "NULL")
            Fail("ORA-00908: missing NULL keyword");
        if (w == "IN" && Is(At(i + 1), "(") && Is(At(i + 2), ")")) Fail("ORA-00936: missing expression");
        if (w == "ESCAPE" && At(i + 1).kind == Kind::String && Utf8Characters(At(i + 1).text) != 1)
            Fail("ORA-01425: escape character must be character string of length 1");
    }

    // Keywords that open clauses or stand for Oracle pseudo-columns.
    bool Clause(const std::string& w, size_t i, Level& lv, std::vector<Token>& out) {
        size_t next = i + 1;
        RefuseSqliteSyntax(w, i, lv);
        // Elsewhere a name of the statement, as the server reads it.
        if (w == "ISNULL" || w == "NOTNULL") {
            out.push_back(Quoted(w));
            return true;
        }
        if (IsUnsupportedWord(w)) Fail(CannotTranslate(w + " is not supported.", w + " não é suportado."));
        // SQLite's, not the server's: a prefix range compared under another
        // collation would drop what the LIKE finds.
        if (w == "COLLATE") Fail("ORA-00933: SQL command not properly ended (COLLATE)");
        if (w == "FOR" && WordAt(next) == "UPDATE")
            Fail(CannotTranslate("SELECT ... FOR UPDATE is not supported.", "SELECT ... FOR UPDATE não é suportado."));
        // SQLite's word for the machine's clock; Oracle has none.
        if (w == "CURRENT_TIME") Fail("ORA-00904: \"CURRENT_TIME\": invalid identifier");
        if (const char* engineFunction = SessionValueFunction(w)) {
            out.insert(out.end(), {Word(engineFunction), Op("("), Op(")")});
            return true;
        }
        if (w == "SELECT") {
            out.push_back(Word(w));
            lv.inSelect = true;
            lv.inFrom = false;
            lv.itemStart = out.size();
            lv.itemStartIn = next;
            return true;
        }
        if (w == "FROM") {
            FinishSelectItem(lv, out, i);
            lv.inSelect = false;
            lv.inFrom = true;
            lv.pos = TablePos::Alias;
        } else if (w == "JOIN") {
            lv.pos = TablePos::Alias;
        } else if ((w == "UPDATE" || w == "DELETE") && i == statementStart_) {
            out.push_back(Word(w));
            if (w == "DELETE") out.push_back(Word("FROM"));  // optional in Oracle
            lv.pos = TablePos::AliasWithAs;
            return true;
        } else if (w == "INTO" || w == "TABLE" || w == "VIEW" || w == "REFERENCES" || (w == "ON" && createIndex_)) {
            out.push_back(Word(w));
            lv.pos = TablePos::NoAlias;
            return true;
        } else if (w == "WHERE" || w == "GROUP" || w == "ORDER" || w == "HAVING" || w == "UNION" || w == "INTERSECT" ||
                   w == "EXCEPT" || w == "MINUS" || w == "ON" || w == "USING" || w == "SET" || w == "VALUES" ||
                   w == "START" || w == "LIMIT" || w == "RETURNING") {
            FinishSelectItem(lv, out, i);
            lv.inSelect = false;
            lv.inFrom = false;
            lv.pos = TablePos::None;
            out.push_back(Word(w == "MINUS" ? "EXCEPT" : w));
            return true;
        } else {
            return false;
        }
        out.push_back(Word(w));
        return true;
    }

    // TABLE(schema.package.function): the rows of a pipelined function are
    // the object of that name.
    size_t TableFunction(size_t open, Level& lv, std::vector<Token>& out) {
        size_t close = MatchParen(open);
        std::string name;
        std::string bare;
        size_t i = open + 1;
        while (i < close && (At(i).kind == Kind::Word || At(i).kind == Kind::Quoted)) {
            bare = PartName(At(i));
            name += (name.empty() ? "" : ".") + bare;
            ++i;
            if (i < close && Is(At(i), ".")) ++i;
        }
        if (i + 2 == close && Is(At(i), "(") && Is(At(i + 1), ")")) i = close;
        if (name.empty() || i != close)
            Fail(CannotTranslate("TABLE() takes the name of a pipelined function.",
                                 "TABLE() recebe o nome de uma função pipelined."));
        out.push_back(Quoted(name));
        TableReference(lv, close + 1, bare, out);
        return close + 1;
    }

    // Where the FROM of TRIM([LEADING | TRAILING | BOTH] [c] FROM s) stands,
    // if the call at open is written so; 0 otherwise.
    size_t TrimFromAt(size_t open) const {
        const size_t close = MatchParen(open);
        int depth = 0;
        for (size_t i = open + 1; i < close; ++i) {
            if (Is(At(i), "(")) ++depth;
            if (Is(At(i), ")")) --depth;
            if (depth == 0 && WordAt(i) == "FROM") return i;
        }
        return 0;
    }

    // TRIM([LEADING | TRAILING | BOTH] [c] FROM s): c (a blank without it)
    // cut from the start, the end or both, as LTRIM, RTRIM or TRIM of s and c.
    size_t TrimFrom(size_t open, std::vector<Token>& out) {
        const size_t from = TrimFromAt(open), close = MatchParen(open);
        size_t set = open + 1;
        const std::string side = WordAt(set);
        const char* function = side == "LEADING" ? "LTRIM" : side == "TRAILING" ? "RTRIM" : "TRIM";
        if (side == "LEADING" || side == "TRAILING" || side == "BOTH") ++set;
        if (from + 1 == close) Fail("ORA-00936: missing expression");
        out.insert(out.end(), {Word(function), Op("(")});
        const std::vector<Token> source = Range(from + 1, close);
        out.insert(out.end(), source.begin(), source.end());
        out.push_back(Op(","));
        const std::vector<Token> characters = set < from ? Range(set, from) : std::vector<Token>{{Kind::String, " "}};
        out.insert(out.end(), characters.begin(), characters.end());
        out.push_back(Op(")"));
        return close + 1;
    }

    // DECODE(x, s1, r1, ..., [default]): a null x matches a null search value;
    // x is compared as the type of the search value.
    size_t Decode(size_t open, std::vector<Token>& out) {
        std::vector<std::pair<size_t, size_t>> args = Args(open);
        if (args.size() < 3) Fail("ORA-00938: not enough arguments for function (DECODE)");
        std::vector<Token> x = Range(args[0].first, args[0].second);
        auto paren = [&](const std::vector<Token>& part) {
            out.push_back(Op("("));
            out.insert(out.end(), part.begin(), part.end());
            out.push_back(Op(")"));
        };
        out.push_back(Word("CASE"));
        size_t k = 1;
        for (; k + 1 < args.size(); k += 2) {
            out.insert(out.end(), {Word("WHEN"), Word("ORA_DECODE_MATCH"), Op("(")});
            out.insert(out.end(), x.begin(), x.end());
            out.push_back(Op(","));
            std::vector<Token> search = Range(args[k].first, args[k].second);
            out.insert(out.end(), search.begin(), search.end());
            out.insert(out.end(), {Op(")"), Word("THEN")});
            paren(Range(args[k + 1].first, args[k + 1].second));
        }
        if (k < args.size()) {
            out.push_back(Word("ELSE"));
            paren(Range(args[k].first, args[k].second));
        }
        out.push_back(Word("END"));
        return MatchParen(open) + 1;
    }

    const std::vector<Token>& in_;
    const Catalog& catalog_;
    const ColumnKinds* kinds_;
    Translation& tr_;
    // The 1-based index of each of tr_.params by its CanonicalName, so that
    // a statement of many binds finds each at once.
    std::unordered_map<std::string, size_t> paramIndexes_;
    std::vector<std::string> dateColumns_;
    // The tables and views the step names, in SQLite's names.
    std::vector<std::string> tables_;
    // The name of the table a CREATE TABLE makes, as Oracle spells it.
    std::string CreatedName(size_t i) const {
        std::string name = PartName(At(i));
        for (; Is(At(i + 1), ".") && At(i + 2).kind != Kind::End; i += 2) name += "." + PartName(At(i + 2));
        return name;
    }

    size_t statementStart_ = 0;
    size_t limit_ = 0;
    std::string createdTable_;
    bool createTable_ = false;
    // By token: a column of the table being created may start after it.
    std::vector<bool> columnStarts_;
    bool createIndex_ = false;
    bool alterTable_ = false;
    // Where the step being translated may draw from a sequence, from its
    // first token on.
    size_t sequencesFrom_ = 0;
    std::vector<SequencePlace> sequencePlaces_;
    bool plainQuery_ = true;
};

}  // namespace

namespace {

// The rewriting recurses per parenthesis and CASE: deeper nesting than any
// statement needs is refused before it could exhaust the stack.
void CheckNesting(const std::vector<Token>& tokens) {
    constexpr int kMaxDepth = 255;
    int depth = 0;
    for (const Token& t : tokens) {
        if (Is(t, "(") || IsWord(t, "CASE")) ++depth;
        if ((Is(t, ")") || IsWord(t, "END")) && depth > 0) --depth;
        if (depth > kMaxDepth)
            Fail(CannotTranslate("parentheses and CASE nest more than 255 deep.",
                                 "parênteses e CASE aninhados em mais de 255 níveis."));
    }
}

}  // namespace

Translation TranslateOracle(const std::string& oracleSql, const Catalog& catalog, MessageLanguage language,
                            const ColumnKinds* kinds) {
    try {
        // The translation and SQLite's parse take a hundred bytes of memory
        // or more for each byte of text: a longer text is refused before
        // either begins.
        if (oracleSql.size() > kMaxStatementBytes)
            Fail(Words{"ORA-24373: invalid length specified for statement (it holds more than 64 KB)",
                       "ORA-24373: invalid length specified for statement (o comando tem mais de 64 KB)"});
        std::vector<Token> tokens = Tokens(oracleSql);
        CheckNesting(tokens);
        size_t end = tokens.size() - 1;
        Translation tr;
        Rewriter rewriter(tokens, catalog, kinds, tr);
        bool block = !tokens.empty() && IsWord(tokens[0], "BEGIN");
        if (!block)
            while (end > 0 && Is(tokens[end - 1], ";")) --end;
        rewriter.Statement(0, end);
        return tr;
    } catch (const Refusal& refusal) {
        throw EDBEngineError(language == MessageLanguage::Portuguese ? refusal.words.portuguese
                                                                     : refusal.words.english);
    }
}

}  // namespace dbengine
