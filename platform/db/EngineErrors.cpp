// SQLite's result codes as the engine's errors: storage faults by their
// code, a file cut short, and the rest in Oracle's words.

#include "platform/db/EngineImpl.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

namespace {

Connection::Impl::FileIdentity IdentityOf(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0) return {};
    return {static_cast<unsigned long long>(status.st_dev), static_cast<unsigned long long>(status.st_ino)};
}

bool operator==(const Connection::Impl::FileIdentity& a, const Connection::Impl::FileIdentity& b) {
    return a.device == b.device && a.inode == b.inode;
}

// Empty for a temporary database, which has neither.
std::string LogPath(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    return file && *file ? sqlite3_filename_wal(file) : "";
}
std::string IndexPath(sqlite3* db) {
    const char* file = sqlite3_db_filename(db, "main");
    return file && *file ? file + std::string("-shm") : "";
}

}  // namespace

namespace {

unsigned Word(const std::string& bytes, std::size_t at, bool bigEndian = true) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return bigEndian ? BigEndian(p, 4)
                     : unsigned(p[0]) | unsigned(p[1]) << 8 | unsigned(p[2]) << 16 | unsigned(p[3]) << 24;
}

// SQLite's checksum of a log's header and frames, chained over them.
struct LogChecksum {
    bool bigEndian;
    unsigned s1 = 0, s2 = 0;
    void Add(const std::string& bytes, std::size_t from, std::size_t count) {
        for (std::size_t at = from; at + 8 <= from + count; at += 8) {
            s1 += Word(bytes, at, bigEndian) + s2;
            s2 += Word(bytes, at + 4, bigEndian) + s1;
        }
    }
    bool Matches(const std::string& bytes, std::size_t at) const {
        return Word(bytes, at) == s1 && Word(bytes, at + 4) == s2;
    }
};

// Page 1 as a frame of the log holds it: SQLite writes its change counter
// (at 24) as the one of the page 1 it read, or one more, and its schema
// cookie (at 40) grows with every change of a definition. The stamp (the
// user version, at 60) is the driver's mark of its definitions, never
// taken away once written.
struct FirstPage {
    unsigned counter = 0, cookie = 0, stamp = 0;
    std::string body;  // past the header: the root of the definitions' table
};

FirstPage FirstPageOf(const std::string& bytes, std::size_t at, unsigned pageSize) {
    return {Word(bytes, at + 24), Word(bytes, at + 40), Word(bytes, at + 60), bytes.substr(at + 100, pageSize - 100)};
}

// What the committed frames of a log say of the database they belong to.
struct LogFacts {
    bool hasCommit = false;
    unsigned pageSize = 0;
    unsigned committedPages = 0;  // the database's size at its last commit
    std::vector<FirstPage> firstPages;  // its committed images of page 1, oldest first
    std::set<unsigned> pages;           // the pages it holds committed images of
};

// A file read through SQLite's own handles, never a descriptor of the
// engine's: closing any descriptor of a file drops every POSIX lock the
// process holds on it, the shared lock of each connection included.
class SqliteFileReader {
public:
    // The database file the connection opened.
    explicit SqliteFileReader(sqlite3* db) {
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file_) != SQLITE_OK || !file_ ||
            !file_->pMethods)
            file_ = nullptr;
    }
    // Its log, opened read-only through the connection's file layer (which
    // keeps no lock on a log); none while the file has no log.
    SqliteFileReader(sqlite3* db, const std::string& logPath) : logPath_(logPath) {
        sqlite3_vfs* vfs = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &vfs) != SQLITE_OK || !vfs) return;
        owned_.reset(static_cast<sqlite3_file*>(::operator new(static_cast<std::size_t>(vfs->szOsFile))));
        std::memset(owned_.get(), 0, static_cast<std::size_t>(vfs->szOsFile));
        int flags = 0;
        if (vfs->xOpen(vfs, logPath_.c_str(), owned_.get(), SQLITE_OPEN_READONLY | SQLITE_OPEN_WAL, &flags) ==
            SQLITE_OK)
            file_ = owned_.get();
    }
    ~SqliteFileReader() {
        if (owned_ && owned_->pMethods) owned_->pMethods->xClose(owned_.get());
    }
    SqliteFileReader(const SqliteFileReader&) = delete;
    SqliteFileReader& operator=(const SqliteFileReader&) = delete;

    // The bytes at the offset, all of them or false.
    bool Read(std::string& bytes, long long offset) const {
        return file_ && file_->pMethods->xRead(file_, bytes.data(), static_cast<int>(bytes.size()), offset) == SQLITE_OK;
    }
    long long Size() const {
        sqlite3_int64 size = 0;
        return file_ && file_->pMethods->xFileSize(file_, &size) == SQLITE_OK ? size : 0;
    }

