#pragma once

// Changes made between an outermost BeginUpdate and its EndUpdate, answered
// once at the end.

#include <utility>

class TUpdateDeferral {
public:
    void Begin() { ++depth_; }
    // True when the outermost update ends after a change was put off.
    bool End() { return --depth_ == 0 && std::exchange(deferred_, false); }
    // True while an update runs: the change waits for its end.
    bool Defers() {
        if (depth_ == 0) return false;
        deferred_ = true;
        return true;
    }

private:
    int depth_ = 0;
    bool deferred_ = false;
};
