#pragma once

// The system's print spooler (CUPS), the one way every printer device of
// the platform prints: a job goes whole as one request of its own, or not
// at all, and what the spooler did with it is told here, in the same words
// for every device. No print ever waits on a person: a queue that asks for
// a password fails at once.

#include "platform/rtl/Platform.h"

#include <string>

// The document formats the devices send.
inline constexpr const char* kSpoolerRaw = "application/vnd.cups-raw";
inline constexpr const char* kSpoolerPdf = "application/pdf";

// The spooler's default queue; empty when it has none or does not answer.
PLATFORM_API std::string SpoolerDefaultQueue();

// Sends the bytes as one job named `title` to the queue (the spooler's
// default one when empty). Raises Exception, saying what became of the
// job, when the spooler does not print it: not reached, a queue it lacks,
// one refusing jobs or the format, one asking for a password, a stop
// before the job was whole (the spooler then keeps nothing), or a stopped
// queue holding the job (with the spooler's reason).
PLATFORM_API void SendToSpooler(const std::string& title, const std::string& queue, const char* format,
                                const std::string& bytes);
