// The check of an item row before it is posted: it completes a few fields,
// refuses an inconsistent rule with its message and puts the cursor in the
// item editor's field concerned. The first refusal ends the post silently,
// so the editor stays open with the row as typed.

#include "icms/Recusas.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

#include <initializer_list>
#include <string>

namespace {

// Shorthand for the item's field of that name. Numero reads the field as a float.
TField& Campo(TDataSet& item, const char* nome) { return *item.FieldByName(nome); }
double Numero(TDataSet& item, const char* nome) { return Campo(item, nome).AsFloat(); }

// A tab counts as reachable only when the page control is visible and the tab itself is shown.
bool PaginaVisivel(const TF_Grupo_Icms_Item& editor, const TTabSheet& pagina) {
    return editor.PageControl1->Visible() && pagina.TabVisible();
}

// Accepts 0..100 inclusive: 0 and 100 pass, while -0.5 and 100.01 fail.
bool ForaDaFaixa(double valor) { return valor < 0 || valor > 100; }

// Joins the SQL lines into a query on Data_Base, sets every named parameter as a float, opens it
// and reports whether it returned at least one row.
bool TemLinha(std::initializer_list<std::string> linhas,
              std::initializer_list<std::pair<const char*, double>> parametros) {
    const auto consulta = QueryOn("Data_Base", linhas);
    for (const auto& [nome, valor] : parametros) consulta->ParamByName(nome)->SetAsFloat(valor);
    consulta->Open();
    return !consulta->IsEmpty();
}

// With a species code typed, stores into ESPECIE_RETENCAO the value BuscaValorCampo returns from
// TULVA_FIN.ESPECIE_TITULO for that code. Without a code, ESPECIE_RETENCAO is left as it is.
void CompletaEspecieRetencao(TDataSet& item) {
    if (Vazio(item, "CODIGO_ESPECIE")) return;
    Campo(item, "ESPECIE_RETENCAO")
        .SetValue(BuscaValorCampo("TULVA_FIN.ESPECIE_TITULO", "sequencial_especie_titulo", "Codigo_especie", "",
                                  Variant(Campo(item, "CODIGO_ESPECIE").AsString())));
}

// The discount counts as chosen only when its check box is both enabled and checked. Chosen with a
// zero rate is refused on the general tab. Not chosen with a positive rate is corrected by zeroing
// the rate and the flag, with no refusal; a negative rate is left untouched.
void VerificaDescontoIcmsIsento(TDataSet& item, const TF_Grupo_Icms_Item& editor) {
    const TDBCheckBox& desconta = *editor.dbcheckDescontaIcmsIsento;
    const bool descontaIsento = desconta.Enabled() && desconta.Checked();
    const double aliquota = Numero(item, "ALIQUOTA_DESCONTO_ICMS_ISENTO");
    if (descontaIsento && aliquota == 0)
        RecusaNaPagina("É necessário informar a Aliquota de Desconto do Icms Isento na Aba Geral! ", mtError,
                       *editor.TabGeral);
    if (!descontaIsento && aliquota > 0) {
        Campo(item, "ALIQUOTA_DESCONTO_ICMS_ISENTO").SetValue(0);
        Campo(item, "DESCONTA_ICMS_ISENTO").SetValue(0);
    }
}

// verifica_conta_contabil is called with CONTA, then editor.Q_ContaContabil is read. The
// cost-object rules apply only when that query is open with a row. An account with
// possui_centro_custo = 1 needs a cost object. One with possui_objeto_custo >= 1 needs an active
// cost object linked to that account.
void VerificaContaCreditoPresumido(TDataSet& item, TF_Grupo_Icms_Item& editor) {
    editor.verifica_conta_contabil(Numero(item, "CONTA"));
    TQuery& conta = *editor.Q_ContaContabil;
    if (conta.Active() && !conta.IsEmpty()) {
        if (conta.FieldByName("possui_centro_custo")->AsFloat() == 1 && Vazio(item, "OBJETO_CUSTO_RETENCAO"))
            RecusaEFoca("É necessário informar o Objeto de Custo na Aba Crédito Presumido! ", mtError, editor.DBEdit16);
        if (conta.FieldByName("possui_objeto_custo")->AsFloat() >= 1 &&
            !TemLinha({"SELECT /*PRG# 4049*/ O.CODIGO_OBJETO_CUSTO \"Objeto Custo\", O.DESCRICAO \"Descrição\" FROM "
                       "TULVA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 ",
                       "   AND EXISTS (SELECT 1 FROM tulva_fis.conta_contabil_objeto_custo co WHERE "
                       "co.codigo_objeto_custo = o.codigo_objeto_custo ",
                       "                  AND co.codigo_conta_contabil = :codigo_conta_contabil)",
                       "   AND O.codigo_objeto_custo = :codigo_objeto_custo"},
                      {{"codigo_conta_contabil", conta.FieldByName("codigo_conta_contabil")->AsFloat()},
                       {"codigo_objeto_custo", Numero(item, "OBJETO_CUSTO_RETENCAO")}}))
            RecusaEFoca(
                "Objeto de Custo Crédito Presumido não permitido para esta Conta Contábil! Verificar "
                "Tabela de Rateio! ",
                mtError, editor.DBEdit16);
    }
    // An empty account skips the last check. A filled one must be active, visible to the financial
    // module, belong to the current company or to a company listed as its branch, and have no
    // child accounts.
    if (Vazio(item, "CONTA")) return;
    if (!TemLinha({" SELECT /*PRG# 4049*/ CC.CONTA  ", "    FROM TULVA_FIS.CONTA_CONTABIL CC   ",
                   "   WHERE CC.ATIVA                   = 1    ", "     AND CC.VISIVEL_FINANCEIRO      = 1     ",
                   "     AND ((CC.CODIGO_EMPRESA = :CODIGO_EMPRESA) OR  ",
                   "            (       CODIGO_EMPRESA IN (SELECT E.CODIGO_EMPRESA  ",
                   "                                         FROM TULVA_FIS.FILIAL E   ",
                   "                                        WHERE E.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))) ",
                   "     AND TULVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0           ",
                   "    AND CC.CONTA = :CONTA    "},
                  {{"CODIGO_EMPRESA", EmpresaAtual().AsFloat()}, {"CONTA", Numero(item, "CONTA")}}))
        RecusaEFoca(
            "Conta Contábil Crédito Presumido inválida, não pertencente á empresa ou não visível no "
            "Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
            mtError, editor.DBEdit15);
}

// Checked in order on TabSheet2. An internal rate above 0 needs a nonzero operation rate: for
// example 18 with 0 is refused. Both rates must lie within 0..100. The generate-title flag needs
// both rates nonzero.
void VerificaSubstituicaoAntecipada(TDataSet& item, const TF_Grupo_Icms_Item& editor) {
    const double interno = Numero(item, "ICMS_INTERNO_DESTINO");
    const double operacao = Numero(item, "ICMS_OPERACAO");
    if (interno > 0 && operacao == 0)
        RecusaNaPagina(
            "Na aba Substituição Tributária Antecipada, se o campo \"ICMS Interno do Destino\" estiver preenchido, "
            "o campo \"ICMS Sobre Operação\" também deverá conter valor ! ",
            mtError, *editor.TabSheet2);
    if (ForaDaFaixa(interno) || ForaDaFaixa(operacao))
        RecusaNaPagina(
            "Os Campos ICMS Interno do Destino e ICMS Sobre Operação da aba Substituição Tributária Antecipada , "
            "devem ser preenchidos com valor entre 1 e 100! ",
            mtError, *editor.TabSheet2);
    if (Numero(item, "GERAR_TITULO_PAGAR_ICMSST_ANT") == 1 && (interno == 0 || operacao == 0))
        RecusaNaPagina(
            "Quando marcar o campo \"Gerar Título a Pagar\" na aba Substituição Tributária Antecipada, é "
            "necessário informar os campos: ICMS Interno do Destino e ICMS Sobre Operação! ",
            mtError, *editor.TabSheet2);
}

// Only when the title flag is 1. The fields are checked in the array's order, and the first empty
// one gets the focus. The retention rate is also refused when it is 0.
void VerificaTituloCreditoPresumido(TDataSet& item, TF_Grupo_Icms_Item& editor) {
    if (Numero(item, "GERAR_TITULO_PAGAR_RETENCAO") != 1) return;
    const std::pair<const char*, TWinControl*> exigidos[] = {{"ALIQUOTA_RETENCAO", editor.DBEdit17},
                                                             {"EMPRESA_LOCAL_RETENCAO", editor.DBEdit12},
                                                             {"CODIGO_ESPECIE", editor.DBEdit13},
                                                             {"FORNECEDOR_RETENCAO", editor.DBEdit14},
                                                             {"CONTA", editor.DBEdit15}};
    for (const auto& [campo, foco] : exigidos)
        if (Vazio(item, campo) || (foco == editor.DBEdit17 && Numero(item, campo) == 0))
            RecusaEFoca(
                "Quando marcar o campo \"Gerar Título a Pagar\" na aba Crédito Presumido, é necessário "
                "informar os campos: Alíquota Retenção, Empresa Local, Espécie, Fornecedor e Conta Contábil! ",
                mtError, foco);
}

// A rate with its reduction taken off, as the tax is computed.
double AliquotaEfetiva(double aliquota, double reducao) {
    const long double a = aliquota;
    return static_cast<double>(a - (static_cast<long double>(reducao) / 100) * a);
}

// The ranges hold whatever the destination rate; only the comparison with
// the origin rate needs a destination rate.
void VerificaDifal(TDataSet& item, TF_Grupo_Icms_Item& editor) {
    struct Faixa {
        const char* campo;
        const char* mensagem;
        TWinControl* foco;
    };
    // Each range is checked only when its field is filled. These refusals use mtInformation, not
    // mtError.
    for (const Faixa& faixa :
         {Faixa{"ALIQUOTA_INTERNA_DEST_DIFAL", "O valor do campo alíquota interna destino deve ser entre 0 e 100!",
                editor.edtAliquotaInternaDestino},
          Faixa{"ALIQ_INT_REDUCAO_DEST_DIFAL",
                "O valor do campo alíquota interna redução destino deve ser entre 0 e 100!",
                editor.edtAliquotaInternaReducaoDestino},
          Faixa{"ALIQUOTA_FUNDO_POBREZA_DIFAL", "O valor do campo alíquota fundo pobreza deve ser entre 0 e 100!",
                editor.edtAliquotaFundoPobreza}})
        if (!Vazio(item, faixa.campo) && ForaDaFaixa(Numero(item, faixa.campo)))
            RecusaEFoca(faixa.mensagem, mtInformation, faixa.foco);
    // Without a positive destination rate, the comparison is skipped.
    const double destino = Numero(item, "ALIQUOTA_INTERNA_DEST_DIFAL");
    if (destino <= 0) return;
    // An effective origin rate above the effective destination rate is refused. Example: 12 with
    // no reduction against 18 reduced 50 % (9) is refused. Equal rates pass.
    if (AliquotaEfetiva(Numero(item, "ALIQUOTA"), Numero(item, "REDUCAO")) >
        AliquotaEfetiva(destino, Numero(item, "ALIQ_INT_REDUCAO_DEST_DIFAL")))
        RecusaEFoca("O valor da Alíquota Interna Destino deve ser maior que o valor da Alíquota!", mtInformation,
                    editor.edtAliquotaInternaDestino);
}

void VerificaSimplesNacional(TDataSet& item, TF_Grupo_Icms_Item& editor) {
    // Only for an item flagged with a Simples Nacional exception. The five fields are checked in
    // list order, and the first empty one takes the focus.
    if (Numero(item, "POSSUI_EXCEC_SIMPLES_NACIONAL") != 1) return;
    struct Exigido {
        const char* campo;
        const char* mensagem;
        TWinControl* foco;
    };
    for (const Exigido& exigido :
         {Exigido{"ALIQUOTA_SIMPLES_NACIONAL", "Informar o Alíquota referente a Aba Simples Nacional ! ",
                  editor.edtAliquotaSimplesNacional},
          Exigido{"REDUCAO_SIMPLES_NACIONAL", "Informar o Redução referente a Aba Simples Nacional ! ",
                  editor.edtReducaoSimplesNacional},
          Exigido{"OBSERVACAO_SIMPLES_NACIONAL", "Informar o Observação referente a Aba Simples Nacional ! ",
                  editor.memObsSimplesNacional},
          Exigido{"RETENCAO_SIMPLES_NACIONAL",
                  "Informar a Retenção de Crédito Presumido referente a Aba Simples Nacional ! ",
                  editor.edtRetencaoSimplesNacional},
          Exigido{"PRESUMIDO_SIMPLES_NACIONAL", "Informar o Crédito Presumido referente a Aba Simples Nacional ! ",
                  editor.edtPresumidoSimplesNacional}})
        if (Vazio(item, exigido.campo)) RecusaEFoca(exigido.mensagem, mtError, exigido.foco);
}

// Document type "D" requires a non-blank DAE code. For any other type, a typed code is cleared
// instead of refused.
void VerificaCodigoDae(TDataSet& item, TF_Grupo_Icms_Item& editor) {
    const bool informado = !Trim(Campo(item, "CODIGO_DAE").AsString()).empty();
    if (Campo(item, "TIPO_DOCUMENTO_ICMSST_ANTEC").AsString() == "D") {
        if (informado) return;
        RecusaEFoca("Para o Tipo Documento DAE o Código do DAE deve ser Informado! ", mtError,
                    editor.DBEdit_CODIGO_DAE);
    }
    if (informado) Campo(item, "CODIGO_DAE").Clear();
}

// What a check of the codes reads: an empty value counts as 0.
double NumeroDe(const TLinhaItem& linha, const char* coluna) {
    const Variant valor = linha.Valor(coluna);
    // A null, unassigned or empty-text value reads as 0, so "" and "0" both fail a SemValor check.
    return valor.IsNull() || valor.IsEmpty() || valor.AsString().empty() ? 0 : valor.AsFloat();
}
std::string TextoDe(const TLinhaItem& linha, const char* coluna) { return linha.Valor(coluna).AsString(); }

// The cursor goes to the first of the columns' fields that can take it.
[[noreturn]] void RecusaNaLinha(const TLinhaItem& linha, const std::string& mensagem, const char* coluna,
                                const char* outra = nullptr) {
    // The second field is passed as null when no other column is named.
    RecusaEFoca(mensagem, mtError, {linha.Campo(coluna), outra ? linha.Campo(outra) : nullptr});
}

// The destination and operation nature must be rows of their tables, as
// the order category and the CST are.
void VerificaDestinoENatureza(const TLinhaItem& linha) {
    // Trimmed and upper-cased before the lookup, so " sp " is looked up as "SP".
    const std::string destino = UpperCase(Trim(TextoDe(linha, "DESTINO")));
    if (destino.empty()) RecusaNaLinha(linha, "É necessário informar o Destino!", "DESTINO");
    if (BuscaValorCampo("Tulva_fis.Regiao_UF", "codigo_regiao_uf", "codigo_regiao_uf", "", Variant(destino)).IsNull())
        RecusaNaLinha(linha, "Destino informado não encontrado!", "DESTINO");
    if (TextoDe(linha, "CODIGO_NATUREZA_OPERACAO").empty())
        RecusaNaLinha(linha, "É necessário informar a Natureza de Operação!", "CODIGO_NATUREZA_OPERACAO");
    // The nature of operation is looked up by its numeric value. Text that reads as empty becomes
    // 0.
    if (!TemLinha({"select codigo_natureza_operacao from tulva_mat.natureza_operacao",
                   " where codigo_natureza_operacao = :codigo_natureza_operacao"},
                  {{"codigo_natureza_operacao", NumeroDe(linha, "CODIGO_NATUREZA_OPERACAO")}}))
        RecusaNaLinha(linha, "Natureza de Operação informada não encontrada!", "CODIGO_NATUREZA_OPERACAO");
}

void VerificaCategoria(const TLinhaItem& linha) {
    // Checked only for a category marked new on the line. On failure, the focus returns to the
    // category field when the editor has one, and the post is aborted with no message from here.
    if (!linha.CategoriaNova || VerificaCategoriaPedido(NumeroDe(linha, "SEQUENCIAL_CATEGORIA_PEDIDO"))) return;
    if (TWinControl* campo = linha.Campo("SEQUENCIAL_CATEGORIA_PEDIDO")) VoltaAoCampo(*campo);
    Abort();
}

// A rate or a reduction the CST locks: leaving the CST again clears it.
void VerificaCamposDaCst(const TLinhaItem& linha) {
    const std::string cst = TextoDe(linha, "CODIGO_SITUACAO_TRIBUTARIA");
    // The CST decides which of rate and reduction may be filled. A monophasic CST still allows a
    // rate, because that field holds its ad rem amount.
    const TF_Grupo_Icms_Item::TCamposDaCst permitidos = TF_Grupo_Icms_Item::CamposPermitidosPelaCst(cst);
    const auto recusa = [&](const char* coluna, const char* nome) {
        // The focus goes to the offending field, or to the CST field when the first cannot take
        // it.
        RecusaNaLinha(linha, "Atenção! A Situação Tributária \"" + cst + "\" não permite o campo \"" + nome + "\".",
                      coluna, "CODIGO_SITUACAO_TRIBUTARIA");
    };
    if (!permitidos.aliquota && !VerificaTributacaoMonofasica(cst) && NumeroDe(linha, "ALIQUOTA") != 0)
        recusa("ALIQUOTA", "Alíquota");
    if (!permitidos.reducao && NumeroDe(linha, "REDUCAO") != 0) recusa("REDUCAO", "Redução");
}

// True for an empty value or 0.
bool SemValor(const TLinhaItem& linha, const char* coluna) { return NumeroDe(linha, coluna) == 0; }

}  // namespace

