/*
 * Checks that an Oracle-dialect ERP database kept in SQLite behaves as the client library expects.
 * The areas covered are the objects and columns the library reads, the seeded demo data, logon and
 * stored password hashes, roles and rights, per-connection session state, a settable server clock,
 * sequences, constraints, error texts, long-text bounds, and index use by LIKE prefix searches.
 * Each test opens connections through the fixture's Connect and runs Oracle SQL through Exec,
 * Value or ErrorOf. It then compares rows, counts or error texts with fixed expectations. A few
 * steps use the raw SQLite handle to drop a view or read a query plan beneath the Oracle layer.
 * kInventory, ColumnsOf and ItemColumns are shared by the checks on objects and columns.
 */
#include "ErpDatabase.h"

#include "icms/ColunasDoItem.h"
#include "platform/db/Translator.h"

#include <sqlite3.h>

#include <algorithm>

namespace erpdb::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// The WHERE 1 = 0 makes the statement return no rows, so only its column metadata is read. The
// object text is spliced in after FROM, so it may be a qualified name or a TABLE(...) alias
// expression. Names come back in statement order, which lets callers compare order as well as
// membership.
std::vector<std::string> ColumnsOf(dbengine::Connection& connection, const std::string& object) {
    std::unique_ptr<dbengine::Statement> statement = Exec(connection, "SELECT * FROM " + object + " WHERE 1 = 0");
    std::vector<std::string> names;
    // ColumnCount and ColumnName come from the prepared statement, so they are filled even though
    // no row is fetched.
    for (int i = 0; i < statement->ColumnCount(); ++i) names.push_back(statement->ColumnName(i));
    return names;
}

// The item table's columns are the library's one list of them, in its order.
std::vector<std::string> ItemColumns() {
    std::vector<std::string> names;
    for (const TColunaItem& coluna : ColunasDoItem()) names.emplace_back(coluna.nome);
    return names;
}

// The view's columns are every item column followed by fourteen looked-up names. The inventory
// check only looks up each name, so the order of this appended list is not checked anywhere.
std::vector<std::string> ItemViewColumns() {
    std::vector<std::string> columns = ItemColumns();
    columns.insert(columns.end(), {"NOME", "DESCRICAO_DESTINO", "DESCRICAO_CATEGORIA", "DESCRICAO_SITUACAO_TRIBUTARIA",
                                   "CODIGO_TIPO_TRIBUTACAO", "DESCRICAO_CST_SIMPLES_NACIONAL",
                                   "DESCRICAO_CST_CONSUMIDOR_FINAL", "NOME_EMPRESA", "CODIGO_ESPECIE", "NOME_ESPECIE",
                                   "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL", "NOME_OBJ_CUSTO"});
    return columns;
}

// columns lists only the columns the library needs. The object may hold more, and the check at its
// use accepts extra columns.
struct InventoryObject {
    std::string name;
    std::vector<std::string> columns;
};

