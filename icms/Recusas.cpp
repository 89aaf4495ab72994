#include "icms/Recusas.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"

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

bool NaPagina(const TControl* controle, const TTabSheet& pagina) {
    for (const TControl* c = controle; c; c = c->Parent())
        if (c == &pagina) return true;
    return false;
}

}  // namespace

void FocaSePuder(TWinControl* controle) {
    if (controle->CanFocus()) controle->SetFocus();
}

void MostraPaginas(TControl* controle) {
    std::vector<TTabSheet*> atras;
    for (TControl* c = controle; c; c = c->Parent())
        if (auto* pagina = dynamic_cast<TTabSheet*>(c);
            pagina && pagina->PageControl() && pagina->PageControl()->ActivePage() != pagina)
            atras.push_back(pagina);
    for (auto pagina = atras.rbegin(); pagina != atras.rend(); ++pagina) (*pagina)->PageControl()->PickPage(*pagina);
}

void MostraEFoca(TWinControl* controle) {
    MostraPaginas(controle);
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
    TCustomForm* form = nullptr;
    for (TWinControl* campo : campos) {
        if (campo && FocavelNaPagina(campo)) RecusaEFoca(mensagem, tipo, campo);
        if (campo && !form) form = GetParentForm(campo);
    }
    MessageDlg(mensagem, tipo, mbOK);
    if (form) form->SetActiveControl(nullptr);
    Abort();
}

void RecusaNaPagina(const std::string& mensagem, TMsgDlgType tipo, TTabSheet& pagina) {
    MessageDlg(mensagem, tipo, mbOK);
    MostraPaginas(&pagina);
    TCustomForm* form = GetParentForm(&pagina);
    if (form && form->ActiveControl() && !NaPagina(form->ActiveControl(), pagina)) form->SetActiveControl(nullptr);
    Abort();
}

void VoltaAoCampo(TWinControl& campo) {
    MostraEFoca(&campo);
    Abort();
}

bool Vazio(TDataSet& linha, const char* coluna) { return linha.FieldByName(coluna)->AsString().empty(); }

bool EmBranco(TDataSet& linha, const char* coluna) { return Trim(linha.FieldByName(coluna)->AsString()).empty(); }

bool Vazio(const TControl* controle) { return controle->Text().empty(); }
