/*
 * Tests the JSON registry dump. The fixture starts every service unit, registers one local
 * contract and its element class, writes the dump into a string stream, and parses the text into a
 * JSON object that each test reads. Tests find port types, types and data maps by their "name"
 * field through Named. They compare those entries against fixed registration data, counts and wire
 * order, or against the live TInterfaceInfo and TTypeInfo tables, so the dump and those tables
 * must agree. One test reads the start order of four units from the fixture's UnitList.
 */
#include "erp/host/regdump/RegistryDump.h"
#include "services/Registration.h"
#include "services/ServiceUnits.h"
#include "services/cargo/CargoArrays.h"
#include "services/other/InvoiceCareServices1.h"
#include "services/other/U_AverbacaoSeguroATM.h"
#include "services/other/U_RoterizacaoVisilogWS.h"
#include "services/other/WSIntegracaoRavex.h"
#include "services/other/WSIntegracaoSafeTrace.h"
#include "services/other/WS_CEP.h"
#include "services/other/WS_MDE.h"
#include "services/other/WS_PamCard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "tests/support/Verbatim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>


// Namespace of the local contract; the contract test expects "urn:dump-test" to appear as the
// dumped entry's namespace.
inline constexpr TXSNamespace DumpNamespace{"urn:dump-test", &Verbatim};

// The line order here is the wire order that the dump test reads as elements[0] and elements[1].
// OPT shows up as the "optional" mark and xoNillable as "nillable", while the REQ line with xoNone
// gets an empty marks list.
#define ELEMENTS_DumpPaginacao(OPT, REQ) \
    OPT(Itens, ArrayOfint, xoNillable)   \
    REQ(NumeroTotalDeRegistro, xs_int, xoNone)
// The XML name "PaginacaoOfint" differs from the C++ name, and the dump test checks that both
// appear in their own fields.
DECLARE_CONTRACT(DumpPaginacao, "PaginacaoOfint", DumpNamespace)
DEFINE_CONTRACT(DumpPaginacao)

