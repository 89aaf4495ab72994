#pragma once

// A print spooler of the test's own: cupsd, run as the user who runs the
// tests, with its configuration, socket, spool and logs in a folder of its
// own, and one raw queue (the default one) whose backend, a script in the
// spooler's own program folder, keeps each job's bytes. The library's
// spooler client is pointed at it through CUPS_SERVER. It listens on a
// loopback TCP port too, where a queue asking for a password asks (on its
// socket the spooler knows its user without one). The queue can be made
// to refuse jobs, stop, hold every job, fail at its device or ask for a
// password, and put back. Without cupsd the test fails, saying what to
// install.

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>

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
        // A device that fails every job, in the words of the file it names.
        Write(root / "bin/backend/fail",
              "#!/bin/sh\n"
              "[ $# -eq 0 ] && { echo 'direct fail \"Unknown\" \"Fails each job\"'; exit 0; }\n"
              "echo \"ERROR: $(cat \"${DEVICE_URI#fail:}\")\" >&2\n"
              "exit 1\n");
        fs::permissions(root / "bin/backend/fail", fs::perms::owner_all);
        // A device that takes seconds to print each job.
        Write(root / "bin/backend/slow",
              "#!/bin/sh\n"
              "[ $# -eq 0 ] && { echo 'direct slow \"Unknown\" \"Keeps each job slowly\"'; exit 0; }\n"
              "sleep 3\n"
              "jobs=${DEVICE_URI#slow:}\n"
              "cat ${6:+\"$6\"} >\"$jobs/.job-$1\" && mv \"$jobs/.job-$1\" \"$jobs/job-$1\"\n");
        fs::permissions(root / "bin/backend/slow", fs::perms::owner_all);
        // A device that asks each job for a password, or cancels it.
        for (const auto& [name, code] : {std::pair{"auth", "2"}, std::pair{"cancel", "5"}}) {
            Write(root / "bin/backend" / name, std::string("#!/bin/sh\n[ $# -eq 0 ] && { echo 'direct ") + name +
                                                   " \"Unknown\" \"Ends each job\"'; exit 0; }\nexit " + code + "\n");
            fs::permissions(root / "bin/backend" / name, fs::perms::owner_all);
        }
        const std::string r = root.string();
        Write(root / "cups-files.conf", "ServerRoot " + r + "\nServerBin " + r + "/bin\nRequestRoot " + r +
                                            "/spool\nTempDir " + r + "/spool/temp\nCacheDir " + r +
                                            "/cache\nStateDir " + r + "/state\nAccessLog " + r +
                                            "/log/access_log\nErrorLog " + r + "/log/error_log\nPageLog " + r +
                                            "/log/page_log\nPrintcap " + r + "/printcap\n");
        port_ = UnusedPort();
        Write(root / "cupsd.conf", "Listen " + Socket() + "\nListen " + TcpServer() +
                                       "\nBrowsing Off\nDefaultAuthType None\n<Location />\nOrder allow,deny\nAllow "
                                       "all\n</Location>\n<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n"
                                       "</Policy>\n<Policy " +
                                       kPasswordPolicy +
                                       ">\n<Limit Create-Job Print-Job Send-Document>\nAuthType Basic\nRequire user "
                                       "tulva-sem-acesso\nOrder deny,allow\n</Limit>\n<Limit All>\nOrder "
                                       "deny,allow\n</Limit>\n</Policy>\n");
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
    // A port of the loopback nothing listens on now.
    static int UnusedPort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }

    // The same spooler on the loopback, as CUPS_SERVER names it.
    std::string TcpServer() const { return "127.0.0.1:" + std::to_string(port_); }

    // The queue refuses jobs, for the reason when one is given.
    void Refuse(const std::string& reason = "") {
        Administer(IPP_OP_CUPS_REJECT_JOBS, [&](ipp_t* request) {
            if (!reason.empty())
                ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "printer-state-message", nullptr,
                             reason.c_str());
        });
    }
    // The queue holds every job it takes until someone releases it.
    void HoldJobs() {
        Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, [&](ipp_t* request) {
            ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "job-hold-until-default", nullptr, "indefinite");
        });
    }
    // The queue's device fails the next job in these words, which stops the
    // queue; returns once it has.
    void FailDevice(const std::string& words) {
        const std::string fault = folder_.File("device-fault");
        Write(fault, words);
        SetDevice("fail:" + fault);
        SetErrorPolicy("stop-printer");
        http_t* connection = Connect();
        cupsPrintFile2(connection, queue_.c_str(), fault.c_str(), "failing", 0, nullptr);
        httpClose(connection);
        for (int i = 0; i < 400 && !Stopped(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!Stopped()) ADD_FAILURE() << "the failing device did not stop the queue: " << Log();
        Administer(IPP_OP_PURGE_JOBS);
    }
    // The queue's device fails each job in these words, and the queue
    // drops the job and goes on.
    void AbortJobsAtDevice(const std::string& words) {
        const std::string fault = folder_.File("device-fault");
        Write(fault, words);
        SetDevice("fail:" + fault);
        SetErrorPolicy("abort-job");
    }
    // The queue's device takes seconds to print each job.
    void SlowDevice() { SetDevice("slow:" + (folder_.Path() / "jobs").string()); }
    // The queue's device asks each job for a password: the queue holds it.
    void DeviceAsksPassword() { SetDevice("auth:"); }
    // The queue's device cancels each job at once.
    void DeviceCancels() { SetDevice("cancel:"); }
    // The queue stops for the reason and holds the jobs it takes.
    void Stop(const std::string& reason) {
        Administer(IPP_OP_PAUSE_PRINTER, [&](ipp_t* request) {
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_TEXT, "printer-state-message", nullptr, reason.c_str());
        });
    }
    // The queue asks a job for a password (on the TCP port) and lets no
    // one in.
    void AskPassword() { UsePolicy(kPasswordPolicy); }
    // The queue as it started: taking and printing jobs, none of the held
    // ones left.
    void Restore() {
        UsePolicy("default");
        SetDevice("keep:" + (folder_.Path() / "jobs").string());
        SetErrorPolicy("stop-printer");
        Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, [&](ipp_t* request) {
            ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "job-hold-until-default", nullptr, "no-hold");
        });
        Administer(IPP_OP_PURGE_JOBS);
        Administer(IPP_OP_CUPS_ACCEPT_JOBS);
        Administer(IPP_OP_RESUME_PRINTER);
    }
    // How many jobs the queue holds that have not ended.
    int PendingJobs() const {
        http_t* connection = Connect();
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(connection, &jobs, queue_.c_str(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(count, jobs);
        httpClose(connection);
        return count;
    }

    // The bytes of the next job the backend kept, waited for; empty, with
    // a failure, when none came.
    std::string NextJob() {
        int next = NextKept();
        for (int i = 0; i < 400 && next == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            next = NextKept();
        }
        if (next == 0) {
            ADD_FAILURE() << "the queue kept no job after job " << jobs_ << ": " << Log();
            return {};
        }
        jobs_ = next;
        std::ifstream in(folder_.Path() / "jobs" / ("job-" + std::to_string(next)), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Whether a job came that NextJob has not read.
    bool MoreJobs() const { return NextKept() != 0; }

    std::string Log() const {
        std::ifstream in(folder_.Path() / "log/error_log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static constexpr const char* kPasswordPolicy = "senha";

    // The first job kept after the last one read (a job cancelled before
    // its backend ran keeps its number); 0 when none.
    int NextKept() const {
        int next = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "jobs")) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with("job-")) continue;
            const int number = std::stoi(name.substr(4));
            if (number > jobs_ && (next == 0 || number < next)) next = number;
        }
        return next;
    }

    http_t* Connect() const {
        return httpConnect2(Socket().c_str(), 0, nullptr, AF_LOCAL, HTTP_ENCRYPTION_NEVER, 1, 5000, nullptr);
    }

    template <class Attributes = void (*)(ipp_t*)> void Administer(
        ipp_op_t operation, Attributes attributes = [](ipp_t*) {}) {
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         queue_.c_str());
        ipp_t* request = ippNewRequest(operation);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        attributes(request);
        http_t* connection = Connect();
        ippDelete(cupsDoRequest(connection, request, "/admin/"));
        httpClose(connection);
        EXPECT_LE(cupsLastError(), IPP_STATUS_OK_CONFLICTING)
            << ippOpString(operation) << ": " << cupsLastErrorString();
    }

    void SetDevice(const std::string& uri) {
        Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, [&](ipp_t* request) {
            ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, uri.c_str());
        });
    }

    void SetErrorPolicy(const char* policy) {
        Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, [&](ipp_t* request) {
            ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-error-policy", nullptr, policy);
        });
    }

    bool Stopped() const {
        http_t* connection = Connect();
        char uri[HTTP_MAX_URI];
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                         queue_.c_str());
        ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ipp_t* response = cupsDoRequest(connection, request, "/");
        ipp_attribute_t* state = ippFindAttribute(response, "printer-state", IPP_TAG_ENUM);
        const bool stopped = state && ippGetInteger(state, 0) == IPP_PSTATE_STOPPED;
        ippDelete(response);
        httpClose(connection);
        return stopped;
    }

    void UsePolicy(const char* policy) {
        Administer(IPP_OP_CUPS_ADD_MODIFY_PRINTER, [&](ipp_t* request) {
            ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-op-policy", nullptr, policy);
        });
    }

    static void Write(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

    bool Answers() const {
        struct stat status {};
        return stat(Socket().c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
    }

    TempFolder folder_{"spooler"};
    std::string queue_;
    pid_t pid_ = -1;
    int port_ = 0;
    int jobs_ = 0;
};

// Between a spooler's socket and its clients: one stand-in for the ways a
// link or a spooler fails a print, the fault set for each row. The job is
// the request that takes a connection past kJobBytes from the client;
// delays are given by the row, relative to the print's bound.
class SpoolerStandIn {
public:
    static constexpr std::size_t kJobBytes = 2048;
    static constexpr std::size_t kAnswerPart = 40;
    static constexpr std::size_t kSlowLinkBytes = 1024;

    enum class Fault {
        None,
        LateAnswers,      // every answer passed `delay` after it came
        ByteAtATime,      // the job's answer and those after, a byte every `delay`
        DropAfterJob,     // the job passed whole, the link closed instead of its answer
        DropMidJob,       // the link closed with part of the job passed, the rest unread
        SilentFromJob,    // the job passed whole, no answer from it on
        PartOfAnswer,     // kAnswerPart bytes of the job's answer, then the link closed
        NothingAfterJob,  // the job's answer passed, no answer after it (the job's state)
        SlowLink,         // the client's bytes taken kSlowLinkBytes every `delay`
    };

    explicit SpoolerStandIn(const std::string& spooler) : spooler_(spooler) {
        listening_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = Address(Socket());
        if (bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listening_, 8) != 0)
            ADD_FAILURE() << "cannot listen on " << Socket();
        relay_ = std::thread([this] { Run(); });
    }
    ~SpoolerStandIn() {
        stop_ = true;
        relay_.join();
        close(listening_);
    }
    SpoolerStandIn(const SpoolerStandIn&) = delete;
    SpoolerStandIn& operator=(const SpoolerStandIn&) = delete;

    // For the connections that come after.
    void Set(Fault fault, std::chrono::milliseconds delay = {}) {
        fault_ = fault;
        delay_ = delay.count();
    }
    std::string Socket() const { return folder_.File("stand-in.sock"); }

private:
    using Clock = std::chrono::steady_clock;

    static sockaddr_un Address(const std::string& path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        return address;
    }

    void Run() {
        while (!stop_) {
            pollfd listening{listening_, POLLIN, 0};
            if (poll(&listening, 1, 20) <= 0) continue;
            const int client = accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) Relay(client);
        }
    }

    // One connection at a time: a client of the spooler sends one request
    // at a time on one.
    void Relay(int client) {
        const Fault fault = fault_;
        const auto delay = std::chrono::milliseconds(delay_.load());
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const sockaddr_un address = Address(spooler_);
        if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
            Pass(client, server, fault, delay);
        close(server);
        close(client);
    }

    // Returns when either end closes, or the fault closes the link.
    void Pass(int client, int server, Fault fault, std::chrono::milliseconds delay) {
        std::size_t fromClient = 0, answeredAfterJob = 0;
        bool jobAnswered = false, askedAfterJob = false;
        std::string held;  // the spooler's bytes not yet passed on
        Clock::time_point passAt{}, readClientAt{};
        char buffer[4096];
        while (!stop_) {
            const bool job = fromClient > kJobBytes;
            const Clock::time_point now = Clock::now();
            pollfd ends[] = {{client, static_cast<short>(now >= readClientAt ? POLLIN : 0), 0}, {server, POLLIN, 0}};
            if (poll(ends, 2, 5) < 0 || (ends[0].revents & (POLLHUP | POLLERR))) return;
            if (ends[0].revents & POLLIN) {
                // Stopping mid-job, the rest of the job is left unread.
                const std::size_t most = fault == Fault::SlowLink     ? kSlowLinkBytes
                                         : fault == Fault::DropMidJob ? kJobBytes + 1 - fromClient
                                                                      : sizeof buffer;
                const ssize_t n = read(client, buffer, most);
                if (n <= 0 || send(server, buffer, static_cast<std::size_t>(n), MSG_NOSIGNAL) != n) return;
                fromClient += static_cast<std::size_t>(n);
                askedAfterJob = jobAnswered;
                if (fault == Fault::SlowLink) readClientAt = Clock::now() + delay;
                if (fault == Fault::DropMidJob && fromClient > kJobBytes) return;
            }
            if (ends[1].revents & POLLIN) {
                const ssize_t n = read(server, buffer, sizeof buffer);
                if (n <= 0) return;
                if (job && fault == Fault::DropAfterJob) return;
                const bool withheld =
                    job && (fault == Fault::SilentFromJob || (fault == Fault::NothingAfterJob && askedAfterJob));
                if (!withheld) {
                    if (held.empty()) passAt = Clock::now() + (fault == Fault::LateAnswers ? delay : delay.zero());
                    held.append(buffer, static_cast<std::size_t>(n));
                }
                if (job) jobAnswered = true;
            }
            const bool dribble = fault == Fault::ByteAtATime && job;
            if (!held.empty() && Clock::now() >= passAt) {
                std::size_t passing = dribble ? 1 : held.size();
                if (fault == Fault::PartOfAnswer && job) passing = std::min(passing, kAnswerPart - answeredAfterJob);
                if (send(client, held.data(), passing, MSG_NOSIGNAL) != static_cast<ssize_t>(passing)) return;
                held.erase(0, passing);
                if (job) answeredAfterJob += passing;
                if (fault == Fault::PartOfAnswer && answeredAfterJob >= kAnswerPart) return;
                if (dribble) passAt = Clock::now() + delay;
            }
        }
    }

    TempFolder folder_{"spooler-stand-in"};
    std::string spooler_;
    std::atomic<Fault> fault_{Fault::None};
    std::atomic<long> delay_{0};
    int listening_ = -1;
    std::atomic<bool> stop_{false};
    std::thread relay_;
};

// A spooler on the loopback that takes connections and never answers: it
// reads nothing, so a client's writes stop once the socket's buffers fill.
class SilentSpooler {
public:
    SilentSpooler() {
        listening_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listening_, 64) != 0 || getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            ADD_FAILURE() << "cannot listen on the loopback";
        port_ = ntohs(address.sin_port);
    }
    ~SilentSpooler() { close(listening_); }
    SilentSpooler(const SilentSpooler&) = delete;
    SilentSpooler& operator=(const SilentSpooler&) = delete;

    // As CUPS_SERVER names it.
    std::string Server() const { return "127.0.0.1:" + std::to_string(port_); }

private:
    int listening_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
