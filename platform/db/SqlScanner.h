#pragma once

// The one reading of Oracle SQL text as tokens: the translator, the script
// splitter, the password mask and a query's parameter list all go through
// it, so that they agree on where a literal, a comment or a word ends. It
// never refuses: what the translator refuses (an unterminated literal or
// comment, a stray character) it reports, and the splitter and the mask read
// on.

#include <cstddef>
#include <string>
#include <string_view>

namespace dbengine {

struct SqlToken {
    enum class Kind {
        Word,
        Quoted,  // "..."
        String,  // '...'
        Number,
        Bind,  // :name
        Op,
        // A control character that is no blank: the translator refuses it,
        // the mask reads it as a blank.
        Control,
        Invalid,  // a character that starts no token
        End,
    };
    Kind kind = Kind::End;
    // The token's place in the text; a Quoted or String one with its quotes.
    std::size_t begin = 0;
    std::size_t end = 0;
    // Quoted and String: the closing quote was found (else end is the text's).
    bool terminated = true;
};

class SqlScanner {
public:
    explicit SqlScanner(std::string_view text) : s_(text) {}

    // The token after the blanks and comments from where the last one ended;
    // End at the end of the text, also inside an unterminated comment.
    SqlToken Next();
    bool UnterminatedComment() const { return unterminatedComment_; }

    std::string_view Spelling(const SqlToken& t) const { return s_.substr(t.begin, t.end - t.begin); }
    // A Quoted or String token's content: quotes off, a doubled quote for one.
    std::string Content(const SqlToken& t) const;

private:
    void SkipBlanksAndComments();
    SqlToken Delimited(SqlToken::Kind kind);
    SqlToken Number();
    std::size_t Run(std::size_t from, bool (*accept)(unsigned char)) const;

    std::string_view s_;
    std::size_t p_ = 0;
    bool unterminatedComment_ = false;
};

// The statement as an SQL monitor may show it: the password written after
// IDENTIFIED BY becomes "****".
std::string MaskRolePassword(const std::string& sql);

}  // namespace dbengine
