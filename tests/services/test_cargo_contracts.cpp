#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XSWriter.h"
#include "services/cargo/Cargas.h"
#include "services/cargo/CargoContracts.h"

#include "tests/services/ContractShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {






const ContractShape Shapes[] = {
    {&BookingStatusAir::TypeInfo,
     "BookingStatusAir",
     "Dominio.ObjetosDeValor.WebService.Carga",
     {{"StatusCode", &XSString, ReqNil},
      {"StatusDateTime", &TXSDateTime::TypeInfo, Req},
      {"UTCTimeDifference", &XSString, ReqNil},
      {"StatusLocation", &XSString, ReqNil}}},
    {&RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU::TypeInfo,
     "RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU",
     "VUD.WebService",
     {{"CodigoMensagem", &XSInt, Opt},
      {"DataRetorno", &XSString, OptNil},
      {"Mensagem", &XSString, OptNil},
      {"Objeto", &PaginacaoOfProtocolosVQbIXuKl::TypeInfo, OptNil},
      {"Status", &XSBoolean, Opt}}},
    {&RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX::TypeInfo,
     "RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX",
     "VUD.WebService",
     {{"CodigoMensagem", &XSInt, Opt},
      {"DataRetorno", &XSString, OptNil},
      {"Mensagem", &XSString, OptNil},
      {"Objeto", TypeInfoOf<RetornoSolicitacaoCancelamento>(), Opt},
      {"Status", &XSBoolean, Opt}}},
    {&PaginacaoOfProtocolosVQbIXuKl::TypeInfo,
     "PaginacaoOfProtocolosVQbIXuKl",
     "VUD.WebService",
     {{"Itens", &WebService_Carga_ArrayOfProtocolos::TypeInfo, OptNil}, {"NumeroTotalDeRegistro", &XSInt, Opt}}},
    {&Embarcador_Carga_Carregamento::TypeInfo,
     "Carregamento",
     "Dominio.ObjetosDeValor.Embarcador.Carga",
     {{"BlocosPedidosCarregamento", &ArrayOfBlocosPedidosCarregamento::TypeInfo, OptNil},
      {"CodigoIntegracaoFilial", &XSString, OptNil},
      {"CodigoIntegracaoTipoCarga", &XSString, OptNil},
      {"CodigoIntegracaoTipoOperacao", &XSString, OptNil},
      {"CodigoModeloVeicular", &XSString, OptNil},
      {"Motorista", &Embarcador_Carga_Motorista::TypeInfo, OptNil},
      {"NumeroCarregamento", &XSString, OptNil},
      {"Observacao", &XSString, OptNil},
      {"ProtocoloCarregamento", &XSInt, Opt},
      {"ProtocoloIntegracaoCarga", &XSInt, Opt},
      {"ProtocoloPreCarga", &XSString, OptNil},
      {"ProtocolosPedidos", &ArrayOfint::TypeInfo, OptNil},
      {"Reboque1", &Embarcador_Frota_Veiculo::TypeInfo, OptNil},
      {"Veiculo", &Embarcador_Frota_Veiculo::TypeInfo, OptNil}}},
    {&WebService_Carga_NotaFiscal::TypeInfo,
     "NotaFiscal",
     "Dominio.ObjetosDeValor.WebService.Carga",
     {{"Chave", &XSString, OptNil},
      {"DataEmissao", &TXSDateTime::TypeInfo, Opt},
      {"Destinatario", &Pessoa::TypeInfo, OptNil},
      {"Emitente", &Pessoa::TypeInfo, OptNil},
      {"Numero", &XSInt, Opt},
      {"Peso", &TXSDecimal::TypeInfo, Opt},
      {"PossuiCTe", &XSBoolean, Opt},
      {"PossuiNFS", &XSBoolean, Opt},
      {"PossuiNFSManual", &XSBoolean, Opt},
      {"Produtos", &Embarcador_Pedido_ArrayOfProduto::TypeInfo, OptNil},
      {"Serie", &XSString, OptNil},
      {"TipoOperacaoNotaFiscal", TypeInfoOf<TipoOperacaoNotaFiscal>(), Opt},
      {"Valor", &TXSDecimal::TypeInfo, Opt},
      {"ValorFrete", &TXSDecimal::TypeInfo, Opt},
      {"Volumes", &XSInt, Opt}}},
};

