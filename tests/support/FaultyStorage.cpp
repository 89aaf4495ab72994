#include "tests/support/FaultyStorage.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <utility>

namespace FaultyStorage {

namespace {

struct Fault {
    bool armed = false;
    Call call = Call::Write;
    int at = 0;
    int code = SQLITE_OK;
    bool fired = false;
};

std::array<int, 3> counts{};
Fault fault;
std::function<void(int)> beforeWrite;

// Counts the call; the code it must fail with, or SQLITE_OK.
int Meet(Call call) {
    const int n = ++counts[static_cast<std::size_t>(call)];
    if (!fault.armed || fault.call != call || fault.at != n) return SQLITE_OK;
    fault.armed = false;
    fault.fired = true;
    return fault.code;
}

// Our file, then the default layer's file right after it in the same block.
struct File {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* data, int n, sqlite3_int64 at) {
    return Real(f)->pMethods->xRead(Real(f), data, n, at);
}
int Write(sqlite3_file* f, const void* data, int n, sqlite3_int64 at) {
    const int rc = Meet(Call::Write);
    if (rc != SQLITE_OK) return rc;
    if (beforeWrite) beforeWrite(Count(Call::Write));
    return Real(f)->pMethods->xWrite(Real(f), data, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) {
    const int rc = Meet(Call::Sync);
    return rc != SQLITE_OK ? rc : Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) {
    const int rc = Meet(Call::Lock);
    return rc != SQLITE_OK ? rc : Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The write-ahead log's shared memory, passed on; its locks (not their
// release) are lock requests as the file's are.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** memory) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, memory);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    const int rc = flags & SQLITE_SHM_LOCK ? Meet(Call::Lock) : SQLITE_OK;
    return rc != SQLITE_OK ? rc : Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }

// Version 2: shared memory for the write-ahead log, but no memory mapping,
// so every page still goes through xWrite.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

int Open(sqlite3_vfs* self, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* under = static_cast<sqlite3_vfs*>(self->pAppData);
    auto* ours = reinterpret_cast<File*>(file);
    ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
    const int rc = under->xOpen(under, name, ours->real, flags, outFlags);
    file->pMethods = ours->real->pMethods ? &kMethods : nullptr;
    return rc;
}

int DefaultCode(Call call) {
    switch (call) {
        case Call::Write: return SQLITE_IOERR_WRITE;
        case Call::Sync: return SQLITE_IOERR_FSYNC;
        case Call::Lock: return SQLITE_IOERR_LOCK;
    }
    return SQLITE_IOERR;
}

}  // namespace

const char* CallName(Call call) {
    switch (call) {
        case Call::Write: return "write";
        case Call::Sync: return "sync";
        case Call::Lock: return "lock";
    }
    return "?";
}

void Register() {
    static sqlite3_vfs layer = [] {
        sqlite3_vfs* under = sqlite3_vfs_find(nullptr);
        sqlite3_vfs vfs = *under;
        vfs.iVersion = under->iVersion;
        vfs.zName = kName;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + under->szOsFile;
        vfs.pAppData = under;
        vfs.pNext = nullptr;
        vfs.xOpen = Open;
        return vfs;
    }();
    static const int registered = sqlite3_vfs_register(&layer, 0);
    (void)registered;
}

void Reset() {
    counts = {};
    fault = {};
    beforeWrite = nullptr;
}

int Count(Call call) { return counts[static_cast<std::size_t>(call)]; }

void Arm(Call call, int n) { Arm(call, n, DefaultCode(call)); }

void Arm(Call call, int n, int code) {
    counts = {};
    fault = {true, call, n, code, false};
}

bool Fired() { return fault.fired; }

void BeforeEachWrite(std::function<void(int n)> hook) { beforeWrite = std::move(hook); }

void CopyAsLeft(const std::string& database, const std::string& copy) {
    namespace fs = std::filesystem;
    const auto overwrite = fs::copy_options::overwrite_existing;
    fs::copy_file(database, copy, overwrite);
    // The shared memory is rebuilt from the log by the next open.
    for (const char* companion : {"-journal", "-wal"}) {
        fs::remove(copy + companion);
        if (fs::exists(database + companion)) fs::copy_file(database + companion, copy + companion, overwrite);
    }
}

bool HeaderAheadOfFile(const std::string& database) {
    unsigned char header[32] = {};
    std::ifstream(database, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
    const std::uintmax_t pageSize = header[16] << 8 | header[17];
    const std::uintmax_t pages = std::uintmax_t{header[28]} << 24 | header[29] << 16 | header[30] << 8 | header[31];
    return (pageSize == 1 ? 65536 : pageSize) * pages > std::filesystem::file_size(database);
}

}  // namespace FaultyStorage
