// SQLite's result codes as the engine's errors: storage faults by their
// code, a file cut short, and the rest in Oracle's words.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace dbengine {

namespace {

// A fault of the storage under the database, known by SQLite's result code:
// the extended code where it tells more, otherwise the primary one. The text
// is for the person at the screen; SQLite's English words would add nothing.
struct StorageFault {
    int sqliteCode;
    int oracleCode;
    const char* text;
};

// The first is the file removed (CheckNotMoved).
const StorageFault kStorageFaults[] = {
    {SQLITE_READONLY_DBMOVED, OracleFault::FileRemoved,
     "o arquivo do banco de dados foi removido ou movido enquanto estava aberto"},
    {SQLITE_READONLY, OracleFault::ReadOnly, "o banco de dados está aberto somente para leitura"},
    {SQLITE_FULL, OracleFault::NoSpace, "não há espaço em disco para gravar no banco de dados"},
    {SQLITE_IOERR, OracleFault::IOError, "erro de leitura ou gravação no arquivo do banco de dados"},
    {SQLITE_CORRUPT, OracleFault::BlockCorrupted, "bloco de dados corrompido no arquivo do banco de dados"},
    {SQLITE_NOTADB, OracleFault::BlockCorrupted,
     "bloco de dados corrompido: o arquivo não tem o cabeçalho de um banco de dados"},
    {SQLITE_BUSY, OracleFault::ResourceBusy,
     "recurso ocupado: outra sessão mantém o banco de dados bloqueado e não o liberou a tempo"},
    {SQLITE_LOCKED, OracleFault::ResourceBusy, "recurso ocupado: a tabela está bloqueada por outro comando"},
    {SQLITE_CANTOPEN, OracleFault::CannotOpen, "não foi possível abrir o arquivo do banco de dados"},
};

// A copy or a restore over the open file; the connection's code for a
// file that is no longer the one it opened.
const StorageFault kOverwritten = {SQLITE_READONLY_DBMOVED, OracleFault::FileRemoved,
                                   "o arquivo do banco de dados foi sobrescrito por outro programa enquanto estava "
                                   "aberto: feche-o e abra-o de novo"};

const StorageFault kTruncated = {SQLITE_CORRUPT, OracleFault::FileTruncated,
                                 "o arquivo do banco de dados está truncado: é menor do que o seu cabeçalho indica"};

unsigned BigEndian(const unsigned char* p, int bytes) {
    unsigned v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

// With a write-ahead log, the pages the log holds are newer than the file's
// and a checkpoint cut off leaves the file short of them: the file's header
// tells the size it must have only while the log is empty.
bool LogHoldsPages(sqlite3* db) { return LogBytes(db) > 0; }

// A file cut short reads as a malformed one; its header still tells the size
// it had (the page count is valid while the change counter at 24 matches the
// one at 92).
bool IsTruncated(sqlite3* db) {
    if (LogHoldsPages(db)) return false;
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return false;
    unsigned char header[100];
    sqlite3_int64 size = 0;
    if (file->pMethods->xRead(file, header, sizeof header, 0) != SQLITE_OK ||
        file->pMethods->xFileSize(file, &size) != SQLITE_OK || std::memcmp(header, "SQLite format 3", 16) != 0)
        return false;
    unsigned pageSize = BigEndian(header + 16, 2);
    if (pageSize == 1) pageSize = 65536;
    unsigned pages = BigEndian(header + 28, 4);
    bool pagesKnown = pages > 0 && std::memcmp(header + 24, header + 92, 4) == 0;
    return pageSize > 0 && (size % pageSize != 0 || (pagesKnown && size < sqlite3_int64(pages) * pageSize));
}

const StorageFault* FindStorageFault(sqlite3* db, int rc) {
    int extendedCode = db ? sqlite3_extended_errcode(db) : rc;
    const StorageFault* found = nullptr;
    for (const StorageFault& f : kStorageFaults) {
        if (f.sqliteCode == extendedCode) {
            found = &f;
            break;
        }
        if (!found && f.sqliteCode == (extendedCode & 0xff)) found = &f;
    }
    if (found && found->sqliteCode == SQLITE_CORRUPT && db && IsTruncated(db)) return &kTruncated;
    return found;
}

std::string StorageFaultText(const StorageFault& fault) {
    char code[16];
    std::snprintf(code, sizeof code, "ORA-%05d: ", fault.oracleCode);
    return code + std::string(fault.text);
}

// The person at the screen is told which file: a host may have several.
std::string StorageFaultText(const StorageFault& fault, sqlite3* db) {
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    return StorageFaultText(fault) + (file && *file ? std::string(" (arquivo ") + file + ")" : std::string());
}

// What follows Oracle's words: SQLite's are never shown, its subject (what
// follows its words: a name) may be.
enum class Detail {
    Subject,  // names an object or a column
    Words,    // the row's words only: SQLite's message quotes the refused statement (a literal may be a secret)
    None,     // Oracle's words say it all
};

struct OracleError {
    const char* sqliteText;  // how SQLite's message starts or what it holds
    const char* oracle;
    const char* words = nullptr;  // in Portuguese, the screen's language, in parentheses after Oracle's
    Detail detail = Detail::Subject;
};

// Deeper or longer than SQLite parses (its parser's stack, its expression
// tree of 1,000 levels, which a chain of a thousand ORs reaches, its 500
// terms of a compound query), though the server would take it.
constexpr const char* kUnimplemented = "ORA-03001: unimplemented feature";
constexpr const char* kTooDeep = "expressões aninhadas ou encadeadas além do que o banco de dados processa";

// The messages of SQLite's parser and of its machine that a typed criterion
// can reach.
const OracleError kOracleErrors[] = {
    {"no such table", "ORA-00942: table or view does not exist", "tabela inexistente"},
    {"no such view", "ORA-00942: table or view does not exist", "visão inexistente"},
    {"UNIQUE constraint failed", "ORA-00001: unique constraint violated", "valor repetido em"},
    {"NOT NULL constraint failed", "ORA-01400: cannot insert NULL", "campo sem valor"},
    {"CHECK constraint failed", "ORA-02290: check constraint violated", "restrição violada"},
    {"no such column", "ORA-00904: invalid identifier", "coluna inexistente"},
    {"no such function", "ORA-00904: invalid identifier", "função inexistente"},
    {"ambiguous column name", "ORA-00918: column ambiguously defined", "coluna de mais de uma tabela"},
    // A view or check of the file that draws from a sequence.
    {"unsafe use of ORA_NEXTVAL", "ORA-02287: sequence number not allowed here", nullptr, Detail::None},
    {"unsafe use of ORA_CURRVAL", "ORA-02287: sequence number not allowed here", nullptr, Detail::None},
    {"already exists", "ORA-00955: name is already used by an existing object", nullptr, Detail::None},
    {"datatype mismatch", "ORA-00932: inconsistent datatypes", nullptr, Detail::None},
    {"do not have the same number of result columns", "ORA-01789: query block has incorrect number of result columns",
     nullptr, Detail::None},
    {"syntax error", "ORA-00900: invalid SQL statement", "erro de sintaxe", Detail::Words},
    {"unrecognized token", "ORA-00911: invalid character", "símbolo não reconhecido", Detail::Words},
    {"incomplete input", "ORA-00900: invalid SQL statement", "comando incompleto", Detail::Words},
    // A list where one value stands: the comma of a number typed into the
    // text, "= 1946,1".
    {"row value misused", "ORA-00907: missing right parenthesis", nullptr, Detail::None},
    {"IN(...) element has", "ORA-00913: too many values", nullptr, Detail::None},
    {"sub-select returns", "ORA-00913: too many values", nullptr, Detail::None},
    {"Expression tree is too large", kUnimplemented, kTooDeep, Detail::Words},
    {"parser stack overflow", kUnimplemented, kTooDeep, Detail::Words},
    {"too many terms in compound SELECT", kUnimplemented,
     "consultas unidas por UNION além do que o banco de dados processa", Detail::Words},
    {"wrong number of arguments to function", "ORA-00909: invalid number of arguments", "número errado de argumentos"},
    {"DISTINCT aggregates must have exactly one argument", "ORA-00909: invalid number of arguments", nullptr,
     Detail::None},
    {"misuse of aggregate function", "ORA-00934: group function is not allowed here", "função de grupo fora de lugar"},
    {"misuse of aggregate", "ORA-00934: group function is not allowed here", "função de grupo fora de lugar"},
    {"aggregate functions are not allowed", "ORA-00934: group function is not allowed here", nullptr, Detail::None},
    {"ORDER BY term out of range", "ORA-01785: ORDER BY item must be the number of a SELECT-list expression", nullptr,
     Detail::None},
    {"ORDER BY term does not match any column",
     "ORA-01785: ORDER BY item must be the number of a SELECT-list expression", nullptr, Detail::None},
    {"GROUP BY term out of range", "ORA-00979: not a GROUP BY expression", nullptr, Detail::None},
    {"too many columns", "ORA-01792: maximum number of columns in a table or view is 1000", nullptr, Detail::None},
    {"no tables specified", "ORA-00923: FROM keyword not found where expected", nullptr, Detail::None},
    {"integer overflow", "ORA-01426: numeric overflow", nullptr, Detail::None},
    // The authorizer refused a protected column.
    {"is prohibited", "ORA-01031: insufficient privileges", nullptr, Detail::None},
    {"not authorized", "ORA-01031: insufficient privileges", nullptr, Detail::None},
    // A registered function could not get the memory for its result.
    {"out of memory", "ORA-04030: out of process memory", nullptr, Detail::None},
};

// What follows SQLite's words in its message, as "no such column: X" names X.
std::string SubjectAfter(const std::string& detail, const char* sqliteText) {
    const std::size_t at = detail.find(sqliteText) + std::strlen(sqliteText);
    const std::size_t from = detail.find_first_not_of(": ", at);
    return from == std::string::npos ? std::string() : detail.substr(from);
}

std::string OracleTextOf(const OracleError& e, const std::string& detail, bool quotesLiteral) {
    if (e.detail == Detail::None) return e.oracle;
    const std::string subject = e.detail == Detail::Subject && !quotesLiteral ? SubjectAfter(detail, e.sqliteText) : "";
    return std::string(e.oracle) + " (" + e.words + (subject.empty() ? "" : ": " + subject) + ")";
}

// A message no row above knows, by SQLite's result code.
struct CodeError {
    int sqliteCode;
    const char* oracle;
};
const CodeError kCodeErrors[] = {
    {SQLITE_NOMEM, "ORA-04030: out of process memory"},
    {SQLITE_TOOBIG, "ORA-00910: specified length too long for its datatype"},
    {SQLITE_RANGE, "ORA-01036: illegal variable name/number"},
    {SQLITE_AUTH, "ORA-01031: insufficient privileges"},
    {SQLITE_PERM, "ORA-01031: insufficient privileges"},
    {SQLITE_MISMATCH, "ORA-00932: inconsistent datatypes"},
    {SQLITE_CONSTRAINT, "ORA-02290: check constraint violated"},
};

bool IsDelete(sqlite3_stmt* stmt) {
    const char* sql = stmt ? sqlite3_sql(stmt) : nullptr;
    return sql && std::strncmp(sql, "DELETE", 6) == 0;
}

std::string OracleText(const std::string& detail, int rc, bool deleting) {
    // The engine's own functions raise Oracle's messages.
    if (detail.compare(0, 4, "ORA-") == 0) return detail;
    if (detail.find("FOREIGN KEY constraint failed") != std::string::npos)
        return deleting ? "ORA-02292: integrity constraint violated - child record found (há registros que dependem "
                          "deste)"
                        : "ORA-02291: integrity constraint violated - parent key not found (o código não está "
                          "cadastrado)";
    // A name SQLite quotes may be a column name made of a literal.
    const bool quotesLiteral = detail.find('\'') != std::string::npos;
    for (const OracleError& e : kOracleErrors)
        if (detail.find(e.sqliteText) != std::string::npos) return OracleTextOf(e, detail, quotesLiteral);
    for (const CodeError& e : kCodeErrors)
        if (e.sqliteCode == (rc & 0xff)) return e.oracle;
    // What the engine cannot tell apart is its own fault, never the user's
    // statement: the code tells it to whoever mends it.
    return "ORA-00600: internal error code, arguments: [sqlite " + std::to_string(rc) + "]";
}

}  // namespace

long long LogBytes(sqlite3* db) {
    sqlite3_file* log = nullptr;
    sqlite3_int64 size = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log || !log->pMethods ||
        log->pMethods->xFileSize(log, &size) != SQLITE_OK)
        return 0;
    return size;
}

