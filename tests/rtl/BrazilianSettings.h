#pragma once

#include "platform/rtl/SysUtils.h"

// The format settings of a Brazilian session.
inline const TFormatSettings kBrazil = TFormatSettings::Brazilian();
