#pragma once

// Database users and roles, kept in SYS.USER$ and SYS.SYSAUTH$ with hashed
// passwords, and the rights and companies of each user.

#include "erp/db/ErpDb.h"

namespace erpdb {

// The role every user holds and enables with the role password.
inline constexpr const char* kApplicationRole = "TULVA_USER";

// Writes the users of the settings with their grants, rights and companies,
// and sets the application role's password.
void WriteAccounts(dbengine::Connection& connection, const Settings& settings);
// Raises ORA-01017 unless user and password name a user of the database.
void CheckLogon(dbengine::Connection& connection, const std::string& user, const std::string& password);
// SET ROLE role IDENTIFIED BY password for the connected user.
void CheckRole(dbengine::Connection& connection, const std::string& role, const std::string& password);

}  // namespace erpdb
