// The spooler client: one Print-Job request per job, on a connection of
// the job's own, and the words for whatever the spooler made of it.

#include "platform/report/Spooler.h"

#include "platform/rtl/SysUtils.h"

#include <cups/cups.h>

#include <csignal>
#include <ctime>
#include <memory>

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

// The spooler CUPS_SERVER or the client's settings name; the callback is
// the calling thread's.
Connection Connect() {
    cupsSetPasswordCB2(NoPassword, nullptr);
    return Connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr));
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

// Why the spooler did not take the job: what it means for the queue, then
// the spooler's own words. Without an answer the spooler stopped before it
// had the job whole, and keeps none of it.
std::string Reason(bool answered) {
    const std::string words = "\"" + std::string(cupsLastErrorString()) + "\"";
    const std::string own = " (" + words + ")";
    const ipp_status_t status = cupsLastError();
    if (AsksForPassword(status)) return "a fila pede uma senha, e a impressão não pergunta senhas" + own;
    if (!answered && (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE))
        return "o spooler parou antes de receber o trabalho inteiro, que não foi impresso" + own;
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND: return "o spooler não tem essa fila" + own;
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: return "a fila não aceita trabalhos" + own;
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return "a fila não aceita o formato do trabalho" + own;
        default: return "o spooler respondeu " + words;
    }
}

Exception NotTaken(const std::string& title, const std::string& queue, bool answered) {
    return Exception("A fila de impressão \"" + queue + "\" não recebeu \"" + title + "\": " + Reason(answered) + ".");
}

Exception NoAnswer(const std::string& title) {
    return Exception("O spooler de impressão (" + SpoolerName() + ") não respondeu ao imprimir \"" + title + "\".");
}

std::string QueueOf(http_t* connection, const std::string& queue) {
    if (!queue.empty()) return queue;
    const char* named = cupsGetDefault2(connection);
    return named ? named : "";
}

void PrintJob(http_t* connection, const std::string& title, const std::string& queue, const char* format,
              const std::string& bytes) {
    Ipp request = QueueRequest(IPP_OP_PRINT_JOB, queue);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
    const int file = BytesAsFile(bytes);
    if (file < 0) throw Exception("Não foi possível preparar \"" + title + "\" para o spooler de impressão.");
    const Ipp response(cupsDoIORequest(connection, request.release(), QueueResource(queue).c_str(), file, -1));
    close(file);
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING) throw NotTaken(title, queue, response != nullptr);
}

// A stopped queue takes a job and holds it until it prints again: the print
// is not done, though the job is queued.
void RequireQueueNotStopped(http_t* connection, const std::string& title, const std::string& queue) {
    Ipp request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    const char* const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const Ipp response(cupsDoRequest(connection, request.release(), QueueResource(queue).c_str()));
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    if (!state || ippGetInteger(state, 0) != IPP_PSTATE_STOPPED) return;
    ipp_attribute_t* message = ippFindAttribute(response.get(), "printer-state-message", IPP_TAG_TEXT);
    const char* why = message ? ippGetString(message, 0, nullptr) : nullptr;
    throw Exception("A fila de impressão \"" + queue + "\" está parada e retém \"" + title +
                    "\" até voltar a imprimir: \"" + (why ? why : "") + "\".");
}

}  // namespace

std::string SpoolerDefaultQueue() {
    // Every write to the spooler, the connection's close included.
    const HoldingBrokenPipe holding;
    const Connection connection = Connect();
    return connection ? QueueOf(connection.get(), "") : "";
}

void SendToSpooler(const std::string& title, const std::string& queue, const char* format, const std::string& bytes) {
    const HoldingBrokenPipe holding;
    const Connection connection = Connect();
    if (!connection) throw NoAnswer(title);
    const std::string named = QueueOf(connection.get(), queue);
    if (named.empty())
        throw Exception("O spooler de impressão (" + SpoolerName() + ") não tem fila padrão para imprimir \"" + title +
                        "\".");
    PrintJob(connection.get(), title, named, format, bytes);
    RequireQueueNotStopped(connection.get(), title, named);
}
