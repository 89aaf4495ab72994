// The item's fiscal benefits: the benefit form that the list's buttons open
// for one add, change or delete, the defaults of a new benefit, its checks
// before it is posted and the test for a benefit the item already holds.
// Each benefit is committed on its own, apart from the item's save.

#include "icms/ContasDoNumero.h"
#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_Grupo_Icms_Item_BeneficioFiscal.h"
#include "library/LibraryApplication.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TryFinally.h"
#include "platform/vcl/Dialogs.h"

#include <functional>
#include <string>

namespace {

TField& Campo(TDataSet& beneficio, const char* nome) { return *beneficio.FieldByName(nome); }
// The value is trimmed, so a code padded with spaces compares equal to the bare code; for example,
// "CP " still matches "CP" in the checks below.
std::string Texto(TDataSet& beneficio, const char* nome) { return Trim(Campo(beneficio, nome).AsString()); }
double Numero(TDataSet& beneficio, const char* nome) { return Campo(beneficio, nome).AsFloat(); }

// A warning about a code the tables do not hold; the names shown for it go.
[[noreturn]] void RecusaCodigo(TDataSet& beneficio, const std::string& mensagem,
                               std::initializer_list<const char*> nomes, TWinControl* foco) {
    // The listed description fields are cleared before the refusal, so the form stops showing a
    // description beside a code the tables lack. Callers rely on this function not returning (it
    // is [[noreturn]]), so each lookup check ends the post at its first refusal.
    for (const char* nome : nomes) Campo(beneficio, nome).Clear();
    RecusaEFoca(mensagem, mtWarning, foco);
}

void Exige(TDataSet& beneficio, const char* nome, const std::string& mensagem, TWinControl* foco) {
    // Only an empty field is refused, as judged by EmBranco, and at information level. A filled
    // field that fails a lookup is left to the lookup checks that follow each call.
    if (EmBranco(beneficio, nome)) RecusaEFoca(mensagem, mtInformation, foco);
}

// A rate that must lie above 0 and at most 100.
void ExigeAliquota(TDataSet& beneficio, const char* nome, const std::string& maiorQueZero, const std::string& ateCem,
                   TWinControl* foco) {
    // An empty field is refused before its number is read, so the upper-bound test only sees
    // filled values. For example, 0 gives the first message, 100 passes and 100.01 gives the
    // second message.
    if (EmBranco(beneficio, nome) || Numero(beneficio, nome) <= 0) RecusaEFoca(maiorQueZero, mtInformation, foco);
    if (Numero(beneficio, nome) > 100) RecusaEFoca(ateCem, mtInformation, foco);
}

std::unique_ptr<TQuery> Consulta(std::initializer_list<std::string> linhas, const char* parametro,
                                 const Variant& valor) {
    // One query on "Data_Base" with exactly one bound parameter, opened before it is returned. In
    // the form Consulta(...)->IsEmpty() the query lives only until the condition has been
    // evaluated.
    auto consulta = QueryOn("Data_Base", linhas);
    consulta->ParamByName(parametro)->SetValue(valor);
    consulta->Open();
    return consulta;
}

// The checks run in screen order: rate, company, species, supplier, account, then cost object. The
// first failing check moves the cursor to its own field and ends the post.
void VerificaTituloRetencao(TDataSet& beneficio, TF_Grupo_Icms_Item_BeneficioFiscal& tela) {
    ExigeAliquota(beneficio, "ALIQUOTA_RETENCAO", "O valor do campo Alíquota Retenção deve ser maior que zero(0)!",
                  "O valor do campo Alíquota Retenção não por ser maior que 100%!", tela.DBEdit17);

    Exige(beneficio, "EMPRESA_LOCAL_RETENCAO", "O campo Empresa Local deve ser informado!", tela.DBEdit12);
    // The company code is bound as a number. If no company has that code, NOME_EMPRESA is cleared
    // along with the refusal.
    if (Consulta({"select codigo_empresa", ",   razao_social", "from tulva_fis.empresa",
                  "where codigo_empresa = :codigo_empresa"},
                 "codigo_empresa", Variant(Numero(beneficio, "EMPRESA_LOCAL_RETENCAO")))
            ->IsEmpty())
        RecusaCodigo(beneficio, "Empresa Local não cadastrada.", {"NOME_EMPRESA"}, tela.DBEdit12);

    Exige(beneficio, "CODIGO_ESPECIE", "O campo Espécie deve ser informado!", tela.DBEdit13);
    // The species code is bound as text, and a species that is not found clears both NOME_ESPECIE
    // and ESPECIE_RETENCAO.
    if (Consulta({"select codigo_especie, descricao, sequencial_especie_titulo", "from tulva_fin.especie_titulo",
                  "where codigo_especie = :codigo_especie"},
                 "codigo_especie", Variant(Texto(beneficio, "CODIGO_ESPECIE")))
            ->IsEmpty())
        RecusaCodigo(beneficio, "Espécie não cadastrada.", {"NOME_ESPECIE", "ESPECIE_RETENCAO"}, tela.DBEdit13);

    Exige(beneficio, "FORNECEDOR_RETENCAO", "O campo Fornecedor deve ser informado!", tela.DBEdit14);
    if (Consulta(
            {"select codigo_fornecedor", "from tulva_mat.fornecedor", "where codigo_fornecedor = :codigo_fornecedor"},
            "codigo_fornecedor", Variant(Numero(beneficio, "FORNECEDOR_RETENCAO")))
            ->IsEmpty())
        RecusaCodigo(beneficio, "Fornecedor não cadastrado.", {"NOME_FORNECEDOR"}, tela.DBEdit14);

    Exige(beneficio, "CONTA", "O campo Conta Contábil deve ser informado!", tela.DBEdit15);
    const auto conta =
        Consulta({"Select ativa, visivel_financeiro from tulva_fis.conta_contabil  Where conta = :conta "}, "conta",
                 Variant(Texto(beneficio, "CONTA")));
    // RecusaDaSituacaoDaConta reads the opened account row and returns either a message or null.
    // Only a non-null message stops the post.
    if (const char* recusa = RecusaDaSituacaoDaConta(*conta)) RecusaEFoca(recusa, mtWarning, tela.DBEdit15);

    // The cost object is optional: when it is empty, no cost-object check is made.
    if (EmBranco(beneficio, "OBJETO_CUSTO_RETENCAO")) return;
    const auto objeto = Consulta(
        {"select Ativo, Descricao from Tulva_Ger.Objeto_Custo", "where Codigo_Objeto_Custo = :Codigo_Objeto_Custo"},
        "Codigo_Objeto_Custo", Variant(Texto(beneficio, "OBJETO_CUSTO_RETENCAO")));
    if (objeto->IsEmpty()) RecusaEFoca("Objeto de Custo não cadastrado!", mtWarning, tela.DBEdit16);
    // Ativo is read only once the row is known to exist, because the refusal above does not
    // return. A value of 0 means the cost object is inactive.
    if (objeto->FieldByName("Ativo")->AsFloat() == 0)
        RecusaEFoca("Objeto de Custo não está Ativo!", mtWarning, tela.DBEdit16);
}

void VerificaCreditoPresumido(TDataSet& beneficio, TF_Grupo_Icms_Item_BeneficioFiscal& tela) {
    Exige(beneficio, "CODIGO_EMPRESA", "O campo Empresa deve ser informado!", tela.Edit_CodigoEmpresa);
    // The credit rate is required only when no payable title is generated and no retention rate is
    // set. For example, with GERAR_TITULO_PAGAR_RETENCAO 0 and ALIQUOTA_RETENCAO 2, a credit rate
    // of 0 is accepted.
    if (Numero(beneficio, "GERAR_TITULO_PAGAR_RETENCAO") == 0 && Numero(beneficio, "ALIQUOTA_RETENCAO") == 0)
        ExigeAliquota(beneficio, "ALIQUOTA_CREDITO_PRESUMIDO", "O valor do campo Alíquota deve ser maior que 0(zero)!",
                      "O valor do campo Alíquota não por ser maior que 100%!", tela.DBEdit3);
    Exige(beneficio, "DECRETO", "O campo Decreto deve ser informado!", tela.DBEdit4);
    // An empty cost rate is stored as 0 before the range checks, so leaving it blank passes. Since
    // only values below 0 are refused, 0 itself is accepted.
    if (Campo(beneficio, "ALIQUOTA_CUSTO_ICMS").IsNull()) Campo(beneficio, "ALIQUOTA_CUSTO_ICMS").SetValue(0);
    if (Numero(beneficio, "ALIQUOTA_CUSTO_ICMS") < 0)
        RecusaEFoca("O valor do campo Alíquota Custo ICMS deve ser maior que 0 (zero)!", mtInformation, tela.DBEdit6);
    if (Numero(beneficio, "ALIQUOTA_CUSTO_ICMS") > 100)
        RecusaEFoca("O valor do campo Alíquota Custo ICMS não por ser maior que 100%!", mtInformation, tela.DBEdit6);
    // The detail form may be absent, and that case is tested first. The retention title checks run
    // only when that form uses presumed credit and the benefit asks for a payable title (flag 1).
    if (F_Grupo_Icms_Detalhe && F_Grupo_Icms_Detalhe->utiliza_credito_presumido == 1 &&
        Numero(beneficio, "GERAR_TITULO_PAGAR_RETENCAO") == 1)
        VerificaTituloRetencao(beneficio, tela);
}

constexpr const char* kFaltaObservacao = "O campo Observação da Apuração e EFD deve ser informado!";

// For "CP", four fields are required. For "ID", only the observation is required, and only when
// POSSUI_RESOLUCAO_SEFAZ_33 is 1. Any other code requires nothing here.
void VerificaApuracaoEfd(TDataSet& beneficio, const std::string& codigo, TF_Grupo_Icms_Item_BeneficioFiscal& tela) {
    if (codigo == "CP") {
        Exige(beneficio, "CODIGO_AJUSTE", "O campo Código Ajuste Doc. Fiscal da Apuração e EFD deve ser informado!",
              tela.DBEdit1);
        Exige(beneficio, "CODIGO_AJUSTE_APURACAO",
              "O campo Código Ajuste Apuração ICMS da Apuração e EFD deve ser informado!", tela.DBEdit5);
        Exige(beneficio, "ID_HISTORICO_ICMS", "O campo Histórico da Apuração e EFD deve ser informado!", tela.DBEdit2);
        Exige(beneficio, "OBSERVACAO", kFaltaObservacao, tela.DBM_Observacao);
    } else if (codigo == "ID" && Numero(beneficio, "POSSUI_RESOLUCAO_SEFAZ_33") == 1) {
        Exige(beneficio, "OBSERVACAO", kFaltaObservacao, tela.DBM_Observacao);
    }
}

void CompletaDescricoes(TDataSet& beneficio, const std::string& codigo, TF_Grupo_Icms_Item_BeneficioFiscal& tela) {
    const auto tipo =
        Consulta({" select codigo_beneficio_fiscal", ",   descricao_beneficio_fiscal",
                  "from tulva_ven.v_beneficio_fiscal", "where codigo_beneficio_fiscal = :codigo_beneficio_fiscal"},
                 "codigo_beneficio_fiscal", Variant(codigo));
    if (tipo->IsEmpty())
        RecusaCodigo(beneficio, "Benefício Fiscal não cadastrado.", {"DESCRICAO_BENEFICIO_FISCAL"},
                     tela.DBLookupComboBox1);
    // This line is reached only when the benefit type exists in the view. Its description is then
    // copied into the row, overwriting whatever was there.
    Campo(beneficio, "DESCRICAO_BENEFICIO_FISCAL").SetValue(tipo->FieldByName("descricao_beneficio_fiscal")->Value());

    // The history is optional: when it is empty, HISTORICO_ICMS is left as it is.
    if (EmBranco(beneficio, "ID_HISTORICO_ICMS")) return;
    const auto historico =
        Consulta({"select id_historico_icms, descricao, codigo_subitem, descricao_fundamentacao_legal",
                  "from tulva_fis.historico_icms", "where id_historico_icms = :id_historico_icms"},
                 "id_historico_icms", Variant(Numero(beneficio, "ID_HISTORICO_ICMS")));
    if (historico->IsEmpty()) RecusaCodigo(beneficio, "Histórico não cadastrado.", {"HISTORICO_ICMS"}, tela.DBEdit2);
    // A history that exists has its DESCRICAO copied into HISTORICO_ICMS; one that does not exist
    // was refused above, after its text was cleared.
    Campo(beneficio, "HISTORICO_ICMS").SetValue(historico->FieldByName("DESCRICAO")->Value());
}

// The item row, reached through the items form while no save has handed it over.
TDataSet& LinhaDoItem(const TF_Grupo_Icms_Item& editor) {
    // When MainTable is null, this falls back to the detail form's item query, so
    // F_Grupo_Icms_Detalhe must exist in that case.
    return editor.MainTable ? *editor.MainTable : *F_Grupo_Icms_Detalhe->Q_Item_Grupo_Icms;
}

std::string Aspas(const std::string& texto) { return "\"" + texto + "\""; }

}  // namespace

