/*
 * Checks what RegisterCargas puts into the two registries: the ICargas port type in the invoke
 * registry, and the cargo binding's enumerations, arrays and contracts in the type registry. The
 * fixture registers once for the whole suite. CargoEntries then narrows the type registry to the
 * binding's namespaces and keeps registration order. Each test compares that ordered view with
 * tables of expected names, value counts, first and last values, per-namespace counts and
 * per-procedure counts. The last test registers a second time and expects both registries to keep
 * their sizes.
 */
#include "platform/soap/InvokeRegistry.h"
#include "services/ServiceNamespaces.h"
#include "services/cargo/CargoArrays.h"
#include "services/cargo/Cargas.h"

#include "tests/services/ContractShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {



class CargoTypes : public ::testing::Test {
protected:
    // Runs once before the suite's first test, so every test reads the registry as one
    // RegisterCargas call left it; RegisteringAgainAddsNothing uses those sizes as its baseline.
    static void SetUpTestSuite() { RegisterCargas(); }

    // On a miss this records a non-fatal failure and returns a default-constructed entry, so the
    // test goes on and its later expectations run against that default entry instead of stopping
    // at the lookup.
    static TRemRegEntry Entry(std::string_view name) {
        auto entry = RemClassRegistry().FindEntry(name);
        if (!entry) ADD_FAILURE() << name << " not registered";
        return entry.value_or(TRemRegEntry{});
    }

    // The registry's entries for the binding's types, in registration order.
    static std::vector<TRemRegEntry> CargoEntries() {
        // Only entries whose URI starts with the data-contract schema prefix or equals ArraysURI
        // are kept. Entries() order is preserved, and the ordering tests below compare position by
        // position against it.
        std::vector<TRemRegEntry> entries;
        for (const TRemRegEntry& entry : RemClassRegistry().Entries())
            if (entry.URI.starts_with("http://schemas.datacontract.org/") || entry.URI == ArraysURI)
                entries.push_back(entry);
        return entries;
    }
};

// Options is a bitmask with one bit per io flag. The expected value sets only document style,
// namespace and default SOAP action. The action of BuscarCarga is the default pattern with
// %operationName% replaced by the method name.
TEST_F(CargoTypes, PortTypeIsRegisteredInTheServiceNamespaceAsDocumentStyle) {
    const auto entry = InvRegistry().FindInterface("ICargas");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Namespace, "http://tempuri.org/");
    EXPECT_EQ(entry->WSDLEncoding, "utf-8");
    EXPECT_EQ(entry->ExternalName, "");
    EXPECT_EQ(entry->DefaultSOAPAction, "http://tempuri.org/ICargas/%operationName%");
    EXPECT_EQ(entry->Options, (1u << ioDocument) | (1u << ioHasNamespace) | (1u << ioHasDefaultSOAPAction));
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(ICargasTypeInfo, "BuscarCarga"),
              "http://tempuri.org/ICargas/BuscarCarga");
}

// One expected enumeration: its registered name, how many values it has, and its first and last
// value, so each row checks the size and both ends without listing every value.
struct EnumerationRow {
    std::string_view name;
    std::size_t count;
    std::string_view first;
    std::string_view last;
};