// A blank CST is refused first. A CST whose description column is empty is then refused as not
// found.
void VerificaCstInformada(const TLinhaItem& linha) {
    if (Trim(TextoDe(linha, "CODIGO_SITUACAO_TRIBUTARIA")).empty())
        RecusaNaLinha(linha, "É necessário informar a Situação Tributária do ICMS", "CODIGO_SITUACAO_TRIBUTARIA");
    if (TextoDe(linha, "DESCRICAO_SITUACAO_TRIBUTARIA").empty())
        RecusaNaLinha(linha, kCstNaoEncontrada, "CODIGO_SITUACAO_TRIBUTARIA");
}

// The first refusal stops the chain, so the later checks assume the earlier ones passed.
void VerificaCodigosItem(const TLinhaItem& linha) {
    VerificaDestinoENatureza(linha);
    VerificaCategoria(linha);
    VerificaCstInformada(linha);
    VerificaCamposDaCst(linha);
}

// For monophasic fuel the rate field holds the ad rem amount per litre.
void VerificaSubstituicaoItem(const TLinhaItem& linha) {
    // CSTs compare as exact text, so "2" does not match "002". CSTs 002, 015 and 053 need the ad
    // rem amount, and 061 needs the previously retained ad rem rate. 070, 170, 010 and 110 need
    // both the rate and the destination's internal ICMS rate; any other CST needs nothing here.
    const std::string cst = TextoDe(linha, "CODIGO_SITUACAO_TRIBUTARIA");
    if ((cst == "002" || cst == "015" || cst == "053") && SemValor(linha, "ALIQUOTA"))
        RecusaNaLinha(linha, "Atenção! O campo \"Valor ad rem ICMS\" deve ser informado.", "ALIQUOTA");
    if (cst == "061" && SemValor(linha, "ADREMICMSRET"))
        RecusaNaLinha(linha, "Atenção! O campo \"Alíquota ad rem ICMS Retido anteriormente\" deve ser informado.",
                      "ADREMICMSRET");
    if (cst != "070" && cst != "170" && cst != "010" && cst != "110") return;
    if (SemValor(linha, "ALIQUOTA"))
        RecusaNaLinha(linha, "Atenção! O campo \"Aliquota\" deve ser informado.", "ALIQUOTA");
    if (SemValor(linha, "ICMS_INTERNO"))
        RecusaNaLinha(linha,
                      "Atenção! O campo \"ICMS Interno do Destino\" do grupo \"Parâmetros Substituição Tributária\" "
                      "da aba \"Geral\" deve ser informado.",
                      "ICMS_INTERNO");
}