class CargoContracts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterCargas(); }
};

TEST_F(CargoContracts, ElementsFollowTheirTablesInWireOrder) {
    for (const ContractShape& shape : Shapes) {
        SCOPED_TRACE(shape.contract->Name);
        EXPECT_EQ(shape.contract->XmlName, shape.xmlName);
        EXPECT_EQ(shape.contract->Namespace->URI(), ContractURI(shape.clrNamespace));
        ASSERT_EQ(shape.contract->Elements.size(), shape.elements.size());
        for (std::size_t i = 0; i < shape.elements.size(); ++i) {
            const TElementInfo& element = shape.contract->Elements[i];
            const ElementRow& row = shape.elements[i];
            SCOPED_TRACE(row.name);
            EXPECT_EQ(element.Name, row.name);
            EXPECT_EQ(element.Type, row.type);
            EXPECT_EQ(element.Marks, row.marks);
        }
    }
}

TEST_F(CargoContracts, LookUpYieldsTheContractBeforeItsElementClass) {
    const std::string uri = ContractURI("Dominio.ObjetosDeValor.WebService.Carga");
    EXPECT_EQ(RemClassRegistry().FindType(uri, "BookingPortage"), &BookingPortage::TypeInfo);
    const auto element = RemClassRegistry().FindEntry("BookingPortage_Element");
    ASSERT_TRUE(element);
    EXPECT_EQ(element->URI, uri);
    EXPECT_EQ(element->XmlName(), "BookingPortage");
    EXPECT_EQ(element->ParentName, "BookingPortage");
}

TEST_F(CargoContracts, NewContractWritesNoElementsAndAnEmptyStringOnlyOnceAssigned) {
    Embarcador_Carga_Carregamento carregamento;
    EXPECT_EQ(ContractToXML(carregamento, "carregamento", "http://tempuri.org/"),
              "<carregamento xmlns=\"http://tempuri.org/\"></carregamento>");
    carregamento.SetObservacao("");
    EXPECT_TRUE(carregamento.Observacao_Specified());
    EXPECT_EQ(ContractToXML(carregamento, "carregamento", "http://tempuri.org/"),
              "<carregamento xmlns=\"http://tempuri.org/\"><Observacao xmlns=\"" +
                  ContractURI("Dominio.ObjetosDeValor.Embarcador.Carga") + "\"></Observacao></carregamento>");
}

TEST_F(CargoContracts, BookingElementsAreWrittenUnassigned) {
    BookingStatusAir status;
    status.SetStatusLocation("SSZ");
    EXPECT_EQ(ContractToXML(status, "status", ContractURI("Dominio.ObjetosDeValor.WebService.Carga")),
              "<status xmlns=\"" + ContractURI("Dominio.ObjetosDeValor.WebService.Carga") +
                  "\"><StatusCode></StatusCode><StatusDateTime/><UTCTimeDifference></UTCTimeDifference>"
                  "<StatusLocation>SSZ</StatusLocation></status>");
}

