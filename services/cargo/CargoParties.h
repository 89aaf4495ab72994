#pragma once

// Contracts of the cargo service: persons, companies, branches and places.

#include "services/cargo/CargoArrays.h"

class Endereco;
class EnderecoDadosComplementares;
class Fronteira;
class MesoRegiao;
class Pais;
class Pessoa;
class Regiao;

#define ELEMENTS_ObjetosDeValor_Empresa(OPT, REQ)       \
    OPT(ANTT, xs_string, xoNillable)                    \
    OPT(Bairro, xs_string, xoNillable)                  \
    OPT(CEP, xs_string, xoNillable)                     \
    OPT(CNAE, xs_string, xoNillable)                    \
    OPT(CNPJ, xs_string, xoNillable)                    \
    OPT(CodigoIBGECidade, xs_int, xoNone)               \
    OPT(CodigoIntegracao, xs_string, xoNillable)        \
    OPT(Complemento, xs_string, xoNillable)             \
    OPT(Contato, xs_string, xoNillable)                 \
    OPT(DataEmissaoANTT, xs_string, xoNillable)         \
    OPT(DataFinalCertificado, xs_string, xoNillable)    \
    OPT(DataInicialCertificado, xs_string, xoNillable)  \
    OPT(DataValidadeANTT, xs_string, xoNillable)        \
    OPT(Email, xs_string, xoNillable)                   \
    OPT(EmailAdministrativo, xs_string, xoNillable)     \
    OPT(EmailContador, xs_string, xoNillable)           \
    OPT(Endereco, xs_string, xoNillable)                \
    OPT(Fax, xs_string, xoNillable)                     \
    OPT(InscricaoEstadual, xs_string, xoNillable)       \
    OPT(Inscricao_ST, xs_string, xoNillable)            \
    OPT(NomeContador, xs_string, xoNillable)            \
    OPT(NomeFantasia, xs_string, xoNillable)            \
    OPT(Numero, xs_string, xoNillable)                  \
    OPT(OptanteSimplesNacional, xs_boolean, xoNillable) \
    OPT(RazaoSocial, xs_string, xoNillable)             \
    OPT(Responsavel, xs_string, xoNillable)             \
    OPT(SenhaCertificado, xs_string, xoNillable)        \
    OPT(SerieCertificado, xs_string, xoNillable)        \
    OPT(Status, xs_string, xoNillable)                  \
    OPT(StatusEmail, xs_boolean, xoNone)                \
    OPT(StatusEmailAdministrativo, xs_boolean, xoNone)  \
    OPT(StatusEmailContador, xs_boolean, xoNone)        \
    OPT(Suframa, xs_string, xoNillable)                 \
    OPT(Telefone, xs_string, xoNillable)                \
    OPT(TelefoneContador, xs_string, xoNillable)        \
    OPT(TelefoneContato, xs_string, xoNillable)         \
    OPT(TipoInclusaoPedagioBaseCalculoICMS, TipoInclusaoPedagioBaseCalculoICMS, xoNone)
DECLARE_CONTRACT(ObjetosDeValor_Empresa, "Empresa", Dominio_ObjetosDeValor)

#define ELEMENTS_Localidade(OPT, REQ)            \
    OPT(Atualizar, xs_boolean, xoNone)           \
    OPT(Codigo, xs_int, xoNone)                  \
    OPT(CodigoDocumento, xs_string, xoNillable)  \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(IBGE, xs_int, xoNone)                    \
    OPT(Pais, Pais, xoNillable)                  \
    OPT(Regiao, Regiao, xoNillable)              \
    OPT(SiglaUF, xs_string, xoNillable)
DECLARE_CONTRACT(Localidade, "Localidade", Dominio_ObjetosDeValor)

