#pragma once

#include <string>
#include <string_view>

// The XML name the tests' own namespaces give a type: its name as declared.
inline std::string Verbatim(std::string_view name) { return std::string(name); }
