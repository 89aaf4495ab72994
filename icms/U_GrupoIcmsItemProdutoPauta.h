#pragma once

// A product of the item's group added to the item's list of products that
// are not taxed on the price guideline. The item editor owns the form and
// shows it over that list for each product added.

#include "framework/C_DetailGrid5.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/StdCtrls.h"

#include <string>

class TF_Grupo_Icms_Item;

class TF_GrupoIcmsItemProdutoPauta : public TF_DetailGrid5 {
public:
    explicit TF_GrupoIcmsItemProdutoPauta(TF_Grupo_Icms_Item* AOwner);
    ~TF_GrupoIcmsItemProdutoPauta() override;

    TLabel* lblProduto;
    TDBEdit* edtProduto;
    TSpeedButton* btnProduto;
    TDBText* txtProduto;

    void edtProdutoChange(TObject* Sender);
    void edtProdutoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void btnProdutoClick(TObject* Sender);

private:
    // The ICMS group of the item being edited, as SQL text.
    std::string GrupoDoItem() const;

    TF_Grupo_Icms_Item& item_;
};

extern TF_GrupoIcmsItemProdutoPauta* F_GrupoIcmsItemProdutoPauta;