// The 91 rows are in registration order. Row i is compared with the i-th enumeration among
// CargoEntries, so a row placed anywhere but its registered position fails. The total equals the
// Namespaces table's 70 + 1 + 20.
constexpr EnumerationRow Enumerations[] = {
    {"TipoServico", 8, "Normal", "ExcessoDeBagagem"},
    {"TipoCTE", 5, "Todos", "Substituto"},
    {"StatusMDFe", 13, "Todos", "EventoInclusaoMotoristaEnviado"},
    {"TipoDocumentoCTe", 3, "NFe", "Outros"},
    {"TipoDocumentoAnulacao", 3, "NFe", "CTouNF"},
    {"OpcaoSimNao", 3, "Nao", "Todos"},
    {"TipoAverbacaoCTe", 2, "Autorizacao", "Cancelamento"},
    {"TipoPagamento", 3, "Pago", "Outros"},
    {"TipoDocumentoAverbacao", 2, "Conhecimento", "OrdemServico"},
    {"FormaAverbacaoCTE", 2, "Definitiva", "Provisoria"},
    {"StatusAverbacaoCTe", 8, "Pendente", "Todos"},
    {"TipoTomador", 7, "NaoInformado", "Outros"},
    {"TipoPropostaFeeder", 4, "Mercosul", "Outros"},
    {"TipoSeguro", 6, "Remetente", "Tomador_Servico"},
    {"TipoRateioProdutos", 3, "Nenhum", "Valor"},
    {"TipoImpressao", 2, "Retrato", "Paisagem"},
    {"TipoAmbiente", 3, "Nenhum", "Homologacao"},
    {"TipoProprietarioVeiculo", 3, "TACAgregado", "Outros"},
    {"TipoPessoa", 2, "Fisica", "Juridica"},
    {"Enumeradores_UnidadeMedida", 7, "M3", "M3_ST"},
    {"TipoTipoSubareaCliente", 6, "Portaria", "Descarregamento"},
    {"TipoIntegracao", 117, "NaoInformada", "Deca"},
    {"TipoUltimoPontoRoteirizacao", 4, "Todos", "PontoMaisDistante"},
    {"Vazio", 3, "Todos", "Volta"},
    {"TipoModal", 7, "Todos", "Multimodal"},
    {"TipoArea", 3, "Raio", "Ponto"},
    {"ModoCompraValePedagioTarget", 4, "CartaoTarget", "PedagioTagMoveMais"},
    {"TipoVeiculo", 2, "Tracao", "Reboque"},
    {"TipoMotorista", 3, "Todos", "Terceiro"},
    {"TipoParentesco", 18, "Nenhum", "Esposo"},
    {"TipoRodado", 7, "NaoAplicavel", "Outros"},
    {"TipoPropriedadeVeiculo", 2, "Proprio", "Terceiros"},
    {"TipoCarroceria", 8, "NaoAplicavel", "Todos"},
    {"TipoPropriedadeContainer", 3, "Nenhum", "Soc"},
    {"SituacaoCarga", 17, "NaLogistica", "PermiteCTeManual"},
    {"SituacaoCancelamentoCarga", 14, "AgConfirmacao", "SolicitacaoReprovada"},
    {"TipoComponenteFrete", 13, "TODOS", "INCONSISTENTE"},
    {"AcondicionamentoCarga", 6, "NaoDefinido", "Outros"},
    {"SituacaoCTeSefaz", 18, "Autorizada", "AnuladoGerencialmente"},
    {"TipoCancelamentoCarga", 2, "Cancelamento", "Anulacao"},
    {"DirecaoViagemMultimodal", 5, "Todos", "Oeste"},
    {"UsoMaterial", 4, "Revenda", "Imobilizado"},
    {"SituacaoFilial", 9, "SemSitaucao", "DesativadoCriadoComErro"},
    {"TipoInclusaoPedagioBaseCalculoICMS", 3, "UsarPadrao", "NuncaIncluir"},
    {"TipoEmbarcacao", 56, "Nenhum", "Psv"},
    {"TipoServicoCarga", 9, "Normal", "NaoInformado"},
    {"TipoOperacaoNotaFiscal", 2, "Entrada", "Saida"},
    {"EstadoCivil", 6, "Outros", "Viuvo"},
    {"DiaSemana", 7, "Domingo", "Sabado"},
    {"TipoFilial", 3, "Filial", "Agencia"},
    {"TipoFavorecidoCIOT", 2, "Transportador", "Motorista"},
    {"TipoEmissaoCTeDocumentos", 6, "NaoInformado", "EmitePorNotaFiscalAgrupadaEntrePedidos"},
    {"RegimeTributario", 4, "NaoInformado", "LucroPresumido"},
    {"Escolaridade", 7, "SemInstrucaoFormal", "Doutorado"},
    {"TipoContaBanco", 4, "Nenhum", "Salario"},
    {"TipoPagamentoCIOT", 4, "SemPgto", "Transferencia"},
    {"ParametroRateioFormula", 12, "todos", "Volume"},
    {"TipoCobrancaMultimodal", 6, "Nenhum", "CTEAquaviario"},
    {"ModalPropostaMultimodal", 5, "Nenhum", "PortoPorto"},
    {"TipoModeloVeicularCarga", 5, "SemModeloVeicular", "Tracao"},
    {"IndicadorIE", 3, "ContribuinteICMS", "NaoContribuinte"},
    {"TipoServicoMultimodal", 7, "Nenhum", "Redespacho"},
    {"TipoPropostaMultimodal", 9, "Nenhum", "FaturamentoContabilidade"},
    {"IndicativoColetaEntrega", 3, "NaoInformado", "Entrega"},
    {"TipoComercial", 9, "NaoComercial", "SupervisorDanone"},
    {"SituacaoRetornoFreteRota", 6, "Todos", "MaisQueUmaTabelaParaRota"},
    {"TipoCanhoto", 5, "Todos", "CTe"},
    {"SituacaoDigitalizacaoCanhoto", 6, "Todas", "Cancelada"},
    {"SituacaoCanhoto", 9, "Todas", "Cancelado"},
    {"FretePrepaid", 3, "Collect", "PrepaidAbroad"},
    {"TipoTrafego", 4, "Proprio", "Rodoviario"},
    {"FerroviaResponsavel", 2, "FerroviaOrigem", "FerroviaDestino"},
    {"InformacaoManuseio", 16, "Im01", "Im99"},
    {"UnidadeDeMedidaCTeAereo", 5, "Quilograma", "Unidades"},
    {"TipoOutroDocumento", 3, "Declaracao", "Outros"},
    {"ModeloNotaFiscal", 2, "NFModelo01Avulsa", "Produtor"},
    {"ClassificacaoNFe", 9, "Todos", "VM"},
    {"TipoIMO", 3, "Todos", "TodosDocumentos"},
    {"SituacaoTrackingDocumentacao", 3, "Todos", "TodosRegistros"},
    {"TipoProbe", 3, "NaoDefinido", "Termografo"},
    {"SituacaoAlteracaoPedido", 4, "AguardandoAprovacao", "Reprovada"},
    {"RetornoSolicitacaoCancelamento", 4, "Cancelada", "AguardandoAprovacao"},
    {"TipoTrackingDocumentacao", 3, "Todos", "Feeder"},
    {"TipoPedido", 3, "Entrega", "Reentrega"},
    {"PagamentoMaritimo", 4, "NaoDefinido", "PrepaidAbroad"},
    {"SituacaoNFeSefaz", 3, "Autorizada", "Denegada"},
    {"ModalidadePagamentoFrete", 4, "Pago", "NaoDefinido"},
    {"TipoCalculoCargaFracionada", 3, "Nenhum", "MetroCubito"},
    {"StatusPedidoEmbarcador", 8, "Todos", "Encerrado"},
    {"StatusEXP", 8, "NaoDefinido", "PVGerado"},
    {"OrgaoEmissorRG", 17, "Nenhum", "SEJUSP"},
};