#define ELEMENTS_ObjetosDeValor_Motorista(OPT, REQ) \
    OPT(Ativo, xs_boolean, xoNone)                  \
    OPT(CPF, xs_string, xoNillable)                 \
    OPT(Codigo, xs_int, xoNone)                     \
    OPT(Excluir, xs_boolean, xoNone)                \
    OPT(Nome, xs_string, xoNillable)
DECLARE_CONTRACT(ObjetosDeValor_Motorista, "Motorista", Dominio_ObjetosDeValor)

#define ELEMENTS_Embarcador_Filial_Filial(OPT, REQ) \
    OPT(Ativo, xs_boolean, xoNone)                  \
    OPT(CNPJ, xs_string, xoNillable)                \
    OPT(CodigoAtividade, xs_int, xoNone)            \
    OPT(CodigoIntegracao, xs_string, xoNillable)    \
    OPT(Descricao, xs_string, xoNillable)           \
    OPT(Endereco, Endereco, xoNillable)             \
    OPT(TipoFilial, TipoFilial, xoNone)
DECLARE_CONTRACT(Embarcador_Filial_Filial, "Filial", Dominio_ObjetosDeValor_Embarcador_Filial)

#define ELEMENTS_Endereco(OPT, REQ)                                   \
    OPT(Bairro, xs_string, xoNillable)                                \
    OPT(CEP, xs_string, xoNillable)                                   \
    OPT(CEPSemFormato, xs_string, xoNillable)                         \
    OPT(Cidade, Localidade, xoNillable)                               \
    OPT(CodigoIntegracao, xs_string, xoNillable)                      \
    OPT(CodigoTelefonicoPais, xs_string, xoNillable)                  \
    OPT(Complemento, xs_string, xoNillable)                           \
    OPT(DDDTelefone, xs_string, xoNillable)                           \
    OPT(DadosComplementares, EnderecoDadosComplementares, xoNillable) \
    OPT(EnderecoConcatenado, xs_string, xoNillable)                   \
    OPT(InscricaoEstadual, xs_string, xoNillable)                     \
    OPT(Latitude, xs_string, xoNillable)                              \
    OPT(Logradouro, xs_string, xoNillable)                            \
    OPT(Longitude, xs_string, xoNillable)                             \
    OPT(Numero, xs_string, xoNillable)                                \
    OPT(Telefone, xs_string, xoNillable)                              \
    OPT(Telefone2, xs_string, xoNillable)                             \
    OPT(UF, xs_string, xoNillable)
DECLARE_CONTRACT(Endereco, "Endereco", Dominio_ObjetosDeValor_Embarcador_Localidade)

#define ELEMENTS_EnderecoDadosComplementares(OPT, REQ) \
    OPT(Bairro, xs_string, xoNillable)                 \
    OPT(Complemento, xs_string, xoNillable)            \
    OPT(Endereco, xs_string, xoNillable)               \
    OPT(NumeroLote, xs_string, xoNillable)
DECLARE_CONTRACT(EnderecoDadosComplementares, "EnderecoDadosComplementares",
                 Dominio_ObjetosDeValor_Embarcador_Localidade)

#define ELEMENTS_Pais(OPT, REQ)          \
    OPT(CodigoPais, xs_int, xoNone)      \
    OPT(NomePais, xs_string, xoNillable) \
    OPT(SiglaPais, xs_string, xoNillable)
DECLARE_CONTRACT(Pais, "Pais", Dominio_ObjetosDeValor_Embarcador_Localidade)

#define ELEMENTS_Regiao(OPT, REQ)                              \
    OPT(CodigoIntegracao, xs_string, xoNillable)               \
    OPT(CodigoIntegracaoLocalidadePolo, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)                      \
    OPT(IBGELocalidadePolo, xs_int, xoNone)
DECLARE_CONTRACT(Regiao, "Regiao", Dominio_ObjetosDeValor_Embarcador_Localidade)

