#include "library/LibraryFormat.h"

TFormatSettings& LibraryFormatSettings() {
    static TFormatSettings settings = TFormatSettings::Brazilian();
    return settings;
}
