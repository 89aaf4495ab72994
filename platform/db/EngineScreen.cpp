// The SQL-wait cursor: the screen the user-interface layer installs, shown
// once around a thread's outermost wait on the database.

#include "platform/db/Engine.h"

namespace dbengine {

namespace {

// Zero before any code runs, so a screen installed while the platform loads
// finds it ready.
DBScreen* theDBScreen = nullptr;

// Only the outermost wait of a thread shows the cursor.
thread_local int sqlWaitDepth = 0;

}  // namespace

void SetDBScreen(DBScreen* screen) { theDBScreen = screen; }

SqlWait::SqlWait()
    : screen_(sqlWaitDepth++ == 0 ? theDBScreen : nullptr), previous_(screen_ ? screen_->ShowSQLWait() : 0) {}

SqlWait::~SqlWait() {
    if (screen_) screen_->RestoreCursor(previous_);
    --sqlWaitDepth;
}

}  // namespace dbengine
