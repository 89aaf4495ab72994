// Runs a test program as a second user runs it after a first: twice, with a
// temporary folder of the two runs' own (TMPDIR, TEST_TMPDIR), and before
// the second run every name the first made there is taken by something of
// someone else's, which the program cannot write over nor, unless it runs as
// root, remove (a folder that holds a file and may not be written). It
// passes when both runs pass; a test that writes to a fixed name in the
// temporary folder fails the second.
//
//   second_run PROGRAM [ARGUMENT...]

#include "tests/support/TempFolder.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The names made directly in the watched folder since the last call.
void ReadNames(int watch, std::set<std::string>& names) {
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            if (event->mask & IN_Q_OVERFLOW) throw std::runtime_error("more names than the watch could hold");
            if (event->len > 0) names.insert(event->name);
            at += sizeof(inotify_event) + event->len;
        }
    }
}

// The program's exit status (128 and the signal when a signal ended it),
// with the names it made in the folder added to `names`.
int Run(char* const program[], const fs::path& folder, int watch, std::set<std::string>& names) {
    const pid_t child = fork();
    if (child < 0) return 127;
    if (child == 0) {
        setenv("TMPDIR", folder.c_str(), 1);
        setenv("TEST_TMPDIR", folder.c_str(), 1);
        execv(program[0], program);
        std::perror(program[0]);
        _exit(127);
    }
    int status = 0;
    for (;;) {
        pollfd events{watch, POLLIN, 0};
        poll(&events, 1, 100);
        ReadNames(watch, names);
        if (waitpid(child, &status, WNOHANG) == child) break;
    }
    ReadNames(watch, names);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void Take(const fs::path& name) {
    fs::remove_all(name);
    fs::create_directory(name);
    std::ofstream(name / "taken") << "";
    fs::permissions(name, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

// Both runs; the second's status, or the first's when it failed.
int RunTwice(char* const program[], const fs::path& folder) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
        throw std::runtime_error("cannot watch " + folder.string());
    std::set<std::string> names;
    if (const int status = Run(program, folder, watch, names); status != 0) {
        std::fprintf(stderr, "second_run: the first run failed (%d)\n", status);
        return status;
    }
    for (const std::string& name : names) Take(folder / name);
    std::set<std::string> ignored;
    const int status = Run(program, folder, watch, ignored);
    if (status != 0) {
        std::fprintf(stderr, "second_run: the second run failed (%d) with the first run's names taken:", status);
        for (const std::string& name : names) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
    }
    // Writable again, so that the folder can be removed.
    for (const std::string& name : names) fs::permissions(folder / name, fs::perms::owner_all);
    close(watch);
    return status;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: second_run PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    try {
        const testsupport::TempFolder folder{"second-run"};
        // Open to every user, as the temporary folder is.
        fs::permissions(folder.Path(), fs::perms::all | fs::perms::sticky_bit);
        return RunTwice(argv + 1, folder.Path());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "second_run: %s\n", error.what());
        return 2;
    }
}
