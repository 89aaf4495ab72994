// The ERP database's settings file read into Settings (aliases, users, role
// password, clock), each line it refuses named with what to do.

#include "erp/db/ErpDb.h"

#include "platform/rtl/ByteOrderMark.h"

#include <sqlite3.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

namespace erpdb {

TDateTime ServerClock::Now() const { return fixed_ ? value_ : ::Now() + value_; }

namespace {

constexpr double kMinutesPerDay = 24 * 60;
constexpr int kMaxClockOffsetMinutes = 7 * 24 * 60;
constexpr int kMaxCallLimitSeconds = 60 * 60;

const char* const kWhatToDo =
    " (the ERP database reads this file, or the one ERPDB_SETTINGS names; "
    "erp/db/demo.ini in the sources, which the build uses, shows every entry)";

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> items;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string item = Trim(text.substr(start, comma - start));
        if (!item.empty()) items.push_back(item);
        start = comma + 1;
    }
    return items;
}

class IniReader {
public:
    IniReader(const std::string& path, const std::string& databaseFolder, Settings& settings)
        : path_(path),
          folder_(databaseFolder.empty() ? std::filesystem::absolute(path).parent_path()
                                         : std::filesystem::path(databaseFolder)),
          settings_(settings) {}

    void Read() {
        for (const SettingsLine& line : ReadSettingsLines(path_)) {
            lineNumber_ = line.number;
            const std::string section = Section(line);
            settings_.lines[SettingsEntry(section, line.key)] = line.number;
            if (line.key.empty()) Begin(section);
            else entry_(line.key, line.value);
        }
        for (const auto& [section, key] : required_)
            if (!settings_.lines.count(SettingsEntry(section, key))) {
                lineNumber_ = settings_.lines.at(SettingsEntry(section));
                Fail(section + " has no " + key);
            }
    }

private:
    // "[user x]" is user X's section; its kind in small letters, its name in capitals.
    static std::string Section(const SettingsLine& line) {
        const size_t blank = line.section.find(' ');
        const std::string kind = LowerCase(line.section.substr(0, blank));
        return blank == std::string::npos ? kind : kind + " " + UpperCase(Trim(line.section.substr(blank)));
    }

    void Begin(const std::string& section) {
        const size_t blank = section.find(' ');
        const std::string kind = section.substr(0, blank);
        const std::string name = blank == std::string::npos ? "" : section.substr(blank + 1);
        if (kind == "server" && name.empty()) {
            entry_ = [this](const std::string& key, const std::string& value) { Server(key, value); };
        } else if (kind == "alias" && !name.empty()) {
            required_.emplace_back(section, "path");
            entry_ = [this, name](const std::string& key, const std::string& value) { Alias(name, key, value); };
        } else if (kind == "user" && !name.empty()) {
            // Each user is one row of SYS.USER$.
            required_.emplace_back(section, "password");
            settings_.users.emplace_back().name = name;
            size_t index = settings_.users.size() - 1;
            entry_ = [this, index](const std::string& key, const std::string& value) {
                User(settings_.users[index], key, value);
            };
        } else {
            Fail("unknown section");
        }
    }

    void Server(const std::string& key, const std::string& value) {
        if (key == "role_password") settings_.rolePassword = NotEmpty(key, value);
        else if (key == "clock_offset_minutes")
            settings_.clock = ServerClock::ShiftedBy(ClockOffsetMinutes(value) / kMinutesPerDay);
        else if (key == "call_limit_seconds") settings_.callLimitSeconds = CallLimitSeconds(value);
        else Fail("unknown key " + key);
    }

    void Alias(const std::string& alias, const std::string& key, const std::string& value) {
        if (key != "path") Fail("unknown key " + key);
        const std::filesystem::path file = (folder_ / NotEmpty(key, value)).lexically_normal();
        std::error_code ignored;
        if (!file.has_filename() || std::filesystem::is_directory(file, ignored))
            Fail("path names the folder " + file.string() + "; name the database file, in it or elsewhere");
        CheckLength(file);
        settings_.databases[alias] = file.string();
    }