TEST_F(CargoContracts, ArrayItemsAreNamedAfterTheItemType) {
    const std::string carga = ContractURI("Dominio.ObjetosDeValor.WebService.Carga");
    const std::string vud = ContractURI("VUD.WebService");
    PaginacaoOfProtocolosVQbIXuKl pagina;
    WebService_Carga_ArrayOfProtocolos itens;
    for (int protocolo : {10, 20, 30}) {
        itens.push_back(new WebService_Carga_Protocolos);
        itens.back()->SetprotocoloIntegracaoCarga(protocolo);
    }
    pagina.SetItens(std::move(itens));
    auto item = [&](int protocolo) {
        return "<Protocolos xmlns=\"" + carga + "\"><protocoloIntegracaoCarga>" + std::to_string(protocolo) +
               "</protocoloIntegracaoCarga></Protocolos>";
    };
    EXPECT_EQ(ContractToXML(pagina, "pagina", vud),
              "<pagina xmlns=\"" + vud + "\"><Itens>" + item(10) + item(20) + item(30) + "</Itens></pagina>");

    Embarcador_Carga_Carregamento carregamento;
    carregamento.SetProtocolosPedidos(ArrayOfint{7, 8, 9});
    const std::string in = "<int xmlns=\"" + ArraysURI + "\">";
    EXPECT_EQ(ContractToXML(carregamento, "c", ContractURI("Dominio.ObjetosDeValor.Embarcador.Carga")),
              "<c xmlns=\"" + ContractURI("Dominio.ObjetosDeValor.Embarcador.Carga") + "\"><ProtocolosPedidos>" + in +
                  "7</int>" + in + "8</int>" + in + "9</int></ProtocolosPedidos></c>");
}


TEST_F(CargoContracts, FreeingAContractFreesItsNestedContractsAndArrayItems) {
    int freed = 0;
    {
        Embarcador_Carga_Carregamento carregamento;
        carregamento.SetBlocosPedidosCarregamento(ArrayOfBlocosPedidosCarregamento{
            new Counted<BlocosPedidosCarregamento>(freed), new Counted<BlocosPedidosCarregamento>(freed)});
        carregamento.SetMotorista(new Counted<Embarcador_Carga_Motorista>(freed));
        carregamento.SetVeiculo(new Counted<Embarcador_Frota_Veiculo>(freed));
        carregamento.SetProtocolosPedidos(ArrayOfint{1, 2});
    }
    EXPECT_EQ(freed, 4);

    freed = 0;
    {
        RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU retorno;
        auto* pagina = new Counted<PaginacaoOfProtocolosVQbIXuKl>(freed);
        pagina->SetItens(WebService_Carga_ArrayOfProtocolos{new Counted<WebService_Carga_Protocolos>(freed),
                                                            new Counted<WebService_Carga_Protocolos>(freed)});
        retorno.SetObjeto(pagina);
        retorno.SetMensagem("ok");
    }
    EXPECT_EQ(freed, 3);
}

struct OperationRow {
    std::string_view name;
    std::vector<std::string_view> entries;  // parameter entries in order, the result's last
    std::uint8_t firstFlags;
    std::string firstOptions;
};

