#pragma once

// The queries the library runs, each on a database name with the SQL lines
// as written: short-lived ones for one call, freed by the caller, and those
// a form owns, with their data sources.

#include "platform/db/DBTables.h"

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

std::unique_ptr<TQuery> QueryOn(const std::string& databaseName, std::initializer_list<std::string> lines,
                                TComponent* owner = nullptr);

// A form's query, owned by it and named as the form loader names it.
TQuery* MakeQuery(TComponent& owner, const std::string& name, const std::string& databaseName,
                  std::span<const std::string> lines);
TQuery* MakeQuery(TComponent& owner, const std::string& name, const std::string& databaseName,
                  std::initializer_list<std::string> lines = {});

// A form's data source over the data set, owned and named likewise.
TDataSource* MakeDataSource(TComponent& owner, const std::string& name, TDataSet* dataSet);

// A table, column or sequence name a routine splices into its SQL, given
// back unchanged when it is a plain identifier (a letter, then letters,
// digits, _, $ or #), optionally after one schema prefix "S."; anything
// else raises before a statement is built, so a name never carries SQL.
const std::string& SqlName(const std::string& name);
