#pragma once

// Salted, slow hashes of the passwords the database keeps (users and roles).

#include <string>

namespace erpdb {

// "PBKDF2-SHA256$<iterations>$<salt>$<key>", salt and key in hexadecimal.
std::string HashPassword(const std::string& password);
// False for a wrong password and for a stored text that is no such hash.
bool PasswordMatches(const std::string& password, const std::string& storedHash);

}  // namespace erpdb
