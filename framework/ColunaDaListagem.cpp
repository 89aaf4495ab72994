// Placing a listing's column on its report's bands, turning the page to
// landscape when it no longer fits.

#include "framework/ColunaDaListagem.h"

namespace {

// How far the footer's right-hand items move when the page turns to
// landscape: the difference of the two printable widths.
constexpr int kDeslocamentoPaisagem = 328;

bool PassaDaBanda(const TQRPrintable& printable, const TQRBand& band) {
    return printable.Left() + printable.Width() > band.Width();
}

}  // namespace

void AdicionaColunaListagem(const TBandasListagem& bandas, const TColunaListagem& coluna) {
    auto* titulo = bandas.Cabecalho.AddPrintable<TQRLabel>();
    titulo->SetCaption(coluna.Titulo);
    titulo->SetWidth(coluna.Largura);
    titulo->SetAutoSize(false);
    titulo->Font().SetStyle(titulo->Font().Style() | fsBold);
    titulo->SetTransparent(true);
    titulo->SetAlignment(coluna.AlinhamentoTitulo);

    auto* dado = bandas.Detalhe.AddPrintable<TQRDBText>();
    dado->SetAutoSize(false);
    dado->SetDataSet(bandas.Relatorio.DataSet());
    dado->SetDataField(coluna.Campo);
    dado->SetWidth(titulo->Width());
    dado->SetLeft(titulo->Left());
    dado->SetAlignment(coluna.AlinhamentoDado);

    if (PassaDaBanda(*dado, bandas.Detalhe) && bandas.Relatorio.Page().Orientation() == poPortrait) {
        bandas.Relatorio.Page().SetOrientation(poLandscape);
        for (TQRPrintable* item : bandas.RodapeDireito) item->SetLeft(item->Left() + kDeslocamentoPaisagem);
    }
    if (PassaDaBanda(*dado, bandas.Detalhe)) {
        delete titulo;
        delete dado;
    }
}

bool CampoNumericoGrade(TFieldType tipo) {
    switch (tipo) {
        case ftSmallint:
        case ftInteger:
        case ftWord:
        case ftFloat:
        case ftCurrency:
        case ftBCD: return true;
        default: return false;
    }
}

bool CampoNumericoVisao(TFieldType tipo) { return CampoNumericoGrade(tipo) || tipo == ftString || tipo == ftDateTime; }
