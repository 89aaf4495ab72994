#pragma once

// What the browse, lookup and filter forms write into a query's SQL text:
// the markers they find their own clauses by on the next change, and a
// column name as an identifier.

#include "platform/rtl/Classes.h"

#include <string>

inline constexpr const char* kClausulaWhere = "/* Clausula WHERE */";
inline constexpr const char* kClausulaOrderBy = "/* Clausula ORDER BY */";
inline constexpr const char* kOrdemAsc = " ASC /* ORDER ASC */";
inline constexpr const char* kOrdemDesc = " DESC /* ORDER DESC */";

// A column name in double quotes, inner double quotes doubled.
std::string EntreAspas(const std::string& nome);

// The index of the last line that holds the text, or -1.
int UltimaLinhaCom(const TStrings& linhas, const std::string& texto);
