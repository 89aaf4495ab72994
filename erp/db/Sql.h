#pragma once

// Statements the stand-in runs on a connection, in Oracle dialect like any
// other client's.

#include "platform/db/Engine.h"
#include "platform/rtl/Variant.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace erpdb {

using Binds = std::vector<std::pair<std::string, Variant>>;

// First column of the first row, or Null when there is none.
Variant QueryValue(dbengine::Connection& connection, const std::string& sql, const Binds& binds = {});
// Rows affected.
int Execute(dbengine::Connection& connection, const std::string& sql, const Binds& binds = {});
// Runs work in the open transaction, or in one of its own that is committed
// when work returns and rolled back when it raises.
void InTransaction(dbengine::Connection& connection, const std::function<void()>& work);

}  // namespace erpdb
