#pragma once

// The server's column types: one list, from which a table's definition takes
// its checks, the conversions the kinds of its columns and a result column
// its kind, as SQLite decides a column's affinity in one place. A type the
// server does not know is refused where a table is defined (ORA-00902).

#include "platform/rtl/Platform.h"

#include <span>
#include <string_view>

namespace dbengine {

// What a result column holds, from its declared type (VARCHAR2/CHAR: Text,
// NUMBER: Number, DATE: Date, CLOB/LONG: Memo, BLOB/RAW: Blob). A column
// of an expression has no declared type: SYSDATE, TO_DATE and TRUNC of them
// are Date, others follow the value of the current row (Text when null or
// before the first row).
enum class ColumnKind { Text, Number, Date, Memo, Blob };

struct ServerType {
    const char* name;  // in capitals, its words apart by one blank
    ColumnKind kind;
};

PLATFORM_API std::span<const ServerType> ServerTypes();
// The type a declaration names, in any case, its length or precision
// aside ("NUMBER(15,4)", "double  precision"); null for none of the list.
PLATFORM_API const ServerType* FindServerType(std::string_view declared);

}  // namespace dbengine
