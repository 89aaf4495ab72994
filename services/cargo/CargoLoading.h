#pragma once

// Contracts of the cargo service: loading, delivery details, freight route and
// identifiers.

#include "services/cargo/CargoArrays.h"

class Embarcador_Pessoas_Empresa;
class Pessoa;

#define ELEMENTS_Embarcador_Carga_Carregamento(OPT, REQ)                         \
    OPT(BlocosPedidosCarregamento, ArrayOfBlocosPedidosCarregamento, xoNillable) \
    OPT(CodigoIntegracaoFilial, xs_string, xoNillable)                           \
    OPT(CodigoIntegracaoTipoCarga, xs_string, xoNillable)                        \
    OPT(CodigoIntegracaoTipoOperacao, xs_string, xoNillable)                     \
    OPT(CodigoModeloVeicular, xs_string, xoNillable)                             \
    OPT(Motorista, Embarcador_Carga_Motorista, xoNillable)                       \
    OPT(NumeroCarregamento, xs_string, xoNillable)                               \
    OPT(Observacao, xs_string, xoNillable)                                       \
    OPT(ProtocoloCarregamento, xs_int, xoNone)                                   \
    OPT(ProtocoloIntegracaoCarga, xs_int, xoNone)                                \
    OPT(ProtocoloPreCarga, xs_string, xoNillable)                                \
    OPT(ProtocolosPedidos, ArrayOfint, xoNillable)                               \
    OPT(Reboque1, Embarcador_Frota_Veiculo, xoNillable)                          \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(Embarcador_Carga_Carregamento, "Carregamento", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Embarcador_Carga_BlocoCarregamento(OPT, REQ) \
    OPT(CodigoIntegracao, xs_string, xoNillable)              \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(Embarcador_Carga_BlocoCarregamento, "BlocoCarregamento", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Distribuicao(OPT, REQ)                                    \
    OPT(TipoOperacao, TipoOperacao, xoNillable)                            \
    OPT(TransportadorDistribuidor, Embarcador_Pessoas_Empresa, xoNillable) \
    OPT(Veiculo, Embarcador_Frota_Veiculo, xoNillable)
DECLARE_CONTRACT(Distribuicao, "Distribuicao", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Doca(OPT, REQ) OPT(CodigoIntegracao, xs_string, xoNillable)
DECLARE_CONTRACT(Doca, "Doca", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_EmpresaResponsavel(OPT, REQ)    \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(EmpresaResponsavel, "EmpresaResponsavel", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_FaixaTemperatura(OPT, REQ)      \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(FaixaTemperatura, "FaixaTemperatura", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_TipoDetalhe(OPT, REQ)           \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(TipoDetalhe, "TipoDetalhe", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_Anexo(OPT, REQ)         \
    OPT(Arquivo, xs_string, xoNillable)  \
    OPT(Extensao, xs_string, xoNillable) \
    OPT(Nome, xs_string, xoNillable)
DECLARE_CONTRACT(Anexo, "Anexo", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_MotoristaContato(OPT, REQ)    \
    OPT(CPF, xs_string, xoNillable)            \
    OPT(DataNascimento, xs_string, xoNillable) \
    OPT(Email, xs_string, xoNillable)          \
    OPT(Nome, xs_string, xoNillable)           \
    OPT(Telefone, xs_string, xoNillable)       \
    OPT(TipoParentesco, TipoParentesco, xoNone)
DECLARE_CONTRACT(MotoristaContato, "MotoristaContato", Dominio_ObjetosDeValor_Embarcador_Carga)

#define ELEMENTS_FreteRota(OPT, REQ)                \
    OPT(Codigo, xs_string, xoNillable)              \
    OPT(DescricaoDestinos, xs_string, xoNillable)   \
    OPT(Destino, xs_string, xoNillable)             \
    OPT(ModeloVeicularCarga, xs_string, xoNillable) \
    OPT(Origem, xs_string, xoNillable)              \
    OPT(Tabela, xs_string, xoNillable)              \
    OPT(TipoCarga, xs_string, xoNillable)           \
    OPT(ValorFrete, xs_decimal, xoNone)             \
    OPT(ValorFreteAPagar, xs_decimal, xoNone)       \
    OPT(ValorFreteLeilao, xs_decimal, xoNone)       \
    OPT(ValorFreteOperador, xs_decimal, xoNone)     \
    OPT(ValorFreteTabelaFrete, xs_decimal, xoNone)  \
    OPT(ValorPedagio, xs_decimal, xoNone)           \
    OPT(rotaSemFrete, xs_anyType, xoNillable)       \
    OPT(situacao, SituacaoRetornoFreteRota, xoNone) \
    OPT(tabelas, xs_anyType, xoNillable)
DECLARE_CONTRACT(FreteRota, "FreteRota", Dominio_ObjetosDeValor_Embarcador_Frete)

#define ELEMENTS_Componente(OPT, REQ)            \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(TipoComponenteFrete, TipoComponenteFrete, xoNone)
DECLARE_CONTRACT(Componente, "Componente", Dominio_ObjetosDeValor_Embarcador_Frete)

#define ELEMENTS_ComponenteAdicional(OPT, REQ)           \
    OPT(Componente, Componente, xoNillable)              \
    OPT(DescontarValorTotalAReceber, xs_boolean, xoNone) \
    OPT(IncluirBaseCalculoICMS, xs_boolean, xoNone)      \
    OPT(ValorComponente, xs_decimal, xoNone)
DECLARE_CONTRACT(ComponenteAdicional, "ComponenteAdicional", Dominio_ObjetosDeValor_Embarcador_Frete)

#define ELEMENTS_WebService_Carga_Protocolos(OPT, REQ)        \
    OPT(Destinatario, Pessoa, xoNillable)                     \
    OPT(ParametroIdentificacaoCliente, xs_string, xoNillable) \
    OPT(RastreamentoPedido, xs_string, xoNillable)            \
    OPT(Remetente, Pessoa, xoNillable)                        \
    OPT(protocoloIntegracaoCarga, xs_int, xoNone)             \
    OPT(protocoloIntegracaoPedido, xs_int, xoNone)
DECLARE_CONTRACT(WebService_Carga_Protocolos, "Protocolos", Dominio_ObjetosDeValor_WebService_Carga)

#define ELEMENTS_PostagemCorreios(OPT, REQ)            \
    OPT(NumeroEtiqueta, xs_string, xoNillable)         \
    OPT(NumeroPedidoEmbarcador, xs_string, xoNillable) \
    OPT(PLP, xs_string, xoNillable)
DECLARE_CONTRACT(PostagemCorreios, "PostagemCorreios", Dominio_ObjetosDeValor_WebService_Carga)