// Counts other benefits that have the same code on the same item, excluding the row's own id, so
// an edited row never finds itself. For "CP", the UF and company must also match. Example: item 10
// holds CP id 5 for company 1 and UF "SP"; posting CP id 7 for company 1 and "SP" counts 1 and
// returns true, while company 2 counts 0 and returns false.
bool TF_Grupo_Icms_Item::Fn_VerificaBeneficioFiscal(double P_SequencialItemGrupoIcms,
                                                    double P_IdGrupoIcmsBeneficioFiscal, double P_CodigoEmpresa,
                                                    std::string P_BeneficioFiscal, std::string P_UF) {
    const bool porEmpresa = P_BeneficioFiscal == "CP";
    auto consulta = QueryOn(
        "Data_Base", {"select count(id_grupo_icms_beneficio_fiscal) qtde",
                      " from tulva_ven.grupo_icms_beneficio_fiscal", " where beneficio_fiscal = :beneficio_fiscal"});
    if (porEmpresa) {
        consulta->SQL()->Add("   and uf = :uf");
        consulta->SQL()->Add("   and codigo_empresa = :codigo_empresa");
        consulta->ParamByName("uf")->SetAsString(P_UF);
        consulta->ParamByName("codigo_empresa")->SetAsFloat(P_CodigoEmpresa);
    }
    consulta->SQL()->Add("   and id_grupo_icms_beneficio_fiscal <> :id_grupo_icms_beneficio_fiscal");
    consulta->SQL()->Add("   and sequencial_item_grupo_icms = :sequencial_item_grupo_icms");
    consulta->ParamByName("beneficio_fiscal")->SetAsString(P_BeneficioFiscal);
    consulta->ParamByName("id_grupo_icms_beneficio_fiscal")->SetAsFloat(P_IdGrupoIcmsBeneficioFiscal);
    consulta->ParamByName("sequencial_item_grupo_icms")->SetAsFloat(P_SequencialItemGrupoIcms);
    consulta->Open();
    return consulta->FieldByName("qtde")->AsFloat() > 0;
}

