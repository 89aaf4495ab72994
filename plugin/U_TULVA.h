#pragma once

// The small database routines the library's forms share. Each runs on a
// query of its own on "Data_Base", freed before it returns.

#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"

#include <string>

// Kept up to date by the base forms; nothing reads them.
extern std::string NomeFormAtivo;
extern bool FormCriado;
extern bool EntryGridCriado;

// tabela, campo, campoChave and condicao are SQL fragments of the calling
// code; the key is bound. Null when there is no row.
Variant BuscaValorCampo(const std::string& tabela, const std::string& campo,
                        const std::string& campoChave, const std::string& condicao,
                        const Variant& chave);
Variant BuscaConfiguracao(const std::string& campo);
// Raises "Sequence <name> não existe!" for any failure.
double ProximoSequencial(const std::string& nomeSequencia);
Variant EmpresaAtual();
std::string NomeEmpresa(double codigoEmpresa);
std::string RamoAtividadeEmpresa(double codigoEmpresa);
std::string UsuarioBanco();
TDateTime DataServidor();
// Granted directly to the connected user.
bool UsuarioPossuiRole(const std::string& role);
bool RegistroAlterado(const TDataSet* query);
bool VerificaTributacaoMonofasica(const std::string& cst);
// The session rows meant for the library, one "NAME=VALUE" line each; the
// rows are deleted afterwards.
std::string ParametrosSessaoBDE();
