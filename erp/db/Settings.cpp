#include "erp/db/ErpDb.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace erpdb {

TDateTime ServerClock::Now() const {
    return fixed_ ? value_ : ::Now() + value_;
}

namespace {

constexpr double kMinutesPerDay = 24 * 60;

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
    IniReader(const std::string& path, Settings& settings)
        : path_(path), folder_(std::filesystem::absolute(path).parent_path()), settings_(settings) {}

    void Read() {
        std::ifstream in(path_);
        if (!in) throw Exception("Cannot read the settings file " + path_);
        std::string line;
        while (std::getline(in, line)) {
            ++lineNumber_;
            line = Trim(line);
            if (line.empty() || line[0] == ';' || line[0] == '#') continue;
            if (line.front() == '[' && line.back() == ']')
                Section(Trim(line.substr(1, line.size() - 2)));
            else
                Entry(line);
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
            settings_.users.emplace_back().name = name;
            size_t index = settings_.users.size() - 1;
            section_ = [this, index](const std::string& key, const std::string& value) {
                User(settings_.users[index], key, value);
            };
        } else {
            Fail("unknown section");
        }
    }

    void Entry(const std::string& line) {
        size_t equals = line.find('=');
        if (equals == std::string::npos || !section_) Fail("entry outside a section or without '='");
        section_(LowerCase(Trim(line.substr(0, equals))), Trim(line.substr(equals + 1)));
    }

    void Server(const std::string& key, const std::string& value) {
        if (key == "role_password")
            settings_.rolePassword = value;
        else if (key == "clock_offset_minutes")
            settings_.clock = ServerClock::ShiftedBy(Integer(value) / kMinutesPerDay);
        else
            Fail("unknown key " + key);
    }

    void Alias(const std::string& alias, const std::string& key, const std::string& value) {
        if (key != "path") Fail("unknown key " + key);
        settings_.databases[alias] = (folder_ / value).lexically_normal().string();
    }

    void User(UserSettings& user, const std::string& key, const std::string& value) {
        if (key == "password")
            user.password = value;
        else if (key == "no_insert")
            user.noInsert = Flag(value);
        else if (key == "no_update")
            user.noUpdate = Flag(value);
        else if (key == "no_delete")
            user.noDelete = Flag(value);
        else if (key == "roles")
            for (const std::string& role : SplitList(value)) user.roles.push_back(UpperCase(role));
        else if (key == "companies")
            for (const std::string& company : SplitList(value)) user.companies.push_back(Integer(company));
        else
            Fail("unknown key " + key);
    }

    int Integer(const std::string& value) {
        int number = 0;
        if (!TryStrToInt(value, number)) Fail("a whole number is expected");
        return number;
    }

    bool Flag(const std::string& value) {
        if (value != "0" && value != "1") Fail("0 or 1 is expected");
        return value == "1";
    }

    [[noreturn]] void Fail(const std::string& what) const {
        throw Exception("Settings file " + path_ + ", line " + std::to_string(lineNumber_) + ": " + what);
    }

    std::string path_;
    std::filesystem::path folder_;
    Settings& settings_;
    int lineNumber_ = 0;
    std::function<void(const std::string&, const std::string&)> section_;
};

}  // namespace

Settings LoadSettings(const std::string& iniPath) {
    Settings settings;
    IniReader(iniPath, settings).Read();
    return settings;
}

Settings LoadSettingsFromEnvironment(const std::string& defaultPath) {
    const char* path = std::getenv("ERPDB_SETTINGS");
    return LoadSettings(path && *path ? path : defaultPath);
}

}  // namespace erpdb
