#pragma once

// As the class library's try/finally: the cleanup runs however the body
// ends, and an error of the cleanup's own replaces the one in flight (which
// a destructor could not do: it would end the program).
template <class Body, class Cleanup> void TryFinally(Body&& body, Cleanup&& cleanup) {
    try {
        body();
    } catch (...) {
        cleanup();
        throw;
    }
    cleanup();
}
