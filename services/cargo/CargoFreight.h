/*
 * Declares the cargo service's contracts for order products and their capacity divisions,
 * FreteValor with ICMS and ISS, RateioFreteProduto, TipoOperacao, ModeloVeicular, Motorista,
 * Funcionario, PerfilAcesso and the EncaixeRetira loading contracts. As in the fleet header, each
 * ELEMENTS_ list feeds OPT one name, type and nil flag per element, and DECLARE_CONTRACT pairs
 * that list with an element name and a grouping token. Contracts nest by type. FreteValor holds
 * ICMS and ISS, ModeloVeicular holds an array type for DivisaoCapacidadeModeloVeicular, which
 * carries UnidadeDeMedida. The EncaixeRetira Carregamento holds Filial, ModeloVeicular, Motorista,
 * TipoOperacao, Veiculo and Pedidos of Produtos.
 */
#pragma once

// Contracts of the cargo service: products, freight and taxes, drivers, vehicles
// and loading.

#include "services/cargo/CargoArrays.h"

// Types the Filial element of the EncaixeRetira Carregamento. It is a separate class from
// ObjetosDeValor_Filial in CargoFleet.h, which DocumentoTransporte uses under the same element
// name Filial. The C++ prefix, not the element name, tells which one a list means.
class Embarcador_Filial_Filial;
// The Transportador elements of CarregamentoPreCarga, Embarcador_Carga_Motorista and the
// EncaixeRetira Carregamento all use this type, each flagged xoNillable. Repeating a forward
// declaration that CargoFleet.h also makes is legal C++.
class Embarcador_Pessoas_Empresa;
// Type of the driver's Endereco element. Cliente in CargoFleet.h has an element with the same name
// typed xs_string, so a change to one shape does not carry over to the other.
class Endereco;
// Only Embarcador_Pedido_Produto names this type, for its EnderecoProduto element. No contract for
// it is declared in this file.
class EnderecoProduto;
// Named only by Embarcador_Pedido_Produto for its FinalidadeProduto element, which is flagged
// xoNillable. It has no contract in this file.
class FinalidadeProduto;
// FreteValor's ICMS element names this type, and DECLARE_CONTRACT(FreteValor) comes before
// DECLARE_CONTRACT(ICMS) in this file, so the name is declared up front. The ICMS contract is
// grouped under its own Embarcador_ICMS token, not the Embarcador_Frete token of FreteValor.
class ICMS;
// Same pattern as ICMS: FreteValor's ISS element is declared ahead of the ISS contract further
// down. That contract uses the separate Embarcador_ISS grouping token.
class ISS;
// Types only the product's LinhaSeparacao element. No contract for it is declared in this file.
class LinhaSeparacao;
// Types the product's MarcaProduto element. It is a different type from the Marca contract in
// CargoFleet.h that Modelo uses.
class MarcaProduto;
// Funcionario's PerfilAcesso element names this type before its contract appears later in this
// file. That contract is grouped under the Embarcador_Usuarios token rather than the
// Embarcador_Carga token that Funcionario uses.
class PerfilAcesso;
// Embarcador_Pedido_Produto names TipoEmbalagem for its element of the same name, ahead of the
// TipoEmbalagem contract declared a few lists below.
class TipoEmbalagem;
// Used by ProdutoDivisaoCapacidade and DivisaoCapacidadeModeloVeicular, both declared before the
// UnidadeDeMedida contract. That contract's UnidadeMedida element is an
// Enumeradores_UnidadeMedida, while the product's UnidadeMedida element is a plain xs_string.
class UnidadeDeMedida;

