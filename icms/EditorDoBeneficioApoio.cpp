// The fiscal-benefit form's shared helpers: panels and groups, a field's
// refusal, F3, and the company and account checks.

#include "icms/EditorDoBeneficioApoio.h"

#include "icms/ContasDoNumero.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"

namespace beneficio_apoio {

// Shown by DBEdit12Exit when the local company fails EmpresaPermitida; the code typed stays and
// only NOME_EMPRESA is cleared.
const char* const kEmpresaNaoPermitida = "Empresa não permitida para o usuário.";
// Shown by DBEdit15Exit when CONTA_CONTABIL_RETENCAO is still null after the account number has
// been resolved to a key.
const char* const kContaNaoCadastrada = "Conta Contábil não cadastrada para a Empresa.";
const char* const kPagarRetencaoSemCreditoPresumido =
    "A configuração não utiliza Crédito Presumido: o Título Pagar Retenção não pode ser gerado.";

// Null while F_Grupo_Icms_Item is null. Otherwise it is that form's DS_BeneficioFiscal, so the
// controls built here edit the same benefit rows the item form holds.
TDataSource* FonteDosBeneficios() { return F_Grupo_Icms_Item ? F_Grupo_Icms_Item->DS_BeneficioFiscal : nullptr; }

// The bounds are set before SetAlign so the height survives alTop or alBottom, while the top only
// ranks panels of one side. BuildRetencao passes alBottom, 196 and 800, giving a 640 by 196 panel.
TPanel* Painel(TCustomForm& form, const std::string& name, TAlign align, int height, int top) {
    auto* painel = MakeControl<TPanel>(form, &form, name);
    painel->SetCaption("");
    painel->SetBevelOuter(bvNone);
    painel->SetBounds(0, top, kLarguraForm, height);
    painel->SetAlign(align);
    return painel;
}

// The group is inset 6 on each side and 2 from the top and is 6 shorter than its panel. The
// panel's height is read now, so the panel must already have its bounds: for 196 the group is 628
// by 190.
TGroupBox* Grupo(TCustomForm& form, TPanel& painel, const std::string& name, const std::string& caption) {
    auto* grupo = MakeControl<TGroupBox>(form, &painel, name);
    grupo->SetCaption(caption);
    grupo->SetBounds(6, 2, kLarguraForm - 12, painel.Height() - 6);
    return grupo;
}

// A 24 by 22 look-up button, the same size as kGeometriaBeneficio's botaoLargura and botaoAltura.
// It has no caption, and ShowHint is switched on so its hint can appear.
TSpeedButton* BotaoImagem(TCustomForm& form, TWinControl& parent, const std::string& name, int left, int top,
                          TGlyphPesquisa glyph) {
    TSpeedButton* botao = BuildBotaoPesquisa(form, parent, name, "", 24, glyph);
    botao->SetBounds(left, top, 24, 22);
    botao->SetShowHint(true);
    return botao;
}

// Any other state, such as browsing or a closed dataset, gives false, and the exit checks that
// call this then change nothing.
bool EmEdicao(const TDataSet& linha) { return linha.State() == dsEdit || linha.State() == dsInsert; }

// Any key but F3 is ignored, and so is a disabled field, such as the retention codes while their
// check box is off. Click runs the button's own OnClick, so F3 and the mouse take the same look-up
// path.
void PesquisaPorF3(Word key, const TWinControl& edit, TSpeedButton& botao) {
    if (key == VK_F3 && edit.Enabled()) botao.Click();
}

// A new query runs on each call; the company code is bound as a float and counts as permitted when
// tulva.empresas_permitidas has a row for it.
bool EmpresaPermitida(double codigoEmpresa) {
    auto permitida = QueryOn("Data_Base", {"select codigo_empresa", "  from tulva.empresas_permitidas",
                                           " where codigo_empresa = :codigo_empresa"});
    permitida->ParamByName("codigo_empresa")->SetAsFloat(codigoEmpresa);
    permitida->Open();
    return !permitida->IsEmpty();
}

// The database takes no "(+)" outer join: the cost object is joined the
// standard way.
std::unique_ptr<TQuery> ContaDaEmpresaAtual(TComponent& owner, double conta, const Variant& empresaPreferida) {
    // For each account with the number, the inner select counts its linked cost objects and gives
    // the object's code only when the count is exactly 1 (DECODE on 1, else NULL). The LEFT JOIN
    // then adds that object's descricao, or null. Accounts qualify when they belong to the current
    // company, or to a company whose filial row names the current company in
    // codigo_empresa_filial.
    auto query =
        QueryOn("Data_Base",
                {"SELECT Tmp.*                                                                                ",
                 " ,   o.descricao                                                                            ",
                 " FROM(SELECT c.conta                                                                        ",
                 "         ,   c.possui_centro_custo                                                          ",
                 "         ,   (SELECT COUNT(1)                                                               ",
                 "                FROM tulva_fis.conta_contabil_objeto_custo co                               ",
                 "               WHERE co.codigo_conta_contabil = c.codigo_conta_contabil                     ",
                 "              ) possui_objeto_custo                                                         ",
                 "        ,     decode((SELECT COUNT(1)                                                       ",
                 "                        FROM tulva_fis.conta_contabil_objeto_custo co                       ",
                 "                       WHERE co.codigo_conta_contabil = c.codigo_conta_contabil             ",
                 "                      ),1,(SELECT co.codigo_objeto_custo                                    ",
                 "                             FROM tulva_fis.conta_contabil_objeto_custo co                  ",
                 "                            WHERE co.codigo_conta_contabil = c.codigo_conta_contabil        ",
                 "                           ),NULL                                                           ",
                 "                    ) codigo_objeto_custo                                                   ",
                 "        ,    c.codigo_conta_contabil                                                        ",
                 "        ,    c.codigo_empresa                                                               ",
                 "      FROM tulva_fis.conta_contabil c                                                       ",
                 "     WHERE c.conta = :conta                                                                 ",
                 "       AND ((c.codigo_empresa = :codigo_empresa) OR                                         ",
                 "                    (codigo_empresa IN (SELECT e.codigo_empresa                             ",
                 "                                          FROM tulva_fis.filial e                           ",
                 "                                         WHERE e.codigo_empresa_filial = :codigo_empresa))) ",
                 "    )tmp                                                                                    ",
                 "  LEFT JOIN tulva_ger.objeto_custo o                                                        ",
                 "    ON tmp.codigo_objeto_custo = o.codigo_objeto_custo                                      ",
                 kOrdemDasContasDoNumero},
                &owner);
    // :codigo_empresa serves both the filter and the second rank of kOrdemDasContasDoNumero.
    // :empresa_preferida must be bound before Open, because the ORDER BY reads it.
    query->ParamByName("conta")->SetAsFloat(conta);
    query->ParamByName("codigo_empresa")->SetValue(EmpresaAtual());
    LigaEmpresaPreferida(*query, empresaPreferida);
    // After Open the cursor is on the first row of the order; ContaEscolhida moves it to the kept
    // key when that key is among the rows.
    query->Open();
    return query;
}

}  // namespace beneficio_apoio
