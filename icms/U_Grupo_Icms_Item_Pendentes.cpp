// Stand-ins for the rules that the editor's other units give (tax rules,
// payables, benefits). Each is weak: the unit that defines the rule
// replaces it at link time, and until then the rule does nothing.

#include "icms/U_Grupo_Icms_Item.h"

#define PENDENTE __attribute__((weak))

PENDENTE void TF_Grupo_Icms_Item::verificarRed() {}
PENDENTE void TF_Grupo_Icms_Item::validaReducao() {}
PENDENTE void TF_Grupo_Icms_Item::usaDifal() {}
PENDENTE void TF_Grupo_Icms_Item::controleSubstituicaoTributaria(int, std::string) {}
PENDENTE void TF_Grupo_Icms_Item::pr_HabilitaExcecaoBaseCalculoPisCofins() {}
PENDENTE bool TF_Grupo_Icms_Item::Fn_VerificaBeneficioFiscal(double, double, double, std::string, std::string) {
    return false;
}
PENDENTE void TF_Grupo_Icms_Item::HabilitaFundersul(const bool, const TColor, const bool) {}
PENDENTE void TF_Grupo_Icms_Item::ForcaOnExit() {}
PENDENTE void TF_Grupo_Icms_Item::verifica_conta_contabil(double) {}
PENDENTE bool TF_Grupo_Icms_Item::VerificaNaturezaDief(double) { return false; }
PENDENTE void TF_Grupo_Icms_Item::HabilitaSimplesNacional(bool) {}
PENDENTE void TF_Grupo_Icms_Item::HabilitaCodigoDae() {}
PENDENTE void TF_Grupo_Icms_Item::AjustaTributacaoMonofasica(std::string) {}
PENDENTE void TF_Grupo_Icms_Item::ControleConsumidorFinal() {}
