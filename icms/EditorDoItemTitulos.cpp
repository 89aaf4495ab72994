// The payables an item generates: the retention of the presumed credit and
// the Fundersul contribution, each with its company, species, supplier,
// account and cost object, their look-ups, checks and locks.

#include "icms/U_Grupo_Icms_Item.h"

#include "icms/ContasDoNumero.h"
#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <string>

namespace {

void PoeEmEdicao(TDataSet& item) {
    if (item.State() != dsEdit && item.State() != dsInsert) item.Edit();
}

bool PlanoContasUnificado() { return F_Grupo_Icms_Detalhe->plano_contas_unificado == 1; }

std::string EmpresaAtualNoTexto() { return std::to_string(EmpresaAtual().AsInteger()); }

std::string Identico(const std::string& texto) { return texto; }

// The accounts offered: leaves open to finance of the current company and of
// the companies whose head company it is, their columns after prefixo.
std::string ContasOferecidas(const std::string& prefixo) {
    const std::string empresa = EmpresaAtualNoTexto();
    return prefixo + "ativa = 1 and " + prefixo + "visivel_financeiro = 1 and ((" + prefixo +
           "codigo_empresa = " + empresa +
           ") or codigo_empresa in (select f.codigo_empresa from tulva_fis.filial f where f.codigo_empresa_filial = " +
           empresa + ")) and tulva_fis.pkg_conta_contabil.possui_filhos(" + prefixo + "codigo_conta_contabil) = 0";
}

// The Fundersul list writes its words in capitals.
std::string ListaContas(std::string (*caixa)(const std::string&)) {
    return caixa("select cc.Descricao ") + "\"Descrição\"" + caixa(", cc.conta ") + "\"Conta\"" +
           caixa(" from tulva_fis.conta_contabil cc where " + ContasOferecidas("cc."));
}

// The item's retention account is still the one it was read with.
bool NomeiaContaLida(const TDataSet& item, double conta) {
    if (item.State() != dsEdit) return false;
    const TField* chave = item.FieldByName("CONTA_CONTABIL_RETENCAO");
    const Variant numeroLido = item.FieldByName("CONTA")->OldValue();
    return chave->AsString() == chave->OldValue().AsString() && !numeroLido.IsNull() && numeroLido.AsFloat() == conta;
}

bool AlteradoPeloUsuario(const TDBCheckBox* caixa) {
    // Loading the row sets the box too; only a state the row does not hold
    // yet is the user's.
    const TField* campo = caixa->Field();
    return campo && SameText(campo->Text(), caixa->ValueChecked()) != caixa->Checked();
}

}  // namespace

void TF_Grupo_Icms_Item::LigaTitulos() {
    Q_ContaContabil->SQL()->Clear();
    for (const char* linha :
         {"SELECT /*PRG# 5998*/ Tmp.*,", "       oc.descricao", "  FROM (SELECT c.conta,",
          "               c.possui_centro_custo,",
          "               (SELECT COUNT(*) FROM tulva_fis.conta_contabil_objeto_custo co",
          "                 WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) possui_objeto_custo,",
          "               (SELECT DECODE(COUNT(*), 1, MAX(co.codigo_objeto_custo), NULL)",
          "                  FROM tulva_fis.conta_contabil_objeto_custo co",
          "                 WHERE co.codigo_conta_contabil = c.codigo_conta_contabil) codigo_objeto_custo,",
          "               c.codigo_conta_contabil,", "               c.codigo_empresa",
          "          FROM tulva_fis.conta_contabil c", "         WHERE c.conta = :conta",
          "           AND (c.codigo_empresa = :codigo_empresa",
          "                OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f",
          "                                         WHERE f.codigo_empresa_filial = :codigo_empresa))) Tmp",
          "  LEFT OUTER JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = Tmp.codigo_objeto_custo",
          kOrdemDasContasDoNumero})
        Q_ContaContabil->SQL()->Add(linha);

    DBCheckBox1->OnClick = [this](TObject* s) { DBCheckBox1Click(s); };

    const std::pair<TDBEdit*, TLabel*> descricoes[] = {{DBE_EmpresaLocal, LBL_DescEmpresa},
                                                       {DBE_Especie, LBL_DescEspecie},
                                                       {DBE_Fornecedor, LBL_DescFornecedor},
                                                       {DBE_ContaContabil, LBL_DescContaContabil},
                                                       {DBE_ObjetoCusto, LBL_DescObjetoCusto}};
    for (const auto& [edit, rotulo] : descricoes)
        edit->OnChange = [edit, rotulo](TObject*) {
            if (Trim(edit->Text()).empty()) rotulo->SetCaption("");
        };
    DBE_Aliquota->OnExit = [this](TObject* s) { DBE_AliquotaExit(s); };
    DBCHK_GeraTituloPagar->OnClick = [this](TObject* s) { DBCHK_GeraTituloPagarClick(s); };
    TBS_Fundersul->OnShow = [this](TObject* s) { TBS_FundersulShow(s); };
}

