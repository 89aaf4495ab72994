#pragma once

// What the item's tax situation (CST), its destination, its operation nature
// and the installation's configuration open, lock and zero in the item
// editor: one decision over plain facts, which the editor reads and applies
// and the check before the post shares. No widget and no database here.

#include <optional>
#include <string>

// A CST as its table holds it; a type or flag the table leaves empty equals
// no number.
struct TFatosDaCst {
    std::string codigo{};
    std::optional<double> tipoTributacao{};
    std::optional<double> tipoReducao{};
    int substituicao = 0;
    int diferimento = 0;
    bool monofasica = false;
};

struct TConfiguracaoDoItem {
    bool planoContasUnificado = false;
    bool creditoPresumido = false;
    bool icmsStAntecipado = false;
    bool fundersul = false;
};

struct TEntradaDasRegras {
    TFatosDaCst cst{};
    std::string destino{};  // trimmed
    bool naturezaDief = false;
    TConfiguracaoDoItem configuracao{};
};

// A field open to the user or locked; a locked one may also become 0.
struct TCampoDaRegra {
    bool aberto = true;
    bool zera = false;
    bool operator==(const TCampoDaRegra&) const = default;
};

struct TRegrasDoItem {
    TCampoDaRegra aliquota;
    TCampoDaRegra reducao;
    TCampoDaRegra descontaIcmsIsento;
    // The header's deferral: zeroed by the CST's flag, then opened as the
    // monophasic layout says when there is one.
    TCampoDaRegra icmsDiferido;
    bool substituicao = false;
    bool calculaIcmsRetido = false;
    // The monophasic (ad rem) layout.
    bool adRem = false;
    bool botaoAdRem = false;
    bool aliquotaDestino = false;
    bool icmsRetido = false;
    // A destination rate of 0 becomes kAliquotaDestinoAdRem.
    bool aliquotaDestinoPadrao = false;
    // Pages; the DIFAL page hidden zeroes its rates and types its fund "G".
    bool difal = false;
    bool stAntecipada = false;
    bool creditoPresumido = false;
    bool fundersul = false;
    bool dief = false;
    bool operator==(const TRegrasDoItem&) const = default;
};

inline constexpr double kAliquotaDestinoAdRem = 0.3333;

TRegrasDoItem RegrasDoItem(const TEntradaDasRegras& entrada);
