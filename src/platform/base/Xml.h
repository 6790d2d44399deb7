#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/ParseError.h"

namespace engine {

/// One element of an XML document, with its attributes and children in document order.
struct XmlElement {
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlElement> children;
    /// The element's own character data, joined. Runs of nothing but white space are dropped.
    std::string text;
    int line = 0;

    /// Null when there is no such attribute.
    const std::string* FindAttribute(std::string_view attributeName) const;
    std::string Attribute(std::string_view attributeName, std::string_view fallback = {}) const;
    /// Replaces the attribute in place, or appends it.
    void SetAttribute(std::string_view attributeName, std::string value);
    bool RemoveAttribute(std::string_view attributeName);

    /// The first child of that name, or null.
    const XmlElement* FindChild(std::string_view childName) const;
    /// The reference lasts until the next child is added.
    XmlElement& AddChild(std::string childName, std::string childText = {});
};

/// The root element. Throws ParseError; `fileName` is only for its message. External entities are never read.
XmlElement ParseXml(std::string_view text, std::string_view fileName = {});

/// An indented UTF-8 document.
std::string WriteXml(const XmlElement& root, bool withDeclaration = true);

}  // namespace engine
