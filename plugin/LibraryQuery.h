#pragma once

// The short-lived queries the library's routines run: created for one call
// on a database name, with the SQL lines as written, freed by the caller.

#include "platform/db/DBTables.h"

#include <initializer_list>
#include <memory>
#include <string>

std::unique_ptr<TQuery> QueryOn(const std::string& databaseName, std::initializer_list<std::string> lines,
                                TComponent* owner = nullptr);
