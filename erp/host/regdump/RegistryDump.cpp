// The registries and data maps written out as JSON, in registration order.

#include "erp/host/regdump/RegistryDump.h"

#include "platform/rtl/JsonText.h"
#include "platform/soap/DataMaps.h"
#include "platform/soap/InvokeRegistry.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Writes JSON with two-space indentation; keys keep the order written.
class TJsonWriter {
public:
    explicit TJsonWriter(std::ostream& out) : out_(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }

    void Key(std::string_view key) {
        Separate();
        String(key);
        out_ << ": ";
        keyed_ = true;
    }
    void Value(std::string_view text) {
        Separate();
        String(text);
    }
    void Strings(const std::vector<std::string>& texts) {
        BeginArray();
        for (const std::string& text : texts) Value(text);
        EndArray();
    }
    void Field(std::string_view key, std::string_view text) {
        Key(key);
        Value(text);
    }
    void Field(std::string_view key, const std::vector<std::string>& texts) {
        Key(key);
        Strings(texts);
    }

private:
    void Open(char bracket) {
        Separate();
        out_ << bracket;
        first_.push_back(true);
    }
    void Close(char bracket) {
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty) Newline();
        out_ << bracket;
    }
    // Starts a value: after a key on the same line, else on a line of its own.
    void Separate() {
        if (keyed_) {
            keyed_ = false;
            return;
        }
        if (first_.empty()) return;
        if (!first_.back()) out_ << ',';
        first_.back() = false;
        Newline();
    }
    void Newline() { out_ << '\n' << std::string(2 * first_.size(), ' '); }
    void String(std::string_view text) {
        std::string quoted;
        AppendJsonString(quoted, text);
        out_ << quoted;
    }

    std::ostream& out_;
    std::vector<bool> first_;
    bool keyed_ = false;
};

std::vector<std::string> MarkNames(std::uint8_t marks) {
    static constexpr std::array<std::pair<std::uint8_t, std::string_view>, 5> names{{{xoOptional, "optional"},
                                                                                     {xoUnbounded, "unbounded"},
                                                                                     {xoNillable, "nillable"},
                                                                                     {xoUnqualified, "unqualified"},
                                                                                     {xoReference, "reference"}}};
    std::vector<std::string> result;
    for (const auto& [mark, name] : names)
        if (marks & mark) result.emplace_back(name);
    return result;
}

std::vector<std::string> OptionNames(const TInterfaceEntry& entry) {
    static constexpr std::array<std::pair<TIntfInvokeOption, std::string_view>, 4> names{
        {{ioDocument, "ioDocument"},
         {ioLiteral, "ioLiteral"},
         {ioHasDefaultSOAPAction, "ioHasDefaultSOAPAction"},
         {ioHasNamespace, "ioHasNamespace"}}};
    std::vector<std::string> result;
    for (const auto& [option, name] : names)
        if (entry.HasOption(option)) result.emplace_back(name);
    return result;
}

std::string_view KindName(TTypeKind kind) {
    switch (kind) {
        case TTypeKind::Scalar: return "scalar";
        case TTypeKind::Enumeration: return "enumeration";
        case TTypeKind::Array: return "array";
        case TTypeKind::Contract: return "contract";
        case TTypeKind::ElementClass: return "element class";
    }
    return "";
}

std::string_view ModeName(TParamMode mode) {
    switch (mode) {
        case TParamMode::In: return "in";
        case TParamMode::InReference: return "in by reference";
        case TParamMode::InOut: return "in/out";
        case TParamMode::Out: return "out";
    }
    return "";
}

void WriteSignature(TJsonWriter& json, const TOperationDescription& operation) {
    json.BeginObject();
    json.Field("name", operation.Name);
    json.Key("parameters");
    json.BeginArray();
    for (const TParamDescription& param : operation.Params) {
        json.BeginObject();
        json.Field("name", param.Name);
        json.Field("type", param.TypeName);
        json.Field("mode", ModeName(param.Mode));
        json.EndObject();
    }
    json.EndArray();
    json.Field("result", operation.ResultTypeName);
    json.EndObject();
}

