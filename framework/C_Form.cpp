// The first generation's feature dialog: exit on the tool bar and Esc, Enter
// as Tab, the active form's name kept.

#include "framework/C_Form.h"

#include "library/U_TULVA.h"

TF_Single_Form::TF_Single_Form(TComponent* AOwner) : TF_Single_Form(AOwner, InheritedForm) { DoCreate(); }

TF_Single_Form::TF_Single_Form(TComponent* AOwner, TInheritedForm) : TF_Global_Form(AOwner, InheritedForm) {
    SetFormName(*this, "F_Single_Form");
    SetBorderIcons(biSystemMenu | biMinimize);
    SetBorderStyle(bsSizeable);
    SetKeyPreview(true);

    const TExitControls exit = BuildExitControls(*this, *ToolBar1, {80, "Cerra la pantalla", "&Salir"});
    B_Sair = exit.B_Sair;
    PopupMenu3 = exit.PopupMenu3;
    Sair1 = exit.Sair1;
    B_Sair->OnClick = [this](TObject* Sender) { B_SairClick(Sender); };
    Sair1->OnClick = [this](TObject* Sender) { Sair1Click(Sender); };

    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    OnDestroy = [this](TObject* Sender) { FormDestroy(Sender); };
    OnKeyPress = [this](TObject* Sender, char& Key) { FormKeyPress(Sender, Key); };
    OnShow = [this](TObject* Sender) { FormShow(Sender); };
}

TF_Single_Form::~TF_Single_Form() { DoDestroy(); }

void TF_Single_Form::FormCreate(TObject*) {
    LetPendingMessagesRun(*this);
    FormCriado = true;
}

void TF_Single_Form::FormKeyPress(TObject*, char& Key) { EnterAsTab(*this, Key, TEnterInMemo::MovesOn); }

void TF_Single_Form::Sair1Click(TObject*) { B_Sair->Click(); }

void TF_Single_Form::FormShow(TObject*) { NomeFormAtivo = Name(); }

void TF_Single_Form::FormDestroy(TObject*) { NomeFormAtivo.clear(); }
