#pragma once

// The array types of the cargo service. The item element of each is the XML
// name of its item type.

#include "platform/soap/DataContract.h"
#include "services/cargo/CargoEnumerations.h"
#include "services/cargo/CargoNamespaces.h"

// Dominio.ObjetosDeValor
DECLARE_ARRAY_OF_CONTRACTS(ObjetosDeValor_ArrayOfMotorista, Dominio_ObjetosDeValor, ObjetosDeValor_Motorista,
                           "Motorista")

// Dominio.ObjetosDeValor.CTe
DECLARE_ARRAY_OF_CONTRACTS(CTe_ArrayOfObservacao, Dominio_ObjetosDeValor_CTe, CTe_Observacao, "Observacao")

// Dominio.ObjetosDeValor.Embarcador.CTe
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_CTe_ArrayOfCTe, Dominio_ObjetosDeValor_Embarcador_CTe, Embarcador_CTe_CTe, "CTe")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDocumentoAnterior, Dominio_ObjetosDeValor_Embarcador_CTe, DocumentoAnterior,
                           "DocumentoAnterior")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDocumentoAnteriorPapel, Dominio_ObjetosDeValor_Embarcador_CTe, DocumentoAnteriorPapel,
                           "DocumentoAnteriorPapel")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalAereoManuseio, Dominio_ObjetosDeValor_Embarcador_CTe, ModalAereoManuseio,
                           "ModalAereoManuseio")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalAquaviarioBalsa, Dominio_ObjetosDeValor_Embarcador_CTe, ModalAquaviarioBalsa,
                           "ModalAquaviarioBalsa")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalAquaviarioContainer, Dominio_ObjetosDeValor_Embarcador_CTe,
                           ModalAquaviarioContainer, "ModalAquaviarioContainer")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalAquaviarioContainerDocumento, Dominio_ObjetosDeValor_Embarcador_CTe,
                           ModalAquaviarioContainerDocumento, "ModalAquaviarioContainerDocumento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalFerroviarioFerrovia, Dominio_ObjetosDeValor_Embarcador_CTe,
                           ModalFerroviarioFerrovia, "ModalFerroviarioFerrovia")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalMultimodalContainer, Dominio_ObjetosDeValor_Embarcador_CTe,
                           ModalMultimodalContainer, "ModalMultimodalContainer")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModalMultimodalContainerDocumento, Dominio_ObjetosDeValor_Embarcador_CTe,
                           ModalMultimodalContainerDocumento, "ModalMultimodalContainerDocumento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfNFe, Dominio_ObjetosDeValor_Embarcador_CTe, NFe, "NFe")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_CTe_ArrayOfNotaFiscal, Dominio_ObjetosDeValor_Embarcador_CTe,
                           Embarcador_CTe_NotaFiscal, "NotaFiscal")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_CTe_ArrayOfObservacao, Dominio_ObjetosDeValor_Embarcador_CTe,
                           Embarcador_CTe_Observacao, "Observacao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfOutroDocumento, Dominio_ObjetosDeValor_Embarcador_CTe, OutroDocumento,
                           "OutroDocumento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfProdutoPerigoso, Dominio_ObjetosDeValor_Embarcador_CTe, ProdutoPerigoso,
                           "ProdutoPerigoso")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfQuantidadeCarga, Dominio_ObjetosDeValor_Embarcador_CTe, QuantidadeCarga,
                           "QuantidadeCarga")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfSeguro, Dominio_ObjetosDeValor_Embarcador_CTe, Seguro, "Seguro")

