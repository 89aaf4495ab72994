// The accounting inconsistencies' grid and their report.

#include "plugin/U_ProcessarContabilizacaoInconsistencia.h"

#include "framework/LayoutRelatorio.h"
#include "library/LibraryFormat.h"
#include "library/LibraryQuery.h"
#include "library/U_DataModule_Library.h"
#include "library/U_TULVA.h"

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

constexpr const char* kTitulo = "Relação Inconsistências Contabilização";

// A printer with a sheet coming out.
void DesenhaImpressora(TBitmap& glyph) {
    glyph.SetSize(16, 16);
    TCanvas canvas(glyph);
    const TColor cinza = RGB(0x8A, 0x97, 0xA8);
    auto retangulo = [&canvas](TColor cor, double left, double top, double right, double bottom, double radius) {
        canvas.Brush().SetColor(cor);
        canvas.RoundRect(left, top, right, bottom, radius);
    };
    retangulo(cinza, 4, 1, 12, 6, 0.5);
    retangulo(clWhite, 5, 2, 11, 6, 0);
    retangulo(RGB(0x1F, 0x3A, 0x68), 1, 5, 15, 12, 1.5);
    canvas.Brush().SetColor(RGB(0x7C, 0xD6, 0x7C));
    canvas.Ellipse(12.5, 7.5, 0.9, 0.9);
    retangulo(cinza, 4, 10, 12, 15, 0.5);
    retangulo(clWhite, 5, 10, 11, 14, 0);
    retangulo(cinza, 6, 11.5, 10, 12, 0);
}

struct Coluna {
    TcxGridDBColumn* TF_ProcessarContabilizacaoInconsistencia::*membro;
    const char* campo;
    const char* titulo;
    int largura;
};

// The description takes what the others leave of the grid's width, less
// room for a vertical scroll bar.
constexpr int kLarguraDescricao = 370;

constexpr Coluna kColunas[] = {
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1CODIGO_EMPRESA, "CODIGO_EMPRESA", "Empresa", 76},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1DATA, "DATA", "Data", 80},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1CHAVE, "CHAVE", "Chave", 69},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1ESPECIE, "ESPECIE", "Espécie", 126},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1DOCUMENTO, "DOCUMENTO", "Documento", 146},
    {&TF_ProcessarContabilizacaoInconsistencia::cxGrid1DBTableView1DESCRICAO, "DESCRICAO", "Descrição",
     kLarguraDescricao},
};

// ------------------------------------------------------------------ report

