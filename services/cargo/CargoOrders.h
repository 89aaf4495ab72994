#pragma once

// Contracts of the cargo service: products, orders, invoices and documentation.

#include "services/cargo/CargoArrays.h"

class Embarcador_Filial_Filial;
class Pessoa;
class Porto;
class Viagem;

#define ELEMENTS_Embarcador_Carga_MontagemCarga_BlocoCarregamento(OPT, REQ) \
    OPT(Bloco, xs_string, xoNillable)                                       \
    OPT(Codigo, xs_int, xoNone)
DECLARE_CONTRACT(Embarcador_Carga_MontagemCarga_BlocoCarregamento, "BlocoCarregamento",
                 Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga)

#define ELEMENTS_Documentacao(OPT, REQ)                                     \
    OPT(CPFOperadorCarga, xs_string, xoNillable)                            \
    OPT(CargaIMO, xs_boolean, xoNone)                                       \
    OPT(DataGeracao, xs_string, xoNillable)                                 \
    OPT(EmailOperadorCarga, xs_string, xoNillable)                          \
    OPT(EmailOperadorTrakingDocumentacao, xs_string, xoNillable)            \
    OPT(NomeOperadorCarga, xs_string, xoNillable)                           \
    OPT(PortoDestino, Porto, xoNillable)                                    \
    OPT(PortoOrigem, Porto, xoNillable)                                     \
    OPT(Protocolo, xs_long, xoNone)                                         \
    OPT(SituacaoTrackingDocumentacao, SituacaoTrackingDocumentacao, xoNone) \
    OPT(TipoIMO, TipoIMO, xoNone)                                           \
    OPT(TipoTrackingDocumentacao, TipoTrackingDocumentacao, xoNone)         \
    OPT(Viagem, Viagem, xoNillable)
DECLARE_CONTRACT(Documentacao, "Documentacao", Dominio_ObjetosDeValor_Embarcador_Documentos)

#define ELEMENTS_Embarcador_Documentos_Protocolos(OPT, REQ) OPT(Protocolo, xs_long, xoNone)
DECLARE_CONTRACT(Embarcador_Documentos_Protocolos, "Protocolos", Dominio_ObjetosDeValor_Embarcador_Documentos)

#define ELEMENTS_PlanoDeConta(OPT, REQ)          \
    OPT(Codigo, xs_int, xoNone)                  \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(Plano, xs_string, xoNillable)
DECLARE_CONTRACT(PlanoDeConta, "PlanoDeConta", Dominio_ObjetosDeValor_Embarcador_Financeiro)

#define ELEMENTS_Canhoto(OPT, REQ)                                          \
    OPT(ChaveAcesso, xs_string, xoNillable)                                 \
    OPT(DataEntregaNota, xs_string, xoNillable)                             \
    OPT(DataEnvioCanhoto, xs_string, xoNillable)                            \
    OPT(ImagemCanhotoBase64, xs_string, xoNillable)                         \
    OPT(Latitude, xs_string, xoNillable)                                    \
    OPT(Longitude, xs_string, xoNillable)                                   \
    OPT(NomeImagemCanhoto, xs_string, xoNillable)                           \
    OPT(Observacao, xs_string, xoNillable)                                  \
    OPT(Protocolo, xs_int, xoNone)                                          \
    OPT(SituacaoCanhoto, SituacaoCanhoto, xoNone)                           \
    OPT(SituacaoDigitalizacaoCanhoto, SituacaoDigitalizacaoCanhoto, xoNone) \
    OPT(TipoCanhoto, TipoCanhoto, xoNone)
