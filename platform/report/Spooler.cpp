// The spooler client: one Print-Job request per job, on a connection of
// the job's own, and the words for whatever the spooler made of it.

#include "platform/report/Spooler.h"

#include "platform/rtl/SysUtils.h"

#include <cups/cups.h>

#include <QApplication>
#include <QProgressDialog>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>

#include <linux/sockios.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// How long a job's state is followed after the spooler takes it, so that a
// device failing at once is told; the bound cuts it shorter.
constexpr double kFollowSeconds = 3;
constexpr auto kFollowStep = std::chrono::milliseconds(100);
// How often the bound is checked and the caller's window answers.
constexpr auto kTick = std::chrono::milliseconds(50);
// A transfer this long shows that it is sending.
constexpr auto kShowSendingAfter = std::chrono::milliseconds(500);
// Written a piece at a time, each to the socket: the socket's buffers free
// a piece once its peer read it, and so the watch sees the job move.
constexpr std::size_t kPiece = 4 * 1024;
constexpr int kSocketBuffer = 32 * 1024;

std::string Seconds(double seconds) {
    std::ostringstream text;
    text << seconds;
    std::string written = text.str();
    std::replace(written.begin(), written.end(), '.', ',');
    return written + " s";
}

// A number of seconds as a setting writes it, with a point.
std::optional<double> SecondsWritten(std::string_view text) {
    double seconds = 0;
    if (ReadNumber(text, '.', seconds) != NumberReading::Number || !std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

// A setting the print cannot use is told once, not at every print.
void TellOnce(const std::string& setting, const std::string& words) {
    static std::mutex guard;
    static std::string told;
    const std::lock_guard lock(guard);
    if (told == setting) return;
    told = setting;
    std::cerr << words << std::endl;
}

}  // namespace

double SilenceBound() {
    const char* setting = std::getenv("TULVA_SPOOLER_WAIT");
    if (!setting) return kSpoolerWait;
    const std::optional<double> seconds = SecondsWritten(setting);
    if (seconds && *seconds >= kSpoolerWaitLeast && *seconds <= kSpoolerWaitMost) return *seconds;
    TellOnce(setting, "TULVA_SPOOLER_WAIT=\"" + std::string(setting) + "\" não é um número de segundos de " +
                          std::to_string(kSpoolerWaitLeast) + " a " + std::to_string(kSpoolerWaitMost) +
                          ": a impressão espera o spooler " + Seconds(kSpoolerWait) + ".");
    return kSpoolerWait;
}

namespace {

// One exchange with the spooler, bounded as a whole: the time it waits on
// the spooler's answers with none of the job's bytes moving, summed over
// every wait, never passes the bound. It runs on a thread of its own; the
// caller's thread watches it and ends it by shutting its connection down,
// which no answer that comes a byte at a time can put off.
class Exchange {
public:
    explicit Exchange(SpoolerWait& wait) : wait_(wait), bound_(wait.Bound()), silent_(wait.Spent()) {}
    ~Exchange() {
        Watch(-1);
        wait_.Spend(silent_);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    double Bound() const { return bound_; }

    // The connection now under way (libcups may have opened it anew).
    void Watch(int socket) {
        const std::lock_guard lock(guard_);
        if (watched_ >= 0) close(watched_);
        // A copy of its own: the socket stays the one watched, whatever
        // libcups does with its number.
        watched_ = socket >= 0 ? dup(socket) : -1;
        if (watched_ >= 0 && ended_) shutdown(watched_, SHUT_RDWR);
    }
    void Waiting(bool waiting) {
        const std::lock_guard lock(guard_);
        waiting_ = waiting;
    }
    // `bytes` of the job handed to the connection so far, of `whole`.
    void Handed(std::size_t bytes, std::size_t whole) {
        const std::lock_guard lock(guard_);
        handed_ = bytes;
        whole_ = whole;
    }
    void BodyWritten() {
        const std::lock_guard lock(guard_);
        bodyWritten_ = true;
    }

    // The watch, from the caller's thread.
    // A job on its way is cut only once it stops moving for the bound.
    void Tick() {
        const std::lock_guard lock(guard_);
        const Clock::time_point now = Clock::now();
        const double waited = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        const std::size_t queued = QueuedLocked();
        const bool moving = handed_ > handedBefore_ || queued < queuedBefore_;
        handedBefore_ = handed_;
        queuedBefore_ = queued;
        if (moving) stalled_ = 0;
        else if (waiting_ && SendingLocked(queued)) stalled_ += waited;
        else if (waiting_) silent_ += waited;
        if (silent_ + stalled_ >= bound_ && !ended_) End(passed_);
    }
    // A person stopped the transfer: only while the job is not yet whole.
    void Cancel() {
        const std::lock_guard lock(guard_);
        if (!bodyWritten_ && !ended_) End(cancelled_);
    }

    bool Passed() const {
        const std::lock_guard lock(guard_);
        return passed_;
    }
    bool Cancelled() const {
        const std::lock_guard lock(guard_);
        return cancelled_;
    }
    // Whether the job is still on its way out, where a cancel can stop it,
    // and the share of it handed.
    bool Cancellable() const {
        const std::lock_guard lock(guard_);
        return SendingLocked(QueuedLocked()) && !bodyWritten_ && !ended_;
    }
    double Handed() const {
        const std::lock_guard lock(guard_);
        return whole_ ? static_cast<double>(handed_) / static_cast<double>(whole_) : 0;
    }

private:
    // What the socket's buffers hold that its peer has not taken yet (as
    // the buffers count it, which is more than the bytes).
    std::size_t QueuedLocked() const {
        int queued = 0;
        if (watched_ < 0 || ioctl(watched_, SIOCOUTQ, &queued) != 0) return 0;
        return static_cast<std::size_t>(std::max(queued, 0));
    }
    bool SendingLocked(std::size_t queued) const { return whole_ > 0 && (handed_ < whole_ || queued > 0); }
    void End(bool& why) {
        why = true;
        ended_ = true;
        if (watched_ >= 0) shutdown(watched_, SHUT_RDWR);
    }

    mutable std::mutex guard_;
    SpoolerWait& wait_;
    const double bound_;
    int watched_ = -1;
    bool waiting_ = false;
    std::size_t handed_ = 0;
    std::size_t whole_ = 0;
    std::size_t handedBefore_ = 0;
    std::size_t queuedBefore_ = 0;
    bool bodyWritten_ = false;
    double silent_;
    double stalled_ = 0;
    Clock::time_point last_ = Clock::now();
    bool passed_ = false;
    bool cancelled_ = false;
    bool ended_ = false;
};

// A wait on the spooler, told to the watch.
class Awaiting {
public:
    Awaiting(Exchange& exchange, http_t* connection) : exchange_(exchange) {
        exchange_.Watch(httpGetFd(connection));
        exchange_.Waiting(true);
    }
    ~Awaiting() { exchange_.Waiting(false); }
    Awaiting(const Awaiting&) = delete;
    Awaiting& operator=(const Awaiting&) = delete;

private:
    Exchange& exchange_;
};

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

// libcups waits again while the exchange goes on; the watch ends it.
int GoOn(http_t*, void* exchange) {
    const auto* ongoing = static_cast<const Exchange*>(exchange);
    return ongoing->Passed() || ongoing->Cancelled() ? 0 : 1;
}

// The spooler CUPS_SERVER or the client's settings name; the callback is
// the calling thread's.
Connection Connect(Exchange& exchange) {
    cupsSetPasswordCB2(NoPassword, nullptr);
    exchange.Waiting(true);
    Connection connection(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                       static_cast<int>(exchange.Bound() * 1000), nullptr));
    exchange.Waiting(false);
    if (connection) {
        httpSetTimeout(connection.get(), std::chrono::duration<double>(kTick).count() * 4, GoOn, &exchange);
        // Most of a job waits here until the link takes it, where a cancel
        // still stops it, not in the socket's buffers.
        setsockopt(httpGetFd(connection.get()), SOL_SOCKET, SO_SNDBUF, &kSocketBuffer, sizeof kSocketBuffer);
    }
    return connection;
}

// The spooler as its user names it: its socket, or its host and port.
std::string SpoolerName() {
    const std::string server = cupsServer();
    return "o spooler de impressão (" + (server.starts_with('/') ? server : server + ":" + std::to_string(ippPort())) +
           ")";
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

Ipp Ask(Exchange& exchange, http_t* connection, Ipp request, const std::string& resource) {
    const Awaiting awaiting(exchange, connection);
    return Ipp(cupsDoRequest(connection, request.release(), resource.c_str()));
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

QueueState StateOf(Exchange& exchange, http_t* connection, const std::string& queue) {
    Ipp request = QueueRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, queue);
    const char* const wanted[] = {"printer-state", "printer-state-message"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, wanted);
    const Ipp response = Ask(exchange, connection, std::move(request), QueueResource(queue));
    ipp_attribute_t* state = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM);
    return {state ? ippGetInteger(state, 0) : 0, TextOf(response.get(), "printer-state-message")};
}

// Why the spooler did not take the job: what it means for the queue, then
// the spooler's own words. Without an answer the job was not written
// whole, so the spooler keeps none of it.
std::string Reason(Exchange& exchange, http_t* connection, const std::string& queue, bool answered) {
    const char* said = cupsLastErrorString();
    const std::string words = Quoted(said ? said : "");
    const std::string own = " (" + words + ")";
    const ipp_status_t status = cupsLastError();
    if (AsksForPassword(status)) return "a fila pede uma senha, e a impressão não pergunta senhas" + own;
    if (!answered) return "o spooler parou antes de receber o trabalho inteiro, que não foi impresso" + own;
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND: return "o spooler não tem essa fila" + own;
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS: {
            const std::string why = StateOf(exchange, connection, queue).message;
            return "a fila não aceita trabalhos" + (why.empty() ? own : ": " + Quoted(why));
        }
        case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return "a fila não aceita o formato do trabalho" + own;
        default: return "o spooler respondeu " + words;
    }
}

std::string QueueName(const std::string& queue) { return "A fila de impressão " + Quoted(queue); }

// How the spooler went from the exchange before it answered.
std::string WentSilent(const Exchange& exchange) {
    return SpoolerName() +
           (exchange.Passed() ? " não respondeu em " + Seconds(exchange.Bound()) : " fechou a conexão sem responder");
}

// The job went whole and no answer came: the spooler may have it and print
// it, so nothing may say it was not printed.
Exception Unconfirmed(const Exchange& exchange, const std::string& title, const std::string& queue) {
    return Exception(QueueName(queue) + " não confirmou " + Quoted(title) + ": " + WentSilent(exchange) +
                     ", e o trabalho pode ter sido recebido; veja a fila antes de imprimir de novo.");
}

Exception NotTaken(Exchange& exchange, http_t* connection, const std::string& title, const std::string& queue,
                   bool answered, bool whole) {
    if (exchange.Cancelled())
        return Exception("O envio de " + Quoted(title) + " à fila de impressão " + Quoted(queue) +
                         " foi cancelado antes de o trabalho ir inteiro: ele não foi impresso.");
    // A password refused is the spooler's answer, whenever it came.
    if (!answered && !AsksForPassword(cupsLastError()) && (whole || exchange.Passed()))
        return Unconfirmed(exchange, title, queue);
    return Exception(QueueName(queue) + " não recebeu " + Quoted(title) + ": " +
                     Reason(exchange, connection, queue, answered) + ".");
}

// Why no job can be sent to the spooler's default queue; empty when one can.
std::string NoDefaultQueue(Exchange& exchange, http_t* connection, std::string& queue) {
    if (!connection) return SpoolerName() + " não responde";
    const char* named = nullptr;
    {
        const Awaiting awaiting(exchange, connection);
        named = cupsGetDefault2(connection);
    }
    if (exchange.Passed()) return SpoolerName() + " não respondeu em " + Seconds(exchange.Bound());
    if (!named) return SpoolerName() + " não tem fila padrão";
    queue = named;
    return "";
}

// `why` is one of NoDefaultQueue's, which all begin "o spooler".
Exception NotSent(const std::string& title, const std::string& why) {
    return Exception("O" + why.substr(1) + ": " + Quoted(title) + " não foi enviado.");
}

// The job's body, in pieces, so the watch sees it move.
bool WriteBody(Exchange& exchange, http_t* connection, const std::string& bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const std::size_t piece = std::min(kPiece, bytes.size() - written);
        if (cupsWriteRequestData(connection, bytes.data() + written, piece) != HTTP_STATUS_CONTINUE ||
            httpFlushWrite(connection) < 0)
            return false;
        written += piece;
        exchange.Handed(written, bytes.size());
    }
    return true;
}

