/*
 * Checks that the service bindings fill the SOAP invoke registry and the remotable class registry
 * exactly as the services describe them. A suite-level fixture initializes the service units once
 * and finalizes them after the last test, so every test reads the same global registries. PortType
 * looks an interface up by name and returns a default entry on a miss. The tests compare port-type
 * settings, per-namespace entry counts, element tables and parameter modes, and they check the XML
 * that ContractToXML writes for sample contracts.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XSWriter.h"
#include "services/ServiceUnits.h"
#include "services/other/InvoiceCareServices1.h"
#include "services/other/U_AverbacaoSeguroATM.h"
#include "services/other/U_RoterizacaoVisilogWS.h"
#include "services/other/WSIntegracaoRavex.h"
#include "services/other/WSIntegracaoRavexContracts.h"
#include "services/other/WSIntegracaoSafeTrace.h"
#include "services/other/WS_CEP.h"
#include "services/other/WS_MDE.h"
#include "services/other/WS_PamCard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

const std::string RavexURI = "http://www.ravex.com.br";
const std::string PamCardURI = "http://webservice.pamcard.jee.pamcary.com.br";
const std::string TempuriURI = "http://tempuri.org/";

class OtherBindings : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so every registry lookup below sees all
    // bindings already registered and they stay registered across tests.
    static void SetUpTestSuite() { units.Initialize(ServiceUnits()); }
    static void TearDownTestSuite() { units.Finalize(); }

    // On a miss the default-constructed entry has empty fields, so the comparisons that follow
    // fail with readable values instead of dereferencing an empty optional.
    static TInterfaceEntry PortType(std::string_view name) {
        return InvRegistry().FindInterface(name).value_or(TInterfaceEntry{});
    }

    // Holds the units between SetUpTestSuite and TearDownTestSuite; as an inline static it needs
    // no out-of-class definition.
    static inline UnitList units;
};

TEST_F(OtherBindings, PortTypesAreRegisteredAsTheirServicesDescribe) {
    // Each row describes one port type: its registered GUID, namespace, WSDL encoding, default
    // SOAP action pattern, whether it uses document style, its operation count, and one sample
    // operation with the action URI expected for it.
    const struct {
        const TInterfaceInfo* info;
        std::string_view guid;
        std::string nameSpace;
        std::string_view encoding;
        std::string defaultAction;
        bool document;
        std::size_t operations;
        std::string_view operation;  // one operation and its action
        std::string action;
    } rows[] = {
        {&SiviraFullWebServiceSoapTypeInfo, "{E24CA0A5-92F0-51BF-1AA6-0E95E3A55D99}", RavexURI, "utf-8",
         RavexURI + "/%operationName%", true, 27, "Autenticar", RavexURI + "/Autenticar"},
        {&SiviraFullWebServiceHttpGetTypeInfo, "{B967EE7D-5068-8102-A688-E873E4CF59D9}", RavexURI, "utf-8", "", false,
         11, "Autenticar", ""},
        {&SiviraFullWebServiceHttpPostTypeInfo, "{6C49A10C-1583-6431-6EDC-3E776CC236E0}", RavexURI, "utf-8", "", false,
         11, "GravarLog", ""},
        {&WSTransacionalTypeInfo, "{A6A849BF-5D18-B19D-674A-39B261FB9539}", PamCardURI, "", "", true, 1, "execute", ""},
        {&ATMWebSvrPortTypeTypeInfo, "{7B838219-78E4-EEC2-9CDB-E58C0CBE8435}", "urn:ATMWebSvr", "ISO-8859-1",
         "urn:ATMWebSvr#%operationName%", false, 7, "averbaCTe20", "urn:ATMWebSvr#averbaCTe20"},
        {&ISDMTypeInfo, "{6607CE3B-B9F4-6F4A-23F9-A2B5F01AC181}", "urn:U_SDM-ISDM", "utf-8",
         "urn:U_SDM-ISDM#%operationName%", false, 9, "ConsultaNotasDestinadas",
         "urn:U_SDM-ISDM#ConsultaNotasDestinadas"},
        {&ISDMCepTypeInfo, "{FBC15975-7967-BAC4-3087-4AD43087F34B}", "urn:U_SDM-ISDMCep", "utf-8",
         "urn:U_SDM-ISDMCep#%operationName%", false, 9, "ConsultaCep", "urn:U_SDM-ISDMCep#ConsultaCep"},
        {&VisiLog_Rotas_PRO_WSSoapTypeInfo, "{9077118E-58D1-808B-0617-66BCB229FBDB}", TempuriURI, "utf-8",
         TempuriURI + "%operationName%", true, 3, "getRotasPer", TempuriURI + "getRotasPer"},
        {&LeitorCarnesWSTypeInfo, "{A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}", "http://ws.safetrace.com.br", "UTF-8", "",
         true, 1, "xml", ""},
        {&InvoiceCareServicesSoapTypeInfo, "{FD8528D2-28B5-6B58-DB7B-2B480F856475}", TempuriURI, "utf-8",
         TempuriURI + "%operationName%", true, 2, "ObterListagemNFe", TempuriURI + "ObterListagemNFe"},
    };
    for (const auto& row : rows) {
        // Labels any failure in this iteration with the port type's name, so a single loop can
        // report which row broke.
        SCOPED_TRACE(row.info->Name);
        const TInterfaceEntry entry = PortType(row.info->Name);
        EXPECT_EQ(entry.Guid, row.guid);
        EXPECT_EQ(entry.Namespace, row.nameSpace);
        EXPECT_EQ(entry.WSDLEncoding, row.encoding);
        EXPECT_EQ(entry.DefaultSOAPAction, row.defaultAction);
        EXPECT_EQ(entry.HasOption(ioDocument), row.document);
        EXPECT_EQ(entry.Signatures.size(), row.operations);
        // Wherever a row has a default action, the expected action is that pattern with
        // %operationName% replaced by the operation name, for example
        // urn:U_SDM-ISDMCep#%operationName% with ConsultaCep gives urn:U_SDM-ISDMCep#ConsultaCep.
        // Rows with an empty default expect an empty action.
        EXPECT_EQ(InvRegistry().GetActionURIOfInfo(*row.info, row.operation), row.action);
        // Only the freight-payment card's one operation has entries of its own.
        EXPECT_EQ(entry.Methods.size(), row.info == &WSTransacionalTypeInfo ? 1u : 0u);
    }
}

// What one namespace of the type registry holds.
struct NamespaceCounts {
    // Entries with IsClass set.
    std::size_t classes = 0;
    // Entries without IsClass.
    std::size_t infos = 0;
    // Sum of external property names over the namespace's entries, not a count of entries.
    std::size_t itemNames = 0;
    // Defaulted equality lets one EXPECT_EQ compare all three counts and print both structs on
    // mismatch.
    bool operator==(const NamespaceCounts&) const = default;
};

// Makes one pass over every registry entry, keeps those whose URI matches exactly, and sorts each
// into one of the two counters. For the freight-payment namespace the test expects {2, 1, 1}: two
// class entries, one other entry and one item name.
NamespaceCounts CountNamespace(const std::string& uri) {
    NamespaceCounts counts;
    for (const TRemRegEntry& entry : RemClassRegistry().Entries()) {
        if (entry.URI != uri) continue;
        // The conditional yields a reference to one counter, so each entry increments exactly one
        // of classes and infos.
        ++(entry.IsClass ? counts.classes : counts.infos);
        counts.itemNames += entry.ExternalPropNames.size();
    }
    return counts;
}

TEST_F(OtherBindings, TypeRegistriesHoldTheCountsTheBindingsState) {
    // The last namespace holds no class entries at all, only two non-class entries.
    const std::pair<std::string, NamespaceCounts> rows[] = {
        {RavexURI, {35, 16, 6}}, {PamCardURI, {2, 1, 1}}, {"urn:U_SDM", {1, 1, 0}}, {"urn:ActionWebService", {1, 1, 0}},
        {TempuriURI, {0, 2, 0}},
    };
    for (const auto& [uri, counts] : rows) {
        SCOPED_TRACE(uri);
        EXPECT_EQ(CountNamespace(uri), counts);
    }
    // Sets collapse entries that share an XML name. ReturnDataset2 writes as ReturnDataset, so the
    // two dataset classes count once here.
    std::set<std::string> contracts, arrays;
    for (const TRemRegEntry& entry : RemClassRegistry().Entries()) {
        if (entry.URI != RavexURI) continue;
        if (entry.Kind == TTypeKind::Contract) contracts.insert(entry.XmlName());
        if (entry.Kind == TTypeKind::Array) arrays.insert(entry.XmlName());
    }
    EXPECT_EQ(contracts.size(), 30u);
    EXPECT_EQ(arrays.size(), 13u);

    // Signatures keep declaration order. Index 4 is averbaATM with 49 parameters, and the 34th
    // keeps the spelling ValorContainner as the service has it.
    const TInterfaceEntry atm = PortType("ATMWebSvrPortType");
    EXPECT_EQ(atm.Signatures[4].Name, "averbaATM");
    EXPECT_EQ(atm.Signatures[4].Params.size(), 49u);
    EXPECT_EQ(atm.Signatures[4].Params[33].Name, "ValorContainner");
    EXPECT_EQ(atm.Signatures[6].Params.size(), 10u);
}

// Each contract is checked twice: once through its static type information and once through the
// registry entry found by name, so the registered copy must carry the same element table.
TEST_F(OtherBindings, ContractsHaveTheElementCountsOfTheirTables) {
    const std::pair<const TTypeInfo*, std::size_t> rows[] = {
        {&Retorno::TypeInfo, 3},
        {&StatusVeiculo::TypeInfo, 3},
        {&sgrAdicionarProgramacaoResult::TypeInfo, 3},
        {&sgrEditarProgramacaoResult::TypeInfo, 3},
        {&ReturnDataset::TypeInfo, 1},
        {&ReturnDataset2::TypeInfo, 1},
        {&sgrCancelaProgramacaoResult::TypeInfo, 2},
        {&sgrRetornaReservasClienteResult::TypeInfo, 1},
        {&sgrRetornaReservasCliente::TypeInfo, 1},
        {&Table1::TypeInfo, 24},
        {&programacao::TypeInfo, 9},
        {&DestinatarioProgramacao::TypeInfo, 9},
        {&Ravex_Viagem::TypeInfo, 32},
        {&Entrega::TypeInfo, 21},
        {&Ravex_NotaFiscal::TypeInfo, 37},
        {&Item::TypeInfo, 15},
        {&ViagemPlanejada::TypeInfo, 24},
        {&EntregaPlanejada::TypeInfo, 14},
        {&RoteiroViagem::TypeInfo, 4},
        {&CoordenadaRoteiro::TypeInfo, 3},
        {&Anomalia::TypeInfo, 21},
        {&ItemAnomalia::TypeInfo, 12},
        {&RetornoDevolucao::TypeInfo, 10},
        {&ItemDevolucao::TypeInfo, 8},
        {&NotaEntregue::TypeInfo, 10},
        {&Indicadores::TypeInfo, 8},
        {&Ravex_Pessoa::TypeInfo, 6},
        {&Ravex_Motorista::TypeInfo, 24},
        {&Ravex_Cliente::TypeInfo, 10},
        {&Transportadora::TypeInfo, 20},
        {&Ravex_Produto::TypeInfo, 7},
        {&requestTO::TypeInfo, 2},
        {&fieldTO::TypeInfo, 2},
        {&NFeStruct::TypeInfo, 14},
        {&CepStruct::TypeInfo, 6},
    };
    for (const auto& [contract, count] : rows) {
        SCOPED_TRACE(contract->Name);
        EXPECT_EQ(contract->Elements.size(), count);
        const auto entry = RemClassRegistry().FindEntry(contract->Name);
        // ASSERT returns from the whole test body, so a missing entry ends the test before entry
        // is dereferenced.
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->Elements.size(), count);
    }
    // The check is on exact spelling: the table must carry NRCONTROLEPROGRAMACAO6 once and no
    // NRCONTROLEPROGRAMACAO5.
    std::vector<std::string_view> table1;
    for (const TElementInfo& element : Table1::TypeInfo.Elements) table1.push_back(element.Name);
    EXPECT_EQ(std::ranges::count(table1, "NRCONTROLEPROGRAMACAO6"), 1);
    EXPECT_EQ(std::ranges::count(table1, "NRCONTROLEPROGRAMACAO5"), 0);
}

// One expected element of a contract, in declaration order. The type is compared by pointer
// identity and marks as a raw value.
struct ItemElementRow {
    std::string_view name;
    const TTypeInfo* type;
    std::uint8_t marks;
    std::string_view itemName;  // registered, empty for none
};

// Asserts the element count first so that indexing contract.Elements[i] stays in range, then
// compares each element by position. The item name is read from the ArrayItemName option of the
// registered external property name; value_or("") turns a missing name into the empty string that
// rows use for none.
void ExpectElements(const TTypeInfo& contract, const std::vector<ItemElementRow>& rows) {
    SCOPED_TRACE(contract.Name);
    ASSERT_EQ(contract.Elements.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(contract.Elements[i].Name, rows[i].name);
        EXPECT_EQ(contract.Elements[i].Type, rows[i].type);
        EXPECT_EQ(contract.Elements[i].Marks, rows[i].marks);
        EXPECT_EQ(
            OptionValue(RemClassRegistry().GetExternalPropName(contract, rows[i].name), "ArrayItemName").value_or(""),
            rows[i].itemName);
    }
}

// Only the fields element, typed as the array responseTO, has a registered item name, and that
// name is fields itself.
TEST_F(OtherBindings, FreightPaymentCardElementsTravelUnqualifiedAndItsFieldsUnbounded) {
    ExpectElements(requestTO::TypeInfo,
                   {{"context", &XSString, 9, ""}, {"fields", &responseTO::TypeInfo, 15, "fields"}});
    ExpectElements(fieldTO::TypeInfo, {{"key", &XSString, 9, ""}, {"value", &XSString, 9, ""}});
    EXPECT_EQ(RemClassRegistry().FindEntry("responseTO")->XmlName(), "responseTO");

    // at(0) throws instead of reading past the end if the port type has no method entries, which
    // gtest reports as a failure.
    const TMethodEntry execute = PortType("WSTransacional").Methods.at(0);
    EXPECT_EQ(execute.Name, "execute");
    // The result travels in an element named return rather than one derived from the operation
    // name.
    EXPECT_EQ(execute.Options, "[ReturnName=\"return\"]");
    EXPECT_EQ(execute.Flags, xoOptional | xoUnqualified);
    ASSERT_EQ(execute.Params.size(), 2u);
    // std::tie and make_tuple compare name, options and flags in one step. The flags are cast to
    // std::uint8_t so that both tuples carry the same element type.
    EXPECT_EQ(std::tie(execute.Params[0].Name, execute.Params[0].Options, execute.Params[0].Flags),
              std::make_tuple("arg0", "", std::uint8_t(xoUnqualified)));
    EXPECT_EQ(std::tie(execute.Params[1].Name, execute.Params[1].Options, execute.Params[1].Flags),
              std::make_tuple("return", "[ArrayItemName=\"fields\"]", std::uint8_t(xoUnqualified)));
}

// Shows that the array writes no wrapper element: each pair becomes its own fields element
// directly inside arg0, and unset strings are left out.
TEST_F(OtherBindings, FreightPaymentRequestWritesOneFieldsElementPerPairInsideArg0) {
    requestTO request;
    request.Setcontext("frete");
    EXPECT_EQ(ContractToXML(request, "arg0", ""), "<arg0><context>frete</context></arg0>");
    // An empty array writes nothing, not even an empty fields element, so the output matches the
    // unset case.
    request.Setfields(responseTO{});
    EXPECT_EQ(ContractToXML(request, "arg0", ""), "<arg0><context>frete</context></arg0>");

    responseTO fields;
    for (const char* key : {"a", "b", "c"}) {
        fields.push_back(new fieldTO);
        fields.back()->Setkey(key);
    }
    // Only b gets a value, so only the second fields element has a value child; a and c carry
    // their key alone.
    fields[1]->Setvalue("2");
    request.Setfields(std::move(fields));
    EXPECT_EQ(ContractToXML(request, "arg0", ""),
              "<arg0><context>frete</context><fields><key>a</key></fields>"
              "<fields><key>b</key><value>2</value></fields><fields><key>c</key></fields></arg0>");
}

// Exactly four parent types in the namespace have an element class, and each element class writes
// under the same XML name as its parent.
TEST_F(OtherBindings, TripMonitoringElementClassesAreTheFourReplies) {
    const std::set<std::string> withElementClass{"Retorno", "StatusVeiculo", "sgrCancelaProgramacaoResult",
                                                 "sgrRetornaReservasClienteResult"};
    std::set<std::string> found;
    for (const TRemRegEntry& entry : RemClassRegistry().Entries()) {
        if (entry.URI != RavexURI || entry.Kind != TTypeKind::ElementClass) continue;
        found.insert(entry.ParentName);
        EXPECT_EQ(entry.XmlName(), RemClassRegistry().FindEntry(entry.ParentName)->XmlName());
    }
    EXPECT_EQ(found, withElementClass);

    // The two type classes of ReturnDataset, one for each result that carries it.
    EXPECT_EQ(RemClassRegistry().FindEntry("ReturnDataset2")->XmlName(), "ReturnDataset");
    // The add result's third element uses ReturnDataset and the edit result's uses ReturnDataset2,
    // even though both write the same XML name.
    EXPECT_EQ(sgrAdicionarProgramacaoResult::TypeInfo.Elements[2].Type->Name, "ReturnDataset");
    EXPECT_EQ(sgrEditarProgramacaoResult::TypeInfo.Elements[2].Type->Name, "ReturnDataset2");

    // The HTTP port types return the element classes of what the SOAP port type returns.
    const TInterfaceEntry soap = PortType("SiviraFullWebServiceSoap");
    // Each HTTP operation must have a SOAP operation of the same name. Its result type is the SOAP
    // one with _Element appended, and each parameter keeps its name and position but is typed
    // string.
    for (std::string_view http : {"SiviraFullWebServiceHttpGet", "SiviraFullWebServiceHttpPost"}) {
        for (const TOperationDescription& operation : PortType(http).Signatures) {
            SCOPED_TRACE(operation.Name);
            const auto same = std::ranges::find(soap.Signatures, operation.Name, &TOperationDescription::Name);
            ASSERT_NE(same, soap.Signatures.end());
            // For example, a SOAP result type T is expected as T_Element, while an operation with
            // no result stays empty rather than becoming _Element.
            EXPECT_EQ(operation.ResultTypeName, same->ResultTypeName.empty() ? "" : same->ResultTypeName + "_Element");
            ASSERT_EQ(operation.Params.size(), same->Params.size());
            for (std::size_t i = 0; i < operation.Params.size(); ++i) {
                EXPECT_EQ(operation.Params[i].Name, same->Params[i].Name);
                EXPECT_EQ(operation.Params[i].TypeName, "string");
            }
        }
    }
    // GravarLog returns nothing over SOAP, which is why the HTTP POST row's sample operation has
    // no result type.
    const auto gravarLog = std::ranges::find(soap.Signatures, "GravarLog", &TOperationDescription::Name);
    EXPECT_EQ(gravarLog->ResultTypeName, "");
}

// Across all types of the binding, only the schema elements of the two dataset classes are XML
// documents, and both carry marks 128.
TEST_F(OtherBindings, TripMonitoringXmlDocumentElementsAreTheDatasetSchemas) {
    std::vector<std::string> documents;
    for (const TTypeInfo* type : WSIntegracaoRavexTypes())
        for (const TElementInfo& element : type->Elements)
            if (element.Type == &XSXMLDocument)
                documents.push_back(std::string(type->Name) + "." + std::string(element.Name) + ":" +
                                    std::to_string(element.Marks));
    EXPECT_EQ(documents, (std::vector<std::string>{"ReturnDataset.schema:128", "ReturnDataset2.schema:128"}));

    // The weak_ptr observes the document's lifetime without adding a reference of its own.
    TXMLDocumentRef schema = LoadXMLData("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"/>");
    const std::weak_ptr<const IXMLDocument> watch = schema;
    {
        sgrEditarProgramacaoResult result;
        auto* dataset = new ReturnDataset2;
        dataset->Setschema(schema);
        result.SetReturnDataset(dataset);
        ReturnDataset unset;  // nothing to release
    }
    // One owner left means that destroying the result released the dataset and the dataset
    // released its schema.
    EXPECT_EQ(schema.use_count(), 1);
    schema.reset();
    // Expiry after the local reset shows that no hidden owner kept the document alive.
    EXPECT_TRUE(watch.expired());
}

// Collects every (class, property, options) triple registered in the namespace and expects exactly
// these six arrays to have item names.
TEST_F(OtherBindings, TripMonitoringNamesTheItemsOfSixArraysOnly) {
    std::set<std::tuple<std::string, std::string, std::string>> named;
    for (const TRemRegEntry& entry : RemClassRegistry().Entries())
        if (entry.URI == RavexURI)
            for (const TExternalPropName& name : entry.ExternalPropNames)
                named.emplace(entry.Name, name.InternalName, name.ExternalName);
    EXPECT_EQ(named, (std::set<std::tuple<std::string, std::string, std::string>>{
                         {"sgrRetornaReservasCliente", "Table", "[ArrayItemName=\"Table1\"]"},
                         {"programacao", "destinatarios", "[ArrayItemName=\"DestinatarioProgramacao\"]"},
                         {"Anomalia", "ItensDevolvidos", "[ArrayItemName=\"ItemAnomalia\"]"},
                         {"RoteiroViagem", "Coordenadas", "[ArrayItemName=\"CoordenadaRoteiro\"]"},
                         {"ViagemPlanejada", "Entregas", "[ArrayItemName=\"EntregaPlanejada\"]"},
                         {"RetornoDevolucao", "ItensDevolvidos", "[ArrayItemName=\"ItemDevolucao\"]"},
                     }));

    // Items without a registered name are named after their type.
    Entrega entrega;
    // NotasFiscais has no registered item name, so the item below must be written under the item
    // type's XML name.
    auto* nota = new Ravex_NotaFiscal;
    nota->SetNumero("123");
    entrega.SetNotasFiscais(Ravex_ArrayOfNotaFiscal{nota});
    const std::string written = ContractToXML(entrega, "Entrega", RavexURI);
    // Searches for a substring so that other elements of Entrega need not be spelled out. The full
    // output is streamed on failure, and the unset Sequencia still appears as 0.
    EXPECT_NE(written.find("<NotasFiscais><NotaFiscal><Sequencia>0</Sequencia><Numero>123</Numero>"), std::string::npos)
        << written;
}

// Names keep the services' spellings, such as Orderm and CubagemDevolida, and the marks are
// compared as raw values.
TEST_F(OtherBindings, ElementsAreSpelledAndMarkedAsTheServicesHaveThem) {
    ExpectElements(Retorno::TypeInfo,
                   {{"Id", &XSInt, 0, ""}, {"Mensagem", &XSString, 1, ""}, {"Identificador", &XSString, 1, ""}});
    ExpectElements(CoordenadaRoteiro::TypeInfo, {{"Latitude", &TXSDecimal::TypeInfo, 0, ""},
                                                 {"Longitude", &TXSDecimal::TypeInfo, 0, ""},
                                                 {"Orderm", &XSInt, 0, ""}});
    ExpectElements(ItemDevolucao::TypeInfo, {{"Codigo", &XSString, 1, ""},
                                             {"QtdeDevolvida", &TXSDecimal::TypeInfo, 4, ""},
                                             {"ValorDevolvido", &TXSDecimal::TypeInfo, 4, ""},
                                             {"PesoBrutoDevolvido", &TXSDecimal::TypeInfo, 4, ""},
                                             {"PesoLiquidoDevolvido", &TXSDecimal::TypeInfo, 4, ""},
                                             {"CubagemDevolida", &TXSDecimal::TypeInfo, 4, ""},
                                             {"NFDevolucao", &XSString, 1, ""},
                                             {"SerieNFDevolucao", &XSString, 1, ""}});
    ExpectElements(CepStruct::TypeInfo, {{"cod_munic", &XSString, 0, ""},
                                         {"cep", &XSString, 0, ""},
                                         {"endereco", &XSString, 0, ""},
                                         {"uf", &XSString, 0, ""},
                                         {"nome_munic", &XSString, 0, ""},
                                         {"bairro", &XSString, 0, ""}});
    // The first elements use narrow integer types, so their values must fit those ranges.
    EXPECT_EQ(Item::TypeInfo.Elements[0].Type, &XSByte);
    EXPECT_EQ(Entrega::TypeInfo.Elements[0].Type, &XSSmallInt);
}

// Every element is written even when unset: strings as empty elements and numbers as 0. The
// namespace appears once, on the root.
TEST_F(OtherBindings, LookUpRecordsWriteEveryElementAndLieInNamespacesOfTheirOwn) {
    NFeStruct nota;
    nota.Setnnf(42);
    const std::string written = ContractToXML(nota, "item", "urn:U_SDM");
    EXPECT_EQ(written,
              "<item xmlns=\"urn:U_SDM\"><chave></chave><situacao></situacao><serie></serie>"
              "<dtautorizacao></dtautorizacao><dtemissao></dtemissao><dtcancelamento></dtcancelamento>"
              "<docdestinatario></docdestinatario><nomedestinatario></nomedestinatario><cnpj></cnpj>"
              "<nnf>42</nnf><codnf>0</codnf><xmldestinatario></xmldestinatario><eventos>0</eventos>"
              "<email></email></item>");
    // The array type is found under the record's namespace, while CepStruct lies in a different
    // namespace of its own.
    EXPECT_EQ(RemClassRegistry().FindType("urn:U_SDM", "NFeStructArray"), &NFeStructArray::TypeInfo);
    EXPECT_EQ(RemClassRegistry().FindType("urn:ActionWebService", "CepStruct"), &CepStruct::TypeInfo);
}

// The first operation's parameters are compared with their modes, including the by-reference Delta
// and the out-only ErrorCount. The first seven operations are shared by both port types at the
// same positions.
TEST_F(OtherBindings, LookUpPortTypesCarryTheProviderOperationsWithTheirModes) {
    const TInterfaceEntry isdm = PortType("ISDM");
    const TInterfaceEntry cep = PortType("ISDMCep");
    std::vector<std::tuple<std::string, std::string, TParamMode>> applyUpdates;
    for (const TParamDescription& param : isdm.Signatures[0].Params)
        applyUpdates.emplace_back(param.Name, param.TypeName, param.Mode);
    EXPECT_EQ(applyUpdates, (std::vector<std::tuple<std::string, std::string, TParamMode>>{
                                {"ProviderName", "string", TParamMode::In},
                                {"Delta", "Variant", TParamMode::InReference},
                                {"MaxErrors", "int", TParamMode::In},
                                {"OwnerData", "Variant", TParamMode::InOut},
                                {"ErrorCount", "int", TParamMode::Out}}));
    // The fixed bound of 7 covers only the shared AS_ operations; indices 7 and 8 are checked
    // separately below.
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(isdm.Signatures[i].Name);
        EXPECT_TRUE(isdm.Signatures[i].Name.starts_with("AS_"));
        EXPECT_EQ(cep.Signatures[i].Name, isdm.Signatures[i].Name);
        // Every shared operation except AS_Execute returns Variant; AS_Execute returns nothing.
        EXPECT_EQ(isdm.Signatures[i].ResultTypeName, isdm.Signatures[i].Name == "AS_Execute" ? "" : "Variant");
    }
    EXPECT_EQ(isdm.Signatures[7].ResultTypeName, "Byte");
    EXPECT_EQ(isdm.Signatures[8].ResultTypeName, "NFeStructArray");
    EXPECT_EQ(cep.Signatures[8].ResultTypeName, "CepStructArray");
}

// Registry entries for the namespace must follow the order of the binding's type list, and there
// must be 51 of them.
TEST_F(OtherBindings, TripMonitoringTypesAreRegisteredInItsOrder) {
    std::vector<std::string_view> expected;
    for (const TTypeInfo* type : WSIntegracaoRavexTypes()) expected.push_back(type->Name);
    std::vector<std::string> registered;
    for (const TRemRegEntry& entry : RemClassRegistry().Entries())
        if (entry.URI == RavexURI) registered.push_back(entry.Name);
    // ranges::equal compares the registry's std::string names with the list's string_view names
    // element by element.
    EXPECT_TRUE(std::ranges::equal(registered, expected));
    EXPECT_EQ(registered.size(), 51u);
}

}  // namespace
