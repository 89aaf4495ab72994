// The retention payable of a fiscal benefit: switching it on and off, the
// look-ups and exit checks of its codes, and the account rules of the
// unified chart of accounts.

#include "framework/C_PesquisaGlobal5.h"
#include "icms/ContasDoNumero.h"
#include "icms/EditorDoBeneficioApoio.h"
#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace beneficio_apoio;

namespace {

// Only companies listed in tulva.empresas_permitidas are offered, ordered by name. Column 1, the
// code, is what B_EmpresaLocalClick gets back.
const char* const kPesquisaEmpresaLocal =
    " select codigo_empresa \"Código Empresa\"      , razao_social \"Razão Social\"   from(select codigo_empresa"
    "                    , razao_social                    from tulva_fis.empresa               where "
    "codigo_empresa in (select codigo_empresa                                        from "
    "tulva.empresas_permitidas                                 )                                      order by "
    "razao_social                                        )empresa                                                   ";

// Species ordered by description; column 1, codigo_especie, goes into CODIGO_ESPECIE.
const char* const kPesquisaEspecie =
    "select codigo_especie \"Código Espécie\"    ,   descricao \"Descrição\"            from(select codigo_especie"
    "                   ,    descricao                       from tulva_fin.especie_titulo es         order by "
    "descricao                     )especie                         ";

// Suppliers ordered by name; column 1, codigo_fornecedor, goes into FORNECEDOR_RETENCAO.
const char* const kPesquisaFornecedor =
    "select codigo_fornecedor \"Código\"    ,    razao_social \"Nome do Fornecedor\"    from(select "
    "codigo_fornecedor                   ,     razao_social                        from tulva_mat.fornecedor    "
    "            order by razao_social                     )                                  ";

// The check of a code typed into one of the payable's fields: the row it
// must find, what is cleared when it finds none, what it copies when found.
struct TVerificacaoCodigo {
    // The benefit row's field that holds the typed code.
    const char* Codigo;
    // The lines of the look-up statement, joined into one statement by QueryOn.
    std::initializer_list<std::string> Linhas;
    // The statement's parameter that receives the code.
    const char* Parametro;
    // True binds the field's float value; false binds the trimmed text. Only the local company is
    // bound as a number.
    bool ComoNumero;
    // The warning shown on the field when the statement finds no row.
    const char* NaoCadastrado;
    // The fields cleared on an empty code or on a code not found.
    std::initializer_list<const char*> Limpos;
    std::initializer_list<std::pair<const char*, const char*>> Copias;  // field of the row, column found
};

// The local company is looked up by number; only its name depends on the code.
const TVerificacaoCodigo kEmpresaLocal = {
    "EMPRESA_LOCAL_RETENCAO",
    {"select codigo_empresa                   ", "   ,   razao_social                     ",
     "  from tulva_fis.empresa                ", " where codigo_empresa = :codigo_empresa "},
    "codigo_empresa",
    true,
    "Empresa Local não cadastrada.",
    {"NOME_EMPRESA"},
    {{"NOME_EMPRESA", "RAZAO_SOCIAL"}},
};

// The species is looked up as text. Its row gives both the description and
// sequencial_especie_titulo, which is stored in ESPECIE_RETENCAO alongside the typed
// CODIGO_ESPECIE.
const TVerificacaoCodigo kEspecie = {
    "CODIGO_ESPECIE",
    {"select codigo_especie                   ", "   ,   descricao                        ",
     "   ,   sequencial_especie_titulo        ", "  from tulva_fin.especie_titulo         ",
     " where codigo_especie = :codigo_especie "},
    "codigo_especie",
    false,
    "Espécie não cadastrada.",
    {"NOME_ESPECIE", "ESPECIE_RETENCAO"},
    {{"NOME_ESPECIE", "DESCRICAO"}, {"ESPECIE_RETENCAO", "SEQUENCIAL_ESPECIE_TITULO"}},
};

// The supplier is looked up as text; only its name depends on the code.
const TVerificacaoCodigo kFornecedor = {
    "FORNECEDOR_RETENCAO",
    {"select codigo_fornecedor                      ", "   ,   razao_social                           ",
     "  from tulva_mat.fornecedor                   ", " where codigo_fornecedor = :codigo_fornecedor "},
    "codigo_fornecedor",
    false,
    "Fornecedor não cadastrado.",
    {"NOME_FORNECEDOR"},
    {{"NOME_FORNECEDOR", "RAZAO_SOCIAL"}},
};

// Only while the row is being edited; an empty code clears what it gave.
void VerificaCodigo(TQuery& beneficio, const TVerificacaoCodigo& verificacao, TDBEdit& edit) {
    // When the row is not being edited, leaving the field reads and writes nothing.
    if (!EmEdicao(beneficio)) return;
    // The code is trimmed, so a field of blanks counts as empty.
    const std::string codigo = Trim(beneficio.FieldByName(verificacao.Codigo)->AsString());
    auto limpa = [&] {
        for (const char* campo : verificacao.Limpos) beneficio.FieldByName(campo)->Clear();
    };
    // An empty code runs no query. For example, erasing the species code clears NOME_ESPECIE and
    // ESPECIE_RETENCAO.
    if (codigo.empty()) {
        limpa();
        return;
    }
    auto query = QueryOn("Data_Base", verificacao.Linhas);
    TParam* parametro = query->ParamByName(verificacao.Parametro);
    // The numeric case re-reads the field as a float instead of converting the trimmed text.
    if (verificacao.ComoNumero) parametro->SetAsFloat(beneficio.FieldByName(verificacao.Codigo)->AsFloat());
    else parametro->SetAsString(codigo);
    query->Open();
    // No row clears the dependent fields and warns on the edit that was left.
    if (query->IsEmpty()) {
        limpa();
        RecusaNoCampo(verificacao.NaoCadastrado, mtWarning, &edit);
    }
    // Each pair copies a column of the found row into the benefit field named first.
    for (const auto& [campo, coluna] : verificacao.Copias)
        beneficio.FieldByName(campo)->SetValue(query->FieldByName(coluna)->Value());
}

// The chosen value goes into the field, and the field's exit check runs.
Variant Pesquisa(TDBEdit& edit, const std::string& sql, int coluna) {
    // The field takes focus before the list opens.
    edit.SetFocus();
    // PesquisaGlobal5 returns the value of the given column of the chosen row. The callers treat
    // null as the list closing with nothing chosen and leave the field unchanged.
    return PesquisaGlobal5().Open(sql, coluna, 2, 3, pgWordSearch, "");
}

}  // namespace

