// The shared database routines (configuration, sequences, company, server
// date, roles) and the enabling of editors by their class.

#include "library/U_TULVA.h"

#include "library/LibraryApplication.h"
#include "library/LibraryFormat.h"
#include "library/LibraryQuery.h"
#include "platform/db/DBError.h"
#include "platform/dx/cxCalendar.h"
#include "platform/dx/cxDBEdit.h"
#include "platform/vcl/RxDBCtrl.h"
#include "platform/vcl/StdCtrls.h"

#include <initializer_list>
#include <memory>
#include <typeindex>

std::string NomeFormAtivo;
bool FormCriado = false;
bool EntryGridCriado = false;

namespace {

std::unique_ptr<TQuery> OpenedOn(const char* databaseName, std::initializer_list<std::string> lines) {
    auto query = QueryOn(databaseName, lines);
    query->Open();
    return query;
}

Variant FirstValue(const TQuery& query, const std::string& fieldName) {
    if (query.IsEmpty()) return Variant::Null();
    return query.FieldByName(fieldName)->Value();
}

}  // namespace

Variant BuscaValorCampo(const std::string& tabela, const std::string& campo, const std::string& campoChave,
                        const std::string& condicao, const Variant& chave) {
    auto query = QueryOn("data_base", {"SELECT " + SqlName(campo) + " FROM " + SqlName(tabela) + " WHERE " +
                                       SqlName(campoChave) + " = :1"});
    if (!condicao.empty()) query->SQL()->Add("AND (" + condicao + ")");
    query->ParamByName("1")->SetAsString(chave.AsString(LibraryFormatSettings()));
    query->Open();
    if (query->IsEmpty()) return Variant::Null();
    return query->Fields()[0]->Value();
}

Variant BuscaConfiguracao(const std::string& campo) {
    return FirstValue(*OpenedOn("data_base", {"SELECT " + SqlName(campo) + " FROM TULVA.CONFIG_TULVA"}), campo);
}

double ProximoSequencial(const std::string& nomeSequencia) {
    const std::string nome = SqlName(Trim(nomeSequencia));
    try {
        return OpenedOn("Data_Base", {"SELECT " + nome + ".NEXTVAL SEQUENCIAL FROM DUAL"})
            ->FieldByName("SEQUENCIAL")
            ->AsFloat();
    } catch (const Exception&) {
        throw Exception("Sequence " + nome + " não existe!");
    }
}

Variant EmpresaAtual() {
    auto query = OpenedOn("Data_Base", {"select TULVA.PKG_TULVA.Get_Empresa EMPRESA from dual"});
    return Variant(query->FieldByName("EMPRESA")->AsInteger());
}

std::string NomeEmpresa(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return "<Todas>";
    auto query =
        QueryOn("Data_Base", {"select RAZAO_SOCIAL NOME from TULVA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"});
    query->ParamByName("empresa")->SetAsFloat(codigoEmpresa);
    query->Open();
    return UpperCase(FirstValue(*query, "NOME").AsString());
}

