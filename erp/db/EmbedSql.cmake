# Writes the scripts named by MANIFEST into OUTPUT as a C++ table, in the
# manifest's order. Lines after "[demo]" are marked as demo data.
get_filename_component(SQL_DIR ${MANIFEST} DIRECTORY)
file(STRINGS ${MANIFEST} LINES)

set(ARRAYS "")
set(ENTRIES "")
set(DEMO false)
set(INDEX 0)
foreach(LINE IN LISTS LINES)
  string(STRIP "${LINE}" LINE)
  if(LINE STREQUAL "[demo]")
    set(DEMO true)
  elseif(LINE MATCHES "^[^#[].*\\.sql$")
    file(READ ${SQL_DIR}/${LINE} HEX HEX)
    string(REGEX REPLACE "(..)" "0x\\1," BYTES "${HEX}")
    string(APPEND ARRAYS "const unsigned char kText${INDEX}[] = {${BYTES}0};\n")
    string(LENGTH "${HEX}" HEX_LENGTH)
    math(EXPR SIZE "${HEX_LENGTH} / 2")
    string(APPEND ENTRIES "    {\"${LINE}\", {reinterpret_cast<const char*>(kText${INDEX}), ${SIZE}}, ${DEMO}},\n")
    math(EXPR INDEX "${INDEX} + 1")
  endif()
endforeach()

file(WRITE ${OUTPUT}
"// Generated from ${MANIFEST}; do not edit.
#include \"erp/db/EmbeddedSql.h\"

namespace erpdb {
namespace {
${ARRAYS}}  // namespace

const std::vector<SqlFile>& EmbeddedSqlFiles() {
    static const std::vector<SqlFile> files{
${ENTRIES}    };
    return files;
}

}  // namespace erpdb
")
