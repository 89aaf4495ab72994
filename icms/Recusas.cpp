#include "icms/Recusas.h"

#include "platform/rtl/SysUtils.h"

void FocaSePuder(TWinControl* controle) {
    if (controle->CanFocus()) controle->SetFocus();
}

void RecusaNoCampo(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo) {
    FocaSePuder(campo);
    MessageDlg(mensagem, tipo, mbOK);
    Abort();
}

void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo) {
    MessageDlg(mensagem, tipo, mbOK);
    if (campo) FocaSePuder(campo);
    Abort();
}

void VoltaAoCampo(TWinControl& campo) {
    FocaSePuder(&campo);
    Abort();
}

bool Vazio(TDataSet& linha, const char* coluna) { return linha.FieldByName(coluna)->AsString().empty(); }

bool EmBranco(TDataSet& linha, const char* coluna) { return Trim(linha.FieldByName(coluna)->AsString()).empty(); }

bool Vazio(const TControl* controle) { return controle->Text().empty(); }
