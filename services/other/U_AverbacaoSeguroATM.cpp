// The insurance endorsement binding's operations, port type and unit.

#include "services/other/U_AverbacaoSeguroATM.h"

#include "platform/soap/Remotable.h"
#include "services/ServiceNamespaces.h"
#include "services/other/PortTypeRegistration.h"

FIXED_NAMESPACE(ATMWebSvr, "urn:ATMWebSvr")

namespace {

// The parameter names are the request's element names, spelled as the service spells them.
constexpr TParamInfo AverbaCTeParams[] = {
    {"usuario", &XSString},
    {"senha", &XSString},
    {"codatm", &XSString},
    {"xmlCTe", &XSString},
};
constexpr TParamInfo AverbaNFeParams[] = {
    {"usuario", &XSString},
    {"senha", &XSString},
    {"codatm", &XSString},
    {"xmlNFe", &XSString},
};
constexpr TParamInfo AverbaATMParams[] = {
    {"usuario", &XSString},
    {"senha", &XSString},
    {"codatm", &XSString},
    {"Serie", &XSString},
    {"Numero", &XSString},
    {"UFOrigem", &XSString},
    {"UFDestino", &XSString},
    {"Urbano", &XSString},
    {"TipoMercadoria", &XSString},
    {"ValorMercadoria", &XSString},
    {"Placa", &XSString},
    {"CodigoLiberacao", &XSString},
    {"CPFMotorista", &XSString},
    {"CNPJEmissor", &XSString},
    {"OCD", &XSString},
    {"IC", &XSString},
    {"RI", &XSString},
    {"TranspProprio", &XSString},
    {"DataEmissao", &XSString},
    {"TipoDocto", &XSString},
    {"TipoTransporte", &XSString},
    {"TipoMovimento", &XSString},
    {"TaxaRCFDC", &XSString},
    {"PercursoComplementar", &XSString},
    {"PercursoComplementarTransporte", &XSString},
    {"PercursoComplementarUFOrigem", &XSString},
    {"PercursoComplementarUFDestino", &XSString},
    {"RGMotorista", &XSString},
    {"Ramo", &XSString},
    {"Filial", &XSString},
    {"Rastreado", &XSString},
    {"Escolta", &XSString},
    {"Observacoes", &XSString},
    {"ValorContainner", &XSString},
    {"ValorAcessorios", &XSString},
    {"MeiosProprios", &XSString},
    {"DataEmbarque", &XSString},
    {"ValorFrete", &XSString},
    {"ValorDespesas", &XSString},
    {"ValorImpostos", &XSString},
    {"ValorLucrosEsperados", &XSString},
    {"ValorAvarias", &XSString},
    {"CodigoDaMercadoria", &XSString},
    {"HoraEmbarque", &XSString},
    {"CEPOrigem", &XSString},
    {"CEPDestino", &XSString},
    {"CNPJDDR", &XSString},
    {"MercadoriaNova", &XSString},
    {"TipoDeViagem", &XSString},
};
constexpr TParamInfo ListaErrosParams[] = {
    {"usuario", &XSString},
    {"senha", &XSString},
    {"codatm", &XSString},
};
constexpr TParamInfo AddBackMailParams[] = {
    {"usuario", &XSString}, {"senha", &XSString},      {"codatm", &XSString},        {"aplicacao", &XSString},
    {"assunto", &XSString}, {"remetentes", &XSString}, {"destinatarios", &XSString}, {"corpo", &XSString},
    {"chave", &XSString},   {"chaveresp", &XSString},
};

constexpr TMethodInfo Methods[] = {
    {"averbaCTe", AverbaCTeParams, &XSString},     {"averbaCTe20", AverbaCTeParams, &XSString},
    {"averbaNFe", AverbaNFeParams, &XSString},     {"averbaNFe20", AverbaNFeParams, &XSString},
    {"averbaATM", AverbaATMParams, &XSString},     {"listaErros", ListaErrosParams, &XSString},
    {"AddBackMail", AddBackMailParams, &XSString},
};

constexpr TPortTypeRegistration PortType{&ATMWebSvrPortTypeTypeInfo, &ATMWebSvr, "ISO-8859-1", "#%operationName%",
                                         false};

}  // namespace

constinit const TInterfaceInfo ATMWebSvrPortTypeTypeInfo{
    .Name = "ATMWebSvrPortType", .Methods = Methods, .Guid = "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}"};

void RegisterU_AverbacaoSeguroATM() { RegisterServicePortType(PortType); }

// The registrations stay until the runtime's registries go: nothing to undo.
constinit const UnitInfo U_AverbacaoSeguroATMUnit{
    .name = "U_AverbacaoSeguroATM", .uses = {}, .initialization = &RegisterU_AverbacaoSeguroATM};
