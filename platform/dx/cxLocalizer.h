#pragma once

// The grid suite's localizer: the texts of the grid suite's controls
// (resource strings) in the languages of a translation file.
//
// Translation file: UTF-8 text (a byte-order mark is skipped), one entry a
// line. "[name]" opens the section of one language, named so; the languages
// are numbered from 0 in the order their sections appear. Within a section,
// "Identifier=Text" gives the text of one resource string; blanks around the
// identifier and the text are dropped. Blank lines and lines starting with
// ';' are ignored. Anything else, an entry before the first section, an
// empty identifier or name, or a language named twice makes the file
// malformed.

#include "platform/rtl/Classes.h"
#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"

#include <map>
#include <string>
#include <vector>

// A translation file that cannot be read or is malformed.
class PLATFORM_API EcxLocalizerError : public Exception {
public:
    using Exception::Exception;
};

class PLATFORM_API TcxLocalizer : public TComponent {
public:
    explicit TcxLocalizer(TComponent* AOwner);

    // Replaces the languages with those of the file; on an error the
    // languages loaded before stay. The language index is kept in range.
    void LoadFromFile(const std::string& fileName);

    int LanguageCount() const { return static_cast<int>(languages_.size()); }
    const std::string& LanguageName(int index) const;

    // Counted from 0 and kept within the languages present (-1 while there
    // are none).
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index);

    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // The text of a resource string in the selected language while the
    // localizer is active, otherwise (or when the language lacks it) the
    // control's built-in text.
    std::string GetResourceString(const std::string& identifier, const std::string& builtIn) const;

private:
    struct Language {
        std::string name;
        std::map<std::string, std::string> texts;
    };

    void KeepIndexInRange();

    std::vector<Language> languages_;
    int languageIndex_ = -1;
    bool active_ = false;
};