// ---------------------------------------------------------------- account

void TF_Grupo_Icms_Item::verifica_conta_contabil(double conta) {
    Q_ContaContabil->Close();
    Q_ContaContabil->ParamByName("conta")->SetAsFloat(conta);
    Q_ContaContabil->ParamByName("codigo_empresa")->SetAsFloat(EmpresaAtual().AsFloat());
    // No company of the item is preferred: the current company's comes first.
    LigaEmpresaPreferida(*Q_ContaContabil, Variant::Null());
    Q_ContaContabil->Open();
    TDataSet& item = *MainTable;
    PoeEmEdicao(item);
    TField* chave = item.FieldByName("CONTA_CONTABIL_RETENCAO");
    // While the item still names the account it was read with, only that
    // account counts as found.
    bool encontrada = !Q_ContaContabil->IsEmpty();
    if (encontrada) {
        const bool guardada = FicaNaContaGuardada(*Q_ContaContabil, chave->Value());
        if (!chave->IsNull() && NomeiaContaLida(item, conta)) encontrada = guardada;
    }
    if (conta > 0 && encontrada) chave->SetValue(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->Value());

    TField* objetoCusto = item.FieldByName("OBJETO_CUSTO_RETENCAO");
    TField* nomeObjetoCusto = item.FieldByName("NOME_OBJ_CUSTO");
    auto travaObjetoCusto = [&] {
        B_Objeto_Custo->SetEnabled(false);
        DBEdit16->SetEnabled(false);
        DBEdit16->SetColor(clMenu);
    };
    // An account the tables no longer hold for the company leaves what the
    // item stores as it is, for the user to see and mend.
    if (!encontrada && (conta > 0 || chave->AsFloat() > 0)) {
        travaObjetoCusto();
        return;
    }
    const double centroCusto = encontrada ? Q_ContaContabil->FieldByName("POSSUI_CENTRO_CUSTO")->AsFloat() : 0;
    const double objetosCusto = encontrada ? Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsFloat() : 0;
    if (centroCusto == 1 && objetosCusto == 1) {
        objetoCusto->SetValue(Q_ContaContabil->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
        nomeObjetoCusto->SetValue(Q_ContaContabil->FieldByName("DESCRICAO")->Value());
        B_Objeto_Custo->SetEnabled(false);
        DBEdit16->SetEnabled(false);
    } else if (centroCusto != 0) {
        B_Objeto_Custo->SetEnabled(true);
        DBEdit16->SetEnabled(true);
        DBEdit16->SetColor(clWindow);
    } else {
        objetoCusto->Clear();
        nomeObjetoCusto->Clear();
        travaObjetoCusto();
    }
}

void TF_Grupo_Icms_Item::AvisaContaRetencaoNaoEncontrada() {
    const TField* chave = MainTable->FieldByName("CONTA_CONTABIL_RETENCAO");
    if (!Q_ContaContabil->Active() || chave->AsFloat() <= 0) return;
    if (Q_ContaContabil->Locate("CODIGO_CONTA_CONTABIL", chave->Value(), {})) return;
    MessageDlg("Conta Contábil da retenção não encontrada para a empresa, por favor, verifique!", mtWarning, mbOK);
}

// ------------------------------------------------------------ retention

TULVA_HANDLER_DE_CODIGO(B_EmpresaLocalClick)
TULVA_HANDLER_DE_CODIGO(B_EspecieClick)
TULVA_HANDLER_DE_CODIGO(B_FornecedorClick)
TULVA_HANDLER_DE_CODIGO(B_ContaContabilClick)
TULVA_HANDLER_DE_CODIGO(B_Objeto_CustoClick)

std::string TF_Grupo_Icms_Item::ListaContasRetencao() { return ListaContas(Identico); }

std::string TF_Grupo_Icms_Item::ListaContasFundersul() { return ListaContas(UpperCase); }

std::string TF_Grupo_Icms_Item::ListaObjetosCustoRetencao() {
    if (PlanoContasUnificado()) verifica_conta_contabil(MainTable->FieldByName("CONTA")->AsFloat());
    if (!PlanoContasUnificado() || Q_ContaContabil->FieldByName("POSSUI_OBJETO_CUSTO")->AsFloat() <= 1)
        return kObjetosCustoAtivos;
    return "SELECT /*PRG# 4434*/ T.Descricao \"Descrição\", T.Codigo_Objeto_Custo \"Código\""
           " FROM TULVA_GER.OBJETO_CUSTO T WHERE T.ATIVO = 1"
           " AND EXISTS (SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo co"
           " WHERE co.codigo_objeto_custo = T.codigo_objeto_custo AND co.codigo_conta_contabil = " +
           std::to_string(Q_ContaContabil->FieldByName("CODIGO_CONTA_CONTABIL")->AsInteger()) + ") ORDER BY \"Código\"";
}

TULVA_HANDLER_DE_CODIGO(DBEdit12Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit13Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit14Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit15Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit16Exit)

void TF_Grupo_Icms_Item::LeContaRetencao() {
    if (PlanoContasUnificado()) verifica_conta_contabil(MainTable->FieldByName("CONTA")->AsFloat());
}

void TF_Grupo_Icms_Item::ConfereContaRetencao() {
    auto situacao = QueryOn("Data_Base", {"Select /*PRG# */ ativa, visivel_financeiro from tulva_fis.conta_contabil ",
                                          " Where conta = :conta "});
    situacao->ParamByName("conta")->SetAsString(DBEdit15->Text());
    situacao->Open();
    if (const char* recusa = RecusaDaSituacaoDaConta(*situacao)) RecusaNoCampo(recusa, mtWarning, DBEdit15);
}

void TF_Grupo_Icms_Item::ConfereObjetoCustoRetencao() {
    const TField* objeto = MainTable->FieldByName("OBJETO_CUSTO_RETENCAO");
    if (objeto->AsString().empty()) return;
    auto ativo = QueryOn("Data_Base", {"Select /*PRG# 4434*/ Ativo From Tulva_Ger.Objeto_Custo ",
                                       " Where Codigo_Objeto_Custo = :codigo_objeto_custo "});
    ativo->ParamByName("codigo_objeto_custo")->SetAsFloat(objeto->AsFloat());
    ativo->Open();
    if (ativo->IsEmpty() || ativo->FieldByName("ATIVO")->AsFloat() == 0)
        RecusaNoCampo("Objeto de Custo não está Ativo!!", mtWarning, DBEdit16);
}

void TF_Grupo_Icms_Item::DBCheckBox1Click(TObject*) {
    const bool marcado = DBCheckBox1->Checked();
    if (!marcado && AlteradoPeloUsuario(DBCheckBox1)) {
        TDataSet& item = *MainTable;
        PoeEmEdicao(item);
        for (const char* campo :
             {"EMPRESA_LOCAL_RETENCAO", "NOME_EMPRESA", "ESPECIE_RETENCAO", "CODIGO_ESPECIE", "NOME_ESPECIE",
              "FORNECEDOR_RETENCAO", "NOME_FORNECEDOR", "CONTA", "NOME_CONTA_CONTABIL", "OBJETO_CUSTO_RETENCAO",
              "NOME_OBJ_CUSTO", "CONTA_CONTABIL_RETENCAO"})
            item.FieldByName(campo)->Clear();
    }
    for (TDBEdit* edit : {DBEdit12, DBEdit13, DBEdit14, DBEdit15, DBEdit16}) {
        edit->SetEnabled(marcado);
        edit->SetColor(marcado ? clWindow : clMenu);
    }
    for (TSpeedButton* botao : {B_EmpresaLocal, B_Especie, B_Fornecedor, B_ContaContabil, B_Objeto_Custo})
        botao->SetEnabled(marcado);
}

// ------------------------------------------------------------- Fundersul

void TF_Grupo_Icms_Item::HabilitaFundersul(bool AStatus, TColor ACor, bool AClearFields) {
    for (TDBEdit* edit : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto}) {
        edit->SetEnabled(AStatus);
        edit->SetColor(ACor);
    }
    for (TSpeedButton* botao : {B_EmpresaLocalFundersul, B_EspecieFundersul, B_FornecedorFundersul,
                                B_ContaContabilFundersul, B_ObjetoCustoFundersul})
        botao->SetEnabled(AStatus);
    if (!AClearFields) return;
    TDataSet& item = *MainTable;
    PoeEmEdicao(item);
    for (const char* campo : {"EMPRESA_LOCAL_FUNDERSUL", "ESPECIE_FUNDERSUL", "FORNECEDOR_FUNDERSUL",
                              "CONTA_CONTABIL_FUNDERSUL", "OBJETO_CUSTO_FUNDERSUL"})
        item.FieldByName(campo)->Clear();
    for (TLabel* rotulo :
         {LBL_DescEmpresa, LBL_DescEspecie, LBL_DescFornecedor, LBL_DescContaContabil, LBL_DescObjetoCusto})
        rotulo->SetCaption("");
}

