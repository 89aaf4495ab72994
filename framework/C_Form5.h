#pragma once

// The fifth generation's base of feature dialogs: an exit button on the tool
// bar, Esc for it, Enter as Tab (but a new line in a memo), and the
// framework globals kept up to date.

#include "framework/C_Global_Form5.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Menus.h"

class TF_Single_Form5 : public TF_Global_Form5 {
public:
    explicit TF_Single_Form5(TComponent* AOwner);
    ~TF_Single_Form5() override;

    TSpeedButton* B_Sair;
    TPopupMenu* PopupMenu3;
    TMenuItem* Sair1;

    void B_SairClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void Sair1Click(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormDestroy(TObject* Sender);

protected:
    TF_Single_Form5(TComponent* AOwner, TInheritedForm);
};
