// The operations of INFe with their parameters and reply wrappers.

#include "services/fiscal/WSNFe.h"

#include "services/fiscal/NFeContracts.h"

// The operations of INFe in declaration order, each with its parameters in
// order and its reply wrapper.

namespace {

constexpr TParamInfo BuscarNotasFiscaisVinculadasParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
    {"protocoloPedido", TypeInfoOf<xs_int>()},
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo EnviarStreamImagemCanhotoParams[] = {
    {"imagem", TypeInfoOf<StreamBody>()},
};
constexpr TParamInfo EnviarImagemCanhotoLeituraOCRParams[] = {
    {"usuario", TypeInfoOf<xs_int>()},
    {"tokenImagem", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo EnviarImagemCanhotoParams[] = {
    {"latitude", TypeInfoOf<xs_string>(), xoNillable},
    {"longitude", TypeInfoOf<xs_string>(), xoNillable},
    {"usuario", TypeInfoOf<xs_int>()},
    {"canhoto", TypeInfoOf<xs_int>()},
    {"tokenImagem", TypeInfoOf<xs_string>(), xoNillable},
    {"dataEntregaNotaCliente", TypeInfoOf<xs_dateTime>(), xoNillable},
    {"chaveNFe", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroNota", TypeInfoOf<xs_int>()},
    {"serieNota", TypeInfoOf<xs_int>()},
    {"cnpjCpfEmissor", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCargasAguardandoNotasFiscaisParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
    {"codigoTipoOperacao", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConfirmarRecebimentoCargaAguardandoNotasFiscaisParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
};
constexpr TParamInfo EnviarArquivoXMLNFeParams[] = {
    {"arquivo", TypeInfoOf<StreamBody>()},
};
constexpr TParamInfo IntegrarNotasFiscaisParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"TokensXMLNotasFiscais", TypeInfoOf<ArrayOfTokenNF>(), xoNillable},
};
constexpr TParamInfo IntegrarNotasFiscaisComAverbacaoeValePedagioParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"TokensXMLNotasFiscais", TypeInfoOf<ArrayOfTokenNF>(), xoNillable},
    {"Averbacao", TypeInfoOf<Averbacao>(), xoNillable},
    {"ValePedagio", TypeInfoOf<MDFe_ValePedagio>(), xoNillable},
};
constexpr TParamInfo IntegrarNotaFiscalParams[] = {
    {"tokenXML", TypeInfoOf<TokenNF>(), xoNillable},
};
constexpr TParamInfo InformarCancelamentoNotaFiscalParams[] = {
    {"protocoloNFe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo IntegrarNotaFiscalPorPedidoParams[] = {
    {"Pedido", TypeInfoOf<WebService_Carga_Pedido>(), xoNillable},
    {"TokenXMLNotaFiscal", TypeInfoOf<TokenNF>(), xoNillable},
};
constexpr TParamInfo SolicitarNotasFiscaisParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCanhotosAvulsosParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams[] = {
    {"protocoloNFe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ExcluirNotaFiscalPorChaveParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"chaveNFe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ExcluirNotaFiscalParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"protocoloNotaFiscal", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo RemoverNotaFiscalParams[] = {
    {"notaFiscal", TypeInfoOf<WebService_Carga_NotaFiscal>(), xoNillable},
};
constexpr TParamInfo InformarNotasFiscaisPorNumeroControleParams[] = {
    {"notasFiscais", TypeInfoOf<Embarcador_NFe_ArrayOfNotaFiscal>(), xoNillable},
    {"NumeroControle", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo InformarDadosContabeisNotaFiscalParams[] = {
    {"notasFiscais", TypeInfoOf<Embarcador_NFe_ArrayOfNotaFiscal>(), xoNillable},
};
constexpr TParamInfo IntegrarDadosNotasFiscaisParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"notasFiscais", TypeInfoOf<Embarcador_NFe_ArrayOfNotaFiscal>(), xoNillable},
};
constexpr TParamInfo EnviarStreamImagemOcorrenciaParams[] = {
    {"imagem", TypeInfoOf<StreamBody>()},
};
constexpr TParamInfo EnviarDigitalizacaoCanhotoParams[] = {
    {"canhotoIntegracao", TypeInfoOf<Canhoto>(), xoNillable},
};
constexpr TParamInfo EnviarImagemOcorrenciaParams[] = {
    {"usuario", TypeInfoOf<xs_int>()},
    {"ocorrencia", TypeInfoOf<xs_int>()},
    {"tokenImagem", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCanhotosNotasFiscaisDigitalizadosParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCanhotoParams[] = {
    {"protocolo", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCanhotoPorChaveNFeParams[] = {
    {"chaveNFe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo SolicitarCancelamentoDoPedidoParams[] = {
    {"protocoloIntegracaoPedido", TypeInfoOf<xs_int>()},
    {"motivoDoCancelamento", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo EnvioNFeColetaParams[] = {
    {"numeroOS", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroContainer", TypeInfoOf<xs_string>(), xoNillable},
    {"taraContainer", TypeInfoOf<xs_decimal>()},
    {"listaLacres", TypeInfoOf<ArrayOfstring>(), xoNillable},
    {"listaChaves", TypeInfoOf<ArrayOfstring>(), xoNillable},
};
constexpr TParamInfo BuscarNotasPorNumeroCargaParams[] = {
    {"numerosCarga", TypeInfoOf<ArrayOfstring>(), xoNillable},
    {"dataCriacaoCargaInicial", TypeInfoOf<xs_string>(), xoNillable},
    {"dataCriacaoCargaFinal", TypeInfoOf<xs_string>(), xoNillable},
    {"codigoIntegracaoFilial", TypeInfoOf<xs_string>(), xoNillable},
    {"destinatario", TypeInfoOf<xs_string>(), xoNillable},
    {"codigoTipoOperacao", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo EnviarXMLNotaFiscalParams[] = {
    {"arquivo", TypeInfoOf<StreamBody>()},
};
constexpr TParamInfo VincularNotaFiscalParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"listaNotasFiscaisChaves", TypeInfoOf<ArrayOfNotaFiscalChave>(), xoNillable},
};

constexpr TMethodInfo INFeMethods[] = {
    {"BuscarNotasFiscaisVinculadas", BuscarNotasFiscaisVinculadasParams,
     TypeInfoOf<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>()},
    {"EnviarStreamImagemCanhoto", EnviarStreamImagemCanhotoParams, TypeInfoOf<RetornoOfstring>()},
    {"EnviarImagemCanhotoLeituraOCR", EnviarImagemCanhotoLeituraOCRParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarImagemCanhoto", EnviarImagemCanhotoParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCargasAguardandoNotasFiscais", BuscarCargasAguardandoNotasFiscaisParams,
     TypeInfoOf<RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU>()},
    {"ConfirmarRecebimentoCargaAguardandoNotasFiscais", ConfirmarRecebimentoCargaAguardandoNotasFiscaisParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"EnviarArquivoXMLNFe", EnviarArquivoXMLNFeParams, TypeInfoOf<RetornoOfstring>()},
    {"IntegrarNotasFiscais", IntegrarNotasFiscaisParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarNotasFiscaisComAverbacaoeValePedagio", IntegrarNotasFiscaisComAverbacaoeValePedagioParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarNotaFiscal", IntegrarNotaFiscalParams, TypeInfoOf<RetornoOfint>()},
    {"InformarCancelamentoNotaFiscal", InformarCancelamentoNotaFiscalParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarNotaFiscalPorPedido", IntegrarNotaFiscalPorPedidoParams, TypeInfoOf<RetornoOfboolean>()},
    {"SolicitarNotasFiscais", SolicitarNotasFiscaisParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCanhotosAvulsos", BuscarCanhotosAvulsosParams,
     TypeInfoOf<RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU>()},
    {"BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
     BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatarioParams,
     TypeInfoOf<RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU>()},
    {"ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario",
     ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatarioParams, TypeInfoOf<RetornoOfboolean>()},
    {"ExcluirNotaFiscalPorChave", ExcluirNotaFiscalPorChaveParams, TypeInfoOf<RetornoOfboolean>()},
    {"ExcluirNotaFiscal", ExcluirNotaFiscalParams, TypeInfoOf<RetornoOfboolean>()},
    {"RemoverNotaFiscal", RemoverNotaFiscalParams, TypeInfoOf<RetornoOfboolean>()},
    {"InformarNotasFiscaisPorNumeroControle", InformarNotasFiscaisPorNumeroControleParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"InformarDadosContabeisNotaFiscal", InformarDadosContabeisNotaFiscalParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarDadosNotasFiscais", IntegrarDadosNotasFiscaisParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarStreamImagemOcorrencia", EnviarStreamImagemOcorrenciaParams, TypeInfoOf<RetornoOfstring>()},
    {"EnviarDigitalizacaoCanhoto", EnviarDigitalizacaoCanhotoParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarImagemOcorrencia", EnviarImagemOcorrenciaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCanhotosNotasFiscaisDigitalizados", BuscarCanhotosNotasFiscaisDigitalizadosParams,
     TypeInfoOf<RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU>()},
    {"ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais", ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscaisParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCanhoto", BuscarCanhotoParams, TypeInfoOf<RetornoOfCanhotoNotaFiscal6G1AQy_Sx>()},
    {"BuscarCanhotoPorChaveNFe", BuscarCanhotoPorChaveNFeParams, TypeInfoOf<RetornoOfCanhotoNotaFiscal6G1AQy_Sx>()},
    {"SolicitarCancelamentoDoPedido", SolicitarCancelamentoDoPedidoParams,
     TypeInfoOf<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX>()},
    {"EnvioNFeColeta", EnvioNFeColetaParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarNotasPorNumeroCarga", BuscarNotasPorNumeroCargaParams,
     TypeInfoOf<RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU>()},
    {"EnviarXMLNotaFiscal", EnviarXMLNotaFiscalParams, TypeInfoOf<RetornoOfstring>()},
    {"VincularNotaFiscal", VincularNotaFiscalParams, TypeInfoOf<RetornoOfboolean>()},
};

}  // namespace

constinit const TInterfaceInfo INFeTypeInfo{.Name = "INFe", .Methods = INFeMethods};
