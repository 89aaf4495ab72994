#pragma once

// How both listings add a grid column to their report: a header label on the
// column-header band and a data field under it on the detail band, side by
// side; the page turns to landscape (the footer following it) for the first
// column that does not fit in portrait, and a column that does not fit
// even then is left out.

#include "platform/report/qrReport.h"

#include <array>
#include <string>

struct TColunaListagem {
    std::string Titulo;
    int Largura;
    std::string Campo;
    TAlignment AlinhamentoTitulo;
    TAlignment AlinhamentoDado;
};

struct TBandasListagem {
    TQuickRep& Relatorio;
    TQRBand& Cabecalho;
    TQRBand& Detalhe;
    // The footer items that stay at the right of the page: QRLabel5,
    // QRSysData1, QRLabel6, QRSysData2.
    std::array<TQRPrintable*, 4> RodapeDireito;
};

void AdicionaColunaListagem(const TBandasListagem& bandas, const TColunaListagem& coluna);

// Whether a field of the type counts as a number for the fifth generation's
// alignment: the data grid's numeric types, and for the grid suite's views
// also text and date-time (as the listing has always aligned them).
bool CampoNumericoGrade(TFieldType tipo);
bool CampoNumericoVisao(TFieldType tipo);
