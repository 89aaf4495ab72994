/*
 * Tests the data-contract macros. ELEMENTS_ lists become type info with elements in wire order,
 * setters set _Specified flags, and each contract has an _Element class that shares its
 * description. ContractToXML writes the optional elements that are specified and always writes the
 * required ones, in declaration order. The Logged types append to a shared Destroyed log in their
 * destructors, which shows what a contract frees and in what order.
 */
#include "platform/soap/DataContract.h"
#include "platform/soap/InvokeRegistry.h"
#include "platform/soap/XSWriter.h"

#include "tests/support/Verbatim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>


// Contract namespace. The arrays namespace below is used only by TestArrayOfint, so its int items
// carry xmlns="urn:arrays" when written.
inline constexpr TXSNamespace TestNamespace{"urn:contracts", &Verbatim};
inline constexpr TXSNamespace TestArrays{"urn:arrays", &Verbatim};

// Forward declaration, so the array of TestItem can be declared before TestItem's contract.
class TestItem;
// The item name is "Item"; the test expects the array's XmlName "ArrayOfItem".
DECLARE_ARRAY_OF_CONTRACTS(ArrayOfTestItem, TestNamespace, TestItem, "Item")
DECLARE_ARRAY(TestArrayOfint, TestArrays, xs_int, "int")
DECLARE_ENUMERATION(TestConta, "TipoConta", TestNamespace, Nenhum, Corrente, Poupança, Salario)
DECLARE_ARRAY(ArrayOfTestConta, TestNamespace, TestConta, "TipoConta")

#define ELEMENTS_TestItem(OPT, REQ)  \
    OPT(Nome, xs_string, xoNillable) \
    OPT(Numero, xs_int, xoNone)
DECLARE_CONTRACT(TestItem, "Item", TestNamespace)

#define ELEMENTS_TestPedido(OPT, REQ)           \
    OPT(Codigo, xs_int, xoNone)                 \
    OPT(Descricao, xs_string, xoNillable)       \
    OPT(Data, xs_dateTime, xoNillable)          \
    OPT(Valor, xs_decimal, xoNone)              \
    OPT(Item, TestItem, xoNillable)             \
    OPT(Itens, ArrayOfTestItem, xoNillable)     \
    OPT(Protocolos, TestArrayOfint, xoNillable) \
    OPT(Conta, TestConta, xoNone)               \
    OPT(Outros, ArrayOfTestItem, xoNillable)    \
    REQ(Obrigatorio, xs_string, xoNillable)     \
    REQ(Peso, xs_double, xoNone)
DECLARE_CONTRACT(TestPedido, "Pedido", TestNamespace)

DEFINE_CONTRACT(TestItem)
DEFINE_CONTRACT(TestPedido)