private:
    struct Deleter {
        void operator()(sqlite3_file* f) const { ::operator delete(f); }
    };
    std::string logPath_;  // the layer keeps the name while the file is open
    std::unique_ptr<sqlite3_file, Deleter> owned_;
    sqlite3_file* file_ = nullptr;
};

// Frame by frame, as SQLite reads it when it recovers the log: a frame
// counts while its salts are the header's and its checksum holds.
LogFacts ReadLog(const SqliteFileReader& log) {
    LogFacts facts;
    constexpr std::size_t kHeader = 32, kFrameHeader = 24;
    std::string header(kHeader, '\0');
    if (!log.Read(header, 0) || (Word(header, 0) & ~1u) != 0x377f0682u) return facts;
    LogChecksum sum{(Word(header, 0) & 1u) != 0};
    sum.Add(header, 0, 24);
    const unsigned pageSize = Word(header, 8) == 1 ? 65536 : Word(header, 8);
    if (!sum.Matches(header, 24) || pageSize < 512 || pageSize > 65536) return facts;
    std::size_t committedFirstPages = 0;
    std::set<unsigned> pagesSeen;  // also those of a transaction not yet committed
    std::string frame(kFrameHeader + pageSize, '\0');
    for (long long at = kHeader; log.Read(frame, at); at += static_cast<long long>(frame.size())) {
        if (Word(frame, 8) != Word(header, 16) || Word(frame, 12) != Word(header, 20)) break;
        sum.Add(frame, 0, 8);
        sum.Add(frame, kFrameHeader, pageSize);
        if (!sum.Matches(frame, 16)) break;
        if (Word(frame, 0) == 1) facts.firstPages.push_back(FirstPageOf(frame, kFrameHeader, pageSize));
        pagesSeen.insert(Word(frame, 0));
        if (const unsigned pages = Word(frame, 4); pages != 0) {
            facts.hasCommit = true, facts.pageSize = pageSize, facts.committedPages = pages;
            committedFirstPages = facts.firstPages.size();
            facts.pages.merge(pagesSeen);
            pagesSeen.clear();
        }
    }
    // Those of a transaction the log holds no commit of are none.
    facts.firstPages.resize(committedFirstPages);
    return facts;
}

// The file's page 1 is the one the log's first image of it was made from
// (the same change counter, or one less, and a schema no newer, the same
// definitions where it is as old), or one of the log's images that a
// checkpoint copied (the same counter and the same definitions). Without an
// image of page 1 the log changed no size and no definition.
bool FirstPageFromLog(const FirstPage& file, unsigned filePages, const LogFacts& facts) {
    if (facts.firstPages.empty()) return filePages == 0 || filePages == facts.committedPages;
    if (file.stamp != 0 && std::any_of(facts.firstPages.begin(), facts.firstPages.end(),
                                       [](const FirstPage& image) { return image.stamp == 0; }))
        return false;
    const FirstPage& first = facts.firstPages.front();
    if ((file.counter == first.counter || file.counter + 1 == first.counter) && file.cookie <= first.cookie &&
        (file.cookie < first.cookie || file.body == first.body))
        return true;
    return std::any_of(facts.firstPages.begin(), facts.firstPages.end(), [&](const FirstPage& image) {
        return image.counter == file.counter && image.cookie == file.cookie && image.body == file.body;
    });
}

// A page past the file's end is only in the log: a database grows by its
// new pages written there, and a checkpoint writes the file up to them.
bool HoldsPagesPastTheFile(const LogFacts& facts, unsigned long long filePages) {
    for (unsigned long long page = filePages + 1; page <= facts.committedPages; ++page)
        if (!facts.pages.contains(static_cast<unsigned>(page))) return false;
    return true;
}

