// A data contract's values and its writing as XML elements in wire order.

#include "platform/soap/XSWriter.h"

#include "platform/soap/DataContract.h"
#include "platform/soap/InvokeRegistry.h"

#include <charconv>
#include <cmath>

// ------------------------------------------------------------ values

TXSValue XSValue(const std::string& value) { return {.Shape = TXSValue::Text, .Content = value}; }

TXSValue XSValue(std::int64_t value) { return XSValue(std::to_string(value)); }

TXSValue XSValue(bool value) { return XSValue(std::string(value ? "true" : "false")); }

TXSValue XSValue(double value) {
    if (std::isnan(value)) return XSValue(std::string("NaN"));
    if (std::isinf(value)) return XSValue(std::string(value < 0 ? "-INF" : "INF"));
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return XSValue(std::string(text, result.ptr));
}

TXSValue XSValue(const Variant& value) {
    switch (value.Type()) {
        case varEmpty:
        case varNull: return {};
        case varBoolean: return XSValue(value.AsBoolean());
        case varInteger: return XSValue(value.AsInteger());
        case varDouble:
        case varDate: return XSValue(value.AsFloat());
        case varString: return XSValue(value.AsString());
    }
    return {};
}

TXSValue XSValue(const TXSDateTime* value) { return value ? XSValue(value->NativeToXS()) : TXSValue{}; }

TXSValue XSValue(const TXSDecimal* value) { return value ? XSValue(value->NativeToXS()) : TXSValue{}; }

TXSValue XSNested(const TRemotable* value) {
    return value ? TXSValue{.Shape = TXSValue::Object, .Nested = value} : TXSValue{};
}

TXSValue XSValue(const TXMLDocumentRef& document) {
    return document ? TXSValue{.Shape = TXSValue::Markup, .Content = document->XML()} : TXSValue{};
}

// ------------------------------------------------------------ writer

namespace {

constexpr std::string_view InstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";

std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

const TTypeInfo& ContractOf(const TRemotable& object) {
    const TTypeInfo& info = object.ClassInfo();
    return info.Parent ? *info.Parent : info;
}

// The start of an element in namespace `uri` inside one whose default namespace is `scope`.
std::string StartTag(std::string_view name, const std::string& uri, const std::string& scope) {
    return "<" + std::string(name) + (uri == scope ? "" : " xmlns=\"" + Escaped(uri) + "\"");
}

class TWriter {
public:
    std::string Text;

    void Value(std::string_view name, const std::string& uri, const std::string& scope, const TXSValue& value,
               bool nillable) {
        const std::string open = StartTag(name, uri, scope);
        switch (value.Shape) {
            case TXSValue::Text: Text += open + ">" + Escaped(value.Content) + "</" + std::string(name) + ">"; break;
            case TXSValue::Absent:
                Text += open + (nillable ? " xmlns:i=\"" + std::string(InstanceNamespace) + "\" i:nil=\"true\"" : "") +
                        "/>";
                break;
            case TXSValue::Object:
                Text += open + ">";
                Elements(*value.Nested, uri);
                Text += "</" + std::string(name) + ">";
                break;
            case TXSValue::Markup: Text += open + ">" + value.Content + "</" + std::string(name) + ">"; break;
            case TXSValue::Array: break;  // an array is its holder's element: see Array()
        }
    }

    void Elements(const TRemotable& contract, const std::string& scope) {
        const TTypeInfo& info = contract.ClassInfo();
        const std::string uri = info.Namespace->URI();
        for (const TElementInfo& element : info.Elements) {
            if (!element.Stored(contract)) continue;
            const std::string elementURI = element.Marks & xoUnqualified ? std::string() : uri;
            const TXSValue value = element.Read(contract);
            if (value.Shape == TXSValue::Array) Array(ContractOf(contract), element, elementURI, scope, value);
            else if (value.Shape == TXSValue::Markup && (element.Marks & xoReference))
                Text += value.Content;  // the document's element is the referenced global element
            else Value(element.Name, elementURI, scope, value, element.Marks & xoNillable);
        }
    }

private:
    static std::string ItemName(const TTypeInfo& contract, const TElementInfo& element) {
        const std::string option = RemClassRegistry().GetExternalPropName(contract, element.Name);
        return OptionValue(option, "ArrayItemName").value_or(std::string(element.Type->ItemXmlName));
    }

    void Array(const TTypeInfo& contract, const TElementInfo& element, const std::string& uri, const std::string& scope,
               const TXSValue& array) {
        const std::string item = ItemName(contract, element);
        const std::string itemURI = element.Type->Namespace->URI();
        if (element.Marks & xoUnbounded) {
            for (const TXSValue& value : array.Items) Value(item, uri, scope, value, true);
            return;
        }
        Text += StartTag(element.Name, uri, scope) + ">";
        for (const TXSValue& value : array.Items) Value(item, itemURI, uri, value, true);
        Text += "</" + std::string(element.Name) + ">";
    }
};

}  // namespace

std::string ContractToXML(const TRemotable& contract, std::string_view elementName, std::string_view elementURI) {
    TWriter writer;
    writer.Value(elementName, std::string(elementURI), std::string(), XSNested(&contract), false);
    return writer.Text;
}
