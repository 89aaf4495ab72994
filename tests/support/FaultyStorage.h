#pragma once

// A SQLite file layer (VFS) for tests, registered over the default one: it
// passes every call on and counts the writes, syncs and lock requests of
// every file it opened (the database and its journal or write-ahead log, the
// log's shared-memory locks among the lock requests); armed, it fails one
// chosen call of one kind, the n-th from the arming, as the disk or the file
// system would. A connection opens through it with the engine's parameter
// dbengine::kFileLayerParam = FaultyStorage::kName.

#include <sqlite3.h>

#include <functional>
#include <string>

namespace FaultyStorage {

inline constexpr const char* kName = "tulva_faulty_storage";

enum class Call { Write, Sync, Lock };
inline constexpr Call kCalls[] = {Call::Write, Call::Sync, Call::Lock};
const char* CallName(Call call);

// Registers the layer once per process (not as the default).
void Register();

// Counts from zero again and disarms.
void Reset();
// How many calls of that kind were made since Reset or Arm.
int Count(Call call);

// The n-th call of that kind from now on (1 is the next one) fails with
// code, once; the counts start from zero. The default codes are those of a
// failing disk: SQLITE_IOERR_WRITE, SQLITE_IOERR_FSYNC, SQLITE_IOERR_LOCK.
void Arm(Call call, int n);
void Arm(Call call, int n, int code);
// Whether the armed fault was met.
bool Fired();

// Runs before every write that passes on, with its number since Reset or
// Arm: the moment a process could be killed. Reset removes it.
void BeforeEachWrite(std::function<void(int n)> hook);
// What a process killed now leaves: copies the database file and its
// rollback journal or write-ahead log, as they are on disk, to copy and
// copy + "-journal" or "-wal".
void CopyAsLeft(const std::string& database, const std::string& copy);
// Whether the file is shorter than its header says: a commit writes its
// first page (the new page count) before the pages that make it that long.
bool HeaderAheadOfFile(const std::string& database);

}  // namespace FaultyStorage
