// The spooler client: one Print-Job request per job, on a connection of
// the job's own, and the words for whatever the spooler made of it.

#include "platform/report/Spooler.h"

#include "platform/rtl/SysUtils.h"

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <sstream>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct CloseConnection {
    void operator()(http_t* connection) const { httpClose(connection); }
};
using Connection = std::unique_ptr<http_t, CloseConnection>;

struct DeleteIpp {
    void operator()(ipp_t* message) const { ippDelete(message); }
};
using Ipp = std::unique_ptr<ipp_t, DeleteIpp>;

// libcups's own callback reads the terminal the program was started from.
const char* NoPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }

// How long the spooler may stay silent, TULVA_SPOOLER_WAIT seconds when
// that is a number above 0: a print waits no longer with its window held.
double SilenceBound() {
    const char* setting = std::getenv("TULVA_SPOOLER_WAIT");
    char* end = nullptr;
    const double seconds = setting ? std::strtod(setting, &end) : 0;
    return setting && end != setting && *end == '\0' && seconds > 0 && seconds < 86400 ? seconds : kSpoolerWait;
}

// The spooler's silence on a connection: each wait to read or write ends
// after the bound, so a transfer still moving is never cut.
struct Silence {
    double bound = SilenceBound();
    bool passed = false;
};

int GiveUp(http_t*, void* silence) {
    static_cast<Silence*>(silence)->passed = true;
    return 0;
}

// The spooler CUPS_SERVER or the client's settings name; the callback is
// the calling thread's.
Connection Connect(Silence& silence) {
    cupsSetPasswordCB2(NoPassword, nullptr);
    Connection connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                       static_cast<int>(silence.bound * 1000), nullptr));
    if (connection) httpSetTimeout(connection.get(), silence.bound, GiveUp, &silence);
    return connection;
}

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    std::string written = text.str();
    std::replace(written.begin(), written.end(), '.', ',');
    return written + " s";
}

// The spooler as its user names it: its socket, or its host and port.
std::string SpoolerName() {
    const std::string server = cupsServer();
    return server.starts_with('/') ? server : server + ":" + std::to_string(ippPort());
}

std::string QueueResource(const std::string& queue) { return "/printers/" + queue; }

Ipp QueueRequest(ipp_op_t operation, const std::string& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.c_str());
    Ipp request(ippNewRequest(operation));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    return request;
}

// A peer gone mid-write must not end the program: the write fails instead.
class HoldingBrokenPipe {
public:
    HoldingBrokenPipe() {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe_, &before_);
    }
    ~HoldingBrokenPipe() {
        // A broken pipe the caller held before is the caller's to take.
        const timespec now{};
        if (!sigismember(&before_, SIGPIPE))
            while (sigtimedwait(&pipe_, nullptr, &now) == SIGPIPE) {
            }
        pthread_sigmask(SIG_SETMASK, &before_, nullptr);
    }
    HoldingBrokenPipe(const HoldingBrokenPipe&) = delete;
    HoldingBrokenPipe& operator=(const HoldingBrokenPipe&) = delete;

private:
    sigset_t pipe_{};
    sigset_t before_{};
};

// The job's bytes as a file the client can read again when it retries.
int BytesAsFile(const std::string& bytes) {
    const int file = memfd_create("spooler-job", MFD_CLOEXEC);
    if (file < 0) return -1;
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t n = write(file, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            close(file);
            return -1;
        }
        written += static_cast<std::size_t>(n);
    }
    lseek(file, 0, SEEK_SET);
    return file;
}

bool AsksForPassword(ipp_status_t status) {
    return status == IPP_STATUS_ERROR_NOT_AUTHENTICATED || status == IPP_STATUS_ERROR_NOT_AUTHORIZED ||
           status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string TextOf(ipp_t* response, const char* name) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_TEXT);
    const char* text = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return text ? text : "";
}

// The queue's state and the words the spooler keeps for it: its device's,
// or those its administrator gave when stopping it or refusing jobs.
struct QueueState {
    int state = 0;
    std::string message;
};

QueueState StateOf(http_t* connection, const std::string& queue) {
    Ipp request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    const char* const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const Ipp response(cupsDoRequest(connection, request.release(), QueueResource(queue).c_str()));
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    return {state ? ippGetInteger(state, 0) : 0, TextOf(response.get(), "printer-state-message")};
}

// Why the spooler did not take the job: what it means for the queue, then
// the spooler's own words. Without an answer the spooler stopped before it
// had the job whole, and keeps none of it.
std::string Reason(http_t* connection, const std::string& queue, bool answered) {
    const std::string words = Quoted(cupsLastErrorString());
    const std::string own = " (" + words + ")";
    const ipp_status_t status = cupsLastError();
    if (AsksForPassword(status)) return "a fila pede uma senha, e a impressão não pergunta senhas" + own;
    if (!answered && (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE))
        return "o spooler parou antes de receber o trabalho inteiro, que não foi impresso" + own;
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND: return "o spooler não tem essa fila" + own;
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
            const std::string why = StateOf(connection, queue).message;
            return "a fila não aceita trabalhos" + (why.empty() ? own : ": " + Quoted(why));
        }
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return "a fila não aceita o formato do trabalho" + own;
        default: return "o spooler respondeu " + words;
    }
}

std::string QueueName(const std::string& queue) { return "A fila de impressão " + Quoted(queue); }

