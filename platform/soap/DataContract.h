#pragma once

// The data-contract family: a binding states each type once, and the class,
// its fields, accessors, ownership and its description for the runtime come
// from that statement.

/*
   A contract is stated by the list of its elements in wire order, one row
   each, and one line naming the class, its XML type name and its namespace:

     #define ELEMENTS_Localidade(OPT, REQ)                \
         OPT(Codigo,          xs_int,    xoNone)         \
         OPT(CodigoIntegracao, xs_string, xoNillable)    \
         OPT(Pais,            Pais,      xoNillable)
     DECLARE_CONTRACT(Localidade, "Localidade", Dominio_ObjetosDeValor)

   OPT rows are optional elements (sent when set: field, specified flag and
   stored test); REQ rows are always sent (field only). The type is a type
   word (xs_string, xs_int, xs_long, xs_SmallInt, xs_Byte, xs_boolean,
   xs_double, xs_dateTime, xs_decimal, xs_anyType, xs_XMLDocument) or a
   declared contract, array or enumeration; the last column holds the marks
   besides optional. A contract referred to before its own statement is
   forward-declared with `class Name;`. DECLARE_CONTRACT also declares the
   element class `<Name>_Element`; DECLARE_TYPE_CLASS declares a contract
   without one. One source file of the binding says DEFINE_CONTRACT(Name)
   (DEFINE_TYPE_CLASS(Name)) once for each contract, after including every
   header its elements refer to.

   Arrays, enumerations and named text types are one line each:

     DECLARE_ARRAY_OF_CONTRACTS(ArrayOfLote, Dominio_ObjetosDeValor_Embarcador_NFe, Lote, "Lote")
     DECLARE_NAMED_ARRAY_OF_CONTRACTS(responseTO, "responseTO", PamCard, fieldTO, "fields")
     DECLARE_ARRAY_OF_CONTRACTS_WITHOUT_ITEM_NAME(ArrayOfItem, Ravex, Item, "Item")
     DECLARE_ARRAY(ArrayOfint, SerializationArrays, xs_int, "int")
     DECLARE_ENUMERATION(TipoFilial, "TipoFilial", Dominio_..._Enumeradores, Filial, Matriz, Agencia)
     DECLARE_TEXT_TYPE(ObterDadosNFeResult, "ObterDadosNFeResult", ServiceDefault)

   An array's item name is the name of its item elements, which the holders
   of the array register for their element (as "[ArrayItemName=...]"),
   unless the array is declared without item name.

   The names of the C++ types are the names the binding gives its types, with
   "_" where a qualified name has a dot (Embarcador.CTe.CTe: Embarcador_CTe_CTe).
*/

#include "platform/rtl/Variant.h"
#include "platform/soap/Remotable.h"
#include "platform/soap/TypInfo.h"
#include "platform/soap/XMLDocument.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// ------------------------------------------------------------ type words

using xs_string = std::string;
using xs_int = std::int32_t;
using xs_long = std::int64_t;
using xs_SmallInt = std::int16_t;
using xs_Byte = std::uint8_t;
using xs_boolean = bool;
using xs_double = double;
using xs_dateTime = TXSDateTime;
using xs_decimal = TXSDecimal;
using xs_anyType = Variant;
using xs_XMLDocument = IXMLDocument;

// The field that holds an element of type T: an owned object for contracts
// and the dateTime and decimal value objects, the value itself otherwise.
template <class T> struct TXSField { using type = T*; };
template <class T>
requires std::is_enum_v<T>
struct TXSField<T> {
    using type = T;
};
template <> struct TXSField<xs_string> { using type = xs_string; };
template <> struct TXSField<xs_int> { using type = xs_int; };
template <> struct TXSField<xs_long> { using type = xs_long; };
template <> struct TXSField<xs_SmallInt> { using type = xs_SmallInt; };
template <> struct TXSField<xs_Byte> { using type = xs_Byte; };
template <> struct TXSField<xs_boolean> { using type = xs_boolean; };
template <> struct TXSField<xs_double> { using type = xs_double; };
template <> struct TXSField<xs_anyType> { using type = xs_anyType; };
template <> struct TXSField<xs_XMLDocument> { using type = TXMLDocumentRef; };
template <class T> using XSField = typename TXSField<T>::type;

