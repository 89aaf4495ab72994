#pragma once

// The class library's standard texts (message captions and buttons, the
// grids' empty text, conversion errors) and Qt's own (shortcut names, the
// edits' menus, standard dialogs), in the language of the library's forms:
// 1 Portuguese (the default), 2 Spanish, 3 English, numbered as the
// translation dispatcher's languages. The language is the process's, since
// Qt's translations are.

#include "platform/rtl/Platform.h"

#include <string>

namespace vcl {

// A number outside 1..3 selects Portuguese. Loads Qt's translation of that
// language (Debian's qt6-translations-l10n) once a QApplication exists.
PLATFORM_API void SetStandardLanguage(int language);
PLATFORM_API int StandardLanguage();

// The text in the standard language, by its English original; a text
// without a translation stays English.
PLATFORM_API std::string StandardText(const std::string& english);

}  // namespace vcl