// Dominio.ObjetosDeValor.Embarcador.Carga
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfAnexo, Dominio_ObjetosDeValor_Embarcador_Carga, Anexo, "Anexo")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_Carga_ArrayOfBlocoCarregamento, Dominio_ObjetosDeValor_Embarcador_Carga,
                           Embarcador_Carga_BlocoCarregamento, "BlocoCarregamento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaPedidoProduto, Dominio_ObjetosDeValor_Embarcador_Carga, CargaPedidoProduto,
                           "CargaPedidoProduto")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCarregamento, Dominio_ObjetosDeValor_Embarcador_Carga, Embarcador_Carga_Carregamento,
                           "Carregamento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfContainer, Dominio_ObjetosDeValor_Embarcador_Carga, Container, "Container")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDistribuicao, Dominio_ObjetosDeValor_Embarcador_Carga, Distribuicao, "Distribuicao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDivisaoCapacidadeModeloVeicular, Dominio_ObjetosDeValor_Embarcador_Carga,
                           DivisaoCapacidadeModeloVeicular, "DivisaoCapacidadeModeloVeicular")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfEDINotfis, Dominio_ObjetosDeValor_Embarcador_Carga, EDINotfis, "EDINotfis")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfFreteNegociadoAprovador, Dominio_ObjetosDeValor_Embarcador_Carga,
                           FreteNegociadoAprovador, "FreteNegociadoAprovador")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfModeloVeicular, Dominio_ObjetosDeValor_Embarcador_Carga, ModeloVeicular,
                           "ModeloVeicular")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_Carga_ArrayOfMotorista, Dominio_ObjetosDeValor_Embarcador_Carga,
                           Embarcador_Carga_Motorista, "Motorista")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfMotoristaContato, Dominio_ObjetosDeValor_Embarcador_Carga, MotoristaContato,
                           "MotoristaContato")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfSchedule, Dominio_ObjetosDeValor_Embarcador_Carga, Schedule, "Schedule")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTipoCargaEmbarcador, Dominio_ObjetosDeValor_Embarcador_Carga, TipoCargaEmbarcador,
                           "TipoCargaEmbarcador")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTipoOperacao, Dominio_ObjetosDeValor_Embarcador_Carga, TipoOperacao, "TipoOperacao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTransbordo, Dominio_ObjetosDeValor_Embarcador_Carga, Transbordo, "Transbordo")

// Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento,
                           Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga,
                           Embarcador_Carga_MontagemCarga_BlocoCarregamento, "BlocoCarregamento")

// Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfContaContabil, Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil, ContaContabil,
                           "ContaContabil")

// Dominio.ObjetosDeValor.Embarcador.Documentos
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDocumentacao, Dominio_ObjetosDeValor_Embarcador_Documentos, Documentacao,
                           "Documentacao")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_Documentos_ArrayOfProtocolos, Dominio_ObjetosDeValor_Embarcador_Documentos,
                           Embarcador_Documentos_Protocolos, "Protocolos")

// Dominio.ObjetosDeValor.Embarcador.Enumeradores
DECLARE_ARRAY(ArrayOfDiaSemana, Dominio_ObjetosDeValor_Embarcador_Enumeradores, DiaSemana, "DiaSemana")

// Dominio.ObjetosDeValor.Embarcador.Frete
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfComponenteAdicional, Dominio_ObjetosDeValor_Embarcador_Frete, ComponenteAdicional,
                           "ComponenteAdicional")

// Dominio.ObjetosDeValor.Embarcador.Frota
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfEquipamento, Dominio_ObjetosDeValor_Embarcador_Frota, Equipamento, "Equipamento")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_Frota_ArrayOfVeiculo, Dominio_ObjetosDeValor_Embarcador_Frota,
                           Embarcador_Frota_Veiculo, "Veiculo")

// Dominio.ObjetosDeValor.Embarcador.Logistica
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfSubareaCliente, Dominio_ObjetosDeValor_Embarcador_Logistica, SubareaCliente,
                           "SubareaCliente")

// Dominio.ObjetosDeValor.Embarcador.NFe
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfLote, Dominio_ObjetosDeValor_Embarcador_NFe, Lote, "Lote")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_NFe_ArrayOfNotaFiscal, Dominio_ObjetosDeValor_Embarcador_NFe,
                           Embarcador_NFe_NotaFiscal, "NotaFiscal")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfVolume, Dominio_ObjetosDeValor_Embarcador_NFe, Volume, "Volume")

