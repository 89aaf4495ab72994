// The conference report of a tax group: every item of the group, grouped by
// group and destination, with its aggregated taxes under it, previewed and
// printed from the group form.

#include "framework/LayoutRelatorio.h"
#include "framework/U_Preview.h"
#include "icms/U_Grupo_Icms_Detalhe.h"
#include "library/LibraryQuery.h"
#include "library/U_TULVA.h"

#include <memory>
#include <string>

namespace {

// Items whose category or tax situation has no row in its table are listed
// too: the descriptions are joined from outside.
const std::string kRelatorioSql[] = {
    "SELECT /*PRG# 4433*/  GI.SEQUENCIAL_GRUPO_ICMS,",
    "       GI.CODIGO_GRUPO_ICMS,",
    "       GI.DESCRICAO DESC_GRUPO_ICMS,",
    "       IGI.DESTINO,",
    "       TO_CHAR(IGI.SEQUENCIAL_CATEGORIA_PEDIDO,'99999999')||' - '||",
    "       CP.DESCRICAO DESC_CATEGORIA,",
    "       IGI.SEQUENCIAL_CATEGORIA_PEDIDO,",
    "       IGI.CODIGO_NATUREZA_OPERACAO,",
    "       TO_CHAR(IGI.CODIGO_SITUACAO_TRIBUTARIA,'99999000')||' - '||",
    "       ST.DESCRICAO DESC_SITUACAO_TRIBUTARIA,",
    "       IGI.CODIGO_SITUACAO_TRIBUTARIA,",
    "       IGI.ALIQUOTA,",
    "       IGI.REDUCAO,",
    "       IGI.GERA_COMISSAO,",
    "       IGI.GERA_CONTAS_RECEBER,",
    "       IGI.GERA_SAIDA_ESTOQUE,",
    "       SUBSTR(IGI.OBSERVACAO,1,255) OBSERVACAO,",
    "       IGI.SEQUENCIAL_ITEM_GRUPO_ICMS",
    "  FROM TULVA_VEN.GRUPO_ICMS GI",
    "  JOIN TULVA_VEN.ITEM_GRUPO_ICMS IGI",
    "    ON GI.SEQUENCIAL_GRUPO_ICMS        = IGI.SEQUENCIAL_GRUPO_ICMS",
    "  LEFT OUTER JOIN TULVA_VEN.CATEGORIA_PEDIDO CP",
    "    ON IGI.SEQUENCIAL_CATEGORIA_PEDIDO = CP.SEQUENCIAL_CATEGORIA_PEDIDO",
    "  LEFT OUTER JOIN TULVA_FIS.SITUACAO_TRIBUTARIA ST",
    "    ON IGI.CODIGO_SITUACAO_TRIBUTARIA  = ST.CODIGO_SITUACAO_TRIBUTARIA",
    " WHERE GI.SEQUENCIAL_GRUPO_ICMS        = :SEQUENCIAL_GRUPO_ICMS",
    " ORDER BY GI.CODIGO_GRUPO_ICMS,",
    "          IGI.DESTINO,",
    "          IGI.SEQUENCIAL_CATEGORIA_PEDIDO,",
    "          IGI.CODIGO_NATUREZA_OPERACAO",
    " ",
};

// Only what the report prints: a formula may take megabytes.
const std::string kImpostosSql[] = {
    "select /*PRG# 4433*/  ip.ordem, ip.codigo_tipo_imposto, ip.aliquota,",
    "       t.descricao descricao_tipo_imposto",
    "  from tulva_fis.tipo_imposto t,",
    "       tulva_ven.item_grupo_icms_imposto ip",
    " where t.codigo_tipo_imposto         = ip.codigo_tipo_imposto",
    "   and ip.sequencial_item_grupo_icms = :sequencial_item_grupo_icms",
    "order by ip.ordem",
    " ",
};

// Report units are inches; the printables are placed in millimetres.
constexpr double Pol(double inches) { return inches * 25.4; }

// The printable width in millimetres: 210 mm of A4 paper less the two 6.35 mm side margins set in
// CriaRelatorio, so 197.3. If those margins change, this value must change with them.
constexpr double kLargura = 210 - 2 * 6.35;
// The display format shared by the ALIQUOTA and REDUCAO item columns and the tax sub-report's
// ALIQUOTA column.
constexpr const char* kPercentual = "0.00 %";

// Its labels keep the size they are given.
TppLabel* RotuloFixo(TppBand* band, const std::string& caption, const Caixa& caixa, const TppFont& font,
                     TAlignment alignment = taLeftJustify) {
    // With auto-size off, a right-aligned or centred caption lines up across the whole box, so a
    // heading ends at the same edge as the field printed under it.
    auto* label = Rotulo(band, caption, caixa, font, alignment);
    label->SetAutoSize(false);
    return label;
}

// A horizontal rule 0.5 mm high. By default it starts at 0 and spans the full printable width.
void Linha(TppBand* band, double top, double left = 0, double width = kLargura) {
    auto* line = new TppLine(band);
    line->SetBounds(left, top, width, 0.5);
}

// A filled rectangle that serves as the shaded background of a group header.
void Faixa(TppBand* band, const Caixa& caixa, TColor cor) {
    auto* shape = new TppShape(band);
    shape->SetBounds(caixa.left, caixa.top, caixa.width, caixa.height);
    shape->SetBrushColor(cor);
}

// Columns of an item line: caption, left, width, alignment.
struct Coluna {
    const char* titulo;
    double left, width;
    TAlignment alignment;
};
// The columns run left to right with a 1 mm gap: Categoria covers 1..50, CFOP 51..64 and CST
// 65..78, through Estoque at 143..155. Observação takes the rest, 157 to 197.3. Headings and
// detail fields both read this table, so editing one entry moves both.
constexpr Coluna kCategoria{"Categoria", 1, 49, taLeftJustify};
constexpr Coluna kCfop{"CFOP", 51, 13, taRightJustify};
constexpr Coluna kCst{"S.Tribut.", 65, 13, taRightJustify};
constexpr Coluna kAliquota{"Alíquota", 79, 16, taRightJustify};
constexpr Coluna kReducao{"Redução", 96, 16, taRightJustify};
constexpr Coluna kComissao{"Comissão", 113, 14, taCenter};
constexpr Coluna kReceber{"A Receber", 128, 14, taCenter};
constexpr Coluna kEstoque{"Estoque", 143, 12, taCenter};
constexpr Coluna kObservacao{"Observação", 157, kLargura - 157, taLeftJustify};

// Places a detail field 0.762 mm (0.03 in) from the top of the band, 4 mm high, inside its column.
Caixa NaLinha(const Coluna& coluna) { return {coluna.left, Pol(0.03), coluna.width, 4}; }

}  // namespace