// Sets the display format of each rate field. The two benefit credit and retention rates show
// three decimals, the reduction shows four, and the others show two. A field that is not numeric
// fails the dynamic_cast and keeps its own format.
void TF_Grupo_Icms_Item::Qr_BeneficioFiscalAfterOpen(TDataSet*) {
    for (const auto& [nome, formato] :
         {std::pair{"ALIQUOTA_CREDITO_PRESUMIDO", ",0.00"}, std::pair{"ALIQUOTA_RETENCAO", ",0.00"},
          std::pair{"ALIQUOTA_CUSTO_ICMS", ",0.00"}, std::pair{"ALIQUOTA_CREDITO_BENEFICIO", ",0.000"},
          std::pair{"ALIQUOTA_RETENCAO_BENEFICIO", ",0.000"}, std::pair{"ALIQUOTA_BENEFICIO_FISCAL", ",0.00"},
          std::pair{"REDUCAO_BENEFICIO_FISCAL", ",0.0000"}})
        if (auto* campo = dynamic_cast<TNumericField*>(Qr_BeneficioFiscal->FieldByName(nome)))
            campo->SetDisplayFormat(formato);
}

void TF_Grupo_Icms_Item::Qr_BeneficioFiscalNewRecord(TDataSet* DataSet) {
    TDataSet& beneficio = *DataSet;
    // The id comes from the sequence as soon as the row is created, so the duplicate test in
    // BeforePost can exclude this row by its id.
    Campo(beneficio, "ID_GRUPO_ICMS_BENEFICIO_FISCAL")
        .SetValue(ProximoSequencial("TULVA_VEN.SQ_GRUPO_ICMS_BENEFICIO_FISCAL"));
    Campo(beneficio, "SEQUENCIAL_ITEM_GRUPO_ICMS")
        .SetValue(LinhaDoItem(*this).FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value());
    for (const char* nome : {"ALIQUOTA_CREDITO_PRESUMIDO", "ALIQUOTA_RETENCAO"}) Campo(beneficio, nome).SetValue(0);
    // New rows start as "CP", so the presumed-credit checks in BeforePost apply unless the user
    // picks another benefit.
    Campo(beneficio, "BENEFICIO_FISCAL").SetAsString("CP");
    for (const char* nome : {"GERAR_TITULO_PAGAR_RETENCAO", "ALIQUOTA_CUSTO_ICMS", "POSSUI_RESOLUCAO_SEFAZ_33"})
        Campo(beneficio, nome).SetValue(0);
}

