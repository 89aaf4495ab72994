#pragma once

// Salted, slow hashes of the passwords the database keeps (users and roles).

#include <string>

namespace erpdb {

// "PBKDF2-SHA256$<iterations>$<salt>$<key>", salt and key in hexadecimal.
std::string HashPassword(const std::string& password);
// False for a wrong password and for a stored text that is no such hash.
// The count is the stored hash's own, so hashes of an older cost verify.
// A match is remembered for the process, and the same password against
// the same stored hash is then recognised without the derivation.
bool PasswordMatches(const std::string& password, const std::string& storedHash);
// Costs what a wrong password against a stored hash costs, and matches
// nothing: refusing a name the database does not know takes as long as
// refusing a wrong password, so the time does not tell who exists.
void DeriveForNoUser(const std::string& password);

}  // namespace erpdb
