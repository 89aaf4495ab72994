#pragma once

// The SOAP runtime's two registries: port types with their operations and
// parameters (InvRegistry), and remotable types with their namespaces, XML
// names and element options (RemClassRegistry). There is one of each per
// process, both created on the first request for either, the type registry
// holding the built-in XML Schema types from then on. Every call holds the
// registry's own lock.
//
// Entries are keyed by name and keep copies of what they describe, so that a
// registering module that is unloaded and loaded again finds its entries in
// place and adds nothing; the type-information pointer of an entry is valid
// only while the module that registered it is loaded.

#include "platform/rtl/Platform.h"
#include "platform/soap/TypInfo.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

enum TIntfInvokeOption : std::uint8_t { ioDocument, ioLiteral, ioHasDefaultSOAPAction, ioHasNamespace };
using TIntfInvokeOptions = std::uint32_t;  // a set: bit (1 << option)

enum TObjectMultiRef : std::uint8_t { ocDefault, ocMultiRef, ocNoMultiRef };

// The value of one attribute of option text such as
// [Namespace="http://x/", ArrayItemName="int"], if present.
PLATFORM_API std::optional<std::string> OptionValue(std::string_view optionText, std::string_view attribute);

struct TParamEntry {
    std::string Name{};
    std::string ExternalName{};
    std::string Options{};
    std::uint8_t Flags = 0;
};

struct TMethodEntry {
    std::string Name{};
    std::string ExternalName{};
    std::string Options{};
    std::uint8_t Flags = 0;
    std::vector<TParamEntry> Params{};  // in registration order
};

// An operation as the port type's type information declares it.
struct TParamDescription {
    std::string Name{};
    std::string TypeName{};
    TParamMode Mode = TParamMode::In;
};

struct TOperationDescription {
    std::string Name{};
    std::vector<TParamDescription> Params{};
    std::string ResultTypeName{};  // empty for an operation without result
};

struct TInterfaceEntry {
    std::string Name{};
    std::string Guid{};
    std::string Namespace{};
    std::string WSDLEncoding{};
    std::string Documentation{};
    std::string ExternalName{};
    std::string DefaultSOAPAction{};
    TIntfInvokeOptions Options = 0;
    std::vector<std::string> Operations{};            // from the type information, in declaration order
    std::vector<TOperationDescription> Signatures{};  // the same operations with parameters and result
    std::vector<TMethodEntry> Methods{};              // in registration order

    bool HasOption(TIntfInvokeOption option) const { return (Options >> option) & 1u; }
};

class PLATFORM_API TInvokableClassRegistry {
public:
    void RegisterInterface(const TInterfaceInfo& info, std::string_view nameSpace, std::string_view wsdlEncoding,
                           std::string_view doc = {}, std::string_view extName = {});
    void RegisterDefaultSOAPAction(const TInterfaceInfo& info, std::string_view defaultSOAPAction);
    void RegisterInvokeOptions(const TInterfaceInfo& info, TIntfInvokeOption option);
    void RegisterMethodInfo(const TInterfaceInfo& info, std::string_view internalName, std::string_view externalName,
                            std::string_view options, std::uint8_t flags);
    void RegisterParamInfo(const TInterfaceInfo& info, std::string_view methodName, std::string_view internalParamName,
                           std::string_view externalParamName, std::string_view options, std::uint8_t flags);

    // The default SOAP action with the operation's name put for "%operationName%".
    std::string GetActionURIOfInfo(const TInterfaceInfo& info, std::string_view methodName) const;

    std::optional<TInterfaceEntry> FindInterface(std::string_view name) const;
    std::vector<TInterfaceEntry> Entries() const;

private:
    mutable std::mutex lock_;
    std::vector<TInterfaceEntry> entries_;
};

struct TElementDescription {
    std::string Name{};
    std::string TypeName{};
    std::uint8_t Marks = 0;
};

struct TExternalPropName {
    std::string InternalName{};
    std::string ExternalName{};
};

struct TRemRegEntry {
    const TTypeInfo* Type = nullptr;
    TTypeKind Kind = TTypeKind::Scalar;
    std::string URI{};
    std::string Name{};
    std::string ExtName{};
    bool IsScalar = false;
    TObjectMultiRef MultiRefOpt = ocDefault;
    bool IsClass = false;                         // registered as a class (not as plain type information)
    std::string ParentName{};                     // element class: its contract
    std::vector<TElementDescription> Elements{};  // contract, element class: in wire order
    std::vector<std::string> Values{};            // enumeration
    std::string ItemTypeName{};                   // array: the registered name of its item type
    std::vector<TExternalPropName> ExternalPropNames{};

    const std::string& XmlName() const { return ExtName.empty() ? Name : ExtName; }
};

class PLATFORM_API TRemotableClassRegistry {
public:
    TRemotableClassRegistry();

    void RegisterXSClass(const TTypeInfo& aClass, std::string_view uri, std::string_view name,
                         std::string_view extName = {}, bool isScalar = false, TObjectMultiRef multiRefOpt = ocDefault);
    void RegisterXSInfo(const TTypeInfo& info, std::string_view uri, std::string_view name,
                        std::string_view extName = {});
    void RegisterExternalPropName(const TTypeInfo& info, std::string_view internalName, std::string_view externalName);

    // The first entry in the namespace with the XML name.
    const TTypeInfo* FindType(std::string_view uri, std::string_view xmlName) const;
    // The external name (option text) of a type's element, empty when none.
    std::string GetExternalPropName(const TTypeInfo& info, std::string_view internalName) const;

    std::optional<TRemRegEntry> FindEntry(std::string_view name) const;
    std::vector<TRemRegEntry> Entries() const;

private:
    struct TNameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    TRemRegEntry* Find(std::string_view name);
    const TRemRegEntry* Find(std::string_view name) const;
    void Add(const TTypeInfo& type, std::string_view uri, std::string_view name, std::string_view extName,
             bool isScalar, TObjectMultiRef multiRefOpt, bool isClass);

    mutable std::mutex lock_;
    std::vector<TRemRegEntry> entries_;
    // Position of each entry by name, so that a registration costs the same
    // however many types are registered already.
    std::unordered_map<std::string, std::size_t, TNameHash, std::equal_to<>> positions_;
};

PLATFORM_API TInvokableClassRegistry& InvRegistry();
PLATFORM_API TRemotableClassRegistry& RemClassRegistry();