DECLARE_CONTRACT(Canhoto, "Canhoto", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_Lote(OPT, REQ)              \
    OPT(DataFabricacao, xs_dateTime, xoNone) \
    OPT(DataValidade, xs_dateTime, xoNone)   \
    OPT(NumeroLote, xs_string, xoNillable)   \
    OPT(QuantidadeLote, xs_decimal, xoNone)
DECLARE_CONTRACT(Lote, "Lote", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_NotaFiscalContabilizacao(OPT, REQ)        \
    OPT(CFOPEntrada, xs_string, xoNillable)                \
    OPT(CalcularPisCofins, xs_boolean, xoNone)             \
    OPT(CodigoEmpresa, xs_int, xoNone)                     \
    OPT(CodigoTransacaoRecebimento, xs_string, xoNillable) \
    OPT(CodigoUnicoNF, xs_string, xoNillable)              \
    OPT(ContaTransacao, xs_string, xoNillable)             \
    OPT(DataContabilizacao, xs_string, xoNillable)         \
    OPT(DataOrdemVenda, xs_string, xoNillable)             \
    OPT(DataRecebimentoFisico, xs_string, xoNillable)      \
    OPT(Especie, xs_string, xoNillable)                    \
    OPT(EstruturaVenda, xs_string, xoNillable)             \
    OPT(ItemFrete, xs_string, xoNillable)                  \
    OPT(NomeEmpresa, xs_string, xoNillable)                \
    OPT(NumeroRecebimento, xs_int, xoNone)                 \
    OPT(OrdemVenda, xs_string, xoNillable)                 \
    OPT(ReversaoRecebimento, xs_boolean, xoNone)           \
    OPT(TransacaoRecebimento, xs_string, xoNillable)       \
    OPT(UC, xs_string, xoNillable)
DECLARE_CONTRACT(NotaFiscalContabilizacao, "NotaFiscalContabilizacao", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_Volume(OPT, REQ)           \
    OPT(Especie, xs_string, xoNillable)     \
    OPT(MarcaVolume, xs_string, xoNillable) \
    OPT(Numeracao, xs_string, xoNillable)   \
    OPT(NumeroLacre, xs_string, xoNillable) \
    OPT(PesoBruto, xs_decimal, xoNone)      \
    OPT(PesoLiquido, xs_decimal, xoNone)    \
    OPT(Quantidade, xs_int, xoNone)
DECLARE_CONTRACT(Volume, "Volume", Dominio_ObjetosDeValor_Embarcador_NFe)

#define ELEMENTS_BlocosPedidosCarregamento(OPT, REQ)                                             \
    OPT(BlocosCarregamento, Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento, xoNillable) \
    OPT(ProtocoloPedido, xs_int, xoNone)
DECLARE_CONTRACT(BlocosPedidosCarregamento, "BlocosPedidosCarregamento", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_CanalEntrega(OPT, REQ)          \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable)
DECLARE_CONTRACT(CanalEntrega, "CanalEntrega", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_CanalVenda(OPT, REQ)            \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)        \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable)
DECLARE_CONTRACT(CanalVenda, "CanalVenda", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_FinalidadeProduto(OPT, REQ)         \
    OPT(CodigoIntegracao, xs_string, xoNillable)     \
    OPT(Descricao, xs_string, xoNillable)            \
    OPT(PlanoContaCredito, PlanoDeConta, xoNillable) \
    OPT(PlanoContaDebito, PlanoDeConta, xoNillable)
DECLARE_CONTRACT(FinalidadeProduto, "FinalidadeProduto", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_LinhaSeparacao(OPT, REQ)             \
    OPT(CodigoIntegracao, xs_string, xoNillable)      \
    OPT(Descricao, xs_string, xoNillable)             \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable) \
    OPT(NivelPrioridade, xs_int, xoNone)              \
    OPT(Roteiriza, xs_boolean, xoNone)
DECLARE_CONTRACT(LinhaSeparacao, "LinhaSeparacao", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_MarcaProduto(OPT, REQ)          \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(Descricao, xs_string, xoNillable)
DECLARE_CONTRACT(MarcaProduto, "MarcaProduto", Dominio_ObjetosDeValor_Embarcador_Pedido)

#define ELEMENTS_EnderecoProduto(OPT, REQ)            \
    OPT(CodigoIntegracao, xs_string, xoNillable)      \
    OPT(Descricao, xs_string, xoNillable)             \
    OPT(Filial, Embarcador_Filial_Filial, xoNillable) \
    OPT(NivelPrioridade, xs_int, xoNone)
DECLARE_CONTRACT(EnderecoProduto, "EnderecoProduto", Dominio_ObjetosDeValor_Embarcador_Produtos)

#define ELEMENTS_AlteracaoPedido(OPT, REQ)          \
    OPT(Companhia, xs_string, xoNillable)           \
    OPT(DataPrevisaoEntrega, xs_string, xoNillable) \
    OPT(Destinatario, Pessoa, xoNillable)           \
    OPT(ETA, xs_string, xoNillable)                 \
    OPT(Navio, xs_string, xoNillable)               \
    OPT(Ordem, xs_string, xoNillable)               \
    OPT(PesoBrutoTotal, xs_decimal, xoNone)         \
    OPT(PortoChegada, xs_string, xoNillable)        \
    OPT(PortoSaida, xs_string, xoNillable)          \
    OPT(ProtocoloIntegracaoPedido, xs_int, xoNone)  \
    OPT(Recebedor, Pessoa, xoNillable)              \
    OPT(Remetente, Pessoa, xoNillable)              \
    OPT(Reserva, xs_string, xoNillable)             \
    OPT(Resumo, xs_string, xoNillable)              \
    OPT(Temperatura, xs_string, xoNillable)         \
    OPT(TipoEmbarque, xs_string, xoNillable)        \
    OPT(Vendedor, xs_string, xoNillable)
DECLARE_CONTRACT(AlteracaoPedido, "AlteracaoPedido", Dominio_ObjetosDeValor_WebService_Pedido)

#define ELEMENTS_Filiais(OPT, REQ)               \
    OPT(CodigoIntegracao, xs_string, xoNillable) \
    OPT(NCM, xs_string, xoNillable)              \
    OPT(Situacao, SituacaoFilial, xoNone)        \
    OPT(UsoMaterial, UsoMaterial, xoNone)
DECLARE_CONTRACT(Filiais, "Filiais", Dominio_ObjetosDeValor_WebService_Pedido)

#define ELEMENTS_Organizacao(OPT, REQ)              \
    OPT(Canal, xs_string, xoNillable)               \
    OPT(CodigoIntegracao, xs_string, xoNillable)    \
    OPT(DescricaoHierarquia, xs_string, xoNillable) \
    OPT(Hierarquia, xs_string, xoNillable)          \
    OPT(Nivel, xs_string, xoNillable)               \
    OPT(Setor, xs_string, xoNillable)
DECLARE_CONTRACT(Organizacao, "Organizacao", Dominio_ObjetosDeValor_WebService_Pedido)

#define ELEMENTS_RetornoAlteracaoPedido(OPT, REQ)  \
    OPT(MotivoRejeicao, xs_string, xoNillable)     \
    OPT(ProtocoloIntegracaoPedido, xs_int, xoNone) \
    OPT(Situacao, SituacaoAlteracaoPedido, xoNone)
DECLARE_CONTRACT(RetornoAlteracaoPedido, "RetornoAlteracaoPedido", Dominio_ObjetosDeValor_WebService_Pedido)
