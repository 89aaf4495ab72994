#pragma once

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

// Errors of the data-access components (a closed dataset, an unknown field).
class PLATFORM_API EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// The engine's error class: every failure of the engine and of the database
// under it reaches callers as this, carrying the database's message.
class PLATFORM_API EDBEngineError : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
};
