// The operations of IMDFe with their parameters and reply wrappers.

#include "services/fiscal/WSMDFe.h"

#include "services/fiscal/MDFeContracts.h"

// The operations of IMDFe in declaration order, each with its parameters in
// order and its reply wrapper.

namespace {

constexpr TParamInfo BuscarMDFesParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarMDFesPorCargaParams[] = {
    {"protocoloIntegracaoCarga", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarMDFesPorPeriodoParams[] = {
    {"dataInicial", TypeInfoOf<xs_string>(), xoNillable},
    {"dataFinal", TypeInfoOf<xs_string>(), xoNillable},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo BuscarMDFePorProtocoloParams[] = {
    {"protocoloMDFe", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
};
constexpr TParamInfo SolicitarEncerramentoMDFePorChaveCTeParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo EnviarArquivoXMLMDFeParams[] = {
    {"arquivo", TypeInfoOf<StreamBody>()},
};
constexpr TParamInfo ConsultaStatusMDFePorChaveCTeParams[] = {
    {"chaveCTe", TypeInfoOf<xs_string>(), xoNillable},
};
constexpr TParamInfo SolicitarEmissaoMDFeParams[] = {
    {"mdfeManual", TypeInfoOf<MDFeManual>(), xoNillable},
};
constexpr TParamInfo BuscarMDFesPorMDFeManualParams[] = {
    {"protocoloIntegracaoMDFeManual", TypeInfoOf<xs_int>()},
    {"tipoDocumentoRetorno", TypeInfoOf<TipoDocumentoRetorno>()},
    {"inicio", TypeInfoOf<xs_int>()},
    {"limite", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo EnviarMDFeAquaviarioParams[] = {
    {"mdfeAquaviario", TypeInfoOf<MDFeAquaviario>(), xoNillable},
};
constexpr TParamInfo AtualizarSituacaoMDFeAquaviarioParams[] = {
    {"chaveMDFe", TypeInfoOf<xs_string>(), xoNillable},
    {"statusMDFe", TypeInfoOf<StatusMDFe>()},
    {"protocolo", TypeInfoOf<xs_string>(), xoNillable},
    {"dataEvento", TypeInfoOf<xs_dateTime>()},
    {"mensagemRetornoSefaz", TypeInfoOf<xs_string>(), xoNillable},
    {"motivo", TypeInfoOf<xs_string>(), xoNillable},
};

constexpr TMethodInfo IMDFeMethods[] = {
    {"BuscarMDFes", BuscarMDFesParams, TypeInfoOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>()},
    {"BuscarMDFesPorCarga", BuscarMDFesPorCargaParams, TypeInfoOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>()},
    {"BuscarMDFesPorPeriodo", BuscarMDFesPorPeriodoParams, TypeInfoOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>()},
    {"BuscarMDFePorProtocolo", BuscarMDFePorProtocoloParams, TypeInfoOf<RetornoOfMDFeUBGeyIFJ>()},
    {"SolicitarEncerramentoMDFePorChaveCTe", SolicitarEncerramentoMDFePorChaveCTeParams,
     TypeInfoOf<RetornoOfboolean>()},
    {"EnviarArquivoXMLMDFe", EnviarArquivoXMLMDFeParams, TypeInfoOf<RetornoOfstring>()},
    {"ConsultaStatusMDFePorChaveCTe", ConsultaStatusMDFePorChaveCTeParams, TypeInfoOf<RetornoOfStatusMDFeCgwIm_SdB>()},
    {"SolicitarEmissaoMDFe", SolicitarEmissaoMDFeParams, TypeInfoOf<RetornoOfProtocoloMDFeManualUBGeyIFJ>()},
    {"BuscarMDFesPorMDFeManual", BuscarMDFesPorMDFeManualParams,
     TypeInfoOf<RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU>()},
    {"EnviarMDFeAquaviario", EnviarMDFeAquaviarioParams, TypeInfoOf<RetornoOfboolean>()},
    {"AtualizarSituacaoMDFeAquaviario", AtualizarSituacaoMDFeAquaviarioParams, TypeInfoOf<RetornoOfboolean>()},
};

}  // namespace

constinit const TInterfaceInfo IMDFeTypeInfo{.Name = "IMDFe", .Methods = IMDFeMethods};
