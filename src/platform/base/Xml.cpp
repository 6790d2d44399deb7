/*
 * Reads and writes XML by way of pugixml, with XmlElement as the tree that callers see. ParseXml
 * lets pugixml build its document, then TreeReader copies that into elements and adds line
 * numbers; WriteXml goes the other way through AppendTo. What pugixml accepts but this code does
 * not, such as duplicate attributes or a second root, is refused with a ParseError.
 */
#include "platform/base/Xml.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

// Bounds the recursion of TreeReader::Read. The root has depth 0, so 201 levels pass.
constexpr int kMaxDepth = 200;

/// Copies a parsed tree, counting lines as it moves through the text.
class TreeReader {
public:
    TreeReader(std::string_view text, std::string_view fileName) : m_Text(text), m_FileName(fileName) {}

    XmlElement Read(pugi::xml_node node, int depth) {
        XmlElement element;
        element.name = node.name();
        // Has to come before the children are read, as LineAt moves forward only.
        element.line = LineAt(node.offset_debug());
        if (depth > kMaxDepth) throw ParseError(m_FileName, element.line, 0, "elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            if (element.FindAttribute(attribute.name())) {
                throw ParseError(m_FileName, element.line, 0, std::string("duplicate attribute ") + attribute.name());
            }
            element.attributes.emplace_back(attribute.name(), attribute.value());
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Read(child, depth + 1));
            } else {
                // Character data and CDATA. Its place among the children is lost: "a<b/>c" gives
                // the text "ac" and one child.
                element.text += child.value();
            }
        }
        return element;
    }

private:
    int LineAt(ptrdiff_t offset) {
        const size_t end = std::clamp<ptrdiff_t>(offset, m_Counted, m_Text.size());
        m_Line += static_cast<int>(std::count(m_Text.begin() + m_Counted, m_Text.begin() + end, '\n'));
        m_Counted = end;
        return m_Line;
    }

    std::string_view m_Text;
    std::string_view m_FileName;
    size_t m_Counted = 0;
    int m_Line = 1;
};

void AppendTo(pugi::xml_node parent, const XmlElement& element) {
    pugi::xml_node node = parent.append_child(element.name.c_str());
    for (const auto& [name, value] : element.attributes) node.append_attribute(name.c_str()) = value.c_str();
    // Set before the children are added, so the text is written ahead of them.
    if (!element.text.empty()) node.text() = element.text.c_str();
    for (const XmlElement& child : element.children) AppendTo(node, child);
}

}  // namespace

// The pointer is into `attributes` and does not outlast a change to that list.
const std::string* XmlElement::FindAttribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes) {
        if (key == attributeName) return &value;
    }
    return nullptr;
}

std::string XmlElement::Attribute(std::string_view attributeName, std::string_view fallback) const {
    const std::string* value = FindAttribute(attributeName);
    return value ? *value : std::string(fallback);
}

void XmlElement::SetAttribute(std::string_view attributeName, std::string value) {
    for (auto& [key, existing] : attributes) {
        if (key != attributeName) continue;
        existing = std::move(value);
        return;
    }
    attributes.emplace_back(attributeName, std::move(value));
}

bool XmlElement::RemoveAttribute(std::string_view attributeName) {
    return std::erase_if(attributes, [&](const auto& attribute) { return attribute.first == attributeName; }) > 0;
}

const XmlElement* XmlElement::FindChild(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &XmlElement::name);
    return found == children.end() ? nullptr : &*found;
}

XmlElement& XmlElement::AddChild(std::string childName, std::string childText) {
    XmlElement& child = children.emplace_back();
    child.name = std::move(childName);
    child.text = std::move(childText);
    return child;
}

XmlElement ParseXml(std::string_view text, std::string_view fileName) {
    pugi::xml_document document;
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ParseError::At(fileName, text, result.offset, result.description());
    const pugi::xml_node root = document.document_element();
    // pugixml takes several elements at the top level. Comments and processing instructions are
    // not kept under parse_default, so they may follow the root.
    if (const pugi::xml_node extra = root.next_sibling()) {
        throw ParseError::At(fileName, text, extra.offset_debug(), "more than one root element");
    }
    return TreeReader(text, fileName).Read(root, 0);
}

std::string WriteXml(const XmlElement& root, bool withDeclaration) {
    pugi::xml_document document;
    AppendTo(document, root);
    std::ostringstream out;
    if (withDeclaration) out << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    // Without format_no_declaration pugixml would add a declaration of its own, even when the
    // caller wants none.
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(out).str();
}

}  // namespace engine
