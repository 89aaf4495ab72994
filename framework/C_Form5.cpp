// The fifth generation's feature dialog: its drawn exit glyph, Esc, Enter as
// Tab but in a memo, the active form's name kept.

#include "framework/C_Form5.h"

#include "library/U_TULVA.h"

namespace {

// A door with an arrow leaving it.
void DrawExitGlyph(TBitmap& glyph) {
    glyph.SetSize(16, 16);
    TCanvas canvas(glyph);
    canvas.Brush().SetColor(RGB(0x1F, 0x3A, 0x68));
    canvas.FillPath(TPath().AddRoundRect(2, 1, 10, 15, 1).Minus(TPath().AddRoundRect(3.5, 2.5, 8.5, 13.5, 0.5)));
    canvas.Brush().SetColor(RGB(0x4F, 0x7C, 0xC0));
    canvas.Polygon({{3.5, 2.5}, {8.5, 4}, {8.5, 15}, {3.5, 13.5}});
    canvas.Brush().SetColor(RGB(0xC0, 0x39, 0x2B));
    canvas.RoundRect(6, 7, 12, 9, 0.5);
    canvas.Polygon({{11, 4.5}, {15.5, 8}, {11, 11.5}});
}

}  // namespace

TF_Single_Form5::TF_Single_Form5(TComponent* AOwner) : TF_Single_Form5(AOwner, InheritedForm) { DoCreate(); }

TF_Single_Form5::TF_Single_Form5(TComponent* AOwner, TInheritedForm) : TF_Global_Form5(AOwner, InheritedForm) {
    SetFormName(*this, "F_Single_Form5");
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBorderStyle(bsSizeable);
    SetKeyPreview(true);
    Font().SetColor(clBlack);

    const TExitControls exit = BuildExitControls(*this, *ToolBar1, {65, "Fechar a tela", "&Sair"});
    B_Sair = exit.B_Sair;
    PopupMenu3 = exit.PopupMenu3;
    Sair1 = exit.Sair1;
    DrawExitGlyph(B_Sair->Glyph());
    // Beside the caption: a 26-pixel button has no room for a glyph above it.
    B_Sair->SetLayout(blGlyphLeft);
    B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
    Sair1->OnClick = [this](TObject* Sender) { Sair1Click(Sender); };

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
    OnKeyPress = [this](TObject* Sender, char& Key) { FormKeyPress(Sender, Key); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TF_Single_Form5::~TF_Single_Form5() { DoDestroy(); }

void TF_Single_Form5::B_SairClick(TObject*) { Close(); }

void TF_Single_Form5::FormCreate(TObject*) {
    LetPendingMessagesRun(*this);
    FormCriado = true;
}

void TF_Single_Form5::FormKeyPress(TObject*, char& Key) { EnterAsTab(*this, Key, TEnterInMemo::NewLine); }

void TF_Single_Form5::Sair1Click(TObject*) { B_Sair->Click(); }

void TF_Single_Form5::FormShow(TObject*) { NomeFormAtivo = Name(); }

void TF_Single_Form5::FormDestroy(TObject*) { NomeFormAtivo.clear(); }
