// What a save costs with the engine's checks of the file and its log:
//   - single-row saves, each its own commit, through the engine against raw
//     SQLite's prepared insert on the same connection, on a small file;
//   - on a file of 200 MB, the slowest 5% of the engine's single-row saves
//     while another program (a process of its own, through SQLite) saves
//     and checkpoints, against the same saves with nobody else.
// On disk and on a memory file system, each in a fresh folder of its own,
// removed afterwards. Rounds alternate the order of each figure's two sides.
//
//   save_bench [rounds | --short]     (7 rounds; --short: 1, on a 20 MB file)

#include "bench/BenchRounds.h"

#include "platform/db/Engine.h"
#include "tests/support/TempFolder.h"

#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using dbengine::Connection;
using dbengine::EngineSession;

// The file as it is, one table to save into.
class BenchDriver : public dbengine::Driver {
public:
    void Open(Connection& connection, const dbengine::ConnectionParams& params) override {
        connection.OpenFile(dbengine::ParamValue(params, "SERVER NAME"));
        connection.GetCatalog().AddSchema("APP");
    }
};

Connection& OpenSession(const std::string& file) {
    static const bool registered = [] {
        dbengine::RegisterDriver("SAVEBENCH", std::make_shared<BenchDriver>());
        return true;
    }();
    (void)registered;
    return *EngineSession::Default().OpenDatabase("SAVEBENCH", {{"SERVER NAME", file}});
}

void Check(int rc, sqlite3* db) {
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
        std::exit(1);
    }
}

void RawExec(sqlite3* db, const std::string& sql) {
    Check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), db);
}

// A file of the size asked, in rows of 1 kB, and the table saved into.
void MakeFile(const std::string& file, int megabytes) {
    sqlite3* db = nullptr;
    Check(sqlite3_open(file.c_str(), &db), db);
    RawExec(db,
            "PRAGMA journal_mode = WAL; CREATE TABLE \"APP.FILLER\" (X); CREATE TABLE \"APP.SAVED\" (N NUMBER, T "
            "VARCHAR2(30)); WITH R(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM R WHERE N < " +
                std::to_string(megabytes * 1000) + ") INSERT INTO \"APP.FILLER\" SELECT randomblob(1000) FROM R");
    sqlite3_close(db);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each save's time, in seconds.
std::vector<double> EngineSaves(Connection& session, int count, int& key) {
    auto insert = session.Prepare("insert into app.saved (n, t) values (:n, 'SALVO')");
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        insert->Bind("n", Variant(key++));
        const auto start = std::chrono::steady_clock::now();
        insert->Execute();
        times.push_back(Seconds(start));
    }
    return times;
}

double RawSaves(sqlite3* db, int count, int& key) {
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO \"APP.SAVED\" (N, T) VALUES (?1, 'SALVO')", -1, &insert, nullptr), db);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        sqlite3_bind_int(insert, 1, key++);
        Check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    const double seconds = Seconds(start);
    sqlite3_finalize(insert);
    return seconds;
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum;
}

double SlowestFivePercent(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() * 95 / 100];
}

// Another program saving and checkpointing through SQLite until stopped,
// forked before the session opens the file.
class OtherProgram {
public:
    OtherProgram(const std::string& file, int rows) : pid_(fork()) {
        if (pid_ != 0) return;
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_busy_timeout(db, 10000);
        for (long n = 0;; ++n) {
            sqlite3_exec(
                db,
                ("UPDATE \"APP.FILLER\" SET X = randomblob(1000) WHERE rowid = " + std::to_string(n * 7919 % rows + 1))
                    .c_str(),
                nullptr, nullptr, nullptr);
            if (n % 50 == 0) sqlite3_exec(db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
        }
    }
    ~OtherProgram() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

private:
    pid_t pid_;
};

void SingleRowSaves(const std::string& folder, int rounds, int saves) {
    const std::string file = folder + "/small.db";
    MakeFile(file, 1);
    Connection& session = OpenSession(file);
    int key = 0;
    std::vector<double> engine, raw;
    for (int round = 0; round <= rounds; ++round) {
        const bool rawFirst = round % 2 != 0;
        double r = rawFirst ? RawSaves(session.Sqlite(), saves, key) : 0;
        const double e = Sum(EngineSaves(session, saves, key));
        if (!rawFirst) r = RawSaves(session.Sqlite(), saves, key);
        if (round == 0) continue;  // warm-up
        engine.push_back(e);
        raw.push_back(r);
    }
    EngineSession::Default().CloseDatabase(&session);
    std::printf(
        "  %d single-row saves, each its own commit: engine %.1f ms, raw SQLite %.1f ms, ratio %.2f (aim <= 1.5)\n",
        saves, Median(engine) * 1000, Median(raw) * 1000, Median(engine) / Median(raw));
}

void SavesBesideAnotherProgram(const std::string& folder, int rounds, int megabytes, int saves) {
    const std::string file = folder + "/big.db";
    MakeFile(file, megabytes);
    std::vector<double> alone, beside;
    int key = 0;
    for (int round = 0; round < rounds; ++round) {
        const auto measure = [&](bool withOther) {
            std::unique_ptr<OtherProgram> other =
                withOther ? std::make_unique<OtherProgram>(file, megabytes * 1000) : nullptr;
            Connection& session = OpenSession(file);
            const double slowest = SlowestFivePercent(EngineSaves(session, saves, key));
            EngineSession::Default().CloseDatabase(&session);
            (withOther ? beside : alone).push_back(slowest);
        };
        measure(round % 2 != 0);
        measure(round % 2 == 0);
    }
    std::printf(
        "  %d MB file, slowest 5%% of %d saves: alone %.2f ms, beside another program saving %.2f ms, "
        "ratio %.1f (aim <= 10)\n",
        megabytes, saves, Median(alone) * 1000, Median(beside) * 1000, Median(beside) / Median(alone));
}

}  // namespace

int main(int argc, char* argv[]) {
    const bool quick = argc > 1 && std::string(argv[1]) == "--short";
    const int rounds = BenchRounds{7, 1}.Of(argc, argv);
    struct Place {
        const char* name;
        std::filesystem::path root;
    };
    for (const Place& place : {Place{"disk", std::filesystem::temp_directory_path()}, Place{"memory", "/dev/shm"}}) {
        if (!std::filesystem::is_directory(place.root)) {
            std::printf("%s: %s is missing, skipped\n", place.name, place.root.c_str());
            continue;
        }
        const testsupport::TempFolder folder("save-bench", place.root);
        std::printf("%s (%s), medians of %d rounds:\n", place.name, folder.Path().c_str(), rounds);
        SingleRowSaves(folder.Path().string(), rounds, quick ? 100 : 1000);
        SavesBesideAnotherProgram(folder.Path().string(), rounds, quick ? 20 : 200, quick ? 200 : 2000);
    }
    return 0;
}
