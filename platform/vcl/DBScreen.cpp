// The database engine's screen: while the engine waits on the database the
// screen shows the SQL-wait cursor, as the class library's forms unit
// installs the data unit's screen when it is loaded.

#include "platform/db/Engine.h"
#include "platform/vcl/Forms.h"

#include <QCoreApplication>
#include <QThread>

namespace {

class ScreenOfTheEngine final : public dbengine::DBScreen {
public:
    ScreenOfTheEngine() { dbengine::SetDBScreen(this); }
    ~ScreenOfTheEngine() override { dbengine::SetDBScreen(nullptr); }
    ScreenOfTheEngine(const ScreenOfTheEngine&) = delete;
    ScreenOfTheEngine& operator=(const ScreenOfTheEngine&) = delete;

    int ShowSQLWait() override {
        TCursor previous = Screen->Cursor();
        if (OnScreenThread()) Screen->SetCursor(crSQLWait);
        return previous;
    }
    void RestoreCursor(int previous) override {
        if (OnScreenThread()) Screen->SetCursor(previous);
    }

private:
    // A connection may serve another thread; the screen belongs to Qt's.
    static bool OnScreenThread() { return qApp && QThread::currentThread() == qApp->thread(); }
};

ScreenOfTheEngine theScreenOfTheEngine;

}  // namespace
