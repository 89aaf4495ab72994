// The operations of the trip-monitoring port types with their parameters
// and results.

#include "services/other/WSIntegracaoRavex.h"

#include "services/other/WSIntegracaoRavexContracts.h"

// The operations of the three port types in declaration order, each with its
// parameters in order and its result. The HTTP port types share theirs: the
// same operations, every parameter a text, returning the element classes.

namespace {

constexpr TParamInfo SoapsgrImportarProgramacaoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},         {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJUnidade", TypeInfoOf<xs_string>()},   {"IdUnidade", TypeInfoOf<xs_int>()},
    {"programacao", TypeInfoOf<programacao>()},
};
constexpr TParamInfo SoapsgrCancelaProgramacaoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJUnidade", TypeInfoOf<xs_string>()},
    {"IdUnidade", TypeInfoOf<xs_int>()},
    {"cdProgramacao", TypeInfoOf<xs_string>()},
    {"cdMotivoCancelaProg", TypeInfoOf<xs_string>()},
    {"dsDetalhamentoCancela", TypeInfoOf<xs_string>()},
    {"dsEmail", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo SoapsgrRetornaReservasClienteParams[] = {
    {"Login", TypeInfoOf<xs_string>()},       {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJUnidade", TypeInfoOf<xs_string>()}, {"IdUnidade", TypeInfoOf<xs_int>()},
    {"dtInicial", TypeInfoOf<xs_dateTime>()}, {"dtFinal", TypeInfoOf<xs_dateTime>()},
};
constexpr TParamInfo SoapAutenticarParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo SoapImportarViagemParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Viagem", TypeInfoOf<Ravex_Viagem>()},
};
constexpr TParamInfo SoapImportarVendedorParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Vendedor", TypeInfoOf<Ravex_Pessoa>()},
};
constexpr TParamInfo SoapImportarGerenteParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Gerente", TypeInfoOf<Ravex_Pessoa>()},
};
constexpr TParamInfo SoapImportarSupervisorParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Supervisor", TypeInfoOf<Ravex_Pessoa>()},
};
constexpr TParamInfo SoapImportarPromotorParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Promotor", TypeInfoOf<Ravex_Pessoa>()},
};
constexpr TParamInfo SoapImportarMotoristaParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Motorista", TypeInfoOf<Ravex_Motorista>()},
};
constexpr TParamInfo SoapGravarLogParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Texto", TypeInfoOf<xs_string>()},
    {"Arquivo", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo SoapImportarClienteParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Cliente", TypeInfoOf<Ravex_Cliente>()},
};
constexpr TParamInfo SoapImportarTransportadoraParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Transportadora", TypeInfoOf<Transportadora>()},
};
constexpr TParamInfo SoapImportarProdutoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Produto", TypeInfoOf<Ravex_Produto>()},
};
constexpr TParamInfo SoapRetornarViagemDevolucaoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJEmissor", TypeInfoOf<xs_string>()},
    {"viagemFechadas", TypeInfoOf<xs_boolean>()},
    {"viagensCanceladas", TypeInfoOf<xs_boolean>()},
    {"periodoHoras", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo SoapCancelarViagemParams[] = {
    {"Login", TypeInfoOf<xs_string>()}, {"Senha", TypeInfoOf<xs_string>()},
    {"IdViagem", TypeInfoOf<xs_int>()}, {"Identificador", TypeInfoOf<xs_string>()},
    {"Cnpj", TypeInfoOf<xs_string>()},  {"Anomalia", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo SoapConsultaIndicadoresParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"IdUnidade", TypeInfoOf<xs_int>()},
    {"TipoRetorno", TypeInfoOf<xs_string>()},
    {"CNPJTransportadora", TypeInfoOf<xs_string>()},
    {"InicioPeriodo", TypeInfoOf<xs_dateTime>()},
    {"FimPeriodo", TypeInfoOf<xs_dateTime>()},
};
constexpr TParamInfo SoapImportarRoteiroViagemParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Roteiro", TypeInfoOf<RoteiroViagem>()},
};
constexpr TParamInfo SoapRetornarNFsEntreguesParams[] = {
    {"Login", TypeInfoOf<xs_string>()},       {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJEmissor", TypeInfoOf<xs_string>()}, {"viagemFechadas", TypeInfoOf<xs_boolean>()},
    {"periodoHoras", TypeInfoOf<xs_int>()},
};
constexpr TParamInfo SoapRetornarStatusVeiculoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Placa", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo SoapImportarViagemPlanejadaParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"ViagemPlanejada", TypeInfoOf<ViagemPlanejada>()},
};
constexpr TParamInfo SoapCancelarViagemPlanejadaParams[] = {
    {"Login", TypeInfoOf<xs_string>()},    {"Senha", TypeInfoOf<xs_string>()},
    {"IdViagem", TypeInfoOf<xs_int>()},    {"Identificador", TypeInfoOf<xs_string>()},
    {"Anomalia", TypeInfoOf<xs_string>()},
};
constexpr TMethodInfo SoapMethods[] = {
    {"sgrImportarProgramacao", SoapsgrImportarProgramacaoParams, TypeInfoOf<sgrAdicionarProgramacaoResult>()},
    {"sgrAdicionarProgramacao", SoapsgrImportarProgramacaoParams, TypeInfoOf<sgrAdicionarProgramacaoResult>()},
    {"sgrCancelaProgramacao", SoapsgrCancelaProgramacaoParams, TypeInfoOf<sgrCancelaProgramacaoResult>()},
    {"sgrEditarProgramacao", SoapsgrImportarProgramacaoParams, TypeInfoOf<sgrEditarProgramacaoResult>()},
    {"sgrRetornaReservasCliente", SoapsgrRetornaReservasClienteParams, TypeInfoOf<sgrRetornaReservasClienteResult>()},
    {"Autenticar", SoapAutenticarParams, TypeInfoOf<Retorno>()},
    {"ImportarViagem", SoapImportarViagemParams, TypeInfoOf<Retorno>()},
    {"ImportarVendedor", SoapImportarVendedorParams, TypeInfoOf<Retorno>()},
    {"ImportarGerente", SoapImportarGerenteParams, TypeInfoOf<Retorno>()},
    {"ImportarSupervisor", SoapImportarSupervisorParams, TypeInfoOf<Retorno>()},
    {"ImportarPromotor", SoapImportarPromotorParams, TypeInfoOf<Retorno>()},
    {"ImportarMotorista", SoapImportarMotoristaParams, TypeInfoOf<Retorno>()},
    {"GravarLog", SoapGravarLogParams, nullptr},
    {"ImportarCliente", SoapImportarClienteParams, TypeInfoOf<Retorno>()},
    {"ImportarTransportadora", SoapImportarTransportadoraParams, TypeInfoOf<Retorno>()},
    {"ImportarProduto", SoapImportarProdutoParams, TypeInfoOf<Retorno>()},
    {"RetornarViagemDevolucao", SoapRetornarViagemDevolucaoParams, TypeInfoOf<ArrayOfRetornoDevolucao>()},
    {"CancelarViagem", SoapCancelarViagemParams, TypeInfoOf<Retorno>()},
    {"ConsultaIndicadores", SoapConsultaIndicadoresParams, TypeInfoOf<ArrayOfIndicadores>()},
    {"ImportarRoteiroViagem", SoapImportarRoteiroViagemParams, TypeInfoOf<Retorno>()},
    {"RetornarAnomalias", SoapRetornarViagemDevolucaoParams, TypeInfoOf<ArrayOfAnomalia>()},
    {"RetornarNFsEntregues", SoapRetornarNFsEntreguesParams, TypeInfoOf<ArrayOfNotaEntregue>()},
    {"RetornarStatusVeiculo", SoapRetornarStatusVeiculoParams, TypeInfoOf<StatusVeiculo>()},
    {"ConsultarPlacaDisponivel", SoapRetornarStatusVeiculoParams, TypeInfoOf<StatusVeiculo>()},
    {"ImportarViagemFaturada", SoapImportarViagemParams, TypeInfoOf<Retorno>()},
    {"ImportarViagemPlanejada", SoapImportarViagemPlanejadaParams, TypeInfoOf<Retorno>()},
    {"CancelarViagemPlanejada", SoapCancelarViagemPlanejadaParams, TypeInfoOf<Retorno>()},
};
constexpr TParamInfo HttpsgrCancelaProgramacaoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJUnidade", TypeInfoOf<xs_string>()},
    {"IdUnidade", TypeInfoOf<xs_string>()},
    {"cdProgramacao", TypeInfoOf<xs_string>()},
    {"cdMotivoCancelaProg", TypeInfoOf<xs_string>()},
    {"dsDetalhamentoCancela", TypeInfoOf<xs_string>()},
    {"dsEmail", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpsgrRetornaReservasClienteParams[] = {
    {"Login", TypeInfoOf<xs_string>()},       {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJUnidade", TypeInfoOf<xs_string>()}, {"IdUnidade", TypeInfoOf<xs_string>()},
    {"dtInicial", TypeInfoOf<xs_string>()},   {"dtFinal", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpAutenticarParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpGravarLogParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Texto", TypeInfoOf<xs_string>()},
    {"Arquivo", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpRetornarViagemDevolucaoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJEmissor", TypeInfoOf<xs_string>()},
    {"viagemFechadas", TypeInfoOf<xs_string>()},
    {"viagensCanceladas", TypeInfoOf<xs_string>()},
    {"periodoHoras", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpCancelarViagemParams[] = {
    {"Login", TypeInfoOf<xs_string>()},    {"Senha", TypeInfoOf<xs_string>()},
    {"IdViagem", TypeInfoOf<xs_string>()}, {"Identificador", TypeInfoOf<xs_string>()},
    {"Cnpj", TypeInfoOf<xs_string>()},     {"Anomalia", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpRetornarNFsEntreguesParams[] = {
    {"Login", TypeInfoOf<xs_string>()},        {"Senha", TypeInfoOf<xs_string>()},
    {"CNPJEmissor", TypeInfoOf<xs_string>()},  {"viagemFechadas", TypeInfoOf<xs_string>()},
    {"periodoHoras", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpRetornarStatusVeiculoParams[] = {
    {"Login", TypeInfoOf<xs_string>()},
    {"Senha", TypeInfoOf<xs_string>()},
    {"Placa", TypeInfoOf<xs_string>()},
};
constexpr TParamInfo HttpCancelarViagemPlanejadaParams[] = {
    {"Login", TypeInfoOf<xs_string>()},    {"Senha", TypeInfoOf<xs_string>()},
    {"IdViagem", TypeInfoOf<xs_string>()}, {"Identificador", TypeInfoOf<xs_string>()},
    {"Anomalia", TypeInfoOf<xs_string>()},
};
constexpr TMethodInfo HttpMethods[] = {
    {"sgrCancelaProgramacao", HttpsgrCancelaProgramacaoParams, TypeInfoOf<sgrCancelaProgramacaoResult_Element>()},
    {"sgrRetornaReservasCliente", HttpsgrRetornaReservasClienteParams,
     TypeInfoOf<sgrRetornaReservasClienteResult_Element>()},
    {"Autenticar", HttpAutenticarParams, TypeInfoOf<Retorno_Element>()},
    {"GravarLog", HttpGravarLogParams, nullptr},
    {"RetornarViagemDevolucao", HttpRetornarViagemDevolucaoParams, TypeInfoOf<ArrayOfRetornoDevolucao_Element>()},
    {"CancelarViagem", HttpCancelarViagemParams, TypeInfoOf<Retorno_Element>()},
    {"RetornarAnomalias", HttpRetornarViagemDevolucaoParams, TypeInfoOf<ArrayOfAnomalia_Element>()},
    {"RetornarNFsEntregues", HttpRetornarNFsEntreguesParams, TypeInfoOf<ArrayOfNotaEntregue_Element>()},
    {"RetornarStatusVeiculo", HttpRetornarStatusVeiculoParams, TypeInfoOf<StatusVeiculo_Element>()},
    {"ConsultarPlacaDisponivel", HttpRetornarStatusVeiculoParams, TypeInfoOf<StatusVeiculo_Element>()},
    {"CancelarViagemPlanejada", HttpCancelarViagemPlanejadaParams, TypeInfoOf<Retorno_Element>()},
};

}  // namespace

constinit const TInterfaceInfo SiviraFullWebServiceSoapTypeInfo{
    .Name = "SiviraFullWebServiceSoap", .Methods = SoapMethods, .Guid = "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}"};
constinit const TInterfaceInfo SiviraFullWebServiceHttpGetTypeInfo{
    .Name = "SiviraFullWebServiceHttpGet", .Methods = HttpMethods, .Guid = "{B967EE7D-5068-8102-A688-E873E4CF59D9}"};
constinit const TInterfaceInfo SiviraFullWebServiceHttpPostTypeInfo{
    .Name = "SiviraFullWebServiceHttpPost", .Methods = HttpMethods, .Guid = "{6C49A10C-1583-6431-6EDC-3E776CC236E0}"};
