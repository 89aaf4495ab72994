// The print preview: its drawn tool bar, page navigation and number box,
// zoom list, menu and printing.

#include "framework/U_Preview.h"

#include "framework/FormFrame.h"
#include "platform/report/PrintDestination.h"
#include "platform/vcl/Dialogs.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

TF_Preview* F_Preview = nullptr;

namespace {

constexpr TColor kNavy = RGB(30, 60, 140);
constexpr int kLinesPerPage = 10;

const char* const kZoomItems[] = {
    "Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%", "100%", "150%"};

// ----------------------------------------------------------------- glyphs

void DrawExit(TCanvas& canvas) {
    canvas.Brush().SetColor(RGB(150, 95, 45));
    canvas.RoundRect(5, 3, 21, 29, 1.5);
    canvas.Brush().SetColor(RGB(95, 55, 25));
    canvas.RoundRect(8, 6, 18, 26, 1);
    canvas.Brush().SetColor(RGB(40, 150, 60));
    canvas.Polygon({{13, 13}, {21, 13}, {21, 8}, {30, 16}, {21, 24}, {21, 19}, {13, 19}});
}

void DrawPrinter(TCanvas& canvas) {
    canvas.Brush().SetColor(RGB(120, 120, 120));
    canvas.RoundRect(8, 2, 24, 15, 1);
    canvas.Brush().SetColor(clWhite);
    canvas.RoundRect(9, 3, 23, 15, 0.5);
    canvas.Brush().SetColor(RGB(100, 106, 118));
    canvas.RoundRect(2, 12, 30, 25, 3);
    canvas.Brush().SetColor(RGB(120, 120, 120));
    canvas.RoundRect(7, 20, 25, 30, 1);
    canvas.Brush().SetColor(clWhite);
    canvas.RoundRect(8, 21, 24, 29, 0.5);
    canvas.Brush().SetColor(RGB(60, 200, 90));
    canvas.Ellipse(26, 16, 1.3, 1.3);
}

// An arrowhead pointing left or right, with a bar before it for the ends.
void DrawArrow(TCanvas& canvas, bool right, bool bar) {
    canvas.Brush().SetColor(kNavy);
    const double tip = right ? 13 : 3;
    const double base = right ? 6 : 10;
    canvas.Polygon({{base, 3}, {tip, 8}, {base, 13}});
    if (bar) canvas.RoundRect(right ? 13 : 2, 3, right ? 15 : 4, 13, 0);
}

void SetGlyph(TSpeedButton& button, int size, void (*draw)(TCanvas&)) {
    button.Glyph().SetSize(size, size);
    {
        TCanvas canvas(button.Glyph());
        draw(canvas);
    }
    button.GlyphChanged();
}

TMenuItem* AddItem(TF_Preview& form, const std::string& name, const std::string& caption, TShortCut shortCut,
                   void (TF_Preview::*handler)(TObject*)) {
    auto* item = new TMenuItem(&form);
    item->SetName(name);
    item->SetCaption(caption);
    item->SetShortCut(shortCut);
    if (handler) item->OnClick = [&form, handler](TObject* Sender) { (form.*handler)(Sender); };
    form.PopupMenu1->Add(item);
    return item;
}

}  // namespace

