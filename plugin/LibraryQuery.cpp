#include "plugin/LibraryQuery.h"

std::unique_ptr<TQuery> QueryOn(const std::string& databaseName, std::initializer_list<std::string> lines,
                                TComponent* owner) {
    auto query = std::make_unique<TQuery>(owner);
    query->SetDatabaseName(databaseName);
    for (const std::string& line : lines) query->SQL()->Add(line);
    return query;
}
