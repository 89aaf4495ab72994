#pragma once

// Output files written whole or not at all: whoever opens one, and a write
// that is cut off (an error, a full disk, the process killed), finds the last
// good file or the new one, never a part of one.

#include "platform/rtl/Platform.h"

#include <functional>
#include <string>

// `write` writes the new content to the temporary path it is given (a new
// file beside `path`) and returns true when it wrote it all; the temporary
// then takes the file's place. A file that exists keeps its permissions.
// False when the temporary cannot be made or replace the file, or when
// `write` returns false; what `write` throws passes on. On any failure the
// temporary is removed and the file at `path` is as it was. A temporary of
// the same file that a killed writer left is removed first; another
// writer's, while it writes, is not.
PLATFORM_API bool WriteWholeFile(const std::string& path,
                                 const std::function<bool(const std::string& temporary)>& write);
