// The library's settings read from its host's environment.

#include "library/LibrarySettings.h"

#include <cstdlib>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

LibrarySettings LibrarySettings::FromEnvironment() {
    return {Environment("TULVA_SERVER_NAME"), Environment("TULVA_USER_NAME"), Environment("TULVA_PASSWORD"),
            Environment("TULVA_ROLE_PASSWORD")};
}
