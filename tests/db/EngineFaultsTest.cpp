// Faults of the storage under the engine (disk full, I/O error, read-only,
// removed, corrupt, truncated and locked files), locks held by another
// session, and what errors and the SQL monitor must never show.
// Faults come from SQLite itself: a file layer over the default one that
// fails a write (tests/support/FaultyStorage), and real files spoilt on disk.

#include "platform/db/Engine.h"

#include "tests/db/TestDatabase.h"
#include "tests/support/FaultyStorage.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <thread>
#include <utility>

namespace {

using dbengine::Connection;
using dbengine::EngineSession;

// ------------------------------------------------------ a database file

// Folders of their own, removed with what they hold (journals too).
using testsupport::TempFolder;

Connection& OpenTestDb(const std::string& name, bool create = false) {
    testdb::RegisterOnce();
    return *EngineSession::Default().OpenDatabase("TESTDB", testdb::Params(name, create));
}

constexpr int kSeededRows = 300;

// The test database with rows over many pages, so that spoilt pages are
// read; made once, copied for each test (writing it costs many syncs).
const std::string& SeededFile() {
    static TempFolder folder("engine-faults-seeded");
    static const std::string path = [] {
        std::string file = folder.File("seeded.db");
        Connection& db = OpenTestDb(file, true);
        auto insert = db.Prepare("insert into app.grupo (sequencial, descricao) values (:n, :d)");
        db.StartTransaction();
        for (int n = 1; n <= kSeededRows; ++n) {
            insert->Bind("n", Variant(n));
            insert->Bind("d", Variant("GRUPO DE TESTE " + std::to_string(n)));
            insert->Execute();
        }
        db.Commit();
        insert.reset();
        EngineSession::Default().CloseDatabase(&db);
        return file;
    }();
    return path;
}

// A copy of the seeded database; it closes what it opened and lifts the
// storage's fault.
class DatabaseFile {
public:
    DatabaseFile() : path_(folder_.File("erp.db")) {
        FaultyStorage::Register();
        std::filesystem::copy_file(SeededFile(), path_);
    }
    ~DatabaseFile() {
        FaultyStorage::Reset();
        if (locker_) sqlite3_close(locker_);
        for (Connection* db : opened_) EngineSession::Default().CloseDatabase(db);
    }

    const std::string& Path() const { return path_; }
    // The file opened through SQLite's URI with the given query ("mode=ro").
    std::string Uri(const std::string& query) const { return "file:" + path_ + "?" + query; }
    // The file opened through the storage that fails a call when armed.
    Connection& OpenFaulty() { return Open(Uri(std::string("vfs=") + FaultyStorage::kName)); }

    Connection& Open(const std::string& name) {
        Connection& db = OpenTestDb(name);
        opened_.push_back(&db);
        return db;
    }
    void Close(Connection& db) {
        opened_.erase(std::find(opened_.begin(), opened_.end(), &db));
        EngineSession::Default().CloseDatabase(&db);
    }

    void Overwrite(std::uintmax_t from, std::uintmax_t count) {
        std::fstream f(path_, std::ios::in | std::ios::out | std::ios::binary);
        f.seekp(static_cast<std::streamoff>(from));
        f << std::string(count, '\xA5');
    }
    std::uintmax_t Size() const { return std::filesystem::file_size(path_); }
    static constexpr std::uintmax_t kPageSize = 4096;

    // Another program holding the file's write lock.
    void LockElsewhere() {
        sqlite3_open(path_.c_str(), &locker_);
        sqlite3_exec(locker_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
    }
    void UnlockElsewhere() { sqlite3_exec(locker_, "COMMIT", nullptr, nullptr, nullptr); }

private:
    TempFolder folder_{"engine-faults"};
    std::string path_;
    std::vector<Connection*> opened_;
    sqlite3* locker_ = nullptr;
};

void Read(Connection& db) {
    auto st = db.Prepare("select count(*), max(descricao) from app.grupo");
    st->Execute();
    st->Fetch();
}

void Write(Connection& db) {
    db.Prepare("insert into app.grupo (sequencial, descricao) values (999, 'NOVO')")->Execute();
}

struct Failure {
    int code = 0;
    std::string message = "no error";
};

template <class F> Failure FailureOf(F&& action) {
    try {
        action();
    } catch (const EDBEngineError& e) {
        return {e.OracleCode(), e.Message()};
    }
    return {};
}

// ------------------------------------------------------ storage faults

struct StorageFaultCase {
    const char* what;
    void (*fault)(DatabaseFile&);
    int code;
    const char* words;  // of the Portuguese text
};

TEST(EngineFaults, StorageFaultsAreTheDatabasesErrorsEachWithItsCode) {
    const StorageFaultCase cases[] = {
        {"disk full",
         [](DatabaseFile& f) {
             Connection& db = f.OpenFaulty();
             FaultyStorage::Arm(FaultyStorage::Call::Write, 1, SQLITE_FULL);
             Write(db);
         },
         OracleFault::NoSpace, "não há espaço em disco"},
        {"write fails",
         [](DatabaseFile& f) {
             Connection& db = f.OpenFaulty();
             FaultyStorage::Arm(FaultyStorage::Call::Write, 1);
             Write(db);
         },
         OracleFault::IOError, "erro de leitura ou gravação"},
        {"read-only file", [](DatabaseFile& f) { Write(f.Open(f.Uri("mode=ro"))); }, OracleFault::ReadOnly,
         "somente para leitura"},
        {"file removed while open",
         [](DatabaseFile& f) {
             Connection& db = f.Open(f.Path());
             std::filesystem::remove(f.Path());
             Write(db);
         },
         OracleFault::FileRemoved, "removido"},
        {"log removed while open",
         [](DatabaseFile& f) {
             Connection& db = f.Open(f.Path());
             std::filesystem::remove(f.Path() + "-wal");
             Write(db);
         },
         OracleFault::FileRemoved, "removido"},
        {"index removed while open",
         [](DatabaseFile& f) {
             Connection& db = f.Open(f.Path());
             std::filesystem::remove(f.Path() + "-shm");
             Write(db);
         },
         OracleFault::FileRemoved, "removido"},
        {"log replaced while open, inside a transaction that has read",
         [](DatabaseFile& f) {
             Connection& db = f.Open(f.Path());
             db.StartTransaction();
             Read(db);
             std::filesystem::copy_file(f.Path() + "-wal", f.Path() + "-wal.copy");
             std::filesystem::rename(f.Path() + "-wal.copy", f.Path() + "-wal");
             Write(db);
         },
         OracleFault::FileRemoved, "removido"},
        {"garbage over the header",
         [](DatabaseFile& f) {
             f.Overwrite(0, DatabaseFile::kPageSize);
             f.Open(f.Path());
         },
         OracleFault::BlockCorrupted, "bloco de dados corrompido"},
        {"garbage over the pages of a table",
         [](DatabaseFile& f) {
             f.Overwrite(2 * DatabaseFile::kPageSize, f.Size() - 2 * DatabaseFile::kPageSize);
             Read(f.Open(f.Path()));
         },
         OracleFault::BlockCorrupted, "bloco de dados corrompido"},
        {"truncated at a page",
         [](DatabaseFile& f) {
             std::filesystem::resize_file(f.Path(), f.Size() / 2 / DatabaseFile::kPageSize * DatabaseFile::kPageSize);
             Read(f.Open(f.Path()));
         },
         OracleFault::FileTruncated, "truncado"},
        {"truncated inside a page",
         [](DatabaseFile& f) {
             std::filesystem::resize_file(f.Path(), f.Size() - 100);
             Read(f.Open(f.Path()));
         },
         OracleFault::FileTruncated, "truncado"},
        {"folder missing", [](DatabaseFile& f) { f.Open(f.Path() + ".d/erp.db"); }, OracleFault::CannotOpen,
         "não foi possível abrir"},
        {"locked by another program",
         [](DatabaseFile& f) {
             Connection& db = f.Open(f.Path());
             f.LockElsewhere();
             db.SetLockWait([](int) { return false; });
             Write(db);
         },
         OracleFault::ResourceBusy, "outra sessão"},
    };
    for (const StorageFaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        Failure failure = FailureOf([&] { c.fault(file); });
        EXPECT_EQ(failure.code, c.code) << failure.message;
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "ORA-%05d: ", c.code);
        EXPECT_EQ(failure.message.rfind(prefix, 0), 0u) << failure.message;
        EXPECT_NE(failure.message.find(c.words), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find(file.Path()), std::string::npos) << "names the file: " << failure.message;
    }
}

// ------------------------------------------------------ another program's save

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// SQLite's backup from one file to the other, as sqlite3's .backup and
// .restore make it.
void CopyThroughSqlite(const std::string& from, const std::string& to) {
    sqlite3* source = nullptr;
    sqlite3* target = nullptr;
    sqlite3_open(from.c_str(), &source);
    sqlite3_open(to.c_str(), &target);
    sqlite3_backup* copy = sqlite3_backup_init(target, "main", source, "main");
    EXPECT_EQ(sqlite3_backup_step(copy, -1), SQLITE_DONE);
    EXPECT_EQ(sqlite3_backup_finish(copy), SQLITE_OK);
    sqlite3_close(target);
    sqlite3_close(source);
}

// The first column of the first row, as another program reads it.
std::string FirstValue(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
    std::string value = sqlite3_step(st) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) : "";
    sqlite3_finalize(st);
    sqlite3_close(db);
    return value;
}

