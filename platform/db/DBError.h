#pragma once

// The two kinds of error the data access raises: the components' own, and
// the engine's, which carries the database's code and text.

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

// Errors of the data-access components (a closed dataset, an unknown field).
class PLATFORM_API EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// The engine's error class: every failure of the engine and of the database
// under it reaches callers as this, carrying the database's message.
class PLATFORM_API EDBEngineError : public EDatabaseError {
public:
    // The Oracle code is the first "ORA-nnnnn" of the message, so that a
    // caller that puts words before it (a file name) keeps the code.
    explicit EDBEngineError(std::string message);
    // The number of the database's error (1653 for ORA-01653), 0 for an
    // error of the engine itself. Kept when the message is changed.
    int OracleCode() const noexcept { return oracleCode_; }

private:
    int oracleCode_ = 0;
};

// The language of a session's messages (Oracle's NLS_LANGUAGE): the
// engine's own words follow it; Oracle's coded texts keep their words, on
// which the ERP's message patterns match.
enum class MessageLanguage { English, Portuguese };

// Oracle codes of the faults of the storage under the database, one per kind
// of fault, so that a caller can tell them apart (and say what to do) without
// reading the text.
namespace OracleFault {
constexpr int ResourceBusy = 54;      // ORA-00054: another session holds a lock
constexpr int ForeignLog = 341;       // ORA-00341: the log beside the file is not its own
constexpr int FileRemoved = 1116;     // ORA-01116: the file was removed or moved while open
constexpr int NotOneToOpen = 1122;    // ORA-01122: the file, or one beside it, is not a regular file of the user's own
constexpr int FileTruncated = 1200;   // ORA-01200: the file is shorter than its header says
constexpr int BlockCorrupted = 1578;  // ORA-01578: garbage where the database's pages are
constexpr int NoSpace = 1653;         // ORA-01653: the disk is full
constexpr int ReadOnly = 16000;       // ORA-16000: the file can only be read
constexpr int CannotOpen = 27041;     // ORA-27041: the file cannot be opened
constexpr int IOError = 27072;        // ORA-27072: reading or writing the file failed
}  // namespace OracleFault
