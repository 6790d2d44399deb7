/*
 * Turns XML files into nodes. A file is first expanded, with the shared sheet, into a Blueprint;
 * TemplateBuilder then creates the nodes, binds attributes and data to them, and runs the
 * registered passes over the result. Build does this afresh at each call, while BuildScene goes
 * through a small cache of expansions. The source, sheets, passes, translator and cache live in
 * one process-wide state, and a change of source or sheets empties what was derived from them.
 */
#include "platform/scene/Templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <utility>

#include "platform/base/Files.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"

namespace engine {
namespace {

// Stands in until SetSource is called, so that Source has an object to return and reads simply
// find nothing.
class EmptySource : public TemplateSource {
public:
    Maybe<SourceFile> Read(std::string_view) override { return {}; }
    std::vector<SourceFile> Sheets() override { return {}; }
    Ref<Object> LoadAsset(std::string_view) override { return nullptr; }
};

// Each holds a copy of its window's whole tree of elements, and a player goes back to a few windows again and again.
constexpr size_t kMostKept = 16;

/// What a scene's file was written out to, and the templates that this read. A window opened again is then neither
/// parsed nor expanded again, as long as the file and every template it reused still read the same.
struct KeptExpansion {
    std::string text;
    std::vector<ReusedFile> reused;
    // Shared with whoever is building from it, so dropping the entry meanwhile does no harm.
    std::shared_ptr<const Blueprint> blueprint;
    // The value of `uses` at the last use; the smallest marks the entry to drop.
    uint64_t lastUse = 0;
};

struct TemplateState {
    std::unique_ptr<TemplateSource> source = std::make_unique<EmptySource>();
    std::vector<TemplatePass> passes;
    WordTranslator translator = nullptr;
    /// While a scene that keeps its words as written is built.
    bool wordsAsWritten = false;
    // Read after the source's own sheets. They outlast Forget and a change of source.
    std::vector<SourceFile> addedSheets;
    /// Read again after the source, the sheets or the content's root have changed.
    Maybe<Sheet> shared;
    /// The content's root when `shared` was read: the resources' sheets are those of the content there.
    Path sharedRoot;
    /// By file name; emptied with `shared`.
    std::map<std::string, KeptExpansion, std::less<>> kept;
    uint64_t uses = 0;

