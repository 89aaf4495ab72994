// Which of the accounts of one number a row keeps: their order, the
// preferred company bound into it, and the stay on the key already kept.

#include "icms/ContasDoNumero.h"

const char* const kOrdemDasContasDoNumero =
    " ORDER BY DECODE(tmp.codigo_empresa, :empresa_preferida, 0, :codigo_empresa, 1, 2), tmp.codigo_conta_contabil";

void LigaEmpresaPreferida(TQuery& contas, const Variant& empresa) {
    TParam* preferida = contas.ParamByName("empresa_preferida");
    preferida->SetDataType(ftFloat);
    preferida->SetValue(empresa);
}

bool FicaNaContaGuardada(TDataSet& contas, const Variant& guardada) {
    if (!guardada.IsNull() && contas.Locate("CODIGO_CONTA_CONTABIL", guardada, {})) return true;
    contas.First();
    return false;
}

const char* RecusaDaSituacaoDaConta(TDataSet& situacao) {
    if (situacao.IsEmpty() || situacao.FieldByName("ativa")->AsFloat() == 0) return "Conta Desativada!!";
    if (situacao.FieldByName("visivel_financeiro")->AsFloat() == 0) return "Conta não permitida para Financeiro!!";
    return nullptr;
}