void WriteParam(TJsonWriter& json, const TParamEntry& param) {
    json.BeginObject();
    json.Field("name", param.Name);
    json.Field("externalName", param.ExternalName);
    json.Field("options", param.Options);
    json.Field("flags", MarkNames(param.Flags));
    json.EndObject();
}

void WriteMethod(TJsonWriter& json, const TMethodEntry& method) {
    json.BeginObject();
    json.Field("name", method.Name);
    json.Field("externalName", method.ExternalName);
    json.Field("returnName", OptionValue(method.Options, "ReturnName").value_or(""));
    json.Field("flags", MarkNames(method.Flags));
    json.Key("parameters");
    json.BeginArray();
    for (const TParamEntry& param : method.Params) WriteParam(json, param);
    json.EndArray();
    json.EndObject();
}

void WriteInterface(TJsonWriter& json, const TInterfaceEntry& entry) {
    json.BeginObject();
    json.Field("name", entry.Name);
    json.Field("guid", entry.Guid);
    json.Field("namespace", entry.Namespace);
    json.Field("wsdlEncoding", entry.WSDLEncoding);
    json.Field("externalName", entry.ExternalName);
    json.Field("defaultSOAPAction", entry.DefaultSOAPAction);
    json.Field("options", OptionNames(entry));
    json.Field("declaredOperations", entry.Operations);
    json.Key("signatures");
    json.BeginArray();
    for (const TOperationDescription& operation : entry.Signatures) WriteSignature(json, operation);
    json.EndArray();
    json.Key("operations");
    json.BeginArray();
    for (const TMethodEntry& method : entry.Methods) WriteMethod(json, method);
    json.EndArray();
    json.EndObject();
}

std::string ItemName(const TRemRegEntry& entry, const std::string& element) {
    for (const TExternalPropName& name : entry.ExternalPropNames)
        if (name.InternalName == element) return OptionValue(name.ExternalName, "ArrayItemName").value_or("");
    return {};
}

void WriteElements(TJsonWriter& json, const TRemRegEntry& entry) {
    json.Key("elements");
    json.BeginArray();
    for (const TElementDescription& element : entry.Elements) {
        json.BeginObject();
        json.Field("name", element.Name);
        json.Field("type", element.TypeName);
        json.Field("marks", MarkNames(element.Marks));
        if (const std::string item = ItemName(entry, element.Name); !item.empty()) json.Field("itemName", item);
        json.EndObject();
    }
    json.EndArray();
}

void WriteType(TJsonWriter& json, const TRemRegEntry& entry) {
    json.BeginObject();
    json.Field("kind", KindName(entry.Kind));
    json.Field("name", entry.Name);
    json.Field("xmlName", entry.XmlName());
    json.Field("namespace", entry.URI);
    switch (entry.Kind) {
        case TTypeKind::Contract: WriteElements(json, entry); break;
        case TTypeKind::ElementClass: json.Field("contract", entry.ParentName); break;
        case TTypeKind::Array: json.Field("itemType", entry.ItemTypeName); break;
        case TTypeKind::Enumeration: json.Field("values", entry.Values); break;
        case TTypeKind::Scalar: break;
    }
    json.EndObject();
}

void WriteDataMap(TJsonWriter& json, const TDataMapTable& table) {
    json.BeginObject();
    json.Field("name", table.Name);
    json.Field("columns", table.Columns);
    json.Key("entries");
    json.BeginArray();
    for (const std::vector<std::string>& row : table.Rows) json.Strings(row);
    json.EndArray();
    json.EndObject();
}

}  // namespace

void WriteRegistryDump(std::ostream& out) {
    TJsonWriter json(out);
    json.BeginObject();
    json.Key("portTypes");
    json.BeginArray();
    for (const TInterfaceEntry& entry : InvRegistry().Entries()) WriteInterface(json, entry);
    json.EndArray();
    json.Key("types");
    json.BeginArray();
    for (const TRemRegEntry& entry : RemClassRegistry().Entries()) WriteType(json, entry);
    json.EndArray();
    json.Key("dataMaps");
    json.BeginArray();
    for (const TDataMapTable& table : DataMapRegistry().Tables()) WriteDataMap(json, table);
    json.EndArray();
    json.EndObject();
    out << '\n';
}
