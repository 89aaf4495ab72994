/*
 * Declares the cargo service's contracts for Cliente, Filial, fleet Equipamento and vehicles, and
 * the REST DocumentoTransporte, each as an ELEMENTS_ list paired with a DECLARE_CONTRACT line.
 * Every list is a macro taking OPT and REQ. It calls OPT once per element with a name, a type and
 * a nil flag, so whatever macro the caller passes as OPT decides what each entry becomes.
 * Contracts nest by naming one another as types: DocumentoTransporte holds Filial, TipoDT,
 * UnidadeNegocio, InformacoesAdicionais, a WebService_Rest_Veiculo and an array of orders whose
 * Stage entries name Cliente as Expedidor and Recebedor.
 */
#pragma once

// Contracts of the cargo service: fleet and transport documents.

#include "services/cargo/CargoArrays.h"

// Named only as the type of Stage's CanalEntrega element, which is flagged xoNillable. No contract
// for it is declared in this file, so the name is introduced here before the Stage list uses it.
class CanalEntrega;
// Forward-declared for Stage's CanalVenda element, the sibling of CanalEntrega. Like that one, the
// element is xoNillable and the class gets no contract in this file.
class CanalVenda;
// Used as the type in three places here, Proprietario.TransportadorTerceiro,
// Embarcador_Frota_Veiculo.Transportador and DocumentoTransporte.TransportadoraEmitente, each
// flagged xoNillable. CargoFreight.h forward-declares the same name again, which C++ allows
// because a class may be declared any number of times.
class Embarcador_Pessoas_Empresa;
// Type of Embarcador_Frota_Veiculo's GrupoPessoaSegmento element. That element sits beside a
// separate SegmentoVeiculo element typed by the SegmentoVeiculo contract declared in this file, so
// the two are not interchangeable.
class GrupoPessoa;
// Types both FornecedorValePedagio and ResponsavelValePedagio in Proprietario, so the two roles
// share one shape and differ only by element name. Both are flagged xoNillable.
class Pessoa;

// Each line passes OPT a name, an xs_ schema type or a contract type, and a nil flag. REQ is
// accepted, but no entry in either file calls it. Names follow byte order, as in CEP, CPFCNPJ,
// Cidade, where upper case sorts before lower case, and a new entry should keep that order.
// Strings, arrays and contracts are xoNillable; numbers and booleans such as Codigo, Latitude and
// Exportacao are xoNone. Each Emails* string has a StatusEmails* boolean with the same suffix.
// Endereco here is a plain xs_string, while in Embarcador_Carga_Motorista it is a contract type.
#define ELEMENTS_Cliente(OPT, REQ)                        \
    OPT(Area, xs_string, xoNillable)                      \
    OPT(Bairro, xs_string, xoNillable)                    \
    OPT(CEP, xs_string, xoNillable)                       \
    OPT(CPFCNPJ, xs_string, xoNillable)                   \
    OPT(Cidade, xs_string, xoNillable)                    \
    OPT(Cidades, ArrayOfanyType, xoNillable)              \
    OPT(ClassificacaoPessoaCor, xs_string, xoNillable)    \
    OPT(Codigo, xs_double, xoNone)                        \
    OPT(CodigoAtividade, xs_int, xoNone)                  \
    OPT(CodigoIntegracao, xs_string, xoNillable)          \
    OPT(CodigoPais, xs_int, xoNone)                       \
    OPT(Complemento, xs_string, xoNillable)               \
    OPT(DataCadastro, xs_string, xoNillable)              \
    OPT(DescricaoAtividade, xs_string, xoNillable)        \
    OPT(DescricaoPais, xs_string, xoNillable)             \
    OPT(Emails, xs_string, xoNillable)                    \
    OPT(EmailsContador, xs_string, xoNillable)            \
    OPT(EmailsContato, xs_string, xoNillable)             \
    OPT(EmailsTransportador, xs_string, xoNillable)       \
    OPT(Endereco, xs_string, xoNillable)                  \
    OPT(Exportacao, xs_boolean, xoNone)                   \
    OPT(IM, xs_string, xoNillable)                        \
    OPT(InscricaoSuframa, xs_string, xoNillable)          \
    OPT(Latitude, xs_double, xoNone)                      \
    OPT(Localidade, xs_int, xoNone)                       \
    OPT(Longitude, xs_double, xoNone)                     \
    OPT(Nome, xs_string, xoNillable)                      \
    OPT(NomeFantasia, xs_string, xoNillable)              \
    OPT(Numero, xs_string, xoNillable)                    \
    OPT(NumeroDocumentoExportacao, xs_string, xoNillable) \
    OPT(PontoTransbordo, xs_boolean, xoNone)              \
    OPT(RGIE, xs_string, xoNillable)                      \
    OPT(Raio, xs_int, xoNone)                             \
    OPT(RazaoSocial, xs_string, xoNillable)               \
    OPT(SalvarEndereco, xs_boolean, xoNone)               \
    OPT(SiglaPais, xs_string, xoNillable)                 \
    OPT(StatusEmails, xs_boolean, xoNone)                 \
    OPT(StatusEmailsContador, xs_boolean, xoNone)         \
    OPT(StatusEmailsContato, xs_boolean, xoNone)          \
    OPT(StatusEmailsTransportador, xs_boolean, xoNone)    \
    OPT(Subareas, ArrayOfSubareaCliente, xoNillable)      \
    OPT(Telefone1, xs_string, xoNillable)                 \
    OPT(Telefone2, xs_string, xoNillable)                 \
    OPT(Tipo, xs_string, xoNillable)                      \
    OPT(TipoArea, TipoArea, xoNone)                       \
    OPT(UF, xs_string, xoNillable)