    // Both go together, because the kept blueprints were expanded with the shared sheet.
    void Forget() {
        shared.Reset();
        kept.clear();
    }
};

TemplateState& State() {
    static auto* state = new TemplateState;
    return *state;
}

const Sheet& SharedSheet() {
    if (State().shared && State().sharedRoot != ContentRoot()) State().Forget();
    if (!State().shared) {
        State().sharedRoot = ContentRoot();
        // Filled as a local, so a sheet that fails to parse leaves `shared` empty and the next
        // call reads everything again.
        Sheet sheet;
        for (const auto& files : {State().source->Sheets(), State().addedSheets}) {
            for (const SourceFile& file : files) sheet.Read(ParseXml(file.text, file.name), file.name);
        }
        State().shared = std::move(sheet);
    }
    return *State().shared;
}

bool StillHolds(const KeptExpansion& kept, const SourceFile& file) {
    // The cheap comparison comes first; only when it holds is each reused template read again. One
    // that can no longer be read counts as changed.
    if (kept.text != file.text) return false;
    return std::ranges::all_of(kept.reused, [](const ReusedFile& reused) {
        const Maybe<SourceFile> now = State().source->Read(reused.path);
        return now && now->text == reused.text;
    });
}

/// The file written out, from what was kept of it when that still holds.
std::shared_ptr<const Blueprint> Expanded(const SourceFile& file) {
    // Must come before the lookup, since it empties the cache when the content's root has changed.
    const Sheet& shared = SharedSheet();
    TemplateState& state = State();
    if (const auto found = state.kept.find(file.name); found != state.kept.end()) {
        if (StillHolds(found->second, file)) {
            found->second.lastUse = ++state.uses;
            return found->second.blueprint;
        }
        state.kept.erase(found);
    }
    KeptExpansion expansion{.text = file.text, .lastUse = ++state.uses};
    // If this throws, nothing has been stored, and the next opening tries again.
    expansion.blueprint = std::make_shared<const Blueprint>(ExpandTemplate(file, shared, &expansion.reused));
    // Room is made before inserting, so there are never more than kMostKept entries. With 16 kept
    // whose last uses run from 5 to 20, the one with 5 goes.
    if (state.kept.size() >= kMostKept) {
        state.kept.erase(
            std::ranges::min_element(state.kept, {}, [](const auto& kept) { return kept.second.lastUse; }));
    }
    return state.kept.insert_or_assign(file.name, std::move(expansion)).first->second.blueprint;
}

bool IsPassAttribute(std::string_view name) {
    return std::ranges::any_of(State().passes, [&](const TemplatePass& pass) {
        return std::ranges::find(pass.attributes, name) != pass.attributes.end();
    });
}

constexpr std::string_view kWordAttributes[] = {"text", "hint", "title", "notice", "caption"};

// Returns a reference to `text` or to the translator's own string, so both must last until the
// value is set. A null translation means that the text is shown as it is.
const std::string& Shown(std::string_view attribute, const std::string& text) {
    if (!State().translator || State().wordsAsWritten || !Templates::HoldsWords(attribute)) return text;
    const std::string* translated = State().translator(text);
    return translated ? *translated : text;
}

// Elements for which this is false, such as With or Field, are left to be read as data of the node
// around them.
bool MakesNode(const Blueprint& blueprint) {
    return blueprint.element.name == "Node" || ComponentType::Named(blueprint.element.name);
}

bool SetNodeAttribute(Node& node, std::string_view name, const std::string& text) {
    if (name == "active") {
        node.SetActive(ParseAs<bool>(text));
    } else if (name == "tag") {
        node.SetTag(text);
    } else if (name == "layer") {
        node.SetLayer(LayerNamed(text));
    } else if (name == "position") {
        node.SetLocalPosition(ParseAs<Vec3>(text));
    } else if (name == "rotation") {
        node.SetLocalRotation(ParseAs<Quat>(text));
    } else if (name == "scale") {
        const Vec3 scale = ParseAs<Vec3>(text);
        // A scale of two items, such as 2 and 3, becomes (2, 3, 1), so flat content keeps its
        // depth.
        node.SetLocalScale(SplitItems(text, true).size() == 2 ? scale.WithZ(1) : scale);
    } else {
        // CreateNode has already used these two. Accepting them here keeps BindAttribute from
        // reporting them as unknown.
        return name == "name" || name == "with";
    }
    return true;
}

bool SetComponentAttribute(Component& component, std::string_view name, const std::string& text) {
    // Any component accepts this one, so on an element with several components it reaches only the
    // first; a With element sets it for its own.
    if (name == "enabled") {
        component.SetEnabled(ParseAs<bool>(text));
        return true;
    }
    // The registered fields of the component's types are tried first, and its own ReadAttribute
    // last.
    for (const ComponentType* type : ComponentType::Of(component)) {
        if (type->setField && type->setField(component, name, text)) return true;
    }
    return component.ReadAttribute(name, text);
}

bool SetComponentData(Component& component, const XmlElement& element) {
    if (element.name != "Field") return component.ReadElement(element);
    return std::ranges::any_of(ComponentType::Of(component), [&](const ComponentType* type) {
        return type->setRecord && type->setRecord(component, element.Attribute("of"), element);
    });
}

/// Runs `work`, and gives any error that has no place yet the blueprint's.
template <class Work>
void At(const Blueprint& blueprint, std::string_view subject, Work work) {
    try {
        work();
    } catch (const ParseError&) {
        throw;
    } catch (const std::exception& error) {
        // The message starts with the attribute or element at fault, as in "scale: " followed by
        // the error's text.
        blueprint.Fail(fmt::format("{}: {}", subject, error.what()));
    }
}

}  // namespace

/// The second half of loading: makes all the nodes, and then binds fields, which may name any of them.
class TemplateBuilder {
public:
    // When Build throws before the roots are unlinked, they still hang under the holder and go
    // with it. After that they are no longer its children and survive.
    ~TemplateBuilder() { m_Holder->DestroyNow(); }

    std::vector<Ref<Node>> Build(std::span<const Blueprint> roots) {
        std::vector<BuiltNode> built;
        for (const Blueprint& root : roots) {
            if (!MakesNode(root)) root.Fail(fmt::format("there is no component or kit element {}", root.element.name));
            built.push_back(CreateNode(root, m_Holder));
        }
        // Starts only when all roots and their children exist, so a field may name a node that
        // comes later in the file.
        for (const Binding& binding : m_Bindings) Bind(binding);

        std::vector<Ref<Node>> nodes;
        for (const BuiltNode& root : built) {
            root.node->Unlink();
            nodes.push_back(root.node);
        }
        try {
            for (const BuiltNode& root : built) {
                for (const TemplatePass& pass : State().passes) pass.run(root);
            }
        } catch (...) {
            // The roots have left the holder by now, so its destruction would no longer take them
            // along.
            for (const Ref<Node>& node : nodes) node->DestroyNow();
            throw;
        }
        return nodes;
    }

private:
    /// An element and what its attributes and data go to.
    struct Binding {
        const Blueprint* blueprint = nullptr;
        std::vector<Component*> components;
        /// Empty for a With element.
        Ref<Node> node;
    };

    static Component* CreateComponent(const Blueprint& blueprint, Node& node, std::string_view name) {
        const ComponentType* type = ComponentType::Named(name);
        // A registered type without a create function fails just like an unknown name.
        if (!type || !type->create) blueprint.Fail(fmt::format("there is no component {}", name));
        return node.AttachAsleep(type->create);
    }

