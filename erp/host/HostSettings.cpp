#include "erp/host/HostSettings.h"

#include <QSettings>

#include <cstdlib>

namespace {

// The driver settings of the host's database alias, handed on with the
// session.
const dbengine::ConnectionParams kDriverParams = {
    {"NET PROTOCOL", "TNS"},        {"OPEN MODE", "READ/WRITE"},
    {"SCHEMA CACHE SIZE", "8"},     {"LANGDRIVER", "BLLT1PT0"},
    {"SQLQRYMODE", "SERVER"},       {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"},
    {"SCHEMA CACHE TIME", "-1"},    {"MAX ROWS", "-1"},
    {"BATCH COUNT", "200"},         {"ENABLE SCHEMA CACHE", "FALSE"},
    {"SCHEMA CACHE DIR", ""},       {"ENABLE BCD", "FALSE"},
    {"ENABLE INTEGERS", "FALSE"},   {"LIST SYNONYMS", "NONE"},
    {"ROWSET SIZE", "20"},          {"BLOBS TO CACHE", "6144"},
    {"BLOB SIZE", "8192"},
};

}  // namespace

HostSettings LoadHostSettings(const std::string& defaultPath) {
    const char* override = std::getenv("ERP_HOST_SETTINGS");
    QSettings ini(QString::fromStdString(override ? override : defaultPath), QSettings::IniFormat);
    auto text = [&](const char* key) { return ini.value(key).toString().toStdString(); };
    HostSettings settings;
    settings.logon = {{"SERVER NAME", text("connection/server_name")},
                      {"USER NAME", text("connection/user_name")},
                      {"PASSWORD", text("connection/password")}};
    settings.session = {{"SERVER NAME", text("connection/server_name")},
                        {"USER NAME", text("connection/user_name")}};
    settings.session.insert(settings.session.end(), kDriverParams.begin(), kDriverParams.end());
    settings.session.push_back({"LANGUAGE", text("connection/language")});
    settings.session.push_back({"DEFAULT COMPANY", text("connection/default_company")});
    settings.defaultCompany = ini.value("connection/default_company", 1).toDouble();
    settings.libraryEnvironment = {{"TULVA_SERVER_NAME", text("library/server_name")},
                                   {"TULVA_USER_NAME", text("library/user_name")},
                                   {"TULVA_PASSWORD", text("library/password")},
                                   {"TULVA_ROLE_PASSWORD", text("library/role_password")}};
    return settings;
}

void ExportLibrarySettings(const HostSettings& settings) {
    for (const auto& [name, value] : settings.libraryEnvironment) setenv(name.c_str(), value.c_str(), 1);
}
