#pragma once

// Every way a user changes a memo's text, tried on a memo of the forms
// against a plain Qt edit given the same text and selection: the memo's text
// must be the plain edit's after each, wherever the memo holds a long line
// in pieces.

#include <QString>

#include <string>
#include <vector>

class QPlainTextEdit;
class TCustomMemo;

namespace tulva::testing {

// A text with the caret, or a selection, in it.
struct MemoPlace {
    std::string name;
    std::string text;
    int start;
    int length;
};

// A line of words of eight: the memo's pieces of it end at 1024 and 2048.
std::string LineOfWords(std::size_t size);
// At and beside the edges of the pieces of LineOfWords(3000) and of a line
// with an emoji where a piece would end, then in the short text after them.
std::vector<MemoPlace> PlacesInALongLineAndAfter(const std::string& shortText, int at);

// Each way at each place, on the memo (on screen, its form active) and on a
// plain edit of its own; expects the same text from both, by the memo's
// Text and by a copy of the whole memo. Clipboard and selection are the
// memo's own afterwards.
void ExpectEveryWayActsAsInAPlainEdit(TCustomMemo& memo, const std::vector<MemoPlace>& places);

// The whole text as a copy of it by the keys gives it, lines ended by CR LF.
std::string CopiedText(TCustomMemo& memo);
// Drops the text at the caret, as a drag from another program ends there.
void DropAtCaret(QPlainTextEdit& edit, const QString& text);

}  // namespace tulva::testing
