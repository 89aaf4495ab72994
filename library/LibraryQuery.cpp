// Making the library's queries and data sources, named and on their
// database, with the SQL lines as written.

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

void Prepare(TQuery& query, const std::string& databaseName, std::span<const std::string> lines) {
    query.SetDatabaseName(databaseName);
    // Its parameters are read once, from the whole text.
    query.SQL()->BeginUpdate();
    for (const std::string& line : lines) query.SQL()->Add(line);
    query.SQL()->EndUpdate();
}

std::span<const std::string> Lines(std::initializer_list<std::string> lines) { return {lines.begin(), lines.size()}; }

}  // namespace

std::unique_ptr<TQuery> QueryOn(const std::string& databaseName, std::initializer_list<std::string> lines,
                                TComponent* owner) {
    auto query = std::make_unique<TQuery>(owner);
    Prepare(*query, databaseName, Lines(lines));
    return query;
}

TQuery* MakeQuery(TComponent& owner, const std::string& name, const std::string& databaseName,
                  std::span<const std::string> lines) {
    auto* query = new TQuery(&owner);
    query->SetName(name);
    Prepare(*query, databaseName, lines);
    return query;
}

TQuery* MakeQuery(TComponent& owner, const std::string& name, const std::string& databaseName,
                  std::initializer_list<std::string> lines) {
    return MakeQuery(owner, name, databaseName, Lines(lines));
}

TDataSource* MakeDataSource(TComponent& owner, const std::string& name, TDataSet* dataSet) {
    auto* source = new TDataSource(&owner);
    source->SetName(name);
    source->SetDataSet(dataSet);
    return source;
}

const std::string& SqlName(const std::string& name) {
    if (!IsPlainName(name)) throw Exception("\"" + name + "\" não é um nome válido de tabela, coluna ou sequência.");
    return name;
}
