/*
 * Tests the library's shared lookup routines against a test database, checking each result and,
 * through TakeSentSql, the exact SQL sent. Consecutive checks show TakeSentSql returns only the
 * statements sent since its previous call. SharedRoutines runs LibraryDatabase's set-up and then
 * attaches the library, so every routine works on that session. The cases cover refusing names
 * that are not plain identifiers before any SQL goes out, the server refusing dictionary data,
 * company and session lookups, and RegistroAlterado on a cached-update query that
 * RegistroAlteradoTest opens.
 */
#include "library/U_TULVA.h"
#include "tests/plugin/LibraryDatabase.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace tulva::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SharedRoutines : public LibraryDatabase {
protected:
    void SetUp() override {
        LibraryDatabase::SetUp();
        // Comes after the base set-up because the library binds to the session that set-up opens;
        // the reconnecting test below attaches again after changing the connection.
        AttachLibrary();
    }
};

TEST_F(SharedRoutines, BuscaValorCampoSendsOneLineWithoutConditionAndTwoWithOne) {
    // With an empty condition the statement is one line and the key goes in as bind :1. Here "051"
    // returns a diferimento of 1.
    EXPECT_EQ(BuscaValorCampo("Tulva_fis.Situacao_Tributaria", "diferimento", "codigo_situacao_tributaria", "", "051")
                  .AsInteger(),
              1);
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT diferimento FROM Tulva_fis.Situacao_Tributaria WHERE "
                                           "codigo_situacao_tributaria = :1\r\n"));

    // A non-empty condition is appended on its own line inside parentheses, so under SQL
    // precedence an OR in it cannot widen the key match. This lookup returns Null.
    EXPECT_TRUE(BuscaValorCampo("tulva_fis.empresa", "razao_social", "codigo_empresa", "uf = 'PR'", 1).IsNull());
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = :1\r\n"
                                           "AND (uf = 'PR')\r\n"));
}

TEST_F(SharedRoutines, BuscaValorCampoBindsTheKeyAsText) {
    struct Case {
        const char* why;
        Variant key;
        Variant expected;
    };
    // The key is bound as text. The numeric key 2 and the text "3" both match the numeric column,
    // and a Null key becomes empty text, which matches no row.
    const Case cases[] = {
        {"a numeric key finds a numeric column", 2, "Comércio de Grãos Araucária S.A."},
        {"a key of text finds it too", "3", "Distribuidora de Combustíveis Cerrado Ltda."},
        {"no row gives Null", 99, Variant::Null()},
        {"a Null key is empty text, which finds nothing", Variant::Null(), Variant::Null()},
    };
    for (const Case& c : cases) {
        const Variant value = BuscaValorCampo("TULVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", c.key);
        EXPECT_EQ(value.IsNull(), c.expected.IsNull()) << c.why;
        EXPECT_EQ(value.AsString(), c.expected.AsString()) << c.why;
    }
}

// A row that exists with a null column gives Null, just as a missing row does.
TEST_F(SharedRoutines, BuscaValorCampoGivesNullForANullColumn) {
    EXPECT_TRUE(BuscaValorCampo("TULVA_FIS.SITUACAO_TRIBUTARIA", "TRIBUTACAO_MONOFASICA", "CODIGO_SITUACAO_TRIBUTARIA",
                                "", "000")
                    .IsNull());
}

// The configuration table is read without a WHERE clause, so the routine takes the value from the
// configuration row.
TEST_F(SharedRoutines, BuscaConfiguracaoReadsTheConfigurationRow) {
    EXPECT_FALSE(BuscaConfiguracao("CODIGO_PAIS_EMPRESA").IsNull());
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT CODIGO_PAIS_EMPRESA FROM TULVA.CONFIG_TULVA\r\n"));
    // With the row gone the lookup gives Null rather than raising. An unknown column still raises
    // the engine's error from the server.
    HostExec("DELETE FROM TULVA.CONFIG_TULVA");
    EXPECT_TRUE(BuscaConfiguracao("CODIGO_PAIS_EMPRESA").IsNull());
    EXPECT_THROW(BuscaConfiguracao("COLUNA_QUE_NAO_EXISTE"), EDBEngineError);
}

