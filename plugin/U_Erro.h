#pragma once

// The error dialog: every error that reaches the library's application
// object is shown here in the words the ERP's database gives it, with the
// raw text kept as technical information the user can copy. An error of the
// online accounting ("CTB_ONLINE") lists its inconsistencies instead.

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"

#include <string>

class TF_Erro : public TForm {
public:
    explicit TF_Erro(TComponent* AOwner);

    TImage* Image1;
    TImage* Image2;
    TMemo* Memo1;
    TSpeedButton* SpeedButton1;
    TPopupMenu* PopupMenu1;
    TMenuItem* Copiarinformaestcnicas1;
    TMenuItem* Fechar1;

    // The raw message of the last error shown.
    std::string sMensagemTecnica;

    // The application object's exception handler. When the handling itself
    // fails (the database cannot give the text or record the
    // inconsistencies), the dialog shows the raw message, and the technical
    // information adds the failure's own message.
    void Translate(TObject* Sender, const Exception& E);
    void FormShow(TObject* Sender);
    void SpeedButton1Click(TObject* Sender);
    void Copiarinformaestcnicas1Click(TObject* Sender);

private:
    void MostraMensagemDoBanco(const std::string& mensagem);
    void MostraMensagemBruta(const std::string& mensagem, const std::string& falha);
};

// Made on its first use by DialogoErro() (the first error, as a rule), owned
// by the library's application object; nullptr before and once LibExit
// freed it.
extern TF_Erro* F_Erro;
TF_Erro& DialogoErro();
