#include "erp/db/ErpDb.h"

#include <cerrno>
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
            if (line.key.empty()) Section(line.section);
            else section_(line.key, line.value);
        }
    }

private:
    void Section(const std::string& header) {
        size_t blank = header.find(' ');
        std::string kind = LowerCase(header.substr(0, blank));
        std::string name = blank == std::string::npos ? "" : UpperCase(Trim(header.substr(blank)));
        if (kind == "server" && name.empty()) {
            section_ = [this](const std::string& key, const std::string& value) { Server(key, value); };
        } else if (kind == "alias" && !name.empty()) {
            section_ = [this, name](const std::string& key, const std::string& value) { Alias(name, key, value); };
        } else if (kind == "user" && !name.empty()) {
            // Each user is one row of SYS.USER$.
            if (const auto first = userLines_.find(name); first != userLines_.end())
                Fail("user " + name + " is listed twice, first on line " + std::to_string(first->second));
            userLines_[name] = lineNumber_;
            settings_.users.emplace_back().name = name;
            size_t index = settings_.users.size() - 1;
            section_ = [this, index](const std::string& key, const std::string& value) {
                User(settings_.users[index], key, value);
            };
        } else {
            Fail("unknown section");
        }
    }

    void Server(const std::string& key, const std::string& value) {
        if (key == "role_password") settings_.rolePassword = value;
        else if (key == "clock_offset_minutes")
            settings_.clock = ServerClock::ShiftedBy(ClockOffsetMinutes(value) / kMinutesPerDay);
        else if (key == "call_limit_seconds") settings_.callLimitSeconds = CallLimitSeconds(value);
        else Fail("unknown key " + key);
    }

    void Alias(const std::string& alias, const std::string& key, const std::string& value) {
        if (key != "path") Fail("unknown key " + key);
        settings_.databases[alias] = (folder_ / value).lexically_normal().string();
    }

    void User(UserSettings& user, const std::string& key, const std::string& value) {
        if (key == "password") user.password = value;
        else if (key == "no_insert") user.noInsert = Flag(value);
        else if (key == "no_update") user.noUpdate = Flag(value);
        else if (key == "no_delete") user.noDelete = Flag(value);
        else if (key == "roles")
            for (const std::string& role : SplitList(value)) user.roles.push_back(UpperCase(role));
        else if (key == "companies")
            for (const std::string& company : SplitList(value)) user.companies.push_back(Integer(company));
        else Fail("unknown key " + key);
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
    std::map<std::string, int> userLines_;  // user -> the line of its section
    std::function<void(const std::string&, const std::string&)> section_;
};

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
    std::string section;
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        text = Trim(text);
        if (text.empty() || text[0] == ';' || text[0] == '#') continue;
        if (text.front() == '[' && text.back() == ']') {
            section = Trim(text.substr(1, text.size() - 2));
            lines.push_back({number, section, "", ""});
            continue;
        }
        size_t equals = text.find('=');
        if (equals == std::string::npos || section.empty())
            SettingsLineError(path, number, "entry outside a section or without '='");
        lines.push_back({number, section, LowerCase(Trim(text.substr(0, equals))), Trim(text.substr(equals + 1))});
    }
    if (lines.empty()) throw Exception("The settings file " + path + " holds no settings");
    return lines;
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
