// The operations of ICTe with their parameters and reply wrappers.

#include "services/fiscal/WSCTe.h"

#include "services/fiscal/CTeContracts.h"

// The operations of ICTe in declaration order, each with its parameters in
// order and its reply wrapper.

namespace {

constexpr TParamInfo BuscarAverbacaoCTesParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTesParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTesTkParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"token", TypeInfoOf<xs_string>(), xoNillable},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTesPorOcorrenciaParams[] = {
    {"protocoloIntegracaoOcorrencia", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTesPorBoletoParams[] = {
    {"nossoNumeroBoleto", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroBanco", TypeInfoOf<xs_string>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTesPorPeriodoParams[] = {
    {"dataInicial", TypeInfoOf<xs_string>(), xoNillable},
    {"dataFinal", TypeInfoOf<xs_string>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
    {"codigoTipoOperacao", TypeInfoOf<xs_string>(), xoNillable},
    {"situacao", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCTesPorPeriodoTkParams[] = {
    {"dataInicial", TypeInfoOf<xs_string>(), xoNillable},
    {"dataFinal", TypeInfoOf<xs_string>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
    {"codigoTipoOperacao", TypeInfoOf<xs_string>(), xoNillable},
    {"situacao", TypeInfoOf<xs_string>(), xoNillable},
    {"token", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCTesComplementaresAguardandoIntegracaoParams[] = {
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"codificarUTF8", TypeInfoOf<xs_string>(), xoNillable},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoCTeComplementarParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo GerarCCeParams[] = {
    {"camposCCe", TypeInfoOf<CamposCCe>(), xoNillable},
    {"protocoloCTe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo EnviarCCeParams[] = {
    {"cce", TypeInfoOf<CCe>(), xoNillable},
};
constexpr TParamInfo ConfirmarRecebimentoCancelamentoCTeComplementarParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarCTePorProtocoloParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
};
constexpr TParamInfo InformarPrevisaoPagamentoCTeParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
    {"dataPrevisaoPagamento", TypeInfoOf<xs_string>(), xoNillable},
    {"observacao", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConfirmarPagamentoCTeParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
    {"dataPagamento", TypeInfoOf<xs_string>(), xoNillable},
    {"observacao", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarTitulosPorPeriodoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
    {"dataInicial", TypeInfoOf<xs_string>(), xoNillable},
    {"dataFinal", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCTeCanceladoPorProtocoloParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
    {"statusCTe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo ConfirmarConsultaCTeCanceladoParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarOutrosDocsPorPeriodoParams[] = {
    {"dataInicial", TypeInfoOf<xs_string>(), xoNillable},
    {"dataFinal", TypeInfoOf<xs_string>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarFaturaCTesParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo QuitarTituloCTeParams[] = {
    {"codigoTitulo", TypeInfoOf<xs_int>()},
    {"dataPagamento", TypeInfoOf<xs_string>(), xoNillable},
    {"observacao", TypeInfoOf<xs_string>(), xoNillable},
    {"valorAcrescimo", TypeInfoOf<xs_decimal>()},
    {"valorDesconto", TypeInfoOf<xs_decimal>()},
};
constexpr TParamInfo BuscarFaturasCTePorProtocoloParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarNotaFiscalParams[] = {
    {"chaveNFe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarCTesFaturadosPendenteDeIntegracaoParams[] = {
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo ConfirmarIntegracaoCTeFaturadoParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo VerificarSituacaoCTeParams[] = {
    {"chavesCTe", TypeInfoOf<ArrayOfstring>(), xoNillable},
};
constexpr TParamInfo EnviarArquivoXMLCTeParams[] = {
    {"arquivo", TypeInfoOf<StreamBody>()},
};
constexpr TParamInfo AnularCTeParams[] = {
    {"protocoloCTe", TypeInfoOf<xs_int>()},
    {"dataEventoDesacordo", TypeInfoOf<xs_string>(), xoNillable},
    {"valorCTeSustituicao", TypeInfoOf<xs_decimal>()},
    {"cnpjTomador", TypeInfoOf<xs_string>(), xoNillable},
    {"observacaoCTeAnulacao", TypeInfoOf<xs_string>(), xoNillable},
    {"observacaoCTeSustituicao", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo IntegrarDadosCTesAnterioresParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"Ctes", TypeInfoOf<Embarcador_CTe_ArrayOfCTe>(), xoNillable},
};
constexpr TParamInfo IntegrarCTesAnterioresParams[] = {
    {"protocolo", TypeInfoOf<WebService_Carga_Protocolos>(), xoNillable},
    {"TokensXMLCtes", TypeInfoOf<ArrayOfTokenCte>(), xoNillable},
};
constexpr TParamInfo ReemitirCTesRejeitadosParams[] = {
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo RetornarIntegracaoPagamentoParams[] = {
    {"retornoIntegracaoPagamento", TypeInfoOf<RetornoIntegracaoPagamento>(), xoNillable},
};
constexpr TParamInfo BuscarCTePorChaveParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo EnviarCTeAnteriorParams[] = {
    {"cte", TypeInfoOf<Embarcador_CTe_CTe>(), xoNillable},
    {"numeroCarga", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroBooking", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroOS", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo EnviarDadosAverbacaoParams[] = {
    {"dadosAverbacao", TypeInfoOf<DadosAverbacao>(), xoNillable},
    {"numeroCarga", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroBooking", TypeInfoOf<xs_string>(), xoNillable},
    {"numeroOS", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo BuscarDadosAverbacaoParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo SalvarDadosDoMercanteParams[] = {
    {"dadosDoMercante", TypeInfoOf<DadosDoMercante>(), xoNillable},
};
constexpr TParamInfo IntegrarDadosCTeAnterioresParams[] = {
    {"dadosCtes", TypeInfoOf<DadosCTes>(), xoNillable},
};
constexpr TParamInfo RealizarAnulacaoGerencialParams[] = {
    {"requestAnulacao", TypeInfoOf<RequestAnulacaoGerencial>(), xoNillable},
};
constexpr TParamInfo EnviarCTeParams[] = {
    {"cte", TypeInfoOf<Embarcador_CTe_CTe>(), xoNillable},
    {"protocoloCarga", TypeInfoOf<xs_int>()},
};

constexpr TMethodInfo ICTeMethods[] = {
    {"BuscarAverbacaoCTes", BuscarAverbacaoCTesParams, TypeInfoOf<RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU>()},
    {"BuscarCTes", BuscarCTesParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesTk", BuscarCTesTkParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesPorCarga", BuscarCTesPorCargaParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesPorOcorrencia", BuscarCTesPorOcorrenciaParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesPorBoleto", BuscarCTesPorBoletoParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesPorPeriodo", BuscarCTesPorPeriodoParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesPorPeriodoTk", BuscarCTesPorPeriodoTkParams, TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarCTesComplementaresAguardandoIntegracao", BuscarCTesComplementaresAguardandoIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU>()},
    {"ConfirmarIntegracaoCTeComplementar", ConfirmarIntegracaoCTeComplementarParams, TypeInfoOf<RetornoOfboolean>()},
    {"GerarCCe", GerarCCeParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarCCe", EnviarCCeParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarRecebimentoCancelamentoCTeComplementar", ConfirmarRecebimentoCancelamentoCTeComplementarParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCTePorProtocolo", BuscarCTePorProtocoloParams, TypeInfoOf<RetornoOfCTepIzbOyUQ>()},
    {"InformarPrevisaoPagamentoCTe", InformarPrevisaoPagamentoCTeParams, TypeInfoOf<RetornoOfboolean>()},
    {"ConfirmarPagamentoCTe", ConfirmarPagamentoCTeParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
     BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsultaParams, TypeInfoOf<RetornoOfPaginacaoOfint51p1vPsU>()},
    {"BuscarTitulosPorPeriodo", BuscarTitulosPorPeriodoParams,
     TypeInfoOf<RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU>()},
    {"BuscarCTeCanceladoPorProtocolo", BuscarCTeCanceladoPorProtocoloParams, TypeInfoOf<RetornoOfCTepIzbOyUQ>()},
    {"ConfirmarConsultaCTeCancelado", ConfirmarConsultaCTeCanceladoParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarOutrosDocsPorPeriodo", BuscarOutrosDocsPorPeriodoParams,
     TypeInfoOf<RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU>()},
    {"BuscarFaturaCTes", BuscarFaturaCTesParams, TypeInfoOf<RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU>()},
    {"QuitarTituloCTe", QuitarTituloCTeParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarFaturasCTePorProtocolo", BuscarFaturasCTePorProtocoloParams, TypeInfoOf<RetornoOfFaturasCTepIzbOyUQ>()},
    {"BuscarNotaFiscal", BuscarNotaFiscalParams, TypeInfoOf<RetornoOfDocumentosCTepIzbOyUQ>()},
    {"BuscarCTesFaturadosPendenteDeIntegracao", BuscarCTesFaturadosPendenteDeIntegracaoParams,
     TypeInfoOf<RetornoOfPaginacaoOfint51p1vPsU>()},
    {"ConfirmarIntegracaoCTeFaturado", ConfirmarIntegracaoCTeFaturadoParams, TypeInfoOf<RetornoOfboolean>()},
    {"VerificarSituacaoCTe", VerificarSituacaoCTeParams, TypeInfoOf<RetornoOfArrayOfSituacaoCTepIzbOyUQ>()},
    {"EnviarArquivoXMLCTe", EnviarArquivoXMLCTeParams, TypeInfoOf<RetornoOfstring>()},
    {"AnularCTe", AnularCTeParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarDadosCTesAnteriores", IntegrarDadosCTesAnterioresParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarCTesAnteriores", IntegrarCTesAnterioresParams, TypeInfoOf<RetornoOfboolean>()},
    {"ReemitirCTesRejeitados", ReemitirCTesRejeitadosParams, TypeInfoOf<RetornoOfboolean>()},
    {"RetornarIntegracaoPagamento", RetornarIntegracaoPagamentoParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarCTePorChave", BuscarCTePorChaveParams, TypeInfoOf<RetornoOfCTe_S2VakUsz>()},
    {"EnviarCTeAnterior", EnviarCTeAnteriorParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarDadosAverbacao", EnviarDadosAverbacaoParams, TypeInfoOf<RetornoOfboolean>()},
    {"BuscarDadosAverbacao", BuscarDadosAverbacaoParams, TypeInfoOf<RetornoOfArrayOfDadosAverbacao_S2VakUsz>()},
    {"SalvarDadosDoMercante", SalvarDadosDoMercanteParams, TypeInfoOf<RetornoOfboolean>()},
    {"IntegrarDadosCTeAnteriores", IntegrarDadosCTeAnterioresParams, TypeInfoOf<RetornoOfboolean>()},
    {"RealizarAnulacaoGerencial", RealizarAnulacaoGerencialParams, TypeInfoOf<RetornoOfboolean>()},
    {"EnviarCTe", EnviarCTeParams, TypeInfoOf<RetornoOfboolean>()},
};

}  // namespace

constinit const TInterfaceInfo ICTeTypeInfo{.Name = "ICTe", .Methods = ICTeMethods};
