/*
 * Tests the registration helpers on a port type and contracts declared here in a namespace of
 * their own. RegisterPortType turns a TInterfaceInfo into an interface entry. That entry carries
 * the operation names, a default SOAP action built from the interface name, options for each
 * parameter with its namespace and array item name, and a trailing result parameter named after
 * the operation plus Result. RegisterTypes adds the listed contracts, their element classes and
 * the item names of their array elements. Both tests that need the types call RegisterTypes
 * themselves, so neither depends on the other running first.
 */
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XSWriter.h"
#include "services/Registration.h"
#include "services/cargo/CargoArrays.h"

#include "tests/services/ContractShapes.h"

#include "tests/support/Verbatim.h"

#include <gtest/gtest.h>

#include <algorithm>


// Outside the data-contract root, so that the binding's own entries stay apart.
inline constexpr TXSNamespace Test_Registration{"urn:registration-test", &Verbatim};

// Forward declaration lets the array macro name TesteLinha before the contract itself is declared.
class TesteLinha;
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTesteLinha, Test_Registration, TesteLinha, "TesteLinha")

#define ELEMENTS_TesteLinha(OPT, REQ) OPT(Numero, xs_int, xoNone)
DECLARE_CONTRACT(TesteLinha, "TesteLinha", Test_Registration)

#define ELEMENTS_TesteCarga(OPT, REQ)                       \
    OPT(DiasRestricaoEntrega, ArrayOfDiaSemana, xoNillable) \
    OPT(Linhas, ArrayOfTesteLinha, xoNillable)              \
    OPT(ProtocolosPedidos, ArrayOfint, xoNillable)
DECLARE_CONTRACT(TesteCarga, "Carga", Test_Registration)

#define ELEMENTS_TesteRetorno(OPT, REQ) OPT(Status, xs_boolean, xoNone)
DECLARE_CONTRACT(TesteRetorno, "RetornoOfboolean", VUD_WebService)

DEFINE_CONTRACT(TesteLinha)
DEFINE_CONTRACT(TesteCarga)
DEFINE_CONTRACT(TesteRetorno)