TF_Preview::TF_Preview(TComponent* AOwner) : TForm(AOwner) {
    SetFormName(*this, "F_Preview");
    SetCaption("Visualização");
    SetPosition(poScreenCenter);
    SetWindowState(wsMaximized);
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    SetClientWidth(979);
    SetClientHeight(692);

    ppViewer1 = MakeControl<TppViewer>(*this, this, "ppViewer1");
    ppViewer1->SetDeadSpace(30);
    ppViewer1->SetPageColor(clWindow);
    ppViewer1->SetZoomPercentage(100);
    ppViewer1->SetZoomSetting(zsPageWidth);
    ppViewer1->OnPageChange = [this](TObject* Sender) { ppViewer1PageChange(Sender); };
    ppViewer1->OnStatusChange = [this](TObject* Sender) { ppViewer1StatusChange(Sender); };

    Panel1 = MakeControl<TPanel>(*this, this, "Panel1");
    Panel1->SetAlign(alBottom);
    Panel1->SetHeight(15);
    Panel1->SetBevelOuter(bvLowered);
    L_Status = MakeControl<TLabel>(*this, Panel1, "L_Status", 4, 1, 300, 13);
    L_Status->Font().SetStyle(fsBold);
    L_Status->SetCaption("...");

    CriaBarra();
    CriaMenu();
    ppViewer1->SetAlign(alClient);
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
    F_Preview = this;
    DoCreate();
}

TF_Preview::~TF_Preview() {
    DoDestroy();
    if (F_Preview == this) F_Preview = nullptr;
}

void TF_Preview::CriaBarra() {
    ToolBar1 = MakeControl<TToolBar>(*this, this, "ToolBar1");
    ToolBar1->SetAlign(alTop);
    ToolBar1->SetHeight(55);
    ToolBar1->SetButtonWidth(87);
    ToolBar1->SetButtonHeight(50);
    ToolBar1->SetFlat(true);

    auto toolButton = [this](const std::string& name, const std::string& caption, const std::string& hint) {
        auto* button = MakeControl<TSpeedButton>(*this, ToolBar1, name, 0, 0, 87, 50);
        button->SetCaption(caption);
        button->SetHint(hint);
        button->SetShowHint(true);
        button->SetFlat(true);
        button->SetLayout(blGlyphTop);
        button->Font().SetStyle(fsBold);
        button->Font().SetColor(kNavy);
        return button;
    };
    B_Sair = toolButton("B_Sair", "&Sair", "Fechar a janela");
    SetGlyph(*B_Sair, 32, DrawExit);
    B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
    B_Imprime = toolButton("B_Imprime", "&Imprime", "Imprimir o relatório");
    SetGlyph(*B_Imprime, 32, DrawPrinter);
    B_Imprime->OnClick = [this](TObject* Sender) { B_ImprimeClick(Sender); };

    ToolButton7 = AddToolBarDivider(*this, *ToolBar1, "ToolButton7");

    Panel4 = MakeControl<TPanel>(*this, ToolBar1, "Panel4", 0, 0, 340, 50);
    Panel4->SetBevelOuter(bvNone);
    CriaPaginacao();
    CriaZoom();
}

void TF_Preview::CriaPaginacao() {
    Panel2 = MakeControl<TPanel>(*this, Panel4, "Panel2", 0, 0, 190, 50);
    Panel2->SetAlign(alLeft);
    Panel2->SetBevelOuter(bvNone);
    Label2 = MakeControl<TLabel>(*this, Panel2, "Label2", 8, 4, 120, 13);
    Label2->SetCaption("Paginação");
    Label2->Font().SetStyle(fsBold);

    auto pageButton = [this](const std::string& name, const std::string& hint, int left, void (*draw)(TCanvas&),
                             void (TF_Preview::*handler)(TObject*)) {
        auto* button = MakeControl<TSpeedButton>(*this, Panel2, name, left, 21, 24, 24);
        button->SetHint(hint);
        button->SetShowHint(true);
        button->SetFlat(true);
        SetGlyph(*button, 16, draw);
        button->OnClick = [this, handler](TObject* Sender) { (this->*handler)(Sender); };
        return button;
    };
    SpeedButton3 = pageButton(
        "SpeedButton3", "Primeira página", 6, [](TCanvas& c) { DrawArrow(c, false, true); },
        &TF_Preview::SpeedButton3Click);
    SpeedButton4 = pageButton(
        "SpeedButton4", "Página anterior", 30, [](TCanvas& c) { DrawArrow(c, false, false); },
        &TF_Preview::SpeedButton4Click);

    NumEdit1 = MakeControl<TNumEdit>(*this, Panel2, "NumEdit1", 57, 22, 76, 22);
    NumEdit1->SetHint("Ir para a página ...");
    NumEdit1->SetShowHint(true);
    NumEdit1->SetAlignment(taCenter);
    NumEdit1->SetDecimals(0);
    NumEdit1->Font().SetStyle(fsBold);
    NumEdit1->SetValue(1);
    NumEdit1->OnEnter = [this](TObject* Sender) { NumEdit1Enter(Sender); };
    NumEdit1->OnExit = [this](TObject* Sender) { NumEdit1Exit(Sender); };
    NumEdit1->OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) {
        NumEdit1KeyDown(Sender, Key, Shift);
    };

    SpeedButton5 = pageButton(
        "SpeedButton5", "Próxima página", 136, [](TCanvas& c) { DrawArrow(c, true, false); },
        &TF_Preview::SpeedButton5Click);
    SpeedButton6 = pageButton(
        "SpeedButton6", "Última página", 160, [](TCanvas& c) { DrawArrow(c, true, true); },
        &TF_Preview::SpeedButton6Click);
}