// The job's number; the spooler's words when it did not take it.
int PrintJob(Exchange& exchange, http_t* connection, const std::string& title, const std::string& queue,
             const char* format, const std::string& bytes) {
    Ipp request = QueueRequest(IPP_OP_PRINT_JOB, queue);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.c_str());
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, format);
    const std::string resource = QueueResource(queue);
    const Awaiting awaiting(exchange, connection);
    const http_status_t sending =
        cupsSendRequest(connection, request.get(), resource.c_str(), ippLength(request.get()) + bytes.size());
    bool whole = false;
    if (sending == HTTP_STATUS_CONTINUE) {
        whole = WriteBody(exchange, connection, bytes);
        if (whole) exchange.BodyWritten();
    }
    const Ipp response(sending == HTTP_STATUS_CONTINUE || sending == HTTP_STATUS_OK
                           ? cupsGetResponse(connection, resource.c_str())
                           : nullptr);
    // A spooler end that closes with some of the job still unread resets
    // the connection: it never had the job whole.
    whole = whole && httpError(connection) != ECONNRESET;
    if (!response || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        throw NotTaken(exchange, connection, title, queue, response != nullptr, whole);
    ipp_attribute_t* job = ippFindAttribute(response.get(), "job-id", IPP_TAG_INTEGER);
    return job ? ippGetInteger(job, 0) : 0;
}

