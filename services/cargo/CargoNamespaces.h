#pragma once

// The namespaces of the cargo service: the data-contract namespaces by their
// CLR names, and the arrays namespace of ServiceNamespaces.h.

#include "services/ServiceNamespaces.h"

DATA_CONTRACT_NAMESPACE(VUD_WebService, "VUD.WebService")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor, "Dominio.ObjetosDeValor")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_CTe, "Dominio.ObjetosDeValor.CTe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_CTe, "Dominio.ObjetosDeValor.Embarcador.CTe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Carga, "Dominio.ObjetosDeValor.Embarcador.Carga")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Carga_MontagemCarga,
                        "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_ConfiguracaoContabil,
                        "Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Documentos, "Dominio.ObjetosDeValor.Embarcador.Documentos")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Enumeradores,
                        "Dominio.ObjetosDeValor.Embarcador.Enumeradores")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Filial, "Dominio.ObjetosDeValor.Embarcador.Filial")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Financeiro, "Dominio.ObjetosDeValor.Embarcador.Financeiro")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Frete, "Dominio.ObjetosDeValor.Embarcador.Frete")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Frota, "Dominio.ObjetosDeValor.Embarcador.Frota")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_ICMS, "Dominio.ObjetosDeValor.Embarcador.ICMS")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_ISS, "Dominio.ObjetosDeValor.Embarcador.ISS")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Localidade, "Dominio.ObjetosDeValor.Embarcador.Localidade")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Logistica, "Dominio.ObjetosDeValor.Embarcador.Logistica")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_NFe, "Dominio.ObjetosDeValor.Embarcador.NFe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Pedido, "Dominio.ObjetosDeValor.Embarcador.Pedido")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Pessoas, "Dominio.ObjetosDeValor.Embarcador.Pessoas")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Produtos, "Dominio.ObjetosDeValor.Embarcador.Produtos")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Embarcador_Usuarios, "Dominio.ObjetosDeValor.Embarcador.Usuarios")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_Enumerador, "Dominio.ObjetosDeValor.Enumerador")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService, "Dominio.ObjetosDeValor.WebService")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_CTe, "Dominio.ObjetosDeValor.WebService.CTe")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Carga, "Dominio.ObjetosDeValor.WebService.Carga")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Carga_Agrupamento,
                        "Dominio.ObjetosDeValor.WebService.Carga.Agrupamento")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Carga_Resumo,
                        "Dominio.ObjetosDeValor.WebService.Carga.Resumo")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_CargaCancelamento,
                        "Dominio.ObjetosDeValor.WebService.CargaCancelamento")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Carregamento_EncaixeRetira,
                        "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_GestaoPatio, "Dominio.ObjetosDeValor.WebService.GestaoPatio")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Pedido, "Dominio.ObjetosDeValor.WebService.Pedido")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Rest, "Dominio.ObjetosDeValor.WebService.Rest")
DATA_CONTRACT_NAMESPACE(Dominio_ObjetosDeValor_WebService_Rest_Unilever,
                        "Dominio.ObjetosDeValor.WebService.Rest.Unilever")
DATA_CONTRACT_NAMESPACE(Dominio_Enumeradores, "Dominio.Enumeradores")
