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

// How long, in seconds, the spooler may stay silent before a print stops
// waiting on it; TULVA_SPOOLER_WAIT sets another bound.
inline constexpr double kSpoolerWait = 15;

// Why there is no default queue to print on (the spooler not reached, not
// answering in time, or without one), in words that follow "a print did
// not go to the printer:"; empty when there is one.
PLATFORM_API std::string SpoolerWithoutDefaultQueue();

// Sends the bytes as one job named `title` to the queue (the spooler's
// default one when empty). Raises Exception, saying what became of the
// job, when the spooler does not print it: not reached or without a
// default queue (nothing sent), a queue it lacks, one refusing jobs (with
// its administrator's reason) or the format, one asking for a password, a
// stop before the job was whole (the spooler then keeps nothing), a queue
// holding the job (one that holds every job, or a stopped one, with the
// spooler's reason) or dropping it, or a spooler silent past the bound
// while it may have taken the job (the user is told to look at the queue
// before printing again).
PLATFORM_API void SendToSpooler(const std::string& title, const std::string& queue, const char* format,
                                const std::string& bytes);