namespace {

using B = TF_Grupo_Icms_Item_BeneficioFiscal;
using layout::kAlturaCampo;

// clang-format off
const layout::TCampo<B> kGeraTitulo[] = {
    {&B::DBCheckBox1, "DBCheckBox1", "GERAR_TITULO_PAGAR_RETENCAO", 0, "Gera Título Pagar Retenção", 12, 12, 220},
    {&B::DBEdit17, "DBEdit17", "ALIQUOTA_RETENCAO", 12, "Alíquota Retenção", kColunaCampo - 6, 36, 70, "%", kAlturaCampo, &B::Label_AliquotaRetencao, nullptr, &B::Label_AliquotaRetencaoPercentual},
};

// The five code rows stand 25 apart, from 62 to 162. Each row has an edit, a look-up button, a
// description bound to the named field, and a label.
const layout::TCodigo<B> kCodigosRetencao[] = {
    {&B::DBEdit12, "DBEdit12", "EMPRESA_LOCAL_RETENCAO", 12, "Empresa Local", kColunaCampo - 6, 62, 90, &B::B_EmpresaLocal, "B_EmpresaLocal", &B::DBText5, "DBText5", "NOME_EMPRESA", 350, {}, &B::Label_EmpresaLocal},
    {&B::DBEdit13, "DBEdit13", "CODIGO_ESPECIE", 12, "Espécie", kColunaCampo - 6, 87, 90, &B::B_Especie, "B_Especie", &B::DBText6, "DBText6", "NOME_ESPECIE", 350, {}, &B::Label_Especie},
    {&B::DBEdit14, "DBEdit14", "FORNECEDOR_RETENCAO", 12, "Fornecedor", kColunaCampo - 6, 112, 90, &B::B_Fornecedor, "B_Fornecedor", &B::DBText7, "DBText7", "NOME_FORNECEDOR", 350, {}, &B::Label_Fornecedor},
    {&B::DBEdit15, "DBEdit15", "CONTA", 12, "Conta Contábil", kColunaCampo - 6, 137, 90, &B::B_ContaContabil, "B_ContaContabil", &B::DBText8, "DBText8", "NOME_CONTA_CONTABIL", 350, {}, &B::Label_ContaContabil},
    {&B::DBEdit16, "DBEdit16", "OBJETO_CUSTO_RETENCAO", 12, "Objeto Custo", kColunaCampo - 6, 162, 90, &B::B_Objeto_Custo, "B_Objeto_Custo", &B::DBText9, "DBText9", "NOME_OBJ_CUSTO", 350, {}, &B::Label_ObjetoCusto},
};
// clang-format on

// The payable's descriptions stand further from their buttons.
constexpr layout::TGeometria kGeometriaRetencao = [] {
    // The shared geometry is copied and only descricaoDx changes, from 4 to 6.
    layout::TGeometria geometria = kGeometriaBeneficio;
    geometria.descricaoDx = 6;
    return geometria;
}();

}  // namespace

