#pragma once

// The short-lived queries the library's routines run: created for one call
// on a database name, with the SQL lines as written, freed by the caller.

#include "platform/db/DBTables.h"

#include <initializer_list>
#include <memory>
#include <string>

std::unique_ptr<TQuery> QueryOn(const std::string& databaseName, std::initializer_list<std::string> lines,
                                TComponent* owner = nullptr);

// A table, column or sequence name a routine splices into its SQL, given
// back unchanged when it is a plain identifier (a letter, then letters,
// digits, _, $ or #), optionally after one schema prefix "S."; anything
// else raises before a statement is built, so a name never carries SQL.
const std::string& SqlName(const std::string& name);