#define ELEMENTS_Fronteira(OPT, REQ)                      \
    OPT(CodigoFronteiraEmbarcador, xs_string, xoNillable) \
    OPT(CodigoIntegracao, xs_string, xoNillable)          \
    OPT(Descricao, xs_string, xoNillable)                 \
    OPT(FronteiraOutroLado, Fronteira, xoNillable)        \
    OPT(Localidade, Localidade, xoNillable)
DECLARE_CONTRACT(Fronteira, "Fronteira", Dominio_ObjetosDeValor_Embarcador_Logistica)

#define ELEMENTS_Banco(OPT, REQ)            \
    OPT(CodigoBanco, xs_string, xoNillable) \
    OPT(NomeBanco, xs_string, xoNillable)
DECLARE_CONTRACT(Banco, "Banco", Dominio_ObjetosDeValor_Embarcador_Pessoas)

#define ELEMENTS_Certificado(OPT, REQ)        \
    OPT(CertificadoAtivo, xs_boolean, xoNone) \
    OPT(DataFim, xs_dateTime, xoNone)         \
    OPT(DataInicio, xs_dateTime, xoNone)
DECLARE_CONTRACT(Certificado, "Certificado", Dominio_ObjetosDeValor_Embarcador_Pessoas)

#define ELEMENTS_DadosBancarios(OPT, REQ)     \
    OPT(Agencia, xs_string, xoNillable)       \
    OPT(Banco, Banco, xoNillable)             \
    OPT(DigitoAgencia, xs_string, xoNillable) \
    OPT(NumeroConta, xs_string, xoNillable)   \
    OPT(PortadorConta, Pessoa, xoNillable)    \
    OPT(TipoContaBanco, TipoContaBanco, xoNone)
DECLARE_CONTRACT(DadosBancarios, "DadosBancarios", Dominio_ObjetosDeValor_Embarcador_Pessoas)

#define ELEMENTS_Embarcador_Pessoas_Empresa(OPT, REQ)         \
    OPT(Atividade, xs_int, xoNone)                            \
    OPT(Ativo, xs_boolean, xoNillable)                        \
    OPT(CNPJ, xs_string, xoNillable)                          \
    OPT(Certificado, Certificado, xoNillable)                 \
    OPT(CodigoDocumento, xs_string, xoNillable)               \
    OPT(CodigoIntegracao, xs_string, xoNillable)              \
    OPT(DadosBancarios, DadosBancarios, xoNillable)           \
    OPT(Emails, xs_string, xoNillable)                        \
    OPT(EmissaoDocumentosForaDoSistema, xs_boolean, xoNone)   \
    OPT(Endereco, Endereco, xoNillable)                       \
    OPT(IE, xs_string, xoNillable)                            \
    OPT(InscricaoMunicipal, xs_string, xoNillable)            \
    OPT(InscricaoST, xs_string, xoNillable)                   \
    OPT(LiberacaoParaPagamentoAutomatico, xs_boolean, xoNone) \
    OPT(NomeFantasia, xs_string, xoNillable)                  \
    OPT(RNTRC, xs_string, xoNillable)                         \
    OPT(RazaoSocial, xs_string, xoNillable)                   \
    OPT(RegimeTributario, RegimeTributario, xoNone)           \
    OPT(SimplesNacional, xs_boolean, xoNone)
DECLARE_CONTRACT(Embarcador_Pessoas_Empresa, "Empresa", Dominio_ObjetosDeValor_Embarcador_Pessoas)

#define ELEMENTS_GrupoPessoa(OPT, REQ)                        \
    OPT(CodigoIntegracao, xs_string, xoNillable)              \
    OPT(Descricao, xs_string, xoNillable)                     \
    OPT(ModelosVeiculares, ArrayOfModeloVeicular, xoNillable) \
    OPT(TiposOperacaoes, ArrayOfTipoOperacao, xoNillable)
DECLARE_CONTRACT(GrupoPessoa, "GrupoPessoa", Dominio_ObjetosDeValor_Embarcador_Pessoas)

