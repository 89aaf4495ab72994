#pragma once

// The small database routines the library's forms share. Each runs on a
// query of its own on "Data_Base", freed before it returns.

#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DBCtrls.h"
#include "platform/vcl/Graphics.h"

#include <memory>
#include <string>

// Kept up to date by the base forms; nothing reads them.
extern std::string NomeFormAtivo;
extern bool FormCriado;
extern bool EntryGridCriado;

// tabela, campo and campoChave must be plain names (see SqlName); condicao
// is an SQL fragment written by the library's own code, never by a user,
// and goes into the statement as it is. The key is bound. Null when there
// is no row.
Variant BuscaValorCampo(const std::string& tabela, const std::string& campo, const std::string& campoChave,
                        const std::string& condicao, const Variant& chave);
// campo and the sequence's name must be plain names (see SqlName).
Variant BuscaConfiguracao(const std::string& campo);
// Raises "Sequence <name> não existe!" for any failure but a refused name.
double ProximoSequencial(const std::string& nomeSequencia);
Variant EmpresaAtual();
std::string NomeEmpresa(double codigoEmpresa);
// The current company's logo, or nothing (no logo, or any error).
std::unique_ptr<TBitmap> LogotipoEmpresa();
std::string RamoAtividadeEmpresa(double codigoEmpresa);
std::string UsuarioBanco();
TDateTime DataServidor();
// Granted directly to the connected user.
bool UsuarioPossuiRole(const std::string& role);
bool RegistroAlterado(const TDataSet* query);
// Editable or read-only, painted white or in the menu colour; only
// controls of exactly one of the data-entry classes are touched.
void HabilitaEdicao(TControl* controle, bool editavel);
// modo 0 is read-only, any other editable.
void HabilitaControle(TControl* controle, int modo);
// flag -1 takes the deferral flag of the CST; 1 enables the edit, anything
// else disables it and zeroes its field.
void HabilitaDiferimento(const std::string& cst, TDBEdit* edit, int flag);
bool VerificaTributacaoMonofasica(const std::string& cst);
// 0 is accepted at once; an unknown or inactive category is told in a box.
bool VerificaCategoriaPedido(double categoria);
// The session rows meant for the library, one "NAME=VALUE" line each; the
// rows are deleted afterwards.
std::string ParametrosSessaoBDE();