// Dimensions come in pairs, Altura/AlturaCM, Comprimento/ComprimentoCM and Largura/LarguraCM, all
// xs_decimal and xoNone. Box counts such as QuantidadeCaixa, its pallet and empty-box variants,
// and QuantidadePorCaixa are xs_int. Quantidade, QuantidadePallet, QuantidadePlanejada and
// QtdPalet are xs_decimal. Imuno is the only numeric element in this list flagged xoNillable. Byte
// order puts CodigoProduto before CodigocEAN. The capacity divisions use
// ArrayOfProdutoDivisaoCapacidade, and the ProdutoDivisaoCapacidade contract follows this one.
#define ELEMENTS_Embarcador_Pedido_Produto(OPT, REQ)                            \
    OPT(Altura, xs_decimal, xoNone)                                             \
    OPT(AlturaCM, xs_decimal, xoNone)                                           \
    OPT(Atualizar, xs_boolean, xoNone)                                          \
    OPT(CSTICMS, xs_string, xoNillable)                                         \
    OPT(Camada, xs_decimal, xoNone)                                             \
    OPT(Canal, xs_string, xoNillable)                                           \
    OPT(CanalDistribuicao, xs_string, xoNillable)                               \
    OPT(ClasseLogistica, xs_string, xoNillable)                                 \
    OPT(Codigo, xs_int, xoNone)                                                 \
    OPT(CodigoDocumentacao, xs_string, xoNillable)                              \
    OPT(CodigoEAN, xs_string, xoNillable)                                       \
    OPT(CodigoGrupoProduto, xs_string, xoNillable)                              \
    OPT(CodigoNCM, xs_string, xoNillable)                                       \
    OPT(CodigoNFCI, xs_string, xoNillable)                                      \
    OPT(CodigoOrganizacao, xs_string, xoNillable)                               \
    OPT(CodigoProduto, xs_string, xoNillable)                                   \
    OPT(CodigocEAN, xs_string, xoNillable)                                      \
    OPT(Comprimento, xs_decimal, xoNone)                                        \
    OPT(ComprimentoCM, xs_decimal, xoNone)                                      \
    OPT(DescricaoGrupoProduto, xs_string, xoNillable)                           \
    OPT(DescricaoProduto, xs_string, xoNillable)                                \
    OPT(EnderecoProduto, EnderecoProduto, xoNillable)                           \
    OPT(Filiais, ArrayOfFiliais, xoNillable)                                    \
    OPT(FinalidadeProduto, FinalidadeProduto, xoNillable)                       \
    OPT(IdDemanda, xs_string, xoNillable)                                       \
    OPT(Imuno, xs_int, xoNillable)                                              \
    OPT(InativarCadastro, xs_boolean, xoNone)                                   \
    OPT(Largura, xs_decimal, xoNone)                                            \
    OPT(LarguraCM, xs_decimal, xoNone)                                          \
    OPT(Lastro, xs_decimal, xoNone)                                             \
    OPT(LinhaSeparacao, LinhaSeparacao, xoNillable)                             \
    OPT(MarcaProduto, MarcaProduto, xoNillable)                                 \
    OPT(MetroCubito, xs_decimal, xoNone)                                        \
    OPT(Observacao, xs_string, xoNillable)                                      \
    OPT(ObservacaoCarga, xs_string, xoNillable)                                 \
    OPT(Organizacao, ArrayOfOrganizacao, xoNillable)                            \
    OPT(OrigemMercadoria, xs_string, xoNillable)                                \
    OPT(PalletFechado, xs_boolean, xoNone)                                      \
    OPT(PesoLiquidoUnitario, xs_decimal, xoNone)                                \
    OPT(PesoTotalEmbalagem, xs_decimal, xoNone)                                 \
    OPT(PesoUnitario, xs_decimal, xoNone)                                       \
    OPT(ProdutoDivisoesCapacidade, ArrayOfProdutoDivisaoCapacidade, xoNillable) \
    OPT(ProdutoLotes, ArrayOfLote, xoNillable)                                  \
    OPT(QtdPalet, xs_decimal, xoNone)                                           \
    OPT(Quantidade, xs_decimal, xoNone)                                         \
    OPT(QuantidadeCaixa, xs_int, xoNone)                                        \
    OPT(QuantidadeCaixaPorPallet, xs_int, xoNone)                               \
    OPT(QuantidadeCaixasVazias, xs_int, xoNone)                                 \
    OPT(QuantidadeCaixasVaziasPlanejadas, xs_int, xoNone)                       \
    OPT(QuantidadeEmbalagem, xs_decimal, xoNone)                                \
    OPT(QuantidadePallet, xs_decimal, xoNone)                                   \
    OPT(QuantidadePlanejada, xs_decimal, xoNone)                                \
    OPT(QuantidadePorCaixa, xs_int, xoNone)                                     \
    OPT(Setor, xs_string, xoNillable)                                           \
    OPT(SetorLogistica, xs_string, xoNillable)                                  \
    OPT(SiglaModalidade, xs_string, xoNillable)                                 \
    OPT(SiglaUnidade, xs_string, xoNillable)                                    \
    OPT(TemperaturaTransporte, xs_string, xoNillable)                           \
    OPT(TipoEmbalagem, TipoEmbalagem, xoNillable)                               \
    OPT(UnidadeMedida, xs_string, xoNillable)                                   \
    OPT(ValorDesconto, xs_decimal, xoNone)                                      \
    OPT(ValorTotal, xs_decimal, xoNone)                                         \
    OPT(ValorUnitario, xs_decimal, xoNone)