#define ELEMENTS_Pessoa(OPT, REQ)                                            \
    OPT(AdicionarComoOutroEndereco, xs_boolean, xoNone)                      \
    OPT(AtualizarEnderecoPessoa, xs_boolean, xoNone)                         \
    OPT(CNAE, xs_string, xoNillable)                                         \
    OPT(CPFCNPJ, xs_string, xoNillable)                                      \
    OPT(Cliente, xs_boolean, xoNone)                                         \
    OPT(ClienteExterior, xs_boolean, xoNone)                                 \
    OPT(Codigo, xs_string, xoNillable)                                       \
    OPT(CodigoAtividade, xs_int, xoNone)                                     \
    OPT(CodigoCategoria, xs_string, xoNillable)                              \
    OPT(CodigoDocumento, xs_string, xoNillable)                              \
    OPT(CodigoDocumentoFornecedor, xs_string, xoNillable)                    \
    OPT(CodigoIntegracao, xs_string, xoNillable)                             \
    OPT(DadosBancarios, DadosBancarios, xoNillable)                          \
    OPT(Email, xs_string, xoNillable)                                        \
    OPT(EmailFatura, xs_string, xoNillable)                                  \
    OPT(Endereco, Endereco, xoNillable)                                      \
    OPT(ExigeAgendamento, xs_boolean, xoNillable)                            \
    OPT(ExigirNumeroControleCliente, xs_boolean, xoNone)                     \
    OPT(ExigirNumeroNumeroReferenciaCliente, xs_boolean, xoNone)             \
    OPT(Fornecedor, xs_boolean, xoNone)                                      \
    OPT(GerarCIOT, xs_boolean, xoNillable)                                   \
    OPT(GrupoPessoa, GrupoPessoa, xoNillable)                                \
    OPT(IM, xs_string, xoNillable)                                           \
    OPT(InativarCliente, xs_boolean, xoNone)                                 \
    OPT(IndicadorIE, IndicadorIE, xoNillable)                                \
    OPT(MesoRegiao, MesoRegiao, xoNillable)                                  \
    OPT(NaoEObrigatorioInformarNfeNaColeta, xs_boolean, xoNillable)          \
    OPT(NaoEnviarParaDocsys, xs_boolean, xoNone)                             \
    OPT(NaoExigePreenchimentoDeChecklistEntrega, xs_boolean, xoNillable)     \
    OPT(NomeFantasia, xs_string, xoNillable)                                 \
    OPT(NumeroCUITRUIT, xs_string, xoNillable)                               \
    OPT(NumeroCartaoCIOT, xs_string, xoNillable)                             \
    OPT(Observacao, xs_string, xoNillable)                                   \
    OPT(ParametroRateioFormulaExclusivo, ParametroRateioFormula, xoNone)     \
    OPT(RGIE, xs_string, xoNillable)                                         \
    OPT(RNTRC, xs_string, xoNillable)                                        \
    OPT(RaioEmMetros, xs_int, xoNone)                                        \
    OPT(RazaoSocial, xs_string, xoNillable)                                  \
    OPT(RegimeTributario, RegimeTributario, xoNone)                          \
    OPT(TipoEmissaoCTeDocumentosExclusivo, TipoEmissaoCTeDocumentos, xoNone) \
    OPT(TipoFavorecidoCIOT, TipoFavorecidoCIOT, xoNillable)                  \
    OPT(TipoPagamentoCIOT, TipoPagamentoCIOT, xoNillable)                    \
    OPT(TipoPessoa, TipoPessoa, xoNone)
DECLARE_CONTRACT(Pessoa, "Pessoa", Dominio_ObjetosDeValor_Embarcador_Pessoas)

#define ELEMENTS_MesoRegiao(OPT, REQ)            \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(MesoRegiao, "MesoRegiao", Dominio_ObjetosDeValor_WebService)