// A reason the spooler gives for a job's state, in the user's words.
std::string ReasonInWords(const std::string& reason) {
    static const std::pair<const char*, const char*> words[] = {
        {"job-hold-until-specified", "ela retém cada trabalho até que o liberem"},
        {"cups-held-for-authentication", "seu dispositivo pede uma senha, e a impressão não pergunta senhas"},
        {"job-canceled-by-user", "alguém o cancelou"},
        {"job-canceled-by-operator", "o operador da fila o cancelou"},
        {"job-canceled-at-device", "o dispositivo o cancelou"},
        {"job-aborted-by-system", "o spooler o interrompeu"},
        {"aborted-by-system", "o spooler o interrompeu"},
    };
    for (const auto& [keyword, said] : words)
        if (reason == keyword) return said;
    return Quoted(reason);
}

// The job as the spooler has it now: its state, why it is there, and what
// its device said of it.
struct JobState {
    int state = 0;
    std::string reasons;
    std::string message;
};

JobState StateOfJob(Exchange& exchange, http_t* connection, const std::string& queue, int job) {
    Ipp request = QueueRequest(IPP_OP_GET_JOB_ATTRIBUTES, queue);
    ippAddInteger(request.get(), IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, wanted);
    const Ipp response = Ask(exchange, connection, std::move(request), "/jobs/");
    ipp_attribute_t* state = ippFindAttribute(response.get(), "job-state", IPP_TAG_ENUM);
    JobState held{state ? ippGetInteger(state, 0) : 0, {}, TextOf(response.get(), "job-printer-state-message")};
    ipp_attribute_t* reasons = ippFindAttribute(response.get(), "job-state-reasons", IPP_TAG_KEYWORD);
    for (int i = 0; i < ippGetCount(reasons); ++i) {
        const char* keyword = ippGetString(reasons, i, nullptr);
        const std::string reason = keyword ? keyword : "";
        // Passing states, not why the job ended or waits.
        if (reason.empty() || reason == "none" || reason == "processing-to-stop-point" || reason == "job-printing")
            continue;
        held.reasons += (held.reasons.empty() ? "" : ", ") + ReasonInWords(reason);
    }
    return held;
}

