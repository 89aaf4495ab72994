#pragma once

// The fifth generation's plain window: the white tool-bar strip, with a thin
// separator at the start of the tool bar, on a form of 398 by 210.

#include "framework/FormFrame.h"

class TF_Global_Form5 : public TForm {
public:
    explicit TF_Global_Form5(TComponent* AOwner);

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;
    TPanel* Panel_Separator_1;

protected:
    TF_Global_Form5(TComponent* AOwner, TInheritedForm);
};