// Every object the library reaches, with the columns it relies on.
const std::vector<InventoryObject> kInventory = {
    {"TULVA.TULVA_SESSION", {"NAME", "C_VALUE", "N_VALUE"}},
    {"TULVA.CONFIG_TULVA",
     {"PLANO_CONTAS_UNIFICADO", "UTILIZA_CREDITO_PRESUMIDO", "UTILIZA_ICMS_ST_ANTECIPADO", "UTILIZA_FUNDERSUL",
      "CODIGO_PAIS_EMPRESA"}},
    {"TULVA.EMPRESAS_PERMITIDAS", {"CODIGO_EMPRESA"}},
    {"TULVA.DUAL", {"DUMMY"}},
    {"DUAL", {"DUMMY"}},
    {"TULVA_VEN.GRUPO_ICMS", {"SEQUENCIAL_GRUPO_ICMS", "CODIGO_GRUPO_ICMS", "DESCRICAO"}},
    {"TULVA_VEN.V_GRUPO_ICMS", {"SEQUENCIAL_GRUPO_ICMS", "CODIGO_GRUPO_ICMS", "DESCRICAO"}},
    {"TULVA_VEN.ITEM_GRUPO_ICMS", ItemColumns()},
    {"TULVA_VEN.V_ITEM_GRUPO_ICMS", ItemViewColumns()},
    {"TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO",
     {"ID_ITEM_GRUPO_ICMS_IMPOSTO", "SEQUENCIAL_ITEM_GRUPO_ICMS", "CODIGO_TIPO_IMPOSTO", "ALIQUOTA", "ORDEM", "FORMULA",
      "FORMULA_DEVOLUCAO"}},
    {"TULVA_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA",
     {"ID_ITEM_GRUPO_ICMS_PROD_PAUTA", "SEQUENCIAL_ITEM_GRUPO_ICMS", "SEQUENCIAL_PRODUTO"}},
    {"TULVA_VEN.PRODUTO", {"SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", "DESCRICAO", "SEQUENCIAL_GRUPO_ICMS"}},
    {"TULVA_VEN.CATEGORIA_PEDIDO", {"SEQUENCIAL_CATEGORIA_PEDIDO", "DESCRICAO", "ATIVA"}},
    {"TULVA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL",
     {"ID_GRUPO_ICMS_BENEFICIO_FISCAL",
      "SEQUENCIAL_ITEM_GRUPO_ICMS",
      "CODIGO_EMPRESA",
      "BENEFICIO_FISCAL",
      "UF",
      "ALIQUOTA_CREDITO_PRESUMIDO",
      "ALIQUOTA_RETENCAO",
      "DECRETO",
      "CODIGO_AJUSTE",
      "ID_HISTORICO_ICMS",
      "OBSERVACAO",
      "GERAR_TITULO_PAGAR_RETENCAO",
      "EMPRESA_LOCAL_RETENCAO",
      "ESPECIE_RETENCAO",
      "FORNECEDOR_RETENCAO",
      "CONTA_CONTABIL_RETENCAO",
      "OBJETO_CUSTO_RETENCAO",
      "CODIGO_AJUSTE_APURACAO",
      "ALIQUOTA_CUSTO_ICMS",
      "ALIQUOTA_BENEFICIO_FISCAL",
      "REDUCAO_BENEFICIO_FISCAL",
      "POSSUI_RESOLUCAO_SEFAZ_33"}},
    {"TULVA_VEN.V_BENEFICIO_FISCAL", {"CODIGO_BENEFICIO_FISCAL", "DESCRICAO_BENEFICIO_FISCAL"}},
    {"TABLE(TULVA_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.PPL_VARIAVEIS_DADOS_INF_EFD) TMP",
     {"CAMPO", "SIGNIFICADO", "BENEFICIO_FISCAL"}},
    {"TULVA_FIS.EMPRESA",
     {"CODIGO_EMPRESA", "RAZAO_SOCIAL", "LOGOTIPO", "RAMO_ATIVIDADE", "UF", "ID_PAIS", "DEDUZ_ICMS_PIS",
      "DEDUZ_ICMS_COFINS", "DEDUZ_FECP_BASE_COFINS", "DEDUZ_FECP_BASE_PIS"}},
    {"TULVA_FIS.FILIAL", {"CODIGO_EMPRESA", "CODIGO_EMPRESA_FILIAL"}},
    {"TULVA_FIS.PAIS", {"ID_PAIS", "CODIGO_PAIS"}},
    {"TULVA_FIS.PAIS_TIPO_IMPOSTO", {"ID_PAIS", "CODIGO_TIPO_IMPOSTO"}},
    {"TULVA_FIS.TIPO_IMPOSTO", {"CODIGO_TIPO_IMPOSTO", "DESCRICAO", "SAIDA"}},
    {"TULVA_FIS.REGIAO_UF", {"CODIGO_REGIAO_UF", "DESCRICAO"}},
    {"TULVA_FIS.SITUACAO_TRIBUTARIA",
     {"CODIGO_SITUACAO_TRIBUTARIA", "DESCRICAO", "DIFERIMENTO", "TRIBUTACAO_MONOFASICA", "CODIGO_TIPO_REDUCAO",
      "SUBSTITUICAO_TRIBUTARIA", "CODIGO_TIPO_TRIBUTACAO"}},
    {"TULVA_FIS.HISTORICO_ICMS",
     {"ID_HISTORICO_ICMS", "DESCRICAO", "CODIGO_SUBITEM", "DESCRICAO_FUNDAMENTACAO_LEGAL", "TIPO", "ESTORNO"}},
    {"TULVA_FIS.CONTA_CONTABIL",
     {"CODIGO_CONTA_CONTABIL", "CONTA", "DESCRICAO", "ATIVA", "VISIVEL_FINANCEIRO", "CODIGO_EMPRESA",
      "POSSUI_CENTRO_CUSTO"}},
    {"TULVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO", {"CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO"}},
    {"TULVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC", {"ADREM_ICMS", "INICIO_VIGENCIA", "FIM_VIGENCIA", "UNIDADE_TRIBUTAVEL"}},
    {"TULVA_FIS.V_OP_ST_DIEF_SAIDA", {"CODIGO", "DESCRICAO"}},
    {"TULVA_FIS.INCONSISTENCIA_CONTABILIZACAO",
     {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"}},
    {"TULVA_FIN.ESPECIE_TITULO", {"SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "DESCRICAO"}},
    {"TULVA_FIN.TITULO_RECEBER", {"SEQUENCIAL_TITULO_RECEBER", "ID_ESPECIE_COBRANCA"}},
    {"TULVA_FIN.RELACIONAMENTO_TITULO_RECEBER", {"SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_NOTA_SAIDA"}},
    {"TULVA_FIN.ESPECIE_COBRANCA", {"ID_ESPECIE_COBRANCA", "TIPO"}},
    {"TULVA_MAT.FORNECEDOR", {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL"}},
    {"TULVA_MAT.NATUREZA_OPERACAO", {"CODIGO_NATUREZA_OPERACAO", "NOME", "OPERACAO", "TIPO_NATUREZA"}},
    {"TULVA_GER.OBJETO_CUSTO", {"CODIGO_OBJETO_CUSTO", "DESCRICAO", "ATIVO"}},
    {"SYS.USER$", {"NAME", "USER#"}},
    {"SYS.SYSAUTH$", {"GRANTEE#", "PRIVILEGE#"}},
};

// For every object, each listed column must be among those the query returns. The trace names the
// object and the failure message names the column, so one run reports every missing pair.
TEST_F(ErpDatabase, EveryInventoryObjectHasItsColumns) {
    dbengine::Connection& connection = Connect();
    for (const InventoryObject& object : kInventory) {
        SCOPED_TRACE(object.name);
        // If an object is missing, the query inside ColumnsOf fails, and the trace still names
        // which object caused it.
        std::vector<std::string> columns = ColumnsOf(connection, object.name);
        for (const std::string& column : object.columns)
            EXPECT_NE(std::find(columns.begin(), columns.end(), column), columns.end()) << column;
    }
    // Read as IN (SELECT * ...), so one column only; the item columns in the
    // order the insert statement lists them.
    EXPECT_EQ(ColumnsOf(connection, "TULVA.EMPRESAS_PERMITIDAS").size(), 1u);
    // Whole-vector equality needs the same count and order, so a column added to the table but not
    // to the library's list also fails.
    EXPECT_EQ(ColumnsOf(connection, "TULVA_VEN.ITEM_GRUPO_ICMS"), ItemColumns());
}

// A column an insert leaves out takes what a new item from the group form
// stores in it: the item's default passed through the column's insert
// expression. The table's DEFAULT and the library's list of columns both
// say it, so a change of one alone fails here.
TEST_F(ErpDatabase, AnItemColumnLeftOutOfAnInsertTakesWhatANewItemFromTheFormStores) {
    // Inserts a row that names only its two keys, so every other column takes the table's DEFAULT.
    // Each such column is then compared with what the form would compute for it.
    dbengine::Connection& connection = Connect();
    // The smallest existing group key lets the insert meet the foreign key to GRUPO_ICMS. The
    // ASSERT stops here when no group is seeded, since the insert would fail anyway.
    const Variant group = Value(connection, "SELECT MIN(SEQUENCIAL_GRUPO_ICMS) FROM TULVA_VEN.GRUPO_ICMS");
    ASSERT_FALSE(group.IsNull());
    // Key -1 stays clear of the seeded keys and of the item sequence, which starts at 1000.
    Exec(connection,
         "INSERT INTO TULVA_VEN.ITEM_GRUPO_ICMS (SEQUENCIAL_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS) VALUES (-1, :GRUPO)",
         {{"GRUPO", group}});
    for (const TColunaItem& coluna : ColunasDoItem()) {
        const std::string nome = coluna.nome;
        if (nome == "SEQUENCIAL_ITEM_GRUPO_ICMS" || nome == "SEQUENCIAL_GRUPO_ICMS") continue;  // the form's own
        SCOPED_TRACE(nome);
        // When a column has an insert expression, that SQL text is evaluated with its own bind
        // named after the column. Without one, the bare bind gives the default unchanged. For
        // example, a column with no expression runs SELECT :X FROM DUAL with X set to
        // ValorPadrao(coluna).
        const std::string insercao = coluna.valorInsercao ? coluna.valorInsercao : ":" + nome;
        // The bind is named after the column, so an insert expression must refer to its value by
        // that same name.
        const Variant novo = Value(connection, "SELECT " + insercao + " FROM DUAL", {{nome, ValorPadrao(coluna)}});
        const Variant omitido =
            Value(connection, "SELECT " + nome + " FROM TULVA_VEN.ITEM_GRUPO_ICMS WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = -1");
        // Both sides are compared as text, and a null prints as "(null)". A null on one side
        // therefore fails against an empty or zero value on the other.
        EXPECT_EQ(omitido.IsNull() ? "(null)" : omitido.AsString(), novo.IsNull() ? "(null)" : novo.AsString());
    }
}

// Each dual table must accept an update that changes nothing. Inserts must be refused both by the
// session's rights and, below them, by the table's own check.
TEST_F(ErpDatabase, DualTablesHoldOneUpdatableRow) {
    dbengine::Connection& connection = Connect();
    for (std::string dual : {"DUAL", "TULVA.DUAL"}) {
        SCOPED_TRACE(dual);
        // ErrorOf gives "(no error)" when the statement runs, so this expects a clean update of
        // the single row.
        EXPECT_EQ(ErrorOf(connection, "UPDATE " + dual + " SET DUMMY = DUMMY"), "(no error)");
        // ORA-01031 is Oracle's insufficient-privileges error. It is raised before the row reaches
        // the table.
        EXPECT_THAT(ErrorOf(connection, "INSERT INTO " + dual + " (DUMMY) VALUES ('Y')"), HasSubstr("ORA-01031"));
        {  // below the session's limits, the table's own check holds it at one row
            // The DictionaryAccess object lives only inside these braces, so the raised access
            // covers just the one insert below. That insert then meets the table's check
            // constraint, which raises ORA-02290.
            dbengine::DictionaryAccess database(connection);
            EXPECT_THAT(ErrorOf(connection, "INSERT INTO " + dual + " (DUMMY) VALUES ('Y')"), HasSubstr("ORA-02290"));
        }
        // After both refused inserts, the table still holds exactly one row.
        EXPECT_EQ(Value(connection, "SELECT COUNT(*) FROM " + dual).AsInteger(), 1);
    }
}

// Each seeded object must hold at least a given number of rows. Lower bounds let further rows,
// such as those other tests insert, leave the check passing.
TEST_F(ErpDatabase, DemoDataIsSeeded) {
    dbengine::Connection& connection = Connect();
    // condition is spliced after WHERE. "1 = 1" counts every row, and "ATIVA = 0" asks for at
    // least one inactive order category.
    struct Count {
        const char* object;
        const char* condition;
        int atLeast;
    };
    const Count counts[] = {
        {"TULVA_FIS.EMPRESA", "1 = 1", 3},           {"TULVA_FIS.FILIAL", "1 = 1", 2},
        {"TULVA_FIS.REGIAO_UF", "1 = 1", 27},        {"TULVA_FIS.SITUACAO_TRIBUTARIA", "1 = 1", 10},
        {"TULVA_MAT.NATUREZA_OPERACAO", "1 = 1", 5}, {"TULVA_VEN.CATEGORIA_PEDIDO", "ATIVA = 0", 1},
        {"TULVA_FIS.TIPO_IMPOSTO", "1 = 1", 3},      {"TULVA_VEN.PRODUTO", "1 = 1", 3},
        {"TULVA_VEN.GRUPO_ICMS", "1 = 1", 2},        {"TULVA_VEN.ITEM_GRUPO_ICMS", "1 = 1", 4},
        {"TULVA.CONFIG_TULVA", "1 = 1", 1},
    };
    for (const Count& count : counts) {
        SCOPED_TRACE(count.object);
        // The count is read through Value and compared as an integer against atLeast.
        EXPECT_GE(Value(connection, std::string("SELECT COUNT(*) FROM ") + count.object + " WHERE " + count.condition)
                      .AsInteger(),
                  count.atLeast);
    }
    // The configuration table must hold exactly one row, not just at least one.
    EXPECT_EQ(Value(connection, "SELECT COUNT(*) FROM TULVA.CONFIG_TULVA").AsInteger(), 1);
    // Company 1's name is compared exactly, accented characters included, so the seed's text
    // encoding must survive the round trip.
    EXPECT_EQ(Value(connection, "SELECT RAZAO_SOCIAL FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString(),
              "Frigorífico Boi Pantaneiro Ltda.");
    // Every item shows through the view, the one of category 0 included.
    EXPECT_EQ(Value(connection, "SELECT COUNT(*) FROM TULVA_VEN.V_ITEM_GRUPO_ICMS").AsInteger(),
              Value(connection, "SELECT COUNT(*) FROM TULVA_VEN.ITEM_GRUPO_ICMS").AsInteger());
}

// Data written through one connection must survive closing and reopening. A view dropped beneath
// the Oracle layer must be created again when the database is next opened.
TEST_F(ErpDatabase, ReopeningKeepsTheDataAndAddsMissingObjects) {
    dbengine::Connection& first = Connect();
    // Mixed-case schema and table names resolve to the same objects. No key is given, since the
    // group key is assigned on insert.
    Exec(first,
         "insert into Tulva_Ven.Grupo_Icms (CODIGO_GRUPO_ICMS, DESCRICAO) values (:CODIGO_GRUPO_ICMS, :DESCRICAO)",
         {{"CODIGO_GRUPO_ICMS", 900}, {"DESCRICAO", "Grupo do teste"}});
    Exec(first, "UPDATE TULVA_FIS.EMPRESA SET RAZAO_SOCIAL = 'Razão alterada' WHERE CODIGO_EMPRESA = 2");
    // The company count is read before closing, so the reopened database can be checked for
    // neither lost nor duplicated seed rows.
    long companies = Value(first, "SELECT COUNT(*) FROM TULVA_FIS.EMPRESA").AsInteger();
    // The statement goes straight to SQLite, because the Oracle layer refuses engine statements.
    // The qualified name is quoted as one identifier. Its result code is not checked.
    sqlite3_exec(first.Sqlite(), "DROP VIEW \"TULVA_VEN.V_BENEFICIO_FISCAL\"", nullptr, nullptr, nullptr);
    Close(first);

    // The next check reads the dropped view with three rows, so opening must rebuild it from the
    // seed.
    dbengine::Connection& second = Connect();
    EXPECT_EQ(Value(second, "select descricao from tulva_ven.grupo_icms where codigo_grupo_icms = 900").AsString(),
              "Grupo do teste");
    EXPECT_EQ(Value(second, "SELECT RAZAO_SOCIAL FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 2").AsString(),
              "Razão alterada");
    EXPECT_EQ(Value(second, "SELECT COUNT(*) FROM TULVA_FIS.EMPRESA").AsInteger(), companies);
    EXPECT_EQ(Value(second, "SELECT COUNT(*) FROM TULVA_VEN.V_BENEFICIO_FISCAL").AsInteger(), 3);
}

TEST_F(ErpDatabase, LogonIsRefusedWithOraclesMessageAndNoPassword) {
    struct Case {
        const char* alias;
        const char* user;
        const char* password;
        const char* message;
    };
    // The four bad credential pairs all get the same ORA-01017 text, so the message never tells
    // whether the user or the password was wrong. The reader's name with the admin password is
    // refused, so a password opens only its own user. An unknown alias gets ORA-12154 instead.
    const Case cases[] = {
        {kAlias, kAdmin.name, "senha-errada", "ORA-01017: invalid username/password; logon denied"},
        {kAlias, "NINGUEM", kAdmin.password, "ORA-01017: invalid username/password; logon denied"},
        {kAlias, kAdmin.name, "", "ORA-01017: invalid username/password; logon denied"},
        {kAlias, kReader.name, kAdmin.password, "ORA-01017: invalid username/password; logon denied"},
        {"OUTRA", kAdmin.name, kAdmin.password, "ORA-12154: TNS:could not resolve the connect identifier specified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.alias) + "/" + c.user);
        try {
            // OpenDatabase must throw EDBEngineError. If it returns, ADD_FAILURE marks the case,
            // and the loop goes on to the next one.
            session_->OpenDatabase("ORACLE", Logon(c.user, c.password, c.alias));
            ADD_FAILURE() << "log-on accepted";
        } catch (const EDBEngineError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
    // The user name is not case-sensitive, as in Oracle; the password is.
    dbengine::Connection& connection = Connect({"tulva", kAdmin.password});
    // The user was given in lower case but is reported upper-case.
    EXPECT_EQ(Value(connection, "select user \"USER\" from dual").AsString(), "TULVA");
}

// Reads every stored hash as administrator. Each must carry the PBKDF2-SHA256 scheme with a cost
// of 600000, and none may contain any of the known plaintext passwords.
TEST_F(ErpDatabase, PasswordsAreStoredHashed) {
    dbengine::Connection& connection = Connect();
    // The password table is read only with dictionary access, which this object keeps for the rest
    // of the test.
    dbengine::DictionaryAccess administrator(connection);
    std::unique_ptr<dbengine::Statement> rows =
        Exec(connection, "SELECT U.NAME, P.HASH FROM SYS.USER$ U, ERPDB$PASSWORD P WHERE P.USER# = U.USER#");
    int withPassword = 0;
    while (rows->Fetch()) {
        std::string stored = rows->Value(1).AsString();
        ++withPassword;
        // The cost of today's recommendations for PBKDF2-SHA256.
        EXPECT_THAT(stored, StartsWith("PBKDF2-SHA256$600000$")) << rows->Value(0).AsString();
        // Every stored value is checked against every known secret, not only its own user's
        // password.
        for (const char* secret : {kAdmin.password, kReader.password, kSeller.password, kRolePassword})
            EXPECT_THAT(stored, Not(HasSubstr(secret))) << rows->Value(0).AsString();
    }
    EXPECT_EQ(withPassword, 4);  // three users and the application role
    // The dictionary keeps the names and numbers, no hash.
    EXPECT_EQ(ColumnsOf(connection, "SYS.USER$"), (std::vector<std::string>{"USER#", "NAME", "TYPE#"}));
}

// Replaces the stored hash of a user, as the database's own code may.
void ReplaceStoredHash(dbengine::Connection& connection, const std::string& user, const std::string& hashSql,
                       const Binds& binds) {
    // hashSql is spliced into the UPDATE as an SQL expression, so a caller may pass a bind such as
    // :SENHA or a whole subquery. The bind NOME is appended for the user's name, so a caller's
    // binds must not use that name.
    dbengine::DictionaryAccess administrator(connection);
    Binds all = binds;
    all.emplace_back("NOME", user);
    Exec(connection,
         "UPDATE ERPDB$PASSWORD SET HASH = " + hashSql +
             " WHERE USER# = (SELECT U.USER# FROM SYS.USER$ U WHERE U.NAME = :NOME)",
         all);
}

// A hash in the same format but with a cost of 10000 must still verify. The verifier therefore
// takes the cost from the stored text rather than from the current setting.
TEST_F(ErpDatabase, AHashOfAnOlderCostStillVerifies) {
    // Written by a database of an earlier release; computed apart from this code.
    const std::string older =
        "PBKDF2-SHA256$10000$00112233445566778899aabbccddeeff$"
        "8162f9118086c3697451c42a62aaa197f294b143a7f311af0b6c0ae29e7de62e";
    // The stored text is scheme, cost, salt in hex and derived key in hex, separated by '$'. It
    // replaces the admin's current hash through the bind :SENHA.
    ReplaceStoredHash(Connect(), kAdmin.name, ":SENHA", {{"SENHA", older}});
    // A fresh Connect with the admin's default password now succeeds against the older hash.
    EXPECT_EQ(Value(Connect(), "select user \"USER\" from dual").AsString(), kAdmin.name);
    // A different password is still refused, so the older hash is really checked and not skipped.
    EXPECT_THROW(Connect({kAdmin.name, "senha-do-admim"}), EDBEngineError);
}

// After the admin's row is given the reader's hash, the admin's own password fails and the
// reader's password succeeds. The account opened is still the admin's. Logon therefore checks the
// given password only against the hash stored for the named user.
TEST_F(ErpDatabase, AnAcceptedPasswordOpensOnlyTheStoredHashItMatched) {
    dbengine::Connection& admin = Connect();
    // The admin's wrong password is refused before the hash is replaced. This confirms refusal
    // under the original hash.
    EXPECT_THROW(Connect({kAdmin.name, "senha-do-admim"}), EDBEngineError);
    // The subquery copies the reader's stored hash into the admin's row. The reader's own row is
    // left as it was.
    ReplaceStoredHash(admin, kAdmin.name,
                      "(SELECT P.HASH FROM ERPDB$PASSWORD P, SYS.USER$ R WHERE P.USER# = R.USER# AND R.NAME = :LEITOR)",
                      {{"LEITOR", kReader.name}});
    EXPECT_THROW(Connect(), EDBEngineError);
    EXPECT_EQ(Value(Connect({kAdmin.name, kReader.password}), "select user \"USER\" from dual").AsString(),
              kAdmin.name);
}

// The current company is session state. Setting it on one connection leaves another connection's
// value unchanged, and it starts null on each.
TEST_F(ErpDatabase, CurrentCompanyIsKeptPerConnection) {
    dbengine::Connection& one = Connect();
    dbengine::Connection& other = Connect();
    const std::string getEmpresa = "select TULVA.PKG_TULVA.Get_Empresa EMPRESA from dual";
    EXPECT_TRUE(Value(one, getEmpresa).IsNull());

    // The company is bound as the double 2.0, yet Get_Empresa reads back the integer 2.
    Exec(one, "BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;", {{"empresa", 2.0}});
    EXPECT_EQ(Value(one, getEmpresa).AsInteger(), 2);
    EXPECT_TRUE(Value(other, getEmpresa).IsNull());

    Exec(other, "BEGIN TULVA.PKG_TULVA.SET_EMPRESA(:empresa); END;", {{"empresa", 4.0}});
    // After the other connection sets 4, this one still reads 2, so the two values are held apart.
    EXPECT_EQ(Value(one, getEmpresa).AsInteger(), 2);
    // GET_EMPRESA is called without parentheses inside a WHERE clause. It resolves to 4, which
    // selects that company's row.
    EXPECT_EQ(
        Value(other, "SELECT RAZAO_SOCIAL FROM TULVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = TULVA.PKG_TULVA.GET_EMPRESA")
            .AsString(),
        "Frigorífico Boi Pantaneiro Ltda. - Filial Dourados");
    // The company prints as a whole number.
    EXPECT_EQ(Value(other, "SELECT 'E' || TULVA.PKG_TULVA.GET_EMPRESA FROM DUAL").AsString(), "E4");
}

TEST_F(ErpDatabase, RightsFollowTheUser) {
    // NVL turns an unset flag into 0. A user with no restriction therefore reads 0 in all three
    // columns rather than null.
    const std::string rights =
        "SELECT NVL(tulva.pkg_tulva.get_NO_INSERT,0) NO_INSERT, NVL(tulva.pkg_tulva.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(tulva.pkg_tulva.get_NO_DELETE,0) NO_DELETE from DUAL";
    struct Case {
        UserCase user;
        int denied;
    };
    // The admin must be denied nothing and the reader must be denied insert, update and delete
    // alike.
    for (const Case& c : {Case{kAdmin, 0}, Case{kReader, 1}}) {
        SCOPED_TRACE(c.user.name);
        std::unique_ptr<dbengine::Statement> row = Exec(Connect(c.user), rights);
        ASSERT_TRUE(row->Fetch());
        // A failure names the column through ColumnName, so the flag that differs is visible.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(row->Value(i).AsInteger(), c.denied) << row->ColumnName(i);
    }
}

TEST_F(ErpDatabase, AllowedCompaniesFollowTheUser) {
    // IN (SELECT * ...) works only because EMPRESAS_PERMITIDAS has one column, which the inventory
    // test checks.
    const std::string allowed =
        "select count(*) from tulva_fis.empresa where codigo_empresa in (select * from tulva.empresas_permitidas)";
    dbengine::Connection& admin = Connect();
    // The admin's allowed set covers every company, compared with a live count rather than a fixed
    // number.
    EXPECT_EQ(Value(admin, allowed).AsInteger(), Value(admin, "SELECT COUNT(*) FROM TULVA_FIS.EMPRESA").AsInteger());
    // The reader is allowed exactly one company.
    EXPECT_EQ(Value(Connect(kReader), allowed).AsInteger(), 1);
}

TEST_F(ErpDatabase, SetRoleChecksTheRolePassword) {
    dbengine::Connection& connection = Connect();
    // The role password from the fixture enables the role without error.
    EXPECT_EQ(ErrorOf(connection, std::string("SET ROLE TULVA_USER IDENTIFIED BY ") + kRolePassword), "(no error)");
    std::string error = ErrorOf(connection, "SET ROLE TULVA_USER IDENTIFIED BY ERRADA123");
    // A wrong password gives Oracle's ORA-01979 text, with the role's name quoted inside it.
    EXPECT_EQ(error, "ORA-01979: missing or invalid password for role 'TULVA_USER'");
    // ORA-01919 means the role does not exist, which is a different error from a bad password.
    EXPECT_THAT(ErrorOf(connection, "SET ROLE PAPEL_INEXISTENTE IDENTIFIED BY X"), HasSubstr("ORA-01919"));
}

TEST_F(ErpDatabase, RoleGrantsAreInTheDictionary) {
    struct Case {
        UserCase user;
        const char* role;
        bool granted;
    };
    const Case cases[] = {{kAdmin, "TULVA_ADMIN", true},
                          {kAdmin, "TULVA_USER", true},
                          {kReader, "TULVA_ADMIN", false},
                          {kReader, "TULVA_USER", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user.name) + " " + c.role);
        // HoldsRole must report the reader as holding TULVA_USER but not TULVA_ADMIN, while the
        // admin holds both.
        EXPECT_EQ(HoldsRole(Connect(c.user), c.role), c.granted);
    }
}

TEST_F(ErpDatabase, ServerClockIsSettable) {
    dbengine::Connection& connection = Connect();
    const std::string sysdate = "SELECT SYSDATE \"Data\" FROM DUAL";
    // TDateTime counts days, with the time of day as the fraction, so the date and time encodings
    // add up to one moment.
    const TDateTime moment = EncodeDate(2024, 3, 5) + EncodeTime(10, 30, 0, 0);

    driver_->SetServerClock(ServerClock::FixedAt(moment));
    // With a fixed clock, SYSDATE returns that moment to within 1e-9 of a day.
    EXPECT_NEAR(Value(connection, sysdate).AsDateTime(), moment, 1e-9);

    // The shift is in days, so -0.125 puts the server clock three hours behind the local one
    // (0.125 × 24 = 3).
    driver_->SetServerClock(ServerClock::ShiftedBy(-0.125));
    TDateTime before = ::Now();
    TDateTime server = Value(connection, sysdate).AsDateTime();
    TDateTime after = ::Now();
    // The server reading must fall between the two local readings moved back by 0.125. The
    // tolerance of 1e-6 of a day is about 0.09 seconds.
    EXPECT_GE(server, before - 0.125 - 1e-6);
    EXPECT_LE(server, after - 0.125 + 1e-6);
}

TEST_F(ErpDatabase, FuelRatesFollowTheServerDate) {
    dbengine::Connection& connection = Connect();
    // trunc drops the time of day, and NVL treats an open start or end as today. A row with no end
    // date therefore matches every day from its start. GROUP BY removes repeated rates and ORDER
    // BY 1 sorts them ascending.
    const std::string rates =
        "select c.adrem_icms \"Valor ad rem ICMS por litro\" from tulva_fis.combustiveis_trib_monofasic c "
        "where trunc(sysdate) between trunc(nvl(c.inicio_vigencia, sysdate)) and trunc(nvl(c.fim_vigencia, sysdate)) "
        "and c.unidade_tributavel = 'L' group by c.adrem_icms order by 1";
    struct Case {
        TDateTime day;
        std::vector<double> rates;
    };
    // The second case is 23:00 on its day, and trunc drops that hour before the comparison. The
    // last case lies before every period and must find no rate.
    const Case cases[] = {{EncodeDate(2024, 3, 5), {1.0635, 1.37}},
                          {EncodeDate(2024, 1, 31) + EncodeTime(23, 0, 0, 0), {0.9456, 1.22}},
                          {EncodeDate(2023, 1, 1), {}}};
    for (const Case& c : cases) {
        // The clock is fixed before each run of the query, so SYSDATE inside it takes that case's
        // day.
        driver_->SetServerClock(ServerClock::FixedAt(c.day));
        std::unique_ptr<dbengine::Statement> rows = Exec(connection, rates);
        std::vector<double> found;
        while (rows->Fetch()) found.push_back(rows->Value(0).AsFloat());
        // The doubles are compared exactly, so the rates must come back as stored, with no
        // rounding.
        EXPECT_EQ(found, c.rates) << c.day;
    }
}

// Without SetServerClock in this test, SYSDATE must fall between two local readings, within 1e-6
// of a day each side.
TEST_F(ErpDatabase, LocalClockIsTheDefault) {
    dbengine::Connection& connection = Connect();
    TDateTime before = ::Now();
    TDateTime server = Value(connection, "SELECT SYSDATE \"Data\" FROM DUAL").AsDateTime();
    EXPECT_GE(server, before - 1e-6);
    EXPECT_LE(server, ::Now() + 1e-6);
}

TEST_F(ErpDatabase, TaxGroupKeyIsAssignedOnInsert) {
    dbengine::Connection& connection = Connect();
    const std::string insert =
        "insert into Tulva_Ven.Grupo_Icms (CODIGO_GRUPO_ICMS, DESCRICAO) values (:CODIGO_GRUPO_ICMS, :DESCRICAO)";
    // The key is read through the view V_Grupo_Icms, so new rows must show there at once.
    const std::string keyOf = "select SEQUENCIAL_GRUPO_ICMS from Tulva_Ven.V_Grupo_Icms where CODIGO_GRUPO_ICMS = :c";
    // The two inserts must take the next two numbers above the highest key found here. For
    // example, a highest key of 5 gives 6 and then 7.
    long highest = Value(connection, "SELECT MAX(SEQUENCIAL_GRUPO_ICMS) FROM TULVA_VEN.GRUPO_ICMS").AsInteger();
    Exec(connection, insert, {{"CODIGO_GRUPO_ICMS", 901}, {"DESCRICAO", "Primeiro"}});
    Exec(connection, insert, {{"CODIGO_GRUPO_ICMS", 902}, {"DESCRICAO", "Segundo"}});
    EXPECT_EQ(Value(connection, keyOf, {{"c", 901}}).AsInteger(), highest + 1);
    EXPECT_EQ(Value(connection, keyOf, {{"c", 902}}).AsInteger(), highest + 2);
    // The code stays unique, also when a change would repeat it.
    EXPECT_THAT(ErrorOf(connection, insert, {{"CODIGO_GRUPO_ICMS", 901}, {"DESCRICAO", "Repetido"}}),
                HasSubstr("ORA-00001"));
}

TEST_F(ErpDatabase, SequencesAdvanceAcrossConnectionsAndReopening) {
    // NEXTVAL is read through a select from DUAL and fetched as a float.
    const std::string next = "SELECT tulva_ven.sq_item_grupo_icms.NEXTVAL SEQUENCIAL FROM DUAL";
    dbengine::Connection& one = Connect();
    double first = Value(one, next).AsFloat();
    EXPECT_EQ(first, 1000);  // above the keys of the demo data
    EXPECT_EQ(Value(one, next).AsFloat(), first + 1);
    // A second connection continues the same counter rather than starting its own.
    EXPECT_EQ(Value(Connect(), next).AsFloat(), first + 2);
    Close(one);
    dbengine::Connection& reopened = Connect();
    // After closing and reopening, the counter goes on from where it was, so its value is stored
    // with the data.
    EXPECT_EQ(Value(reopened, next).AsFloat(), first + 3);
    // Each sequence counts on its own, from above the keys of the demo data.
    for (const char* sequence : {"tulva_ven.sq_item_grupo_icms_imposto", "tulva_ven.sq_item_grupo_icms_prod_pauta",
                                 "TULVA_VEN.SQ_GRUPO_ICMS_BENEFICIO_FISCAL"})
        EXPECT_EQ(Value(reopened, std::string("SELECT ") + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL").AsFloat(), first)
            << sequence;
}

TEST_F(ErpDatabase, ItemCopyTakesTheDefaultsOfANewItem) {
    dbengine::Connection& connection = Connect();
    // The SQL comment after the INSERT keyword must be accepted as part of the statement. Only six
    // columns are named, so the rest take the table's defaults.
    Exec(connection,
         "insert /*PRG# 7629*/ into Tulva_Ven.Item_Grupo_Icms (SEQUENCIAL_ITEM_GRUPO_ICMS, DESTINO, "
         "SEQUENCIAL_GRUPO_ICMS, CODIGO_NATUREZA_OPERACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA) "
         "values (TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL, :DESTINO, 1, 5101, 2, '000')",
         {{"DESTINO", "PR"}});
    // This group holds one PR item, the row just inserted, so the first fetched row is the new
    // one.
    std::unique_ptr<dbengine::Statement> row =
        Exec(connection,
             "SELECT MOTREDADREM, FORMA_DIFAL_NAO_CONTRIBUINTE, FORMA_DIFAL_CONSUMIDOR_FINAL, "
             "TIPO_FUNDO_POBREZA_DIFAL, IVA, ALIQUOTA_CONSUMIDOR_FINAL FROM TULVA_VEN.ITEM_GRUPO_ICMS "
             "WHERE DESTINO = 'PR' AND SEQUENCIAL_GRUPO_ICMS = 1");
    ASSERT_TRUE(row->Fetch());
    // The expected defaults of a new item are 9 for MOTREDADREM, the codes U, N and G, and 0
    // rather than null for IVA.
    EXPECT_EQ(row->Value(0).AsInteger(), 9);
    EXPECT_EQ(row->Value(1).AsString(), "U");
    EXPECT_EQ(row->Value(2).AsString(), "N");
    EXPECT_EQ(row->Value(3).AsString(), "G");
    EXPECT_EQ(row->Value(4).AsFloat(), 0);
    // ALIQUOTA_CONSUMIDOR_FINAL must stay null, not zero.
    EXPECT_TRUE(row->Value(5).IsNull());
}

TEST_F(ErpDatabase, ItemRowsAreRefusedWhereTheDatabaseMust) {
    dbengine::Connection& connection = Connect();
    const std::string insert =
        "insert into Tulva_Ven.Item_Grupo_Icms (SEQUENCIAL_ITEM_GRUPO_ICMS, DESTINO, SEQUENCIAL_GRUPO_ICMS, "
        "CODIGO_NATUREZA_OPERACAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_SITUACAO_TRIBUTARIA) "
        "values (TULVA_VEN.SQ_ITEM_GRUPO_ICMS.NEXTVAL, :DESTINO, 1, :CFOP, 1, :CST)";
    struct Case {
        const char* what;
        const char* destino;
        double cfop;
        const char* cst;
        const char* error;
    };
    // ORA-02291 is a missing parent key, here an unknown CFOP or CST. ORA-12899 is a value too
    // long for its column, since RSXX has four characters. ORA-00001 means a seeded item already
    // holds destination DE in group 1 with CFOP 5102.
    const Case cases[] = {{"unknown CFOP", "RS", 5999, "000", "ORA-02291"},
                          {"unknown CST", "RS", 5102, "999", "ORA-02291"},
                          {"destination longer than the column", "RSXX", 5102, "000", "ORA-12899"},
                          {"duplicate item", "DE", 5102, "000", "ORA-00001"}};
    // The case's description is streamed into any failure, so the refused row is named.
    for (const Case& c : cases)
        EXPECT_THAT(ErrorOf(connection, insert, {{"DESTINO", c.destino}, {"CFOP", c.cfop}, {"CST", c.cst}}),
                    HasSubstr(c.error))
            << c.what;
    // The same columns with destination RS and a CFOP of 5102.1 are accepted without error.
    EXPECT_EQ(ErrorOf(connection, insert, {{"DESTINO", "RS"}, {"CFOP", 5102.1}, {"CST", "000"}}), "(no error)");
}

TEST_F(ErpDatabase, DeletingAnItemTakesItsChildrenButAGroupWithItemsStays) {
    dbengine::Connection& connection = Connect();
    // Group 2 still has items, so deleting it is refused with ORA-02292 (child record found).
    EXPECT_THAT(
        ErrorOf(connection, "delete from Tulva_Ven.Grupo_Icms where SEQUENCIAL_GRUPO_ICMS = :OLD_SEQUENCIAL_GRUPO_ICMS",
                {{"OLD_SEQUENCIAL_GRUPO_ICMS", 2}}),
        HasSubstr("ORA-02292"));
    // Deleting item 3 is allowed. Its rows in the three child tables must go with it.
    Exec(connection,
         "delete from tulva_ven.item_grupo_icms where sequencial_item_grupo_icms = :sequencial_item_grupo_icms",
         {{"sequencial_item_grupo_icms", 3}});
    for (const char* child : {"TULVA_VEN.ITEM_GRUPO_ICMS_PRODUTO_PAUTA", "TULVA_VEN.GRUPO_ICMS_BENEFICIO_FISCAL",
                              "TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO"})
        EXPECT_EQ(
            Value(connection, std::string("SELECT COUNT(*) FROM ") + child + " WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 3")
                .AsInteger(),
            0)
            << child;
    // The earlier refused delete left group 2 in place.
    EXPECT_EQ(
        Value(connection, "SELECT COUNT(*) FROM TULVA_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 2").AsInteger(), 1);
}

TEST_F(ErpDatabase, TheEnginesOwnStatementsAreRefusedSoAGroupWithItemsStays) {
    dbengine::Connection& connection = Connect();
    // Each SQLite-only statement, including both spellings that turn foreign keys off, is refused
    // with ORA-00900. The check below then shows that foreign keys still hold.
    for (const char* native : {"PRAGMA foreign_keys = OFF", "pragma FOREIGN_KEYS=0", "ATTACH DATABASE ':memory:' AS X",
                               "VACUUM", "REINDEX", "ANALYZE"})
        EXPECT_THAT(ErrorOf(connection, native), HasSubstr("ORA-00900: invalid SQL statement")) << native;
    // After those attempts, deleting a group with items still fails with ORA-02292.
    EXPECT_THAT(ErrorOf(connection, "delete from tulva_ven.grupo_icms where sequencial_grupo_icms = 2"),
                HasSubstr("ORA-02292"));
}

TEST_F(ErpDatabase, ErrorMessagesBecomeUserTexts) {
    dbengine::Connection& connection = Connect();
    // The raw message is passed through the bind named "1" as :1.
    const std::string translate = "select tulva.pkg_erro.mensagem_erro(:1) mensagem from dual";
    struct Case {
        std::string raw;
        std::string text;
    };
    // Known Oracle codes map to fixed user texts. For ORA-20010, the text after the code up to the
    // line break is kept, so the ORA-06512 trace line is dropped. A message with no ORA code is
    // returned unchanged.
    const Case cases[] = {
        {"ORA-00001: unique constraint (TULVA_VEN.UK_GRUPO_ICMS_CODIGO) violated",
         "Registro já cadastrado. Verifique os dados que não podem se repetir."},
        {"ORA-02292: integrity constraint (TULVA_VEN.FK_ITEM_GRUPO_ICMS_GRUPO) violated - child record found",
         "O registro não pode ser excluído: existem registros que dependem dele."},
        {"ORA-01400: cannot insert NULL into (\"TULVA_VEN\".\"GRUPO_ICMS\".\"CODIGO_GRUPO_ICMS\")",
         "Campo obrigatório não informado."},
        {"ORA-20010: Grupo bloqueado para alteração!\nORA-06512: at \"TULVA_VEN.TRG_GRUPO_ICMS\", line 4",
         "Grupo bloqueado para alteração!"},
        {"Erro desconhecido do programa", "Erro desconhecido do programa"},
    };
    for (const Case& c : cases) EXPECT_EQ(Value(connection, translate, {{"1", c.raw}}).AsString(), c.text) << c.raw;

    // The engine's own messages of refused rows map as well.
    const Case refusals[] = {
        {"UPDATE TULVA_VEN.GRUPO_ICMS SET CODIGO_GRUPO_ICMS = 100 WHERE SEQUENCIAL_GRUPO_ICMS = 2",
         "Registro já cadastrado. Verifique os dados que não podem se repetir."},
        {"UPDATE TULVA_VEN.ITEM_GRUPO_ICMS SET DESTINO = 'RSXX' WHERE SEQUENCIAL_ITEM_GRUPO_ICMS = 1",
         "Valor informado excede o tamanho do campo."},
        {"DELETE FROM TULVA_VEN.GRUPO_ICMS WHERE SEQUENCIAL_GRUPO_ICMS = 2",
         "O registro não pode ser excluído: existem registros que dependem dele."},
    };
    for (const Case& refusal : refusals) {
        // ErrorOf returns the engine's message text, and that text is then given to mensagem_erro
        // as it stands.
        std::string raw = ErrorOf(connection, refusal.raw);
        EXPECT_EQ(Value(connection, translate, {{"1", raw}}).AsString(), refusal.text) << raw;
    }
}

TEST_F(ErpDatabase, InconsistenciesAreRecordedAndCleared) {
    dbengine::Connection& connection = Connect();
    // The pending row goes into INCONSISTENCIA_PENDENTE, which is not in kInventory.
    // grava_inconsistencia then records it in INCONSISTENCIA_CONTABILIZACAO.
    Exec(connection,
         "INSERT INTO TULVA_FIS.INCONSISTENCIA_PENDENTE "
         "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
         "VALUES (1, TO_DATE('05/03/2024', 'DD/MM/YYYY'), 77, 'NF', '000123', 'Conta contábil sem contrapartida')");
    const std::string list = "SELECT COUNT(*) FROM tulva_fis.inconsistencia_contabilizacao";
    Exec(connection, "BEGIN  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    // One pending row gives one recorded row. Its document keeps its leading zeros as text.
    EXPECT_EQ(Value(connection, list).AsInteger(), 1);
    EXPECT_EQ(Value(connection, "select i.documento from tulva_fis.inconsistencia_contabilizacao i").AsString(),
              "000123");

    // zera_inconsistencia and the DELETE run in one PL/SQL block, which leaves the recorded table
    // empty.
    Exec(connection,
         "BEGIN  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;  DELETE "
         "TULVA_FIS.INCONSISTENCIA_CONTABILIZACAO;END;");
    EXPECT_EQ(Value(connection, list).AsInteger(), 0);
    // A second grava_inconsistencia adds nothing, so the pending row is not recorded twice.
    Exec(connection, "BEGIN  TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;END;");
    EXPECT_EQ(Value(connection, list).AsInteger(), 0);
}

TEST_F(ErpDatabase, AccountsWithChildrenAreNoLeaves) {
    dbengine::Connection& connection = Connect();
    // POSSUI_FILHOS returns 0 for an account with no children, so the query lists the leaf
    // accounts of company 1 in account order.
    const std::string leaves =
        "SELECT CC.CONTA FROM TULVA_FIS.CONTA_CONTABIL CC WHERE CC.CODIGO_EMPRESA = 1 "
        "AND TULVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0 ORDER BY CC.CONTA";
    std::unique_ptr<dbengine::Statement> rows = Exec(connection, leaves);
    std::vector<std::int64_t> accounts;
    while (rows->Fetch()) accounts.push_back(rows->Value(0).AsInteger());
    // Exactly these five accounts are leaves. Any parent account must be absent from the list.
    EXPECT_EQ(accounts, (std::vector<std::int64_t>{210301, 210302, 210303, 210304, 210305}));
}

TEST_F(ErpDatabase, BenefitFormulaWithTwoOrThreeArguments) {
    dbengine::Connection& connection = Connect();
    // The two-argument form is called from tulva.dual with named binds. The space before "formula"
    // is the column alias.
    const std::string twoArguments =
        "select tulva_ven.pkg_grupo_icms_beneficiofiscal.formula_beneficio(:beneficio_fiscal,:uf )formula "
        "from tulva.dual";
    struct Case {
        const char* benefit;
        Variant uf;
        Variant formula;
    };
    // For CP, the formula depends on the UF: MS gives one and PR gives null. For ID, the same
    // formula comes back for PR and for an empty UF.
    const Case cases[] = {
        {"CP", "MS", "VALOR_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100"},
        {"CP", "PR", Variant::Null()},
        {"ID", "PR", "VALOR_OPERACAO * ALIQUOTA_BENEFICIO_FISCAL / 100"},
        {"ID", "", "VALOR_OPERACAO * ALIQUOTA_BENEFICIO_FISCAL / 100"},
    };
    for (const Case& c : cases) {
        Variant formula = Value(connection, twoArguments, {{"beneficio_fiscal", c.benefit}, {"uf", c.uf}});
        // Nullness is checked on its own, and the text is compared afterwards.
        EXPECT_EQ(formula.IsNull(), c.formula.IsNull()) << c.benefit << " " << c.uf.AsString();
        EXPECT_EQ(formula.AsString(), c.formula.AsString());
    }
    // The three-argument form, applied to seeded benefit 1 with 'N', gives the CP formula.
    EXPECT_EQ(Value(connection,
                    "select tulva_ven.pkg_grupo_icms_beneficiofiscal.formula_beneficio(g.beneficio_fiscal, g.uf, 'N') "
                    "from tulva_ven.grupo_icms_beneficio_fiscal g where g.id_grupo_icms_beneficio_fiscal = 1")
                  .AsString(),
              "VALOR_ICMS * ALIQUOTA_CREDITO_PRESUMIDO / 100");
}

TEST_F(ErpDatabase, SubstitutionFieldsOfABenefit) {
    dbengine::Connection& connection = Connect();
    // The table function is filtered on CP in the outer query, and exactly three substitution
    // fields must remain.
    std::unique_ptr<dbengine::Statement> rows =
        Exec(connection,
             "SELECT TMP.CAMPO \"Campo\" , TMP.SIGNIFICADO \"Significado\" FROM "
             "TABLE(TULVA_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.PPL_VARIAVEIS_DADOS_INF_EFD ) TMP WHERE "
             "TMP.BENEFICIO_FISCAL = 'CP'");
    int fields = 0;
    while (rows->Fetch()) ++fields;
    EXPECT_EQ(fields, 3);
}

TEST_F(ErpDatabase, SessionParametersAreWrittenForTheLibrary) {
    dbengine::Connection& connection = Connect();
    // The first call writes SERVER NAME and LANGUAGE. The expected rows below show that the second
    // call's set replaces it: SERVER NAME is gone and LANGUAGE is 3.
    WriteSessionParameters(connection, {{"SERVER NAME", "TESTE"}, {"LANGUAGE", "2"}});
    WriteSessionParameters(connection, {{"LANGUAGE", "3"}, {"DEFAULT COMPANY", "4"}});
    std::unique_ptr<dbengine::Statement> rows =
        Exec(connection, "select * from tulva.tulva_session where name like '*BDE*%' order by n_value");
    std::vector<std::string> lines;
    while (rows->Fetch()) lines.push_back(rows->Value(0).AsString() + "=" + rows->Value(1).AsString());
    EXPECT_EQ(lines, (std::vector<std::string>{"*BDE*LANGUAGE=3", "*BDE*DEFAULT COMPANY=4"}));
}

// A stored long text is bounded as it is written, naming its column, so
// that what one item's form holds of its tax rows fits the memory bound.
TEST_F(ErpDatabase, ALongTextIsBoundedAsItIsWrittenNamingItsColumn) {
    dbengine::Connection& connection = Connect();
    std::string most;
    // 4 << 20 is 4194304, so the text holds that many "é" characters, two bytes each in UTF-8. The
    // stated maximum of 4194304 therefore counts characters, not bytes.
    for (int i = 0; i < (4 << 20); ++i) most += "é";
    // The refusal names the table here. The closing part, added per case, names the column and the
    // maximum.
    const std::string refused = "ORA-12899: value too large for column \"TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO\".";
    const struct {
        const char* column;
        std::string value;
        std::string outcome;
    } cases[] = {
        {"FORMULA", most, "1"},
        {"FORMULA_DEVOLUCAO", most, "1"},
        {"FORMULA", most + "x", refused + "\"FORMULA\" (maximum: 4194304)"},
        {"FORMULA_DEVOLUCAO", "x" + most, refused + "\"FORMULA_DEVOLUCAO\" (maximum: 4194304)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        std::string outcome;
        try {
            // The affected-row count becomes text, so success and refusal compare in a single
            // outcome string.
            outcome = std::to_string(
                Exec(connection,
                     std::string("UPDATE TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO SET ") + c.column +
                         " = :V WHERE ID_ITEM_GRUPO_ICMS_IMPOSTO = (SELECT MIN(ID_ITEM_GRUPO_ICMS_IMPOSTO) FROM "
                         "TULVA_VEN.ITEM_GRUPO_ICMS_IMPOSTO)",
                     {{"V", Variant(c.value)}})
                    ->RowsAffected());
        } catch (const EDBEngineError& error) {
            // The engine's refusal message becomes the outcome, so its exact wording is checked.
            outcome = error.Message();
        }
        EXPECT_EQ(outcome, c.outcome);
    }
}

// The codes a LIKE finds, one a line, in their order.
std::string Codes(dbengine::Connection& connection, const std::string& sql, const Binds& binds) {
    // Each first-column value ends with a newline, so the result keeps both content and order. It
    // is empty when no row matches.
    std::unique_ptr<dbengine::Statement> rows = Exec(connection, sql, binds);
    std::string codes;
    while (rows->Fetch()) codes += rows->Value(0).AsString() + "\n";
    return codes;
}

// How SQLite runs the statement as the engine translated it.
std::string PlanOf(dbengine::Connection& connection, const std::string& oracle, const std::string& pattern) {
    // TranslateOracle turns the Oracle text into SQLite SQL. The first step is prefixed with
    // EXPLAIN QUERY PLAN, so the plan is the one SQLite would use for that statement.
    const std::string sql =
        "EXPLAIN QUERY PLAN " + dbengine::TranslateOracle(oracle, connection.GetCatalog()).steps.front().sql;
    sqlite3_stmt* statement = nullptr;
    // On a prepare failure, the SQLite error text is returned in place of a plan, so the caller's
    // substring check shows the reason.
    if (sqlite3_prepare_v2(connection.Sqlite(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return sqlite3_errmsg(connection.Sqlite());
    // Every parameter the translation produced is bound to the same pattern text, whatever their
    // count.
    for (int i = 1; i <= sqlite3_bind_parameter_count(statement); ++i)
        sqlite3_bind_text(statement, i, pattern.c_str(), -1, SQLITE_TRANSIENT);
    std::string plan;
    while (sqlite3_step(statement) == SQLITE_ROW)
        plan += reinterpret_cast<const char*>(sqlite3_column_text(statement, 3)) + std::string("\n");
    sqlite3_finalize(statement);
    return plan;
}

// A LIKE with a fixed prefix is answered from the column's index, and finds
// every row the LIKE alone finds (a computed left side, which no index
// answers): prefixes holding the wildcards, the escape, accents, the highest
// code points and bytes, and none; bound and written; on a text and a number.
TEST_F(ErpDatabase, APrefixSearchUsesTheIndexAndFindsWhatTheLikeFinds) {
    dbengine::Connection& connection = Connect();
    const std::string top = "\xF4\x8F\xBF\xBF";  // U+10FFFF
    // The codes cover the wildcards, the escape character, case, accents, the highest code points
    // and invalid byte sequences, and digits with and without a space.
    const std::vector<std::string> codes = {"A",    "A%B",       "A_B",        "AxB",   "A!B",     "A!%",  "Ab",
                                            "a",    "ação",      "AÇÃO",       "ab\xC3", "Z",      "Z" + top,
                                            top,    top + "A",   top + top,    "\xEF\xBF\xBF", "10", "1 0", "%", "_"};
    // Keys run from 900001 to 900021, above the seeded products. The number check at the end
    // relies on this range.
    int key = 900000;
    for (const std::string& code : codes)
        Exec(connection,
             "INSERT INTO TULVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO) VALUES (:S, :C, 'X')",
             {{"S", ++key}, {"C", code}});
    const struct {
        std::string pattern;
        bool escaped;
    } cases[] = {{"A%", false},
                 {"A\\%%", false},
                 {"A!%%", true},
                 {"A!_B", true},
                 {"A_B", false},
                 {"A!!%", true},
                 {"ação%", false},
                 {"AÇ%", false},
                 {"a%", false},
                 {"Z" + top + "%", false},
                 {top + "%", false},
                 {top, false},
                 {"\xEF\xBF\xBF%", false},
                 {"%", false},
                 {"%B", false},
                 {"_", false},
                 {"ab\xC3%", false},
                 {"1%", false},
                 {"!%", true}};
    const std::string like = "SELECT CODIGO_PRODUTO FROM TULVA_VEN.PRODUTO WHERE ";
    // One statement run again with each pattern: with a prefix its ranges
    // are used, without one the table is read.
    std::unique_ptr<dbengine::Statement> reused = connection.Prepare(like + "CODIGO_PRODUTO LIKE :P ORDER BY 1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const std::string escape = c.escaped ? " ESCAPE '!'" : "";
        // Appending || '' makes the left side computed, so no index can answer it. Its rows are
        // the reference every other form must match.
        const std::string everyRow =
            Codes(connection, like + "CODIGO_PRODUTO || '' LIKE :P" + escape + " ORDER BY 1", {{"P", c.pattern}});
        // The bound form is the same LIKE on the plain column, with the optional ESCAPE clause.
        const std::string bound = like + "CODIGO_PRODUTO LIKE :P" + escape;
        EXPECT_EQ(Codes(connection, bound + " ORDER BY 1", {{"P", c.pattern}}), everyRow);
        // The reused statement has no ESCAPE clause, so only unescaped patterns run through it.
        if (!c.escaped) {
            // Rebinding the same prepared statement checks that the range is taken from each new
            // value, not fixed at prepare time.
            reused->Bind("P", Variant(c.pattern));
            reused->Execute();
            std::string found;
            while (reused->Fetch()) found += reused->Value(0).AsString() + "\n";
            EXPECT_EQ(found, everyRow);
        }
        // The pattern is spliced in as a literal. None of the patterns contains a quote, so the
        // SQL stays well formed.
        std::string written = like + "CODIGO_PRODUTO LIKE '" + c.pattern + "'" + escape + " ORDER BY 1";
        EXPECT_EQ(Codes(connection, written, {}), everyRow);
        // sqlite_autoindex names are given by SQLite to UNIQUE and PRIMARY KEY constraints. Every
        // pattern, with or without a prefix, must plan a range on that index over CODIGO_PRODUTO.
        EXPECT_THAT(PlanOf(connection, bound, c.pattern), ::testing::HasSubstr("INDEX sqlite_autoindex_TULVA_VEN.PRODUTO_2 (CODIGO_PRODUTO>? AND CODIGO_PRODUTO<?)"));
    }
    // A pattern the LIKE refuses is refused with the range beside it too.
    const std::string kEscapeAtEnd = "ORA-01424: missing or illegal character following the escape character";
    // A pattern that ends in the escape character is refused with ORA-01424, whether it is written
    // in the SQL or bound.
    EXPECT_THAT(ErrorOf(connection, like + "CODIGO_PRODUTO LIKE 'A!' ESCAPE '!'"), StartsWith(kEscapeAtEnd));
    EXPECT_THAT(ErrorOf(connection, like + "CODIGO_PRODUTO LIKE :P ESCAPE '!'", {{"P", "A!"}}),
                StartsWith(kEscapeAtEnd));
    const std::string numbers = "SELECT SEQUENCIAL_PRODUTO FROM TULVA_VEN.PRODUTO WHERE ";
    // A LIKE on a number compares its text. '90001%' must match keys 900010 to 900019, ten of the
    // 21 inserted, just as the computed side does.
    EXPECT_EQ(Codes(connection, numbers + "SEQUENCIAL_PRODUTO LIKE :P ORDER BY 1", {{"P", "90001%"}}),
              Codes(connection, numbers + "SEQUENCIAL_PRODUTO || '' LIKE :P ORDER BY 1", {{"P", "90001%"}}));
}

}  // namespace
}  // namespace erpdb::testing
