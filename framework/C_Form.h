#pragma once

// The first generation's base of feature dialogs: an exit button on the tool
// bar, Esc for it, Enter as Tab, and the framework globals kept up to date.

#include "framework/C_Global_Form.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

class TF_Single_Form : public TF_Global_Form {
public:
    explicit TF_Single_Form(TComponent* AOwner);
    ~TF_Single_Form() override;

    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;

    void FormCreate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void Sair1Click(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);

protected:
    TF_Single_Form(TComponent* AOwner, TInheritedForm);
};
