// The one decision of what the CST, destination, nature and configuration
// open, lock and zero, over plain facts.

#include "icms/RegrasDoItem.h"

namespace {

constexpr const char* kCstRetidaPorSubstituicao = "060";
constexpr const char* kCstAdRemComRetencao = "015";
constexpr const char* kCstAdRemDiferida = "053";
constexpr const char* kCstAdRemRetidaAntes = "061";

bool Vale(const std::optional<double>& valor, double numero) { return valor && *valor == numero; }

// The rate unless the taxation type is 2, the reduction unless the reduction
// type is 0; a monophasic CST locks the amount (its look-up gives it) and
// opens the reduction for "015" only, and "061" clears the amount.
void CamposDoCabecalho(const TFatosDaCst& cst, TRegrasDoItem& regras) {
    if (cst.monofasica) {
        regras.aliquota = {false, cst.codigo == kCstAdRemRetidaAntes};
        const bool reducao = cst.codigo == kCstAdRemComRetencao;
        regras.reducao = {reducao, !reducao};
    } else {
        const bool aliquota = !Vale(cst.tipoTributacao, 2);
        const bool reducao = !Vale(cst.tipoReducao, 0);
        regras.aliquota = {aliquota, !aliquota};
        regras.reducao = {reducao, !reducao};
    }
    const bool descontaIsento = Vale(cst.tipoTributacao, 2) || Vale(cst.tipoReducao, 2) || Vale(cst.tipoReducao, 3);
    regras.descontaIcmsIsento = {descontaIsento, !descontaIsento};
}

void LayoutAdRem(const TFatosDaCst& cst, TRegrasDoItem& regras) {
    const bool diferido = cst.diferimento == 1;
    regras.icmsDiferido = {diferido, !diferido};
    if (!cst.monofasica) return;
    regras.adRem = true;
    regras.botaoAdRem = cst.codigo != kCstAdRemRetidaAntes;
    regras.aliquotaDestino = cst.codigo == kCstAdRemComRetencao;
    regras.aliquotaDestinoPadrao = regras.aliquotaDestino;
    regras.icmsRetido = cst.codigo == kCstAdRemRetidaAntes;
    regras.icmsDiferido.aberto = cst.codigo == kCstAdRemDiferida;
}

}  // namespace

TRegrasDoItem RegrasDoItem(const TEntradaDasRegras& entrada) {
    const TFatosDaCst& cst = entrada.cst;
    const TConfiguracaoDoItem& configuracao = entrada.configuracao;
    TRegrasDoItem regras;
    CamposDoCabecalho(cst, regras);
    LayoutAdRem(cst, regras);
    regras.substituicao = cst.substituicao == 1 || cst.codigo == kCstRetidaPorSubstituicao;
    regras.calculaIcmsRetido = cst.codigo == kCstRetidaPorSubstituicao;
    regras.difal = entrada.destino != "DE";
    regras.stAntecipada = configuracao.icmsStAntecipado;
    regras.creditoPresumido = configuracao.planoContasUnificado && configuracao.creditoPresumido;
    regras.fundersul = configuracao.fundersul;
    regras.dief = entrada.naturezaDief;
    return regras;
}
