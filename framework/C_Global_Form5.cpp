// The fifth generation's plain window, with the tool bar's first separator.

#include "framework/C_Global_Form5.h"

TF_Global_Form5::TF_Global_Form5(TComponent* AOwner) : TF_Global_Form5(AOwner, InheritedForm) { DoCreate(); }

TF_Global_Form5::TF_Global_Form5(TComponent* AOwner, TInheritedForm) : TForm(AOwner) {
    SetFormName(*this, "F_Global_Form5");
    SetCaption("<Inserir um Título>");
    SetBorderStyle(bsSingle);
    SetPosition(poScreenCenter);
    Font().SetName("MS Sans Serif");
    Font().SetSize(8);
    Font().SetColor(clWhite);
    SetClientWidth(398);
    SetClientHeight(210);
    const TToolBarFrame frame = BuildToolBarFrame(*this);
    Panel_ToolBar = frame.Panel_ToolBar;
    Bevel_Panel = frame.Bevel_Panel;
    Panel_TopToolBar = frame.Panel_TopToolBar;
    ToolBar1 = frame.ToolBar1;

    Panel_Separator_1 = MakeControl<TPanel>(*this, ToolBar1, "Panel_Separator_1", 0, 0, 1, 26);
    Panel_Separator_1->SetColor(clWhite);
}