void TF_Grupo_Icms_Item_BeneficioFiscal::BuildRetencao() {
    // Aligned to the bottom with a height of 196; the top of 800 only ranks this panel among the
    // bottom panels.
    Pnl_GeraTitulo = Painel(*this, "Pnl_GeraTitulo", alBottom, 196, 800);
    GroupBox1 = Grupo(*this, *Pnl_GeraTitulo, "GroupBox1", "");
    // The controls are bound to FonteDosBeneficios, so they edit the item form's benefit rows.
    TConstrutorBeneficio construtor(*this, FonteDosBeneficios(), kGeometriaRetencao);
    construtor.Campos(GroupBox1, kGeraTitulo);
    // Codigos creates DBEdit13, which the next line needs to exist.
    construtor.Codigos(GroupBox1, kCodigosRetencao);
    // The species code reaches its query as text, so its letter case matters; this edit forces
    // capitals.
    DBEdit13->SetCharCase(ecUpperCase);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::BindEventsRetencao() {
    DBCheckBox1->OnClick = [this](TObject* Sender) { DBCheckBox1Click(Sender); };
    DBEdit17->OnExit = [this](TObject* Sender) { DBEdit17Exit(Sender); };
    using Exit = void (TF_Grupo_Icms_Item_BeneficioFiscal::*)(TObject*);
    using Tecla = void (TF_Grupo_Icms_Item_BeneficioFiscal::*)(TObject*, Word&, TShiftState);
    // Each tuple holds an edit, its exit handler, its key handler, its button and the button's
    // click handler.
    const std::tuple<TDBEdit*, Exit, Tecla, TSpeedButton*, Exit> ligacoes[] = {
        {DBEdit12, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12Exit,
         &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12KeyDown, B_EmpresaLocal,
         &TF_Grupo_Icms_Item_BeneficioFiscal::B_EmpresaLocalClick},
        {DBEdit13, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13Exit,
         &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13KeyDown, B_Especie,
         &TF_Grupo_Icms_Item_BeneficioFiscal::B_EspecieClick},
        {DBEdit14, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14Exit,
         &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14KeyDown, B_Fornecedor,
         &TF_Grupo_Icms_Item_BeneficioFiscal::B_FornecedorClick},
        {DBEdit15, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15Exit,
         &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15KeyDown, B_ContaContabil,
         &TF_Grupo_Icms_Item_BeneficioFiscal::B_ContaContabilClick},
        {DBEdit16, &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16Exit,
         &TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16KeyDown, B_Objeto_Custo,
         &TF_Grupo_Icms_Item_BeneficioFiscal::B_Objeto_CustoClick},
    };
    for (const auto& [edit, exit, tecla, botao, click] : ligacoes) {
        // The member pointers are captured by value because ligacoes is a local array that is gone
        // once this method returns.
        edit->OnExit = [this, exit](TObject* Sender) { (this->*exit)(Sender); };
        edit->OnKeyDown = [this, tecla](TObject* Sender, Word& Key, TShiftState Shift) {
            (this->*tecla)(Sender, Key, Shift);
        };
        botao->OnClick = [this, click](TObject* Sender) { (this->*click)(Sender); };
    }
}

// The rate field's Enabled and Color are set first, and every code edit and button copies them.
// With habilita false, all six edits turn clBtnFace and all five buttons are disabled.
void TF_Grupo_Icms_Item_BeneficioFiscal::HabilitaRetencao(bool habilita) {
    DBEdit17->SetEnabled(habilita);
    DBEdit17->SetColor(habilita ? clWindow : clBtnFace);
    for (TDBEdit* edit : {DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16}) {
        edit->SetEnabled(DBEdit17->Enabled());
        edit->SetColor(DBEdit17->Color());
    }
    for (TSpeedButton* botao : {B_EmpresaLocal, B_Especie, B_Fornecedor, B_ContaContabil, B_Objeto_Custo})
        botao->SetEnabled(DBEdit17->Enabled());
}

// Ticking the box only enables the fields. Unticking outside editing only disables them.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBCheckBox1Click(TObject*) {
    HabilitaRetencao(DBCheckBox1->Checked());
    if (DBCheckBox1->Checked() || !Editando()) return;
    // While editing, unticking zeroes the rate and clears every field of the payable, including
    // the stored keys ESPECIE_RETENCAO and CONTA_CONTABIL_RETENCAO, which have no edit of their
    // own.
    Campo("ALIQUOTA_RETENCAO")->SetAsFloat(0);
    for (const char* campo : {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE",
                              "NOME_ESPECIE", "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL",
                              "OBJETO_CUSTO_RETENCAO", "NOME_OBJ_CUSTO", "CONTA_CONTABIL_RETENCAO"})
        Campo(campo)->Clear();
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit17Exit(TObject*) {
    // The item's ICMS rate and reduction come from the detail form's current row of
    // Q_Item_Grupo_Icms.
    TQuery& item = *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
    TField* presumido = Campo("ALIQUOTA_CREDITO_PRESUMIDO");
    // The calculation runs only while editing, only when the presumed credit is empty or not
    // positive, and only when the item's ICMS rate is above 0. A positive presumed credit is kept
    // as it is.
    if (Editando() && (presumido->IsNull() || presumido->AsFloat() <= 0) &&
        item.FieldByName("ALIQUOTA")->AsFloat() > 0) {
        // The presumed credit is the ICMS rate less its reduction, less the retention. For
        // example, ICMS 18 with reduction 10 gives round(18*0.10,2) = 1.8, so 18 - 1.8 = 16.2;
        // with retention 3 the credit is 13.2.
        auto calculo = QueryOn("Data_Base",
                               {"SELECT ((:aliquota_icms - round(:aliquota_icms * (nvl(:aliquota_reducao,0)/100),2)) - "
                                ":aliquota_retencao ) aliquota_presumido ",
                                "  FROM DUAL  "},
                               this);
        calculo->ParamByName("aliquota_icms")->SetAsFloat(item.FieldByName("ALIQUOTA")->AsFloat());
        calculo->ParamByName("aliquota_reducao")->SetAsFloat(item.FieldByName("REDUCAO")->AsFloat());
        calculo->ParamByName("aliquota_retencao")->SetAsFloat(Campo("ALIQUOTA_RETENCAO")->AsFloat());
        calculo->Open();
        if (!calculo->IsEmpty()) presumido->SetValue(calculo->FieldByName("aliquota_presumido")->Value());
    }
    // A negative result is stored as 0; for example, ICMS 4 and retention 5 give -1, which becomes
    // 0.
    if (!presumido->IsNull() && presumido->AsFloat() < 0) presumido->SetAsFloat(0);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12Exit(TObject*) {
    // The generic check fills or clears the name first; the permission check then runs only while
    // editing with a code present.
    VerificaCodigo(*MainTable, kEmpresaLocal, *DBEdit12);
    if (!Editando() || Campo("EMPRESA_LOCAL_RETENCAO")->IsNull()) return;
    // A company that is not permitted loses its name but keeps its code in the field.
    if (!EmpresaPermitida(Campo("EMPRESA_LOCAL_RETENCAO")->AsFloat())) {
        Campo("NOME_EMPRESA")->Clear();
        RecusaNoCampo(kEmpresaNaoPermitida, mtWarning, DBEdit12);
    }
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13Exit(TObject*) { VerificaCodigo(*MainTable, kEspecie, *DBEdit13); }

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14Exit(TObject*) { VerificaCodigo(*MainTable, kFornecedor, *DBEdit14); }

// Each key handler passes F3 on to the button that sits beside its own edit.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit12KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit12, *B_EmpresaLocal);
}
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit13KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit13, *B_Especie);
}
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit14KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit14, *B_Fornecedor);
}
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit15, *B_ContaContabil);
}
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16KeyDown(TObject*, Word& Key, TShiftState) {
    PesquisaPorF3(Key, *DBEdit16, *B_Objeto_Custo);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_EmpresaLocalClick(TObject*) {
    const Variant escolha = Pesquisa(*DBEdit12, kPesquisaEmpresaLocal, 1);
    // A null choice leaves the field untouched and runs no check.
    if (escolha.IsNull()) return;
    Campo("EMPRESA_LOCAL_RETENCAO")->SetAsString(escolha.AsString());
    // The exit handler is called directly, so the chosen code gets the same lookup and permission
    // check as a code that is typed in.
    DBEdit12Exit(DBEdit12);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_EspecieClick(TObject*) {
    const Variant escolha = Pesquisa(*DBEdit13, kPesquisaEspecie, 1);
    if (escolha.IsNull()) return;
    Campo("CODIGO_ESPECIE")->SetAsString(escolha.AsString());
    DBEdit13Exit(DBEdit13);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_FornecedorClick(TObject*) {
    const Variant escolha = Pesquisa(*DBEdit14, kPesquisaFornecedor, 1);
    if (escolha.IsNull()) return;
    // The supplier's choice is stored as the Variant itself; the company and species choices are
    // stored as strings.
    Campo("FORNECEDOR_RETENCAO")->SetValue(escolha);
    DBEdit14Exit(DBEdit14);
}

// An account number repeats across companies: the list tells each row's
// company and hands back the key of the row chosen.
void TF_Grupo_Icms_Item_BeneficioFiscal::B_ContaContabilClick(TObject*) {
    // Numbers read from the database, never typed text.
    const std::string empresa = EmpresaAtual().AsString();
    // Only active, financially visible accounts without child accounts (possui_filhos = 0) are
    // listed, from the current company and its branches. Column 5 is codigo_conta_contabil, so the
    // key comes back rather than the number.
    const Variant chave = Pesquisa(
        *DBEdit15,
        "select descricao \"Descrição\"               ,    conta \"Conta\"                      ,    codigo_empresa "
        "\"Empresa\"    ,    razao_social \"Razão Social\"    ,    codigo_conta_contabil \"Código\"    from(select "
        "cc.descricao                        ,    cc.conta                            ,    cc.codigo_empresa       "
        "            ,    (select emp.razao_social from tulva_fis.empresa emp where emp.codigo_empresa = "
        "cc.codigo_empresa) razao_social    ,    cc.codigo_conta_contabil            from tulva_fis.conta_contabil "
        "cc        where cc.ativa = 1                         and cc.visivel_financeiro = 1            and "
        "((cc.codigo_empresa =    " +
            empresa + ") or " + "               (codigo_empresa in (select e.codigo_empresa                      " +
            "                                     from tulva_fis.filial e                    " +
            "                                    where e.codigo_empresa_filial = " + empresa +
            "                                  )                                                                " +
            "               )                                                                                   " +
            "             )                                                                                     " +
            "         and tulva_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0              " +
            "       order by conta, codigo_empresa                                                          " +
            "      )                                                                                             ",
        5);
    if (chave.IsNull()) return;
    // CONTA is read back from the chosen key, and the key is stored as well.
    Campo("CONTA")->SetValue(BuscaValorCampo("TULVA_FIS.CONTA_CONTABIL", "CONTA", "CODIGO_CONTA_CONTABIL", "", chave));
    Campo("CONTA_CONTABIL_RETENCAO")->SetValue(chave);
    // With contaInformada_ false, ContaEscolhida stays on this key. For example, if number 1100
    // exists for the current company and for a branch, choosing the branch's row keeps the
    // branch's key even though the order puts the current company first.
    contaInformada_ = false;
    DBEdit15Exit(DBEdit15);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::B_Objeto_CustoClick(TObject*) {
    // Under the unified chart, the account is checked again first. That check refreshes
    // V_PossuiObjetoCusto, and the list below is restricted to the account's own cost objects only
    // when there are more than 1.
    if (V_PlanoContasUnificado == 1) VerificaContaRetencao(Campo("CONTA")->AsFloat());
    const std::string sql =
        V_PlanoContasUnificado == 1 && V_PossuiObjetoCusto > 1
            ? "select descricao \"Descrição\"  ,    codigo_objeto_custo \"Código\"   from(select t.descricao       "
              "             ,    t.codigo_objeto_custo          from tulva_ger.objeto_custo t         where t.ativo = 1"
              "                        and exists (select 1                                  from "
              "tulva_fis.conta_contabil_objeto_custo co                       where co.codigo_objeto_custo = "
              "t.codigo_objeto_custo                        and co.codigo_conta_contabil = " +
                  Campo("CONTA_CONTABIL_RETENCAO")->AsString() + " " + "                   )                     " +
                  "         order by descricao              " + "      )                                  "
            : "select descricao \"Descrição\"     ,  codigo_objeto_custo \"Código\"   from(select descricao        "
              "                 ,  codigo_objeto_custo             from tulva_ger.objeto_custo         where ativo = 1"
              "                     order by descricao                  )                              ";
    // Column 2 of either list is codigo_objeto_custo.
    const Variant escolha = Pesquisa(*DBEdit16, sql, 2);
    if (escolha.IsNull()) return;
    Campo("OBJETO_CUSTO_RETENCAO")->SetValue(escolha);
    DBEdit16Exit(DBEdit16);
}

void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit16Exit(TObject*) {
    const std::string codigo = Trim(Campo("OBJETO_CUSTO_RETENCAO")->AsString());
    // Unlike the other exit checks, this one does not test the edit state, and an empty code
    // returns without clearing the name.
    if (codigo.empty()) return;
    auto objeto = QueryOn("Data_Base",
                          {"Select Ativo                  ", "   ,   Descricao              ",
                           "  From Tulva_Ger.Objeto_Custo ", " Where Codigo_Objeto_Custo = :codigo_objeto_custo "},
                          this);
    objeto->ParamByName("codigo_objeto_custo")->SetAsString(codigo);
    objeto->Open();
    // No row gives "não cadastrado", an Ativo of 0 gives "não está Ativo", and null means the
    // object is accepted.
    const char* recusa = objeto->IsEmpty()                              ? "Objeto de Custo não cadastrado!"
                         : objeto->FieldByName("Ativo")->AsFloat() == 0 ? "Objeto de Custo não está Ativo!"
                                                                        : nullptr;
    if (recusa) {
        Campo("NOME_OBJ_CUSTO")->Clear();
        RecusaNoCampo(recusa, mtWarning, DBEdit16);
    }
    Campo("NOME_OBJ_CUSTO")->SetValue(objeto->FieldByName("Descricao")->Value());
}

// The number's account of the current company or its branches gives the
// key (ContaEscolhida), and the account is judged by that row.
void TF_Grupo_Icms_Item_BeneficioFiscal::DBEdit15Exit(TObject*) {
    if (!Editando()) return;
    // The edit's text is tested, not the CONTA field. Blank text clears both the key and the
    // description.
    if (Trim(DBEdit15->Text()).empty()) {
        Campo("CONTA_CONTABIL_RETENCAO")->Clear();
        Campo("NOME_CONTA_CONTABIL")->Clear();
        return;
    }
    const double conta = Campo("CONTA")->AsFloat();
    // Under the unified chart, VerificaContaRetencao stores the key and also sets up the
    // cost-object field. Otherwise only the key of the chosen row is stored.
    if (V_PlanoContasUnificado == 1) {
        VerificaContaRetencao(conta);
    } else {
        GuardaChaveConta(*ContaEscolhida(conta), conta);
    }
    auto recusa = [this](const char* aviso) {
        Campo("NOME_CONTA_CONTABIL")->Clear();
        RecusaNoCampo(aviso, mtWarning, DBEdit15);
    };
    // The key is read only after the number has been resolved, so it reflects the row just chosen.
    const Variant chave = Campo("CONTA_CONTABIL_RETENCAO")->Value();
    if (chave.IsNull()) recusa(kContaNaoCadastrada);
    Campo("NOME_CONTA_CONTABIL")
        ->SetAsString(
            BuscaValorCampo("TULVA_FIS.CONTA_CONTABIL", "Descricao", "CODIGO_CONTA_CONTABIL", "", chave).AsString());
    // The account's status is read by its key. RecusaDaSituacaoDaConta treats a missing row as an
    // inactive account.
    auto situacao = QueryOn("Data_Base",
                            {"Select ativa, visivel_financeiro from tulva_fis.conta_contabil ",
                             " Where codigo_conta_contabil = :codigo_conta_contabil "},
                            this);
    situacao->ParamByName("codigo_conta_contabil")->SetValue(chave);
    situacao->Open();
    if (const char* aviso = RecusaDaSituacaoDaConta(*situacao)) recusa(aviso);
}

Variant TF_Grupo_Icms_Item_BeneficioFiscal::EmpresaDoBeneficio() const {
    // The local company, when set, wins over the row's CODIGO_EMPRESA. For example, with local
    // company 5, company 5's account with the number ranks first.
    const Variant local = Campo("EMPRESA_LOCAL_RETENCAO")->Value();
    return local.IsNull() ? Campo("CODIGO_EMPRESA")->Value() : local;
}

std::unique_ptr<TQuery> TF_Grupo_Icms_Item_BeneficioFiscal::ContaEscolhida(double conta) {
    // The returned query owns its rows and is positioned on the account chosen.
    auto contas = ContaDaEmpresaAtual(*this, conta, EmpresaDoBeneficio());
    // A number given since keeps no key: the order chooses.
    FicaNaContaGuardada(*contas, contaInformada_ ? Variant::Null() : Campo("CONTA_CONTABIL_RETENCAO")->Value());
    return contas;
}

bool TF_Grupo_Icms_Item_BeneficioFiscal::GuardaChaveConta(TQuery& query, double conta) {
    // Puts the benefit row into edit first, so the key can be written.
    if (!Editando()) MainTable->Edit();
    contaInformada_ = false;
    // When no account has the number, the key is cleared and false tells the caller so.
    if (query.IsEmpty()) {
        Campo("CONTA_CONTABIL_RETENCAO")->Clear();
        return false;
    }
    // The key comes from the row ContaEscolhida stopped on. A number of 0 or less still returns
    // true but writes no key.
    if (conta > 0) Campo("CONTA_CONTABIL_RETENCAO")->SetValue(query.FieldByName("CODIGO_CONTA_CONTABIL")->Value());
    return true;
}

void TF_Grupo_Icms_Item_BeneficioFiscal::VerificaContaRetencao(double conta) {
    auto query = ContaEscolhida(conta);
    auto travaObjetoCusto = [this](bool limpa, bool cor) {
        if (limpa) {
            Campo("OBJETO_CUSTO_RETENCAO")->Clear();
            Campo("NOME_OBJ_CUSTO")->Clear();
        }
        B_Objeto_Custo->SetEnabled(false);
        DBEdit16->SetEnabled(false);
        if (cor) DBEdit16->SetColor(clMenu);
    };
    // While abrindo_ is set, nothing is written: the account counts as found only when the query's
    // current row carries the key already stored. Otherwise GuardaChaveConta stores the key and
    // decides.
    const bool encontrada = abrindo_ ? !query->IsEmpty() && query->FieldByName("CODIGO_CONTA_CONTABIL")->Value() ==
                                                                Campo("CONTA_CONTABIL_RETENCAO")->Value()
                                     : GuardaChaveConta(*query, conta);
    if (!encontrada) {
        // Without an account, the cost-object field is locked and greyed; its values are cleared
        // only when the form is not opening.
        travaObjetoCusto(!abrindo_, true);
        return;
    }
    // Stored in V_PossuiObjetoCusto for B_Objeto_CustoClick, which narrows its list when the value
    // is above 1.
    V_PossuiObjetoCusto = query->FieldByName("possui_objeto_custo")->AsInteger();
    const double centroCusto = query->FieldByName("possui_centro_custo")->AsFloat();
    // A cost-centre flag of 1 with exactly one object fills that object (unless opening) and locks
    // the field without changing its colour. Any other non-zero flag opens the field for a choice.
    // A flag of 0 locks the field, greys it, and clears it unless opening.
    if (centroCusto == 1 && V_PossuiObjetoCusto == 1) {
        if (!abrindo_) {
            Campo("OBJETO_CUSTO_RETENCAO")->SetValue(query->FieldByName("codigo_objeto_custo")->Value());
            Campo("NOME_OBJ_CUSTO")->SetValue(query->FieldByName("descricao")->Value());
        }
        travaObjetoCusto(false, false);
    } else if (centroCusto != 0) {
        B_Objeto_Custo->SetEnabled(true);
        DBEdit16->SetEnabled(true);
        DBEdit16->SetColor(clWindow);
    } else {
        travaObjetoCusto(!abrindo_, true);
    }
}