// The runtime description of type T.
template <class T> struct TXSTypeOf { static constexpr const TTypeInfo* Info = &T::TypeInfo; };
template <> struct TXSTypeOf<xs_string> { static constexpr const TTypeInfo* Info = &XSString; };
template <> struct TXSTypeOf<xs_int> { static constexpr const TTypeInfo* Info = &XSInt; };
template <> struct TXSTypeOf<xs_long> { static constexpr const TTypeInfo* Info = &XSLong; };
template <> struct TXSTypeOf<xs_SmallInt> { static constexpr const TTypeInfo* Info = &XSSmallInt; };
template <> struct TXSTypeOf<xs_Byte> { static constexpr const TTypeInfo* Info = &XSByte; };
template <> struct TXSTypeOf<xs_boolean> { static constexpr const TTypeInfo* Info = &XSBoolean; };
template <> struct TXSTypeOf<xs_double> { static constexpr const TTypeInfo* Info = &XSDouble; };
template <> struct TXSTypeOf<xs_anyType> { static constexpr const TTypeInfo* Info = &XSAnyType; };
template <> struct TXSTypeOf<xs_XMLDocument> { static constexpr const TTypeInfo* Info = &XSXMLDocument; };

// ------------------------------------------------------------ values for writers

PLATFORM_API TXSValue XSValue(const std::string& value);
PLATFORM_API TXSValue XSValue(std::int64_t value);
PLATFORM_API TXSValue XSValue(bool value);
PLATFORM_API TXSValue XSValue(double value);
PLATFORM_API TXSValue XSValue(const Variant& value);
PLATFORM_API TXSValue XSValue(const TXSDateTime* value);
PLATFORM_API TXSValue XSValue(const TXSDecimal* value);
PLATFORM_API TXSValue XSNested(const TRemotable* value);
PLATFORM_API TXSValue XSValue(const TXMLDocumentRef& document);
inline TXSValue XSValue(std::int32_t value) { return XSValue(std::int64_t{value}); }
inline TXSValue XSValue(std::int16_t value) { return XSValue(std::int64_t{value}); }
inline TXSValue XSValue(std::uint8_t value) { return XSValue(std::int64_t{value}); }
inline TXSValue XSValue(TXSDateTime* value) { return XSValue(static_cast<const TXSDateTime*>(value)); }
inline TXSValue XSValue(TXSDecimal* value) { return XSValue(static_cast<const TXSDecimal*>(value)); }

template <class E>
requires std::is_enum_v<E> TXSValue XSValue(E value) {
    return XSValue(std::string(TXSTypeOf<E>::Info->Values[static_cast<std::size_t>(value)]));
}

template <class T>
requires std::is_base_of_v<TRemotable, T> TXSValue XSValue(T* value) { return XSNested(value); }

template <class T> TXSValue XSValue(const std::vector<T>& items) {
    TXSValue array{.Shape = TXSValue::Array};
    for (const T& item : items) array.Items.push_back(XSValue(item));
    return array;
}

// ------------------------------------------------------------ ownership

// Frees the items of an array of contracts; nothing for other elements.
template <class F> void XSReleaseItems(F& field) {
    if constexpr (requires { field.FreeItems(); }) field.FreeItems();
}

// Frees the object of an object-valued element, or releases the reference to
// the document of an XML-document element, clearing the field first.
template <class F> void XSReleaseObject(F& field) {
    if constexpr (std::is_pointer_v<F>) delete std::exchange(field, nullptr);
    if constexpr (std::is_same_v<F, TXMLDocumentRef>) std::exchange(field, nullptr).reset();
}

// ------------------------------------------------------------ arrays

template <class Item> struct TArrayOfContracts : std::vector<Item*> {
    using std::vector<Item*>::vector;

    // Frees every present item, its slot cleared first, then empties the array.
    void FreeItems() {
        for (Item*& slot : *this) delete std::exchange(slot, nullptr);
        this->clear();
    }
};

template <class Item> struct TArrayOfValues : std::vector<XSField<Item>> { using std::vector<XSField<Item>>::vector; };

#define DC_ARRAY(ArrayName, Base, Ns, Item, XmlText, ItemXml, NamesItems, ItemInfo, ContractName) \
    struct ArrayName : Base<Item> {                                                               \
        using Base<Item>::Base;                                                                   \
        static constexpr TTypeInfo TypeInfo{.Kind = TTypeKind::Array,                             \
                                            .Name = #ArrayName,                                   \
                                            .XmlName = XmlText,                                   \
                                            .Namespace = &Ns,                                     \
                                            .ItemType = ItemInfo,                                 \
                                            .ItemContractName = ContractName,                     \
                                            .ItemXmlName = ItemXml,                               \
                                            .RegistersItemName = NamesItems};                     \
    };                                                                                            \
    template <> struct TXSField<ArrayName> { using type = ArrayName; };

