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

void TF_Grupo_Icms_Item::B_PesquisaClick(TObject* Sender) { UsaCodigo(DBEdit2, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::b_destinoClick(TObject* Sender) { UsaCodigo(DBEdit4, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::b_categoriaClick(TObject* Sender) { UsaCodigo(DBEdit1, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::b_tributariaClick(TObject* Sender) { UsaCodigo(DBEdit3, TUsoCodigo::Pesquisa, Sender); }
void TF_Grupo_Icms_Item::btnCSTSimplesNacionalClick(TObject* Sender) {
    UsaCodigo(edtCSTSimplesNacional, TUsoCodigo::Pesquisa, Sender);
}
void TF_Grupo_Icms_Item::btn_CST_CONSUMIDOR_FINALClick(TObject* Sender) {
    UsaCodigo(edt_CST_CONSUMIDOR_FINAL, TUsoCodigo::Pesquisa, Sender);
}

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

void TF_Grupo_Icms_Item::DBEdit2Exit(TObject* Sender) { UsaCodigo(DBEdit2, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::DBEdit4Exit(TObject* Sender) { UsaCodigo(DBEdit4, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::DBEdit1Exit(TObject* Sender) { UsaCodigo(DBEdit1, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::DBEdit3Exit(TObject* Sender) { UsaCodigo(DBEdit3, TUsoCodigo::Saida, Sender); }
void TF_Grupo_Icms_Item::edtCSTSimplesNacionalExit(TObject* Sender) {
    UsaCodigo(edtCSTSimplesNacional, TUsoCodigo::Saida, Sender);
}
void TF_Grupo_Icms_Item::edt_CST_CONSUMIDOR_FINALExit(TObject* Sender) {
    UsaCodigo(edt_CST_CONSUMIDOR_FINAL, TUsoCodigo::Saida, Sender);
}
