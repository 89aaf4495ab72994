// The ERP database's driver: a log-on opens the alias's file, fills the
// catalog, creates what the schema lacks and checks the user; and the
// session's connection parameters written to TULVA_SESSION.

#include "erp/db/Accounts.h"
#include "erp/db/ErpDb.h"
#include "erp/db/Packages.h"
#include "erp/db/Schema.h"
#include "erp/db/Sql.h"

namespace erpdb {

OracleDriver::OracleDriver(Settings settings)
    : settings_(std::move(settings)), clock_(std::make_shared<ServerClock>(settings_.clock)) {}

void OracleDriver::Open(dbengine::Connection& connection, const dbengine::ConnectionParams& params) {
    auto database = settings_.databases.find(UpperCase(Trim(dbengine::ParamValue(params, "SERVER NAME"))));
    if (database == settings_.databases.end())
        throw EDBEngineError("ORA-12154: TNS:could not resolve the connect identifier specified");
    const std::optional<dbengine::OpenedFile> made = CreateForOwnerAlone(database->second);
    dbengine::FileOpening opening;
    opening.mayCreate = false;
    opening.beforeWriting = [&made](dbengine::Connection& opened, const dbengine::OpenedFile& file) {
        RefuseUnlessTheErpsFile(opened, file, made);
    };
    // Another host starting at once may be creating it: the open's own
    // first write (the engine's sequence store) waits for that one too.
    OpeningWhileItMayBeCreated(connection, database->second, [&] {
        connection.OpenFile(database->second, opening);
        FillCatalog(connection.GetCatalog());
        connection.SetDriverState(std::make_shared<SessionState>());
        EnsureSchema(connection, settings_);
    });

    std::string user = dbengine::ParamValue(params, "USER NAME");
    CheckLogon(connection, user, dbengine::ParamValue(params, "PASSWORD"));
    connection.SetUser(UpperCase(user));
    LimitToGrantedRoles(connection);
    connection.SetClock([clock = clock_] { return clock->Now(); });
    // The user's profile binds the session from its log-on on.
    connection.SetCallLimit(settings_.callLimitSeconds);
}

void OracleDriver::SetServerClock(const ServerClock& clock) { *clock_ = clock; }

std::shared_ptr<OracleDriver> RegisterOracleDriver(Settings settings) {
    auto driver = std::make_shared<OracleDriver>(std::move(settings));
    dbengine::RegisterDriver("ORACLE", driver);
    return driver;
}

void WriteSessionParameters(dbengine::Connection& connection, const dbengine::ConnectionParams& params) {
    InTransaction(connection, [&] {
        Execute(connection, "DELETE FROM TULVA.TULVA_SESSION WHERE NAME LIKE '*BDE*%'");
        int order = 0;
        for (const auto& [name, value] : params)
            Execute(connection,
                    "INSERT INTO TULVA.TULVA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:NOME, :VALOR, :ORDEM)",
                    {{"NOME", "*BDE*" + name}, {"VALOR", value}, {"ORDEM", ++order}});
    });
}

}  // namespace erpdb