// Dominio.ObjetosDeValor.Embarcador.Pedido
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfBlocosPedidosCarregamento, Dominio_ObjetosDeValor_Embarcador_Pedido,
                           BlocosPedidosCarregamento, "BlocosPedidosCarregamento")
DECLARE_ARRAY_OF_CONTRACTS(Embarcador_Pedido_ArrayOfProduto, Dominio_ObjetosDeValor_Embarcador_Pedido,
                           Embarcador_Pedido_Produto, "Produto")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfProdutoDivisaoCapacidade, Dominio_ObjetosDeValor_Embarcador_Pedido,
                           ProdutoDivisaoCapacidade, "ProdutoDivisaoCapacidade")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfRateioFreteProduto, Dominio_ObjetosDeValor_Embarcador_Pedido, RateioFreteProduto,
                           "RateioFreteProduto")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfRateioFreteProdutoComponentes, Dominio_ObjetosDeValor_Embarcador_Pedido,
                           RateioFreteProdutoComponentes, "RateioFreteProdutoComponentes")

// Dominio.ObjetosDeValor.Embarcador.Pessoas
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDadosBancarios, Dominio_ObjetosDeValor_Embarcador_Pessoas, DadosBancarios,
                           "DadosBancarios")

// Dominio.ObjetosDeValor.WebService.CTe
DECLARE_ARRAY_OF_CONTRACTS(WebService_CTe_ArrayOfCTe, Dominio_ObjetosDeValor_WebService_CTe, WebService_CTe_CTe, "CTe")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCTeAnterior, Dominio_ObjetosDeValor_WebService_CTe, CTeAnterior, "CTeAnterior")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCTeAnteriorNota, Dominio_ObjetosDeValor_WebService_CTe, CTeAnteriorNota,
                           "CTeAnteriorNota")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDocumentosCTe, Dominio_ObjetosDeValor_WebService_CTe, DocumentosCTe, "DocumentosCTe")

// Dominio.ObjetosDeValor.WebService.Carga
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCarga, Dominio_ObjetosDeValor_WebService_Carga, WebService_Carga_Carga, "Carga")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaAgrupadaAguardandoIntegracao, Dominio_ObjetosDeValor_WebService_Carga,
                           CargaAgrupadaAguardandoIntegracao, "CargaAgrupadaAguardandoIntegracao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaFilhaAguardandoIntegracao, Dominio_ObjetosDeValor_WebService_Carga,
                           CargaFilhaAguardandoIntegracao, "CargaFilhaAguardandoIntegracao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaIntegracao, Dominio_ObjetosDeValor_WebService_Carga, CargaIntegracao,
                           "CargaIntegracao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaPreCalculoFreteDadosPedido, Dominio_ObjetosDeValor_WebService_Carga,
                           CargaPreCalculoFreteDadosPedido, "CargaPreCalculoFreteDadosPedido")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaSituacao, Dominio_ObjetosDeValor_WebService_Carga, CargaSituacao,
                           "CargaSituacao")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carga_ArrayOfNotaFiscal, Dominio_ObjetosDeValor_WebService_Carga,
                           WebService_Carga_NotaFiscal, "NotaFiscal")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carga_ArrayOfPedido, Dominio_ObjetosDeValor_WebService_Carga,
                           WebService_Carga_Pedido, "Pedido")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfPostagemCorreios, Dominio_ObjetosDeValor_WebService_Carga, PostagemCorreios,
                           "PostagemCorreios")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfPracaValePedagio, Dominio_ObjetosDeValor_WebService_Carga, PracaValePedagio,
                           "PracaValePedagio")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carga_ArrayOfProtocolos, Dominio_ObjetosDeValor_WebService_Carga,
                           WebService_Carga_Protocolos, "Protocolos")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carga_ArrayOfValePedagio, Dominio_ObjetosDeValor_WebService_Carga,
                           WebService_Carga_ValePedagio, "ValePedagio")

