#pragma once

// Database users and roles, kept in SYS.USER$ and SYS.SYSAUTH$, their
// password hashes in a store of the stand-in's own, and the rights and
// companies of each user.

#include "erp/db/ErpDb.h"

namespace erpdb {

// The role every user holds and enables with the role password.
inline constexpr const char* kApplicationRole = "TULVA_USER";
// The table of the password hashes: under no schema, hidden from every
// session (the catalog's hidden table).
inline constexpr const char* kPasswordStore = "ERPDB$PASSWORD";

// Who holds this role grants the users their rights and companies.
inline constexpr const char* kAdministratorRole = "TULVA_ADMIN";

// Writes the users of the settings with their grants, rights and companies,
// and sets the application role's password.
void WriteAccounts(dbengine::Connection& connection, const Settings& settings);
// Raises ORA-01017 unless user and password name a user of the database.
void CheckLogon(dbengine::Connection& connection, const std::string& user, const std::string& password);
// A user without the administrator role reads the users' rights and
// companies but writes none of them, as on the server an administrator
// grants them.
void LimitToGrantedRoles(dbengine::Connection& connection);
// SET ROLE role IDENTIFIED BY password for the connected user.
void CheckRole(dbengine::Connection& connection, const std::string& role, const std::string& password);
// A database made before the hashes had a store of their own keeps them in
// the column SYS.USER$.PASSWORD: they move into the store and the column
// goes. Nothing else changes; a database without the column is left as it is.
void MoveHashesOutOfTheDictionary(dbengine::Connection& connection);

}  // namespace erpdb
