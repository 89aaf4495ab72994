// SQLite's result codes as the engine's errors: storage faults by their
// code, a file cut short, and the rest in Oracle's words.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>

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
bool LogHoldsPages(sqlite3* db) {
    sqlite3_file* log = nullptr;
    sqlite3_int64 size = 0;
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) == SQLITE_OK && log && log->pMethods &&
           log->pMethods->xFileSize(log, &size) == SQLITE_OK && size > 0;
}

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

struct OracleError {
    const char* sqliteText;  // how SQLite's message starts or what it holds
    const char* oracle;
    // SQLite's message quotes the refused statement (a literal may be a
    // secret): only its own words are kept.
    bool quotesStatement = false;
};

bool IsDelete(sqlite3_stmt* stmt) {
    const char* sql = stmt ? sqlite3_sql(stmt) : nullptr;
    return sql && std::strncmp(sql, "DELETE", 6) == 0;
}

std::string OracleText(const std::string& detail, bool deleting) {
    static const OracleError errors[] = {
        {"no such table", "ORA-00942: table or view does not exist"},
        {"no such view", "ORA-00942: table or view does not exist"},
        {"UNIQUE constraint failed", "ORA-00001: unique constraint violated"},
        {"NOT NULL constraint failed", "ORA-01400: cannot insert NULL"},
        {"CHECK constraint failed", "ORA-02290: check constraint violated"},
        {"no such column", "ORA-00904: invalid identifier"},
        {"no such function", "ORA-00904: invalid identifier"},
        {"ambiguous column name", "ORA-00918: column ambiguously defined"},
        // A view or check of the file that draws from a sequence.
        {"unsafe use of ORA_NEXTVAL", "ORA-02287: sequence number not allowed here"},
        {"unsafe use of ORA_CURRVAL", "ORA-02287: sequence number not allowed here"},
        {"already exists", "ORA-00955: name is already used by an existing object"},
        {"datatype mismatch", "ORA-00932: inconsistent datatypes"},
        {"do not have the same number of result columns",
         "ORA-01789: query block has incorrect number of result columns"},
        {"syntax error", "ORA-00900: invalid SQL statement", true},
        {"unrecognized token", "ORA-00911: invalid character", true},
        {"incomplete input", "ORA-00900: invalid SQL statement"},
        // Shallower than the translator refuses, still deeper than SQLite parses.
        {"parser stack overflow",
         "The statement nests its expressions deeper than the database parses (each operator of a chain such as "
         "1 + 1 + 1 adds a level)"},
        // The authorizer refused a protected column.
        {"is prohibited", "ORA-01031: insufficient privileges"},
        {"not authorized", "ORA-01031: insufficient privileges"},
        // A registered function could not get the memory for its result.
        {"out of memory", "ORA-04030: out of process memory"},
    };
    if (detail.find("FOREIGN KEY constraint failed") != std::string::npos)
        return std::string(deleting ? "ORA-02292: integrity constraint violated - child record found"
                                    : "ORA-02291: integrity constraint violated - parent key not found") +
               " (" + detail + ")";
    // A name SQLite quotes may be a column name made of a literal.
    const bool quotesLiteral = detail.find('\'') != std::string::npos;
    for (const OracleError& e : errors)
        if (detail.find(e.sqliteText) != std::string::npos)
            return std::string(e.oracle) + " (" + (e.quotesStatement || quotesLiteral ? e.sqliteText : detail) + ")";
    return detail;
}

}  // namespace

EDBEngineError SqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt) {
    // Only the connection's call limit interrupts a statement.
    if (rc == SQLITE_INTERRUPT) return EDBEngineError("ORA-02393: exceeded call limit on CPU usage");
    if (const StorageFault* fault = FindStorageFault(db, rc)) return EDBEngineError(StorageFaultText(*fault));
    std::string detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    // A check constraint named with Oracle's message (the column lengths the
    // translator adds) speaks for itself.
    const std::string namedCheck = "CHECK constraint failed: ORA-";
    if (detail.compare(0, namedCheck.size(), namedCheck) == 0)
        return EDBEngineError(detail.substr(namedCheck.size() - 4));
    return EDBEngineError(OracleText(detail, IsDelete(stmt)));
}

void CheckNotTruncated(sqlite3* db) {
    if (IsTruncated(db)) throw EDBEngineError(StorageFaultText(kTruncated));
}

void CheckNotMoved(sqlite3* db) {
    int moved = 0;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved)
        throw EDBEngineError(StorageFaultText(kStorageFaults[0]));
}

void RaiseSqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt) {
    EDBEngineError error = SqliteError(db, rc, stmt);
    if (stmt) sqlite3_reset(stmt);
    throw error;
}

}  // namespace dbengine
