#pragma once

// The platform's XML document: a parsed document that its holders share by
// counted reference, the document going with its last reference. A data
// contract holds one reference per XML-document element.

#include "platform/rtl/Platform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/soap/TypInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Text that is no well-formed document; the message gives line, column and reason.
class PLATFORM_API EDOMParseError : public Exception {
public:
    using Exception::Exception;
};

struct TXMLAttribute {
    std::string Name;  // as written, prefix included ("xmlns:xs", "minOccurs")
    std::string Value;
};

// An element, or a run of character data (IsText) inside one.
struct TXMLNode {
    bool IsText = false;
    std::string NodeName{};                   // element: as written, prefix included
    std::string NamespaceURI{};               // element
    std::vector<TXMLAttribute> Attributes{};  // element: namespace declarations first, in document order
    std::vector<TXMLNode> ChildNodes{};       // element
    std::string Text{};                       // character data
};

class PLATFORM_API IXMLDocument {
public:
    explicit IXMLDocument(TXMLNode documentElement) : documentElement_(std::move(documentElement)) {}

    const TXMLNode& DocumentElement() const { return documentElement_; }

    // The document element as XML text, without XML declaration; names,
    // prefixes and character data as parsed.
    std::string XML() const;

private:
    TXMLNode documentElement_;
};

using TXMLDocumentRef = std::shared_ptr<const IXMLDocument>;

// Parses a whole document (UTF-8 unless its declaration names another
// encoding). Comments and processing instructions are not kept; a document
// type declaration is refused, so no entity of the text can reach outside it.
PLATFORM_API TXMLDocumentRef LoadXMLData(std::string_view xml);

// The type word of XML-document elements.
PLATFORM_API extern const TTypeInfo XSXMLDocument;