// Builds the whole report at run time. It creates the item query and the tax query, each with a
// data source and a pipeline, then the report with a header, two nested group headers, a detail
// band holding a tax sub-report, and a footer. Its event handlers are wired to the methods below.
void TF_Grupo_Icms_Detalhe::CriaRelatorio() {
    // The toolbar button and the menu item run the same preview routine.
    SpeedButton1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };
    Imprime1->OnClick = [this](TObject* Sender) { SpeedButton1Click(Sender); };

    Q_Relatorio = MakeQuery(*this, "Q_Relatorio", "Data_Base", kRelatorioSql);
    // Typed as float because SpeedButton1Click sets the parameter with SetAsFloat.
    Q_Relatorio->ParamByName("SEQUENCIAL_GRUPO_ICMS")->SetDataType(ftFloat);
    DS_Relatorio = MakeDataSource(*this, "DS_Relatorio", Q_Relatorio);
    ppBDEPipeline1 = new TppBDEPipeline(this);
    ppBDEPipeline1->SetName("ppBDEPipeline1");
    ppBDEPipeline1->SetDataSource(DS_Relatorio);

    // The tax query is reopened for each item by ppDetailBand1BeforePrint, so the sub-report only
    // ever sees one item's taxes.
    Q_R_ImpostosAgregados = MakeQuery(*this, "Q_R_ImpostosAgregados", "Data_Base", kImpostosSql);
    Q_R_ImpostosAgregados->ParamByName("sequencial_item_grupo_icms")->SetDataType(ftFloat);
    DS_R_ImpostoAgregado = MakeDataSource(*this, "DS_R_ImpostoAgregado", Q_R_ImpostosAgregados);
    ppBDEPipeline2 = new TppBDEPipeline(this);
    ppBDEPipeline2->SetName("ppBDEPipeline2");
    ppBDEPipeline2->SetDataSource(DS_R_ImpostoAgregado);

    ppReport1 = new TppReport(this);
    ppReport1->SetName("ppReport1");
    // The main report prints one detail band for each row of Q_Relatorio.
    ppReport1->SetDataPipeline(ppBDEPipeline1);
    TppPrinterSetup& setup = ppReport1->PrinterSetup();
    setup.PaperWidth = 210;
    setup.PaperHeight = 297;
    setup.Orientation = poPortrait;
    // 6.35 mm is Pol(0.25). kLargura is derived from these side margins.
    setup.MarginLeft = setup.MarginRight = setup.MarginTop = setup.MarginBottom = 6.35;
    setup.DocumentName = "Grupo ICMS";
    ppReport1->SetDeviceType(dtScreen);
    ppReport1->SetAllowPrintToFile(true);
    // Sets the user name in the footer each time the report prints.
    ppReport1->BeforePrint = [this](TObject* Sender) { ppReport1BeforePrint(Sender); };

    TppBand* cabecalho = ppReport1->HeaderBand();
    cabecalho->SetHeight(22);
    // Loads the company logo into ppImage1 the first time the header prints.
    cabecalho->BeforePrint = [this](TObject* Sender) { ppHeaderBand1BeforePrint(Sender); };
    ppImage1 = new TppImage(cabecalho);
    ppImage1->SetBounds(0, 1, 45, 18);
    ppImage1->SetStretch(true);
    // The box spans 97..197 mm, so the right-aligned title ends at the printable edge.
    RotuloFixo(cabecalho, "Grupo ICMS", {97, 7, 100, 8}, Fonte(16, true), taRightJustify);
    Linha(cabecalho, 20.5);

    ppGroup3 = new TppGroup(ppReport1);
    // Groups break when the field's value changes. The break fields follow the ORDER BY of
    // kRelatorioSql (group code, then destination), so rows must stay sorted that way.
    ppGroup3->SetBreakName("CODIGO_GRUPO_ICMS");
    TppBand* grupo = ppGroup3->HeaderBand();
    grupo->SetHeight(16);
    // A grey band 6.5 mm high. The group code and description print on it in bold.
    Faixa(grupo, {0, 1, kLargura, 6.5}, RGB(207, 207, 207));
    RotuloFixo(grupo, "Grupo ICMS:", {1.5, 2.2, 22, 4.5}, Fonte(10, true));
    Campo(grupo, ppBDEPipeline1, "CODIGO_GRUPO_ICMS", {24, 2.2, 18, 4.5})->Font() = Fonte(10, true);
    Campo(grupo, ppBDEPipeline1, "DESC_GRUPO_ICMS", {44, 2.2, 120, 4.5})->Font() = Fonte(10, true);
    Linha(grupo, 9);
    // The column headings sit between the rules at 9 mm and 14.5 mm, in the same columns the
    // detail fields use.
    for (const Coluna& coluna :
         {kCategoria, kCfop, kCst, kAliquota, kReducao, kComissao, kReceber, kEstoque, kObservacao})
        RotuloFixo(grupo, coluna.titulo, {coluna.left, 10, coluna.width, 4}, Fonte(8, true), coluna.alignment);
    Linha(grupo, 14.5);

    ppGroup1 = new TppGroup(ppReport1);
    // The query is filtered to one group, so the group code has a single value. This inner header
    // repeats each time the destination changes.
    ppGroup1->SetBreakName("DESTINO");
    TppBand* destino = ppGroup1->HeaderBand();
    destino->SetHeight(7.5);
    Faixa(destino, {0, 0.8, kLargura, 5.5}, RGB(226, 226, 226));
    RotuloFixo(destino, "Destino:", {3, 1.5, 16, 4.2}, Fonte(9, true));
    Campo(destino, ppBDEPipeline1, "DESTINO", {20, 1.5, 20, 4.2})->Font() = Fonte(9, true);

    TppBand* detalhe = ppReport1->DetailBand();
    // Dynamic height lets the stretching memo and the sub-report enlarge the band.
    detalhe->SetPrintHeight(phDynamic);
    // Pol(0.3333) is about 8.47 mm. ppDetailBand1BeforePrint switches between this and
    // Pol(0.4375), about 11.11 mm.
    detalhe->SetHeight(Pol(0.3333));
    detalhe->BeforePrint = [this](TObject* Sender) { ppDetailBand1BeforePrint(Sender); };
    Campo(detalhe, ppBDEPipeline1, "DESC_CATEGORIA", NaLinha(kCategoria));
    Campo(detalhe, ppBDEPipeline1, "CODIGO_NATUREZA_OPERACAO", NaLinha(kCfop), taRightJustify);
    Campo(detalhe, ppBDEPipeline1, "CODIGO_SITUACAO_TRIBUTARIA", NaLinha(kCst), taRightJustify);
    Campo(detalhe, ppBDEPipeline1, "ALIQUOTA", NaLinha(kAliquota), taRightJustify, kPercentual);
    Campo(detalhe, ppBDEPipeline1, "REDUCAO", NaLinha(kReducao), taRightJustify, kPercentual);
    // The three yes/no flags print as check boxes, 3.6 mm high instead of 4.
    for (const auto& [coluna, campo] :
         {std::pair{kComissao, "GERA_COMISSAO"}, {kReceber, "GERA_CONTAS_RECEBER"}, {kEstoque, "GERA_SAIDA_ESTOQUE"}})
        Campo<TmyDBCheckBox>(detalhe, ppBDEPipeline1, campo, {coluna.left, Pol(0.03), coluna.width, 3.6});
    // Stretches and wraps by character. The SQL already cuts the note to 255 characters.
    auto* observacao = Campo<TppDBMemo>(detalhe, ppBDEPipeline1, "OBSERVACAO", NaLinha(kObservacao));
    observacao->SetStretch(true);
    observacao->SetCharWrap(true);

    ppSubReport1 = new TppSubReport(detalhe);
    ppSubReport1->SetName("ppSubReport1");
    // At Pol(0.2813), about 7.14 mm, the sub-report starts below the item line, which ends at
    // 0.762 + 4 mm.
    ppSubReport1->SetBounds(20, Pol(0.2813), 130, 2.5);
    TppChildReport* impostos = ppSubReport1->Report();
    // The child report iterates the tax pipeline, one detail row per tax in ordem sequence.
    impostos->SetDataPipeline(ppBDEPipeline2);
    TppBand* titulo = impostos->TitleBand();
    titulo->SetHeight(9);
    RotuloFixo(titulo, "Impostos Agregados", {0, 0.3, 60, 4}, Fonte(8, true));
    RotuloFixo(titulo, "Ordem", {0, 4.3, 12, 4}, Fonte(8, true), taRightJustify);
    RotuloFixo(titulo, "Tipo Imposto", {14, 4.3, 20, 4}, Fonte(8, true), taRightJustify);
    RotuloFixo(titulo, "Nome", {37, 4.3, 60, 4}, Fonte(8, true));
    RotuloFixo(titulo, "Aliquota", {102, 4.3, 20, 4}, Fonte(8, true), taRightJustify);
    // The rule spans 124 mm, just past the rate column that ends at 102 + 20.
    Linha(titulo, 8.6, 0, 124);
    TppBand* imposto = impostos->DetailBand();
    // Static height: each tax row takes exactly 4 mm.
    imposto->SetPrintHeight(phStatic);
    imposto->SetHeight(4);
    Campo(imposto, ppBDEPipeline2, "ORDEM", {0, 0.2, 12, 3.6}, taRightJustify);
    Campo(imposto, ppBDEPipeline2, "CODIGO_TIPO_IMPOSTO", {14, 0.2, 20, 3.6}, taRightJustify);
    Campo(imposto, ppBDEPipeline2, "DESCRICAO_TIPO_IMPOSTO", {37, 0.2, 63, 3.6});
    Campo(imposto, ppBDEPipeline2, "ALIQUOTA", {102, 0.2, 20, 3.6}, taRightJustify, kPercentual);

    TppBand* rodape = ppReport1->FooterBand();
    rodape->SetHeight(11);
    Linha(rodape, 1);
    RotuloFixo(rodape, "Tulva - Sistemas Corporativos", {0, 2.5, 80, 4}, Fonte(8, true));
    // Kept in a member so that ppReport1BeforePrint can replace this caption with the database
    // user.
    ppNomeUsuario = RotuloFixo(rodape, "Usuário:", {0, 6.5, 80, 4}, Fonte(8));
    ppNomeUsuario->SetName("ppNomeUsuario");
    // Print date and time are centred in 70..127 mm. The page number is right-aligned to end at
    // kLargura.
    auto* impressao = Posiciona(new TppSystemVariable(rodape), {70, 2.5, 57, 4}, Fonte(8), taCenter);
    impressao->SetVarType(vtPrintDateTime);
    auto* pagina = Posiciona(new TppSystemVariable(rodape), {kLargura - 60, 2.5, 60, 4}, Fonte(8), taRightJustify);
    pagina->SetVarType(vtPageNoDesc);
}

