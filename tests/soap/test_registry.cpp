#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/Remotable.h"

#include "tests/support/Verbatim.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The registries are the process's own: every test names its own types.
constexpr TXSNamespace TestNamespace{"urn:registry-test", &Verbatim};

constexpr TTypeInfo Contract(std::string_view name, std::string_view xmlName) {
    return {.Kind = TTypeKind::Contract, .Name = name, .XmlName = xmlName, .Namespace = &TestNamespace};
}

TEST(RemClassRegistry, HoldsTheBuiltInTypesFromTheStart) {
    const std::string xsd = "http://www.w3.org/2001/XMLSchema";
    EXPECT_EQ(RemClassRegistry().FindType(xsd, "dateTime"), &TXSDateTime::TypeInfo);
    EXPECT_EQ(RemClassRegistry().FindType(xsd, "decimal"), &TXSDecimal::TypeInfo);
    EXPECT_EQ(RemClassRegistry().FindType(xsd, "short"), &XSSmallInt);
    EXPECT_EQ(RemClassRegistry().FindType(xsd, "string"), &XSString);
}

TEST(RemClassRegistry, SecondRegistrationLeavesTheFirstUnchanged) {
    static constexpr TTypeInfo type = Contract("Twice", "Twice");
    RemClassRegistry().RegisterXSClass(type, "urn:first", "Twice", "");
    const std::size_t count = RemClassRegistry().Entries().size();
    RemClassRegistry().RegisterXSClass(type, "urn:second", "Twice", "Other");
    RemClassRegistry().RegisterXSInfo(type, "urn:third", "Twice", "");
    EXPECT_EQ(RemClassRegistry().Entries().size(), count);
    const auto entry = RemClassRegistry().FindEntry("Twice");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->URI, "urn:first");
    EXPECT_EQ(entry->XmlName(), "Twice");
}

TEST(RemClassRegistry, LookUpYieldsTheFirstEntryOfNamespaceAndXmlName) {
    static constexpr TTypeInfo contract = Contract("Porto", "Porto");
    static constexpr TTypeInfo element{.Kind = TTypeKind::ElementClass,
                                       .Name = "Porto_Element",
                                       .XmlName = "Porto",
                                       .Namespace = &TestNamespace,
                                       .Parent = &contract};
    RemClassRegistry().RegisterXSClass(contract, "urn:look-up", "Porto", "");
    RemClassRegistry().RegisterXSClass(element, "urn:look-up", "Porto_Element", "Porto");
    EXPECT_EQ(RemClassRegistry().FindType("urn:look-up", "Porto"), &contract);
    EXPECT_EQ(RemClassRegistry().FindType("urn:look-up", "Porto_Element"), nullptr);  // by its XML name only
    EXPECT_EQ(RemClassRegistry().FindType("urn:elsewhere", "Porto"), nullptr);
    EXPECT_EQ(RemClassRegistry().FindEntry("Porto_Element")->ParentName, "Porto");
}

TEST(RemClassRegistry, ItemNamesAreKeptOnlyForRegisteredTypesAndOncePerElement) {
    static constexpr TTypeInfo registered = Contract("WithItems", "WithItems");
    static constexpr TTypeInfo unregistered = Contract("NeverRegistered", "NeverRegistered");
    RemClassRegistry().RegisterExternalPropName(unregistered, "Itens", "[ArrayItemName=\"int\"]");
    RemClassRegistry().RegisterXSClass(unregistered, "urn:items", "NeverRegistered", "");
    RemClassRegistry().RegisterXSClass(registered, "urn:items", "WithItems", "");
    RemClassRegistry().RegisterExternalPropName(registered, "Itens", "[ArrayItemName=\"int\"]");
    RemClassRegistry().RegisterExternalPropName(registered, "Itens", "[ArrayItemName=\"string\"]");
    EXPECT_TRUE(RemClassRegistry().FindEntry("NeverRegistered")->ExternalPropNames.empty());
    EXPECT_EQ(RemClassRegistry().FindEntry("WithItems")->ExternalPropNames.size(), 1u);
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(registered, "Itens"), "[ArrayItemName=\"int\"]");
    EXPECT_EQ(RemClassRegistry().GetExternalPropName(registered, "Outros"), "");
}

constexpr TMethodInfo Methods[] = {{"BuscarCarga", {}, nullptr}, {"AdicionarCarga", {}, nullptr}};
constexpr TInterfaceInfo Port{.Name = "IPortTest", .Methods = Methods};

class InvRegistryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        InvRegistry().RegisterInterface(Port, "http://tempuri.org/", "utf-8");
        InvRegistry().RegisterDefaultSOAPAction(Port, "http://tempuri.org/IPortTest/%operationName%");
        InvRegistry().RegisterInvokeOptions(Port, ioDocument);
    }
    static TInterfaceEntry Entry() { return *InvRegistry().FindInterface("IPortTest"); }
};

TEST_F(InvRegistryTest, PortTypeIsAddedOnceWithItsOperationsAndOptions) {
    InvRegistry().RegisterInterface(Port, "urn:other", "latin1");
    const TInterfaceEntry entry = Entry();
    EXPECT_EQ(entry.Namespace, "http://tempuri.org/");
    EXPECT_EQ(entry.WSDLEncoding, "utf-8");
    EXPECT_EQ(entry.Operations, (std::vector<std::string>{"BuscarCarga", "AdicionarCarga"}));
    EXPECT_TRUE(entry.HasOption(ioHasNamespace));
    EXPECT_TRUE(entry.HasOption(ioHasDefaultSOAPAction));
    EXPECT_TRUE(entry.HasOption(ioDocument));
    EXPECT_FALSE(entry.HasOption(ioLiteral));
    EXPECT_EQ(std::ranges::count(InvRegistry().Entries(), std::string("IPortTest"), &TInterfaceEntry::Name), 1);
}

TEST_F(InvRegistryTest, SOAPActionPutsTheOperationNameInThePattern) {
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(Port, "BuscarCarga"), "http://tempuri.org/IPortTest/BuscarCarga");
}

TEST_F(InvRegistryTest, OperationNamesIgnoreCaseAndASecondCallReplaces) {
    InvRegistry().RegisterMethodInfo(Port, "BuscarCarga", "", "[ReturnName=\"X\"]", xoOptional);
    InvRegistry().RegisterMethodInfo(Port, "BUSCARCARGA", "", "[ReturnName=\"BuscarCargaResult\"]",
                                     xoOptional | xoNillable);
    const auto& methods = Entry().Methods;
    ASSERT_EQ(std::ranges::count(methods, std::string("BUSCARCARGA"), &TMethodEntry::Name), 1);
    EXPECT_EQ(methods.back().Options, "[ReturnName=\"BuscarCargaResult\"]");
    EXPECT_EQ(methods.back().Flags, xoOptional | xoNillable);
}

TEST_F(InvRegistryTest, ParameterNamesIgnoreCaseAndFlagsAreAdded) {
    InvRegistry().RegisterMethodInfo(Port, "AdicionarCarga", "", "[ReturnName=\"AdicionarCargaResult\"]", 5);
    InvRegistry().RegisterParamInfo(Port, "adicionarcarga", "cargaIntegracao", "", "[Namespace=\"a\"]", xoOptional);
    InvRegistry().RegisterParamInfo(Port, "AdicionarCarga", "CARGAINTEGRACAO", "", "[Namespace=\"b\"]", xoNillable);
    const auto& methods = Entry().Methods;
    auto method = std::ranges::find(methods, std::string("AdicionarCarga"), &TMethodEntry::Name);
    ASSERT_NE(method, methods.end());
    ASSERT_EQ(method->Params.size(), 1u);
    EXPECT_EQ(method->Params[0].Name, "cargaIntegracao");
    EXPECT_EQ(method->Params[0].Options, "[Namespace=\"b\"]");
    EXPECT_EQ(method->Params[0].Flags, xoOptional | xoNillable);
}

TEST(InvRegistry, CallsForAnUnregisteredPortTypeAreIgnored) {
    static constexpr TInterfaceInfo unknown{.Name = "INeverRegistered"};
    InvRegistry().RegisterDefaultSOAPAction(unknown, "urn:x");
    InvRegistry().RegisterInvokeOptions(unknown, ioDocument);
    InvRegistry().RegisterMethodInfo(unknown, "Op", "", "", 0);
    InvRegistry().RegisterParamInfo(unknown, "Op", "p", "", "", 4);
    EXPECT_FALSE(InvRegistry().FindInterface("INeverRegistered"));
    EXPECT_EQ(InvRegistry().GetActionURIOfInfo(unknown, "Op"), "");
}

TEST(OptionValue, ReadsOneAttributeOfOptionText) {
    const std::string text = "[Namespace=\"http://x/ArrayItemName=\", ArrayItemName=\"int\"]";
    EXPECT_EQ(OptionValue(text, "Namespace"), "http://x/ArrayItemName=");
    EXPECT_EQ(OptionValue(text, "ArrayItemName"), "int");
    EXPECT_EQ(OptionValue(text, "ReturnName"), std::nullopt);
}

}  // namespace
