// The first generation's listing made from a data grid's visible columns.

#include "framework/U_Listagem.h"

#include "framework/ColunaDaListagem.h"
#include "framework/FormFrame.h"

TF_Listagem* F_Listagem = nullptr;

TF_Listagem::TF_Listagem(TComponent* AOwner) : TF_Relatorio_Default(AOwner) {
    SetFormName(*this, "F_Listagem");
    QRBand2->SetHeight(49);
    QRImage1->SetHeight(41);
    QRShape1->SetTop(43);
    QRShape1->SetEnabled(false);
    QRShape2->SetEnabled(false);
    QRLabel4->SetLeft(-2);
    QRLabel5->SetLeft(435);
    QRSysData1->SetLeft(496);
    QRLabel6->SetLeft(624);
    QRSysData2->SetLeft(676);
    QRSysData2->SetWidth(42);
    QRSysData2->SetAlignToBand(false);

    ColumnHeaderBand1 = new TQRBand(this, rbColumnHeader);
    ColumnHeaderBand1->SetName("ColumnHeaderBand1");
    ColumnHeaderBand1->SetHeight(18);
    ColumnHeaderBand1->SetColor(clSilver);
    DetailBand1 = new TQRBand(this, rbDetail);
    DetailBand1->SetName("DetailBand1");
    DetailBand1->SetHeight(14);
    DetailBand1->SetColor(clWhite);
}

void TF_Listagem::CriaRelatorio(TDBGrid* Grid) {
    SetDataSet(Grid->DataSource() ? Grid->DataSource()->DataSet() : nullptr);
    if (!DataSet()) return;
    for (int i = 0; i < Grid->Columns().Count(); ++i)
        if (Grid->Columns()[i]->Visible()) AdicionaColuna(Grid->Columns()[i]);
}

void TF_Listagem::AdicionaColuna(TColumn* Column) {
    AdicionaColunaListagem({*this, *ColumnHeaderBand1, *DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}},
                           {Column->Title().Caption(), Column->Width(), Column->FieldName(),
                            Column->Title().Alignment(), Column->Alignment()});
}
