// String lists: their text, delimited and name-value forms, and the sorted
// list.

#include "platform/rtl/Classes.h"

#include "platform/rtl/TextChars.h"

#include <algorithm>

using rtl_text::IsBlank;

// ----------------------------------------------------------------- TStrings

int TStrings::Add(const std::string& s) {
    const int index = Count();
    Insert(index, s);
    return index;
}

int TStrings::IndexOf(const std::string& s) const {
    for (int i = 0; i < Count(); ++i) {
        if (CompareStrings(Get(i), s) == 0) return i;
    }
    return -1;
}

void TStrings::AddStrings(const TStrings& strings) {
    BeginUpdate();
    const int count = strings.Count();  // strings may be this list
    for (int i = 0; i < count; ++i) Add(strings.Get(i));
    EndUpdate();
}

void TStrings::Assign(const TStrings& source) {
    if (&source == this) return;
    BeginUpdate();
    Clear();
    AddStrings(source);
    EndUpdate();
}

void TStrings::BeginUpdate() {
    if (updateCount_ == 0) SetUpdateState(true);
    ++updateCount_;
}

void TStrings::EndUpdate() {
    if (--updateCount_ == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Put(int index, const std::string& s) {
    BeginUpdate();
    Delete(index);
    Insert(index, s);
    EndUpdate();
}

int TStrings::CompareStrings(const std::string& s1, const std::string& s2) const {
    return caseSensitive_ ? s1.compare(s2) : CompareText(s1, s2);
}

std::string TStrings::Text() const {
    std::string text;
    for (int i = 0; i < Count(); ++i) text.append(Get(i)).append(LineBreak);
    return text;
}

void TStrings::SetText(const std::string& text) {
    BeginUpdate();
    Clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        Add(text.substr(start, end - start));
        start = end;
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    EndUpdate();
}

namespace {

std::string QuotedItem(const std::string& s, char quote) {
    std::string quoted(1, quote);
    for (const char c : s) {
        quoted += c;
        if (c == quote) quoted += c;
    }
    return quoted + quote;
}

bool NeedsQuotes(const std::string& s, char delimiter, char quote) {
    return std::any_of(s.begin(), s.end(), [&](char c) { return IsBlank(c) || c == quote || c == delimiter; });
}

// Reads a quoted item starting at the quote at pos; doubled quotes are one
// quote; an unclosed item runs to the end.
std::string ExtractQuoted(const std::string& s, std::size_t& pos, char quote) {
    std::string item;
    for (++pos; pos < s.size(); ++pos) {
        if (s[pos] == quote) {
            if (pos + 1 < s.size() && s[pos + 1] == quote) {
                item += quote;
                ++pos;
                continue;
            }
            ++pos;
            break;
        }
        item += s[pos];
    }
    return item;
}

std::string JoinDelimited(const TStrings& strings, char delimiter, char quote) {
    if (strings.Count() == 1 && strings[0].empty()) return std::string(2, quote);
    std::string text;
    for (int i = 0; i < strings.Count(); ++i) {
        const std::string item = strings[i];
        if (i > 0) text += delimiter;
        text += NeedsQuotes(item, delimiter, quote) ? QuotedItem(item, quote) : item;
    }
    return text;
}

void SplitDelimited(TStrings& strings, const std::string& text, char delimiter, char quote) {
    const std::string s = text.substr(0, text.find('\0'));
    const auto skipBlanks = [&](std::size_t& pos) {
        while (pos < s.size() && IsBlank(s[pos])) ++pos;
    };
    strings.BeginUpdate();
    strings.Clear();
    std::size_t pos = 0;
    skipBlanks(pos);
    while (pos < s.size()) {
        if (s[pos] == quote) {
            strings.Add(ExtractQuoted(s, pos, quote));
        } else {
            const std::size_t start = pos;
            while (pos < s.size() && !IsBlank(s[pos]) && s[pos] != delimiter) ++pos;
            strings.Add(s.substr(start, pos - start));
        }
        skipBlanks(pos);
        if (pos < s.size() && s[pos] == delimiter) {
            if (pos + 1 == s.size()) strings.Add("");
            ++pos;
            skipBlanks(pos);
        }
    }
    strings.EndUpdate();
}

}  // namespace

std::string TStrings::CommaText() const { return JoinDelimited(*this, ',', '"'); }
void TStrings::SetCommaText(const std::string& text) { SplitDelimited(*this, text, ',', '"'); }
std::string TStrings::DelimitedText() const { return JoinDelimited(*this, delimiter_, quoteChar_); }
void TStrings::SetDelimitedText(const std::string& text) { SplitDelimited(*this, text, delimiter_, quoteChar_); }

int TStrings::IndexOfName(const std::string& name) const {
    for (int i = 0; i < Count(); ++i) {
        const std::string line = Get(i);
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && CompareStrings(line.substr(0, equals), name) == 0) return i;
    }
    return -1;
}

std::string TStrings::Names(int index) const {
    const std::string line = Get(index);
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string TStrings::ValueFromIndex(int index) const {
    const std::string line = Get(index);
    const std::size_t equals = line.find('=');
    return equals == std::string::npos ? std::string() : line.substr(equals + 1);
}

std::string TStrings::Values(const std::string& name) const {
    const int index = IndexOfName(name);
    return index < 0 ? std::string() : ValueFromIndex(index);
}

void TStrings::SetValue(const std::string& name, const std::string& value) {
    const int index = IndexOfName(name);
    if (value.empty()) {
        if (index >= 0) Delete(index);
    } else if (index < 0) {
        Add(name + "=" + value);
    } else {
        Put(index, name + "=" + value);
    }
}

// -------------------------------------------------------------- TStringList

TStringList::~TStringList() = default;

void TStringList::CheckIndex(int index, int limit) const {
    if (index < 0 || index > limit) throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string TStringList::Get(int index) const {
    CheckIndex(index, Count() - 1);
    return items_[static_cast<std::size_t>(index)];
}

void TStringList::InsertItem(int index, const std::string& s) {
    Changing();
    items_.insert(items_.begin() + index, s);
    Changed();
}

int TStringList::Add(const std::string& s) {
    int index = Count();
    if (sorted_ && Find(s, index)) {
        if (duplicates_ == dupIgnore) return index;
        if (duplicates_ == dupError) throw EStringListError("String list does not allow duplicates");
    }
    InsertItem(index, s);
    return index;
}

void TStringList::Insert(int index, const std::string& s) {
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index, Count());
    InsertItem(index, s);
}

void TStringList::Put(int index, const std::string& s) {
    if (sorted_) throw EStringListError("Operation not allowed on sorted list");
    CheckIndex(index, Count() - 1);
    Changing();
    items_[static_cast<std::size_t>(index)] = s;
    Changed();
}

void TStringList::Delete(int index) {
    CheckIndex(index, Count() - 1);
    Changing();
    items_.erase(items_.begin() + index);
    Changed();
}

void TStringList::Clear() {
    if (items_.empty()) return;
    Changing();
    items_.clear();
    Changed();
}

int TStringList::IndexOf(const std::string& s) const {
    if (!sorted_) return TStrings::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

bool TStringList::Find(const std::string& s, int& index) const {
    const auto first = std::partition_point(items_.begin(), items_.end(),
                                            [&](const std::string& item) { return CompareStrings(item, s) < 0; });
    index = static_cast<int>(first - items_.begin());
    return first != items_.end() && CompareStrings(*first, s) == 0;
}

void TStringList::Sort() {
    if (items_.size() < 2) return;
    Changing();
    std::stable_sort(items_.begin(), items_.end(),
                     [&](const std::string& a, const std::string& b) { return CompareStrings(a, b) < 0; });
    Changed();
}

void TStringList::SetSorted(bool value) {
    if (value && !sorted_) Sort();
    sorted_ = value;
}

void TStringList::SetCaseSensitive(bool value) {
    if (value == CaseSensitive()) return;
    TStrings::SetCaseSensitive(value);
    if (sorted_) Sort();
}

void TStringList::SetUpdateState(bool updating) {
    if (updating) {
        if (OnChanging) OnChanging(this);
    } else if (OnChange) {
        OnChange(this);
    }
}

void TStringList::Changing() {
    if (!Updating() && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (!Updating() && OnChange) OnChange(this);
}