// Previews every item of the group that owns the current row of Q_Item_Grupo_Icms. Each query is
// closed before its parameter is set, so Open runs it again with the new value.
void TF_Grupo_Icms_Detalhe::SpeedButton1Click(TObject*) {
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName("SEQUENCIAL_GRUPO_ICMS")
        ->SetAsFloat(Q_Item_Grupo_Icms->FieldByName("SEQUENCIAL_GRUPO_ICMS")->AsFloat());
    Q_Relatorio->Open();
    // Primes the tax query with the first item's id. Each detail band reopens it for its own row.
    Q_R_ImpostosAgregados->Close();
    Q_R_ImpostosAgregados->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
        ->SetValue(Q_Relatorio->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value());
    Q_R_ImpostosAgregados->Open();
    ppReport1->SetDeviceType(dtScreen);

    // Libera's destructor releases the preview form and clears F_Preview on every exit from this
    // method, including an exception thrown from Execute.
    F_Preview = new TF_Preview(this);
    struct Libera {
        ~Libera() {
            F_Preview->Release();
            F_Preview = nullptr;
        }
    } libera;
    F_Preview->Execute(ppReport1);
}

// Rebuilt on each print, so the preview and a later print both show the current database user.
void TF_Grupo_Icms_Detalhe::ppReport1BeforePrint(TObject*) { ppNomeUsuario->SetCaption("Usuário: " + UsuarioBanco()); }

