#pragma once

// Everything the platform library offers is marked with PLATFORM_API, so that
// modules built with hidden visibility (the plug-in) still bind to it.
#define PLATFORM_API __attribute__((visibility("default")))