void Linha(TppBand* band, double top, double width) {
    auto* line = new TppLine(band);
    line->SetBounds(0, top, width, 0.5);
    line->SetPosition(lpTop);
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(TComponent* AOwner)
    : TF_Single_Form5(AOwner, InheritedForm) {
    SetFormName(*this, "F_ProcessarContabilizacaoInconsistencia");
    SetCaption("Inconsistências Contábeis");
    SetBorderIcons(biSystemMenu | biMinimize | biMaximize);
    SetClientWidth(885);
    SetClientHeight(560);

    ToolButton1 = AddToolBarDivider(*this, *ToolBar1, "ToolButton1");

    B_Imprime = AddToolBarButton(*this, *ToolBar1, "B_Imprime", "&Imprime", "Imprimir o relatório", 80);
    DesenhaImpressora(B_Imprime->Glyph());
    B_Imprime->SetLayout(blGlyphLeft);
    B_Imprime->OnClick = [this](TObject* Sender) { B_ImprimeClick(Sender); };

    Q_Inconsistencia =
        MakeQuery(*this, "Q_Inconsistencia", "Data_Base",
                  {"select i.*,", "       substr(i.descricao_erro, 1, 250) descricao",
                   "  from tulva_fis.inconsistencia_contabilizacao i", "order by i.data,", "         i.especie", " "});
    DS_Inconsistencia = MakeDataSource(*this, "DS_Inconsistencia", Q_Inconsistencia);

    CriaGrade();
    CriaRelatorio();

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    Q_Inconsistencia->Open();
    DoCreate();
}

void TF_ProcessarContabilizacaoInconsistencia::CriaGrade() {
    cxGrid1 = MakeControl<TcxGrid>(*this, this, "cxGrid1");
    cxGrid1->SetAlign(alClient);
    cxGrid1->SetTabStop(true);
    if (DataModule_Library) cxGrid1->SetLocalizer(DataModule_Library->cxLocalizer);

    cxGrid1DBTableView1 = new TcxGridDBTableView(this);
    cxGrid1DBTableView1->SetName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->DataController().SetDataSource(DS_Inconsistencia);
    cxGrid1DBTableView1->OptionsView().SetFooter(true);
    for (const Coluna& coluna : kColunas) {
        TcxGridDBColumn* column = cxGrid1DBTableView1->CreateColumn();
        column->SetName(std::string("cxGrid1DBTableView1") + coluna.campo);
        column->SetCaption(coluna.titulo);
        column->DataBinding().SetFieldName(coluna.campo);
        column->SetWidth(coluna.largura);
        column->SetHeaderAlignmentHorz(taCenter);
        this->*coluna.membro = column;
    }
    cxGrid1DBTableView1->DataController().Summary().FooterSummaryItems().Add(cxGrid1DBTableView1CODIGO_EMPRESA, skCount,
                                                                             "Total:,0");

    cxGrid1Level1 = cxGrid1->Levels().Add();
    cxGrid1Level1->SetName("cxGrid1Level1");
    cxGrid1Level1->SetGridView(cxGrid1DBTableView1);
}

void TF_ProcessarContabilizacaoInconsistencia::CriaRelatorio() {
    Q_Relatorio = new TppBDEPipeline(this);
    Q_Relatorio->SetName("Q_Relatorio");
    Q_Relatorio->SetDataSource(DS_Inconsistencia);

    Relatorio = new TppReport(this);
    Relatorio->SetName("Relatorio");
    Relatorio->SetDataPipeline(Q_Relatorio);
    TppPrinterSetup& setup = Relatorio->PrinterSetup();
    setup.Orientation = poPortrait;
    setup.MarginLeft = setup.MarginRight = setup.MarginTop = 6.35;
    setup.MarginBottom = 19.05;
    setup.DocumentName = kTitulo;
    Relatorio->BeforePrint = [this](TObject* Sender) { RelatorioBeforePrint(Sender); };
    const double largura = setup.PageWidth() - setup.MarginLeft - setup.MarginRight;

    TppBand* header = Relatorio->HeaderBand();
    header->SetHeight(38.1);
    Rotulo(header, kTitulo, {97, 3, 100, 6.5}, Fonte(14, true), taRightJustify);
    Linha(header, 11.5, largura);
    Rotulo(header, "Empresa:", {0, 14.5, 15, 4.5}, Fonte(9, false, true));
    pplbEmpresa = Rotulo(header, "-", {15.6, 14.5, 120, 4.5}, Fonte(9));
    pplbEmpresa->SetName("pplbEmpresa");
    Rotulo(header, "Período:", {0, 20, 15, 4.5}, Fonte(9, false, true));
    pplbPeriodo = Rotulo(header, "-", {15.6, 20, 120, 4.5}, Fonte(9));
    pplbPeriodo->SetName("pplbPeriodo");
    Linha(header, 29.5, largura);
    for (const auto& [titulo, left] : {std::pair{"Empresa", 0.8},
                                       {"Data", 13.2},
                                       {"Chave", 40.2},
                                       {"Espécie", 49.5},
                                       {"Documento", 86.5},
                                       {"Descrição", 108.0}})
        Rotulo(header, titulo, {left, 31, 25, 4}, Fonte(8));
    Linha(header, 36, largura);

    TppBand* detail = Relatorio->DetailBand();
    detail->SetPrintHeight(phDynamic);
    detail->SetHeight(4.5);
    Campo(detail, Q_Relatorio, "CODIGO_EMPRESA", {0.5, 0.5, 11.1, 3.8}, taRightJustify);
    Campo(detail, Q_Relatorio, "DATA", {13.2, 0.5, 17.5, 3.8});
    Campo(detail, Q_Relatorio, "CHAVE", {31.0, 0.5, 17.4, 3.8}, taRightJustify);
    Campo(detail, Q_Relatorio, "ESPECIE", {49.2, 0.5, 36.8, 3.8});
    Campo(detail, Q_Relatorio, "DOCUMENTO", {86.5, 0.5, 21, 3.8});
    Campo<TppDBMemo>(detail, Q_Relatorio, "DESCRICAO_ERRO", {108.0, 0.5, 85.5, 3.8})->SetStretch(true);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(TObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().AsFloat());
    sPeriodoContabil =
        DateToStr(DataServidor(), LibraryFormatSettings()) + " a " + DateToStr(DataServidor(), LibraryFormatSettings());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(TObject* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(TObject*) {
    Relatorio->SetDeviceType(dtPrinter);
    Relatorio->Print();
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(TObject*) {
    pplbEmpresa->SetCaption(sEmpresaContabil);
    pplbPeriodo->SetCaption(sPeriodoContabil);
}