TEST_F(SharedRoutines, ProximoSequencialAdvancesAndNamesAMissingSequence) {
    // Blanks around the name are trimmed before it is spliced: the sent SQL has none, and the
    // error names the trimmed sequence. Consecutive calls differ by exactly 1.
    const double first = ProximoSequencial("  TULVA_VEN.SQ_ITEM_GRUPO_ICMS ");
    EXPECT_EQ(ProximoSequencial("TULVA_VEN.SQ_ITEM_GRUPO_ICMS"), first + 1);
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL SEQUENCIAL FROM DUAL\r\n",
                                           "SELECT TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL SEQUENCIAL FROM DUAL\r\n"));
    try {
        ProximoSequencial(" TULVA_VEN.SQ_INEXISTENTE ");
        FAIL() << "no error";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Sequence TULVA_VEN.SQ_INEXISTENTE não existe!");
    }
}

TEST_F(SharedRoutines, NamesTheRoutinesSpliceMustBePlainIdentifiers) {
    // Each of these must be refused by the routine itself, with a message quoting the name as
    // given, before any SQL is sent (checked below with IsEmpty).
    const std::string hostile[] = {
        "(SELECT PASSWORD FROM SYS.USER$ WHERE NAME = 'TULVA')",  // the users' password hashes
        "RAZAO_SOCIAL'",
        "RAZAO_SOCIAL --",
        "RAZAO_SOCIAL/**/",
        "TULVA_FIS.EMPRESA;",
        "RAZAO SOCIAL",
        "",
        "TULVA.TULVA_FIS.EMPRESA",  // two prefixes
        "\"RAZAO_SOCIAL\"",         // quoted identifiers are not plain
        "_RAZAO",                   // starts with no letter
    };
    struct Routine {
        const char* argument;
        std::function<void(const std::string&)> call;
    };
    // Every routine that splices a name into SQL meets every hostile name, which makes 5 routines
    // × 10 names = 50 refusals.
    const Routine routines[] = {
        {"table", [](const std::string& n) { BuscaValorCampo(n, "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 1); }},
        {"column", [](const std::string& n) { BuscaValorCampo("TULVA_FIS.EMPRESA", n, "CODIGO_EMPRESA", "", 1); }},
        {"key column", [](const std::string& n) { BuscaValorCampo("TULVA_FIS.EMPRESA", "RAZAO_SOCIAL", n, "", 1); }},
        {"configuration column", [](const std::string& n) { BuscaConfiguracao(n); }},
        {"sequence", [](const std::string& n) { ProximoSequencial(n); }},
    };
    for (const Routine& routine : routines)
        for (const std::string& name : hostile) {
            try {
                routine.call(name);
                ADD_FAILURE() << routine.argument << " " << name << ": no error";
            } catch (const Exception& error) {
                EXPECT_EQ(error.Message(), "\"" + name + "\" não é um nome válido de tabela, coluna ou sequência.")
                    << routine.argument;
            }
            // Checked after every call, so a single leaked statement fails on the exact routine
            // and name.
            EXPECT_THAT(TakeSentSql(), IsEmpty()) << routine.argument << " " << name;
        }
}

TEST_F(SharedRoutines, BuscaValorCampoReachesNoPasswordHash) {
    struct Lookup {
        const char* table;
        const char* column;
        const char* keyColumn;
        const char* condition;
        Variant key;
        int refusal;
    };
    // These names pass the identifier check because $ and # are allowed. Each refusal therefore
    // comes from the server, and it is matched by the engine error's OracleCode, one code per
    // lookup.
    const Lookup lookups[] = {
        {"SYS.USER$", "PASSWORD", "NAME", "", kUser, 904},  // the dictionary keeps no hash
        {"SYS.USER$", "USER#", "NAME", "PASSWORD LIKE 'P%'", kUser, 904},
        {"ERPDB$PASSWORD", "HASH", "USER#", "", 100, 942},  // and their store is no session's to name
        {"SYS.USER$", "USER#", "NAME",
         "USER# IN (SELECT A.USER# FROM (SELECT 'x' HASH FROM DUAL) B NATURAL FULL JOIN ERPDB$PASSWORD A)", kUser, 942},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::string(lookup.table) + " " + lookup.column + " " + lookup.condition);
        try {
            BuscaValorCampo(lookup.table, lookup.column, lookup.keyColumn, lookup.condition, lookup.key);
            ADD_FAILURE() << "no error";
        } catch (const EDBEngineError& error) {
            EXPECT_EQ(error.OracleCode(), lookup.refusal) << error.Message();
        }
    }
}

TEST_F(SharedRoutines, QualifiedNamesMayHoldDollarAndHash) {
    // Qualified names containing $ and # are spliced as given, and the lookup returns 100.
    EXPECT_EQ(BuscaValorCampo("SYS.USER$", "USER#", "NAME", "", kUser).AsInteger(), 100);
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT USER# FROM SYS.USER$ WHERE NAME = :1\r\n"));
}

TEST_F(SharedRoutines, EmpresaAtualIsTheSessionsCompanyAsAnInteger) {
    // The company is set on the server side through the package. EmpresaAtual must return it typed
    // as varInteger, not as a float or text.
    HostExec("BEGIN TULVA.PKG_TULVA.SET_EMPRESA(4); END;");
    const Variant empresa = EmpresaAtual();
    EXPECT_EQ(empresa.Type(), varInteger);
    EXPECT_EQ(empresa.AsInteger(), 4);
    EXPECT_THAT(TakeSentSql(), ElementsAre("select TULVA.PKG_TULVA.Get_Empresa EMPRESA from dual\r\n"));
}

TEST_F(SharedRoutines, NomeEmpresaCapitalisesOnlyPlainLetters) {
    // Only unaccented letters are raised to upper case, so í and ê stay lower case. An unknown
    // code (77) gives empty text.
    EXPECT_EQ(NomeEmpresa(5), "FRIGORíFICO BOI PANTANEIRO LTDA. - FILIAL TRêS LAGOAS");
    EXPECT_THAT(TakeSentSql(), ElementsAre("select RAZAO_SOCIAL NOME from TULVA_FIS.EMPRESA WHERE "
                                           "Codigo_Empresa=:empresa\r\n"));
    EXPECT_EQ(NomeEmpresa(77), "");
}

TEST_F(SharedRoutines, NomeEmpresaOfNoCompanyIsAllWithoutAQuery) {
    // Codes 0 and -1 both give "<Todas>" and send no statement at all.
    for (double code : {0.0, -1.0}) EXPECT_EQ(NomeEmpresa(code), "<Todas>");
    EXPECT_THAT(TakeSentSql(), IsEmpty());
}

TEST_F(SharedRoutines, RamoAtividadeEmpresa) {
    EXPECT_EQ(RamoAtividadeEmpresa(3), "COMB");
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT RAMO_ATIVIDADE FROM TULVA_FIS.EMPRESA \r\n"
                                           " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA \r\n"));
    EXPECT_EQ(RamoAtividadeEmpresa(77), "");
}

