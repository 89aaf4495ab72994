// Reading the localizer's translation file and looking up its texts.

#include "platform/dx/cxLocalizer.h"

#include "platform/rtl/ByteOrderMark.h"

#include <algorithm>
#include <fstream>

namespace {

std::vector<std::string> ReadLines(const std::string& fileName) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) throw EcxLocalizerError("Cannot open file \"" + fileName + "\"");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    if (!lines.empty()) SkipByteOrderMark(lines.front());
    return lines;
}

[[noreturn]] void Malformed(const std::string& fileName, std::size_t lineIndex, const std::string& why) {
    throw EcxLocalizerError("Invalid translation file \"" + fileName + "\", line " + std::to_string(lineIndex + 1) +
                            ": " + why);
}

}  // namespace

TcxLocalizer::TcxLocalizer(TComponent* AOwner) : TComponent(AOwner) {}

void TcxLocalizer::LoadFromFile(const std::string& fileName) {
    const std::vector<std::string> lines = ReadLines(fileName);
    std::vector<Language> languages;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = Trim(lines[i]);
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            if (line.back() != ']') Malformed(fileName, i, "section without ']'");
            std::string name = Trim(line.substr(1, line.size() - 2));
            if (name.empty()) Malformed(fileName, i, "language without a name");
            if (std::ranges::any_of(languages, [&](const Language& l) { return l.name == name; }))
                Malformed(fileName, i, "language \"" + name + "\" named twice");
            languages.push_back({std::move(name), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) Malformed(fileName, i, "entry without '='");
        if (languages.empty()) Malformed(fileName, i, "entry before the first language");
        const std::string identifier = Trim(line.substr(0, equals));
        if (identifier.empty()) Malformed(fileName, i, "entry without an identifier");
        languages.back().texts[identifier] = Trim(line.substr(equals + 1));
    }
    languages_ = std::move(languages);
    KeepIndexInRange();
}

const std::string& TcxLocalizer::LanguageName(int index) const {
    if (index < 0 || index >= LanguageCount())
        throw EcxLocalizerError("List index out of bounds (" + std::to_string(index) + ")");
    return languages_[static_cast<std::size_t>(index)].name;
}

void TcxLocalizer::SetLanguageIndex(int index) {
    languageIndex_ = index;
    KeepIndexInRange();
}

void TcxLocalizer::KeepIndexInRange() {
    languageIndex_ = languages_.empty() ? -1 : std::clamp(languageIndex_, 0, LanguageCount() - 1);
}

std::string TcxLocalizer::GetResourceString(const std::string& identifier, const std::string& builtIn) const {
    if (!active_ || languageIndex_ < 0) return builtIn;
    const auto& texts = languages_[static_cast<std::size_t>(languageIndex_)].texts;
    const auto found = texts.find(identifier);
    return found == texts.end() ? builtIn : found->second;
}
