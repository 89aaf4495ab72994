#pragma once

// The library's own format settings: what it sets never changes the host's.

#include "platform/rtl/SysUtils.h"

TFormatSettings& LibraryFormatSettings();
