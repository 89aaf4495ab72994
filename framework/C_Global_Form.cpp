// The first generation's plain window and its exit button.

#include "framework/C_Global_Form.h"

TF_Global_Form::TF_Global_Form(TComponent* AOwner) : TF_Global_Form(AOwner, InheritedForm) { DoCreate(); }

TF_Global_Form::TF_Global_Form(TComponent* AOwner, TInheritedForm) : TForm(AOwner) {
    SetFormName(*this, "F_Global_Form");
    SetCaption("<Inserir um Título>");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    SetClientWidth(400);
    SetClientHeight(212);
    const TToolBarFrame frame = BuildToolBarFrame(*this);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;
}

void TF_Global_Form::B_SairClick(TObject*) { Close(); }