// Shares the element name "Produto" with the EncaixeRetira Produto contract at the end of this
// file. The grouping tokens differ, Embarcador_Pedido against
// WebService_Carregamento_EncaixeRetira, and that smaller Produto carries only CodigoIntegracao,
// Peso and Quantidade. Its CodigoIntegracao is xs_string, while the EncaixeRetira Pedido's
// CodigoIntegracao is xs_int. A list's type column names the first argument, not the string.
DECLARE_CONTRACT(Embarcador_Pedido_Produto, "Produto", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_ProdutoDivisaoCapacidade(OPT, REQ) \
    OPT(Capacidade, xs_decimal, xoNone)             \
    OPT(Coluna, xs_int, xoNillable)                 \
    OPT(Descricao, xs_string, xoNillable)           \
    OPT(Piso, xs_int, xoNillable)                   \
    OPT(Quantidade, xs_decimal, xoNone)             \
    OPT(QuantidadePlanejada, xs_decimal, xoNone)    \
    OPT(UnidadeDeMedida, UnidadeDeMedida, xoNillable)
DECLARE_CONTRACT(ProdutoDivisaoCapacidade, "ProdutoDivisaoCapacidade", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_TipoEmbalagem(OPT, REQ)         \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(TipoEmbalagem, "TipoEmbalagem", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_Deposito(OPT, REQ)              \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Deposito, "Deposito", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_RateioFreteProduto(OPT, REQ)                                     \
    OPT(ChaveNFe, xs_string, xoNillable)                                          \
    OPT(CodigoProduto, xs_string, xoNillable)                                     \
    OPT(DescricaoProduto, xs_string, xoNillable)                                  \
    OPT(ListaRateioComponentes, ArrayOfRateioFreteProdutoComponentes, xoNillable) \
    OPT(NumeroCarga, xs_string, xoNillable)                                       \
    OPT(NumeroPedido, xs_string, xoNillable)                                      \
    OPT(ValorRateado, xs_decimal, xoNone)                                         \
    OPT(ValorRateadoFreteLiquido, xs_decimal, xoNone)                             \
    OPT(ValorRateadoICMS, xs_decimal, xoNone)                                     \
    OPT(ValorRateadoValePedagio, xs_decimal, xoNone)
DECLARE_CONTRACT(RateioFreteProduto, "RateioFreteProduto", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_RateioFreteProdutoComponentes(OPT, REQ)   \
    OPT(CodigoIntegracaoComponente, xs_string, xoNillable) \
    OPT(DescricaoComponente, xs_string, xoNillable)        \
    OPT(ValorRateadoComponete, xs_decimal, xoNone)
DECLARE_CONTRACT(RateioFreteProdutoComponentes, "RateioFreteProdutoComponentes",
                 Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_FreteValor(OPT, REQ)                                  \
    OPT(ComponentesAdicionais, ArrayOfComponenteAdicional, xoNillable) \
    OPT(FreteFilialEmissora, xs_decimal, xoNone)                       \
    OPT(FreteProprio, xs_decimal, xoNone)                              \
    OPT(ICMS, ICMS, xoNillable)                                        \
    OPT(ISS, ISS, xoNillable)                                          \
    OPT(ValorAReceberSemImpostoIncluso, xs_decimal, xoNone)            \
    OPT(ValorPrestacaoServico, xs_decimal, xoNone)                     \
    OPT(ValorTotalAReceber, xs_decimal, xoNone)
DECLARE_CONTRACT(FreteValor, "FreteValor", Dominio_ObjetosDeValor_Embarcador_Frete)

#define ELEMENTS_ICMS(OPT, REQ)                    \
    OPT(Aliquota, xs_decimal, xoNone)              \
    OPT(CST, xs_string, xoNillable)                \
    OPT(ExibirNaDacte, xs_boolean, xoNone)         \
    OPT(IncluirICMSBC, xs_boolean, xoNone)         \
    OPT(ObservacaoCTe, xs_string, xoNillable)      \
    OPT(PercentualInclusaoBC, xs_decimal, xoNone)  \
    OPT(PercentualReducaoBC, xs_decimal, xoNone)   \
    OPT(SimplesNacional, xs_boolean, xoNone)       \
    OPT(ValorBaseCalculoICMS, xs_decimal, xoNone)  \
    OPT(ValorCreditoPresumido, xs_decimal, xoNone) \
    OPT(ValorICMS, xs_decimal, xoNone)             \
    OPT(ValorTotalTributos, xs_decimal, xoNone)
DECLARE_CONTRACT(ICMS, "ICMS", Dominio_ObjetosDeValor_Embarcador_ICMS)

#define ELEMENTS_ISS(OPT, REQ)                     \
    OPT(Aliquota, xs_decimal, xoNone)              \
    OPT(IncluirISSBaseCalculo, xs_boolean, xoNone) \
    OPT(PercentualRetencao, xs_decimal, xoNone)    \
    OPT(ValorBaseCalculoISS, xs_decimal, xoNone)   \
    OPT(ValorISS, xs_decimal, xoNone)              \
    OPT(ValorRetencaoISS, xs_decimal, xoNone)
DECLARE_CONTRACT(ISS, "ISS", Dominio_ObjetosDeValor_Embarcador_ISS)

#define ELEMENTS_Averbacao(OPT, REQ)            \
    OPT(CNPJResponsavel, xs_string, xoNillable) \
    OPT(CNPJSeguradora, xs_string, xoNillable)  \
    OPT(NomeSeguradora, xs_string, xoNillable)  \
    OPT(NumeroApolice, xs_string, xoNillable)   \
    OPT(NumeroAverbacao, xs_string, xoNillable)
DECLARE_CONTRACT(Averbacao, "Averbacao", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_TipoOperacao(OPT, REQ)                              \
    OPT(Atualizar, xs_boolean, xoNone)                               \
    OPT(BloquearEmissaoDeEntidadeSemCadastro, xs_boolean, xoNone)    \
    OPT(BloquearEmissaoDosDestinatario, xs_boolean, xoNone)          \
    OPT(CNPJsDaOperacao, ArrayOfstring, xoNillable)                  \
    OPT(CNPJsDestinatariosNaoAutorizados, ArrayOfstring, xoNillable) \
    OPT(CodigoIntegracao, xs_string, xoNillable)                     \
    OPT(Descricao, xs_string, xoNillable)                            \
    OPT(ModalPropostaMultimodal, ModalPropostaMultimodal, xoNone)    \
    OPT(TipoCobrancaMultimodal, TipoCobrancaMultimodal, xoNone)      \
    OPT(TipoPropostaMultimodal, TipoPropostaMultimodal, xoNone)      \
    OPT(TipoServicoMultimodal, TipoServicoMultimodal, xoNone)
DECLARE_CONTRACT(TipoOperacao, "TipoOperacao", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_AgrupamentoCarga(OPT, REQ)       \
    OPT(ProtocoloCargaAgrupadora, xs_int, xoNone) \
    OPT(ProtocoloCargasAgrupadas, ArrayOfint, xoNillable)
DECLARE_CONTRACT(AgrupamentoCarga, "AgrupamentoCarga", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_CarregamentoPreCarga(OPT, REQ)                    \
    OPT(Motoristas, Embarcador_Carga_ArrayOfMotorista, xoNillable) \
    OPT(NumeroPreCarga, xs_string, xoNillable)                     \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)     \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(CarregamentoPreCarga, "CarregamentoPreCarga", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_EDINotfis(OPT, REQ)           \
    OPT(DataCriacaoEDI, xs_string, xoNillable) \
    OPT(EDI, xs_string, xoNillable)            \
    OPT(ProtocoloCarga, xs_int, xoNone)
DECLARE_CONTRACT(EDINotfis, "EDINotfis", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_FreteNegociado(OPT, REQ)                        \
    OPT(Aprovadores, ArrayOfFreteNegociadoAprovador, xoNillable) \
    OPT(CPFOperador, xs_string, xoNillable)                      \
    OPT(NomeOperador, xs_string, xoNillable)
DECLARE_CONTRACT(FreteNegociado, "FreteNegociado", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_FreteNegociadoAprovador(OPT, REQ) \
    OPT(CPF, xs_string, xoNillable)                \
    OPT(Nome, xs_string, xoNillable)
DECLARE_CONTRACT(FreteNegociadoAprovador, "FreteNegociadoAprovador", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_ModeloVeicular(OPT, REQ)                                      \
    OPT(CodigoAgrupamentoCarga, xs_string, xoNillable)                         \
    OPT(CodigoIntegracao, xs_string, xoNillable)                               \
    OPT(CodigoInterno, xs_int, xoNone)                                         \
    OPT(Descricao, xs_string, xoNillable)                                      \
    OPT(DivisaoCapacidade, ArrayOfDivisaoCapacidadeModeloVeicular, xoNillable) \
    OPT(QuantidadeExtraExcedenteTolerado, xs_decimal, xoNone)                  \
    OPT(TipoModeloVeicular, TipoModeloVeicularCarga, xoNone)
DECLARE_CONTRACT(ModeloVeicular, "ModeloVeicular", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_DivisaoCapacidadeModeloVeicular(OPT, REQ) \
    OPT(Capacidade, xs_decimal, xoNone)                    \
    OPT(Codigo, xs_int, xoNone)                            \
    OPT(Coluna, xs_int, xoNillable)                        \
    OPT(Descricao, xs_string, xoNillable)                  \
    OPT(Piso, xs_int, xoNillable)                          \
    OPT(UnidadeDeMedida, UnidadeDeMedida, xoNillable)
DECLARE_CONTRACT(DivisaoCapacidadeModeloVeicular, "DivisaoCapacidadeModeloVeicular",
                 Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_UnidadeDeMedida(OPT, REQ) \
    OPT(Codigo, xs_int, xoNone)            \
    OPT(Descricao, xs_string, xoNillable)  \
    OPT(UnidadeMedida, Enumeradores_UnidadeMedida, xoNone)
DECLARE_CONTRACT(UnidadeDeMedida, "UnidadeDeMedida", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Embarcador_Carga_Motorista(OPT, REQ)           \
    OPT(Ativo, xs_boolean, xoNillable)                          \
    OPT(CPF, xs_string, xoNillable)                             \
    OPT(CategoriaCNH, xs_string, xoNillable)                    \
    OPT(Codigo, xs_int, xoNone)                                 \
    OPT(CodigoIntegracao, xs_string, xoNillable)                \
    OPT(DadosBancarios, DadosBancarios, xoNillable)             \
    OPT(DataAdmissao, xs_string, xoNillable)                    \
    OPT(DataEmissaoRG, xs_string, xoNillable)                   \
    OPT(DataHabilitacao, xs_string, xoNillable)                 \
    OPT(DataNascimento, xs_string, xoNillable)                  \
    OPT(DataSuspensaoFim, xs_string, xoNillable)                \
    OPT(DataSuspensaoInicio, xs_string, xoNillable)             \
    OPT(DataValidadeGR, xs_string, xoNillable)                  \
    OPT(DataVencimentoHabilitacao, xs_string, xoNillable)       \
    OPT(Email, xs_string, xoNillable)                           \
    OPT(Endereco, Endereco, xoNillable)                         \
    OPT(Escolaridade, Escolaridade, xoNillable)                 \
    OPT(EstadoCivil, EstadoCivil, xoNillable)                   \
    OPT(EstadoRG, xs_string, xoNillable)                        \
    OPT(ListaContatos, ArrayOfMotoristaContato, xoNillable)     \
    OPT(ListaDadosBancarios, ArrayOfDadosBancarios, xoNillable) \
    OPT(MotivoBloqueio, xs_string, xoNillable)                  \
    OPT(Nome, xs_string, xoNillable)                            \
    OPT(NumeroCartao, xs_string, xoNillable)                    \
    OPT(NumeroHabilitacao, xs_string, xoNillable)               \
    OPT(NumeroPISPASEP, xs_string, xoNillable)                  \
    OPT(OrgaoEmissorRG, OrgaoEmissorRG, xoNillable)             \
    OPT(RG, xs_string, xoNillable)                              \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)  \
    OPT(tipoMotorista, TipoMotorista, xoNone)
DECLARE_CONTRACT(Embarcador_Carga_Motorista, "Motorista", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Funcionario(OPT, REQ)           \
    OPT(CNPJ, xs_string, xoNillable)             \
    OPT(CPF, xs_string, xoNillable)              \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Email, xs_string, xoNillable)            \
    OPT(Login, xs_string, xoNillable)            \
    OPT(Nome, xs_string, xoNillable)             \
    OPT(PerfilAcesso, PerfilAcesso, xoNillable)  \
    OPT(RG, xs_string, xoNillable)               \
    OPT(Telefone, xs_string, xoNillable)         \
    OPT(TipoComercial, TipoComercial, xoNone)
DECLARE_CONTRACT(Funcionario, "Funcionario", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_PerfilAcesso(OPT, REQ)             \
    OPT(CodigoIntegracao, xs_string, xoNillable)    \
    OPT(Descricao, xs_string, xoNillable)           \
    OPT(HorarioFinalAcesso, xs_string, xoNillable)  \
    OPT(HorarioInicioAcesso, xs_string, xoNillable) \
    OPT(Protocolo, xs_int, xoNone)                  \
    OPT(Situacao, xs_string, xoNillable)
DECLARE_CONTRACT(PerfilAcesso, "PerfilAcesso", Dominio_ObjetosDeValor_Embarcador_Usuarios)

#define ELEMENTS_WebService_Carregamento_EncaixeRetira_Carregamento(OPT, REQ)     \
    OPT(DataHoraEncaixe, xs_string, xoNillable)                                   \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable)                             \
    OPT(ModeloVeicular, ModeloVeicular, xoNillable)                               \
    OPT(Motorista, Embarcador_Carga_Motorista, xoNillable)                        \
    OPT(Pedidos, WebService_Carregamento_EncaixeRetira_ArrayOfPedido, xoNillable) \
    OPT(TipoCarga, TipoCargaEmbarcador, xoNillable)                               \
    OPT(TipoOperacao, TipoOperacao, xoNillable)                                   \
    OPT(Transportador, Embarcador_Pessoas_Empresa, xoNillable)                    \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(WebService_Carregamento_EncaixeRetira_Carregamento, "Carregamento",
                 Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira)

#define ELEMENTS_WebService_Carregamento_EncaixeRetira_Pedido(OPT, REQ) \
    OPT(CodigoIntegracao, xs_int, xoNone)                               \
    OPT(IdLote, xs_int, xoNone)                                         \
    OPT(IdProposta, xs_int, xoNone)                                     \
    OPT(Produtos, WebService_Carregamento_EncaixeRetira_ArrayOfProduto, xoNillable)
DECLARE_CONTRACT(WebService_Carregamento_EncaixeRetira_Pedido, "Pedido",
                 Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira)

#define ELEMENTS_WebService_Carregamento_EncaixeRetira_Produto(OPT, REQ) \
    OPT(CodigoIntegracao, xs_string, xoNillable)                         \
    OPT(Peso, xs_decimal, xoNone)                                        \
    OPT(Quantidade, xs_decimal, xoNone)
DECLARE_CONTRACT(WebService_Carregamento_EncaixeRetira_Produto, "Produto",
                 Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira)