// Read the file first: a checkpoint only ever makes it newer than what
// the log held when it was read.
bool IsForeignLog(sqlite3* db, const std::string& logPath) {
    const SqliteFileReader file(db);
    std::string header(100, '\0');
    if (!file.Read(header, 0) || header.compare(0, 16, std::string("SQLite format 3\0", 16)) != 0) return false;
    const unsigned stored = BigEndian(reinterpret_cast<const unsigned char*>(header.data()) + 16, 2);
    const unsigned pageSize = stored == 1 ? 65536 : stored;
    std::string firstPage(pageSize, '\0');
    if (!file.Read(firstPage, 0)) return false;
    const LogFacts facts = ReadLog(SqliteFileReader(db, logPath));
    if (!facts.hasCommit) return false;
    const auto fileSize = static_cast<unsigned long long>(file.Size());
    // The header's page count holds while the counter at 92 is the one at 24.
    const unsigned filePages = Word(header, 92) == Word(header, 24) ? Word(header, 28) : 0;
    return pageSize != facts.pageSize || fileSize / facts.pageSize > facts.committedPages ||
           !HoldsPagesPastTheFile(facts, fileSize / facts.pageSize) ||
           !FirstPageFromLog(FirstPageOf(firstPage, 0, pageSize), filePages, facts);
}

// The file's size and time of change, and each page's hash when either
// differs from what was noted; nothing for a temporary database.
Connection::Impl::FileContent ContentOf(sqlite3* db, const Connection::Impl::FileContent& noted) {
    const char* name = sqlite3_db_filename(db, "main");
    struct stat status {};
    if (!name || !*name || stat(name, &status) != 0) return {};
    Connection::Impl::FileContent content{static_cast<long long>(status.st_size),
                                          static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL +
                                              status.st_mtim.tv_nsec,
                                          {},
                                          {}};
    if (content.size == noted.size && content.changedNanoseconds == noted.changedNanoseconds) return noted;
    const SqliteFileReader file(db);
    std::string header(100, '\0');
    if (content.size < 100 || !file.Read(header, 0)) return content;
    const unsigned stored = BigEndian(reinterpret_cast<const unsigned char*>(header.data()) + 16, 2);
    std::string page(stored == 1 ? 65536 : stored, '\0');
    for (long long at = 0; at + static_cast<long long>(page.size()) <= content.size && file.Read(page, at);
         at += static_cast<long long>(page.size()))
        content.pages.push_back(std::hash<std::string>{}(page));
    return content;
}

// The header of the log's shared index and its checkpoint mark, as this
// connection maps them; empty while it maps none.
std::string LogIndexOf(sqlite3* db) {
    sqlite3_file* file = nullptr;
    void volatile* index = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods ||
        file->pMethods->iVersion < 2 || file->pMethods->xShmMap(file, 0, 32768, 0, &index) != SQLITE_OK || !index)
        return {};
    constexpr std::size_t kHeader = 48, kBackfilled = 96;
    const auto* bytes = static_cast<const volatile char*>(index);
    std::string copy(kHeader + 4, '\0');
    for (std::size_t i = 0; i < kHeader; ++i) copy[i] = bytes[i];
    for (std::size_t i = 0; i < 4; ++i) copy[kHeader + i] = bytes[kBackfilled + i];
    return copy;
}

// The hashes of every image of each page the log holds, of this generation
// or an earlier one: a checkpoint copies such images into the file.
std::map<unsigned, std::set<std::size_t>> LogImages(sqlite3* db) {
    std::map<unsigned, std::set<std::size_t>> images;
    const SqliteFileReader log(db, LogPath(db));
    std::string header(32, '\0');
    if (!log.Read(header, 0) || (Word(header, 0) & ~1u) != 0x377f0682u) return images;
    const unsigned pageSize = Word(header, 8) == 1 ? 65536 : Word(header, 8);
    if (pageSize < 512 || pageSize > 65536) return images;
    std::string frame(24 + pageSize, '\0');
    for (long long at = 32; log.Read(frame, at); at += static_cast<long long>(frame.size()))
        images[Word(frame, 0)].insert(std::hash<std::string_view>{}(std::string_view(frame).substr(24)));
    return images;
}

// The pages of the file that differ from what was noted, by number.
std::vector<unsigned> ChangedPages(const Connection::Impl::FileContent& now,
                                   const Connection::Impl::FileContent& noted) {
    std::vector<unsigned> changed;
    for (std::size_t page = 0; page < now.pages.size(); ++page)
        if (page >= noted.pages.size() || now.pages[page] != noted.pages[page])
            changed.push_back(static_cast<unsigned>(page + 1));
    return changed;
}