void ThroughSqlite(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What a session of another program (tests/db/OtherSession.cpp, a process of
// its own) prints of a statement: its rows' first column, or its error.
std::string InAnotherProgram(const std::string& file, const std::string& sql) {
    const std::string output = file + ".out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const char* const argv[] = {DB_OTHER_SESSION, file.c_str(), sql.c_str(), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, DB_OTHER_SESSION, &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child) return "not started";
    std::ifstream in(output);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(EngineFaults, ASessionWhoseLogOrIndexWasReplacedNeitherReadsStaleRowsNorLosesAnothersSave) {
    const struct {
        const char* what;
        void (*replace)(const std::string& path);
    } cases[] = {
        {"index removed", [](const std::string& path) { std::filesystem::remove(path + "-shm"); }},
        {"log and index removed",
         [](const std::string& path) {
             std::filesystem::remove(path + "-shm");
             std::filesystem::remove(path + "-wal");
         }},
        {"index replaced by a copy",
         [](const std::string& path) {
             std::filesystem::copy_file(path + "-shm", path + "-shm.copy");
             std::filesystem::rename(path + "-shm.copy", path + "-shm");
         }},
    };
    const std::string saved = "select descricao from app.grupo where sequencial = 999";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        Connection& host = file.Open(file.Path());
        Read(host);
        c.replace(file.Path());
        EXPECT_EQ(InAnotherProgram(file.Path(), "insert into app.grupo (sequencial, descricao) values (999, 'NOVO')"),
                  "");
        EXPECT_EQ(InAnotherProgram(file.Path(), saved), "NOVO\n");

        // Once refused, every later statement is, until it is opened again.
        for (const auto& statement : {Read, Read, Write}) {
            const Failure refused = FailureOf([&] { statement(host); });
            EXPECT_EQ(refused.code, OracleFault::FileRemoved) << refused.message;
            EXPECT_NE(refused.message.find(file.Path()), std::string::npos) << refused.message;
        }
        file.Close(host);

        EXPECT_EQ(InAnotherProgram(file.Path(), saved), "NOVO\n");
        EXPECT_EQ(InAnotherProgram(file.Path(), "select count(*) from app.grupo"),
                  std::to_string(kSeededRows + 1) + "\n");
    }
}

// What another program does to the file while a session has it open and
// has saved, after another program's checkpoint the session has seen: all
// that SQLite does stays served and every save kept; a file written in place
// (the same inode) with a state the session cannot see, or cut shorter, is
// refused at the session's next statement and every later one, never
// answered "ok".
TEST(EngineFaults, AFileOverwrittenInPlaceIsRefusedAndAnotherProgramsSaveOrCheckpointIsServed) {
    const std::string otherSave = "INSERT INTO \"APP.GRUPO\" (SEQUENCIAL, DESCRICAO) VALUES (998, 'OUTRO');";
    // A copy that this system saved further, in a session of its own.
    const auto savedFurther = [](const std::string& copy) {
        Connection& db = OpenTestDb(copy);
        db.Prepare("insert into app.grupo (sequencial, descricao) values (996, 'DA COPIA')")->Execute();
        db.Prepare("update app.grupo set descricao = 'DE NOVO' where sequencial = 996")->Execute();
        EngineSession::Default().CloseDatabase(&db);
    };
    const struct {
        const char* what;
        // The file, and a backup of it made before the session's save.
        std::function<void(const std::string& file, const std::string& backup)> act;
        bool refused;
        int keptOfOthers;  // rows 998 and 999 the file holds after
    } cases[] = {
        {"another program's save",
         [&](const std::string& file, const std::string&) {
             EXPECT_EQ(InAnotherProgram(file, "insert into app.grupo (sequencial, descricao) values (998, 'OUTRO')"), "");
         },
         false, 2},
        {"another program's save and passive checkpoint",
         [&](const std::string& file, const std::string&) {
             ThroughSqlite(file, otherSave + "PRAGMA wal_checkpoint(PASSIVE)");
         },
         false, 2},
        {"another program's save and full checkpoint",
         [&](const std::string& file, const std::string&) {
             ThroughSqlite(file, otherSave + "PRAGMA wal_checkpoint(FULL)");
         },
         false, 2},
        {"another program's save and a checkpoint that starts the log again",
         [&](const std::string& file, const std::string&) {
             ThroughSqlite(file, otherSave + "PRAGMA wal_checkpoint(RESTART)");
         },
         false, 2},
        {"another program's save and a checkpoint that empties the log",
         [&](const std::string& file, const std::string&) {
             ThroughSqlite(file, otherSave + "PRAGMA wal_checkpoint(TRUNCATE)");
         },
         false, 2},
        {"another program's compaction, checkpointed",
         [&](const std::string& file, const std::string&) {
             ThroughSqlite(file,
                           "DELETE FROM \"APP.GRUPO\" WHERE SEQUENCIAL < 200; VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
         },
         false, 1},
        {"a backup restored through SQLite, checkpointed",
         [&](const std::string& file, const std::string& backup) {
             CopyThroughSqlite(backup, file);
             ThroughSqlite(file, "PRAGMA wal_checkpoint(TRUNCATE)");
         },
         false, 0},
        {"touched",
         [](const std::string& file, const std::string&) {
             std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now());
         },
         false, 1},
        {"its own bytes written back",
         [](const std::string& file, const std::string&) {
             const std::string bytes = Bytes(file);
             std::ofstream(file, std::ios::binary | std::ios::in) << bytes;
         },
         false, 1},
        {"an older backup copied over it",
         [](const std::string& file, const std::string& backup) {
             std::filesystem::copy_file(backup, file, std::filesystem::copy_options::overwrite_existing);
         },
         true, 0},
        {"a copy saved further by this system copied over it",
         [&](const std::string& file, const std::string&) {
             const std::string copy = file + ".copy";
             std::filesystem::copy_file(file, copy);
             savedFurther(copy);
             std::filesystem::copy_file(copy, file, std::filesystem::copy_options::overwrite_existing);
         },
         true, 0},
        {"another database of this system copied over it",
         [](const std::string& file, const std::string&) {
             const std::string other = file + ".other";
             EngineSession::Default().CloseDatabase(&OpenTestDb(other, true));
             std::filesystem::copy_file(other, file, std::filesystem::copy_options::overwrite_existing);
         },
         true, 0},
        {"cut shorter",
         [](const std::string& file, const std::string&) {
             std::filesystem::resize_file(file, std::filesystem::file_size(file) - 8 * DatabaseFile::kPageSize);
         },
         true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        const std::string backup = file.Path() + ".backup";
        std::filesystem::copy_file(file.Path(), backup);
        Connection& host = file.Open(file.Path());
        Write(host);
        // The session's save checkpointed by another program, and seen.
        ThroughSqlite(file.Path(), "PRAGMA wal_checkpoint(PASSIVE)");
        Read(host);
        struct stat before {};
        ::stat(file.Path().c_str(), &before);
        c.act(file.Path(), backup);
        struct stat after {};
        ::stat(file.Path().c_str(), &after);
        ASSERT_EQ(before.st_ino, after.st_ino);

        // A save checks at once; a read once the kernel's watch told, the
        // moment after.
        const auto later = {std::function<void()>([&] {
                                host.Prepare("insert into app.grupo (sequencial, descricao) values (997, 'DEPOIS')")
                                    ->Execute();
                            }),
                            std::function<void()>([&] { Read(host); })};
        for (const auto& statement : later) {
            const Failure failure = FailureOf(statement);
            if (c.refused) {
                EXPECT_EQ(failure.code, OracleFault::FileRemoved) << failure.message;
                EXPECT_NE(failure.message.find("sobrescrito"), std::string::npos) << failure.message;
                EXPECT_NE(failure.message.find(file.Path()), std::string::npos) << failure.message;
            } else {
                EXPECT_EQ(failure.message, "no error");
            }
        }
        file.Close(host);
        if (!c.refused) {
            EXPECT_EQ(InAnotherProgram(file.Path(), "select count(*) from app.grupo where sequencial = 997"), "1\n");
            EXPECT_EQ(InAnotherProgram(file.Path(), "select count(*) from app.grupo where sequencial in (998, 999)"),
                      std::to_string(c.keptOfOthers) + "\n");
        }
    }
}

// A folder above the file's renamed and a copy put in its place: the watch
// of the file's own folder does not see it, the first write does, and from
// then on the session reads nothing more of the old file.
TEST(EngineFaults, ASessionFoundOnAMovedFileIsRefusedEveryStatementUntilOpenedAgain) {
    const TempFolder folder("engine-faults-moved");
    const std::filesystem::path top = folder.File("top"), path = top / "b" / "erp.db";
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(SeededFile(), path);
    Connection& host = OpenTestDb(path.string());
    Read(host);
    std::filesystem::rename(top, folder.File("top.old"));
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::copy_file(folder.File("top.old/b/erp.db"), path);
    EXPECT_EQ(InAnotherProgram(path.string(), "insert into app.grupo (sequencial, descricao) values (998, 'OUTRO')"),
              "");

    for (const auto& statement : {Write, Read, Read}) {
        const Failure refused = FailureOf([&] { statement(host); });
        EXPECT_EQ(refused.code, OracleFault::FileRemoved) << refused.message;
    }
    EngineSession::Default().CloseDatabase(&host);
    Connection& again = OpenTestDb(path.string());
    EXPECT_EQ(FailureOf([&] { Read(again); }).message, "no error");
    EngineSession::Default().CloseDatabase(&again);
    EXPECT_EQ(InAnotherProgram(path.string(), "select count(*) from app.grupo"), std::to_string(kSeededRows + 1) + "\n");
}

// Closing any descriptor of a file drops every lock the process holds on it:
// a second connection of the process must leave the first one's shared lock,
// or another program's close checkpoints and deletes the log and the index
// under it, and its open transaction's save is lost.
TEST(EngineFaults, ASecondConnectionInTheProcessKeepsTheFirstOnesLockAndItsSave) {
    const struct {
        const char* what;
        bool secondClosed;
    } cases[] = {{"second connection open", false}, {"second connection opened and closed", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        Connection& host = file.Open(file.Path());
        Read(host);
        host.StartTransaction();
        Connection& second = file.Open(file.Path());
        Read(second);
        if (c.secondClosed) file.Close(second);
        EXPECT_EQ(InAnotherProgram(file.Path(), "insert into app.grupo (sequencial, descricao) values (998, 'OUTRO')"),
                  "");
        EXPECT_TRUE(std::filesystem::exists(file.Path() + "-wal")) << "the log stays while a session has the file";

        EXPECT_EQ(FailureOf([&] {
                      Write(host);
                      host.Commit();
                  }).message,
                  "no error");
        EXPECT_EQ(InAnotherProgram(file.Path(), "select count(*) from app.grupo where sequencial in (998, 999)"),
                  "2\n");
    }
}

TEST(EngineFaults, TheCodeStaysWhenTheMessageIsWrapped) {
    EDBEngineError wrapped("erp.db: ORA-01653: não há espaço em disco para gravar no banco de dados");
    EXPECT_EQ(wrapped.OracleCode(), OracleFault::NoSpace);
    wrapped.SetMessage("Banco de dados erp.db: " + wrapped.Message());
    EXPECT_EQ(wrapped.OracleCode(), OracleFault::NoSpace);
    EXPECT_EQ(EDBEngineError("The database is not open.").OracleCode(), 0);
}

// ------------------------------------------------------ a writer cut off

int Rows(Connection& db) {
    auto st = db.Prepare("select count(*) from app.grupo");
    st->Execute();
    st->Fetch();
    return static_cast<int>(st->Value(0).AsInteger());
}

// Rows over many new pages, every write through the counting layer.
void GrowingCommit(Connection& db) {
    auto insert = db.Prepare("insert into app.grupo (sequencial, descricao) values (:n, :d)");
    db.StartTransaction();
    for (int n = 1001; n <= 1400; ++n) {
        insert->Bind("n", Variant(n));
        insert->Bind("d", Variant("GRUPO ACRESCENTADO " + std::to_string(n)));
        insert->Execute();
    }
    db.Commit();
}

class CountedWrites : public ::testing::Test {
protected:
    void SetUp() override {
        FaultyStorage::Register();
        FaultyStorage::Reset();
    }
    void TearDown() override { FaultyStorage::Reset(); }

    Connection& OpenCounted() { return file_.OpenFaulty(); }

    TempFolder left_{"engine-faults-left"};  // removed after file_ closed what it opened
    DatabaseFile file_;
};

TEST_F(CountedWrites, AWriterKilledAtAnyWriteOfAGrowingCommitLeavesTheOldRowsToTheNextOpen) {
    int writes = 0;
    FaultyStorage::BeforeEachWrite([&](int n) {
        FaultyStorage::CopyAsLeft(file_.Path(), left_.File(std::to_string(n) + ".db"));
        writes = n;
    });
    Connection& writer = OpenCounted();
    GrowingCommit(writer);
    const int committedAt = writes;
    // The last connection's close copies the log into the file.
    file_.Close(writer);
    FaultyStorage::Reset();
    ASSERT_GT(writes, committedAt) << "the checkpoint wrote";
    int torn = 0;
    for (int n = 1; n <= writes; ++n) {
        SCOPED_TRACE("killed before write " + std::to_string(n) + " of " + std::to_string(writes));
        const std::string left = left_.File(std::to_string(n) + ".db");
        torn += FaultyStorage::HeaderAheadOfFile(left);
        int rows = 0;
        const Failure failure = FailureOf([&] { rows = Rows(file_.Open(left)); });
        EXPECT_EQ(failure.code, 0) << failure.message;
        EXPECT_EQ(rows, n <= committedAt ? kSeededRows : kSeededRows + 400);
    }
    // The files a writer leaves at some writes of the checkpoint look
    // truncated to whoever reads them without the log.
    EXPECT_GT(torn, 0);
    EXPECT_EQ(Rows(file_.Open(file_.Path())), kSeededRows + 400);
}

TEST_F(CountedWrites, AnOpenWhileAnotherConnectionCommitsAGrowingChangeSeesTheOldRowsAtOnce) {
    int opened = 0, waited = 0;
    FaultyStorage::BeforeEachWrite([&](int) {
        Connection reader(EngineSession::Default());
        reader.SetLockWait([](int) { return false; });
        reader.GetCatalog().AddSchema("APP");
        int rows = 0;
        const Failure failure = FailureOf([&] {
            reader.OpenFile(file_.Path());
            rows = Rows(reader);
        });
        if (failure.code == 0) {
            EXPECT_EQ(rows, kSeededRows);
            ++opened;
        } else {
            ADD_FAILURE() << failure.message;
            ++waited;
        }
    });
    GrowingCommit(OpenCounted());
    FaultyStorage::Reset();
    // Opened at every write of the commit, never turned away.
    EXPECT_GT(opened, 0);
    EXPECT_EQ(waited, 0);
}

// The log a program killed while it had the database open leaves: its
// script run in write-ahead-log mode, nothing checkpointed, and the log
// copied to the path given.
void LeaveLog(const std::string& database, const std::string& script, const std::string& logCopy) {
    sqlite3* writer = nullptr;
    sqlite3_open(database.c_str(), &writer);
    sqlite3_exec(writer, "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0", nullptr, nullptr, nullptr);
    EXPECT_EQ(sqlite3_exec(writer, script.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(writer);
    std::filesystem::copy_file(database + "-wal", logCopy, std::filesystem::copy_options::overwrite_existing);
    sqlite3_db_config(writer, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(writer);
}

// The mark a driver gives its definitions, as the ERP's does, written whole
// into the file.
void Stamp(const std::string& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    EXPECT_EQ(sqlite3_exec(db, "PRAGMA user_version = 7", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

// Rows of 1 kB in tables of their own, in one transaction.
std::string Tables(int tables, int rows) {
    std::string script = "BEGIN;";
    for (int t = 0; t < tables; ++t) script += "CREATE TABLE BIG" + std::to_string(t) + " (X);";
    script += "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < " + std::to_string(rows) +
              ") INSERT INTO BIG0 SELECT randomblob(1000) FROM R; COMMIT;";
    return script;
}

const std::string kMoreRows =
    "WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < 350) "
    "INSERT INTO \"APP.GRUPO\" (SEQUENCIAL, DESCRICAO) SELECT 1000 + N, printf('%.30c', 'L') FROM R";

// SQLite would apply a log beside the file as it first reads it: every way
// a log that is not the file's own can sit beside it is refused naming
// both, and the file and the log stay byte for byte.
TEST(EngineFaults, ALogThatIsNotTheFilesOwnIsRefusedNamingBothAndTheFileStaysAsItWas) {
    const struct {
        const char* what;
        // Puts the log beside the file (and the file in place) from a folder of its own.
        void (*place)(const std::string& file, const std::string& folder);
        int rows = kSeededRows;  // the file's own
    } cases[] = {
        {"another database's, smaller than the file, a lower schema cookie",
         [](const std::string& file, const std::string& folder) {
             LeaveLog(folder + "/other.db", "CREATE TABLE OUTRA (X); INSERT INTO OUTRA VALUES (1)", file + "-wal");
         }},
        {"another database's, bigger than the file, a higher schema cookie",
         [](const std::string& file, const std::string& folder) {
             LeaveLog(folder + "/other.db", Tables(300, 600), file + "-wal");
         }},

        {"another database's, bigger than the file, made in many commits",
         [](const std::string& file, const std::string& folder) {
             std::string script;
             for (int t = 0; t < 60; ++t) script += Tables(1, 10) + "ALTER TABLE BIG0 RENAME TO B" + std::to_string(t) + ";";
             LeaveLog(folder + "/other.db", script, file + "-wal");
         }},
        {"another database's, of another page size",
         [](const std::string& file, const std::string& folder) {
             LeaveLog(folder + "/other.db", "PRAGMA page_size = 8192; VACUUM; " + Tables(3, 100), file + "-wal");
         }},
        {"of an earlier copy of the same file",
         [](const std::string& file, const std::string& folder) {
             const std::string copy = folder + "/copy.db";
             std::filesystem::copy_file(file, copy);
             LeaveLog(file, kMoreRows + "; PRAGMA wal_checkpoint(TRUNCATE)", folder + "/unused-wal");
             std::filesystem::remove(file + "-wal");
             std::filesystem::remove(file + "-shm");
             LeaveLog(copy, "UPDATE \"APP.GRUPO\" SET DESCRICAO = 'ANTIGA' WHERE SEQUENCIAL = 1", file + "-wal");
         },
         kSeededRows + 350},
        {"of the file before a backup of it was restored over it",
         [](const std::string& file, const std::string& folder) {
             const std::string backup = folder + "/backup.db";
             std::filesystem::copy_file(file, backup);
             LeaveLog(file,
                      kMoreRows + "; PRAGMA wal_checkpoint(TRUNCATE); UPDATE \"APP.GRUPO\" SET DESCRICAO = 'DEPOIS' "
                                  "WHERE SEQUENCIAL = 1",
                      folder + "/crash-wal");
             std::filesystem::copy_file(backup, file, std::filesystem::copy_options::overwrite_existing);
             std::filesystem::rename(folder + "/crash-wal", file + "-wal");
             std::filesystem::remove(file + "-shm");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        Stamp(file.Path());
        const TempFolder elsewhere("engine-faults-other");
        c.place(file.Path(), elsewhere.File(""));
        const std::string before = Bytes(file.Path()), log = Bytes(file.Path() + "-wal");
        ASSERT_FALSE(log.empty());
        const Failure failure = FailureOf([&] { file.Open(file.Path()); });
        EXPECT_EQ(failure.code, OracleFault::ForeignLog) << failure.message;
        EXPECT_NE(failure.message.find(file.Path() + "-wal"), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find(" " + file.Path() + ":"), std::string::npos) << failure.message;
        EXPECT_TRUE(Bytes(file.Path()) == before) << "the file changed";
        EXPECT_TRUE(Bytes(file.Path() + "-wal") == log) << "the log changed";
        // Without it the file opens with its rows.
        std::filesystem::remove(file.Path() + "-wal");
        EXPECT_EQ(InAnotherProgram(file.Path(), "select count(*) from app.grupo"), std::to_string(c.rows) + "\n");
    }
}

// A log that is the file's own is applied, however the program that left it
// ended: killed with its commits in the log, or after a checkpoint it cut
// short, or while it still has the file open.
TEST(EngineFaults, TheFilesOwnLogIsAppliedWithEveryCommitItHolds) {
    const struct {
        const char* what;
        const char* script;
        int rows;
    } cases[] = {
        {"a change in place", "UPDATE \"APP.GRUPO\" SET DESCRICAO = 'NOVA' WHERE SEQUENCIAL = 1", kSeededRows},
        {"rows that grow the file", nullptr, kSeededRows + 350},
        {"rows after a checkpoint of earlier ones", nullptr, kSeededRows + 351},
        {"a definition", "CREATE TABLE OUTRA (X); UPDATE \"APP.GRUPO\" SET DESCRICAO = 'NOVA' WHERE SEQUENCIAL = 1",
         kSeededRows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        std::string script = c.script ? c.script : kMoreRows;
        if (c.rows == kSeededRows + 351)
            script += "; PRAGMA wal_checkpoint(PASSIVE); INSERT INTO \"APP.GRUPO\" (SEQUENCIAL, DESCRICAO) VALUES (5000, 'X')";
        const TempFolder elsewhere("engine-faults-own");
        LeaveLog(file.Path(), script, elsewhere.File("kept-wal"));
        EXPECT_EQ(InAnotherProgram(file.Path(), "select count(*) from app.grupo"), std::to_string(c.rows) + "\n");
    }
}

// The engine's saves, each its own commit, from the key given on.
void Save(Connection& db, int from, int count = 1) {
    auto insert = db.Prepare("insert into app.grupo (sequencial, descricao) values (:n, 'SALVO')");
    for (int n = from; n < from + count; ++n) {
        insert->Bind("n", Variant(n));
        insert->Execute();
    }
}

// What a session killed now leaves: the file and its log as they are,
// copied into the folder under the file's name.
std::string Crashed(const std::string& file, const std::string& folder) {
    const std::string image = folder + "/crashed.db";
    std::filesystem::copy_file(file, image, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(file + "-wal", image + "-wal", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(image + "-shm");
    return image;
}

// The log a killed session of this system left, put beside the file as an
// administrator or a crash would. Applied when it follows the file, with
// every save it holds, whatever SQLite or another program did meanwhile;
// refused, naming both and leaving both as they were, when its orders say
// it cannot follow the file; where they cannot tell (a log that begins with
// a restore), the refusal says so and gives both ways out. No message tells
// to remove the log.
TEST(EngineFaults, ALogThisSystemLeftIsAppliedWhenItFollowsTheFileAndRefusedWhenItCannot) {
    enum Outcome { Applied, Refused, Undecidable };
    const struct {
        const char* what;
        // The pair of a file and its log, made from the seeded file; the
        // rows the file then holds (or held, when refused).
        std::function<std::string(const std::string& file, const std::string& folder)> make;
        Outcome outcome;
        int rows;
    } cases[] = {
        {"saves after another program compacted the file under an open reader",
         [](const std::string& file, const std::string& folder) {
             Connection& reader = OpenTestDb(file);
             reader.StartTransaction();
             Read(reader);
             ThroughSqlite(file, "DELETE FROM \"APP.GRUPO\" WHERE SEQUENCIAL <= 100; VACUUM");
             Connection& session = OpenTestDb(file);
             Save(session, 2000, 5);
             const std::string crashed = Crashed(file, folder);
             reader.Rollback();
             EngineSession::Default().CloseDatabase(&reader);
             EngineSession::Default().CloseDatabase(&session);
             return crashed;
         },
         Applied, kSeededRows - 100 + 5},
        {"saves between every kind of checkpoint by another program",
         [](const std::string& file, const std::string& folder) {
             Connection& session = OpenTestDb(file);
             int key = 2000;
             for (const char* mode : {"PASSIVE", "FULL", "RESTART", "TRUNCATE"}) {
                 Save(session, key++);
                 ThroughSqlite(file,
                               "UPDATE \"APP.GRUPO\" SET DESCRICAO = 'OUTRO' WHERE SEQUENCIAL = 1;"
                               "PRAGMA wal_checkpoint(" +
                                   std::string(mode) + ")");
             }
             Save(session, key++);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&session);
             return crashed;
         },
         Applied, kSeededRows + 5},
        {"saves of two sessions at once, one of them growing the file by hundreds of pages",
         [](const std::string& file, const std::string& folder) {
             Connection& one = OpenTestDb(file);
             Connection& other = OpenTestDb(file);
             for (int n = 0; n < 10; ++n) {
                 Save(n % 2 ? one : other, 2000 + n);
             }
             other.StartTransaction();
             auto big = other.Prepare("insert into app.item (sequencial, observacao) values (1, :t)");
             big->Bind("t", Variant(std::string(900 * 1024, 'x')));
             big->Execute();
             other.Commit();
             Save(one, 3000);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&one);
             EngineSession::Default().CloseDatabase(&other);
             return crashed;
         },
         Applied, kSeededRows + 11},
        {"saves after another program's backup of the file",
         [](const std::string& file, const std::string& folder) {
             Connection& session = OpenTestDb(file);
             Save(session, 2000);
             CopyThroughSqlite(file, folder + "/backup.db");
             Save(session, 2001);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&session);
             return crashed;
         },
         Applied, kSeededRows + 2},
        {"the crash's log of a session killed after a save, once the file was saved again",
         [](const std::string& file, const std::string& folder) {
             Connection& session = OpenTestDb(file);
             Save(session, 2000);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&session);
             std::filesystem::copy_file(crashed + "-wal", folder + "/old-wal");
             Connection& again = OpenTestDb(crashed);
             Save(again, 2001);
             EngineSession::Default().CloseDatabase(&again);
             std::filesystem::rename(folder + "/old-wal", crashed + "-wal");
             return crashed;
         },
         Refused, kSeededRows + 2},
        {"a backup put back beside the crash's log",
         [](const std::string& file, const std::string& folder) {
             std::filesystem::copy_file(file, folder + "/backup.db");
             Connection& session = OpenTestDb(file);
             Save(session, 2000);
             ThroughSqlite(file, "PRAGMA wal_checkpoint(TRUNCATE)");
             Save(session, 2001);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&session);
             std::filesystem::copy_file(folder + "/backup.db", crashed,
                                        std::filesystem::copy_options::overwrite_existing);
             return crashed;
         },
         Refused, kSeededRows},
        {"another database's log, of the same page size and definitions",
         [](const std::string& file, const std::string& folder) {
             std::filesystem::create_directory(folder + "/other");
             const std::string other = folder + "/other/other.db";
             EngineSession::Default().CloseDatabase(&OpenTestDb(other, true));
             Connection& session = OpenTestDb(other);
             Save(session, 2000);
             const std::string crashed = Crashed(other, folder);
             EngineSession::Default().CloseDatabase(&session);
             std::filesystem::copy_file(file, crashed, std::filesystem::copy_options::overwrite_existing);
             return crashed;
         },
         Refused, kSeededRows},
        {"saves before and after another program restored an older backup",
         [](const std::string& file, const std::string& folder) {
             std::filesystem::copy_file(file, folder + "/backup.db");
             Connection& session = OpenTestDb(file);
             Save(session, 2000, 3);
             CopyThroughSqlite(folder + "/backup.db", file);
             Save(session, 3000);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&session);
             return crashed;
         },
         Applied, kSeededRows + 1},
        {"saves after another program restored an older backup into an emptied log",
         [](const std::string& file, const std::string& folder) {
             std::filesystem::copy_file(file, folder + "/backup.db");
             Connection& session = OpenTestDb(file);
             Save(session, 2000, 3);
             ThroughSqlite(file, "PRAGMA wal_checkpoint(TRUNCATE)");
             CopyThroughSqlite(folder + "/backup.db", file);
             Save(session, 3000);
             const std::string crashed = Crashed(file, folder);
             EngineSession::Default().CloseDatabase(&session);
             return crashed;
         },
         Undecidable, kSeededRows + 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        const TempFolder folder("engine-faults-crash");
        std::filesystem::create_directory(folder.File("made"));
        const std::string crashed = c.make(file.Path(), folder.File("made"));
        const std::string before = Bytes(crashed), log = Bytes(crashed + "-wal");
        ASSERT_FALSE(log.empty());
        const Failure failure = FailureOf([&] { file.Open(crashed); });
        if (c.outcome == Applied) {
            EXPECT_EQ(failure.message, "no error");
            EXPECT_EQ(InAnotherProgram(crashed, "select count(*) from app.grupo"), std::to_string(c.rows) + "\n");
            EXPECT_EQ(
                InAnotherProgram(crashed, "insert into app.grupo (sequencial, descricao) values (4000, 'DEPOIS')"), "");
            EXPECT_EQ(FirstValue(crashed, "PRAGMA integrity_check"), "ok");
            continue;
        }
        EXPECT_EQ(failure.code, OracleFault::ForeignLog) << failure.message;
        EXPECT_NE(failure.message.find(crashed + "-wal"), std::string::npos) << failure.message;
        EXPECT_NE(failure.message.find(" " + crashed + ":"), std::string::npos) << failure.message;
        EXPECT_EQ(failure.message.find("remov"), std::string::npos) << failure.message;
        EXPECT_EQ(failure.message.find("apague"), std::string::npos) << failure.message;
        if (c.outcome == Undecidable) {
            EXPECT_NE(failure.message.find("não se pode saber"), std::string::npos) << failure.message;
            EXPECT_NE(failure.message.find("com o log"), std::string::npos) << failure.message;
            EXPECT_NE(failure.message.find("sem ele"), std::string::npos) << failure.message;
        }
        EXPECT_TRUE(Bytes(crashed) == before) << "the file changed";
        EXPECT_TRUE(Bytes(crashed + "-wal") == log) << "the log changed";
        std::filesystem::rename(crashed + "-wal", crashed + "-wal.kept");
        EXPECT_EQ(InAnotherProgram(crashed, "select count(*) from app.grupo"), std::to_string(c.rows) + "\n");
    }
}

// Another program saving again and again on a file of 20 MB while a
// session saves and reads: Debian's sqlite3 checkpointing every way after
// each save, or another host of this system saving as often. Every
// statement of both is served, and every save either was told of is there
// after.
TEST(EngineFaults, AnotherProgramsSavesAndCheckpointsNeverStopASessionNorLoseItsSaves) {
    const char* const modes[] = {"PASSIVE", "FULL", "RESTART", "TRUNCATE"};
    std::string sqliteScript;
    for (int i = 0; i < 120; ++i)
        sqliteScript += "UPDATE BIG SET X = randomblob(1000) WHERE rowid IN (" + std::to_string(i * 80 + 1) + ", " +
                        std::to_string(i * 80 + 2) + "); PRAGMA wal_checkpoint(" + modes[i % 4] + ");";
    const std::string hostSave =
        "insert into app.grupo (sequencial, descricao) values (app.sq_grupo.nextval + 10000, 'OUTRO')";
    const struct {
        const char* what;
        std::vector<std::string> argv;  // the program and its arguments, the file's path for "@"
        int othersSaves;                // the rows above 10,000 it leaves
    } cases[] = {
        {"Debian's sqlite3", {"sqlite3", "-bail", "-cmd", ".timeout 10000", "@", sqliteScript}, 0},
        {"another host", {DB_OTHER_SESSION, "@", hostSave, "300"}, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        ThroughSqlite(file.Path(),
                      "CREATE TABLE BIG (X); WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < "
                      "21000) INSERT INTO BIG SELECT randomblob(1000) FROM R");
        ASSERT_GT(file.Size(), 20u << 20);
        Connection& session = file.Open(file.Path());
        std::vector<std::string> arguments = c.argv;
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            if (argument == "@") argument = file.Path();
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (file.Path() + ".out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t other = 0;
        ASSERT_EQ(posix_spawnp(&other, argv[0], &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        int saves = 0, status = 0;
        while (waitpid(other, &status, WNOHANG) == 0 || saves < 5) {
            const Failure failure = FailureOf([&] {
                Save(session, 2000 + saves);
                Read(session);
            });
            ASSERT_EQ(failure.message, "no error") << "after " << saves << " saves";
            ++saves;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << Bytes(file.Path() + ".out");
        file.Close(session);
        EXPECT_EQ(FirstValue(file.Path(), "SELECT COUNT(*) FROM \"APP.GRUPO\" WHERE SEQUENCIAL BETWEEN 2000 AND 9999"),
                  std::to_string(saves));
        EXPECT_EQ(FirstValue(file.Path(), "SELECT COUNT(*) FROM \"APP.GRUPO\" WHERE SEQUENCIAL > 10000"),
                  std::to_string(c.othersSaves));
        EXPECT_EQ(FirstValue(file.Path(), "PRAGMA quick_check"), "ok");
    }
}

// What a session reads meanwhile: a query stepping through its rows, or a
// transaction that has read.
const struct {
    const char* what;
    void (*read)(Connection&, std::unique_ptr<dbengine::Statement>&);
} kOpenReads[] = {
    {"a query stepping through its rows",
     [](Connection& db, std::unique_ptr<dbengine::Statement>& open) {
         open = db.Prepare("select descricao from app.grupo");
         open->Execute();
         open->Fetch();
     }},
    {"a transaction that has read",
     [](Connection& db, std::unique_ptr<dbengine::Statement>&) {
         db.StartTransaction();
         Read(db);
     }},
};

TEST(EngineFaults, AnOpenReadNeverKeepsAnotherSessionsSaveFromCommitting) {
    for (const auto& c : kOpenReads) {
        SCOPED_TRACE(c.what);
        DatabaseFile file;
        Connection& reader = file.Open(file.Path());
        std::unique_ptr<dbengine::Statement> open;
        c.read(reader, open);
        Connection& saver = file.Open(file.Path());
        saver.SetLockWait([](int) { return false; });
        const Failure failure = FailureOf([&] {
            saver.StartTransaction();
            Write(saver);
            saver.Commit();
        });
        EXPECT_EQ(failure.code, 0) << failure.message;
        EXPECT_EQ(Rows(file.Open(file.Path())), kSeededRows + 1);
        // The reader reads on.
        if (open) EXPECT_TRUE(open->Fetch());
        else EXPECT_EQ(Rows(reader), kSeededRows);
    }
}

// ------------------------------------------------------ a transaction SQLite ends

// What makes SQLite end a transaction on its own, each after the
// transaction's first write; each raises the statement's own error.
const struct {
    const char* what;
    void (*provoke)(Connection&);
    const char* error;  // how the statement's own error starts
} kTransactionEnders[] = {
    {"a write cut by the call limit",
     [](Connection& db) {
         db.SetCallLimit(0.05);
         db.Prepare(
               "insert into app.grupo (sequencial, descricao) select n + 1000, 'G' from (with r(n) as (select 1 "
               "from dual union all select n + 1 from r) select n from r)")
             ->Execute();
     },
     "ORA-02393"},
    {"out of memory",
     [](Connection& db) {
         struct Bound {
             ~Bound() { dbengine::SetEngineMemoryLimit(dbengine::kEngineMemoryBytes); }
         } restored;
         dbengine::SetEngineMemoryLimit(sqlite3_memory_used() + (std::int64_t(4) << 20));
         // Rows of nearly the 4,000 bytes a text may have fill the bound
         // within a thousand rows, long before the write lock's hold ends on
         // the slowest machine.
         auto sorted = db.Prepare(
             "with r(n) as (select 1 from dual union all select n + 1 from r where n < 1000000) select :t || n "
             "from r order by 0 - n");
         sorted->Bind("t", Variant(std::string(3900, 'x')));
         sorted->Execute();
     },
     "ORA-04030"},
    {"a full disk at the commit",
     [](Connection& db) {
         FaultyStorage::Arm(FaultyStorage::Call::Write, 1, SQLITE_FULL);
         db.Commit();
     },
     "ORA-01653"},
    {"an I/O error as a long text leaves the cache",
     [](Connection& db) {
         FaultyStorage::Arm(FaultyStorage::Call::Write, 1);
         auto insert = db.Prepare("insert into app.item (sequencial, observacao) values (1, :t)");
         insert->Bind("t", Variant(std::string(8 << 20, 'x')));
         insert->Execute();
     },
     "ORA-27072"},
};

// The rows written by Write and after it.
int WrittenRows(Connection& db) {
    auto st = db.Prepare("select count(*) from app.grupo where sequencial in (999, 1000)");
    st->Execute();
    st->Fetch();
    return static_cast<int>(st->Value(0).AsInteger());
}

TEST(EngineFaults, ATransactionSqliteEndsStaysTheCallersAndCommitsNothingUntilRolledBack) {
    for (const auto& cause : kTransactionEnders) {
        SCOPED_TRACE(cause.what);
        DatabaseFile file;
        Connection& db = file.OpenFaulty();
        db.StartTransaction();
        Write(db);
        const Failure failure = FailureOf([&] { cause.provoke(db); });
        EXPECT_EQ(failure.message.rfind(cause.error, 0), 0u) << failure.message;
        FaultyStorage::Reset();
        db.SetCallLimit(0);
        EXPECT_TRUE(db.InTransaction());
        for (const auto& after : std::initializer_list<std::function<void()>>{
                 [&] {
                     db.Prepare("insert into app.grupo (sequencial, descricao) values (1000, 'DEPOIS')")->Execute();
                 },
                 [&] { Read(db); },
                 [&] { db.Prepare("begin update app.grupo set descricao = 'DEPOIS'; end;")->Execute(); },
                 [&] { db.Commit(); }})
            EXPECT_EQ(FailureOf(after).message, "ORA-02091: transaction rolled back");
        Connection& other = file.Open(file.Path());
        EXPECT_EQ(WrittenRows(other), 0);
        db.Rollback();
        EXPECT_FALSE(db.InTransaction());
        Write(db);
        EXPECT_EQ(WrittenRows(other), 1);
    }
}

// ------------------------------------------------------ locks of another session

// Records the cursor as a screen would show it.
class RecordingScreen : public dbengine::DBScreen {
public:
    static constexpr int kSQLWait = -17;
    RecordingScreen() { dbengine::SetDBScreen(this); }
    ~RecordingScreen() override { dbengine::SetDBScreen(nullptr); }
    int ShowSQLWait() override { return std::exchange(cursor, kSQLWait); }
    void RestoreCursor(int previous) override { cursor = previous; }

    int cursor = 0;
};

TEST(EngineFaults, ALockHeldElsewhereIsWaitedForWithTheWaitCursor) {
    DatabaseFile file;
    RecordingScreen screen;
    Connection& db = file.Open(file.Path());
    file.LockElsewhere();
    screen.cursor = 1;
    std::vector<int> cursorsWhileWaiting;
    db.SetLockWait([&](int attempts) {
        cursorsWhileWaiting.push_back(screen.cursor);
        if (attempts == 1) file.UnlockElsewhere();
        return true;
    });
    Write(db);
    EXPECT_EQ(cursorsWhileWaiting, (std::vector<int>{RecordingScreen::kSQLWait, RecordingScreen::kSQLWait}));
    EXPECT_EQ(screen.cursor, 1);
}

// A save that waited for another's lock holds it only from when it got it:
// the wait does not cut it.
TEST(EngineFaults, TheTimeASaveWaitedForTheLockIsNotTimeItHeldIt) {
    DatabaseFile file;
    Connection& db = file.Open(file.Path());
    file.LockElsewhere();
    db.SetLockWait([&](int attempts) {
        if (attempts == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(Connection::kWriteLockHoldMilliseconds + 500));
            file.UnlockElsewhere();
        }
        return true;
    });
    const Failure failure = FailureOf([&] {
        db.Prepare("insert into app.grupo (sequencial, descricao) select sequencial + 1000, descricao from app.grupo")
            ->Execute();
    });
    EXPECT_EQ(failure.message, "no error");
    EXPECT_EQ(Rows(file.Open(file.Path())), 2 * kSeededRows);
}

// A file still in SQLite's own journal, as one that another program has
// just created and is writing: opening it waits for that program's lock
// instead of failing at once.
TEST(EngineFaults, AFileAnotherProgramIsWritingOpensOnceItsLockGoes) {
    TempFolder folder("engine-faults");
    const std::string path = folder.File("new.db");
    sqlite3* creator = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &creator), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(creator, "CREATE TABLE T (A); BEGIN IMMEDIATE; INSERT INTO T VALUES (1)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    std::thread commitLater([creator] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(creator, "COMMIT", nullptr, nullptr, nullptr);
    });
    const Failure failure = FailureOf([&] { EngineSession::Default().CloseDatabase(&OpenTestDb(path)); });
    commitLater.join();
    sqlite3_close(creator);
    EXPECT_EQ(failure.message, "no error");
}

TEST(EngineFaults, ALockThatDoesNotGoFailsAndGivesTheCursorBack) {
    DatabaseFile file;
    RecordingScreen screen;
    Connection& db = file.Open(file.Path());
    db.StartTransaction();
    Write(db);
    // Another session of the engine wants to write meanwhile.
    Connection& other = file.Open(file.Path());
    int waits = 0;
    other.SetLockWait([&](int attempts) {
        EXPECT_EQ(screen.cursor, RecordingScreen::kSQLWait);
        waits = attempts + 1;
        return attempts < 3;
    });
    Failure failure = FailureOf([&] { Write(other); });
    EXPECT_EQ(failure.code, OracleFault::ResourceBusy) << failure.message;
    EXPECT_EQ(waits, 4);
    EXPECT_EQ(screen.cursor, 0);
    db.Commit();
}

// ------------------------------------------------------ secrets

TEST(EngineFaults, SyntaxErrorsNeverQuoteALiteralOfTheStatement) {
    Connection* db = &OpenTestDb(std::string());
    const char* const statements[] = {
        "select descricao from app.grupo where descricao = 'segredo' 'segredo'",
        "insert into app.grupo (sequencial, descricao) values (1 'segredo')",
        "update app.grupo set descricao = 'a' 'segredo' where sequencial = 1",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        Failure failure = FailureOf([&] { db->Prepare(sql)->Execute(); });
        EXPECT_EQ(failure.message.rfind("ORA-", 0), 0u) << failure.message;
        EXPECT_EQ(failure.message.find("segredo"), std::string::npos) << failure.message;
    }
    EngineSession::Default().CloseDatabase(db);
}

TEST(EngineFaults, TheSqlMonitorMasksAWrittenRolePasswordWhateverStandsAround) {
    Connection* db = &OpenTestDb(std::string());
    std::string seen;
    db->SetSqlMonitor([&](const std::string& sql) { seen = sql; });
    const std::pair<std::string, std::string> cases[] = {
        {"SET ROLE R IDENTIFIED /* papel */ BY segredo", "SET ROLE R IDENTIFIED /* papel */ BY ****"},
        {"SET ROLE R IDENTIFIED -- papel\r\n BY segredo", "SET ROLE R IDENTIFIED -- papel\r\n BY ****"},
        {"SET ROLE R IDENTIFIED BY /* a senha: */ segredo", "SET ROLE R IDENTIFIED BY /* a senha: */ ****"},
        {"SET ROLE R IDENTIFIED\x01"
         "BY\x0bsegredo",
         "SET ROLE R IDENTIFIED\x01"
         "BY\x0b****"},
        {"SET ROLE R IDENTIFIED BY \"um segredo com brancos\"", "SET ROLE R IDENTIFIED BY ****"},
        {"SET ROLE R identified by 'um ''segredo'' citado';", "SET ROLE R identified by ****;"},
        {"SET ROLE R IDENTIFIED BY segredo/**/", "SET ROLE R IDENTIFIED BY ****/**/"},
        {"SET ROLE R IDENTIFIED BY seg-re!do", "SET ROLE R IDENTIFIED BY ****"},
        // A quote inside the password opens a literal, as the translator reads it.
        {"SET ROLE R IDENTIFIED BY se'--'gredo", "SET ROLE R IDENTIFIED BY ****"},
        {"SET ROLE R IDENTIFIED BY se'gre do'", "SET ROLE R IDENTIFIED BY ****"},
        {"SET ROLE R IDENTIFIED BY /* bind */ :senha", "SET ROLE R IDENTIFIED BY /* bind */ :senha"},
        {"select 'identified by segredo' from dual", "select 'identified by segredo' from dual"},
    };
    for (const auto& [sql, masked] : cases) {
        SCOPED_TRACE(sql);
        FailureOf([&] { db->Prepare(sql); });
        EXPECT_EQ(seen, masked);
    }
    EngineSession::Default().CloseDatabase(db);
}

}  // namespace
