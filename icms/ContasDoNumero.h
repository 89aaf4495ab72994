#pragma once

// One account number may name an account of the current company and
// accounts of its branches: which of them a row keeps, for the item's
// retention and for a benefit's.

#include "platform/db/DBTables.h"

// The last line of a statement over the accounts of a number (as tmp, with
// their codigo_empresa and codigo_conta_contabil, the current company in
// :codigo_empresa): the preferred company's account first, then the current
// company's, then a branch's; among them the lowest key.
extern const char* const kOrdemDasContasDoNumero;
// The preferred company of that order; null when none is.
void LigaEmpresaPreferida(TQuery& contas, const Variant& empresa);
// On the account whose key the row keeps, when it is one of them; else on
// the first of the order. Whether it was the key kept.
bool FicaNaContaGuardada(TDataSet& contas, const Variant& guardada);
// The refusal of an account by its row of ativa and visivel_financeiro (no
// row is an inactive account): "Conta Desativada!!", else "Conta não
// permitida para Financeiro!!", else null. The item's retention and a
// benefit's, on leaving the account and on saving, refuse by this one rule.
const char* RecusaDaSituacaoDaConta(TDataSet& situacao);
