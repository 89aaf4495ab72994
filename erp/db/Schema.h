#pragma once

// The ERP database's objects in its file: made from the manifest's SQL files
// when missing, brought to their files' definitions when older, and the
// file of a new database made for its owner alone.

#include "erp/db/ErpDb.h"

#include <functional>
#include <optional>
#include <string>

namespace erpdb {

// Creates the objects of the manifest that the database lacks. A database
// that has none of them is new: it also gets the demo data and the accounts
// of the settings; an older one gets its password hashes moved out of
// SYS.USER$ (MoveHashesOutOfTheDictionary), and each table or view defined
// otherwise than its file defines it now made again, a table with its rows
// (a column added takes its default; a value the definition now refuses, or
// a column it no longer has, refuses the file, which stays as it was). All
// of it is one transaction.
void EnsureSchema(dbengine::Connection& connection, const Settings& settings);

// The file of a database not yet created, made empty (SQLite takes an empty
// file for a new database) and readable and writable by its owner alone,
// whatever the umask: it holds the password hashes. SQLite gives the
// journal, WAL and shared-memory files it makes beside it the same mode.
// Returns the file made; none when something stood there already (a link
// to no file is refused, named) or another host made it first.
std::optional<dbengine::OpenedFile> CreateForOwnerAlone(const std::string& path);

// What the open found (before anything is written to it) is this ERP's
// database, the file made if one was: a file with the ERP's objects, or one
// with nothing of any program's in it that is the user's alone, with one
// name and not reached through a link (made by this user's ERP, another
// host perhaps creating the database in it). Anything else is refused,
// named.
void RefuseUnlessTheErpsFile(dbengine::Connection& connection, const dbengine::OpenedFile& file,
                             const std::optional<dbengine::OpenedFile>& made);

// Runs the open of a file that another program may be creating (one of a
// page at most: a creation stays in the log until it is whole) with every lock of it
// waited for as long as a creation may take, the engine's own writes of the
// open included; the usual wait after.
void OpeningWhileItMayBeCreated(dbengine::Connection& connection, const std::string& path,
                                const std::function<void()>& open);

}  // namespace erpdb
