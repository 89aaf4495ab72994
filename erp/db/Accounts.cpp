// The database's users and roles: writing them from the settings, the
// grants and companies of each, and the log-on and role checks against the
// password hashes kept outside the dictionary.

#include "erp/db/Accounts.h"

#include "erp/db/PasswordHash.h"
#include "erp/db/Sql.h"

namespace erpdb {
namespace {

constexpr int kFirstUserNumber = 100;
constexpr int kUserType = 1;
constexpr int kRoleType = 0;

[[noreturn]] void RaiseOracle(const std::string& message) { throw EDBEngineError(message); }

// False when the database has no such role.
bool Grant(dbengine::Connection& connection, int userNumber, const std::string& role) {
    return Execute(connection,
                   "INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) "
                   "SELECT :GRANTEE, R.USER# FROM SYS.USER$ R WHERE R.NAME = :ROLE AND R.TYPE# = :ROLE_TYPE",
                   {{"GRANTEE", userNumber}, {"ROLE", role}, {"ROLE_TYPE", kRoleType}}) == 1;
}

const std::string kStore = kPasswordStore;

void StoreHash(dbengine::Connection& connection, const std::string& name, int type, const std::string& password) {
    Execute(connection,
            "INSERT INTO " + kStore + " (USER#, HASH) SELECT U.USER#, :HASH FROM SYS.USER$ U " +
                "WHERE U.NAME = :NOME AND U.TYPE# = :TIPO",
            {{"HASH", HashPassword(password)}, {"NOME", name}, {"TIPO", type}});
}

void AllowCompanies(dbengine::Connection& connection, const Settings& settings, const UserSettings& user,
                    const std::string& name) {
    if (user.companies.empty()) {
        Execute(connection,
                "INSERT INTO TULVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) "
                "SELECT :USUARIO, E.CODIGO_EMPRESA FROM TULVA_FIS.EMPRESA E",
                {{"USUARIO", name}});
        return;
    }
    for (int company : user.companies) {
        if (QueryValue(connection, "SELECT 1 FROM TULVA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :EMPRESA",
                       {{"EMPRESA", company}})
                .IsNull())
            RefuseSetting(settings, SettingsEntry("user " + name, "companies"),
                          "the database has no company " + std::to_string(company) + " (ORA-02291)");
        Execute(connection, "INSERT INTO TULVA.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES (:USUARIO, :EMPRESA)",
                {{"USUARIO", name}, {"EMPRESA", company}});
    }
}

void WriteUser(dbengine::Connection& connection, const Settings& settings, const UserSettings& user, int userNumber) {
    std::string name = UpperCase(user.name);
    Execute(connection, "INSERT INTO SYS.USER$ (USER#, NAME, TYPE#) VALUES (:NUMERO, :NOME, :TIPO)",
            {{"NUMERO", userNumber}, {"NOME", name}, {"TIPO", kUserType}});
    StoreHash(connection, name, kUserType, user.password);
    if (!Grant(connection, userNumber, kApplicationRole))
        RaiseOracle("ORA-01919: role '" + std::string(kApplicationRole) + "' does not exist");
    for (const std::string& role : user.roles)
        if (!Grant(connection, userNumber, UpperCase(role)))
            RefuseSetting(settings, SettingsEntry("user " + name, "roles"),
                          "the database has no role " + UpperCase(role) + " (ORA-01919)");
    Execute(connection,
            "INSERT INTO TULVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
            "VALUES (:USUARIO, :NO_INSERT, :NO_UPDATE, :NO_DELETE)",
            {{"USUARIO", name},
             {"NO_INSERT", user.noInsert ? 1 : 0},
             {"NO_UPDATE", user.noUpdate ? 1 : 0},
             {"NO_DELETE", user.noDelete ? 1 : 0}});
    AllowCompanies(connection, settings, user, name);
}

// The stored hash of a user or role, Null when there is no password, and
// Unassigned when there is no such name.
Variant StoredPassword(dbengine::Connection& connection, const std::string& name, int type) {
    dbengine::DictionaryAccess dictionary(connection);
    std::unique_ptr<dbengine::Statement> statement =
        connection.Prepare("SELECT (SELECT P.HASH FROM " + kStore + " P WHERE P.USER# = U.USER#) HASH " +
                           "FROM SYS.USER$ U WHERE U.NAME = :NOME AND U.TYPE# = :TIPO");
    statement->Bind("NOME", name);
    statement->Bind("TIPO", type);
    statement->Execute();
    return statement->Fetch() ? statement->Value(0) : Variant();
}

bool HoldsRole(dbengine::Connection& connection, const std::string& user, const std::string& role) {
    return !QueryValue(connection,
                       "SELECT 1 FROM SYS.SYSAUTH$ A, SYS.USER$ U, SYS.USER$ R "
                       "WHERE A.GRANTEE# = U.USER# AND A.PRIVILEGE# = R.USER# "
                       "AND U.NAME = :USUARIO AND R.NAME = :ROLE",
                       {{"USUARIO", user}, {"ROLE", role}})
                .IsNull();
}

}  // namespace

void WriteAccounts(dbengine::Connection& connection, const Settings& settings) {
    if (settings.rolePassword.empty())
        RefuseSetting(
            settings, SettingsEntry("server", "role_password"),
            "a new database needs the password of the role " + std::string(kApplicationRole) + ", and none is given");
    if (settings.users.empty())
        RefuseSetting(settings, SettingsEntry("user"), "a new database has only the users listed, and none is");
    dbengine::DictionaryAccess dictionary(connection);
    StoreHash(connection, kApplicationRole, kRoleType, settings.rolePassword);
    int userNumber = kFirstUserNumber;
    for (const UserSettings& user : settings.users) WriteUser(connection, settings, user, userNumber++);
}

void CheckLogon(dbengine::Connection& connection, const std::string& user, const std::string& password) {
    Variant stored = StoredPassword(connection, UpperCase(user), kUserType);
    if (stored.IsEmpty() || stored.IsNull()) {
        DeriveForNoUser(password);
        RaiseOracle("ORA-01017: invalid username/password; logon denied");
    }
    if (!PasswordMatches(password, stored.AsString()))
        RaiseOracle("ORA-01017: invalid username/password; logon denied");
}

void CheckRole(dbengine::Connection& connection, const std::string& role, const std::string& password) {
    std::string name = UpperCase(role);
    Variant stored = StoredPassword(connection, name, kRoleType);
    if (stored.IsEmpty()) RaiseOracle("ORA-01919: role '" + name + "' does not exist");
    if (!HoldsRole(connection, connection.User(), name))
        RaiseOracle("ORA-01924: role '" + name + "' not granted or does not exist");
    if (!stored.IsNull() && !PasswordMatches(password, stored.AsString()))
        RaiseOracle("ORA-01979: missing or invalid password for role '" + name + "'");
}

void LimitToGrantedRoles(dbengine::Connection& connection) {
    if (HoldsRole(connection, connection.User(), kAdministratorRole)) return;
    dbengine::Catalog& catalog = connection.GetCatalog();
    catalog.MakeTableReadOnly("TULVA.DIREITO_USUARIO");
    catalog.MakeTableReadOnly("TULVA.USUARIO_EMPRESA");
}

void MoveHashesOutOfTheDictionary(dbengine::Connection& connection) {
    dbengine::DictionaryAccess dictionary(connection);
    std::unique_ptr<dbengine::Statement> columns = connection.Prepare("SELECT * FROM SYS.USER$ WHERE 1 = 0");
    bool keepsHashes = false;
    for (int i = 0; i < columns->ColumnCount(); ++i) keepsHashes |= columns->ColumnName(i) == "PASSWORD";
    columns.reset();
    if (!keepsHashes) return;
    Execute(connection, "INSERT INTO " + kStore +
                            " (USER#, HASH) SELECT U.USER#, U.PASSWORD FROM SYS.USER$ U WHERE U.PASSWORD IS NOT NULL");
    Execute(connection, "ALTER TABLE SYS.USER$ DROP COLUMN PASSWORD");
}

}  // namespace erpdb
