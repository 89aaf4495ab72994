// The load benchmark: the host session over the library against the same
// session over an empty Qt plug-in with the same exports, whole processes,
// in interleaved rounds. Prints the medians of each side with the aims: the
// whole process's wall-clock and processor time (the processor time is the
// steadier on a busy machine), the plug-in's own steps as the session times
// them (dlopen, DBSync, LibExit, dlclose) and the process's peak memory. The
// database lives on a memory file system when there is one, so that the
// disk's flush of DBSync's commit does not count as the library's time.
//
//   load_bench [rounds | --short]     (default 20; --short: 3)

#include "bench/BenchRounds.h"
#include "tests/support/TempFolder.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr BenchRounds kRounds{20, 3};
constexpr double kSessionAim = 1.3;     // whole process, library / empty plug-in
constexpr double kOwnStepsAim = 20;     // milliseconds of the library's own steps
constexpr double kPeakMemoryAim = 1.2;  // library / empty plug-in

constexpr std::size_t kSteps = 4;
constexpr std::array<const char*, kSteps> kStepNames = {"dlopen", "DBSync", "LibExit", "dlclose"};

struct Session {
    double wall = 0;        // seconds from start to end
    double processor = 0;   // seconds of user and system time
    double peakMemory = 0;  // megabytes resident at most
    // Seconds of each step as the session timed them.
    std::array<double, kSteps> stepWall{}, stepProcessor{};

    static double Sum(const std::array<double, kSteps>& steps) { return steps[0] + steps[1] + steps[2] + steps[3]; }
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

std::string ReadAll(int fd) {
    std::string text;
    char buffer[512];
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

// The session's line "steps <4 wall-clock> <4 processor>".
void ReadSteps(const std::string& output, const char* plugin, Session& session) {
    const std::size_t at = output.rfind("steps ");
    const char* text = at == std::string::npos ? "" : output.c_str() + at + 5;
    for (auto* times : {&session.stepWall, &session.stepProcessor})
        for (double& seconds : *times) {
            char* end = nullptr;
            seconds = std::strtod(text, &end);
            if (end == text) throw std::runtime_error(std::string("the session over ") + plugin + " printed no steps");
            text = end;
        }
}

Session TimeSession(const char* plugin, const std::string& databaseFolder) {
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("pipe failed");
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        dup2(output[1], STDOUT_FILENO);
        close(output[0]);
        close(output[1]);
        const char* folder = databaseFolder.empty() ? nullptr : databaseFolder.c_str();
        execl(LOAD_SESSION_PATH, LOAD_SESSION_PATH, plugin, folder, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(output[1]);
    const std::string printed = ReadAll(output[0]);
    close(output[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("the session over ") + plugin + " failed");
    Session session;
    session.wall = std::chrono::duration<double>(Clock::now() - start).count();
    session.processor = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    session.peakMemory = static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
    ReadSteps(printed, plugin, session);
    return session;
}

using Figure = std::function<double(const Session&)>;

double Median(const std::vector<Session>& rounds, const Figure& of) {
    std::vector<double> values;
    for (const Session& session : rounds) values.push_back(of(session));
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A folder of its own on the memory file system, removed at the end; none
// (the database beside the settings) without one.
class DatabaseFolder {
public:
    DatabaseFolder() {
        if (std::filesystem::is_directory("/dev/shm")) folder_.emplace("tulva-load-bench", "/dev/shm");
    }
    std::string Path() const { return folder_ ? folder_->Path().string() : std::string(); }

private:
    std::optional<testsupport::TempFolder> folder_;
};

class Report {
public:
    Report(const std::vector<Session>& library, const std::vector<Session>& empty) : library_(library), empty_(empty) {}

    // Both sides, their ratio and the aim.
    void Compared(const char* what, const Figure& of, double scale, const char* unit, const char* aim) const {
        const double l = Median(library_, of), e = Median(empty_, of);
        std::printf("  %-34s %9.1f %-2s %9.1f %-2s %7.2f   %s\n", what, l * scale, unit, e * scale, unit, l / e, aim);
    }
    // The time of a step; no ratio, since the empty plug-in's is next to nothing.
    void Step(const std::string& what, const Figure& of, const char* aim = "") const {
        std::printf("  %-34s %9.1f ms %9.1f ms %7s   %s\n", what.c_str(), Median(library_, of) * 1000,
                    Median(empty_, of) * 1000, "", aim);
    }

private:
    const std::vector<Session>& library_;
    const std::vector<Session>& empty_;
};

void Print(int rounds, const std::string& place, const std::vector<Session>& library,
           const std::vector<Session>& empty) {
    std::printf("host session (database %s), median of %d interleaved rounds\n", place.c_str(), rounds);
    std::printf("  %-34s %12s %12s %7s\n", "", "library", "empty", "ratio");
    const Report report(library, empty);
    char aim[64];
    std::snprintf(aim, sizeof aim, "aim: ratio <= %.1f", kSessionAim);
    report.Compared(
        "whole process, wall clock", [](const Session& s) { return s.wall; }, 1000, "ms", aim);
    report.Compared(
        "whole process, processor", [](const Session& s) { return s.processor; }, 1000, "ms", aim);
    for (std::size_t step = 0; step < kSteps; ++step)
        report.Step(std::string(kStepNames[step]) + ", wall clock",
                    [step](const Session& s) { return s.stepWall[step]; });
    std::snprintf(aim, sizeof aim, "aim: library <= %.0f ms", kOwnStepsAim);
    report.Step(
        "the plug-in's own steps, wall clock", [](const Session& s) { return Session::Sum(s.stepWall); }, aim);
    report.Step(
        "the plug-in's own steps, processor", [](const Session& s) { return Session::Sum(s.stepProcessor); }, aim);
    std::snprintf(aim, sizeof aim, "aim: ratio <= %.1f", kPeakMemoryAim);
    report.Compared(
        "peak memory", [](const Session& s) { return s.peakMemory; }, 1, "MB", aim);
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = kRounds.Of(argc, argv);
    // Headless unless asked otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        const DatabaseFolder folder;
        // The first session creates the database.
        TimeSession(LIBRARY_PLUGIN_PATH, folder.Path());
        TimeSession(EMPTY_PLUGIN_PATH, folder.Path());
        std::vector<Session> library, empty;
        for (int round = 0; round < rounds; ++round) {
            library.push_back(TimeSession(LIBRARY_PLUGIN_PATH, folder.Path()));
            empty.push_back(TimeSession(EMPTY_PLUGIN_PATH, folder.Path()));
        }
        Print(rounds, folder.Path().empty() ? "beside its settings" : "on a memory file system", library, empty);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "load_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
