/*
 * Looks through built templates and scenes for attribute values that lead nowhere. The constructor
 * loads the known text ids once, and Visit then tests a node's attributes against them and the
 * sprite atlases before going down to its children. Findings gather in m_Problems, parents first,
 * until TakeProblems hands them over.
 */
#include "content_check/ReferenceCheck.h"

#include <fmt/format.h>

#include <utility>

#include "platform/base/Files.h"
#include "platform/base/Json.h"
#include "platform/base/Strings.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Atlas.h"

ReferenceCheck::ReferenceCheck() {
    const engine::Path file = engine::StreamingFolder() / "TestData/json/TextData.json";
    const engine::Json texts = engine::ParseJson(engine::ReadFile(file), file.string());
    // Ids are kept as strings, so an attribute matches only when spelled the same: 012 does not
    // find 12.
    for (const engine::Json& text : texts.Items()) m_TextIds.insert(text["ID"].ToString());
}

std::string_view ReferenceCheck::MissingKind(std::string_view attribute, const std::string& value) const {
    if (value.empty()) return {};
    if (attribute == "sprite" && !ui::Atlas::FindAnywhere(value)) return "sprite";
    // The suffix is compared in lower case, so hintTextId is looked up as textId is, while 0
    // passes without a lookup.
    if (engine::ToLower(attribute).ends_with("textid") && value != "0" && !m_TextIds.contains(value)) return "text";
    return {};
}

void ReferenceCheck::Visit(const engine::BuiltNode& built) {
    // A drawable draws its own pattern or texture only while it has no material.
    const Ref<engine::Drawable> drawable = built.node ? built.node->GetComponent<engine::Drawable>() : nullptr;
    const bool painted = drawable && drawable->HasMaterials();
    for (const auto& [attribute, value] : built.element.attributes) {
        if (const std::string_view kind = MissingKind(attribute, value); !kind.empty()) {
            m_Problems.push_back(
                fmt::format("{}:{}: there is no {} \"{}\"", built.file, built.element.line, kind, value));
        }
        if (painted && (attribute == "pattern" || attribute == "texture")) {
            m_Problems.push_back(
                fmt::format("{}:{}: its {} \"{}\" is not drawn under its material; the material's "
                            "_MainTex gives the picture",
                            built.file, built.element.line, attribute, value));
        }
    }
    for (const engine::BuiltNode& child : built.children) Visit(child);
}

std::vector<std::string> ReferenceCheck::TakeProblems() {
    // Leaves the list empty, so that the next file's problems do not repeat this one's.
    return std::exchange(m_Problems, {});
}
