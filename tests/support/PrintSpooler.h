#pragma once

// A print spooler of the test's own: cupsd, run as the user who runs the
// tests, with its configuration, socket, spool and logs in a folder of its
// own, and one raw queue (the default one) whose backend, a script in the
// spooler's own program folder, keeps each job's bytes. The library's
// spooler client is pointed at it through CUPS_SERVER. Without cupsd the
// test fails, saying what to install.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <csignal>
#include <sys/stat.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

class PrintSpooler {
public:
    static constexpr const char* kCupsd = "/usr/sbin/cupsd";

    explicit PrintSpooler(const std::string& queue) : queue_(queue) {
        namespace fs = std::filesystem;
        const fs::path& root = folder_.Path();
        for (const char* sub : {"bin/backend", "bin/daemon", "spool/temp", "cache", "state", "log", "jobs"})
            fs::create_directories(root / sub);
        if (!fs::exists(kCupsd)) {
            ADD_FAILURE() << kCupsd << " is missing: scripts/install-deps.sh installs cups-daemon";
            return;
        }
        // cupsd starts its children through its own helper.
        fs::create_symlink("/usr/lib/cups/daemon/cups-exec", root / "bin/daemon/cups-exec");
        // Without world access the backend runs as the user cupsd runs as,
        // root included, so it may write into this folder.
        Write(root / "bin/backend/keep",
              "#!/bin/sh\n"
              "[ $# -eq 0 ] && { echo 'direct keep \"Unknown\" \"Keeps each job\"'; exit 0; }\n"
              "jobs=${DEVICE_URI#keep:}\n"
              "cat ${6:+\"$6\"} >\"$jobs/.job-$1\" && mv \"$jobs/.job-$1\" \"$jobs/job-$1\"\n");
        fs::permissions(root / "bin/backend/keep", fs::perms::owner_all);
        const std::string r = root.string();
        Write(root / "cups-files.conf", "ServerRoot " + r + "\nServerBin " + r + "/bin\nRequestRoot " + r +
                                            "/spool\nTempDir " + r + "/spool/temp\nCacheDir " + r +
                                            "/cache\nStateDir " + r + "/state\nAccessLog " + r +
                                            "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
                                            "/log/page_log\nPrintcap " + r + "/printcap\n");
        Write(root / "cupsd.conf", "Listen " + Socket() +
                                       "\nBrowsing Off\nDefaultAuthType None\n<Location />\nOrder allow,deny\nAllow "
                                       "all\n</Location>\n<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                                       "</Policy>\n");
        Write(root / "printers.conf", "<DefaultPrinter " + queue + ">\nDeviceURI keep:" + r +
                                          "/jobs\nState Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n");
        // The child only execs: nothing may allocate between fork and exec
        // in a process with threads. It ends with the test program, however
        // that ends (a crash, an abort, a timeout's kill).
        const std::string configuration = r + "/cupsd.conf", files = r + "/cups-files.conf";
        const pid_t parent = getpid();
        pid_ = fork();
        if (pid_ == 0) {
            if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent) _exit(127);
            execl(kCupsd, kCupsd, "-f", "-c", configuration.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        setenv("CUPS_SERVER", Socket().c_str(), 1);
        // The client reads CUPS_SERVER again.
        cupsSetServer(nullptr);
        for (int i = 0; i < 200 && !Answers(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!Answers()) ADD_FAILURE() << "cupsd did not start: " << Log();
    }

    ~PrintSpooler() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        unsetenv("CUPS_SERVER");
        cupsSetServer(nullptr);
    }
    PrintSpooler(const PrintSpooler&) = delete;
    PrintSpooler& operator=(const PrintSpooler&) = delete;

    const std::string& Queue() const { return queue_; }
    std::string Socket() const { return folder_.File("cups.sock"); }

    // The bytes of the next job the backend kept, waited for; empty, with
    // a failure, when none came.
    std::string NextJob() {
        const std::filesystem::path job = folder_.Path() / "jobs" / ("job-" + std::to_string(++jobs_));
        for (int i = 0; i < 400 && !std::filesystem::exists(job); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(job)) {
            ADD_FAILURE() << "the queue kept no job " << jobs_ << ": " << Log();
            return {};
        }
        std::ifstream in(job, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Whether a job came that NextJob has not read.
    bool MoreJobs() const {
        return std::filesystem::exists(folder_.Path() / "jobs" / ("job-" + std::to_string(jobs_ + 1)));
    }

    std::string Log() const {
        std::ifstream in(folder_.Path() / "log/error_log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

    bool Answers() const {
        struct stat status {};
        return stat(Socket().c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
    }

    TempFolder folder_{"spooler"};
    std::string queue_;
    pid_t pid_ = -1;
    int jobs_ = 0;
};

}  // namespace testsupport
