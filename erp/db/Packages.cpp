// The catalog of the ERP database: its schemas, sequences and the package
// functions and procedures the library calls, each in C++ over the
// connection.

#include "erp/db/Packages.h"

#include "erp/db/Accounts.h"
#include "erp/db/Sql.h"

#include <cmath>
#include <string_view>

namespace erpdb {
namespace {

using Args = std::vector<Variant>;

constexpr const char* kSchemas[] = {"TULVA", "TULVA_VEN", "TULVA_FIS", "TULVA_FIN", "TULVA_MAT", "TULVA_GER", "SYS"};

// Keys below this belong to the demo data.
constexpr double kFirstSequenceValue = 1000;
constexpr const char* kSequences[] = {"TULVA_VEN.SQ_ITEM_GRUPO_ICMS", "TULVA_VEN.SQ_ITEM_GRUPO_ICMS_IMPOSTO",
                                      "TULVA_VEN.SQ_ITEM_GRUPO_ICMS_PROD_PAUTA",
                                      "TULVA_VEN.SQ_GRUPO_ICMS_BENEFICIO_FISCAL"};

// A whole number stays an integer, so that it prints without a fraction.
Variant Number(const Variant& value) {
    if (value.IsNull()) return value;
    double number = value.AsFloat();
    if (number == std::floor(number) && std::fabs(number) < 1e15) return static_cast<std::int64_t>(number);
    return number;
}

// ---------------------------------------------------------------- PKG_TULVA

Variant GetEmpresa(dbengine::Connection& connection, const Args&) {
    return connection.DriverState<SessionState>().empresa;
}

void SetEmpresa(dbengine::Connection& connection, const Args& args) {
    connection.DriverState<SessionState>().empresa = Number(args[0]);
}

// Rights are kept per user, for every program alike: the functions take no
// argument naming the program.
dbengine::Catalog::Function Denied(const std::string& right) {
    std::string sql = "SELECT D." + right + " FROM TULVA.DIREITO_USUARIO D WHERE D.USUARIO = :USUARIO";
    return [sql](dbengine::Connection& connection, const Args&) -> Variant {
        Variant denied = QueryValue(connection, sql, {{"USUARIO", connection.User()}});
        return denied.IsNull() ? Variant(0) : Number(denied);
    };
}

// ------------------------------------------------------------------ PKG_ERRO

// The text an application error (RAISE_APPLICATION_ERROR, ORA-20000 to
// ORA-20999) carries for the user, up to the end of its line. A plain scan:
// the message is the user's text, of any length.
bool ApplicationErrorText(const std::string& message, std::string& text) {
    constexpr std::string_view kPrefix = "ORA-20";
    auto digit = [&](std::size_t at) { return at < message.size() && message[at] >= '0' && message[at] <= '9'; };
    for (std::size_t at = message.find(kPrefix); at != std::string::npos; at = message.find(kPrefix, at + 1)) {
        const std::size_t code = at + kPrefix.size();
        if (!digit(code) || !digit(code + 1) || !digit(code + 2) || message.compare(code + 3, 2, ": ") != 0) continue;
        const std::size_t from = code + 5;
        text = message.substr(from, message.find_first_of("\r\n", from) - from);
        return true;
    }
    return false;
}

Variant MensagemErro(dbengine::Connection& connection, const Args& args) {
    if (args[0].IsNull()) return args[0];
    std::string message = args[0].AsString();
    std::string text;
    if (ApplicationErrorText(message, text)) return text;
    Variant mapped = QueryValue(connection,
                                "SELECT M.MENSAGEM FROM TULVA.ERRO_MENSAGEM M "
                                "WHERE INSTR(:MENSAGEM, M.PADRAO) > 0 ORDER BY M.ORDEM",
                                {{"MENSAGEM", message}});
    return mapped.IsNull() ? args[0] : mapped;
}

// ----------------------------------------------- PKG_INCONSISTENCIA_CONTABIL

// The inconsistencies of a failed posting wait in INCONSISTENCIA_PENDENTE.
void GravaInconsistencia(dbengine::Connection& connection, const Args&) {
    Execute(connection,
            "INSERT INTO TULVA_FIS.INCONSISTENCIA_CONTABILIZACAO "
            "(CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) "
            "SELECT P.CODIGO_EMPRESA, P.DATA, P.CHAVE, P.ESPECIE, P.DOCUMENTO, P.DESCRICAO_ERRO "
            "FROM TULVA_FIS.INCONSISTENCIA_PENDENTE P");
}

void ZeraInconsistencia(dbengine::Connection& connection, const Args&) {
    Execute(connection, "DELETE FROM TULVA_FIS.INCONSISTENCIA_PENDENTE");
}

// -------------------------------------------------------- PKG_CONTA_CONTABIL

Variant PossuiFilhos(dbengine::Connection& connection, const Args& args) {
    Variant child = QueryValue(connection,
                               "SELECT 1 FROM TULVA_FIS.CONTA_CONTABIL C "
                               "WHERE C.CODIGO_CONTA_CONTABIL_PAI = :CONTA",
                               {{"CONTA", args[0]}});
    return child.IsNull() ? 0 : 1;
}

// -------------------------------------------- PKG_GRUPO_ICMS_BENEFICIOFISCAL

// The formula of the benefit for the state, else the one for every state.
// The third argument of the three-argument form changes nothing here.
Variant FormulaBeneficio(dbengine::Connection& connection, const Args& args) {
    return QueryValue(connection,
                      "SELECT F.FORMULA FROM TULVA_VEN.FORMULA_BENEFICIO_FISCAL F "
                      "WHERE F.BENEFICIO_FISCAL = :BENEFICIO AND (F.UF = :UF OR F.UF IS NULL) "
                      "ORDER BY CASE WHEN F.UF IS NULL THEN 1 ELSE 0 END",
                      {{"BENEFICIO", args[0]}, {"UF", args[1]}});
}

// The ERP's sessions are Brazilian: a comma before the decimals, so a
// number bound as text ("5102,1") compares as the number, and the engine's
// own messages in Portuguese.
void SetNlsParameters(dbengine::Connection& connection, const Args&) {
    connection.SetNumericCharacters(',', '.');
    // As the grid shows a date.
    connection.SetDateFormat("DD/MM/YYYY");
    connection.SetMessageLanguage(MessageLanguage::Portuguese);
}

}  // namespace

void FillCatalog(dbengine::Catalog& catalog) {
    for (const char* schema : kSchemas) catalog.AddSchema(schema);
    for (const char* sequence : kSequences) catalog.AddSequence(sequence, kFirstSequenceValue);

    catalog.AddFunction("TULVA.PKG_TULVA.GET_EMPRESA", 0, 0, GetEmpresa);
    catalog.AddProcedure("TULVA.PKG_TULVA.SET_EMPRESA", 1, 1, SetEmpresa);
    catalog.AddFunction("TULVA.PKG_TULVA.GET_NO_INSERT", 0, 0, Denied("NO_INSERT"));
    catalog.AddFunction("TULVA.PKG_TULVA.GET_NO_UPDATE", 0, 0, Denied("NO_UPDATE"));
    catalog.AddFunction("TULVA.PKG_TULVA.GET_NO_DELETE", 0, 0, Denied("NO_DELETE"));
    catalog.AddProcedure("TULVA.SET_NLS_PARAMETERS", 0, 0, SetNlsParameters);
    catalog.AddFunction("TULVA.PKG_ERRO.MENSAGEM_ERRO", 1, 1, MensagemErro);
    catalog.AddProcedure("TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA", 0, 0, GravaInconsistencia);
    catalog.AddProcedure("TULVA_FIS.PKG_INCONSISTENCIA_CONTABIL.ZERA_INCONSISTENCIA", 0, 0, ZeraInconsistencia);
    catalog.AddFunction("TULVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", 1, 1, PossuiFilhos);
    catalog.AddFunction("TULVA_VEN.PKG_GRUPO_ICMS_BENEFICIOFISCAL.FORMULA_BENEFICIO", 2, 3, FormulaBeneficio);
    catalog.SetRoleCheck(CheckRole);
    // As a server keeps its dictionary: a session reads the dictionary's
    // names and grants but writes none of it, defines no object and never
    // names the password hashes, which only log-on, SET ROLE and the
    // creation of the database reach, nor the numbers its sequences drew.
    catalog.MakeSchemaReadOnly("SYS");
    catalog.RefuseDefinitions();
    catalog.HideTable(kPasswordStore);
    catalog.HideTable(dbengine::kSequenceStore);
    // DUAL is the dictionary's: every FROM DUAL relies on its one row.
    catalog.KeepRows("DUAL");
    catalog.KeepRows("TULVA.DUAL");
}

}  // namespace erpdb
