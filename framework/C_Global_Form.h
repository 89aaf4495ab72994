#pragma once

// The first generation's plain window: the white tool-bar strip on a form
// of 400 by 212.

#include "framework/FormFrame.h"

class TF_Global_Form : public TForm {
public:
    explicit TF_Global_Form(TComponent* AOwner);

    TPanel* Panel_ToolBar;
    TBevel* Bevel_Panel;
    TPanel* Panel_TopToolBar;
    TToolBar* ToolBar1;

    void B_SairClick(TObject* Sender);

protected:
    TF_Global_Form(TComponent* AOwner, TInheritedForm);
};
