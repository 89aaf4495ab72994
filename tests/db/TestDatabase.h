#pragma once

// A tiny database for the engine's tests: schema APP with a few tables, a
// package of functions and procedures, sequences and a role check, opened
// through a driver registered as "TESTDB".

#include "platform/db/Engine.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

namespace testdb {

// What the catalog's routines saw, per connection.
struct State {
    std::vector<std::vector<Variant>> calls;  // arguments of APP.PKG.RECORD
    std::vector<std::string> roles;           // roles enabled by SET ROLE
    std::string lastPassword;                 // the password the check received
};

inline const char* const kSchema = R"(
CREATE TABLE DUAL (DUMMY VARCHAR2(1));
INSERT INTO DUAL (DUMMY) VALUES ('X');
CREATE TABLE APP.GRUPO (
  SEQUENCIAL NUMBER PRIMARY KEY,
  DESCRICAO VARCHAR2(30) NOT NULL,
  CODIGO NUMBER UNIQUE
);
CREATE TABLE APP.ITEM (
  SEQUENCIAL NUMBER PRIMARY KEY,
  SEQUENCIAL_GRUPO NUMBER REFERENCES APP.GRUPO (SEQUENCIAL),
  DESTINO VARCHAR2(3),
  CST CHAR(3),
  ALIQUOTA NUMBER(15,4),
  OBSERVACAO LONG,
  INICIO DATE,
  LOGO BLOB
);
CREATE TABLE SYS.USER$ (NAME VARCHAR2(30), USER# NUMBER);
CREATE TABLE SYS.SYSAUTH$ (GRANTEE# NUMBER, PRIVILEGE# NUMBER);
INSERT INTO SYS.USER$ (NAME, USER#) VALUES ('TESTER', 1);
INSERT INTO SYS.USER$ (NAME, USER#) VALUES ('APP_ADMIN', 2);
INSERT INTO SYS.USER$ (NAME, USER#) VALUES ('APP_USER', 3);
INSERT INTO SYS.SYSAUTH$ (GRANTEE#, PRIVILEGE#) VALUES (1, 2);
)";

// The role password the check accepts.
inline const char* const kRolePassword = "S3CRETROLEPASSWORD";

class Driver : public dbengine::Driver {
public:
    void Open(dbengine::Connection& c, const dbengine::ConnectionParams& params) override {
        std::string file = dbengine::ParamValue(params, "SERVER NAME");
        c.OpenFile(file.empty() ? ":memory:" : file);
        if (dbengine::ParamValue(params, "PASSWORD") != "pw")
            throw EDBEngineError("ORA-01017: invalid username/password; logon denied");
        c.SetUser(dbengine::ParamValue(params, "USER NAME"));
        auto state = std::make_shared<State>();
        c.SetDriverState(state);
        dbengine::Catalog& cat = c.GetCatalog();
        cat.AddSchema("APP");
        cat.AddSchema("SYS");
        cat.AddFunction("APP.PKG.ANSWER", 0, 0,
                        [](dbengine::Connection&, const std::vector<Variant>&) { return Variant(42); });
        cat.AddFunction("APP.PKG.TWICE", 1, 1, [](dbengine::Connection&, const std::vector<Variant>& a) {
            return Variant(a[0].AsFloat() * 2);
        });
        cat.AddFunction("APP.PKG.GROUPS", 0, 0, [](dbengine::Connection& conn, const std::vector<Variant>&) {
            auto st = conn.Prepare("SELECT COUNT(*) FROM APP.GRUPO");
            st->Execute();
            st->Fetch();
            return st->Value(0);
        });
        cat.AddFunction("APP.PKG.FAIL", 0, 0, [](dbengine::Connection&, const std::vector<Variant>&) -> Variant {
            throw EDBEngineError("ORA-20001: the package refused");
        });
        cat.AddFunction("APP.PKG.EXHAUST", 0, 0,
                        [](dbengine::Connection&, const std::vector<Variant>&) -> Variant { throw std::bad_alloc(); });
        cat.AddProcedure("APP.PKG.RECORD", 0, 2, [](dbengine::Connection& conn, const std::vector<Variant>& a) {
            conn.DriverState<State>().calls.push_back(a);
        });
        cat.AddProcedure("APP.SETUP", 0, 0, [](dbengine::Connection& conn, const std::vector<Variant>&) {
            conn.DriverState<State>().calls.push_back({Variant("SETUP")});
        });
        cat.AddSequence("APP.SQ_GRUPO");
        cat.AddSequence("APP.SQ_ITEM", 100);
        cat.SetRoleCheck([](dbengine::Connection& conn, const std::string& role, const std::string& password) {
            State& s = conn.DriverState<State>();
            s.lastPassword = password;
            // A careless check that quotes what it was given.
            if (password != kRolePassword)
                throw EDBEngineError("ORA-01979: missing or invalid password for role '" + role + "': " + password);
            s.roles.push_back(role);
        });
        if (file.empty() || !dbengine::ParamValue(params, "CREATE").empty()) c.ExecuteScript(kSchema);
    }
};

inline void RegisterOnce() {
    static bool registered = [] {
        dbengine::RegisterDriver("TESTDB", std::make_shared<Driver>());
        return true;
    }();
    (void)registered;
}

inline dbengine::ConnectionParams Params(const std::string& file = std::string(), bool create = false) {
    dbengine::ConnectionParams p{{"SERVER NAME", file}, {"USER NAME", "TESTER"}, {"PASSWORD", "pw"}};
    if (create) p.emplace_back("CREATE", "1");
    return p;
}

}  // namespace testdb
