#include "library/U_TULVA.h"
#include "tests/plugin/LibraryDatabase.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

using DataModule = LibraryDatabase;

TEST_F(DataModule, StoresTheConnectionOfItsOwnFromTheSettings) {
    TDatabase& database = *DataModule_Library->Database1;
    EXPECT_EQ(database.DatabaseName(), "Data_Base");
    EXPECT_EQ(database.DriverName(), "ORACLE");
    EXPECT_FALSE(database.Connected());
    const TStrings& params = *database.Params();
    EXPECT_EQ(params.Count(), 21);
    EXPECT_EQ(params.Values("SERVER NAME"), kAlias);
    EXPECT_EQ(params.Values("USER NAME"), kUser);
    EXPECT_EQ(params.Values("SQLPASSTHRU MODE"), "SHARED AUTOCOMMIT");
    EXPECT_EQ(params.Values("ENABLE INTEGERS"), "FALSE");
    EXPECT_EQ(params.Values("DEFAULT COMPANY"), "1");
}

TEST_F(DataModule, AQueryBeforeAnyAttachOpensAConnectionOfItsOwnAndSetsItUp) {
    EXPECT_EQ(UsuarioBanco(), kUser);
    EXPECT_TRUE(DataModule_Library->Database1->Connected());
    EXPECT_EQ(EmpresaAtual().AsInteger(), 1) << "the stored DEFAULT COMPANY";
}

TEST_F(DataModule, TheDefaultCompanyOfTheParamsIsSelected) {
    struct Case {
        const char* value;
        int expected;
    };
    for (const Case& c : {Case{"4", 4}, Case{"quatro", 1}, Case{"", 1}}) {
        TDatabase& database = *DataModule_Library->Database1;
        database.Close();
        database.Params()->SetValue("DEFAULT COMPANY", c.value);
        EXPECT_EQ(EmpresaAtual().AsInteger(), c.expected) << c.value;
    }
}

TEST_F(DataModule, AWrongRolePasswordStopsTheConnectionWithoutShowingIt) {
    setenv("TULVA_ROLE_PASSWORD", "SENHA0ERRADA", 1);
    try {
        UsuarioBanco();
        FAIL() << "no error";
    } catch (const EDBEngineError& error) {
        EXPECT_THAT(error.Message(), HasSubstr("ORA-01979"));
        EXPECT_THAT(error.Message(), Not(HasSubstr("SENHA0ERRADA")));
    }
}

TEST_F(DataModule, TheRolePasswordIsBoundNeverPartOfTheStatement) {
    setenv("TULVA_ROLE_PASSWORD", "X IDENTIFIED BY Y; DELETE TULVA.CONFIG_TULVA", 1);
    EXPECT_THROW(UsuarioBanco(), EDBEngineError);
    setenv("TULVA_ROLE_PASSWORD", kRolePassword, 1);
    DataModule_Library->Database1->Close();
    EXPECT_FALSE(BuscaConfiguracao("CODIGO_PAIS_EMPRESA").IsNull());
}

TEST_F(DataModule, AttachingTheHostsHandleRunsNoConnectSteps) {
    ConnectHost();
    HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(6); END;");
    AttachLibrary();
    EXPECT_EQ(EmpresaAtual().AsInteger(), 6);
    EXPECT_THAT(TakeSentSql(), ElementsAre("select TULVA.PKG_TULVA.Get_Empresa EMPRESA from dual\r\n"));
}

TEST_F(DataModule, SetEmpresaSelectsTheCompanyOfTheHostsSession) {
    AttachLibrary();
    DataModule_Library->SetEmpresa(5);
    EXPECT_THAT(TakeSentSql(), ElementsAre("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;\r\n"));
    EXPECT_EQ(HostValue("select tulva.pkg_tulva.get_empresa from dual").AsInteger(), 5);
}

class SessionParameters : public LibraryDatabase {
protected:
    void SetUp() override {
        LibraryDatabase::SetUp();
        ConnectHost();
        HostExec("DELETE FROM TULVA.TULVA_SESSION");
        AddRow("*BDE*LANGUAGE", "2", 3);
        AddRow("*BDE*SERVER NAME", "PRODUCAO", 1);
        AddRow("*BDE*USER *BDE*NAME", "VENDAS", 2);
        AddRow("*BDE*LANGUAGE", "3", 4);
        AddRow("OUTRO*BDE*PARAMETRO", "fica", 5);
        AttachLibrary();
    }

    void AddRow(const std::string& name, const std::string& value, int order) {
        auto statement = host_->Prepare("insert into tulva.tulva_session (name, c_value, n_value) values (:n, :c, :o)");
        sent_.pop_back();
        statement->Bind("n", name);
        statement->Bind("c", value);
        statement->Bind("o", order);
        statement->Execute();
    }
};

TEST_F(SessionParameters, ReadsThePrefixedRowsInOrderAndDeletesThem) {
    EXPECT_EQ(ParametrosSessaoBDE(), "SERVER NAME=PRODUCAO\r\nUSER NAME=VENDAS\r\nLANGUAGE=2\r\nLANGUAGE=3\r\n");
    EXPECT_THAT(TakeSentSql(),
                ElementsAre("select * from tulva.tulva_session where name like '*BDE*%' order by n_value\r\n",
                            "delete tulva.tulva_session where name like '*BDE*%'\r\n"));
    EXPECT_EQ(HostValue("select count(*) from tulva.tulva_session").AsInteger(), 1)
        << "the row with the prefix in its middle stays";
    EXPECT_EQ(ParametrosSessaoBDE(), "");
}

TEST_F(SessionParameters, TheFirstOfTwoEqualNamesWins) {
    TStringList params;
    params.SetText(ParametrosSessaoBDE());
    EXPECT_EQ(params.Values("LANGUAGE"), "2");
}

}  // namespace
}  // namespace tulva::testing
