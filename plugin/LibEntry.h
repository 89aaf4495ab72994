#pragma once

// Registers the library's end at the process's exit, for a host that never
// unloads it. Exit handlers run last registered first, and Qt registers its
// caches' handlers on their first use (the first window the library builds
// measures text), so each export registers the end again after its work:
// the end then runs while what the library used until then is still there.
void RegisterLibraryEnd();
