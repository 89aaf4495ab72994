#pragma once

// The fifth generation's listing: a report built at run time from a data
// grid (every column) or from one of the grid suite's views (every column of
// a table view, the visible ones of a banded view), numbers right-aligned.

#include "framework/U_Relatorio_Default5.h"
#include "platform/dx/cxGridDBBandedTableView.h"
#include "platform/vcl/DBGrids.h"

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
    explicit TF_Listagem5(TComponent* AOwner);

    TQRBand* DetailBand1;
    TQRBand* ColumnHeaderBand1;

    void CriaRelatorio(TDBGrid* Grid);
    void CriaRelatorio(TcxGridDBTableView* Grid);
    void CriaRelatorio(TcxGridDBBandedTableView* Grid);

private:
    void AdicionaColuna(TColumn* Column);
    void AdicionaColuna(TcxGridDBColumn* Column);
    void AdicionaColuna(const std::string& Titulo, int Largura, const std::string& Campo, bool Numerico);
};

extern TF_Listagem5* F_Listagem5;