void TF_Grupo_Icms_Item::DBCHK_GeraTituloPagarClick(TObject*) {
    if (DBCHK_GeraTituloPagar->Checked()) HabilitaFundersul(true, clWindow, false);
    else HabilitaFundersul(false, clMenu, AlteradoPeloUsuario(DBCHK_GeraTituloPagar));
}

void TF_Grupo_Icms_Item::TBS_FundersulShow(TObject*) {
    ForcaOnExit();
    if (DBCHK_GeraTituloPagar->Checked()) return;
    for (TDBEdit* edit : {DBE_EmpresaLocal, DBE_Especie, DBE_Fornecedor, DBE_ContaContabil, DBE_ObjetoCusto})
        edit->SetColor(clMenu);
}

// Every stale code gets its message, and the opening of the editor goes on
// after them.
void TF_Grupo_Icms_Item::ForcaOnExit() {
    for (void (TF_Grupo_Icms_Item::*confere)(TObject*) :
         {&TF_Grupo_Icms_Item::DBE_EmpresaLocalExit, &TF_Grupo_Icms_Item::DBE_EspecieExit,
          &TF_Grupo_Icms_Item::DBE_FornecedorExit, &TF_Grupo_Icms_Item::DBE_ContaContabilExit,
          &TF_Grupo_Icms_Item::DBE_ObjetoCustoExit}) {
        try {
            (this->*confere)(nullptr);
        } catch (const EAbort&) {
        }
    }
}