void TF_Grupo_Icms_Item::Qr_BeneficioFiscalBeforePost(TDataSet* DataSet) {
    TDataSet& beneficio = *DataSet;
    // The benefit form is read through the global, which is set only while UsaTelaBeneficio runs.
    // A post made from anywhere else would dereference a null pointer.
    TF_Grupo_Icms_Item_BeneficioFiscal& tela = *F_Grupo_Icms_Item_BeneficioFiscal;
    const std::string codigo = Texto(beneficio, "BENEFICIO_FISCAL");
    // The order matters here: first the required type, then the CP checks, then the EFD fields,
    // then filling in descriptions, and finally the duplicate test. Each refusal ends the post
    // before the next step runs.
    Exige(beneficio, "BENEFICIO_FISCAL", "O campo Benefício Fiscal deve ser informado!", tela.DBLookupComboBox1);
    if (codigo == "CP") VerificaCreditoPresumido(beneficio, tela);
    VerificaApuracaoEfd(beneficio, codigo, tela);
    CompletaDescricoes(beneficio, codigo, tela);
    // A duplicate is refused with a message naming the item group and the benefit text shown in
    // the combo. For "CP" it also names the company's RAZAO_SOCIAL and the UF.
    if (!Fn_VerificaBeneficioFiscal(Numero(beneficio, "SEQUENCIAL_ITEM_GRUPO_ICMS"),
                                    Numero(beneficio, "ID_GRUPO_ICMS_BENEFICIO_FISCAL"),
                                    Numero(beneficio, "CODIGO_EMPRESA"), codigo, Texto(beneficio, "UF")))
        return;
    const std::string nome = LinhaDoItem(*this).FieldByName("NOME")->AsString();
    std::string aviso = "Atenção! Para o Grupo Icms " + Aspas(nome) + ", já existe Benefício Fiscal do " +
                        Aspas(tela.DBLookupComboBox1->Text());
    if (codigo == "CP")
        aviso += " cadastado para Empresa " + Aspas(Campo(beneficio, "RAZAO_SOCIAL").AsString()) + " e UF " +
                 Aspas(Campo(beneficio, "UF").AsString()) + ".";
    else aviso += " cadastado.";
    RecusaEFoca(aviso, mtWarning, tela.DBEdit2);
}