// The arguments are the C++ contract name, the element name as a string and a grouping token. In
// both files, each contract's list is named ELEMENTS_ plus the first argument and is defined
// directly above, so renaming one side means renaming the other. Other lists refer to a contract
// by this first argument, as Stage does with Cliente. The string is not unique: "Veiculo",
// "Motorista", "Pedido" and "Produto" each name two contracts, told apart by the prefixed first
// argument and the grouping token. Cliente.Codigo is xs_double, matching
// SubareaCliente.CodigoCliente.
DECLARE_CONTRACT(Cliente, "Cliente", Dominio_ObjetosDeValor)

#define ELEMENTS_ObjetosDeValor_Filial(OPT, REQ) \
    OPT(CNPJ, xs_string, xoNillable)             \
    OPT(Codigo, xs_int, xoNone)                  \
    OPT(NomeFantasia, xs_string, xoNillable)     \
    OPT(RazaoSocial, xs_string, xoNillable)
DECLARE_CONTRACT(ObjetosDeValor_Filial, "Filial", Dominio_ObjetosDeValor)

#define ELEMENTS_Embarcador_Financeiro_CentroResultado(OPT, REQ) \
    OPT(Codigo, xs_int, xoNone)                                  \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_Financeiro_CentroResultado, "CentroResultado", Dominio_ObjetosDeValor_Embarcador_Financeiro)

#define ELEMENTS_Equipamento(OPT, REQ)                                      \
    OPT(AnoFabricacao, xs_int, xoNone)                                      \
    OPT(AnoModelo, xs_int, xoNone)                                          \
    OPT(Ativo, xs_boolean, xoNone)                                          \
    OPT(CapacidadeTanque, xs_decimal, xoNone)                               \
    OPT(CentroResultado, Embarcador_Financeiro_CentroResultado, xoNillable) \
    OPT(Chassi, xs_string, xoNillable)                                      \
    OPT(Codigo, xs_int, xoNone)                                             \
    OPT(Cor, xs_string, xoNillable)                                         \
    OPT(DataAquisicao, xs_string, xoNillable)                               \
    OPT(Descricao, xs_string, xoNillable)                                   \
    OPT(Hodometro, xs_decimal, xoNone)                                      \
    OPT(Horimetro, xs_decimal, xoNone)                                      \
    OPT(Marca, xs_string, xoNillable)                                       \
    OPT(Modelo, xs_string, xoNillable)                                      \
    OPT(Numero, xs_string, xoNillable)                                      \
    OPT(Renavan, xs_string, xoNillable)                                     \
    OPT(Segmento, xs_string, xoNillable)
