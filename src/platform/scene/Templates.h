#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Maybe.h"
#include "platform/base/Xml.h"
#include "platform/scene/Node.h"

namespace engine {

struct SourceFile {
    std::string name;
    std::string text;
};

/// Where templates, scenes and the assets they name come from.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;

    /// The XML of the template or scene at an asset path.
    virtual Maybe<SourceFile> Read(std::string_view path) = 0;
    /// Every `<Sheet>` of styles, constants and kit elements. Asked for once, before the first template is built.
    virtual std::vector<SourceFile> Sheets() = 0;
    /// The asset that a field names; for a template, its root node. Empty when there is none.
    virtual Ref<Object> LoadAsset(std::string_view path) = 0;
};

/// A node that has just been built, with the attributes it was written with once styles and kit elements were applied.
struct BuiltNode {
    Ref<Node> node;
    /// Its name, attributes and line; no children.
    XmlElement element;
    std::string file;
    std::vector<BuiltNode> children;
};

/// Work on each tree after it is built and its fields are bound, before any of it wakes.
struct TemplatePass {
    /// Attributes that any element may carry for this pass. A component with a field of that name gets it too.
    std::vector<std::string_view> attributes;
    /// Gets a template's root, or each root of a scene. It throws ParseError at what it cannot accept.
    void (*run)(const BuiltNode& root) = nullptr;
};

/// What a word written for the player in a template shows as: its text in the player's language, or null to show it
/// as it is written.
using WordTranslator = const std::string* (*)(std::string_view word);

/// Builds nodes from XML: see docs/templates.md. Whatever is wrong with a file is a ParseError with its line.
class Templates {
public:
    /// The template's root, outside every scene. The caller owns it, and clones it to use it.
    static Ref<Node> Build(const SourceFile& file);
    /// The roots of a `<Scene>`, not yet in any scene. Any other document is a scene of one root. A scene whose
    /// `<Scene words="as written">` says so shows its words as they are written in every language, as a tool's do.
    static std::vector<Ref<Node>> BuildScene(const SourceFile& file);

    /// Returns the source it replaces, so that a caller that lends the templates another one can give it back.
    static std::unique_ptr<TemplateSource> SetSource(std::unique_ptr<TemplateSource> source);
    /// Until one is set, a source that has nothing.
    static TemplateSource& Source();
    static void AddSheet(const SourceFile& file);
    /// Returns true, so that a module can add its pass as it loads: `const bool kAdded = Templates::AddPass(...)`.
    static bool AddPass(TemplatePass pass);
    /// The attributes `text`, `hint`, `title`, `notice` and `caption` hold words for the player. Each of them goes
    /// through the translator, once one is set, on its way to its field, unless its scene keeps them as written;
    /// null sets none.
    static void SetWordTranslator(WordTranslator translator);
    static bool HoldsWords(std::string_view attribute);
};

}  // namespace engine
