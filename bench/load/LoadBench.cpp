// The load benchmark: the host session over the library against the same
// session over an empty Qt plug-in with the same exports, whole processes,
// in interleaved rounds. Prints the median wall-clock and processor time of
// each and their ratios (the processor time is the steadier on a busy
// machine).
//
//   load_bench [rounds]     (default 20)

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double wall;       // seconds from start to end
    double processor;  // seconds of user and system time
};

double Seconds(const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; }

Times TimeSession(const char* plugin) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        execl(LOAD_SESSION_PATH, LOAD_SESSION_PATH, plugin, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string("the session over ") + plugin + " failed");
    return {std::chrono::duration<double>(Clock::now() - start).count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

double Median(const std::vector<Times>& rounds, double Times::*which) {
    std::vector<double> values;
    for (const Times& times : rounds) values.push_back(times.*which);
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    // Headless unless asked otherwise; the first session creates the database.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    try {
        TimeSession(LIBRARY_PLUGIN_PATH);
        TimeSession(EMPTY_PLUGIN_PATH);
        std::vector<Times> library, empty;
        for (int round = 0; round < rounds; ++round) {
            library.push_back(TimeSession(LIBRARY_PLUGIN_PATH));
            empty.push_back(TimeSession(EMPTY_PLUGIN_PATH));
        }
        std::printf("host session, median of %d interleaved rounds\n", rounds);
        std::printf("                         wall clock   processor\n");
        auto line = [&](const char* what, const std::vector<Times>& times) {
            std::printf("  %-22s %8.1f ms %8.1f ms\n", what, Median(times, &Times::wall) * 1000,
                        Median(times, &Times::processor) * 1000);
        };
        line("over the library", library);
        line("over an empty plug-in", empty);
        std::printf("  %-22s %8.2f    %8.2f\n", "ratio", Median(library, &Times::wall) / Median(empty, &Times::wall),
                    Median(library, &Times::processor) / Median(empty, &Times::processor));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "load_bench: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
