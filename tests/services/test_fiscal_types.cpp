/*
 * Checks the NF-e, CT-e and MDF-e bindings, which register on top of the cargo binding. Each
 * binding's type lists drive its registration. From those lists the tests work out how many
 * registry calls each list makes, and check fixed positions, contract-before-element order and
 * uniqueness. They also check the element order and optionality of the bindings' own contracts, a
 * few contracts' full shapes, and array and enumeration names and values. Further tests cover
 * stability under registering again, XML written from set elements, and freeing of owned object
 * trees. CallsOf and FiscalLists derive expectations from the lists; OwnContracts removes the
 * types that the cargo procedures already register.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XSWriter.h"
#include "services/cargo/Cargas.h"
#include "services/fiscal/MDFeContracts.h"
#include "services/fiscal/WSCTe.h"
#include "services/fiscal/WSMDFe.h"
#include "services/fiscal/WSNFe.h"

#include "tests/services/ContractShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {



class FiscalTypes : public ::testing::Test {
protected:
    // The cargo binding registers first. RegisteringAgainKeepsTheFirstEntries relies on this when
    // it expects cargo's Certificado to stand before the NF-e binding's DadosNotaFiscal.
    static void SetUpTestSuite() {
        RegisterCargas();
        RegisterWSNFe();
        RegisterWSCTe();
        RegisterWSMDFe();
    }
};

using TypeList = std::span<const TTypeInfo* const>;

// What the registration of one list of types sends to the type registry.
struct RegistryCalls {
    // xsClass counts contracts and element classes, xsInfo every other kind, and itemNames the
    // array-typed elements of contracts.
    int xsClass = 0;
    int xsInfo = 0;
    int itemNames = 0;
};

// The first two tallies split the whole list between them. For NF-e 1, 62 + 39 = 101 entries, so
// position 100 is its last; CT-e gives 238 + 111 = 349, the size checked below.
RegistryCalls CallsOf(TypeList types) {
    RegistryCalls calls;
    for (const TTypeInfo* type : types) {
        const bool isClass = type->Kind == TTypeKind::Contract || type->Kind == TTypeKind::ElementClass;
        (isClass ? calls.xsClass : calls.xsInfo) += 1;
        if (type->Kind == TTypeKind::Contract)
            calls.itemNames += int(std::ranges::count(type->Elements, TTypeKind::Array,
                                                      [](const TElementInfo& e) { return e.Type->Kind; }));
    }
    return calls;
}

// Five lists in all: the three NF-e procedures, then CT-e, then MDF-e.
std::vector<TypeList> FiscalLists() {
    std::vector<TypeList> lists(WSNFeRegistrationProcedures().begin(), WSNFeRegistrationProcedures().end());
    lists.push_back(WSCTeTypes());
    lists.push_back(WSMDFeTypes());
    return lists;
}

TEST_F(FiscalTypes, EachProcedureMakesTheRegistrationsItsListCounts) {
    struct Row {
        std::string_view procedure;
        TypeList types;
        RegistryCalls expected;
    };
    const auto nfe = WSNFeRegistrationProcedures();
    ASSERT_EQ(nfe.size(), 3u);
    // For each list the class and other counts add up to its size: NF-e 2 gives 99 (last index 98)
    // and NF-e 3 gives 54 (last index 53).
    const Row rows[] = {
        {"NF-e 1", nfe[0], {62, 39, 7}},        {"NF-e 2", nfe[1], {66, 33, 6}},        {"NF-e 3", nfe[2], {46, 8, 19}},
        {"CT-e", WSCTeTypes(), {238, 111, 53}}, {"MDF-e", WSMDFeTypes(), {94, 49, 21}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.procedure);
        const RegistryCalls calls = CallsOf(row.types);
        EXPECT_EQ(calls.xsClass, row.expected.xsClass);
        EXPECT_EQ(calls.xsInfo, row.expected.xsInfo);
        EXPECT_EQ(calls.itemNames, row.expected.itemNames);
    }
}

TEST_F(FiscalTypes, ListsKeepTheBindingsOrder) {
    struct Row {
        TypeList types;
        std::size_t position;  // from 0, element classes counted
        const TTypeInfo* type;
    };
    const auto nfe = WSNFeRegistrationProcedures();
    const auto cte = WSCTeTypes();
    const auto mdfe = WSMDFeTypes();
    // Positions count element classes as entries, so a contract and its element class sit one
    // apart unless the list separates them, as MotoristaContato's does by 34.
    const Row rows[] = {
        {nfe[0], 0, TypeInfoOf<Embarcador_NFe_ArrayOfNotaFiscal>()},
        {nfe[0], 37, TypeInfoOf<Certificado>()},
        {nfe[0], 38, TypeInfoOf<Certificado_Element>()},
        {nfe[0], 39, TypeInfoOf<StreamBody>()},
        {nfe[0], 100, TypeInfoOf<CanhotoNotaFiscal_Element>()},
        {nfe[1], 0, TypeInfoOf<NotaFiscalContabilizacao>()},
        {nfe[1], 98, TypeInfoOf<ArrayOfMotoristaContato>()},
        {nfe[2], 0, TypeInfoOf<MotoristaContato>()},  // its element class comes 34 entries later
        {nfe[2], 1, TypeInfoOf<Anexo>()},
        {nfe[2], 34, TypeInfoOf<MotoristaContato_Element>()},
        {nfe[2], 53, TypeInfoOf<Viagem_Element>()},
        {cte, 0, TypeInfoOf<ArrayOfCampoCCe>()},
        {cte, 48, TypeInfoOf<StreamBody>()},
        {cte, 49, TypeInfoOf<IntegradoraAverbacao>()},
        {cte, 111, TypeInfoOf<CamposCCe>()},
        {cte, 112, TypeInfoOf<CamposCCe_Element>()},
        {mdfe, 0, TypeInfoOf<MDFe_ArrayOfValePedagio>()},
        {mdfe, 49, TypeInfoOf<StreamBody>()},
        {mdfe, 142, TypeInfoOf<GrupoPessoa_Element>()},
    };
    for (const Row& row : rows) {
        // ASSERT ends the test before an index past the list's end could be read.
        ASSERT_LT(row.position, row.types.size());
        EXPECT_EQ(row.types[row.position], row.type) << row.type->Name << " at " << row.position;
    }
    EXPECT_EQ(cte.size(), 349u);
    EXPECT_EQ(mdfe.size(), 143u);
}

// Every contract stands before its element class, and in each list a type
// appears once.
TEST_F(FiscalTypes, EveryContractPrecedesItsElementClassOnce) {
    for (TypeList types : FiscalLists()) {
        // seen holds only the current list's earlier entries, so finding the parent there proves
        // the contract came first in the same list; each list starts with an empty set.
        std::set<const TTypeInfo*> seen;
        for (const TTypeInfo* type : types) {
            EXPECT_TRUE(seen.insert(type).second) << type->Name << " twice";
            if (type->Kind == TTypeKind::ElementClass) {
                EXPECT_TRUE(seen.contains(type->Parent)) << type->Name << " before its contract";
            }
        }
    }
}

// The bindings' own contracts, as opposed to the cargo service's, which they register again.
std::vector<const TTypeInfo*> OwnContracts() {
    // The result comes from a set of pointers, so it is ordered by address, not by list order; the
    // test below depends only on its contents.
    std::set<const TTypeInfo*> cargo;
    for (TypeList procedure : CargasRegistrationProcedures()) cargo.insert(procedure.begin(), procedure.end());
    std::set<const TTypeInfo*> own;
    for (TypeList types : FiscalLists())
        for (const TTypeInfo* type : types)
            if (type->Kind == TTypeKind::Contract && !cargo.contains(type)) own.insert(type);
    return {own.begin(), own.end()};
}

TEST_F(FiscalTypes, OwnContractsHaveOnlyOptionalElementsInCharacterCodeOrder) {
    const std::vector<const TTypeInfo*> own = OwnContracts();
    // 61 contracts that the fiscal bindings declare themselves and that no cargo procedure
    // registers.
    EXPECT_EQ(own.size(), 15u + 36u + 10u);
    for (const TTypeInfo* contract : own) {
        SCOPED_TRACE(contract->Name);
        // Sorted by Name under the default ordering, and each element is either optional or
        // optional and nillable, never required.
        EXPECT_TRUE(std::ranges::is_sorted(contract->Elements, {}, &TElementInfo::Name));
        for (const TElementInfo& element : contract->Elements)
            EXPECT_TRUE(element.Marks == Opt || element.Marks == OptNil) << element.Name;
    }
}



TEST_F(FiscalTypes, ContractsFollowTheirTablesElementByElement) {
    const ContractShape shapes[] = {
        {&MDFe_ValePedagio::TypeInfo,
         "ValePedagio",
         "Dominio.ObjetosDeValor.MDFe",
         {{"CNPJFornecedor", &XSString, OptNil},
          {"CNPJResponsavel", &XSString, OptNil},
          {"CodigoAgendamentoPorto", &XSString, OptNil},
          {"NumeroComprovante", &XSString, OptNil},
          {"QuantidadeEixos", &XSInt, Opt},
          {"TipoCompra", TypeInfoOf<TipoCompraValePedagio>(), OptNil},
          {"ValorValePedagio", &TXSDecimal::TypeInfo, Opt}}},
        {&NotaFiscalChave::TypeInfo,
         "NotaFiscalChave",
         "Dominio.ObjetosDeValor.Embarcador.NFe",
         {{"ChaveNFe", &XSString, OptNil},
          {"NumeroFatura", &XSString, OptNil},
          {"Status", TypeInfoOf<StatusNfe>(), Opt},
          {"TipoNotaFiscalIntegrada", TypeInfoOf<TipoNotaFiscalIntegrada>(), Opt}}},
        {&PaginacaoOfNotaFiscal6G1AQy_Sx::TypeInfo,
         "PaginacaoOfNotaFiscal6G1AQy_Sx",
         "VUD.WebService",
         {{"Itens", &Embarcador_NFe_ArrayOfNotaFiscal::TypeInfo, OptNil}, {"NumeroTotalDeRegistro", &XSInt, Opt}}},
        {&Faturas::TypeInfo,
         "Faturas",
         "Dominio.ObjetosDeValor.WebService.CTe",
         {{"DataEmissaoFatura", &TXSDateTime::TypeInfo, OptNil},
          {"DataEmissaoFaturaFormatado", &XSString, OptNil},
          {"NumeroFaturaAgrupado", &XSInt, Opt},
          {"PDFFatura", &XSString, OptNil},
          {"SituacaoFatura", TypeInfoOf<SituacaoFatura>(), OptNil},
          {"ValorAgrupado", &TXSDecimal::TypeInfo, Opt}}},
        {&RetornoIntegracaoPagamento::TypeInfo,
         "RetornoIntegracaoPagamento",
         "Dominio.ObjetosDeValor.Embarcador.Escrituracao",
         {{"MensagemRetorno", &XSString, OptNil},
          {"ProcessadoSucesso", &XSBoolean, Opt},
          {"ProtolocoIntegracao", &XSInt, Opt}}},
        {&ApoliceSeguro::TypeInfo,
         "ApoliceSeguro",
         "Dominio.ObjetosDeValor.Embarcador.CTe",
         {{"DataUltimoAlerta", &TXSDateTime::TypeInfo, OptNil},
          {"Empresa", &Embarcador_Pessoas_Empresa::TypeInfo, OptNil},
          {"FimVigencia", &TXSDateTime::TypeInfo, Opt},
          {"GrupoPessoa", &GrupoPessoa::TypeInfo, OptNil},
          {"InicioVigencia", &TXSDateTime::TypeInfo, Opt},
          {"NumeroApolice", &XSString, OptNil},
          {"NumeroAverbacao", &XSString, OptNil},
          {"Observacao", &XSString, OptNil},
          {"Pessoa", &Pessoa::TypeInfo, OptNil},
          {"Responsavel", TypeInfoOf<ResponsavelSeguro>(), Opt},
          {"Seguradora", &Seguradora::TypeInfo, OptNil},
          {"SeguradoraAverbacao", TypeInfoOf<SeguradoraAverbacao>(), Opt},
          {"ValorLimiteApolice", &TXSDecimal::TypeInfo, Opt}}},
        {&WebService_Ocorrencia_Pedido::TypeInfo,
         "Pedido",
         "Dominio.ObjetosDeValor.WebService.Ocorrencia",
         {{"NumeroEmbarcador", &XSString, OptNil}, {"Protocolo", &XSInt, Opt}}},
        {&MDFeAquaviario::TypeInfo,
         "MDFeAquaviario",
         "Dominio.ObjetosDeValor.WebService.MDFe",
         {{"Destino", &Localidade::TypeInfo, OptNil},
          {"MDFe", &MDFe::TypeInfo, OptNil},
          {"Origem", &Localidade::TypeInfo, OptNil},
          {"PortoDesembarque", &Porto::TypeInfo, OptNil},
          {"PortoEmbarque", &Porto::TypeInfo, OptNil},
          {"TerminaisDestino", &ArrayOfTerminalPorto::TypeInfo, OptNil},
          {"TerminaisOrigem", &ArrayOfTerminalPorto::TypeInfo, OptNil},
          {"TipoModalMDFe", TypeInfoOf<TipoModalMDFe>(), Opt},
          {"TransportadoraEmitente", &ObjetosDeValor_Empresa::TypeInfo, OptNil},
          {"UsarDadosCTe", &XSBoolean, Opt},
          {"UsarSeguroCTe", &XSBoolean, Opt},
          {"Viagem", &Viagem::TypeInfo, OptNil}}},
        {&RetornoOfStatusMDFeCgwIm_SdB::TypeInfo,
         "RetornoOfStatusMDFeCgwIm_SdB",
         "VUD.WebService",
         {{"CodigoMensagem", &XSInt, Opt},
          {"DataRetorno", &XSString, OptNil},
          {"Mensagem", &XSString, OptNil},
          {"Objeto", TypeInfoOf<StatusMDFe>(), Opt},
          {"Status", &XSBoolean, Opt}}},
    };
    // Size is asserted before the element loop, so a shorter table cannot index past the
    // contract's elements.
    for (const ContractShape& shape : shapes) {
        SCOPED_TRACE(shape.contract->Name);
        EXPECT_EQ(shape.contract->XmlName, shape.xmlName);
        // Each contract's namespace URI is derived from its CLR namespace the same way the cargo
        // types' URIs are.
        EXPECT_EQ(shape.contract->Namespace->URI(), ContractURI(shape.clrNamespace));
        ASSERT_EQ(shape.contract->Elements.size(), shape.elements.size());
        for (std::size_t i = 0; i < shape.elements.size(); ++i) {
            const TElementInfo& element = shape.contract->Elements[i];
            SCOPED_TRACE(shape.elements[i].name);
            EXPECT_EQ(element.Name, shape.elements[i].name);
            EXPECT_EQ(element.Type, shape.elements[i].type);
            EXPECT_EQ(element.Marks, shape.elements[i].marks);
        }
    }
}

TEST_F(FiscalTypes, ArraysAndEnumerationsCarryTheirNamesAndValues) {
    struct Row {
        const TTypeInfo* type;
        std::string_view xmlName;
        std::string uri;
        std::vector<std::string_view> valuesOrItem;  // an enumeration's values, an array's item name
    };
    const std::string enumeradores = ContractURI("Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    const Row rows[] = {
        {TypeInfoOf<StreamBody>(), "StreamBody", "http://schemas.microsoft.com/Message", {""}},
        {TypeInfoOf<MDFe_ArrayOfValePedagio>(),
         "ArrayOfValePedagio",
         ContractURI("Dominio.ObjetosDeValor.MDFe"),
         {"ValePedagio"}},
        {TypeInfoOf<WebService_Ocorrencia_ArrayOfPedido>(),
         "ArrayOfPedido",
         ContractURI("Dominio.ObjetosDeValor.WebService.Ocorrencia"),
         {"Pedido"}},
        {TypeInfoOf<ArrayOfTerminalPorto>(),
         "ArrayOfTerminalPorto",
         ContractURI("Dominio.ObjetosDeValor.Embarcador.Carga"),
         {"TerminalPorto"}},
        {TypeInfoOf<TipoCompraValePedagio>(),
         "TipoCompraValePedagio",
         ContractURI("Dominio.Enumeradores"),
         {"Nenhum", "Cartao", "Tag", "Cupom"}},
        {TypeInfoOf<IntegradoraAverbacao>(),
         "IntegradoraAverbacao",
         ContractURI("Dominio.Enumeradores"),
         {"NaoDefinido", "ATM", "Quorum", "PortoSeguro", "ELT", "Senig"}},
        {TypeInfoOf<SeguradoraAverbacao>(),
         "SeguradoraAverbacao",
         enumeradores,
         {"NaoDefinido", "ATM", "Bradesco", "PortoSeguro", "ELT", "Senig"}},
        {TypeInfoOf<SituacaoFatura>(),
         "SituacaoFatura",
         enumeradores,
         {"EmAntamento", "Fechado", "Cancelado", "Liquidado", "EmFechamento", "EmCancelamento", "SemRegraAprovacao",
          "AguardandoAprovacao", "AprovacaoRejeitada"}},
        {TypeInfoOf<TipoDocumentoRetorno>(), "TipoDocumentoRetorno", enumeradores, {"Nenhum", "PDF", "XML", "Todos"}},
        {TypeInfoOf<TipoModalMDFe>(), "TipoModalMDFe", enumeradores, {"Todos", "Rodoviario", "Aquaviario"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type->Name);
        const auto entry = RemClassRegistry().FindEntry(row.type->Name);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->XmlName(), row.xmlName);
        EXPECT_EQ(entry->URI, row.uri);
        // An array row holds one string, its item's XML name; every other row holds the type's
        // full value list in order.
        if (row.type->Kind == TTypeKind::Array) {
            EXPECT_EQ(row.type->ItemXmlName, row.valuesOrItem.front());
        } else {
            EXPECT_EQ(std::vector<std::string_view>(row.type->Values.begin(), row.type->Values.end()),
                      row.valuesOrItem);
        }
    }
}

// Every type of the three bindings is registered exactly as declared, the
// shared ones with their one declaration; registering again adds nothing and
// the first entry stays where it was.
TEST_F(FiscalTypes, RegisteringAgainKeepsTheFirstEntries) {
    // Snapshots taken before re-registering, so both the type list and the ICTe port can be
    // compared afterwards.
    const std::vector<TRemRegEntry> before = RemClassRegistry().Entries();
    const auto cte = InvRegistry().FindInterface("ICTe");
    RegisterWSNFe();
    RegisterWSCTe();
    RegisterWSMDFe();
    const std::vector<TRemRegEntry> after = RemClassRegistry().Entries();
    ASSERT_EQ(after.size(), before.size());
    // Same size and the same type at each position means re-registering neither appended nor moved
    // entries.
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].Type, before[i].Type) << after[i].Name;
    auto position = [&](std::string_view name) {
        return std::ranges::find(after, name, &TRemRegEntry::Name) - after.begin();
    };
    EXPECT_LT(position("MDFe_ValePedagio"), position("MDFe"));        // the NF-e binding's, before the MDF-e's own
    EXPECT_LT(position("Certificado"), position("DadosNotaFiscal"));  // the cargo binding's, before the NF-e's own
    // Each name in the lists resolves to the very TTypeInfo that list holds, so a type shared
    // between bindings has one registered declaration.
    for (TypeList types : FiscalLists())
        for (const TTypeInfo* type : types) {
            const auto entry = RemClassRegistry().FindEntry(type->Name);
            ASSERT_TRUE(entry) << type->Name;
            EXPECT_EQ(entry->Type, type) << type->Name;
        }
    const auto again = InvRegistry().FindInterface("ICTe");
    ASSERT_TRUE(cte && again);
    ASSERT_EQ(again->Methods.size(), cte->Methods.size());
    // Re-registering leaves the ICTe port with the same number of methods and of parameters per
    // method.
    for (std::size_t i = 0; i < again->Methods.size(); ++i)
        EXPECT_EQ(again->Methods[i].Params.size(), cte->Methods[i].Params.size());
}

TEST_F(FiscalTypes, OnlyWrittenElementsTravelWithTheirExactNames) {
    const std::string cteURI = ContractURI("Dominio.ObjetosDeValor.WebService.CTe");
    CCe cce;
    // Only setters that ran produce elements. ChaveCTe was set to an empty string, so it is
    // written empty. Elements come out in element order, ChaveCTe before Status, each with its
    // contract's namespace.
    cce.SetStatus(StatusCCe::Autorizado);
    cce.SetChaveCTe("");
    EXPECT_EQ(ContractToXML(cce, "cce", "http://tempuri.org/"),
              "<cce xmlns=\"http://tempuri.org/\"><ChaveCTe xmlns=\"" + cteURI + "\"></ChaveCTe><Status xmlns=\"" +
                  cteURI + "\">Autorizado</Status></cce>");

    const std::string embarcadorCTe = ContractURI("Dominio.ObjetosDeValor.Embarcador.CTe");
    DadosAverbacao dados;
    // Value 2 writes "Quorum" here (the third IntegradoraAverbacao value) but "Bradesco" inside
    // the apolice (the third SeguradoraAverbacao value). The nested element inherits the apolice's
    // namespace and carries no xmlns of its own.
    dados.SetSeguradoraAverbacao(IntegradoraAverbacao{2});
    auto* apolice = new ApoliceSeguro;
    apolice->SetSeguradoraAverbacao(SeguradoraAverbacao{2});
    dados.SetApoliceSeguroAverbacao(apolice);
    EXPECT_EQ(ContractToXML(dados, "dadosAverbacao", "http://tempuri.org/"),
              "<dadosAverbacao xmlns=\"http://tempuri.org/\"><ApoliceSeguroAverbacao xmlns=\"" + embarcadorCTe +
                  "\"><SeguradoraAverbacao>Bradesco</SeguradoraAverbacao></ApoliceSeguroAverbacao><SeguradoraAverbacao "
                  "xmlns=\"" +
                  embarcadorCTe + "\">Quorum</SeguradoraAverbacao></dadosAverbacao>");
}

TEST_F(FiscalTypes, ArraysOfAManifestWriteTheirItemsNamedAfterTheItemType) {
    const std::string mdfeURI = ContractURI("Dominio.ObjetosDeValor.WebService.MDFe");
    const std::string arrays = " xmlns=\"http://schemas.microsoft.com/2003/10/Serialization/Arrays\">";
    MDFe mdfe;
    // Items of the string and int arrays are written as <string> and <int>, each declaring the
    // Arrays namespace, inside elements that carry no xmlns.
    mdfe.SetChavesDeCTe(ArrayOfstring{"k1"});
    mdfe.SetProtocolosDeCTe(ArrayOfint{7});
    EXPECT_EQ(ContractToXML(mdfe, "MDFe", mdfeURI), "<MDFe xmlns=\"" + mdfeURI + "\"><ChavesDeCTe><string" + arrays +
                                                        "k1</string></ChavesDeCTe><ProtocolosDeCTe><int" + arrays +
                                                        "7</int></ProtocolosDeCTe></MDFe>");
}


TEST_F(FiscalTypes, FreeingAReplyFreesTheWholeTreeBelowIt) {
    // Each block's expected count is the number of Counted objects created inside it.
    int freed = 0;
    {
        RetornoOfArrayOfDadosAverbacao_S2VakUsz retorno;
        // The null middle slot adds nothing to the count.
        ArrayOfDadosAverbacao itens{new Counted<DadosAverbacao>(freed), nullptr, new Counted<DadosAverbacao>(freed)};
        auto* apolice = new Counted<ApoliceSeguro>(freed);
        auto* seguradora = new Counted<Seguradora>(freed);
        seguradora->SetClienteSeguradora(new Counted<Pessoa>(freed));
        apolice->SetSeguradora(seguradora);
        apolice->SetFimVigencia(new Counted<TXSDateTime>(freed));
        itens[0]->SetApoliceSeguroAverbacao(apolice);
        itens[2]->SetPercentual(new Counted<TXSDecimal>(freed));
        retorno.SetObjeto(std::move(itens));
    }
    // 7 = two DadosAverbacao, plus the ApoliceSeguro, Seguradora, Pessoa, TXSDateTime and
    // TXSDecimal objects reached through them.
    EXPECT_EQ(freed, 7);

    freed = 0;
    {
        MDFeManual manual;
        manual.SetListaCIOT(ArrayOfCIOT{new Counted<CIOT>(freed)});
        manual.SetListaValePedagio(MDFe_ArrayOfValePedagio{new Counted<MDFe_ValePedagio>(freed)});
        manual.SetVeiculo(new Counted<Embarcador_Frota_Veiculo>(freed));
        manual.SetProtocolosDasCargas(ArrayOfint{1, 2});
    }
    // 3 = the CIOT, the ValePedagio and the Veiculo; the plain int array has no Counted objects.
    EXPECT_EQ(freed, 3);
}

}  // namespace