// The device's own words for a job dropped, else the spooler's reasons.
std::string WhyDropped(const JobState& state) {
    if (!state.message.empty()) return Quoted(state.message);
    if (!state.reasons.empty()) return state.reasons;
    return state.state == IPP_JSTATE_CANCELED ? "ele foi cancelado" : "ele foi interrompido";
}

// Words for a job taken, as the spooler numbers it, with what is left to
// know of it.
std::string Taken(const std::string& title, const std::string& queue, int job, const std::string& after) {
    return QueueName(queue) + " recebeu " + Quoted(title) + " como a solicitação " + queue + "-" + std::to_string(job) +
           " (1 arquivo(s))" + after;
}

// What the queue did with the job within a few seconds of taking it: a job
// held (until released, for a password, on a stopped queue) or dropped is
// not printed, though the spooler took it. Printed: no words; still on its
// way after that: that it was taken, with its number, never that it printed.
std::string Follow(Exchange& exchange, http_t* connection, const std::string& title, const std::string& queue,
                   int job) {
    const Clock::time_point until =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::min(kFollowSeconds, exchange.Bound())));
    // Taken, and then no word of it: the user must look before printing again.
    const auto unfollowed = [&]() -> std::string {
        throw Exception(Taken(title, queue, job,
                              ", mas " + WentSilent(exchange) + " sobre ela; veja a fila antes de imprimir de novo."));
    };
    for (;;) {
        const JobState state =
            job ? StateOfJob(exchange, connection, queue, job) : JobState{IPP_JSTATE_COMPLETED, {}, {}};
        if (exchange.Passed() || state.state == 0) return unfollowed();
        if (state.state == IPP_JSTATE_COMPLETED) return "";
        if (state.state == IPP_JSTATE_HELD)
            throw Exception(QueueName(queue) + " não imprime " + Quoted(title) + " por ora: " + state.reasons + ".");
        if (state.state == IPP_JSTATE_CANCELED || state.state == IPP_JSTATE_ABORTED)
            throw Exception(QueueName(queue) + " descartou " + Quoted(title) + ": " + WhyDropped(state) + ".");
        const QueueState printer = StateOf(exchange, connection, queue);
        if (exchange.Passed() || printer.state == 0) return unfollowed();
        if (state.state == IPP_JSTATE_STOPPED || printer.state == IPP_PSTATE_STOPPED)
            throw Exception(QueueName(queue) + " está parada e retém " + Quoted(title) +
                            " até voltar a imprimir: " + Quoted(printer.message) + ".");
        if (Clock::now() + kFollowStep >= until) return Taken(title, queue, job, ", que ainda não foi impressa.");
        std::this_thread::sleep_for(kFollowStep);
    }
}

