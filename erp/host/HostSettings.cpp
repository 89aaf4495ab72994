// Reading the host's settings file, each entry required, and handing the
// library its settings through the environment.

#include "erp/host/HostSettings.h"

#include "erp/db/ErpDb.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

// The driver settings of the host's database alias, handed on with the
// session.
const dbengine::ConnectionParams kDriverParams = {
    {"NET PROTOCOL", "TNS"},          {"OPEN MODE", "READ/WRITE"}, {"SCHEMA CACHE SIZE", "8"},
    {"LANGDRIVER", "BLLT1PT0"},       {"SQLQRYMODE", "SERVER"},    {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"},
    {"SCHEMA CACHE TIME", "-1"},      {"MAX ROWS", "-1"},          {"BATCH COUNT", "200"},
    {"ENABLE SCHEMA CACHE", "FALSE"}, {"SCHEMA CACHE DIR", ""},    {"ENABLE BCD", "FALSE"},
    {"ENABLE INTEGERS", "FALSE"},     {"LIST SYNONYMS", "NONE"},   {"ROWSET SIZE", "20"},
    {"BLOBS TO CACHE", "6144"},       {"BLOB SIZE", "8192"},
};

// Every entry the host reads and what a missing one takes, if it may be
// missing: the printer's entries came after files that lack them.
struct Entry {
    const char* name;
    const char* byDefault = nullptr;  // none: required
};
// clang-format off
const Entry kEntries[] = {
    {"connection/server_name"}, {"connection/user_name"},       {"connection/password"},
    {"connection/language"},    {"connection/default_company"}, {"library/server_name"},
    {"library/user_name"},      {"library/password"},           {"library/role_password"},
    {"printer/model", "graphic"}, {"printer/queue", ""},
};
// clang-format on

bool Known(const std::string& entry) {
    // Compares against every name in kEntries, so a key is known only when spelled exactly as
    // listed, case included.
    return std::any_of(std::begin(kEntries), std::end(kEntries), [&](const Entry& e) { return entry == e.name; });
}

const char* const kWhatToDo =
    " (the host reads this file, or the one ERP_HOST_SETTINGS names; "
    "erp/host/host.ini in the sources shows every entry)";

class HostIni {
public:
    // Every error from Read, a missing entry included, leaves here with kWhatToDo appended, so the
    // message also says where the file comes from.
    explicit HostIni(const std::string& path) : path_(path) {
        try {
            Read();
        } catch (const Exception& error) {
            throw Exception(error.Message() + kWhatToDo);
        }
    }

    const std::string& Text(const std::string& entry) const { return values_.at(entry); }
    // Holds only entries read from the file; an entry filled from its default has no line here.
    const std::map<std::string, int>& Lines() const { return lines_; }

    // The value must parse as an int within [low, high]; otherwise the error names the file, the
    // entry's line and `expected`. For example, language "4" with 1..3 is refused.
    int WholeNumber(const std::string& entry, int low, int high, const std::string& expected) const {
        int number = 0;
        if (!TryStrToInt(Text(entry), number) || number < low || number > high)
            erpdb::SettingsLineError(path_, lines_.at(entry), entry + ": " + expected + kWhatToDo);
        return number;
    }

    // The place in `choices` of the entry's value.
    std::size_t OneOf(const std::string& entry, const std::vector<std::string>& choices) const {
        // A defaulted printer/model is "graphic", the first choice, so the lines_.at below is
        // reached only for a value read from the file.
        const auto at = std::find(choices.begin(), choices.end(), Text(entry));
        if (at != choices.end()) return static_cast<std::size_t>(at - choices.begin());
        std::string expected;
        // Joins the choices for the message, e.g. {"graphic", "escp"} gives "graphic or escp is
        // expected".
        for (const std::string& choice : choices) expected += (expected.empty() ? "" : " or ") + choice;
        erpdb::SettingsLineError(path_, lines_.at(entry), entry + ": " + expected + " is expected" + kWhatToDo);
    }

private:
    void Read() {
        for (const erpdb::SettingsLine& line : erpdb::ReadSettingsLines(path_)) {
            if (line.section != "connection" && line.section != "library" && line.section != "printer")
                erpdb::SettingsLineError(path_, line.number, "unknown section [" + line.section + "]");
            // A line with no key is passed over once its section has been checked.
            if (line.key.empty()) continue;
            const std::string entry = line.section + "/" + line.key;
            if (!Known(entry))
                erpdb::SettingsLineError(path_, line.number, "unknown key " + line.key + " in [" + line.section + "]");
            // The library would take an empty one as given and fail later, far from this line.
            if (line.section == "library" && line.value.empty())
                erpdb::SettingsLineError(path_, line.number, line.key + " in [library] is empty");
            values_[entry] = line.value;
            lines_[entry] = line.number;
        }
        // Runs after the whole file has been read, so an entry counts as present wherever it
        // appears. A missing required one is refused by name without a line, and a missing
        // optional one takes its default.
        for (const Entry& entry : kEntries) {
            if (values_.count(entry.name)) continue;
            if (!entry.byDefault) throw Exception("Settings file " + path_ + ": " + entry.name + " is missing");
            values_[entry.name] = entry.byDefault;
        }
    }

    std::string path_;
    std::map<std::string, std::string> values_;
    std::map<std::string, int> lines_;
};

}  // namespace

