#include "icms/Recusas.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"

#include <vector>

namespace {

// Whether the control could take the focus were its pages in front.
bool FocavelNaPagina(const TWinControl* controle) {
    for (const TControl* c = controle; c; c = c->Parent()) {
        const auto* pagina = dynamic_cast<const TTabSheet*>(c);
        if (!c->Enabled() || (!c->Visible() && !(pagina && pagina->PageControl()))) return false;
    }
    return GetParentForm(controle) != nullptr;
}

}  // namespace

void FocaSePuder(TWinControl* controle) {
    if (controle->CanFocus()) controle->SetFocus();
}

void MostraEFoca(TWinControl* controle) {
    std::vector<TTabSheet*> atras;
    for (TControl* c = controle; c; c = c->Parent())
        if (auto* pagina = dynamic_cast<TTabSheet*>(c);
            pagina && pagina->PageControl() && pagina->PageControl()->ActivePage() != pagina)
            atras.push_back(pagina);
    for (auto pagina = atras.rbegin(); pagina != atras.rend(); ++pagina) (*pagina)->PageControl()->PickPage(*pagina);
    FocaSePuder(controle);
}

void RecusaNoCampo(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo) {
    FocaSePuder(campo);
    MessageDlg(mensagem, tipo, mbOK);
    Abort();
}

void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo, TWinControl* campo) {
    MessageDlg(mensagem, tipo, mbOK);
    if (campo) MostraEFoca(campo);
    Abort();
}

void RecusaEFoca(const std::string& mensagem, TMsgDlgType tipo, std::initializer_list<TWinControl*> campos) {
    for (TWinControl* campo : campos)
        if (campo && FocavelNaPagina(campo)) RecusaEFoca(mensagem, tipo, campo);
    RecusaEFoca(mensagem, tipo);
}

void VoltaAoCampo(TWinControl& campo) {
    MostraEFoca(&campo);
    Abort();
}

bool Vazio(TDataSet& linha, const char* coluna) { return linha.FieldByName(coluna)->AsString().empty(); }

bool EmBranco(TDataSet& linha, const char* coluna) { return Trim(linha.FieldByName(coluna)->AsString()).empty(); }

bool Vazio(const TControl* controle) { return controle->Text().empty(); }
