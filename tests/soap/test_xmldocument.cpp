#include "platform/soap/DataContract.h"
#include "platform/soap/XMLDocument.h"
#include "platform/soap/XSWriter.h"

#include "tests/support/Verbatim.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>


inline constexpr TXSNamespace DocumentNamespace{"urn:documents", &Verbatim};

#define ELEMENTS_TestDataset(OPT, REQ)       \
    REQ(schema, xs_XMLDocument, xoReference) \
    OPT(anexo, xs_XMLDocument, xoNillable)
DECLARE_TYPE_CLASS(TestDataset, "Dataset", DocumentNamespace)
DEFINE_TYPE_CLASS(TestDataset)

namespace {

const std::string Schema =
    "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\">"
    "<xs:element name=\"Table\" type=\"xs:string\" minOccurs=\"0\"/>"
    "<!-- not kept --><xs:annotation>a &amp; b &lt; c</xs:annotation></xs:schema>";

TEST(XMLDocument, KeepsNamesPrefixesAndCharacterDataAsParsed) {
    const TXMLDocumentRef document = LoadXMLData("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + Schema);
    const TXMLNode& root = document->DocumentElement();
    EXPECT_EQ(root.NodeName, "xs:schema");
    EXPECT_EQ(root.NamespaceURI, "http://www.w3.org/2001/XMLSchema");
    ASSERT_EQ(root.Attributes.size(), 2u);
    EXPECT_EQ(root.Attributes[0].Name, "xmlns:xs");
    EXPECT_EQ(root.Attributes[1].Value, "NewDataSet");
    ASSERT_EQ(root.ChildNodes.size(), 2u);
    EXPECT_EQ(root.ChildNodes[1].ChildNodes.at(0).Text, "a & b < c");
    EXPECT_EQ(document->XML(),
              "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" id=\"NewDataSet\">"
              "<xs:element name=\"Table\" type=\"xs:string\" minOccurs=\"0\"/>"
              "<xs:annotation>a &amp; b &lt; c</xs:annotation></xs:schema>");
    EXPECT_EQ(LoadXMLData(document->XML())->XML(), document->XML());
}

TEST(XMLDocument, RefusesWhatIsNoWellFormedDocument) {
    const struct {
        std::string_view name;
        std::string text;
        std::string_view message;
    } cases[] = {
        {"empty", "", "line 1"},
        {"unclosed", "<a><b></a>", "line 1"},
        {"two roots", "<a/>\n<b/>", "line 2"},
        {"undeclared prefix", "<xs:schema/>", "line 1"},
        {"document type", "<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><a>&e;</a>",
         "document type declarations are not accepted"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            LoadXMLData(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const EDOMParseError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(XMLDocument, HoldersShareOneDocumentThatGoesWithTheLastReference) {
    TXMLDocumentRef caller = LoadXMLData(Schema);
    const std::weak_ptr<const IXMLDocument> watch = caller;
    {
        TestDataset dataset;
        dataset.Setschema(caller);
        dataset.Setanexo(caller);
        EXPECT_EQ(dataset.Getschema().get(), caller.get());
        EXPECT_EQ(caller.use_count(), 3);
    }
    EXPECT_EQ(caller.use_count(), 1);  // the contract released both of its references
    caller.reset();
    EXPECT_TRUE(watch.expired());

    auto* dataset = new TestDataset;
    dataset->Setschema(LoadXMLData(Schema));
    const std::weak_ptr<const IXMLDocument> owned = dataset->Getschema();
    dataset->Setschema(LoadXMLData("<outro/>"));  // replacing the reference releases the one before
    EXPECT_TRUE(owned.expired());
    delete dataset;
}

TEST(XMLDocument, ReferencedElementIsTheDocumentsOwnElementOnTheWire) {
    TestDataset dataset;
    // A required element is written even without a document.
    EXPECT_EQ(ContractToXML(dataset, "Dataset", "urn:documents"),
              "<Dataset xmlns=\"urn:documents\"><schema/></Dataset>");
    dataset.Setschema(LoadXMLData(Schema));
    dataset.Setanexo(nullptr);
    EXPECT_EQ(ContractToXML(dataset, "Dataset", "urn:documents"),
              "<Dataset xmlns=\"urn:documents\">" + dataset.Getschema()->XML() +
                  "<anexo xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\" i:nil=\"true\"/></Dataset>");
    dataset.Setanexo(LoadXMLData("<nota n=\"1\"/>"));
    EXPECT_NE(ContractToXML(dataset, "Dataset", "urn:documents").find("<anexo><nota n=\"1\"/></anexo>"),
              std::string::npos);
}

}  // namespace