DECLARE_CONTRACT(Equipamento, "Equipamento", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_Marca(OPT, REQ)                 \
    OPT(Ativo, xs_boolean, xoNone)               \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(TipoVeiculo, TipoVeiculo, xoNone)
DECLARE_CONTRACT(Marca, "Marca", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_Modelo(OPT, REQ)                \
    OPT(Ativo, xs_boolean, xoNone)               \
    OPT(CodigoFIPE, xs_string, xoNillable)       \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(Marca, Marca, xoNillable)                \
    OPT(NumeroEixos, xs_int, xoNone)             \
    OPT(PossuiArla32, xs_boolean, xoNone)
DECLARE_CONTRACT(Modelo, "Modelo", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_Proprietario(OPT, REQ)                                \
    OPT(CIOT, xs_string, xoNillable)                                   \
    OPT(FornecedorValePedagio, Pessoa, xoNillable)                     \
    OPT(NumeroCompraValePedagio, xs_string, xoNillable)                \
    OPT(ResponsavelValePedagio, Pessoa, xoNillable)                    \
    OPT(TipoTACVeiculo, TipoProprietarioVeiculo, xoNone)               \
    OPT(TransportadorTerceiro, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(ValorValePedagio, xs_decimal, xoNone)
DECLARE_CONTRACT(Proprietario, "Proprietario", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_SegmentoVeiculo(OPT, REQ) \
    OPT(Codigo, xs_int, xoNone)            \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(SegmentoVeiculo, "SegmentoVeiculo", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_TecnologiaRastreador(OPT, REQ)  \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(CodigoInterno, xs_int, xoNone)           \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(TecnologiaRastreador, "TecnologiaRastreador", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_TipoComunicacaoRastreador(OPT, REQ) \
    OPT(CodigoIntegracao, xs_string, xoNillable)     \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(TipoComunicacaoRastreador, "TipoComunicacaoRastreador", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_Embarcador_Frota_Veiculo(OPT, REQ)                         \
    OPT(Anexos, ArrayOfAnexo, xoNillable)                                   \
    OPT(AnoFabricacao, xs_int, xoNone)                                      \
    OPT(AnoModelo, xs_int, xoNone)                                          \
    OPT(Ativo, xs_boolean, xoNone)                                          \
    OPT(CapacidadeKG, xs_int, xoNone)                                       \
    OPT(CapacidadeM3, xs_int, xoNone)                                       \
    OPT(CapacidadeMaximaTanque, xs_decimal, xoNone)                         \
    OPT(CentroResultado, Embarcador_Financeiro_CentroResultado, xoNillable) \
    OPT(Codigo, xs_int, xoNone)                                             \
    OPT(Cor, xs_string, xoNillable)                                         \
    OPT(DataAquisicao, xs_string, xoNillable)                               \
    OPT(DataRetiradaCtrn, xs_string, xoNillable)                            \
    OPT(DataSuspensaoFim, xs_string, xoNillable)                            \
    OPT(DataSuspensaoInicio, xs_string, xoNillable)                         \
    OPT(DataValidadeGR, xs_string, xoNillable)                              \
    OPT(DescricaoMarcaVeiculo, xs_string, xoNillable)                       \
    OPT(DescricaoModeloVeiculo, xs_string, xoNillable)                      \
    OPT(Equipamentos, ArrayOfEquipamento, xoNillable)                       \
    OPT(GrupoPessoaSegmento, GrupoPessoa, xoNillable)                       \
    OPT(KilometragemAtual, xs_int, xoNone)                                  \
    OPT(MaxGross, xs_int, xoNone)                                           \
    OPT(Modelo, Modelo, xoNillable)                                         \
    OPT(ModeloVeicular, ModeloVeicular, xoNillable)                         \
    OPT(MotivoBloqueio, xs_string, xoNillable)                              \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable)          \
    OPT(NumeroCartaoValePedagio, xs_string, xoNillable)                     \
    OPT(NumeroChassi, xs_string, xoNillable)                                \
    OPT(NumeroContainer, xs_string, xoNillable)                             \
    OPT(NumeroEquipamentoRastreador, xs_string, xoNillable)                 \
    OPT(NumeroFrota, xs_string, xoNillable)                                 \
    OPT(NumeroMotor, xs_string, xoNillable)                                 \
    OPT(OrdemReboque, xs_int, xoNone)                                       \
    OPT(Placa, xs_string, xoNillable)                                       \
    OPT(PossuiRastreador, xs_boolean, xoNone)                               \
    OPT(PossuiTagValePedagio, xs_boolean, xoNillable)                       \
    OPT(Proprietario, Proprietario, xoNillable)                             \
    OPT(RNTC, xs_string, xoNillable)                                        \
    OPT(Reboques, Embarcador_Frota_ArrayOfVeiculo, xoNillable)              \
    OPT(Renavam, xs_string, xoNillable)                                     \
    OPT(SegmentoVeiculo, SegmentoVeiculo, xoNillable)                       \
    OPT(Tara, xs_int, xoNone)                                               \
    OPT(TaraContainer, xs_int, xoNone)                                      \
    OPT(TecnologiaRastreador, TecnologiaRastreador, xoNillable)             \
    OPT(TipoCarroceria, TipoCarroceria, xoNone)                             \
    OPT(TipoComunicacaoRastreador, TipoComunicacaoRastreador, xoNillable)   \
    OPT(TipoPropriedadeVeiculo, TipoPropriedadeVeiculo, xoNone)             \
    OPT(TipoRodado, TipoRodado, xoNone)                                     \
    OPT(TipoTagValePedagio, ModoCompraValePedagioTarget, xoNillable)        \
    OPT(TipoVeiculo, TipoVeiculo, xoNone)                                   \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)              \
    OPT(UF, xs_string, xoNillable)                                          \
    OPT(ValorContainerAverbacao, xs_decimal, xoNone)                        \
    OPT(XCampo, xs_string, xoNillable)                                      \
    OPT(XTexto, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_Frota_Veiculo, "Veiculo", Dominio_ObjetosDeValor_Embarcador_Frota)

#define ELEMENTS_SubareaCliente(OPT, REQ) \
    OPT(Area, xs_string, xoNillable)      \
    OPT(Codigo, xs_int, xoNone)           \
    OPT(CodigoCliente, xs_double, xoNone) \
    OPT(Descricao, xs_string, xoNillable) \
    OPT(TipoSubarea, TipoTipoSubareaCliente, xoNone)
DECLARE_CONTRACT(SubareaCliente, "SubareaCliente", Dominio_ObjetosDeValor_Embarcador_Logistica)

#define ELEMENTS_InformacoesAdicionais(OPT, REQ) OPT(GlobalStatus, xs_string, xoNillable)
DECLARE_CONTRACT(InformacoesAdicionais, "InformacoesAdicionais", Dominio_ObjetosDeValor_WebService)

#define ELEMENTS_TipoDT(OPT, REQ)                \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(TipoDT, "TipoDT", Dominio_ObjetosDeValor_WebService)

#define ELEMENTS_TipoPercurso(OPT, REQ) \
    OPT(Codigo, xs_int, xoNone)         \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(TipoPercurso, "TipoPercurso", Dominio_ObjetosDeValor_WebService)

#define ELEMENTS_UnidadeNegocio(OPT, REQ)        \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(UnidadeNegocio, "UnidadeNegocio", Dominio_ObjetosDeValor_WebService)

#define ELEMENTS_DocumentoTransporte(OPT, REQ)                          \
    OPT(DataCriacaoCarga, xs_string, xoNillable)                        \
    OPT(DataInicioCarregamento, xs_string, xoNillable)                  \
    OPT(DataTerminoCarregamento, xs_string, xoNillable)                 \
    OPT(DocumentoGlobalizado, xs_boolean, xoNone)                       \
    OPT(ExternalID1, xs_string, xoNillable)                             \
    OPT(ExternalID2, xs_string, xoNillable)                             \
    OPT(Filial, ObjetosDeValor_Filial, xoNillable)                      \
    OPT(InformacoesAdicionais, InformacoesAdicionais, xoNillable)       \
    OPT(Lacres, ArrayOfstring, xoNillable)                              \
    OPT(Motoristas, WebService_Rest_ArrayOfMotorista, xoNillable)       \
    OPT(NumeroCarga, xs_string, xoNillable)                             \
    OPT(Pedido, WebService_Rest_Unilever_ArrayOfPedido, xoNillable)     \
    OPT(TipoCargaEmbarcador, TipoCargaEmbarcador, xoNillable)           \
    OPT(TipoDT, TipoDT, xoNillable)                                     \
    OPT(TipoOperacao, TipoOperacao, xoNillable)                         \
    OPT(TransportadoraEmitente, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(UnidadeNegocio, UnidadeNegocio, xoNillable)                     \
    OPT(Veiculo, WebService_Rest_Veiculo, xoNillable)
DECLARE_CONTRACT(DocumentoTransporte, "DocumentoTransporte", Dominio_ObjetosDeValor_WebService_Rest)

#define ELEMENTS_WebService_Rest_Motorista(OPT, REQ) \
    OPT(CPF, xs_string, xoNillable)                  \
    OPT(Nome, xs_string, xoNillable)
DECLARE_CONTRACT(WebService_Rest_Motorista, "Motorista", Dominio_ObjetosDeValor_WebService_Rest)

#define ELEMENTS_WebService_Rest_Veiculo(OPT, REQ) \
    OPT(Placa, xs_string, xoNillable)              \
    OPT(Reboques, WebService_Rest_ArrayOfVeiculo, xoNillable)
DECLARE_CONTRACT(WebService_Rest_Veiculo, "Veiculo", Dominio_ObjetosDeValor_WebService_Rest)

#define ELEMENTS_WebService_Rest_Unilever_Pedido(OPT, REQ) \
    OPT(ProtocoloPedido, xs_string, xoNillable)            \
    OPT(Stage, ArrayOfStage, xoNillable)                   \
    OPT(TipoPercurso, TipoPercurso, xoNillable)
DECLARE_CONTRACT(WebService_Rest_Unilever_Pedido, "Pedido", Dominio_ObjetosDeValor_WebService_Rest_Unilever)

#define ELEMENTS_Stage(OPT, REQ)                    \
    OPT(Agrupamento, xs_string, xoNillable)         \
    OPT(CanalEntrega, CanalEntrega, xoNillable)     \
    OPT(CanalVenda, CanalVenda, xoNillable)         \
    OPT(Distancia, xs_decimal, xoNone)              \
    OPT(Expedidor, Cliente, xoNillable)             \
    OPT(ModeloVeicular, ModeloVeicular, xoNillable) \
    OPT(NaoPossuiValePedagio, xs_boolean, xoNone)   \
    OPT(NumeroStage, xs_string, xoNillable)         \
    OPT(NumeroVeiculo, xs_int, xoNone)              \
    OPT(OrdemEntrega, xs_int, xoNone)               \
    OPT(Recebedor, Cliente, xoNillable)             \
    OPT(RelevanciaCusto, xs_boolean, xoNone)        \
    OPT(TipoModal, TipoModal, xoNone)               \
    OPT(TipoPercurso, Vazio, xoNone)
DECLARE_CONTRACT(Stage, "Stage", Dominio_ObjetosDeValor_WebService_Rest_Unilever)
