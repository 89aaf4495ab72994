#pragma once

// What the item's rules decide, applied to the item editor: the header's
// fields as RegrasDoItem opens, locks and zeroes them, and what follows the
// exit check of a destination, an operation nature or a CST. The editor
// holds the controls and the row; the applier works on them when asked and
// keeps nothing.

#include "icms/RegrasDoItem.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"

#include <string>

class TF_Grupo_Icms_Item;

class TAplicadorDasRegras {
public:
    explicit TAplicadorDasRegras(TF_Grupo_Icms_Item& editor) : editor_(editor) {}

    // The header's rate, reduction and exempt discount as the rules say.
    void AplicaCamposDaCst(const TRegrasDoItem& regras);

    // After the exit check of the code, each as the code's layout row names it.
    void AplicaDestino();
    void AplicaNatureza();
    void AplicaCst();
    void AplicaCstSimplesNacional();
    void AplicaCstConsumidorFinal();

private:
    void AplicaCampo(TControl* controle, const char* coluna, const TCampoDaRegra& regra, TColor corLigado);

    TF_Grupo_Icms_Item& editor_;
};

// A column of the CST's row in its table; Null when there is none.
Variant ValorDaCst(const std::string& coluna, const std::string& cst);

// Enabled in its colour, or disabled in the other.
void Liga(TControl* controle, bool ligado, TColor corLigado, TColor corDesligado);
