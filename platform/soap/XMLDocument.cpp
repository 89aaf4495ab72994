// Parsing an XML document with Qt's reader, and writing it back as text.

#include "platform/soap/XMLDocument.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <stack>

constinit const TTypeInfo XSXMLDocument{.Kind = TTypeKind::Scalar, .Name = "IXMLDocument"};

namespace {

std::string Utf8(QStringView text) { return text.toString().toStdString(); }

void AppendEscaped(std::string& out, std::string_view text, bool attribute) {
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            case '\t': out += attribute ? "&#9;" : "\t"; break;
            case '\n': out += attribute ? "&#10;" : "\n"; break;
            case '\r': out += "&#13;"; break;
            default: out += c;
        }
    }
}

void AppendNode(std::string& out, const TXMLNode& node) {
    if (node.IsText) {
        AppendEscaped(out, node.Text, false);
        return;
    }
    out += '<' + node.NodeName;
    for (const TXMLAttribute& attribute : node.Attributes) {
        out += ' ' + attribute.Name + "=\"";
        AppendEscaped(out, attribute.Value, true);
        out += '"';
    }
    if (node.ChildNodes.empty()) {
        out += "/>";
        return;
    }
    out += '>';
    for (const TXMLNode& child : node.ChildNodes) AppendNode(out, child);
    out += "</" + node.NodeName + '>';
}

TXMLNode StartedElement(const QXmlStreamReader& reader) {
    TXMLNode node{.NodeName = Utf8(reader.qualifiedName()), .NamespaceURI = Utf8(reader.namespaceUri())};
    for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
        const std::string prefix = Utf8(declaration.prefix());
        node.Attributes.push_back({prefix.empty() ? "xmlns" : "xmlns:" + prefix, Utf8(declaration.namespaceUri())});
    }
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        node.Attributes.push_back({Utf8(attribute.qualifiedName()), Utf8(attribute.value())});
    return node;
}

[[noreturn]] void Refuse(const QXmlStreamReader& reader, const std::string& reason) {
    throw EDOMParseError("Invalid XML document at line " + std::to_string(reader.lineNumber()) + ", column " +
                         std::to_string(reader.columnNumber()) + ": " + reason);
}

}  // namespace

std::string IXMLDocument::XML() const {
    std::string out;
    AppendNode(out, documentElement_);
    return out;
}

TXMLDocumentRef LoadXMLData(std::string_view xml) {
    QXmlStreamReader reader(QByteArray(xml.data(), qsizetype(xml.size())));
    std::stack<TXMLNode> open;
    TXMLNode root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
            case QXmlStreamReader::DTD: Refuse(reader, "document type declarations are not accepted");
            case QXmlStreamReader::StartElement: open.push(StartedElement(reader)); break;
            case QXmlStreamReader::EndElement: {
                TXMLNode done = std::move(open.top());
                open.pop();
                if (open.empty()) root = std::move(done);
                else open.top().ChildNodes.push_back(std::move(done));
                break;
            }
            case QXmlStreamReader::Characters:
                if (!open.empty()) open.top().ChildNodes.push_back({.IsText = true, .Text = Utf8(reader.text())});
                break;
            default: break;
        }
    }
    if (reader.hasError()) Refuse(reader, reader.errorString().toStdString());
    return std::make_shared<const IXMLDocument>(std::move(root));
}