    // Past these lengths the file cannot be opened, and the open's error
    // would blame the folder.
    void CheckLength(const std::filesystem::path& file) {
        // SQLite refuses a file whose journal's name ("-journal" added) would pass its longest path.
        const size_t longestPath = static_cast<size_t>(sqlite3_vfs_find(nullptr)->mxPathname) - 8;
        const size_t length = std::filesystem::absolute(file).string().size();
        if (length > longestPath)
            Fail("path is too long: the database file's full path has " + std::to_string(length) +
                 " characters, SQLite opens at most " + std::to_string(longestPath));
        for (const std::filesystem::path& name : file)
            if (name.native().size() > NAME_MAX)
                Fail("path is too long: a name in it has " + std::to_string(name.native().size()) +
                     " characters, a file system takes at most " + std::to_string(NAME_MAX));
    }

    void User(UserSettings& user, const std::string& key, const std::string& value) {
        if (key == "password") user.password = NotEmpty(key, value);
        else if (key == "no_insert") user.noInsert = Flag(value);
        else if (key == "no_update") user.noUpdate = Flag(value);
        else if (key == "no_delete") user.noDelete = Flag(value);
        else if (key == "roles")
            for (const std::string& role : SplitList(value)) user.roles.push_back(UpperCase(role));
        else if (key == "companies")
            for (const std::string& company : SplitList(value)) user.companies.push_back(Integer(company));
        else Fail("unknown key " + key);
    }

    const std::string& NotEmpty(const std::string& key, const std::string& value) {
        if (value.empty()) Fail(key + " is empty");
        return value;
    }

    int Integer(const std::string& value) {
        int number = 0;
        if (!TryStrToInt(value, number)) Fail("a whole number is expected");
        return number;
    }

    // A server clock days off is a typing error, not a setting.
    int ClockOffsetMinutes(const std::string& value) {
        const int minutes = Integer(value);
        if (minutes < -kMaxClockOffsetMinutes || minutes > kMaxClockOffsetMinutes)
            Fail("clock_offset_minutes: at most " + std::to_string(kMaxClockOffsetMinutes) +
                 " minutes (7 days) ahead or behind");
        return minutes;
    }

    // No limit at all is what the limit is there to prevent.
    int CallLimitSeconds(const std::string& value) {
        const int seconds = Integer(value);
        if (seconds < 1 || seconds > kMaxCallLimitSeconds)
            Fail("call_limit_seconds: from 1 to " + std::to_string(kMaxCallLimitSeconds) + " seconds");
        return seconds;
    }

    bool Flag(const std::string& value) {
        if (value != "0" && value != "1") Fail("0 or 1 is expected");
        return value == "1";
    }

    [[noreturn]] void Fail(const std::string& what) const { SettingsLineError(path_, lineNumber_, what); }

    std::string path_;
    std::filesystem::path folder_;
    Settings& settings_;
    int lineNumber_ = 0;
    std::vector<std::pair<std::string, std::string>> required_;  // section, the key it must give
    std::function<void(const std::string&, const std::string&)> entry_;
};

// A second line that gives what an earlier one gave is refused naming both:
// silently the last would win.
class RepeatCheck {
public:
    explicit RepeatCheck(const std::string& path) : path_(path) {}

    void Once(const std::string& identity, const std::string& given, int line) {
        const auto [first, isNew] = first_.try_emplace(identity, line, given);
        if (!isNew)
            SettingsLineError(
                path_, line,
                first->second.second + " is listed twice, first on line " + std::to_string(first->second.first));
    }

private:
    std::string path_;
    std::map<std::string, std::pair<int, std::string>> first_;  // identity -> its line and text
};

