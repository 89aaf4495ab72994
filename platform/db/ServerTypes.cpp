// The server's column types and the kind each holds.

#include "platform/db/ServerTypes.h"

#include <string>

namespace dbengine {

namespace {

constexpr ServerType kServerTypes[] = {
    {"VARCHAR2", ColumnKind::Text},       {"VARCHAR", ColumnKind::Text},
    {"NVARCHAR2", ColumnKind::Text},      {"CHAR", ColumnKind::Text},
    {"NCHAR", ColumnKind::Text},          {"CLOB", ColumnKind::Memo},
    {"NCLOB", ColumnKind::Memo},          {"LONG", ColumnKind::Memo},
    {"NUMBER", ColumnKind::Number},       {"INTEGER", ColumnKind::Number},
    {"INT", ColumnKind::Number},          {"SMALLINT", ColumnKind::Number},
    {"DECIMAL", ColumnKind::Number},      {"DEC", ColumnKind::Number},
    {"NUMERIC", ColumnKind::Number},      {"FLOAT", ColumnKind::Number},
    {"REAL", ColumnKind::Number},         {"DOUBLE PRECISION", ColumnKind::Number},
    {"BINARY_FLOAT", ColumnKind::Number}, {"BINARY_DOUBLE", ColumnKind::Number},
    {"DATE", ColumnKind::Date},           {"TIMESTAMP", ColumnKind::Date},
    {"BLOB", ColumnKind::Blob},           {"RAW", ColumnKind::Blob},
    {"LONG RAW", ColumnKind::Blob},
};

// The declaration's words before its length or precision, in capitals and
// one blank apart.
std::string TypeWords(std::string_view declared) {
    std::string words;
    for (const char c : declared.substr(0, declared.find('('))) {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!words.empty() && words.back() != ' ') words += ' ';
        } else {
            words += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        }
    }
    if (!words.empty() && words.back() == ' ') words.pop_back();
    return words;
}

}  // namespace

std::span<const ServerType> ServerTypes() { return kServerTypes; }

const ServerType* FindServerType(std::string_view declared) {
    const std::string words = TypeWords(declared);
    for (const ServerType& type : kServerTypes)
        if (words == type.name) return &type;
    return nullptr;
}

}  // namespace dbengine
