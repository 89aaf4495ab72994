#pragma once

// Settings the library takes from its host's environment: the connection of
// its own (alias, user, password) and the application-role password. They
// are secrets: nothing here is ever logged or shown.

#include <string>

struct LibrarySettings {
    std::string ServerName;    // TULVA_SERVER_NAME
    std::string UserName;      // TULVA_USER_NAME
    std::string Password;      // TULVA_PASSWORD
    std::string RolePassword;  // TULVA_ROLE_PASSWORD

    // Read on each call, so that a host may set them before any connection.
    static LibrarySettings FromEnvironment();
};