namespace {

using Strings = std::vector<std::string>;

// Objects that record their destruction, to see what a contract frees and when.
struct Destroyed {
    Strings log;
};

// The destructor logs the item's name. The Destroyed object it refers to must outlive the item.
struct LoggedItem : TestItem {
    LoggedItem(Destroyed& d, std::string n) : destroyed(d), name(std::move(n)) {}
    ~LoggedItem() override { destroyed.log.push_back(name); }
    Destroyed& destroyed;
    std::string name;
};

struct LoggedDateTime : TXSDateTime {
    // Fixed date and time; only its destruction is logged.
    explicit LoggedDateTime(Destroyed& d) : TXSDateTime(2024, 3, 5, 14, 30), destroyed(d) {}
    ~LoggedDateTime() override { destroyed.log.push_back("Data"); }
    Destroyed& destroyed;
};

struct LoggedDecimal : TXSDecimal {
    explicit LoggedDecimal(Destroyed& d) : TXSDecimal("12.50"), destroyed(d) {}
    ~LoggedDecimal() override { destroyed.log.push_back("Valor"); }
    Destroyed& destroyed;
};

// Opening tag that every written Pedido starts with.
const std::string Head = "<Pedido xmlns=\"urn:contracts\">";
// The required elements are written even when unset, as an empty Obrigatorio and a Peso of 0.
const std::string Required = "<Obrigatorio></Obrigatorio><Peso>0</Peso></Pedido>";

// Writes a contract with the root element "Pedido" in the "urn:contracts" namespace.
std::string Written(const TRemotable& contract) { return ContractToXML(contract, "Pedido", "urn:contracts"); }

TEST(DataContract, DescriptionListsTheElementsInWireOrderWithTypesAndMarks) {
    const TTypeInfo& info = TestPedido::TypeInfo;
    EXPECT_EQ(info.Kind, TTypeKind::Contract);
    EXPECT_EQ(info.Name, "TestPedido");
    EXPECT_EQ(info.XmlName, "Pedido");
    EXPECT_EQ(info.Namespace, &TestNamespace);
    struct Row {
        std::string_view name;
        const TTypeInfo* type;
        int marks;
    };
    // The marks act as bits: optional is 1 and nillable is 4. So OPT with xoNillable gives 5, REQ
    // with xoNillable gives 4, and REQ with xoNone gives 0.
    const Row expected[] = {{"Codigo", &XSInt, 1},
                            {"Descricao", &XSString, 5},
                            {"Data", &TXSDateTime::TypeInfo, 5},
                            {"Valor", &TXSDecimal::TypeInfo, 1},
                            {"Item", &TestItem::TypeInfo, 5},
                            {"Itens", &ArrayOfTestItem::TypeInfo, 5},
                            {"Protocolos", &TestArrayOfint::TypeInfo, 5},
                            {"Conta", &TestConta_TypeInfo, 1},
                            {"Outros", &ArrayOfTestItem::TypeInfo, 5},
                            {"Obrigatorio", &XSString, 4},
                            {"Peso", &XSDouble, 0}};
    ASSERT_EQ(info.Elements.size(), std::size(expected));
    for (std::size_t i = 0; i < info.Elements.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(info.Elements[i].Name, expected[i].name);
        EXPECT_EQ(info.Elements[i].Type, expected[i].type);
        EXPECT_EQ(info.Elements[i].Marks, expected[i].marks);
    }
    EXPECT_EQ(ArrayOfTestItem::TypeInfo.XmlName, "ArrayOfItem");
    EXPECT_EQ(TestArrayOfint::TypeInfo.ItemType, &XSInt);
    EXPECT_EQ(ArrayOfTestConta::TypeInfo.ItemType, &TestConta_TypeInfo);
}

TEST(DataContract, ElementClassSharesTheDescriptionUnderItsOwnName) {
    const TTypeInfo& element = TestPedido_Element::TypeInfo;
    EXPECT_EQ(element.Kind, TTypeKind::ElementClass);
    EXPECT_EQ(element.Name, "TestPedido_Element");
    EXPECT_EQ(element.XmlName, "Pedido");
    EXPECT_EQ(element.Parent, &TestPedido::TypeInfo);
    // The same data pointer shows that the element class shares its contract's element list rather
    // than holding its own.
    EXPECT_EQ(element.Elements.data(), TestPedido::TypeInfo.Elements.data());
    EXPECT_EQ(TestPedido_Element().ClassInfo().Name, "TestPedido_Element");
}

TEST(DataContract, NewContractIsEmptyAndWritesOnlyItsRequiredElements) {
    TestPedido pedido;
    EXPECT_FALSE(pedido.Codigo_Specified());
    EXPECT_FALSE(pedido.Descricao_Specified());
    EXPECT_FALSE(pedido.Item_Specified());
    EXPECT_EQ(pedido.GetItem(), nullptr);
    EXPECT_EQ(pedido.GetConta(), TestConta::Nenhum);
    EXPECT_TRUE(pedido.GetItens().empty());
    // Nothing is specified yet, so only the required elements are written.
    EXPECT_EQ(Written(pedido), Head + Required);
    EXPECT_EQ(ContractToXML(TestItem(), "Item", "urn:contracts"), "<Item xmlns=\"urn:contracts\"></Item>");
}

TEST(DataContract, AssigningSetsTheFlagWhateverTheValue) {
    TestPedido pedido;
    // An empty string still sets the flag and is written as an empty element.
    pedido.SetDescricao("");
    EXPECT_TRUE(pedido.Descricao_Specified());
    EXPECT_EQ(Written(pedido), Head + "<Descricao></Descricao>" + Required);
    pedido.SetCodigo(0);
    pedido.SetConta(TestConta::Poupança);
    // Elements come out in declaration order (Codigo, Descricao, Conta), not in the order they
    // were set. The zero code is written, and the enumeration is written by its name.
    EXPECT_EQ(Written(pedido), Head + "<Codigo>0</Codigo><Descricao></Descricao><Conta>Poupança</Conta>" + Required);
}

TEST(DataContract, AbsentObjectOfANillableElementIsWrittenAsNil) {
    TestPedido pedido;
    // Setting null marks the element as specified, and it is written self-closing with i:nil. Data
    // comes before Item because of declaration order.
    pedido.SetItem(nullptr);
    pedido.SetData(nullptr);
    const std::string nil = " xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/>";
    EXPECT_EQ(Written(pedido), Head + "<Data" + nil + "<Item" + nil + Required);
}

TEST(DataContract, ValuesAreWrittenAsXMLSchemaText) {
    TestPedido pedido;
    // 250 ms and an offset of -180 minutes are written as ".250-03:00". The decimal keeps its
    // trailing zeros, "<" is escaped, and 0.1 is written as "0.1".
    auto* data = new TXSDateTime(2024, 3, 5, 14, 30, 0, 250);
    data->HasOffset = true;
    data->OffsetMinutes = -180;
    pedido.SetData(data);
    pedido.SetValor(new TXSDecimal("1234.5600"));
    auto* item = new TestItem;
    item->SetNome("a<b");
    pedido.SetItem(item);
    pedido.SetObrigatorio("x");
    pedido.SetPeso(0.1);
    EXPECT_EQ(Written(pedido), Head +
                                   "<Data>2024-03-05T14:30:00.250-03:00</Data><Valor>1234.5600</Valor>"
                                   "<Item><Nome>a&lt;b</Nome></Item>"
                                   "<Obrigatorio>x</Obrigatorio><Peso>0.1</Peso></Pedido>");
}

TEST(DataContract, ArrayItemsAreNamedByTheRegisteredItemName) {
    // The registered ArrayItemName renames only the Itens items to "Linha"; Protocolos keeps the
    // item name "int" with its own namespace.
    RemClassRegistry().RegisterXSClass(TestPedido::TypeInfo, "urn:contracts", "TestPedido", "Pedido");
    RemClassRegistry().RegisterExternalPropName(TestPedido::TypeInfo, "Itens", "[ArrayItemName=\"Linha\"]");
    TestPedido_Element pedido;
    ArrayOfTestItem itens;
    for (int n : {1, 2, 3}) {
        itens.push_back(new TestItem);
        itens.back()->SetNumero(n);
    }
    pedido.SetItens(std::move(itens));
    pedido.SetProtocolos(TestArrayOfint{7, 8, 9});
    EXPECT_EQ(Written(pedido), Head +
                                   "<Itens><Linha><Numero>1</Numero></Linha><Linha><Numero>2</Numero></Linha>"
                                   "<Linha><Numero>3</Numero></Linha></Itens>"
                                   "<Protocolos><int xmlns=\"urn:arrays\">7</int><int xmlns=\"urn:arrays\">8</int>"
                                   "<int xmlns=\"urn:arrays\">9</int></Protocolos>" +
                                   Required);
}

// The contract is destroyed through a TestPedido pointer. Arrays of contracts are freed first
// (Itens, then Outros), then objects in declaration order (Data, Valor, Item), whatever the order
// of setting. The null slot in Itens logs nothing.
TEST(DataContract, ArraysOfContractsThenObjectsAreFreedInDeclarationOrder) {
    Destroyed destroyed;
    {
        auto pedido = std::make_unique<TestPedido_Element>();
        pedido->SetOutros(ArrayOfTestItem{new LoggedItem(destroyed, "Outros0")});
        pedido->SetItem(new LoggedItem(destroyed, "Item"));
        pedido->SetValor(new LoggedDecimal(destroyed));
        pedido->SetData(new LoggedDateTime(destroyed));
        pedido->SetItens(
            ArrayOfTestItem{new LoggedItem(destroyed, "Itens0"), nullptr, new LoggedItem(destroyed, "Itens2")});
        pedido->SetProtocolos(TestArrayOfint{1, 2});
        std::unique_ptr<TestPedido> asContract = std::move(pedido);
        EXPECT_TRUE(destroyed.log.empty());
    }
    EXPECT_EQ(destroyed.log, (Strings{"Itens0", "Itens2", "Outros0", "Data", "Valor", "Item"}));
}

// A second SetItem keeps the flag and does not free the first object. The first object lives on
// the stack and is destroyed only after the log check, so only "second" appears.
TEST(DataContract, SecondAssignmentKeepsTheFlagAndDoesNotFreeTheFirstObject) {
    Destroyed destroyed;
    LoggedItem first(destroyed, "first");
    {
        TestPedido pedido;
        pedido.SetItem(&first);
        pedido.SetItem(new LoggedItem(destroyed, "second"));
        EXPECT_TRUE(pedido.Item_Specified());
        EXPECT_TRUE(destroyed.log.empty());
    }
    EXPECT_EQ(destroyed.log, (Strings{"second"}));
}

// Enumeration values are stored letter for letter, and each enumerator's integer equals its index,
// so Salario is 3.
TEST(DataContract, EnumerationValuesKeepTheirNamesLetterForLetter) {
    EXPECT_EQ(TestConta_TypeInfo.Values.size(), 4u);
    EXPECT_EQ(TestConta_TypeInfo.Values[2], "Poupança");
    EXPECT_EQ(TestConta_TypeInfo.Values[3], "Salario");
    EXPECT_EQ(static_cast<int>(TestConta::Salario), 3);
}

}  // namespace