// An array of contracts; the holder of the array owns its items.
#define DECLARE_ARRAY_OF_CONTRACTS(ArrayName, Ns, Item, ItemXml) \
    class Item;                                                  \
    DC_ARRAY(ArrayName, TArrayOfContracts, Ns, Item, "ArrayOf" ItemXml, ItemXml, true, nullptr, #Item)

// An array of contracts whose XML name and item name are its own.
#define DECLARE_NAMED_ARRAY_OF_CONTRACTS(ArrayName, XmlNameText, Ns, Item, ItemName) \
    class Item;                                                                      \
    DC_ARRAY(ArrayName, TArrayOfContracts, Ns, Item, XmlNameText, ItemName, true, nullptr, #Item)

// An array of contracts for whose holders no item name is registered; a
// writer names the items after their type.
#define DECLARE_ARRAY_OF_CONTRACTS_WITHOUT_ITEM_NAME(ArrayName, Ns, Item, ItemXml) \
    class Item;                                                                    \
    DC_ARRAY(ArrayName, TArrayOfContracts, Ns, Item, "ArrayOf" ItemXml, ItemXml, false, nullptr, #Item)

// An array of plain values: a type word or an enumeration.
#define DECLARE_ARRAY(ArrayName, Ns, Item, ItemXml) \
    DC_ARRAY(ArrayName, TArrayOfValues, Ns, Item, "ArrayOf" ItemXml, ItemXml, true, TXSTypeOf<Item>::Info, {})

// ------------------------------------------------------------ named text types

// A text type of its own, registered under its own XML name.
#define DECLARE_TEXT_TYPE(TextType, XmlNameText, Ns)                                                 \
    struct TextType : xs_string {                                                                    \
        using xs_string::xs_string;                                                                  \
        static constexpr TTypeInfo TypeInfo{                                                         \
            .Kind = TTypeKind::Scalar, .Name = #TextType, .XmlName = XmlNameText, .Namespace = &Ns}; \
    };

// ------------------------------------------------------------ enumerations

namespace xs_detail {

constexpr std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

constexpr std::size_t CountNames(std::string_view list) {
    std::size_t count = 1;
    for (char c : list) count += c == ',';
    return count;
}

// "Nao, Sim, Todos" as {"Nao", "Sim", "Todos"}.
template <std::size_t N> constexpr std::array<std::string_view, N> SplitNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t comma = list.find(',');
        names[i] = Trimmed(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return names;
}

}  // namespace xs_detail

// Values in order; each value's name on the wire is its identifier, letter for letter.
#define DECLARE_ENUMERATION(Enum, XmlNameText, Ns, ...)                                                             \
    enum class Enum : std::uint8_t { __VA_ARGS__ };                                                                 \
    inline constexpr auto Enum##_Values = xs_detail::SplitNames<xs_detail::CountNames(#__VA_ARGS__)>(#__VA_ARGS__); \
    inline constexpr TTypeInfo Enum##_TypeInfo{.Kind = TTypeKind::Enumeration,                                      \
                                               .Name = #Enum,                                                       \
                                               .XmlName = XmlNameText,                                              \
                                               .Namespace = &Ns,                                                    \
                                               .Values = Enum##_Values};                                            \
    template <> struct TXSTypeOf<Enum> { static constexpr const TTypeInfo* Info = &Enum##_TypeInfo; };

// ------------------------------------------------------------ contracts

#define DC_ACCESSORS_OPTIONAL(Name, Type, Marks)               \
    const XSField<Type>& Get##Name() const { return F##Name; } \
    void Set##Name(XSField<Type> value) {                      \
        F##Name = std::move(value);                            \
        F##Name##_Specified = true;                            \
    }                                                          \
    bool Name##_Specified() const { return F##Name##_Specified; }

#define DC_ACCESSORS_REQUIRED(Name, Type, Marks)               \
    const XSField<Type>& Get##Name() const { return F##Name; } \
    void Set##Name(XSField<Type> value) { F##Name = std::move(value); }

#define DC_FIELDS_OPTIONAL(Name, Type, Marks) \
    XSField<Type> F##Name{};                  \
    bool F##Name##_Specified = false;

#define DC_FIELDS_REQUIRED(Name, Type, Marks) XSField<Type> F##Name{};

#define DECLARE_TYPE_CLASS(Cls, XmlNameText, Ns)                                     \
    class Cls : public TRemotable {                                                  \
    public:                                                                          \
        Cls() = default;                                                             \
        ~Cls() override;                                                             \
        const TTypeInfo& ClassInfo() const override;                                 \
        static const TTypeInfo TypeInfo;                                             \
        ELEMENTS_##Cls(DC_ACCESSORS_OPTIONAL, DC_ACCESSORS_REQUIRED)                 \
                                                                                     \
            protected : static constexpr std::string_view ThisXmlName = XmlNameText; \
        static constexpr const TXSNamespace& ThisNamespace = Ns;                     \
        static const TElementInfo ElementInfos[];                                    \
                                                                                     \
    private:                                                                         \
        using ThisContract = Cls;                                                    \
        ELEMENTS_##Cls(DC_FIELDS_OPTIONAL, DC_FIELDS_REQUIRED)                       \
    };

#define DECLARE_CONTRACT(Cls, XmlNameText, Ns)       \
    DECLARE_TYPE_CLASS(Cls, XmlNameText, Ns)         \
    class Cls##_Element : public Cls {               \
    public:                                          \
        const TTypeInfo& ClassInfo() const override; \
        static const TTypeInfo TypeInfo;             \
    };

#define DC_ELEMENT_OPTIONAL(Name, Type, Marks)                                                    \
    {#Name, TXSTypeOf<Type>::Info, std::uint8_t(xoOptional | (Marks)),                            \
     [](const TRemotable& c) { return static_cast<const ThisContract&>(c).F##Name##_Specified; }, \
     [](const TRemotable& c) { return XSValue(static_cast<const ThisContract&>(c).F##Name); }},

#define DC_ELEMENT_REQUIRED(Name, Type, Marks)                                                  \
    {#Name, TXSTypeOf<Type>::Info, std::uint8_t(Marks), [](const TRemotable&) { return true; }, \
     [](const TRemotable& c) { return XSValue(static_cast<const ThisContract&>(c).F##Name); }},

#define DC_RELEASE_ITEMS(Name, Type, Marks) XSReleaseItems(F##Name);
#define DC_RELEASE_OBJECT(Name, Type, Marks) XSReleaseObject(F##Name);

// Arrays of contracts first, each in declaration order, then the other
// objects in declaration order, then the base.
#define DEFINE_TYPE_CLASS(Cls)                                                                                     \
    Cls::~Cls() {                                                                                                  \
        ELEMENTS_##Cls(DC_RELEASE_ITEMS, DC_RELEASE_ITEMS) ELEMENTS_##Cls(DC_RELEASE_OBJECT, DC_RELEASE_OBJECT)    \
    }                                                                                                              \
    constinit const TElementInfo Cls::ElementInfos[] = {ELEMENTS_##Cls(DC_ELEMENT_OPTIONAL, DC_ELEMENT_REQUIRED)}; \
    constinit const TTypeInfo Cls::TypeInfo{.Kind = TTypeKind::Contract,                                           \
                                            .Name = #Cls,                                                          \
                                            .XmlName = ThisXmlName,                                                \
                                            .Namespace = &ThisNamespace,                                           \
                                            .Elements = ElementInfos};                                             \
    const TTypeInfo& Cls::ClassInfo() const { return TypeInfo; }

#define DEFINE_CONTRACT(Cls)                                                           \
    DEFINE_TYPE_CLASS(Cls)                                                             \
    constinit const TTypeInfo Cls##_Element::TypeInfo{.Kind = TTypeKind::ElementClass, \
                                                      .Name = #Cls "_Element",         \
                                                      .XmlName = ThisXmlName,          \
                                                      .Namespace = &ThisNamespace,     \
                                                      .Elements = ElementInfos,        \
                                                      .Parent = &Cls::TypeInfo};       \
    const TTypeInfo& Cls##_Element::ClassInfo() const { return TypeInfo; }

// The description of a declared type, for the binding's ordered registration lists.
template <class T> constexpr const TTypeInfo* TypeInfoOf() { return TXSTypeOf<T>::Info; }