std::unique_ptr<TBitmap> LogotipoEmpresa() {
    try {
        auto query = OpenedOn("Data_Base", {"SELECT LOGOTIPO FROM TULVA_FIS.EMPRESA",
                                            " WHERE CODIGO_EMPRESA = TULVA.PKG_TULVA.GET_EMPRESA"});
        if (query->IsEmpty() || query->FieldByName("LOGOTIPO")->IsNull()) return nullptr;
        auto logotipo = std::make_unique<TBitmap>();
        logotipo->LoadFromBytes(query->FieldByName("LOGOTIPO")->AsString());
        return logotipo;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string RamoAtividadeEmpresa(double codigoEmpresa) {
    auto query = QueryOn("Data_Base",
                         {"SELECT RAMO_ATIVIDADE FROM TULVA_FIS.EMPRESA ", " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA "});
    query->ParamByName("CODIGO_EMPRESA")->SetAsFloat(codigoEmpresa);
    query->Open();
    return FirstValue(*query, "RAMO_ATIVIDADE").AsString();
}

std::string UsuarioBanco() {
    return OpenedOn("Data_Base", {"select user \"USER\" from dual"})->FieldByName("USER")->AsString();
}

TDateTime DataServidor() {
    return OpenedOn("Data_Base", {"SELECT SYSDATE \"Data\" FROM DUAL"})->FieldByName("Data")->AsDateTime();
}

bool UsuarioPossuiRole(const std::string& role) {
    auto query = QueryOn("Data_Base", {"SELECT name USERNAME, user# USER_ID", "    FROM sys.user$",
                                       "    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role",
                                       "                          where privs.grantee# = user$.user#",
                                       "                            and privs.privilege# = role.user#",
                                       "                            and role.name = :ROLE)", "      AND name = USER"});
    query->ParamByName("ROLE")->SetAsString(role);
    query->Open();
    return !query->IsEmpty();
}

namespace {

bool FieldAlterado(const TField& field, TDataSetState state) {
    if (const auto* blob = dynamic_cast<const TBlobField*>(&field)) return blob->Modified();
    switch (state) {
        case dsEdit: return field.NewValue().AsString() != field.OldValue().AsString();
        case dsInsert: return !field.IsNull();
        default: return false;
    }
}

}  // namespace

bool RegistroAlterado(const TDataSet* query) {
    if (query == nullptr || !query->Active()) return false;
    if (query->IsEmpty() && query->State() != dsInsert) return false;
    for (int i = 0; i < query->FieldCount(); ++i)
        if (FieldAlterado(*query->Fields()[i], query->State())) return true;
    return false;
}

namespace {

constexpr TColor kCorEditavel = clWhite;
constexpr TColor kCorSomenteLeitura = clMenu;

// Read-only takes the tab stop away, except from memos, which stay
// reachable with Tab.
template <class Controle, bool kTabStopSomenteLeitura> void HabilitaEditor(TControl& controle, bool editavel) {
    auto& editor = static_cast<Controle&>(controle);
    if (editavel) editor.SetEnabled(true);
    editor.SetReadOnly(!editavel);
    editor.SetTabStop(editavel || kTabStopSomenteLeitura);
    editor.SetColor(editavel ? kCorEditavel : kCorSomenteLeitura);
}

// The grid suite's editors keep read-only in their properties and the
// colour in their style; its memo keeps its enabled state and tab stop.
template <class Editor, bool kMudaEnabledETabStop> void HabilitaEditorCx(TControl& controle, bool editavel) {
    auto& editor = static_cast<Editor&>(controle);
    if (kMudaEnabledETabStop) {
        if (editavel) editor.SetEnabled(true);
        editor.SetTabStop(editavel);
    }
    editor.Properties().SetReadOnly(!editavel);
    editor.Style().SetColor(editavel ? kCorEditavel : kCorSomenteLeitura);
}

template <class Controle> constexpr auto Campo = &HabilitaEditor<Controle, false>;
template <class Controle> constexpr auto Memo = &HabilitaEditor<Controle, true>;
template <class Editor> constexpr auto CampoCx = &HabilitaEditorCx<Editor, true>;
template <class Editor> constexpr auto MemoCx = &HabilitaEditorCx<Editor, false>;

struct RegraHabilitacao {
    std::type_index classe;
    void (*habilita)(TControl& controle, bool editavel);
};

// By exact class: a descendant is not recognised.
const RegraHabilitacao kRegrasHabilitacao[] = {
    {typeid(TEdit), Campo<TEdit>},
    {typeid(TDBEdit), Campo<TDBEdit>},
    {typeid(TMemo), Memo<TMemo>},
    {typeid(TDBMemo), Memo<TDBMemo>},
    {typeid(TDBLookupComboBox), Campo<TDBLookupComboBox>},
    {typeid(TDBComboBox), Campo<TDBComboBox>},
    {typeid(TDBDateEdit), Campo<TDBDateEdit>},
    {typeid(TcxDateEdit), CampoCx<TcxDateEdit>},
    {typeid(TcxDBDateEdit), CampoCx<TcxDBDateEdit>},
    {typeid(TcxDBCalcEdit), CampoCx<TcxDBCalcEdit>},
    {typeid(TcxDBMemo), MemoCx<TcxDBMemo>},
};

}  // namespace

void HabilitaEdicao(TControl* controle, bool editavel) { HabilitaControle(controle, editavel ? 1 : 0); }

void HabilitaControle(TControl* controle, int modo) {
    if (controle == nullptr) return;
    for (const RegraHabilitacao& regra : kRegrasHabilitacao)
        if (regra.classe == std::type_index(typeid(*controle))) regra.habilita(*controle, modo != 0);
}

void HabilitaDiferimento(const std::string& cst, TDBEdit* edit, int flag) {
    if (flag == -1 && !cst.empty())
        flag = BuscaValorCampo("Tulva_fis.Situacao_Tributaria", "diferimento", "codigo_situacao_tributaria", "",
                               Variant(cst))
                   .AsInteger();
    if (flag == 1) {
        edit->SetEnabled(true);
        edit->SetColor(kCorEditavel);
        return;
    }
    edit->SetEnabled(false);
    TField* campo = edit->Field();
    // An edit whose dataset is closed has no field to zero.
    if (campo == nullptr) throw EDatabaseError("Field '" + edit->DataField() + "' not found");
    campo->SetAsFloat(0);
    edit->SetColor(kCorSomenteLeitura);
}

bool VerificaTributacaoMonofasica(const std::string& cst) {
    auto query = QueryOn("Data_Base", {"select st.tributacao_monofasica ", "  from tulva_fis.situacao_tributaria st ",
                                       " where nvl(st.tributacao_monofasica,0) = 1 ",
                                       "   and st.codigo_situacao_tributaria   = :codigo_situacao_tributaria"});
    query->ParamByName("codigo_situacao_tributaria")->SetAsString(cst);
    query->Open();
    if (query->IsEmpty() || Length(cst) < 3) return false;
    switch (StrToIntDef(Copy(cst, Length(cst) - 1, 2), 0)) {
        case 2:
        case 15:
        case 53:
        case 61: return true;
        default: return false;
    }
}

std::string ParametrosSessaoBDE() {
    auto query = OpenedOn("data_base", {"select * from tulva.tulva_session where name like '*BDE*%' order by n_value"});
    TStringList linhas;
    for (; !query->Eof(); query->Next())
        linhas.Add(StringReplace(query->FieldByName("name")->AsString(), "*BDE*", "", rfReplaceAll) + "=" +
                   query->FieldByName("c_value")->AsString());
    query->SQL()->SetText("delete tulva.tulva_session where name like '*BDE*%'");
    query->ExecSQL();
    return linhas.Text();
}

bool VerificaCategoriaPedido(double categoria) {
    if (categoria == 0) return true;
    auto query = QueryOn("Data_Base", {" Select Ativa ", "   from tulva_ven.categoria_pedido ",
                                       "  where sequencial_categoria_pedido = :sequencial_categoria_pedido"});
    query->ParamByName("sequencial_categoria_pedido")->SetAsFloat(categoria);
    query->Open();
    if (query->IsEmpty()) {
        LibraryApplication().MessageBox("Categoria não cadastrada!", "Atenção", MB_OK | MB_ICONWARNING);
        return false;
    }
    if (const TField* ativa = query->FieldByName("Ativa"); !ativa->IsNull() && ativa->AsFloat() == 0) {
        LibraryApplication().MessageBox("Atenção! Esta categoria está desativada!", "Atenção", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}