TEST_F(CargoContracts, OperationsHaveEntriesForTheParametersTheirNilRulesName) {
    const std::string carga = ContractURI("Dominio.ObjetosDeValor.WebService.Carga");
    const OperationRow rows[] = {
        {"GerarEncaixeRetira",
         {"carregamentoIntegracao", "GerarEncaixeRetiraResult"},
         xoNillable,
         "[Namespace=\"" + ContractURI("Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira") + "\"]"},
        {"AverbarCarga", {"numeroBooking", "numeroOrgemServico", "forma", "AverbarCargaResult"}, xoNillable, ""},
        {"InformarSeparacaoMercadoria",
         {"InformarSeparacaoMercadoriaResult"},
         xoNillable,
         "[Namespace=\"" + ContractURI("VUD.WebService") + "\"]"},
        {"BuscarCargasPorTransportadorV2",
         {"naoRetornarCargasComplementares", "BuscarCargasPorTransportadorV2Result"},
         xoNillable,
         ""},
        {"CriarFaixaTemperatura", {"codigoIntegracao", "descricao", "CriarFaixaTemperaturaResult"}, xoNillable, ""},
        {"AtualizarFaixaTemperatura",
         {"codigoIntegracao", "descricao", "faixaInicial", "faixaFinal", "AtualizarFaixaTemperaturaResult"},
         xoNillable,
         ""},
        {"AgruparCargas",
         {"ProtocoloCargas", "AgruparCargasResult"},
         xoNillable,
         "[Namespace=\"" + ArraysURI + "\", ArrayItemName=\"int\"]"},
        {"VincularCargas",
         {"protocolos", "VincularCargasResult"},
         xoNillable,
         "[Namespace=\"" + carga + "\", ArrayItemName=\"Protocolos\"]"},
        {"BuscarCargasPorTransportador",
         {"BuscarCargasPorTransportadorResult"},
         xoNillable,
         "[Namespace=\"" + ContractURI("VUD.WebService") + "\"]"},
    };
    const TInterfaceEntry entry = *InvRegistry().FindInterface("ICargas");
    for (const OperationRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto method = std::ranges::find(entry.Methods, row.name, &TMethodEntry::Name);
        ASSERT_NE(method, entry.Methods.end());
        EXPECT_EQ(method->Options, "[ReturnName=\"" + std::string(row.name) + "Result\"]");
        std::vector<std::string_view> names;
        for (const TParamEntry& param : method->Params) names.push_back(param.Name);
        EXPECT_EQ(names, row.entries);
        EXPECT_EQ(method->Params.front().Flags, row.firstFlags);
        EXPECT_EQ(method->Params.front().Options, row.firstOptions);
    }
    const auto averbar = std::ranges::find(entry.Methods, "AverbarCarga", &TMethodEntry::Name);
    EXPECT_EQ(averbar->Params[2].Flags, xoNone);
    EXPECT_EQ(averbar->Params[2].Options, "[Namespace=\"" + ContractURI("Dominio.Enumeradores") + "\"]");
    EXPECT_EQ(entry.Operations.front(), "GerarEncaixeRetira");
    EXPECT_EQ(entry.Operations[35], "BuscarCarga");
    EXPECT_EQ(entry.Operations.back(), "AtualizarPrevisaoEntrega");
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(ICargasTypeInfo, "BuscarCarga"),
              "http://tempuri.org/ICargas/BuscarCarga");
}

// What the registries hold of the binding.
struct BindingCounts {
    std::size_t operations = 0;
    std::size_t parameterEntries = 0;
    std::map<TTypeKind, std::size_t> types{};
    std::size_t itemNames = 0;
    bool operator==(const BindingCounts&) const = default;
};

BindingCounts CountBinding() {
    BindingCounts counts;
    const TInterfaceEntry cargas = InvRegistry().FindInterface("ICargas").value_or(TInterfaceEntry{});
    counts.operations = cargas.Methods.size();
    for (const TMethodEntry& method : cargas.Methods) counts.parameterEntries += method.Params.size();
    for (const TRemRegEntry& entry : RemClassRegistry().Entries()) {
        if (!entry.URI.starts_with("http://schemas.datacontract.org/") && entry.URI != ArraysURI) continue;
        ++counts.types[entry.Kind];
        counts.itemNames += entry.ExternalPropNames.size();
    }
    return counts;
}

TEST_F(CargoContracts, RegistriesHoldTheWholeBindingOnce) {
    const BindingCounts counts = CountBinding();
    EXPECT_EQ(counts.operations, 101u);
    EXPECT_EQ(counts.parameterEntries, 187u);
    EXPECT_EQ(counts.types, (std::map<TTypeKind, std::size_t>{{TTypeKind::Contract, 234},
                                                              {TTypeKind::ElementClass, 234},
                                                              {TTypeKind::Array, 89},
                                                              {TTypeKind::Enumeration, 91}}));
    EXPECT_EQ(counts.itemNames, 117u);
    RegisterCargas();
    EXPECT_EQ(CountBinding(), counts);
}

}  // namespace
