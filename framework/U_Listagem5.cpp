// The fifth generation's listing made from a data grid or a grid-suite view.

#include "framework/U_Listagem5.h"

#include "framework/ColunaDaListagem.h"
#include "framework/FormFrame.h"

TF_Listagem5* F_Listagem5 = nullptr;

namespace {

TFieldType TipoDoCampo(const TField* field) { return field ? field->DataType() : ftUnknown; }

}  // namespace

TF_Listagem5::TF_Listagem5(TComponent* AOwner) : TF_Relatorio_Default5(AOwner) {
    SetFormName(*this, "F_Listagem5");
    QRBand2->SetHeight(66);
    QRLabel1->SetTop(40);
    QRImage1->SetHeight(61);
    QRShape2->SetTop(61);
    QRShape2->SetEnabled(false);
    for (TQRPrintable* item :
         std::initializer_list<TQRPrintable*>{QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        item->SetTop(4);
    QRLabel5->SetLeft(393);
    QRSysData1->SetLeft(451);
    ShapeRodape->SetEnabled(false);

    DetailBand1 = new TQRBand(this, rbDetail);
    DetailBand1->SetName("DetailBand1");
    DetailBand1->SetHeight(17);
    DetailBand1->SetColor(clWhite);
    ColumnHeaderBand1 = new TQRBand(this, rbColumnHeader);
    ColumnHeaderBand1->SetName("ColumnHeaderBand1");
    ColumnHeaderBand1->SetHeight(20);
    ColumnHeaderBand1->SetColor(clSilver);
}

void TF_Listagem5::CriaRelatorio(TDBGrid* Grid) {
    SetDataSet(Grid->DataSource() ? Grid->DataSource()->DataSet() : nullptr);
    if (!DataSet()) return;
    for (int i = 0; i < Grid->Columns().Count(); ++i) AdicionaColuna(Grid->Columns()[i]);
}

void TF_Listagem5::CriaRelatorio(TcxGridDBTableView* Grid) {
    SetDataSet(Grid->DataController().DataSet());
    if (!DataSet()) return;
    for (int i = 0; i < Grid->ColumnCount(); ++i) AdicionaColuna(Grid->Columns(i));
}

void TF_Listagem5::CriaRelatorio(TcxGridDBBandedTableView* Grid) {
    SetDataSet(Grid->DataController().DataSet());
    if (!DataSet()) return;
    for (int i = 0; i < Grid->ColumnCount(); ++i)
        if (Grid->Columns(i)->Visible()) AdicionaColuna(Grid->Columns(i));
}

void TF_Listagem5::AdicionaColuna(TColumn* Column) {
    AdicionaColuna(Column->Title().Caption(), Column->Width(), Column->FieldName(),
                   CampoNumericoGrade(TipoDoCampo(Column->Field())));
}

void TF_Listagem5::AdicionaColuna(TcxGridDBColumn* Column) {
    AdicionaColuna(Column->Caption(), Column->Width(), Column->DataBinding().FieldName(),
                   CampoNumericoVisao(TipoDoCampo(Column->DataBinding().Field())));
}

void TF_Listagem5::AdicionaColuna(const std::string& Titulo, int Largura, const std::string& Campo, bool Numerico) {
    const TAlignment alinhamento = Numerico ? taRightJustify : taLeftJustify;
    AdicionaColunaListagem({*this, *ColumnHeaderBand1, *DetailBand1, {QRLabel5, QRSysData1, QRLabel6, QRSysData2}},
                           {Titulo, Largura, Campo, alinhamento, alinhamento});
}