namespace {

// Must match the namespace literal of Test_Registration, since the tests compare registered URIs
// against it.
const std::string TestURI = "urn:registration-test";
const std::string EnumeradoresURI =
    "http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Enumeradores";

// Only ProtocoloCargas and carga are marked nillable; inicio gets default flags.
constexpr TParamInfo AgruparParams[] = {{"ProtocoloCargas", TypeInfoOf<ArrayOfint>(), xoNillable},
                                        {"inicio", TypeInfoOf<xs_int>()},
                                        {"carga", TypeInfoOf<TesteCarga>(), xoNillable}};
constexpr TParamInfo BuscarParams[] = {{"protocolo", TypeInfoOf<xs_string>(), xoNillable},
                                       {"forma", TypeInfoOf<FormaAverbacaoCTE>()},
                                       {"valor", TypeInfoOf<xs_decimal>()},
                                       {"faixa", TypeInfoOf<xs_decimal>(), xoNillable},
                                       {"ativo", TypeInfoOf<xs_boolean>()}};
// Both operations return TesteRetorno, which lies in the web-service namespace rather than the
// test one.
constexpr TMethodInfo ITesteMethods[] = {
    {"AgruparCargas", AgruparParams, TypeInfoOf<TesteRetorno>()},
    {"BuscarCarga", BuscarParams, TypeInfoOf<TesteRetorno>()},
};
// No encoding or action is given here; RegisterPortType receives the encoding and derives the
// default action from the name.
constexpr TInterfaceInfo ITeste{.Name = "ITeste", .Methods = ITesteMethods};
// The contract is listed before its element class, and the test below expects the registry to keep
// that order.
constexpr const TTypeInfo* TesteTypes[] = {TypeInfoOf<TesteLinha>(), TypeInfoOf<TesteCarga>(),
                                           TypeInfoOf<TesteCarga_Element>(), TypeInfoOf<ArrayOfTesteLinha>()};

TEST(Registration, PortTypeEntriesComeFromItsTypeInformation) {
    RegisterPortType(ITeste, "utf-8");
    const TInterfaceEntry entry = *InvRegistry().FindInterface("ITeste");
    EXPECT_EQ(entry.Operations, (std::vector<std::string>{"AgruparCargas", "BuscarCarga"}));
    EXPECT_EQ(entry.DefaultSOAPAction, "http://tempuri.org/ITeste/%operationName%");
    ASSERT_EQ(entry.Methods.size(), 2u);
    const TMethodEntry& agrupar = entry.Methods[0];
    EXPECT_EQ(agrupar.Name, "AgruparCargas");
    EXPECT_EQ(agrupar.Options, "[ReturnName=\"AgruparCargasResult\"]");
    EXPECT_EQ(agrupar.Flags, xoOptional | xoNillable);
    ASSERT_EQ(agrupar.Params.size(), 3u);
    EXPECT_EQ(agrupar.Params[0].Name, "ProtocoloCargas");
    // An array parameter gets both the arrays namespace and its item name int, while the plain int
    // after it gets only the test namespace.
    EXPECT_EQ(agrupar.Params[0].Options, "[Namespace=\"" + ArraysURI + "\", ArrayItemName=\"int\"]");
    EXPECT_EQ(agrupar.Params[0].Flags, xoNillable);
    EXPECT_EQ(agrupar.Params[1].Options, "[Namespace=\"" + TestURI + "\"]");
    EXPECT_EQ(agrupar.Params[2].Name, "AgruparCargasResult");
    // The result parameter takes the namespace of the return type TesteRetorno and stays nillable.
    EXPECT_EQ(agrupar.Params[2].Options, "[Namespace=\"http://schemas.datacontract.org/2004/07/VUD.WebService\"]");
    EXPECT_EQ(agrupar.Params[2].Flags, xoNillable);
    std::vector<std::string> buscar;
    for (const TParamEntry& param : entry.Methods[1].Params) buscar.push_back(param.Name);
    // Of the five declared parameters, the entry is expected to keep protocolo, forma and faixa,
    // followed by the result.
    EXPECT_EQ(buscar, (std::vector<std::string>{"protocolo", "forma", "faixa", "BuscarCargaResult"}));
    // The nillable string protocolo gets no options at all, while the enumeration forma gets the
    // enumerations' namespace.
    EXPECT_EQ(entry.Methods[1].Params[0].Options, "");
    EXPECT_EQ(entry.Methods[1].Params[1].Flags, xoNone);
    EXPECT_EQ(entry.Methods[1].Params[1].Options,
              "[Namespace=\"http://schemas.datacontract.org/2004/07/Dominio.Enumeradores\"]");
}

TEST(Registration, ContractComesWithItsItemNamesAndBeforeItsElementClass) {
    RegisterTypes(TesteTypes);
    const auto entries = RemClassRegistry().Entries();
    auto position = [&](std::string_view name) {
        return std::ranges::find(entries, name, &TRemRegEntry::Name) - entries.begin();
    };
    // Compares positions in registration order; a name that is not found yields the end position.
    EXPECT_LT(position("TesteCarga"), position("TesteCarga_Element"));
    const TRemRegEntry carga = *RemClassRegistry().FindEntry("TesteCarga");
    EXPECT_TRUE(carga.IsClass);
    EXPECT_EQ(carga.URI, TestURI);
    EXPECT_EQ(carga.ExtName, "Carga");
    ASSERT_EQ(carga.ExternalPropNames.size(), 3u);
    EXPECT_EQ(carga.ExternalPropNames[0].InternalName, "DiasRestricaoEntrega");
    // Item names come from the item types of the arrays: ArrayOfDiaSemana gives DiaSemana and
    // ArrayOfint gives int.
    EXPECT_EQ(carga.ExternalPropNames[0].ExternalName, "[ArrayItemName=\"DiaSemana\"]");
    EXPECT_EQ(carga.ExternalPropNames[2].ExternalName, "[ArrayItemName=\"int\"]");
    EXPECT_EQ(RemClassRegistry().FindType(TestURI, "Carga"), &TesteCarga::TypeInfo);
    // The element class is registered without item names of its own.
    EXPECT_TRUE(RemClassRegistry().FindEntry("TesteCarga_Element")->ExternalPropNames.empty());
}

// The unset Linhas is left out. The wrappers are written in the contract's namespace, the
// enumeration item in the enumerations' namespace as its name Sabado, and each int item repeats
// the arrays namespace.
TEST(Registration, CargoArraysWriteTheirItemsNamedAfterTheItemType) {
    RegisterTypes(TesteTypes);
    TesteCarga carga;
    carga.SetDiasRestricaoEntrega(ArrayOfDiaSemana{DiaSemana::Sabado});
    carga.SetProtocolosPedidos(ArrayOfint{7, 8, 9});
    const std::string in = " xmlns=\"" + ArraysURI + "\">";
    EXPECT_EQ(ContractToXML(carga, "carga", "http://tempuri.org/"),
              "<carga xmlns=\"http://tempuri.org/\">"
              "<DiasRestricaoEntrega xmlns=\"" +
                  TestURI + "\"><DiaSemana xmlns=\"" + EnumeradoresURI +
                  "\">Sabado</DiaSemana></DiasRestricaoEntrega>"
                  "<ProtocolosPedidos xmlns=\"" +
                  TestURI + "\"><int" + in + "7</int><int" + in + "8</int><int" + in +
                  "9</int></ProtocolosPedidos></carga>");
}

}  // namespace
