// The item editor's rules over plain facts: what a CST, the destination, the
// operation nature and the configuration open, lock and zero.

#include "icms/RegrasDoItem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

constexpr TCampoDaRegra kAberto{true, false};
constexpr TCampoDaRegra kTravado{false, false};
constexpr TCampoDaRegra kZerado{false, true};

struct TCasoCst {
    const char* nome;
    TFatosDaCst cst;
    TCampoDaRegra aliquota, reducao, descontaIsento, diferido;
    bool substituicao, calculaRetido;
};

TEST(RegrasDoItem, HeaderFieldsFollowTheCstTable) {
    const std::optional<double> vazio;
    const TCasoCst casos[] = {
        {"no CST", {}, kAberto, kAberto, kZerado, kZerado, false, false},
        {"taxed in full", {"000", 1, 0}, kAberto, kZerado, kZerado, kZerado, false, false},
        {"exempt locks the rate and opens the discount",
         {"040", 2, 0},
         kZerado,
         kZerado,
         kAberto,
         kZerado,
         false,
         false},
        {"reduction type 2 opens the discount", {"020", 1, 2}, kAberto, kAberto, kAberto, kZerado, false, false},
        {"reduction type 3 opens the discount", {"020", 1, 3}, kAberto, kAberto, kAberto, kZerado, false, false},
        {"an empty type is no number", {"090", vazio, vazio}, kAberto, kAberto, kZerado, kZerado, false, false},
        {"substitution by the table", {"010", 1, 1, 1}, kAberto, kAberto, kZerado, kZerado, true, false},
        {"060 is retained substitution", {"060", 1, 1, 0}, kAberto, kAberto, kZerado, kZerado, true, true},
        {"deferral flag opens the deferral", {"051", 1, 1, 0, 1}, kAberto, kAberto, kZerado, kAberto, false, false},
    };
    for (const TCasoCst& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const TRegrasDoItem regras = RegrasDoItem({caso.cst});
        EXPECT_EQ(regras.aliquota, caso.aliquota);
        EXPECT_EQ(regras.reducao, caso.reducao);
        EXPECT_EQ(regras.descontaIcmsIsento, caso.descontaIsento);
        EXPECT_EQ(regras.icmsDiferido, caso.diferido);
        EXPECT_EQ(regras.substituicao, caso.substituicao);
        EXPECT_EQ(regras.calculaIcmsRetido, caso.calculaRetido);
        EXPECT_FALSE(regras.adRem);
    }
}

struct TCasoAdRem {
    const char* codigo;
    int diferimento;
    TCampoDaRegra aliquota, reducao, diferido;
    bool botao, destino, retido;
};

// A monophasic CST has its own layout over whatever the table's types say;
// its deferral lock comes after the flag's, so "053" opens a deferral its
// flag zeroed.
TEST(RegrasDoItem, MonophasicCstLaysOutTheAdRemFields) {
    const TCasoAdRem casos[] = {
        {"002", 0, kTravado, kZerado, kZerado, true, false, false},
        {"015", 0, kTravado, kAberto, kZerado, true, true, false},
        {"053", 0, kTravado, kZerado, {true, true}, true, false, false},
        {"053", 1, kTravado, kZerado, kAberto, true, false, false},
        {"061", 1, kZerado, kZerado, {false, false}, false, false, true},
    };
    for (const TCasoAdRem& caso : casos) {
        SCOPED_TRACE(std::string(caso.codigo) + " deferral " + std::to_string(caso.diferimento));
        const TRegrasDoItem regras = RegrasDoItem({{caso.codigo, 2, 0, 0, caso.diferimento, true}});
        EXPECT_TRUE(regras.adRem);
        EXPECT_EQ(regras.aliquota, caso.aliquota);
        EXPECT_EQ(regras.reducao, caso.reducao);
        EXPECT_EQ(regras.icmsDiferido, caso.diferido);
        EXPECT_EQ(regras.botaoAdRem, caso.botao);
        EXPECT_EQ(regras.aliquotaDestino, caso.destino);
        EXPECT_EQ(regras.aliquotaDestinoPadrao, caso.destino);
        EXPECT_EQ(regras.icmsRetido, caso.retido);
    }
}

struct TCasoPaginas {
    const char* destino;
    bool naturezaDief;
    TConfiguracaoDoItem configuracao;
    bool difal, stAntecipada, creditoPresumido, fundersul, dief;
};

TEST(RegrasDoItem, PagesFollowDestinationNatureAndConfiguration) {
    const TCasoPaginas casos[] = {
        {"SP", false, {}, true, false, false, false, false},
        {"DE", true, {}, false, false, false, false, true},
        {"de", false, {true, false, true, false}, true, true, false, false, false},
        {"MS", false, {true, true, false, true}, true, false, true, true, false},
        {"MS", false, {false, true, false, false}, true, false, false, false, false},
    };
    for (const TCasoPaginas& caso : casos) {
        SCOPED_TRACE(caso.destino);
        TEntradaDasRegras entrada;
        entrada.destino = caso.destino;
        entrada.naturezaDief = caso.naturezaDief;
        entrada.configuracao = caso.configuracao;
        const TRegrasDoItem regras = RegrasDoItem(entrada);
        EXPECT_EQ(regras.difal, caso.difal);
        EXPECT_EQ(regras.stAntecipada, caso.stAntecipada);
        EXPECT_EQ(regras.creditoPresumido, caso.creditoPresumido);
        EXPECT_EQ(regras.fundersul, caso.fundersul);
        EXPECT_EQ(regras.dief, caso.dief);
    }
}

}  // namespace