// The benefit form lives for one add, change or delete, owned by the
// application, and is released after it whatever happened.
void TF_Grupo_Icms_Item::UsaTelaBeneficio(const std::function<void(TF_Grupo_Icms_Item_BeneficioFiscal&)>& acao) {
    // The global is set before the action runs, so that BeforePost, fired from inside the action,
    // can reach the form.
    F_Grupo_Icms_Item_BeneficioFiscal = new TF_Grupo_Icms_Item_BeneficioFiscal(&LibraryApplication());
    auto libera = [] {
        // The global is cleared before Release, so no handler that runs later can reach a form
        // that is being released.
        TF_Grupo_Icms_Item_BeneficioFiscal* tela = F_Grupo_Icms_Item_BeneficioFiscal;
        F_Grupo_Icms_Item_BeneficioFiscal = nullptr;
        tela->Release();
    };
    // The form is released even when a refusal leaves the action early.
    TryFinally([&] { acao(*F_Grupo_Icms_Item_BeneficioFiscal); }, libera);
}

void TF_Grupo_Icms_Item::LigaBeneficiosFiscais() {
    Qr_BeneficioFiscal->AfterOpen = [this](TDataSet* DataSet) { Qr_BeneficioFiscalAfterOpen(DataSet); };
    Qr_BeneficioFiscal->OnNewRecord = [this](TDataSet* DataSet) { Qr_BeneficioFiscalNewRecord(DataSet); };
    Qr_BeneficioFiscal->BeforePost = [this](TDataSet* DataSet) { Qr_BeneficioFiscalBeforePost(DataSet); };
    // The list's add, change and delete buttons each open a new benefit form for that one
    // operation.
    EditorBeneficioFiscal = {
        [this](TQuery*& Lista) { UsaTelaBeneficio([&Lista](auto& tela) { tela.NovoRegistro(Lista); }); },
        [this](TQuery*& Lista) { UsaTelaBeneficio([&Lista](auto& tela) { tela.AlteraRegistro(Lista); }); },
        [this](TQuery*& Lista) { UsaTelaBeneficio([&Lista](auto& tela) { tela.ExcluiRegistro(Lista); }); },
    };
}