// The spooler went silent with the request under way: it may have the job
// whole and print it, so nothing may say it was not printed.
Exception Unconfirmed(const Silence& silence, const std::string& title, const std::string& queue) {
    return Exception(QueueName(queue) + " não confirmou " + Quoted(title) + ": o spooler de impressão (" +
                     SpoolerName() + ") não respondeu em " + Seconds(silence.bound) +
                     ", e o trabalho pode ter sido recebido; veja a fila antes de imprimir de novo.");
}

Exception NotTaken(http_t* connection, const Silence& silence, const std::string& title, const std::string& queue,
                   bool answered) {
    if (silence.passed) return Unconfirmed(silence, title, queue);
    return Exception(QueueName(queue) + " não recebeu " + Quoted(title) + ": " + Reason(connection, queue, answered) +
                     ".");
}

// Why no job can be sent to the spooler's default queue; empty when one can.
std::string NoDefaultQueue(http_t* connection, const Silence& silence, std::string& queue) {
    if (!connection) return "o spooler de impressão (" + SpoolerName() + ") não responde";
    const char* named = cupsGetDefault2(connection);
    if (silence.passed)
        return "o spooler de impressão (" + SpoolerName() + ") não respondeu em " + Seconds(silence.bound);
    if (!named) return "o spooler de impressão (" + SpoolerName() + ") não tem fila padrão";
    queue = named;
    return "";
}

// `why` is one of NoDefaultQueue's, which all begin "o spooler".
Exception NotSent(const std::string& title, const std::string& why) {
    return Exception("O" + why.substr(1) + ": " + Quoted(title) + " não foi enviado.");
}

// The job's number; the spooler's words when it did not take it.
int PrintJob(http_t* connection, const Silence& silence, const std::string& title, const std::string& queue,
             const char* format, const std::string& bytes) {
    Ipp request = QueueRequest(IPP_OP_PRINT_JOB, queue);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
    const int file = BytesAsFile(bytes);
    if (file < 0) throw Exception("Não foi possível preparar " + Quoted(title) + " para o spooler de impressão.");
    const Ipp response(cupsDoIORequest(connection, request.release(), QueueResource(queue).c_str(), file, -1));
    close(file);
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        throw NotTaken(connection, silence, title, queue, response != nullptr);
    ipp_attribute_t* job = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    return job ? ippGetInteger(job, 0) : 0;
}

// The job as the spooler has it now: its state and why it is there.
struct JobState {
    int state = 0;
    std::string reasons;
};

JobState StateOfJob(http_t* connection, const std::string& queue, int job) {
    Ipp request = QueueRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue);
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    const char* const wanted[] = {"job-state", "job-state-reasons"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const Ipp response(cupsDoRequest(connection, request.release(), "/jobs/"));
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    JobState held{state ? ippGetInteger(state, 0) : 0, {}};
    ipp_attribute_t* reasons = ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; i < ippGetCount(reasons); ++i) {
        const std::string reason = ippGetString(reasons, i, nullptr);
        if (reason == "none") continue;
        held.reasons +=
            (held.reasons.empty() ? "" : ", ") +
            (reason == "job-hold-until-specified" ? "a fila retém cada trabalho até que o liberem" : reason);
    }
    return held;
}

// A queue takes a job and holds it (one that holds every job until it is
// released, a stopped one, its device failed) or drops it: the print is not
// done, though the spooler took it. A job still on its way is the queue's.
void RequireJobUnderWay(http_t* connection, const Silence& silence, const std::string& title, const std::string& queue,
                        int job) {
    const JobState state = job ? StateOfJob(connection, queue, job) : JobState{};
    const QueueState printer = StateOf(connection, queue);
    if (silence.passed) throw Unconfirmed(silence, title, queue);
    if (state.state == IPP_JSTATE_HELD)
        throw Exception(QueueName(queue) + " retém " + Quoted(title) + " até que o liberem: " + state.reasons + ".");
    if (state.state == IPP_JSTATE_CANCELED || state.state == IPP_JSTATE_ABORTED)
        throw Exception(QueueName(queue) + " descartou " + Quoted(title) + ": " +
                        Quoted(printer.message.empty() ? state.reasons : printer.message) + ".");
    if (state.state == IPP_JSTATE_STOPPED || printer.state == IPP_PSTATE_STOPPED)
        throw Exception(QueueName(queue) + " está parada e retém " + Quoted(title) +
                        " até voltar a imprimir: " + Quoted(printer.message) + ".");
}

}  // namespace

std::string SpoolerWithoutDefaultQueue() {
    // Every write to the spooler, the connection's close included.
    const HoldingBrokenPipe holding;
    Silence silence;
    const Connection connection = Connect(silence);
    std::string queue;
    return NoDefaultQueue(connection.get(), silence, queue);
}

void SendToSpooler(const std::string& title, const std::string& queue, const char* format, const std::string& bytes) {
    const HoldingBrokenPipe holding;
    Silence silence;
    const Connection connection = Connect(silence);
    std::string named = queue;
    if (!connection) throw NotSent(title, NoDefaultQueue(nullptr, silence, named));
    if (named.empty())
        if (const std::string why = NoDefaultQueue(connection.get(), silence, named); !why.empty())
            throw NotSent(title, why);
    const int job = PrintJob(connection.get(), silence, title, named, format, bytes);
    RequireJobUnderWay(connection.get(), silence, title, named, job);
}