std::string Send(Exchange& exchange, const std::string& title, const std::string& queue, const char* format,
                 const std::string& bytes) {
    // Every write to the spooler, the connection's close included.
    const HoldingBrokenPipe holding;
    const Connection connection = Connect(exchange);
    std::string named = queue;
    if (!connection) throw NotSent(title, NoDefaultQueue(exchange, nullptr, named));
    if (named.empty())
        if (const std::string why = NoDefaultQueue(exchange, connection.get(), named); !why.empty())
            throw NotSent(title, why);
    const int job = PrintJob(exchange, connection.get(), title, named, format, bytes);
    return Follow(exchange, connection.get(), title, named, job);
}

// While the job is on its way the window says so and takes "Cancelar".
class SendingShown {
public:
    SendingShown(Exchange& exchange, const std::string& title) : exchange_(exchange), title_(title) {}
    void Update() {
        if (!exchange_.Cancellable()) {
            if (dialog_) dialog_->hide();
            return;
        }
        if (Clock::now() - start_ < kShowSendingAfter) return;
        if (!dialog_) {
            dialog_ = std::make_unique<QProgressDialog>(
                QString::fromStdString("Enviando " + Quoted(title_) + " ao spooler de impressão…"),
                QStringLiteral("Cancelar"), 0, 1000, QApplication::activeWindow());
            dialog_->setWindowTitle(QStringLiteral("Impressão"));
            dialog_->setWindowModality(Qt::ApplicationModal);
            dialog_->setMinimumDuration(0);
            dialog_->setAutoClose(false);
            dialog_->setAutoReset(false);
            QObject::connect(dialog_.get(), &QProgressDialog::canceled, [this] { exchange_.Cancel(); });
        }
        dialog_->setValue(static_cast<int>(exchange_.Handed() * 1000));
    }
    bool Showing() const { return dialog_ && dialog_->isVisible(); }

private:
    Exchange& exchange_;
    std::string title_;
    Clock::time_point start_ = Clock::now();
    std::unique_ptr<QProgressDialog> dialog_;
};

// Runs the exchange on its own thread while this one keeps to the bound
// and, on the window's thread, keeps the window answering.
std::string Bounded(Exchange& exchange, const std::string& title, std::function<std::string()> work) {
    std::packaged_task<std::string()> task(std::move(work));
    std::future<std::string> done = task.get_future();
    std::thread worker(std::move(task));
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    const bool windows = application && QThread::currentThread() == application->thread();
    std::optional<SendingShown> shown;
    if (windows) shown.emplace(exchange, title);
    while (done.wait_for(kTick) != std::future_status::ready) {
        exchange.Tick();
        if (windows) {
            shown->Update();
            // Only the sending window takes a person's input: nothing else
            // may start while the print is under way.
            QApplication::processEvents(shown->Showing() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents,
                                        10);
        }
    }
    worker.join();
    return done.get();
}

}  // namespace

std::string SpoolerWithoutDefaultQueue(SpoolerWait& wait) {
    Exchange exchange(wait);
    return Bounded(exchange, "", [&] {
        const HoldingBrokenPipe holding;
        const Connection connection = Connect(exchange);
        std::string queue;
        const std::string why = NoDefaultQueue(exchange, connection.get(), queue);
        wait.SetDefaultQueue(queue);
        return why;
    });
}

std::string SendToSpooler(SpoolerWait& wait, const std::string& title, const std::string& queue, const char* format,
                          const std::string& bytes) {
    Exchange exchange(wait);
    const std::string& named = queue.empty() ? wait.DefaultQueue() : queue;
    return Bounded(exchange, title, [&] { return Send(exchange, title, named, format, bytes); });
}