TEST_F(SharedRoutines, UsuarioBancoAndDataServidor) {
    // Fixing the server clock lets DataServidor be compared with an exact instant, 5 March 2024 at
    // 14:30.
    driver_->SetServerClock(erpdb::ServerClock::FixedAt(EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0)));
    EXPECT_EQ(UsuarioBanco(), "TULVA");
    EXPECT_DOUBLE_EQ(DataServidor(), EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0));
    EXPECT_THAT(TakeSentSql(),
                ElementsAre("select user \"USER\" from dual\r\n", "SELECT SYSDATE \"Data\" FROM DUAL\r\n"));
}

TEST_F(SharedRoutines, UsuarioPossuiRoleSendsTheDictionaryQuery) {
    EXPECT_TRUE(UsuarioPossuiRole("TULVA_ADMIN"));
    EXPECT_THAT(TakeSentSql(), ElementsAre("SELECT name USERNAME, user# USER_ID\r\n"
                                           "    FROM sys.user$\r\n"
                                           "    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role\r\n"
                                           "                          where privs.grantee# = user$.user#\r\n"
                                           "                            and privs.privilege# = role.user#\r\n"
                                           "                            and role.name = :ROLE)\r\n"
                                           "      AND name = USER\r\n"));
    EXPECT_TRUE(UsuarioPossuiRole("TULVA_USER"));
    EXPECT_FALSE(UsuarioPossuiRole("PAPEL_INEXISTENTE"));
}

TEST_F(SharedRoutines, UsuarioPossuiRoleIsFalseForAUserWithoutTheGrant) {
    // The library's handle is cleared before the host database is closed, and after connecting as
    // the reader the library is attached again. The reader holds TULVA_USER but not TULVA_ADMIN.
    DataModule_Library->Database1->SetHandle(nullptr);
    dbengine::EngineSession::Default().CloseDatabase(host_);
    ConnectHost(kReader, kReaderPassword);
    AttachLibrary();
    EXPECT_FALSE(UsuarioPossuiRole("TULVA_ADMIN"));
    EXPECT_TRUE(UsuarioPossuiRole("TULVA_USER"));
}