// "alias  TULVA_DEMO" and "alias TULVA_DEMO" name one section.
std::string OneBlankApart(const std::string& text) {
    std::string joined;
    for (const char c : text) {
        const bool blank = static_cast<unsigned char>(c) <= ' ';
        if (!blank) joined += c;
        else if (!joined.empty() && joined.back() != ' ') joined += ' ';
    }
    return joined;
}

// The code of the line's first control character but the tab; -1: none.
int ControlCharacter(const std::string& text) {
    for (const char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if ((code < ' ' && c != '\t') || code == 0x7f) return code;
    }
    return -1;
}

// Why a settings file cannot be read, in words a user acts on.
std::string UnreadableBecause(const std::string& path, int error) {
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return "it does not exist";
    if (std::filesystem::is_directory(path, ignored)) return "it is a folder";
    return std::strerror(error);
}

}  // namespace

std::vector<SettingsLine> ReadSettingsLines(const std::string& path) {
    std::ifstream in(path);
    if (!in || std::filesystem::is_directory(path))
        throw Exception("Cannot read the settings file " + path + ": " + UnreadableBecause(path, errno));
    std::vector<SettingsLine> lines;
    RepeatCheck sections(path);
    RepeatCheck keys(path);  // of the section being read
    std::string section;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        if (number == 1) SkipByteOrderMark(text);
        if (!text.empty() && text.back() == '\r') text.pop_back();  // a line ended CR LF
        const int control = ControlCharacter(text);
        text = Trim(text);
        if (text.empty() || text[0] == ';' || text[0] == '#') continue;
        // Trimmed away, or where a reader of the value stops, it would pass
        // unseen: "escp\0" must not count as "escp".
        if (control >= 0)
            SettingsLineError(path, number, "a character that is not text (code " + std::to_string(control) + ")");
        if (text.front() == '[' && text.back() == ']') {
            section = Trim(text.substr(1, text.size() - 2));
            sections.Once(LowerCase(OneBlankApart(section)), section, number);
            keys = RepeatCheck(path);
            lines.push_back({number, section, "", ""});
            continue;
        }
        size_t equals = text.find('=');
        if (equals == std::string::npos || section.empty())
            SettingsLineError(path, number, "entry outside a section or without '='");
        const std::string key = LowerCase(Trim(text.substr(0, equals)));
        keys.Once(key, key, number);
        lines.push_back({number, section, key, Trim(text.substr(equals + 1))});
    }
    if (lines.empty()) throw Exception("The settings file " + path + " holds no settings");
    return lines;
}

std::string SettingsEntry(const std::string& section, const std::string& key) {
    return "[" + section + "]" + (key.empty() ? "" : " " + key);
}

void RefuseSetting(const Settings& settings, const std::string& entry, const std::string& reason) {
    const auto line = settings.lines.find(entry);
    throw Exception((settings.path.empty() ? std::string("Settings made in code") : "Settings file " + settings.path) +
                    (line == settings.lines.end() ? "" : ", line " + std::to_string(line->second)) + " (" + entry +
                    "): " + reason + kWhatToDo);
}

void SettingsLineError(const std::string& path, int line, const std::string& what) {
    throw Exception("Settings file " + path + ", line " + std::to_string(line) + ": " + what);
}

Settings LoadSettings(const std::string& iniPath, const std::string& databaseFolder) {
    Settings settings;
    settings.path = iniPath;
    try {
        IniReader(iniPath, databaseFolder, settings).Read();
    } catch (const Exception& error) {
        throw Exception(error.Message() + kWhatToDo);
    }
    return settings;
}

Settings LoadSettingsFromEnvironment(const std::string& defaultPath, const std::string& defaultDatabaseFolder) {
    const char* path = std::getenv("ERPDB_SETTINGS");
    if (path && *path) return LoadSettings(path);
    return LoadSettings(defaultPath, defaultDatabaseFolder);
}

}  // namespace erpdb