void TF_Grupo_Icms_Detalhe::ppHeaderBand1BeforePrint(TObject*) {
    // Tag works as a once-only flag. It is set before loading, so a null logo is not retried on
    // later pages. A hidden image is never loaded.
    if (!ppImage1->Visible() || ppImage1->Tag() != 0) return;
    ppImage1->SetTag(1);
    // The unique_ptr frees the bitmap when this statement ends, after Assign has given the picture
    // its image.
    if (const std::unique_ptr<TBitmap> logotipo = LogotipoEmpresa()) ppImage1->Picture().Assign(*logotipo);
}

// Runs before each item prints. It reopens the tax query for the current Q_Relatorio row. With
// taxes, the band grows to about 11.11 mm and the sub-report is put back at 7.14 mm from the top,
// keeping its left, width and height. Without taxes, the sub-report is hidden and the band returns
// to about 8.47 mm.
void TF_Grupo_Icms_Detalhe::ppDetailBand1BeforePrint(TObject*) {
    Q_R_ImpostosAgregados->Close();
    Q_R_ImpostosAgregados->ParamByName("SEQUENCIAL_ITEM_GRUPO_ICMS")
        ->SetValue(Q_Relatorio->FieldByName("SEQUENCIAL_ITEM_GRUPO_ICMS")->Value());
    Q_R_ImpostosAgregados->Open();
    TppBand* detalhe = ppReport1->DetailBand();
    if (!Q_R_ImpostosAgregados->IsEmpty()) {
        detalhe->SetHeight(Pol(0.4375));
        ppSubReport1->SetBounds(ppSubReport1->Left(), Pol(0.2813), ppSubReport1->Width(), ppSubReport1->Height());
        ppSubReport1->SetVisible(true);
    } else {
        ppSubReport1->SetVisible(false);
        detalhe->SetHeight(Pol(0.3333));
    }
}