// Dominio.ObjetosDeValor.WebService.Carga.Agrupamento
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfPedidoAgrupamento, Dominio_ObjetosDeValor_WebService_Carga_Agrupamento,
                           PedidoAgrupamento, "PedidoAgrupamento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfRoteirizacao, Dominio_ObjetosDeValor_WebService_Carga_Agrupamento, Roteirizacao,
                           "Roteirizacao")

// Dominio.ObjetosDeValor.WebService.Carga.Resumo
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfDocumento, Dominio_ObjetosDeValor_WebService_Carga_Resumo, Documento, "Documento")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carga_Resumo_ArrayOfPedido, Dominio_ObjetosDeValor_WebService_Carga_Resumo,
                           WebService_Carga_Resumo_Pedido, "Pedido")

// Dominio.ObjetosDeValor.WebService.CargaCancelamento
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfCargaCancelamento, Dominio_ObjetosDeValor_WebService_CargaCancelamento,
                           WebService_CargaCancelamento_CargaCancelamento, "CargaCancelamento")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfEnvioCancelamentoAverbacaoCTe, Dominio_ObjetosDeValor_WebService_CargaCancelamento,
                           EnvioCancelamentoAverbacaoCTe, "EnvioCancelamentoAverbacaoCTe")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfEnvioCancelamentoCTe, Dominio_ObjetosDeValor_WebService_CargaCancelamento,
                           EnvioCancelamentoCTe, "EnvioCancelamentoCTe")

// Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carregamento_EncaixeRetira_ArrayOfPedido,
                           Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira,
                           WebService_Carregamento_EncaixeRetira_Pedido, "Pedido")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Carregamento_EncaixeRetira_ArrayOfProduto,
                           Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira,
                           WebService_Carregamento_EncaixeRetira_Produto, "Produto")

// Dominio.ObjetosDeValor.WebService.GestaoPatio
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfAtualizacaoStatusEtapa, Dominio_ObjetosDeValor_WebService_GestaoPatio,
                           AtualizacaoStatusEtapa, "AtualizacaoStatusEtapa")

// Dominio.ObjetosDeValor.WebService.Pedido
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfFiliais, Dominio_ObjetosDeValor_WebService_Pedido, Filiais, "Filiais")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfOrganizacao, Dominio_ObjetosDeValor_WebService_Pedido, Organizacao, "Organizacao")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfRetornoAlteracaoPedido, Dominio_ObjetosDeValor_WebService_Pedido,
                           RetornoAlteracaoPedido, "RetornoAlteracaoPedido")

// Dominio.ObjetosDeValor.WebService.Rest
DECLARE_ARRAY_OF_CONTRACTS(WebService_Rest_ArrayOfMotorista, Dominio_ObjetosDeValor_WebService_Rest,
                           WebService_Rest_Motorista, "Motorista")
DECLARE_ARRAY_OF_CONTRACTS(WebService_Rest_ArrayOfVeiculo, Dominio_ObjetosDeValor_WebService_Rest,
                           WebService_Rest_Veiculo, "Veiculo")

// Dominio.ObjetosDeValor.WebService.Rest.Unilever
DECLARE_ARRAY_OF_CONTRACTS(WebService_Rest_Unilever_ArrayOfPedido, Dominio_ObjetosDeValor_WebService_Rest_Unilever,
                           WebService_Rest_Unilever_Pedido, "Pedido")
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfStage, Dominio_ObjetosDeValor_WebService_Rest_Unilever, Stage, "Stage")

// the serialization arrays namespace
DECLARE_ARRAY(ArrayOfanyType, SerializationArrays, xs_anyType, "anyType")
DECLARE_ARRAY(ArrayOfint, SerializationArrays, xs_int, "int")
DECLARE_ARRAY(ArrayOfstring, SerializationArrays, xs_string, "string")
