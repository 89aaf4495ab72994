// The item editor's look-up buttons and exit checks of its header and
// tax-situation codes; their look-ups, descriptions and refusals stand in
// their layout rows, and the rules that follow are the applier's.

#include "icms/U_Grupo_Icms_Item.h"

#include "framework/C_PesquisaGlobal.h"

#include <string>
#include <vector>

void TF_Grupo_Icms_Item::LigaPesquisas() {
    SpB_TributacaoMonofasica->OnClick = [this](TObject* s) { SpB_TributacaoMonofasicaClick(s); };
}

Variant TF_Grupo_Icms_Item::EscolheNaPesquisa(const std::vector<std::string>& linhas, int coluna) {
    TF_PesquisaGlobal& dialogo = PesquisaGlobal();
    dialogo.Query->Close();
    dialogo.Query->SQL()->Clear();
    for (const std::string& linha : linhas) dialogo.Query->SQL()->Add(linha);
    dialogo.ResultField = coluna;
    dialogo.WordSearch = false;
    return dialogo.Open();
}

// ------------------------------------------------------------------ buttons

TULVA_HANDLER_DE_CODIGO(B_PesquisaClick)
TULVA_HANDLER_DE_CODIGO(b_destinoClick)
TULVA_HANDLER_DE_CODIGO(b_categoriaClick)
TULVA_HANDLER_DE_CODIGO(b_tributariaClick)
TULVA_HANDLER_DE_CODIGO(btnCSTSimplesNacionalClick)
TULVA_HANDLER_DE_CODIGO(btn_CST_CONSUMIDOR_FINALClick)

// The per-litre amounts of the monophasic fuels in force today; the amount
// is the rate of these CSTs, and no rule follows from it.
void TF_Grupo_Icms_Item::SpB_TributacaoMonofasicaClick(TObject*) {
    const Variant valor = EscolheNaPesquisa(
        {"select c.adrem_icms \"Valor ad rem ICMS por litro\"", "from tulva_fis.combustiveis_trib_monofasic c",
         "where trunc(sysdate) between trunc(nvl(c.inicio_vigencia, sysdate)) and "
         "trunc(nvl(c.fim_vigencia, sysdate))",
         "and c.unidade_tributavel = 'L' ", "group by c.adrem_icms "},
        1);
    if (valor.IsNull()) return;
    MainTable->FieldByName("ALIQUOTA")->SetAsFloat(valor.AsFloat());
}

// -------------------------------------------------------------------- exits

TULVA_HANDLER_DE_CODIGO(DBEdit2Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit4Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit1Exit)
TULVA_HANDLER_DE_CODIGO(DBEdit3Exit)
TULVA_HANDLER_DE_CODIGO(edtCSTSimplesNacionalExit)
TULVA_HANDLER_DE_CODIGO(edt_CST_CONSUMIDOR_FINALExit)