// SQLite writes the file, while it is open, only to copy into it the
// images its log holds, and marks each checkpoint in the shared index: a
// page changed with the index as it was, or to what no image of the log
// holds while the log is of the same generation (its salts, at 32 of the
// index), was written by a program that ignores SQLite's locks (a copy, a
// restore) over the file in place, under the same name and inode. A log
// started again since cannot tell (its images may be gone): the change is
// taken as SQLite's.
bool OverwrittenInPlace(Connection::Impl& connection) {
    Connection::Impl::FileContent now = ContentOf(connection.db, connection.content);
    now.logIndex = LogIndexOf(connection.db);
    const Connection::Impl::FileContent& noted = connection.content;
    const std::vector<unsigned> changed = ChangedPages(now, noted);
    if (!changed.empty() && !now.logIndex.empty()) {
        if (now.logIndex == noted.logIndex) return true;
        const auto salts = [](const std::string& index) { return index.size() < 40 ? index : index.substr(32, 8); };
        const bool noLogThen = noted.logIndex.size() >= 20 && Word(noted.logIndex, 16, false) == 0;
        if (salts(now.logIndex) == salts(noted.logIndex) || noLogThen) {
            const std::map<unsigned, std::set<std::size_t>> images = LogImages(connection.db);
            for (const unsigned page : changed) {
                const auto found = images.find(page);
                if (found == images.end() || !found->second.contains(now.pages[page - 1])) return true;
            }
        }
    }
    connection.content = std::move(now);
    return false;
}

}  // namespace

void NoteLogFiles(Connection::Impl& connection) {
    if (sqlite3_db_readonly(connection.db, "main") != 0) return;
    connection.logIdentity = IdentityOf(LogPath(connection.db));
    connection.indexIdentity = IdentityOf(IndexPath(connection.db));
    connection.content = ContentOf(connection.db, connection.content);
    connection.content.logIndex = LogIndexOf(connection.db);
}

int AfterCommit(void* connection, sqlite3* db, const char* name, int logPages) {
    // SQLite's own mark, which this hook takes the place of.
    constexpr int kCheckpointPages = 1000;
    if (logPages >= kCheckpointPages) sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    FilesMoved(*static_cast<Connection::Impl*>(connection));
    return SQLITE_OK;
}

bool FilesMoved(Connection::Impl& connection) {
    if (connection.filesMoved) return true;
    sqlite3* db = connection.db;
    int moved = 0;
    const auto replaced = [](const Connection::Impl::FileIdentity& noted, const std::string& path) {
        return noted.inode != 0 && !(IdentityOf(path) == noted);
    };
    connection.filesMoved =
        (sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved) ||
        replaced(connection.logIdentity, LogPath(db)) || replaced(connection.indexIdentity, IndexPath(db));
    if (!connection.filesMoved && connection.content.size >= 0) {
        // Another program's checkpoint may be writing the file as it is read.
        connection.overwritten = OverwrittenInPlace(connection) && OverwrittenInPlace(connection);
        connection.filesMoved = connection.overwritten;
    }
    return connection.filesMoved;
}

void CheckNotMoved(Connection::Impl& connection) {
    if (FilesMoved(connection))
        throw EDBEngineError(StorageFaultText(connection.overwritten ? kOverwritten : kStorageFaults[0], connection.db));
}

void RefuseForeignLog(sqlite3* db) {
    const char* name = sqlite3_db_filename(db, "main");
    if (!name || !*name) return;
    const std::string file = name, log = LogPath(db);
    // Another program's restart of the log while it is read shows a log cut
    // short for a moment: only a log foreign twice is.
    if (!IsForeignLog(db, log) || !IsForeignLog(db, log)) return;
    throw EDBEngineError("ORA-00341: o arquivo de log " + log + " não é o do banco de dados " + file +
                         ": remova-o ou ponha ao lado do banco de dados o log que é dele");
}

void RaiseSqliteError(sqlite3* db, int rc, sqlite3_stmt* stmt) {
    EDBEngineError error = SqliteError(db, rc, stmt);
    if (stmt) sqlite3_reset(stmt);
    throw error;
}

}  // namespace dbengine
