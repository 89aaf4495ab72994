// The form that adds a product outside the price guideline: its product
// look-up, limited to the item's group.

#include "icms/U_GrupoIcmsItemProdutoPauta.h"

#include "framework/C_PesquisaGlobal5.h"
#include "icms/GeometriaLinhaDoItem.h"
#include "icms/U_Grupo_Icms_Item.h"
#include "library/U_TULVA.h"
#include "platform/rtl/SysUtils.h"

TF_GrupoIcmsItemProdutoPauta* F_GrupoIcmsItemProdutoPauta = nullptr;

namespace {

using P = TF_GrupoIcmsItemProdutoPauta;

// clang-format off
const layout::TCodigo<P> kProduto[] = {
    {&P::edtProduto, "edtProduto", "CODIGO_PRODUTO", 8, "Produto", 8, 60, 90, &P::btnProduto, "btnProduto", &P::txtProduto, "txtProduto", "DESCRICAO_PRODUTO", 294, {}, &P::lblProduto, "lblProduto"},
};
// clang-format on

}  // namespace

TF_GrupoIcmsItemProdutoPauta::TF_GrupoIcmsItemProdutoPauta(TF_Grupo_Icms_Item* AOwner)
    : TF_DetailGrid5(AOwner, InheritedForm), item_(*AOwner) {
    SetFormName(*this, "F_GrupoIcmsItemProdutoPauta");
    SetCaption("Detalhes Produtos que não incide sobre a Pauta");
    SetClientWidth(430);
    SetClientHeight(100);

    layout::TConstrutor<P>(*this, AOwner->DS_ItemProdutosPauta, kGeometriaLinhaDoItem).Codigos(this, kProduto);

    edtProduto->OnChange = [this](TObject* Sender) { edtProdutoChange(Sender); };
    edtProduto->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        edtProdutoKeyDown(Sender, Key, Shift);
    };
    btnProduto->OnClick = [this](TObject* Sender) { btnProdutoClick(Sender); };
    SetActiveControl(edtProduto);
    DoCreate();
}

TF_GrupoIcmsItemProdutoPauta::~TF_GrupoIcmsItemProdutoPauta() {
    if (F_GrupoIcmsItemProdutoPauta == this) F_GrupoIcmsItemProdutoPauta = nullptr;
}

std::string TF_GrupoIcmsItemProdutoPauta::GrupoDoItem() const {
    return IntToStr(item_.MainTable->FieldByName("SEQUENCIAL_GRUPO_ICMS")->AsInteger());
}

void TF_GrupoIcmsItemProdutoPauta::edtProdutoChange(TObject*) {
    TQuery& produtos = *item_.Q_ItemProdutosPauta;
    const std::string codigo = edtProduto->Text();
    if (codigo.empty() || (produtos.State() != dsEdit && produtos.State() != dsInsert)) return;
    produtos.FieldByName("descricao_produto")
        ->SetValue(BuscaValorCampo("Tulva_ven.produto", "descricao", "codigo_produto",
                                   "sequencial_grupo_icms = " + GrupoDoItem(), Variant(codigo)));
}

void TF_GrupoIcmsItemProdutoPauta::edtProdutoKeyDown(TObject*, Word& Key, TShiftState) {
    if (Key == VK_F3) btnProduto->Click();
}

void TF_GrupoIcmsItemProdutoPauta::btnProdutoClick(TObject*) {
    edtProduto->SetFocus();
    const Variant escolhido = PesquisaGlobal5().Open(
        "SELECT /*PRG# 8373*/ Descricao \"Descrição\", Codigo_Produto \"Código\"   FROM TULVA_VEN.Produto P "
        "WHERE SEQUENCIAL_GRUPO_ICMS = " +
            GrupoDoItem() + " ORDER BY P.DESCRICAO",
        2, 1, 3, pgWordSearch, "");
    if (escolhido.IsNull()) return;
    // The edit shows the code, and its change fills the description.
    item_.Q_ItemProdutosPauta->FieldByName("CODIGO_PRODUTO")->SetValue(escolhido);
}
