#pragma once

// The system's print spooler (CUPS), the one way every printer device of
// the platform prints: a job goes whole as one request of its own, or not
// at all, and what the spooler did with it is told here, in the same words
// for every device. No print ever waits on a person: a queue that asks for
// a password fails at once; nor on a silent spooler past a bound.

#include "platform/rtl/Platform.h"

#include <string>

// The document formats the devices send.
inline constexpr const char* kSpoolerRaw = "application/vnd.cups-raw";
inline constexpr const char* kSpoolerPdf = "application/pdf";

// How long, in seconds, a print may wait on the spooler's answers in all,
// however many it waits for; TULVA_SPOOLER_WAIT sets another bound within
// the least and the most.
inline constexpr double kSpoolerWait = 15;
inline constexpr int kSpoolerWaitLeast = 1;
inline constexpr int kSpoolerWaitMost = 300;

// The bound in force: TULVA_SPOOLER_WAIT when it is a number of seconds
// within the least and the most (read as written, whatever the locale),
// else kSpoolerWait, the setting that cannot be used told once.
PLATFORM_API double SilenceBound();

// One print's wait on the spooler, carried across its questions (is there
// a default queue, then the job), so that they share the one bound.
class PLATFORM_API SpoolerWait {
public:
    double Bound() const { return bound_; }
    // The seconds already waited on the spooler's answers.
    double Spent() const { return spent_; }
    void Spend(double seconds) { spent_ = seconds; }
    // The spooler's default queue, once it has named it.
    const std::string& DefaultQueue() const { return defaultQueue_; }
    void SetDefaultQueue(const std::string& queue) { defaultQueue_ = queue; }

private:
    double bound_ = SilenceBound();
    double spent_ = 0;
    std::string defaultQueue_;
};

// Why there is no default queue to print on (the spooler not reached, not
// answering in time, or without one), in words that follow "a print did
// not go to the printer:"; empty when there is one.
PLATFORM_API std::string SpoolerWithoutDefaultQueue(SpoolerWait& wait);

// Sends the bytes as one job named `title` to the queue (the spooler's
// default one when empty), and follows the job for a few seconds. Returns
// nothing when the queue printed it, else that the queue took it, with its
// number, and has not printed it yet. Raises Exception, saying what became
// of the job, when the spooler does not print it: not reached or without
// a default queue (nothing sent), a queue it lacks, one refusing jobs
// (with its administrator's reason) or the format, one asking for a
// password, a stop or a cancel before the job was whole (the spooler then
// keeps nothing), a queue holding the job (one that holds every job, a
// device asking for a password, a stopped queue, with the spooler's
// reason) or dropping it (with its device's words), or no answer to a job
// sent whole (the user is told to look at the queue before printing
// again). The exchange waits no longer than the bound in all while the
// calling window goes on answering; a job still on its way shows that it
// is sending and can be cancelled.
PLATFORM_API std::string SendToSpooler(SpoolerWait& wait, const std::string& title, const std::string& queue,
                                       const char* format, const std::string& bytes);