// Runs the checks in a fixed order: the line's codes, then the fill-ins and the tab rules, then
// the substitution amounts. The line is read from the editor once, before any field is changed.
void TF_Grupo_Icms_Detalhe::Q_Item_Grupo_IcmsBeforePost(TDataSet* DataSet) {
    TDataSet& item = *DataSet;
    TF_Grupo_Icms_Item& editor = *F_Grupo_Icms_Item;
    const TLinhaItem linha = editor.Linha();
    VerificaCodigosItem(linha);
    CompletaEspecieRetencao(item);
    VerificaDescontoIcmsIsento(item, editor);
    // The presumed-credit retention is checked only where the user can reach it.
    const bool retencaoVisivel = PaginaVisivel(editor, *editor.TabSheet1);
    // All three switches must equal 1, besides the tab being reachable.
    if (retencaoVisivel && plano_contas_unificado == 1 && utiliza_credito_presumido == 1)
        VerificaContaCreditoPresumido(item, editor);
    if (utiliza_ICMS_ST_antecipado == 1) VerificaSubstituicaoAntecipada(item, editor);
    if (retencaoVisivel && utiliza_credito_presumido == 1) VerificaTituloCreditoPresumido(item, editor);
    VerificaDifal(item, editor);
    VerificaSimplesNacional(item, editor);
    VerificaCodigoDae(item, editor);
    // DESTINO is stored trimmed but not upper-cased, unlike the value used for its lookup.
    Campo(item, "DESTINO").SetAsString(Trim(Campo(item, "DESTINO").AsString()));
    VerificaSubstituicaoItem(linha);
    // A CST 015 item with a zero destination rate is given 0.3333 before posting.
    if (Campo(item, "CODIGO_SITUACAO_TRIBUTARIA").AsString() == "015" && Numero(item, "ALIQUOTA_DESTINO") == 0)
        Campo(item, "ALIQUOTA_DESTINO").SetValue(0.3333);
}

// Attaches the checks to every post of Q_Item_Grupo_Icms, replacing any BeforePost handler already
// set. It must run before the first post for the checks to apply.
void TF_Grupo_Icms_Detalhe::LigaValidacaoItem() {
    Q_Item_Grupo_Icms->BeforePost = [this](TDataSet* DataSet) { Q_Item_Grupo_IcmsBeforePost(DataSet); };
}
