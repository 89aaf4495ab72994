#pragma once

// The first generation's listing: a report built at run time from a data
// grid, one header label and one data field per visible column.

#include "framework/U_Relatorio_Default.h"
#include "platform/vcl/DBGrids.h"

class TF_Listagem : public TF_Relatorio_Default {
public:
    explicit TF_Listagem(TComponent* AOwner);

    TQRBand* ColumnHeaderBand1;
    TQRBand* DetailBand1;

    void CriaRelatorio(TDBGrid* Grid);

private:
    void AdicionaColuna(TColumn* Column);
};

extern TF_Listagem* F_Listagem;
