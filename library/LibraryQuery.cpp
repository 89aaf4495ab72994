#include "library/LibraryQuery.h"

#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <string_view>

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsIdentifierCharacter(char c) { return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#'; }

bool IsPlainIdentifier(std::string_view name) {
    return !name.empty() && IsLetter(name.front()) && std::all_of(name.begin() + 1, name.end(), IsIdentifierCharacter);
}

bool IsPlainName(std::string_view name) {
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return IsPlainIdentifier(name);
    return IsPlainIdentifier(name.substr(0, dot)) && IsPlainIdentifier(name.substr(dot + 1));
}

}  // namespace

std::unique_ptr<TQuery> QueryOn(const std::string& databaseName, std::initializer_list<std::string> lines,
                                TComponent* owner) {
    auto query = std::make_unique<TQuery>(owner);
    query->SetDatabaseName(databaseName);
    for (const std::string& line : lines) query->SQL()->Add(line);
    return query;
}

const std::string& SqlName(const std::string& name) {
    if (!IsPlainName(name)) throw Exception("\"" + name + "\" não é um nome válido de tabela, coluna ou sequência.");
    return name;
}