void TF_Preview::CriaZoom() {
    Panel3 = MakeControl<TPanel>(*this, Panel4, "Panel3", 190, 0, 150, 50);
    Panel3->SetAlign(alLeft);
    Panel3->SetBevelOuter(bvNone);
    Label3 = MakeControl<TLabel>(*this, Panel3, "Label3", 8, 4, 60, 13);
    Label3->SetCaption("Zoom");
    Label3->Font().SetStyle(fsBold);
    AdrockComboBox1 = MakeControl<TComboBox>(*this, Panel3, "AdrockComboBox1", 8, 22, 136, 22);
    AdrockComboBox1->SetHint("Zoom");
    AdrockComboBox1->SetShowHint(true);
    AdrockComboBox1->SetStyle(csDropDownList);
    AdrockComboBox1->SetDropDownCount(9);
    for (const char* item : kZoomItems) AdrockComboBox1->Items().Add(item);
    AdrockComboBox1->OnChange = [this](TObject* Sender) { AdrockComboBox1Change(Sender); };
}

void TF_Preview::CriaMenu() {
    PopupMenu1 = new TPopupMenu(this);
    PopupMenu1->SetName("PopupMenu1");
    Imprime1 = AddItem(*this, "Imprime1", "Imprime", ShortCut('P', ssCtrl), &TF_Preview::Imprime1Click);
    N1 = AddItem(*this, "N1", "-", 0, nullptr);
    Irparapgina1 =
        AddItem(*this, "Irparapgina1", "Ir para página ...", ShortCut('G', ssCtrl), &TF_Preview::Irparapgina1Click);
    Zoom1 = AddItem(*this, "Zoom1", "Zoom", ShortCut('Z', ssCtrl), &TF_Preview::Zoom1Click);
    N3 = AddItem(*this, "N3", "-", 0, nullptr);
    Sair1 = AddItem(*this, "Sair1", "Sair", ShortCut(VK_ESCAPE, 0), &TF_Preview::Sair1Click);
    SetPopupMenu(PopupMenu1);
}

void TF_Preview::Execute(TppReport* Report) {
    ppViewer1->SetReport(Report);
    ShowModal();
}

// ---------------------------------------------------------------- handlers

void TF_Preview::FormShow(TObject*) {
    Executed = false;
    AdrockComboBox1->SetItemIndex(0);  // the viewer already shows the page width
}

void TF_Preview::NumEdit1Enter(TObject*) {
    if (Executed) return;
    if (TppReport* report = ppViewer1->Report()) report->PrintToDevices();
    Executed = true;
}