TEST_F(CargoTypes, EnumerationsAreRegisteredInOrderWithTheirValues) {
    // Collects only enumeration names, in registry order, so arrays and contracts registered
    // between them do not shift the indices.
    std::vector<std::string> registered;
    for (const TRemRegEntry& entry : CargoEntries())
        if (entry.Kind == TTypeKind::Enumeration) registered.push_back(entry.Name);
    ASSERT_EQ(registered.size(), std::size(Enumerations));
    for (std::size_t i = 0; i < registered.size(); ++i) {
        const EnumerationRow& row = Enumerations[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(registered[i], row.name);
        const TRemRegEntry entry = Entry(row.name);
        EXPECT_FALSE(entry.IsClass);
        // Only Enumeradores_UnidadeMedida has an XML name that differs from its registered name:
        // it is registered with the prefix, and its XML name is UnidadeMedida without it.
        EXPECT_EQ(entry.XmlName(), row.name == "Enumeradores_UnidadeMedida" ? "UnidadeMedida" : row.name);
        // ASSERT ends the whole test on a size mismatch, so front() and back() never run on a
        // vector of the wrong size, including an empty one.
        ASSERT_EQ(entry.Values.size(), row.count);
        EXPECT_EQ(entry.Values.front(), row.first);
        EXPECT_EQ(entry.Values.back(), row.last);
    }
}

TEST_F(CargoTypes, EnumerationValuesAreSpeltAsThePeerSendsThem) {
    EXPECT_EQ(Entry("TipoContaBanco").Values[2], "Poupança");
    EXPECT_EQ(Entry("TipoEmbarcacao").Values[50], "LançamentoDeLinhas");
    EXPECT_EQ(Entry("Enumeradores_UnidadeMedida").Values,
              (std::vector<std::string>{"M3", "KG", "TON", "UN", "LT", "MMBTU", "M3_ST"}));
    const auto rateio = Entry("ParametroRateioFormula").Values;
    EXPECT_EQ(rateio[0], "todos");
    EXPECT_EQ(rateio[4], "ValorMercadoria");
    EXPECT_EQ(rateio[5], "porCTe");
    EXPECT_EQ(Entry("TipoPagamento").Values, (std::vector<std::string>{"Pago", "A_Pagar", "Outros"}));
    EXPECT_EQ(Entry("ModalidadePagamentoFrete").Values,
              (std::vector<std::string>{"Pago", "A_Pagar", "Outros", "NaoDefinido"}));
    // The C++ enumerator's ordinal, 2, equals its index in Values, so ordinal and wire value line
    // up for this type.
    EXPECT_EQ(static_cast<int>(TipoContaBanco::Poupança), 2);
}

// Expected number of array and enumeration types registered under one CLR namespace; ContractURI
// turns the name into the namespace URI.
struct NamespaceRow {
    std::string_view name;
    int arrays;
    int enumerations;
};

// The arrays column sums to 86. Together with the 3 arrays in ArraysURI that gives the 89 arrays
// counted by EveryArrayIsNamedAfterItsItemType, and the enumerations column sums to 91.
constexpr NamespaceRow Namespaces[] = {
    {"VUD.WebService", 0, 0},
    {"Dominio.ObjetosDeValor", 1, 0},
    {"Dominio.ObjetosDeValor.CTe", 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.CTe", 17, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Carga", 16, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga", 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil", 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Documentos", 2, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Enumeradores", 1, 70},
    {"Dominio.ObjetosDeValor.Embarcador.Filial", 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Financeiro", 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Frete", 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Frota", 2, 0},
    {"Dominio.ObjetosDeValor.Embarcador.ICMS", 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.ISS", 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Localidade", 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Logistica", 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.NFe", 3, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Pedido", 5, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Pessoas", 1, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Produtos", 0, 0},
    {"Dominio.ObjetosDeValor.Embarcador.Usuarios", 0, 0},
    {"Dominio.ObjetosDeValor.Enumerador", 0, 1},
    {"Dominio.ObjetosDeValor.WebService", 0, 0},
    {"Dominio.ObjetosDeValor.WebService.CTe", 4, 0},
    {"Dominio.ObjetosDeValor.WebService.Carga", 12, 0},
    {"Dominio.ObjetosDeValor.WebService.Carga.Agrupamento", 2, 0},
    {"Dominio.ObjetosDeValor.WebService.Carga.Resumo", 2, 0},
    {"Dominio.ObjetosDeValor.WebService.CargaCancelamento", 3, 0},
    {"Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira", 2, 0},
    {"Dominio.ObjetosDeValor.WebService.GestaoPatio", 1, 0},
    {"Dominio.ObjetosDeValor.WebService.Pedido", 3, 0},
    {"Dominio.ObjetosDeValor.WebService.Rest", 2, 0},
    {"Dominio.ObjetosDeValor.WebService.Rest.Unilever", 2, 0},
    {"Dominio.Enumeradores", 0, 20},
};

TEST_F(CargoTypes, ArraysAndEnumerationsLiveInTheirNamespaces) {
    // operator[] inserts (0, 0) for a URI that is not yet present, so both the counting loop and
    // rows with zero counts need no lookup checks.
    std::map<std::string, std::pair<int, int>> counted;
    for (const TRemRegEntry& entry : CargoEntries()) {
        if (entry.Kind == TTypeKind::Array) ++counted[entry.URI].first;
        if (entry.Kind == TTypeKind::Enumeration) ++counted[entry.URI].second;
    }
    for (const NamespaceRow& row : Namespaces) {
        SCOPED_TRACE(row.name);
        // A row passes only when both counts match. A namespace that holds neither arrays nor
        // enumerations reads back as (0, 0) through the default insertion.
        EXPECT_EQ(counted[ContractURI(row.name)], std::make_pair(row.arrays, row.enumerations));
    }
    // The Arrays namespace holds three arrays, among them ArrayOfint and ArrayOfanyType, and no
    // enumerations.
    EXPECT_EQ(counted[ArraysURI], std::make_pair(3, 0));
}

TEST_F(CargoTypes, EveryArrayIsNamedAfterItsItemType) {
    int arrays = 0;
    for (const TRemRegEntry& entry : CargoEntries()) {
        if (entry.Kind != TTypeKind::Array) continue;
        ++arrays;
        SCOPED_TRACE(entry.Name);
        // An array's XML name is "ArrayOf" followed by its item's XML name. The registered name
        // may carry a namespace prefix in front, which the ends_with check allows, as in
        // WebService_Carga_ArrayOfPedido.
        EXPECT_EQ(entry.XmlName(), "ArrayOf" + std::string(entry.Type->ItemXmlName));
        EXPECT_TRUE(entry.Name.ends_with(entry.XmlName()));
    }
    EXPECT_EQ(arrays, 89);
}

TEST_F(CargoTypes, EveryArraysItemTypeIsARegisteredType) {
    for (const TRemRegEntry& entry : CargoEntries()) {
        if (entry.Kind != TTypeKind::Array) continue;
        // Every item type must itself be registered; built-in items resolve too, ArrayOfint
        // holding int and ArrayOfanyType holding Variant.
        EXPECT_TRUE(RemClassRegistry().FindEntry(entry.ItemTypeName))
            << entry.Name << " holds items of " << entry.ItemTypeName;
    }
    EXPECT_EQ(Entry("ArrayOfint").ItemTypeName, "int");
    EXPECT_EQ(Entry("ArrayOfanyType").ItemTypeName, "Variant");
}

TEST_F(CargoTypes, ArraysSharingAnXmlNameAreToldApartByNamespace) {
    // Pairs of registered name and CLR namespace for arrays whose XML names collide, such as the
    // four ArrayOfPedido arrays. Only the URI keeps them apart on the wire.
    const std::pair<std::string_view, std::string_view> qualified[] = {
        {"WebService_Carga_ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga"},
        {"WebService_Carga_Resumo_ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Carga.Resumo"},
        {"WebService_Carregamento_EncaixeRetira_ArrayOfPedido",
         "Dominio.ObjetosDeValor.WebService.Carregamento.EncaixeRetira"},
        {"WebService_Rest_Unilever_ArrayOfPedido", "Dominio.ObjetosDeValor.WebService.Rest.Unilever"},
        {"Embarcador_CTe_ArrayOfObservacao", "Dominio.ObjetosDeValor.Embarcador.CTe"},
        {"CTe_ArrayOfObservacao", "Dominio.ObjetosDeValor.CTe"},
        {"ObjetosDeValor_ArrayOfMotorista", "Dominio.ObjetosDeValor"},
        {"Embarcador_Carga_MontagemCarga_ArrayOfBlocoCarregamento",
         "Dominio.ObjetosDeValor.Embarcador.Carga.MontagemCarga"},
        {"WebService_Carga_ArrayOfValePedagio", "Dominio.ObjetosDeValor.WebService.Carga"},
    };
    for (const auto& [name, clrNamespace] : qualified) {
        SCOPED_TRACE(name);
        const TRemRegEntry entry = Entry(name);
        EXPECT_EQ(entry.URI, ContractURI(clrNamespace));
        // ExtName is the part after the last underscore. For
        // "WebService_Carga_Resumo_ArrayOfPedido", rfind finds the underscore before
        // "ArrayOfPedido", and substr returns "ArrayOfPedido".
        EXPECT_EQ(entry.ExtName, name.substr(name.rfind('_') + 1));
    }
    EXPECT_EQ(Entry("ArrayOfint").URI, ArraysURI);
    EXPECT_EQ(Entry("ArrayOfDiaSemana").ItemTypeName, "DiaSemana");
    // Looking up by URI and XML name resolves the shared XML name to the one type declared for
    // that namespace.
    EXPECT_EQ(RemClassRegistry().FindType(ContractURI("Dominio.ObjetosDeValor.Embarcador.NFe"), "ArrayOfNotaFiscal"),
              &Embarcador_NFe_ArrayOfNotaFiscal::TypeInfo);
}

TEST_F(CargoTypes, TypesAreRegisteredInTheirPlaceOfTheOrderedList) {
    // Tallies of one registration procedure's list. itemNames counts contract elements whose type
    // is an array, one per array-typed element.
    struct Counts {
        int contracts;
        int elementClasses;
        int arrays;
        int enumerations;
        int itemNames;
        bool operator==(const Counts&) const = default;
    };
    // One row per procedure, in call order. For example, procedure 1 registers 5 contracts, 5
    // element classes, 42 arrays and 48 enumerations. The arrays column sums to 89 and the
    // enumerations column to 91, matching the tests above.
    const Counts expected[] = {{5, 5, 42, 48, 0},   {52, 45, 3, 0, 16},  {50, 50, 0, 0, 22}, {28, 28, 2, 42, 9},
                               {41, 33, 25, 1, 30}, {46, 42, 12, 0, 33}, {12, 31, 5, 0, 7}};
    std::vector<std::string> ordered;
    // ordered accumulates every procedure's type names in sequence, so it becomes the full
    // registration order across all seven lists.
    const auto procedures = CargasRegistrationProcedures();
    ASSERT_EQ(procedures.size(), std::size(expected));
    for (std::size_t i = 0; i < procedures.size(); ++i) {
        Counts counts{0, 0, 0, 0, 0};
        for (const TTypeInfo* type : procedures[i]) {
            counts.contracts += type->Kind == TTypeKind::Contract;
            counts.elementClasses += type->Kind == TTypeKind::ElementClass;
            counts.arrays += type->Kind == TTypeKind::Array;
            counts.enumerations += type->Kind == TTypeKind::Enumeration;
            if (type->Kind == TTypeKind::Contract)
                counts.itemNames += int(std::ranges::count(type->Elements, TTypeKind::Array,
                                                           [](const TElementInfo& e) { return e.Type->Kind; }));
            ordered.emplace_back(type->Name);
        }
        // The message numbers procedures from 1 to match the rows' reading order.
        EXPECT_EQ(counts, expected[i]) << "procedure " << i + 1;
    }
    std::vector<std::string> registered;
    for (const TRemRegEntry& entry : CargoEntries()) registered.push_back(entry.Name);
    // The filtered registry must hold exactly the concatenated lists, in the same order, with
    // nothing added or dropped between procedures.
    EXPECT_EQ(registered, ordered);
}

TEST_F(CargoTypes, RegisteringAgainAddsNothing) {
    const std::size_t types = RemClassRegistry().Entries().size();
    const std::size_t ports = InvRegistry().Entries().size();
    // A second RegisterCargas must leave both the type registry and the invoke registry at their
    // earlier sizes, so duplicate registration is a no-op.
    RegisterCargas();
    EXPECT_EQ(RemClassRegistry().Entries().size(), types);
    EXPECT_EQ(InvRegistry().Entries().size(), ports);
}

}  // namespace