EDBEngineError SqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt) {
    // Only the connection's call limit interrupts a statement.
    if (rc == SQLITE_INTERRUPT) return EDBEngineError("ORA-02393: exceeded call limit on CPU usage");
    if (const StorageFault* fault = FindStorageFault(db, rc)) return EDBEngineError(StorageFaultText(*fault, db));
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // A check constraint named with Oracle's message (the column lengths the
    // translator adds) speaks for itself.
    const std::string namedCheck = "CHECK constraint failed: ORA-";
    if (detail.compare(0, namedCheck.size(), namedCheck) == 0)
        return EDBEngineError(detail.substr(namedCheck.size() - 4));
    return EDBEngineError(OracleText(detail, db ? sqlite3_extended_errcode(db) : rc, IsDelete(stmt)));
}

void CheckNotTruncated(sqlite3* db) {
    if (IsTruncated(db)) throw EDBEngineError(StorageFaultText(kTruncated, db));
}

void CheckNotMoved(Connection::Impl& connection) {
    if (FilesMoved(connection))
        throw EDBEngineError(StorageFaultText(connection.overwritten ? kOverwritten : kStorageFaults[0], connection.db));
}

void RaiseSqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt) {
    EDBEngineError error = SqliteError(db, rc, stmt);
    if (stmt) sqlite3_reset(stmt);
    throw error;
}

}  // namespace dbengine