void TF_Preview::NumEdit1Exit(TObject*) {
    // A number beyond any page count goes to the last page.
    const double typed = std::clamp(NumEdit1->Value(), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
    ppViewer1->GotoPage(static_cast<int>(typed));
    NumEdit1->SetValue(ppViewer1->AbsolutePageNo());  // the page shown, a page already in front included
}

void TF_Preview::NumEdit1KeyDown(TObject* Sender, Word& Key, TShiftState Shift) {
    TControlScrollBar& v = ppViewer1->ScrollBox()->VertScrollBar();
    TControlScrollBar& h = ppViewer1->ScrollBox()->HorzScrollBar();
    // A page shorter than the box has its bottom at the top.
    auto bottom = [&] { return std::max(0, v.Range() - ppViewer1->ScrollBox()->ClientHeight()); };
    switch (Key) {
        case VK_RETURN: NumEdit1Exit(Sender); break;
        case VK_PRIOR:
            if (v.Position() != 0) {
                v.SetPosition(v.Position() - kLinesPerPage * v.Increment());
            } else {
                ppViewer1->PriorPage();
                v.SetPosition(bottom());
            }
            break;
        case VK_NEXT:
            if (v.Position() != bottom()) {
                v.SetPosition(v.Position() + kLinesPerPage * v.Increment());
            } else {
                ppViewer1->NextPage();
                v.SetPosition(0);
            }
            break;
        case VK_END:
            if (Shift == ssCtrl) ppViewer1->LastPage();
            else v.SetPosition(bottom());
            break;
        case VK_HOME:
            if (Shift == ssCtrl) ppViewer1->FirstPage();
            else v.SetPosition(0);
            break;
        case VK_LEFT: h.SetPosition(h.Position() - h.Increment()); break;
        case VK_RIGHT: h.SetPosition(h.Position() + h.Increment()); break;
        case VK_UP: v.SetPosition(v.Position() - v.Increment()); break;
        case VK_DOWN: v.SetPosition(v.Position() + v.Increment()); break;
        default: return;
    }
    Key = 0;
}

void TF_Preview::ppViewer1PageChange(TObject*) { NumEdit1->SetValue(ppViewer1->AbsolutePageNo()); }

void TF_Preview::ppViewer1StatusChange(TObject*) { L_Status->SetCaption(ppViewer1->Status()); }

void TF_Preview::SpeedButton3Click(TObject*) { ppViewer1->FirstPage(); }
void TF_Preview::SpeedButton4Click(TObject*) { ppViewer1->PriorPage(); }
void TF_Preview::SpeedButton5Click(TObject*) { ppViewer1->NextPage(); }
void TF_Preview::SpeedButton6Click(TObject*) { ppViewer1->LastPage(); }

// A print not simply on paper says where it went.
void TF_Preview::B_ImprimeClick(TObject*) {
    const PrintedWhere where = ppViewer1->Print();
    if (!ppViewer1->Report()) return;
    if (const std::string notice = PrintedWhereNotice(ppViewer1->Report()->PrinterSetup().DocumentName, where);
        !notice.empty())
        MessageDlg(notice, mtInformation, mbOK);
}
void TF_Preview::B_SairClick(TObject*) { Close(); }

void TF_Preview::AdrockComboBox1Change(TObject*) {
    const std::string zoom = AdrockComboBox1->Text();
    if (zoom == "Largura da Página") ppViewer1->SetZoomSetting(zsPageWidth);
    else if (zoom == "Página Inteira") ppViewer1->SetZoomSetting(zsWholePage);
    else if (zoom == "Tamanho Normal") ppViewer1->SetZoomPercentage(100);
    else if (!zoom.empty()) ppViewer1->SetZoomPercentage(std::stoi(zoom));
    NumEdit1->SetFocus();
}

void TF_Preview::Imprime1Click(TObject*) { B_Imprime->Click(); }
void TF_Preview::Irparapgina1Click(TObject*) { NumEdit1->SetFocus(); }
void TF_Preview::Zoom1Click(TObject*) { AdrockComboBox1->SetFocus(); }
void TF_Preview::Sair1Click(TObject*) { B_Sair->Click(); }
