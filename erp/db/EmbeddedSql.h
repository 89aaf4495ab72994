#pragma once

// The SQL files of the ERP database, embedded at build time in the order of
// sql/manifest.txt.

#include <string_view>
#include <vector>

namespace erpdb {

struct SqlFile {
    std::string_view path;  // relative to sql/, e.g. "TULVA_VEN/GRUPO_ICMS.sql"
    std::string_view text;
    bool demo;  // demo data, run only when the database is created
};

const std::vector<SqlFile>& EmbeddedSqlFiles();

}  // namespace erpdb
