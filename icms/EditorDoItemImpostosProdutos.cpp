// The row editors of the item editor's lists of aggregated taxes and of
// products outside the price guideline: created with the editor, owned by
// it, and opened by its lists' buttons.

#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_GrupoIcmsItemProdutoPauta.h"
#include "icms/U_Grupo_Icms_Item_Imposto.h"

void TF_Grupo_Icms_Item::LigaImpostosProdutos() {
    // Each editor's buttons open its own row editors, even while a newer
    // editor holds the globals.
    auto* imposto = F_Grupo_Icms_Item_Imposto = new TF_Grupo_Icms_Item_Imposto(this);
    auto* produto = F_GrupoIcmsItemProdutoPauta = new TF_GrupoIcmsItemProdutoPauta(this);
    EditorImposto = {
        [imposto](TQuery*& Lista) { imposto->NovoRegistro(Lista); },
        [imposto](TQuery*& Lista) {
            imposto->LeFormulas(*Lista);
            imposto->AlteraRegistro(Lista);
        },
        [imposto](TQuery*& Lista) { imposto->ExcluiRegistro(Lista); },
    };
    // Products are only added and removed.
    EditorProdutoPauta = {
        [produto](TQuery*& Lista) { produto->NovoRegistro(Lista); },
        nullptr,
        [produto](TQuery*& Lista) { produto->ExcluiRegistro(Lista, true, 0); },
    };
}
