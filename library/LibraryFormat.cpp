// The library's format settings, Brazilian, apart from the host's.

#include "library/LibraryFormat.h"

TFormatSettings& LibraryFormatSettings() {
    static TFormatSettings settings = TFormatSettings::Brazilian();
    return settings;
}