void HostSettings::Refuse(const std::vector<std::string>& entries, const std::string& reason) const {
    std::string where;
    for (const std::string& entry : entries)
        where +=
            (where.empty() ? "" : ", ") + std::string("line ") + std::to_string(lines.at(entry)) + " (" + entry + ")";
    throw Exception("Settings file " + path + ", " + where + ": " + reason);
}

HostSettings LoadHostSettings(const std::string& defaultPath) {
    const char* override = std::getenv("ERP_HOST_SETTINGS");
    HostSettings settings;
    // An empty ERP_HOST_SETTINGS counts as unset and falls back to defaultPath.
    settings.path = override && *override ? override : defaultPath;
    const HostIni ini(settings.path);
    auto text = [&](const char* entry) { return ini.Text(entry); };
    settings.lines = ini.Lines();
    // Only the logon rows carry the password. The session rows are the server, the user, the
    // driver rows, the language and the company, in that order.
    settings.logon = {{"SERVER NAME", text("connection/server_name")},
                      {"USER NAME", text("connection/user_name")},
                      {"PASSWORD", text("connection/password")}};
    settings.session = {{"SERVER NAME", text("connection/server_name")}, {"USER NAME", text("connection/user_name")}};
    settings.session.insert(settings.session.end(), kDriverParams.begin(), kDriverParams.end());
    // Only the check is needed here: the file's text, not the parsed number, goes into the session
    // row.
    ini.WholeNumber("connection/language", 1, 3, "1, 2 or 3 is expected (Portuguese, Spanish, English)");
    settings.session.push_back({"LANGUAGE", text("connection/language")});
    // The parsed number, not the file's text, is what the session row gets.
    settings.defaultCompany = ini.WholeNumber("connection/default_company", 1, std::numeric_limits<int>::max(),
                                              "a whole number above 0 is expected");
    settings.session.push_back({"DEFAULT COMPANY", std::to_string(settings.defaultCompany)});
    // Position 0 in the choices is graphic and 1 is escp.
    settings.freightPrinterModel =
        ini.OneOf("printer/model", {"graphic", "escp"}) == 0 ? TRDModelo::Grafico : TRDModelo::EscP;
    settings.freightPrinterQueue = text("printer/queue");
    settings.libraryEnvironment = {{"TULVA_SERVER_NAME", text("library/server_name")},
                                   {"TULVA_USER_NAME", text("library/user_name")},
                                   {"TULVA_PASSWORD", text("library/password")},
                                   {"TULVA_ROLE_PASSWORD", text("library/role_password")}};
    return settings;
}

void ExportLibrarySettings(const HostSettings& settings) {
    // The last argument 1 replaces any value these variables already had in the environment.
    for (const auto& [name, value] : settings.libraryEnvironment) setenv(name.c_str(), value.c_str(), 1);
}
