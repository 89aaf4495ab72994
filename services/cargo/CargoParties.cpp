// The type records of the person, company, branch and place contracts.

#include "services/cargo/CargoContracts.h"

DEFINE_CONTRACT(ObjetosDeValor_Empresa)
DEFINE_CONTRACT(Localidade)
DEFINE_CONTRACT(ObjetosDeValor_Motorista)
DEFINE_CONTRACT(Embarcador_Filial_Filial)
DEFINE_CONTRACT(Endereco)
DEFINE_CONTRACT(EnderecoDadosComplementares)
DEFINE_CONTRACT(Pais)
DEFINE_CONTRACT(Regiao)
DEFINE_CONTRACT(Fronteira)
DEFINE_CONTRACT(Banco)
DEFINE_CONTRACT(Certificado)
DEFINE_CONTRACT(DadosBancarios)
DEFINE_CONTRACT(Embarcador_Pessoas_Empresa)
DEFINE_CONTRACT(GrupoPessoa)
DEFINE_CONTRACT(Pessoa)
DEFINE_CONTRACT(MesoRegiao)
