// The row editors of the item editor's lists of aggregated taxes and of
// products outside the price guideline: created with the editor, owned by
// it, and opened by its lists' buttons.

#include "icms/U_Grupo_Icms_Item.h"
#include "icms/U_GrupoIcmsItemProdutoPauta.h"
#include "icms/U_Grupo_Icms_Item_Imposto.h"

void TF_Grupo_Icms_Item::LigaImpostosProdutos() {
    F_Grupo_Icms_Item_Imposto = new TF_Grupo_Icms_Item_Imposto(this);
    F_GrupoIcmsItemProdutoPauta = new TF_GrupoIcmsItemProdutoPauta(this);
    EditorImposto = {
        [](TQuery*& Lista) { F_Grupo_Icms_Item_Imposto->NovoRegistro(Lista); },
        [](TQuery*& Lista) { F_Grupo_Icms_Item_Imposto->AlteraRegistro(Lista); },
        [](TQuery*& Lista) { F_Grupo_Icms_Item_Imposto->ExcluiRegistro(Lista); },
    };
    // Products are only added and removed.
    EditorProdutoPauta = {
        [](TQuery*& Lista) { F_GrupoIcmsItemProdutoPauta->NovoRegistro(Lista); },
        nullptr,
        [](TQuery*& Lista) { F_GrupoIcmsItemProdutoPauta->ExcluiRegistro(Lista, true, 0); },
    };
}
