// The port-type and remotable-type registries, their look-ups and the
// options of their entries.

#include "platform/soap/InvokeRegistry.h"

#include "platform/soap/Remotable.h"

#include <algorithm>

namespace {

bool SameText(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// Port types, operations and parameters are named without regard to case.
template <class Entries> auto* FindNamed(Entries& entries, std::string_view name) {
    auto found = std::ranges::find_if(entries, [name](const auto& e) { return SameText(e.Name, name); });
    return found == entries.end() ? nullptr : &*found;
}

TElementDescription Describe(const TElementInfo& element) {
    return {std::string(element.Name), std::string(element.Type->Name), element.Marks};
}

TOperationDescription Describe(const TMethodInfo& method) {
    TOperationDescription operation{.Name = std::string(method.Name),
                                    .ResultTypeName = method.Result ? std::string(method.Result->Name) : ""};
    for (const TParamInfo& param : method.Params)
        operation.Params.push_back({std::string(param.Name), std::string(param.Type->Name), param.Mode});
    return operation;
}

// Both registries live together and come into being on the first request for either.
struct TRegistries {
    TInvokableClassRegistry Invokable;
    TRemotableClassRegistry Remotable;
};

TRegistries& Registries() {
    static TRegistries registries;
    return registries;
}

}  // namespace

std::optional<std::string> OptionValue(std::string_view optionText, std::string_view attribute) {
    const std::string key = std::string(attribute) + "=\"";
    for (std::size_t at = optionText.find(key); at != std::string_view::npos; at = optionText.find(key, at + 1)) {
        const bool startsName =
            at == 0 || optionText[at - 1] == '[' || optionText[at - 1] == ' ' || optionText[at - 1] == ',';
        if (!startsName) continue;
        const std::size_t begin = at + key.size();
        const std::size_t end = optionText.find('"', begin);
        if (end == std::string_view::npos) return std::nullopt;
        return std::string(optionText.substr(begin, end - begin));
    }
    return std::nullopt;
}

// ------------------------------------------------------------ InvRegistry

void TInvokableClassRegistry::RegisterInterface(const TInterfaceInfo& info, std::string_view nameSpace,
                                                std::string_view wsdlEncoding, std::string_view doc,
                                                std::string_view extName) {
    std::lock_guard guard(lock_);
    if (FindNamed(entries_, info.Name)) return;
    TInterfaceEntry entry{.Name = std::string(info.Name),
                          .Guid = std::string(info.Guid),
                          .Namespace = std::string(nameSpace),
                          .WSDLEncoding = std::string(wsdlEncoding),
                          .Documentation = std::string(doc),
                          .ExternalName = std::string(extName)};
    entry.Options |= 1u << ioHasNamespace;
    for (const TMethodInfo& method : info.Methods) {
        entry.Operations.emplace_back(method.Name);
        entry.Signatures.push_back(Describe(method));
    }
    entries_.push_back(std::move(entry));
}

void TInvokableClassRegistry::RegisterDefaultSOAPAction(const TInterfaceInfo& info,
                                                        std::string_view defaultSOAPAction) {
    std::lock_guard guard(lock_);
    if (TInterfaceEntry* entry = FindNamed(entries_, info.Name)) {
        entry->DefaultSOAPAction = defaultSOAPAction;
        entry->Options |= 1u << ioHasDefaultSOAPAction;
    }
}

void TInvokableClassRegistry::RegisterInvokeOptions(const TInterfaceInfo& info, TIntfInvokeOption option) {
    std::lock_guard guard(lock_);
    if (TInterfaceEntry* entry = FindNamed(entries_, info.Name)) entry->Options |= 1u << option;
}

void TInvokableClassRegistry::RegisterMethodInfo(const TInterfaceInfo& info, std::string_view internalName,
                                                 std::string_view externalName, std::string_view options,
                                                 std::uint8_t flags) {
    std::lock_guard guard(lock_);
    TInterfaceEntry* entry = FindNamed(entries_, info.Name);
    if (!entry) return;
    TMethodEntry* method = FindNamed(entry->Methods, internalName);
    if (!method) method = &entry->Methods.emplace_back(TMethodEntry{.Name = std::string(internalName)});
    method->Name = internalName;
    method->ExternalName = externalName;
    method->Options = options;
    method->Flags = flags;
}

void TInvokableClassRegistry::RegisterParamInfo(const TInterfaceInfo& info, std::string_view methodName,
                                                std::string_view internalParamName, std::string_view externalParamName,
                                                std::string_view options, std::uint8_t flags) {
    std::lock_guard guard(lock_);
    TInterfaceEntry* entry = FindNamed(entries_, info.Name);
    if (!entry) return;
    TMethodEntry* method = FindNamed(entry->Methods, methodName);
    if (!method) method = &entry->Methods.emplace_back(TMethodEntry{.Name = std::string(methodName)});
    TParamEntry* param = FindNamed(method->Params, internalParamName);
    if (!param) param = &method->Params.emplace_back(TParamEntry{.Name = std::string(internalParamName)});
    param->ExternalName = externalParamName;
    param->Options = options;
    param->Flags |= flags;
}

std::string TInvokableClassRegistry::GetActionURIOfInfo(const TInterfaceInfo& info, std::string_view methodName) const {
    static constexpr std::string_view placeholder = "%operationName%";
    std::lock_guard guard(lock_);
    const TInterfaceEntry* entry = FindNamed(entries_, info.Name);
    if (!entry) return {};
    std::string action = entry->DefaultSOAPAction;
    if (std::size_t at = action.find(placeholder); at != std::string::npos)
        action.replace(at, placeholder.size(), methodName);
    return action;
}

std::optional<TInterfaceEntry> TInvokableClassRegistry::FindInterface(std::string_view name) const {
    std::lock_guard guard(lock_);
    const TInterfaceEntry* entry = FindNamed(entries_, name);
    if (!entry) return std::nullopt;
    return *entry;
}

std::vector<TInterfaceEntry> TInvokableClassRegistry::Entries() const {
    std::lock_guard guard(lock_);
    return entries_;
}

// ------------------------------------------------------- RemClassRegistry

// Types are named exactly.
TRemRegEntry* TRemotableClassRegistry::Find(std::string_view name) {
    auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : &entries_[found->second];
}

const TRemRegEntry* TRemotableClassRegistry::Find(std::string_view name) const {
    auto found = positions_.find(name);
    return found == positions_.end() ? nullptr : &entries_[found->second];
}

TRemotableClassRegistry::TRemotableClassRegistry() {
    const std::string uri = XMLSchemaNamespace.URI();
    for (const TTypeInfo* type : {&XSString, &XSInt, &XSLong, &XSSmallInt, &XSByte, &XSBoolean, &XSDouble, &XSAnyType,
                                  &TXSDateTime::TypeInfo, &TXSDecimal::TypeInfo})
        Add(*type, uri, type->Name, type->XmlName == type->Name ? "" : type->XmlName, true, ocDefault, true);
}

void TRemotableClassRegistry::Add(const TTypeInfo& type, std::string_view uri, std::string_view name,
                                  std::string_view extName, bool isScalar, TObjectMultiRef multiRefOpt, bool isClass) {
    if (!positions_.try_emplace(std::string(name), entries_.size()).second) return;
    TRemRegEntry entry{.Type = &type,
                       .Kind = type.Kind,
                       .URI = std::string(uri),
                       .Name = std::string(name),
                       .ExtName = std::string(extName),
                       .IsScalar = isScalar,
                       .MultiRefOpt = multiRefOpt,
                       .IsClass = isClass,
                       .ParentName = type.Parent ? std::string(type.Parent->Name) : std::string(),
                       .ItemTypeName = std::string(type.ItemTypeName())};
    for (const TElementInfo& element : type.Elements) entry.Elements.push_back(Describe(element));
    entry.Values.assign(type.Values.begin(), type.Values.end());
    entries_.push_back(std::move(entry));
}

void TRemotableClassRegistry::RegisterXSClass(const TTypeInfo& aClass, std::string_view uri, std::string_view name,
                                              std::string_view extName, bool isScalar, TObjectMultiRef multiRefOpt) {
    std::lock_guard guard(lock_);
    Add(aClass, uri, name, extName, isScalar, multiRefOpt, true);
}

void TRemotableClassRegistry::RegisterXSInfo(const TTypeInfo& info, std::string_view uri, std::string_view name,
                                             std::string_view extName) {
    std::lock_guard guard(lock_);
    Add(info, uri, name, extName, false, ocDefault, false);
}

void TRemotableClassRegistry::RegisterExternalPropName(const TTypeInfo& info, std::string_view internalName,
                                                       std::string_view externalName) {
    std::lock_guard guard(lock_);
    TRemRegEntry* entry = Find(info.Name);
    if (!entry) return;
    auto& names = entry->ExternalPropNames;
    if (std::ranges::find(names, internalName, &TExternalPropName::InternalName) != names.end()) return;
    names.push_back({std::string(internalName), std::string(externalName)});
}

const TTypeInfo* TRemotableClassRegistry::FindType(std::string_view uri, std::string_view xmlName) const {
    std::lock_guard guard(lock_);
    auto found =
        std::ranges::find_if(entries_, [&](const TRemRegEntry& e) { return e.URI == uri && e.XmlName() == xmlName; });
    return found == entries_.end() ? nullptr : found->Type;
}

std::string TRemotableClassRegistry::GetExternalPropName(const TTypeInfo& info, std::string_view internalName) const {
    std::lock_guard guard(lock_);
    const TRemRegEntry* entry = Find(info.Name);
    if (!entry) return {};
    auto found = std::ranges::find(entry->ExternalPropNames, internalName, &TExternalPropName::InternalName);
    return found == entry->ExternalPropNames.end() ? std::string() : found->ExternalName;
}

std::optional<TRemRegEntry> TRemotableClassRegistry::FindEntry(std::string_view name) const {
    std::lock_guard guard(lock_);
    const TRemRegEntry* entry = Find(name);
    if (!entry) return std::nullopt;
    return *entry;
}

std::vector<TRemRegEntry> TRemotableClassRegistry::Entries() const {
    std::lock_guard guard(lock_);
    return entries_;
}

TInvokableClassRegistry& InvRegistry() { return Registries().Invokable; }
TRemotableClassRegistry& RemClassRegistry() { return Registries().Remotable; }