    BuiltNode CreateNode(const Blueprint& blueprint, Ref<Node> parent) {
        const XmlElement& element = blueprint.element;
        const Ref<Node> node = Node::Create(blueprint.NodeName(), parent);
        for (const auto& [name, text] : element.attributes) {
            // The result is ignored: attributes that are not the node's own wait for Bind, which
            // also sets the node's own once more.
            At(blueprint, name, [&] { SetNodeAttribute(*node, name, text); });
        }
        if (element.name != "Node") CreateComponent(blueprint, *node, element.name);
        const std::string more = element.Attribute("with");
        for (const std::string_view name : SplitItems(more, true)) CreateComponent(blueprint, *node, name);
        // Recorded before the children, so a parent is bound before them. Components of With
        // children come later and get bindings of their own, so this element's attributes do not
        // reach them.
        m_Bindings.push_back({&blueprint, node->m_Components, node});

        BuiltNode built{node, element, blueprint.file, {}};
        for (const Blueprint& child : blueprint.children) {
            if (child.element.name == "With") {
                m_Bindings.push_back(
                    {&child, {CreateComponent(child, *node, child.element.Attribute("type"))}, nullptr});
            } else if (MakesNode(child)) {
                built.children.push_back(CreateNode(child, node));
            }
        }
        return built;
    }

    static void Bind(const Binding& binding) {
        const Blueprint& blueprint = *binding.blueprint;
        for (const auto& [name, text] : blueprint.element.attributes) {
            At(blueprint, name, [&] { BindAttribute(binding, name, text); });
        }
        for (const Blueprint& child : blueprint.children) {
            // For a node these children have bindings of their own. A With element has no node, so
            // all its children are read as data.
            if (binding.node && (child.element.name == "With" || MakesNode(child))) continue;
            At(child, child.element.name, [&] { BindData(binding, child.ToXml()); });
        }
    }

    static void BindAttribute(const Binding& binding, std::string_view name, const std::string& text) {
        // Node attributes are finished here. On a With element only `type` is, as it has already
        // chosen the component.
        if (binding.node ? SetNodeAttribute(*binding.node, name, text) : name == "type") return;
        const std::string& shown = Shown(name, text);
        for (Component* component : binding.components) {
            // The first component that accepts the attribute gets it alone, so the order of
            // components decides when two share a field name.
            if (SetComponentAttribute(*component, name, shown)) return;
        }
        // On a node, an attribute that some pass has declared is left for that pass to read. With
        // elements have no such exception.
        if (!binding.node || !IsPassAttribute(name)) throw std::invalid_argument("there is no such attribute here");
    }

    static void BindData(const Binding& binding, const XmlElement& data) {
        for (Component* component : binding.components) {
            if (SetComponentData(*component, data)) return;
        }
        throw std::invalid_argument(data.name == "Field" ? "there is no field " + data.Attribute("of")
                                                         : "there is no such component or kit element");
    }

    /// The parent of the roots while they are bound, so that one root of a scene can name another.
    const Ref<Node> m_Holder = Node::CreateTemplate("");
    // Points into the blueprints, which must stay in place until Build returns. The list is not
    // emptied, so each builder serves one Build.
    std::vector<Binding> m_Bindings;
};

// A template is built once and kept as an asset, so only scenes, which are built at every opening, keep what they
// were written out to.
Ref<Node> Templates::Build(const SourceFile& file) {
    const Blueprint root = ExpandTemplate(file, SharedSheet());
    return TemplateBuilder().Build(std::span(&root, 1)).front();
}

std::vector<Ref<Node>> Templates::BuildScene(const SourceFile& file) {
    // Holding the pointer keeps the blueprint alive even if another scene, opened during the
    // build, pushes it out of the cache.
    const std::shared_ptr<const Blueprint> scene = Expanded(file);
    if (scene->element.name != "Scene") return TemplateBuilder().Build(std::span(scene.get(), 1));
    const std::string words = scene->element.Attribute("words", "translated");
    if (words != "translated" && words != "as written") scene->Fail("words are \"translated\" or \"as written\"");
    // The former value is put back on both ways out, not plain false, because one scene may be
    // built while another still is.
    const bool before = std::exchange(State().wordsAsWritten, words == "as written");
    try {
        std::vector<Ref<Node>> roots = TemplateBuilder().Build(scene->children);
        State().wordsAsWritten = before;
        return roots;
    } catch (...) {
        State().wordsAsWritten = before;
        throw;
    }
}

std::unique_ptr<TemplateSource> Templates::SetSource(std::unique_ptr<TemplateSource> source) {
    // After the swap `source` holds the former one, which goes back to the caller, who may set it
    // again later.
    std::swap(State().source, source);
    State().Forget();
    return source;
}

TemplateSource& Templates::Source() {
    return *State().source;
}

void Templates::AddSheet(const SourceFile& file) {
    State().addedSheets.push_back(file);
    State().Forget();
}

bool Templates::AddPass(TemplatePass pass) {
    State().passes.push_back(std::move(pass));
    // The constant result lets an initializer at namespace scope make the call.
    return true;
}

void Templates::SetWordTranslator(WordTranslator translator) {
    // The cache can stay: words are translated as attributes are bound, so kept blueprints still
    // hold the text as written.
    State().translator = translator;
}

bool Templates::HoldsWords(std::string_view attribute) {
    return std::ranges::find(kWordAttributes, attribute) != std::end(kWordAttributes);
}

}  // namespace engine