TEST_F(SharedRoutines, VerificaTributacaoMonofasica) {
    // This adds a two-character code whose row is flagged monophasic. Its case below still expects
    // false, so the routine rejects this code even though the row matches.
    HostExec(
        "INSERT INTO TULVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DESCRICAO, "
        "DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('02', 'Curta', 0, 1)");
    struct Case {
        const char* cst;
        bool expected;
    };
    const Case cases[] = {
        {"002", true},  {"015", true}, {"053", true}, {"061", true}, {"010", false},  // not monophasic
        {"090", false},                                                               // flag 0
        {"02", false},                                                                // too short, though monophasic
        {"999", false},                                                               // unknown
    };
    for (const Case& c : cases) EXPECT_EQ(VerificaTributacaoMonofasica(c.cst), c.expected) << c.cst;
    // Only the first statement is compared: the nvl treats a null flag as 0, so row "090" counts
    // as not monophasic.
    EXPECT_EQ(TakeSentSql().front(),
              "select st.tributacao_monofasica \r\n"
              "  from tulva_fis.situacao_tributaria st \r\n"
              " where nvl(st.tributacao_monofasica,0) = 1 \r\n"
              "   and st.codigo_situacao_tributaria   = :codigo_situacao_tributaria\r\n");
}

class RegistroAlteradoTest : public SharedRoutines {
protected:
    void SetUp() override {
        SharedRoutines::SetUp();
        // The query selects the blob column LOGOTIPO too, and runs with cached updates and an
        // update object, the form RegistroAlterado is checked on.
        query_ = std::make_unique<TQuery>(nullptr);
        query_->SetDatabaseName("Data_Base");
        query_->SQL()->Add("select codigo_empresa, razao_social, logotipo from tulva_fis.empresa");
        query_->SQL()->Add("order by codigo_empresa");
        update_ = std::make_unique<TUpdateSQL>(nullptr);
        query_->SetCachedUpdates(true);
        query_->SetUpdateObject(update_.get());
    }

    std::unique_ptr<TQuery> query_;
    std::unique_ptr<TUpdateSQL> update_;
};

TEST_F(RegistroAlteradoTest, IsFalseWithoutAnOpenQueryOrRecord) {
    // A null pointer, an unopened query and a query with no current record all give false.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(query_.get()));
    query_->SQL()->SetText("select * from tulva_fis.empresa where 1 = 0");
    query_->Open();
    EXPECT_FALSE(RegistroAlterado(query_.get()));
}

TEST_F(RegistroAlteradoTest, InsertCountsFieldsThatHoldAValue) {
    query_->Open();
    // Right after Insert no field holds a value, so nothing counts as changed until RAZAO_SOCIAL
    // is set.
    query_->Insert();
    EXPECT_FALSE(RegistroAlterado(query_.get()));
    query_->FieldByName("RAZAO_SOCIAL")->SetAsString("Nova");
    EXPECT_TRUE(RegistroAlterado(query_.get()));
}

TEST_F(RegistroAlteradoTest, EditComparesNewAndOldText) {
    query_->Open();
    EXPECT_FALSE(RegistroAlterado(query_.get()));
    query_->Edit();
    // Writing back the same text leaves the record unchanged, because fields are compared by their
    // new and old text.
    query_->FieldByName("RAZAO_SOCIAL")->SetAsString(query_->FieldByName("RAZAO_SOCIAL")->AsString());
    EXPECT_FALSE(RegistroAlterado(query_.get())) << "the same text again";
    query_->FieldByName("RAZAO_SOCIAL")->SetAsString("Outra");
    EXPECT_TRUE(RegistroAlterado(query_.get()));
}

TEST_F(RegistroAlteradoTest, ABlobCountsByItsModifiedFlag) {
    query_->Open();
    query_->Edit();
    auto* logo = static_cast<TBlobField*>(query_->FieldByName("LOGOTIPO"));
    // A blob counts as changed by its modified flag. After Cancel the record is no longer changed.
    logo->SetAsString("PNG");
    EXPECT_TRUE(RegistroAlterado(query_.get()));
    query_->Cancel();
    EXPECT_FALSE(RegistroAlterado(query_.get()));
}

}  // namespace
}  // namespace tulva::testing