namespace {

// Both the contract and its element class are registered, so that the dump lists
// "DumpPaginacao_Element" with kind "element class" next to the contract.
constexpr const TTypeInfo* DumpTypes[] = {TypeInfoOf<DumpPaginacao>(), TypeInfoOf<DumpPaginacao_Element>()};

// Linear search that returns the first entry whose "name" matches; with duplicates the first one
// wins. When nothing matches it returns an empty object, so later field checks fail on empty
// strings instead of crashing.
QJsonObject Named(const QJsonArray& entries, const QString& name) {
    for (const QJsonValue& entry : entries)
        if (entry.toObject()["name"].toString() == name) return entry.toObject();
    return {};
}

class RegistryDump : public ::testing::Test {
protected:
    // The order matters: units are initialized and the local types registered before
    // WriteRegistryDump runs, or the dump would not contain them.
    void SetUp() override {
        units.Initialize(ServiceUnits());
        RegisterTypes(DumpTypes);
        std::ostringstream out;
        WriteRegistryDump(out);
        QJsonParseError error;
        const std::string text = out.str();
        // The byte array takes an explicit length rather than relying on a terminator. A failed
        // parse yields a null document whose object() is empty, so the ASSERT on the next line is
        // what reports the parse error.
        dump = QJsonDocument::fromJson(QByteArray(text.data(), qsizetype(text.size())), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    }
    // Finalizes the units started in SetUp, so each test begins from the same unit state.
    void TearDown() override { units.Finalize(); }

    UnitList units;
    QJsonObject dump;
};

// Checks that the dump shows the ICargas port type with its namespace, encoding, SOAP action
// template and options.
TEST_F(RegistryDump, ShowsPortTypesWithTheirRegistrationData) {
    const QJsonObject cargas = Named(dump["portTypes"].toArray(), "ICargas");
    EXPECT_EQ(cargas["namespace"].toString(), "http://tempuri.org/");
    EXPECT_EQ(cargas["wsdlEncoding"].toString(), "utf-8");
    EXPECT_EQ(cargas["defaultSOAPAction"].toString(), "http://tempuri.org/ICargas/%operationName%");
    // QJsonArray equality is ordered, so the options must appear in exactly this order.
    EXPECT_EQ(cargas["options"].toArray(), (QJsonArray{"ioDocument", "ioHasDefaultSOAPAction", "ioHasNamespace"}));
}

TEST_F(RegistryDump, ShowsEveryTypeInRegistrationOrderWithItsDescription) {
    const QJsonArray types = dump["types"].toArray();
    // The dump is expected to begin with a scalar type, which is how registration order is checked
    // here.
    EXPECT_EQ(types.first().toObject()["kind"].toString(), "scalar");
    const QJsonObject conta = Named(types, "TipoContaBanco");
    EXPECT_EQ(conta["kind"].toString(), "enumeration");
    EXPECT_EQ(conta["namespace"].toString(),
              "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores");
    // The values are compared letter for letter, including the non-ASCII "Poupança".
    EXPECT_EQ(conta["values"].toArray(), (QJsonArray{"Nenhum", "Corrente", "Poupança", "Salario"}));
    // The C++ name carries a prefix while xmlName is the bare "ArrayOfNotaFiscal"; itemType holds
    // the item's C++ name.
    const QJsonObject notas = Named(types, "Embarcador_NFe_ArrayOfNotaFiscal");
    EXPECT_EQ(notas["kind"].toString(), "array");
    EXPECT_EQ(notas["xmlName"].toString(), "ArrayOfNotaFiscal");
    EXPECT_EQ(notas["itemType"].toString(), "Embarcador_NFe_NotaFiscal");
}

TEST_F(RegistryDump, ShowsContractsWithTheirElementsInWireOrder) {
    const QJsonArray types = dump["types"].toArray();
    const QJsonObject contract = Named(types, "DumpPaginacao");
    EXPECT_EQ(contract["kind"].toString(), "contract");
    EXPECT_EQ(contract["xmlName"].toString(), "PaginacaoOfint");
    EXPECT_EQ(contract["namespace"].toString(), "urn:dump-test");
    const QJsonArray elements = contract["elements"].toArray();
    ASSERT_EQ(elements.size(), 2);
    // QJsonObject equality needs the exact key set. Only the array-typed element carries
    // "itemName", and its marks list "optional" before "nillable".
    EXPECT_EQ(elements[0].toObject(), (QJsonObject{{"name", "Itens"},
                                                   {"type", "ArrayOfint"},
                                                   {"marks", QJsonArray{"optional", "nillable"}},
                                                   {"itemName", "int"}}));
    // The required xs_int element shows its type as "int", has empty marks and has no itemName
    // key.
    EXPECT_EQ(elements[1].toObject(),
              (QJsonObject{{"name", "NumeroTotalDeRegistro"}, {"type", "int"}, {"marks", QJsonArray{}}}));
    // The element class entry names its contract by C++ name in the "contract" field.
    const QJsonObject element = Named(types, "DumpPaginacao_Element");
    EXPECT_EQ(element["kind"].toString(), "element class");
    EXPECT_EQ(element["contract"].toString(), "DumpPaginacao");
}

TEST_F(RegistryDump, ShowsTheWholeCargoBinding) {
    const QJsonObject cargas = Named(dump["portTypes"].toArray(), "ICargas");
    // Both the declared-operation list and the detailed operation list must hold all 101
    // operations.
    EXPECT_EQ(cargas["declaredOperations"].toArray().size(), 101);
    const QJsonArray operations = cargas["operations"].toArray();
    ASSERT_EQ(operations.size(), 101);
    qsizetype parameters = 0;
    // Adds up the parameter entries of every operation; the total must be 187.
    for (const QJsonValue& operation : operations) parameters += operation.toObject()["parameters"].toArray().size();
    EXPECT_EQ(parameters, 187);
    // Index 35 in declaration order is the BuscarCarga operation, identified here by its return
    // name.
    EXPECT_EQ(operations[35].toObject()["returnName"].toString(), "BuscarCargaResult");

    std::map<QString, int> kinds;
    // Counts the entries of each kind among the types whose namespace lies under the
    // datacontract.org root. A kind that never occurs reads as 0, because std::map
    // value-initializes missing keys.
    for (const QJsonValue& type : dump["types"].toArray())
        if (type.toObject()["namespace"].toString().startsWith("http://schemas.datacontract.org/"))
            ++kinds[type.toObject()["kind"].toString()];
    // 234 of the cargo service's, 15, 36 and 10 that the NF-e, CT-e and MDF-e services add
    EXPECT_EQ(kinds["contract"], 234 + 15 + 36 + 10);
    // One element class per contract, so both counts equal 295 (234 + 15 + 36 + 10).
    EXPECT_EQ(kinds["element class"], 234 + 15 + 36 + 10);
    const QJsonArray status = Named(dump["types"].toArray(), "BookingStatusAir")["elements"].toArray();
    ASSERT_EQ(status.size(), 4);
    // A date-time element shows its type as the class name "TXSDateTime", unlike xs_int, which
    // shows as "int".
    EXPECT_EQ(status[1].toObject(),
              (QJsonObject{{"name", "StatusDateTime"}, {"type", "TXSDateTime"}, {"marks", QJsonArray{}}}));
}

// The expected dump data for one fiscal port type. parameterEntries is the sum of the parameter
// entries over all of its operations, each operation's result entry included.
struct PortTypeRow {
    QString name;
    qsizetype parameterEntries;
    std::vector<QString> operations;  // in declaration order
};

// Expected fiscal port types. For example, INFe lists 34 operations and 82 entries, so 48 entries
// remain after the 34 result entries. IMDFe lists 11 operations and 28 entries, which leaves 17.
const PortTypeRow FiscalPortTypes[] = {
    {"INFe",
     82,
     {"BuscarNotasFiscaisVinculadas",
      "EnviarStreamImagemCanhoto",
      "EnviarImagemCanhotoLeituraOCR",
      "EnviarImagemCanhoto",
      "BuscarCargasAguardandoNotasFiscais",
      "ConfirmarRecebimentoCargaAguardandoNotasFiscais",
      "EnviarArquivoXMLNFe",
      "IntegrarNotasFiscais",
      "IntegrarNotasFiscaisComAverbacaoeValePedagio",
      "IntegrarNotaFiscal",
      "InformarCancelamentoNotaFiscal",
      "IntegrarNotaFiscalPorPedido",
      "SolicitarNotasFiscais",
      "BuscarCanhotosAvulsos",
      "BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario",
      "ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario",
      "ExcluirNotaFiscalPorChave",
      "ExcluirNotaFiscal",
      "RemoverNotaFiscal",
      "InformarNotasFiscaisPorNumeroControle",
      "InformarDadosContabeisNotaFiscal",
      "IntegrarDadosNotasFiscais",
      "EnviarStreamImagemOcorrencia",
      "EnviarDigitalizacaoCanhoto",
      "EnviarImagemOcorrencia",
      "BuscarCanhotosNotasFiscaisDigitalizados",
      "ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais",
      "BuscarCanhoto",
      "BuscarCanhotoPorChaveNFe",
      "SolicitarCancelamentoDoPedido",
      "EnvioNFeColeta",
      "BuscarNotasPorNumeroCarga",
      "EnviarXMLNotaFiscal",
      "VincularNotaFiscal"}},
    {"ICTe",
     110,
     {"BuscarAverbacaoCTes",
      "BuscarCTes",
      "BuscarCTesTk",
      "BuscarCTesPorCarga",
      "BuscarCTesPorOcorrencia",
      "BuscarCTesPorBoleto",
      "BuscarCTesPorPeriodo",
      "BuscarCTesPorPeriodoTk",
      "BuscarCTesComplementaresAguardandoIntegracao",
      "ConfirmarIntegracaoCTeComplementar",
      "GerarCCe",
      "EnviarCCe",
      "ConfirmarRecebimentoCancelamentoCTeComplementar",
      "BuscarCTePorProtocolo",
      "InformarPrevisaoPagamentoCTe",
      "ConfirmarPagamentoCTe",
      "BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta",
      "BuscarTitulosPorPeriodo",
      "BuscarCTeCanceladoPorProtocolo",
      "ConfirmarConsultaCTeCancelado",
      "BuscarOutrosDocsPorPeriodo",
      "BuscarFaturaCTes",
      "QuitarTituloCTe",
      "BuscarFaturasCTePorProtocolo",
      "BuscarNotaFiscal",
      "BuscarCTesFaturadosPendenteDeIntegracao",
      "ConfirmarIntegracaoCTeFaturado",
      "VerificarSituacaoCTe",
      "EnviarArquivoXMLCTe",
      "AnularCTe",
      "IntegrarDadosCTesAnteriores",
      "IntegrarCTesAnteriores",
      "ReemitirCTesRejeitados",
      "RetornarIntegracaoPagamento",
      "BuscarCTePorChave",
      "EnviarCTeAnterior",
      "EnviarDadosAverbacao",
      "BuscarDadosAverbacao",
      "SalvarDadosDoMercante",
      "IntegrarDadosCTeAnteriores",
      "RealizarAnulacaoGerencial",
      "EnviarCTe"}},
    {"IMDFe",
     28,
     {"BuscarMDFes", "BuscarMDFesPorCarga", "BuscarMDFesPorPeriodo", "BuscarMDFePorProtocolo",
      "SolicitarEncerramentoMDFePorChaveCTe", "EnviarArquivoXMLMDFe", "ConsultaStatusMDFePorChaveCTe",
      "SolicitarEmissaoMDFe", "BuscarMDFesPorMDFeManual", "EnviarMDFeAquaviario", "AtualizarSituacaoMDFeAquaviario"}},
};

// For each fiscal port type, checks its registration data and that every operation appears in
// declaration order with a trailing result entry.
TEST_F(RegistryDump, ShowsTheFiscalPortTypesWithEveryOperationInOrder) {
    const QJsonArray portTypes = dump["portTypes"].toArray();
    for (const PortTypeRow& row : FiscalPortTypes) {
        SCOPED_TRACE(row.name.toStdString());
        const QJsonObject port = Named(portTypes, row.name);
        EXPECT_EQ(port["namespace"].toString(), "http://tempuri.org/");
        EXPECT_EQ(port["wsdlEncoding"].toString(), "utf-8");
        EXPECT_EQ(port["defaultSOAPAction"].toString(), "http://tempuri.org/" + row.name + "/%operationName%");
        EXPECT_EQ(port["options"].toArray(), (QJsonArray{"ioDocument", "ioHasDefaultSOAPAction", "ioHasNamespace"}));
        const QJsonArray operations = port["operations"].toArray();
        ASSERT_EQ(operations.size(), qsizetype(row.operations.size()));
        // The declared-operation list must match the operation list in length, and in names at
        // each index (checked below).
        EXPECT_EQ(port["declaredOperations"].toArray().size(), operations.size());
        qsizetype entries = 0;
        for (qsizetype i = 0; i < operations.size(); ++i) {
            const QJsonObject operation = operations[i].toObject();
            // The return name is the operation name plus "Result", for example BuscarCanhoto gives
            // "BuscarCanhotoResult".
            const QString result = row.operations[std::size_t(i)] + "Result";
            EXPECT_EQ(operation["name"].toString(), row.operations[std::size_t(i)]);
            EXPECT_EQ(port["declaredOperations"].toArray()[i].toString(), row.operations[std::size_t(i)]);
            EXPECT_EQ(operation["returnName"].toString(), result);
            EXPECT_EQ(operation["flags"].toArray(), (QJsonArray{"optional", "nillable"}));
            const QJsonArray parameters = operation["parameters"].toArray();
            entries += parameters.size();
            // last() needs a non-empty array, so an operation without entries stops the test here
            // instead of reading past the end.
            ASSERT_FALSE(parameters.isEmpty());
            // The result entry is always the last one: its name is the return name, its
            // externalName is empty, its option is the VUD.WebService namespace and its only flag
            // is "nillable".
            EXPECT_EQ(
                parameters.last().toObject(),
                (QJsonObject{{"name", result},
                             {"externalName", ""},
                             {"options", "[Namespace=\"http://schemas.datacontract.org/2004/07/VUD.WebService\"]"},
                             {"flags", QJsonArray{"nillable"}}}));
        }
        // The entries counted across all operations, result entries included, must equal the row's
        // total.
        EXPECT_EQ(entries, row.parameterEntries);
    }
}

// The expected leading parameter entries of one operation. nillable runs parallel to entries and
// must have the same length.
struct ParameterRow {
    QString portType;
    QString operation;
    std::vector<std::pair<QString, QString>> entries;  // name and option text, the result's left out
    std::vector<bool> nillable;
};

// Checks the name, option text and nillable flag of each parameter entry that comes before the
// result entry of chosen operations.
TEST_F(RegistryDump, ShowsTheParameterEntriesThatEachParameterTypeGets) {
    const QString root = "http://schemas.datacontract.org/2004/07/";
    const QString arrays = "http://schemas.microsoft.com/2003/10/Serialization/Arrays";
    // Option text given to stream parameters, as the imagem and arquivo rows show.
    const QString message = "[Namespace=\"http://schemas.microsoft.com/Message\"]";
    const QString carga = "[Namespace=\"" + root + "Dominio.ObjetosDeValor.WebService.Carga\"]";
    const QString retorno = "[Namespace=\"" + root + "Dominio.ObjetosDeValor.Embarcador.Enumeradores\"]";
    // In this table only the two Message-namespace parameters and the two whose namespace ends in
    // Enumeradores lack "nillable". BuscarCanhoto has no parameters, so it holds only its result
    // entry.
    const ParameterRow rows[] = {
        {"INFe",
         "EnviarImagemCanhoto",
         {{"latitude", ""},
          {"longitude", ""},
          {"tokenImagem", ""},
          {"dataEntregaNotaCliente", ""},
          {"chaveNFe", ""},
          {"cnpjCpfEmissor", ""}},
         {true, true, true, true, true, true}},
        {"INFe", "EnviarStreamImagemCanhoto", {{"imagem", message}}, {false}},
        {"INFe",
         "EnvioNFeColeta",
         {{"numeroOS", ""},
          {"numeroContainer", ""},
          {"listaLacres", "[Namespace=\"" + arrays + "\", ArrayItemName=\"string\"]"},
          {"listaChaves", "[Namespace=\"" + arrays + "\", ArrayItemName=\"string\"]"}},
         {true, true, true, true}},
        {"INFe",
         "IntegrarNotasFiscaisComAverbacaoeValePedagio",
         {{"protocolo", carga},
          {"TokensXMLNotasFiscais",
           "[Namespace=\"" + root + "Dominio.ObjetosDeValor.Embarcador.NFe\", ArrayItemName=\"TokenNF\"]"},
          {"Averbacao", "[Namespace=\"" + root + "Dominio.ObjetosDeValor.Embarcador.Carga\"]"},
          {"ValePedagio", "[Namespace=\"" + root + "Dominio.ObjetosDeValor.MDFe\"]"}},
         {true, true, true, true}},
        {"INFe", "BuscarCanhoto", {}, {}},
        {"ICTe",
         "BuscarCTesTk",
         {{"protocolo", carga}, {"tipoDocumentoRetorno", retorno}, {"token", ""}},
         {true, false, true}},
        {"ICTe", "QuitarTituloCTe", {{"dataPagamento", ""}, {"observacao", ""}}, {true, true}},
        {"ICTe",
         "IntegrarCTesAnteriores",
         {{"protocolo", carga},
          {"TokensXMLCtes",
           "[Namespace=\"" + root + "Dominio.ObjetosDeValor.Embarcador.CTe\", ArrayItemName=\"TokenCte\"]"}},
         {true, true}},
        {"ICTe", "EnviarArquivoXMLCTe", {{"arquivo", message}}, {false}},
        {"IMDFe",
         "AtualizarSituacaoMDFeAquaviario",
         {{"chaveMDFe", ""},
          {"statusMDFe", "[Namespace=\"" + root + "Dominio.Enumeradores\"]"},
          {"protocolo", ""},
          {"mensagemRetornoSefaz", ""},
          {"motivo", ""}},
         {true, false, true, true, true}},
        {"IMDFe",
         "SolicitarEmissaoMDFe",
         {{"mdfeManual", "[Namespace=\"" + root + "Dominio.ObjetosDeValor.WebService.MDFe\"]"}},
         {true}},
    };
    const QJsonArray portTypes = dump["portTypes"].toArray();
    for (const ParameterRow& row : rows) {
        SCOPED_TRACE((row.portType + "." + row.operation).toStdString());
        // The chained Named calls yield an empty array if the port type or the operation is
        // missing, and the size ASSERT below then fails.
        const QJsonArray parameters =
            Named(Named(portTypes, row.portType)["operations"].toArray(), row.operation)["parameters"].toArray();
        // The +1 is the result entry, which the rows leave out.
        ASSERT_EQ(parameters.size(), qsizetype(row.entries.size()) + 1);
        for (std::size_t i = 0; i < row.entries.size(); ++i) {
            const QJsonObject entry = parameters[qsizetype(i)].toObject();
            EXPECT_EQ(entry["name"].toString(), row.entries[i].first);
            EXPECT_EQ(entry["options"].toString(), row.entries[i].second);
            // The flags array is either exactly ["nillable"] or empty.
            EXPECT_EQ(entry["flags"].toArray(), row.nillable[i] ? QJsonArray{"nillable"} : QJsonArray{});
        }
    }
}

// Keeps only the four freight-platform units from the initialized list and checks their relative
// order; other units started between them are ignored.
TEST_F(RegistryDump, FreightPlatformBindingsStartInTheirOrder) {
    const std::vector<std::string_view> freightPlatform{"Cargas", "WSNFe", "WSCTe", "WSMDFe"};
    std::vector<std::string_view> started;
    for (const UnitInfo* unit : units.Initialized())
        if (std::ranges::find(freightPlatform, unit->name) != freightPlatform.end()) started.push_back(unit->name);
    EXPECT_EQ(started, freightPlatform);
}

// The dump must hold five data maps; the convenio map has 15 entries.
TEST_F(RegistryDump, ShowsTheFieldMapsFiveLists) {
    const QJsonArray maps = dump["dataMaps"].toArray();
    ASSERT_EQ(maps.size(), 5);
    const QJsonObject convenio = Named(maps, "MapaCamposConvenio");
    EXPECT_EQ(convenio["entries"].toArray().size(), 15);
    // Each map entry is a four-item array; entry 9 has two empty strings between its name and
    // "tpInteger".
    EXPECT_EQ(convenio["entries"].toArray()[9].toArray(),
              (QJsonArray{"ConvenioDensidaDeRemessa", "", "", "tpInteger"}));
}

// Converts a UTF-8 view with its explicit length, since a string_view need not be NUL-terminated.
QString Text(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Maps each parameter mode to the label the dump uses; a value outside the four cases gives an
// empty string.
QString ModeText(TParamMode mode) {
    switch (mode) {
        case TParamMode::In: return "in";
        case TParamMode::InReference: return "in by reference";
        case TParamMode::InOut: return "in/out";
        case TParamMode::Out: return "out";
    }
    return {};
}

// What the dump must show of a port type's declared operations.
QJsonArray Signatures(const TInterfaceInfo& info) {
    // Rebuilds from live type info the signatures that the dump must show: each method gives its
    // name, its parameters as name, type name and mode label, and its result type name, or an
    // empty string when Result is null.
    QJsonArray operations;
    for (const TMethodInfo& method : info.Methods) {
        QJsonArray params;
        for (const TParamInfo& param : method.Params)
            params.append(QJsonObject{
                {"name", Text(param.Name)}, {"type", Text(param.Type->Name)}, {"mode", ModeText(param.Mode)}});
        operations.append(QJsonObject{{"name", Text(method.Name)},
                                      {"parameters", params},
                                      {"result", method.Result ? Text(method.Result->Name) : QString()}});
    }
    return operations;
}

// For ten smaller port types and five type bindings, checks that the dump matches the live type
// info rather than fixed text.
TEST_F(RegistryDump, ShowsEveryPortTypeOperationParameterAndTypeOfTheSmallerServices) {
    const TInterfaceInfo* portTypes[] = {&SiviraFullWebServiceSoapTypeInfo,
                                         &SiviraFullWebServiceHttpGetTypeInfo,
                                         &SiviraFullWebServiceHttpPostTypeInfo,
                                         &WSTransacionalTypeInfo,
                                         &ATMWebSvrPortTypeTypeInfo,
                                         &ISDMTypeInfo,
                                         &ISDMCepTypeInfo,
                                         &VisiLog_Rotas_PRO_WSSoapTypeInfo,
                                         &LeitorCarnesWSTypeInfo,
                                         &InvoiceCareServicesSoapTypeInfo};
    const QJsonArray dumped = dump["portTypes"].toArray();
    for (const TInterfaceInfo* info : portTypes) {
        SCOPED_TRACE(info->Name);
        const QJsonObject portType = Named(dumped, Text(info->Name));
        EXPECT_EQ(portType["guid"].toString(), Text(info->Guid));
        // The whole signature array must equal the one rebuilt from the TInterfaceInfo, in method
        // and parameter order.
        EXPECT_EQ(portType["signatures"].toArray(), Signatures(*info));
    }

    const QJsonArray types = dump["types"].toArray();
    for (std::span<const TTypeInfo* const> binding :
         {WSIntegracaoRavexTypes(), WS_PamCardTypes(), WS_MDETypes(), WS_CEPTypes(), InvoiceCareServices1Types()}) {
        for (const TTypeInfo* type : binding) {
            SCOPED_TRACE(type->Name);
            const QJsonObject entry = Named(types, Text(type->Name));
            EXPECT_EQ(entry["xmlName"].toString(), Text(type->XmlName));
            EXPECT_EQ(entry["namespace"].toString(), QString::fromStdString(type->Namespace->URI()));
            // Element classes are checked by their parent contract's name; every other kind is
            // checked by its element count.
            if (type->Kind == TTypeKind::ElementClass)
                EXPECT_EQ(entry["contract"].toString(), Text(type->Parent->Name));
            else EXPECT_EQ(entry["elements"].toArray().size(), qsizetype(type->Elements.size()));
        }
    }
    // The second element of requestTO carries four marks, "unbounded" and "unqualified" among
    // them, and its itemName equals its own name.
    const QJsonArray fields = Named(types, "requestTO")["elements"].toArray();
    EXPECT_EQ(fields[1].toObject(),
              (QJsonObject{{"name", "fields"},
                           {"type", "responseTO"},
                           {"marks", QJsonArray{"optional", "unbounded", "nillable", "unqualified"}},
                           {"itemName", "fields"}}));
}

}  // namespace