TULVA_HANDLER_DE_CODIGO(DBE_EmpresaLocalExit)
TULVA_HANDLER_DE_CODIGO(DBE_EspecieExit)
TULVA_HANDLER_DE_CODIGO(DBE_FornecedorExit)
TULVA_HANDLER_DE_CODIGO(DBE_ContaContabilExit)
TULVA_HANDLER_DE_CODIGO(DBE_ObjetoCustoExit)

Variant TF_Grupo_Icms_Item::DescricaoEspecieFundersul() {
    auto especie = QueryOn("Data_Base", {"SELECT (CODIGO_ESPECIE||' - '||DESCRICAO) FROM TULVA_FIN.ESPECIE_TITULO",
                                         " WHERE SEQUENCIAL_ESPECIE_TITULO = :sequencial_especie_titulo"});
    especie->ParamByName("sequencial_especie_titulo")
        ->SetAsFloat(MainTable->FieldByName("ESPECIE_FUNDERSUL")->AsFloat());
    especie->Open();
    return especie->IsEmpty() ? Variant::Null() : especie->Fields()[0]->Value();
}

// Only an account its look-up offers.
std::string TF_Grupo_Icms_Item::CondicaoContaFundersul() { return ContasOferecidas(""); }

void TF_Grupo_Icms_Item::DBE_AliquotaExit(TObject*) {
    const TField* aliquota = MainTable->FieldByName("ALIQUOTA_FUNDERSUL");
    if (!aliquota->IsNull() && aliquota->AsFloat() < 0)
        RecusaNoCampo("A Porcentagem da Aliquota não pode ser negativa. Verifique!", mtError, DBE_Aliquota);
}

TULVA_HANDLER_DE_CODIGO(B_EmpresaLocalFundersulClick)
TULVA_HANDLER_DE_CODIGO(B_EspecieFundersulClick)
TULVA_HANDLER_DE_CODIGO(B_FornecedorFundersulClick)
TULVA_HANDLER_DE_CODIGO(B_ContaContabilFundersulClick)
TULVA_HANDLER_DE_CODIGO(B_ObjetoCustoFundersulClick)
