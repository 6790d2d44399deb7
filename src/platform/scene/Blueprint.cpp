/*
 * Turns a parsed template into one tree of Blueprints with each reuse written out. Expand walks
 * the XML, builds an element's attributes from default style, styles and its own, then expands its
 * children; Use and UseKit expand the reused tree in a scope of its own, and Customise lays over
 * it what was written at the place of use. A Scope carries the file, its Sheet and the variables
 * down this walk, while one Expander, and so one count of elements, serves the whole expansion,
 * templates within templates included.
 */
#include "platform/scene/Blueprint.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/scene/FieldText.h"

namespace engine {
namespace {

// Bounds three kinds of recursion that could otherwise go round for ever: constants that refer to
// each other, styles that name each other, and templates or kit elements that reuse each other.
// Plain nesting of elements does not count towards it.
constexpr int kDeepestNesting = 100;
constexpr int kLongestRepeat = 1000;
constexpr int kMostElements = 100'000;

using Variables = std::map<std::string, std::string, std::less<>>;

bool IsDeclaration(const XmlElement& element) {
    return element.name == "Constant" || element.name == "Style" || element.name == "Define";
}

/// Sets attributes over those already there. Components named by `with` add up.
void Overlay(XmlElement& target, const XmlElement& source) {
    for (const auto& [name, value] : source.attributes) {
        const std::string* before = name == "with" ? target.FindAttribute(name) : nullptr;
        target.SetAttribute(name, before ? *before + " " + value : value);
    }
}

Maybe<std::string> TakeAttribute(XmlElement& element, std::string_view name) {
    const std::string* found = element.FindAttribute(name);
    if (!found) return {};
    std::string value = *found;
    element.RemoveAttribute(name);
    return value;
}

Blueprint* FindByPath(Blueprint& root, std::string_view path) {
    if (path.empty() || path == ".") return &root;
    const std::string_view step = path.substr(0, path.find('/'));
    for (Blueprint& child : root.children) {
        // For "Panel/Title" the step is "Panel" and the rest "Title". At the last step size + 1
        // lies past the end, where substr would throw, so min makes the rest empty and the call
        // returns that child. Later siblings of the same name are not tried.
        if (child.NodeName() == step) return FindByPath(child, path.substr(std::min(path.size(), step.size() + 1)));
    }
    return nullptr;
}

/// Puts the children in the place of the first Slot; false when there is none.
bool FillSlot(Blueprint& parent, std::vector<Blueprint>& children) {
    for (auto child = parent.children.begin(); child != parent.children.end(); ++child) {
        if (child->element.name == "Slot") {
            // erase gives the position after the Slot, which is where the children belong. Both
            // calls can invalidate `child`, so the loop must end here; a second Slot is left as it
            // is.
            parent.children.insert(parent.children.erase(child), std::make_move_iterator(children.begin()),
                                   std::make_move_iterator(children.end()));
            return true;
        }
        if (FillSlot(*child, children)) return true;
    }
    return false;
}

void Append(Blueprint& parent, std::vector<Blueprint> children) {
    std::ranges::move(children, std::back_inserter(parent.children));
}

/// Gives a reused tree the attributes, changes and children written where it is used.
Blueprint Customise(Blueprint reused, Blueprint use) {
    Overlay(reused.element, use.element);
    reused.file = use.file;
    reused.element.line = use.element.line;

    std::vector<Blueprint> slotted;
    std::vector<Blueprint> changes;
    for (Blueprint& child : use.children) {
        const std::string& kind = child.element.name;
        (kind == "Set"                       ? changes
         : kind == "With" || kind == "Field" ? reused.children
                                             : slotted)
            .push_back(std::move(child));
    }
    // Slots are filled before the changes are applied, so a Set can reach a child that was just
    // slotted in. Without a Slot the children go to the end of the root's.
    if (!FillSlot(reused, slotted)) Append(reused, std::move(slotted));
    for (Blueprint& change : changes) {
        // Taken off first, or the overlay would give the target a `path` attribute. A Set without
        // one changes the root.
        const std::string path = TakeAttribute(change.element, "path").Or("");
        Blueprint* target = FindByPath(reused, path);
        if (!target) change.Fail(fmt::format("there is no \"{}\" to set", path));
        Overlay(target->element, change.element);
        Append(*target, std::move(change.children));
    }
    return reused;
}

class Expander {
public:
    Expander(const Sheet& shared, std::vector<ReusedFile>* reused) : m_Shared(shared), m_Reused(reused) {}

    Blueprint ExpandFile(const SourceFile& file, int depth) {
        const XmlElement root = ParseXml(file.text, file.name);
        Sheet local;
        local.Read(root, file.name);
        return ExpandSingle(root, {.file = file.name, .local = &local, .depth = depth});
    }

private:
    struct Scope {
        std::string file;
        const Sheet* local = nullptr;
        Variables variables;
        /// The kit element being written out, whose name means a component here.
        std::string_view defining;
        int depth = 0;
    };

    const Sheet::Definition* Lookup(Sheet::Definitions Sheet::* table, std::string_view name,
                                    const Scope& scope) const {
        // The file's own sheet comes first, so a declaration there hides a shared one of the same
        // name.
        for (const Sheet* sheet : {scope.local, &m_Shared}) {
            if (const auto found = (sheet->*table).find(name); found != (sheet->*table).end()) return &found->second;
        }
        return nullptr;
    }

    // A variable wins over a constant and is returned as it is, since its text was expanded when
    // it was set. A constant is kept as written and expanded here, so its value may mention
    // variables of the scope that uses it.
    std::string ValueOf(std::string_view name, const Scope& scope, int depth) const {
        if (const auto variable = scope.variables.find(name); variable != scope.variables.end())
            return variable->second;
        const Sheet::Definition* constant = Lookup(&Sheet::constants, name, scope);
        if (!constant || depth > kDeepestNesting) ThrowNotA(name, "parameter or constant");
        return Substitute(constant->element.Attribute("value"), scope, depth + 1);
    }

    std::string Substitute(std::string_view text, const Scope& scope, int depth = 0) const {
        std::string result;
        for (size_t dollar; (dollar = text.find('$')) != text.npos;) {
            result += text.substr(0, dollar);
            text.remove_prefix(dollar + 1);
            if (text.starts_with('$')) {
                result += '$';
                text.remove_prefix(1);
                continue;
            }
            // With w = 12, "${w}px" gives "12px": the name ends at the brace, which is then
            // dropped. Without braces, "$wpx" would look up `wpx`.
            const bool braced = text.starts_with('{');
            text.remove_prefix(braced);
            const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
            result += ValueOf({text.begin(), end}, scope, depth);
            text = {end, text.end()};
            if (braced && text.starts_with('}')) text.remove_prefix(1);
        }
        return result += text;
    }

    /// Overlays the source's styles and then its own attributes.
    void ApplyAttributes(XmlElement& target, const XmlElement& source, const Scope& scope, int depth = 0) const {
        // Styles go on in the order listed, so a later one wins over an earlier one and the
        // element's own attributes win over both. A style may name further styles, which go on
        // before its own attributes.
        const std::string styles = Substitute(source.Attribute("style"), scope);
        for (const std::string_view name : SplitItems(styles, true)) {
            const Sheet::Definition* style = Lookup(&Sheet::styles, name, scope);
            if (!style || depth > kDeepestNesting) ThrowNotA(name, "style");
            ApplyAttributes(target, style->element, scope, depth + 1);
        }
        XmlElement own;
        for (const auto& [name, value] : source.attributes) {
            // These two say what the Style is declared as; passed on, they would end up on the
            // element that uses it, `name` even as its node name.
            const bool namesTheStyle = source.name == "Style" && (name == "name" || name == "for");
            if (name != "style" && !namesTheStyle) own.attributes.emplace_back(name, Substitute(value, scope));
        }
        Overlay(target, own);
    }

    Blueprint ExpandSingle(const XmlElement& source, const Scope& scope) {
        std::vector<Blueprint> expanded;
        Expand(source, scope, expanded);
        if (expanded.size() != 1) throw ParseError(scope.file, source.line, 0, "there must be one root element");
        return std::move(expanded.front());
    }

    void Expand(const XmlElement& source, const Scope& scope, std::vector<Blueprint>& siblings) {
        if (IsDeclaration(source)) return;
        Blueprint blueprint{.element = {.name = source.name, .text = source.text, .line = source.line},
                            .file = scope.file,
                            .defaultName = source.name};
        if (scope.depth > kDeepestNesting || ++m_Elements > kMostElements) blueprint.Fail("this nests without end");
        try {
            // Within the definition of a kit element its own name is not looked up as kit, so a
            // kit Button can be built around a Button component; otherwise it would expand itself
            // up to the nesting limit. A default style goes to that inner element, not to the use.
            const Sheet::Definition* kit =
                source.name == scope.defining ? nullptr : Lookup(&Sheet::kit, source.name, scope);
            const Sheet::Definition* defaults = kit ? nullptr : Lookup(&Sheet::defaultStyles, source.name, scope);
            if (defaults) ApplyAttributes(blueprint.element, defaults->element, scope);
            ApplyAttributes(blueprint.element, source, scope);

            const std::string condition = TakeAttribute(blueprint.element, "if").Or("true");
            if (condition.empty() || condition == "false") return;
            if (source.name == "Repeat") return Repeat(blueprint.element, source, scope, siblings);

            // Children are expanded in the scope where they were written, before the reuse, so a
            // `$` in them means the variables there and not the kit element's parameters.
            for (const XmlElement& child : source.children) Expand(child, scope, blueprint.children);
            if (source.name == "Use") blueprint = Use(std::move(blueprint), scope);
            if (kit) blueprint = UseKit(*kit, std::move(blueprint), scope);
        } catch (const std::invalid_argument& error) {
            throw ParseError(scope.file, source.line, 0, error.what());
        }
        siblings.push_back(std::move(blueprint));
    }

    // `scope` is a copy, so the variable ends with the Repeat and an outer one of the same name is
    // there again afterwards. from = 3 and count = 2 give "3" and "4"; a count of zero or less
    // writes nothing.
    void Repeat(const XmlElement& repeat, const XmlElement& source, Scope scope, std::vector<Blueprint>& siblings) {
        std::vector<std::string> values;
        if (const std::string* each = repeat.FindAttribute("each")) {
            for (const std::string_view item : SplitItems(*each, true)) values.emplace_back(item);
        } else {
            const int first = ParseAs<int>(repeat.Attribute("from", "1"));
            const int count = ParseAs<int>(repeat.Attribute("count"));
            if (count > kLongestRepeat) ThrowNotA(repeat.Attribute("count"), "sensible count");
            for (int i = 0; i < count; ++i) values.push_back(std::to_string(first + i));
        }
        for (const std::string& value : values) {
            scope.variables[repeat.Attribute("as", "i")] = value;
            for (const XmlElement& child : source.children) Expand(child, scope, siblings);
        }
    }

    Blueprint Use(Blueprint use, const Scope& scope) {
        const std::string path = TakeAttribute(use.element, "template").Or("");
        const Maybe<SourceFile> file = Templates::Source().Read(path);
        if (!file) ThrowNotA(path, "template");
        if (m_Reused) m_Reused->push_back({path, file->text});
        // ExpandFile starts a scope without variables, so those set around the Use do not reach
        // into the template.
        return Customise(ExpandFile(*file, scope.depth + 1), std::move(use));
    }

    Blueprint UseKit(const Sheet::Definition& kit, Blueprint use, const Scope& scope) {
        const std::string name = use.element.name;
        Scope inner{.file = kit.file, .local = scope.local, .defining = name, .depth = scope.depth + 1};
        for (const auto& [parameter, fallback] : kit.element.attributes) {
            if (parameter == "name") continue;
            const Maybe<std::string> given = TakeAttribute(use.element, parameter);
            // Taking a parameter off the use keeps it from becoming an attribute of the root. A
            // fallback is expanded in `inner`, so it can refer to parameters before it: with
            // width="40" height="$width", a use that gives width 60 gets height 60.
            inner.variables[parameter] = given ? *given : Substitute(fallback, inner);
        }
        Blueprint reused = ExpandSingle(kit.element.children.front(), inner);
        reused.defaultName = name;
        return Customise(std::move(reused), std::move(use));
    }

    const Sheet& m_Shared;
    std::vector<ReusedFile>* m_Reused = nullptr;
    int m_Elements = 0;
};

}  // namespace

const std::string& Blueprint::NodeName() const {
    const std::string* name = element.FindAttribute("name");
    return name ? *name : defaultName;
}

XmlElement Blueprint::ToXml() const {
    XmlElement xml = element;
    for (const Blueprint& child : children) xml.children.push_back(child.ToXml());
    return xml;
}

void Blueprint::Fail(std::string_view problem) const {
    throw ParseError(file, element.line, 0, problem);
}

void Sheet::Read(const XmlElement& container, const std::string& file) {
    for (const XmlElement& element : container.children) {
        if (!IsDeclaration(element)) continue;
        const bool isDefault = element.name == "Style" && element.FindAttribute("for");
        Definitions& table = element.name == "Constant" ? constants
                             : element.name == "Define" ? kit
                             : isDefault                ? defaultStyles
                                                        : styles;
        const std::string name = element.Attribute(isDefault ? "for" : "name");
        if (element.name == "Define" && element.children.size() != 1) {
            throw ParseError(file, element.line, 0, "a Define holds exactly one element");
        }
        // emplace leaves an earlier entry in place, so the message can name its file. Just this
        // one sheet is searched: a file may declare again what the shared sheet has.
        const auto [entry, added] = table.emplace(name, Definition{element, file});
        if (!added) {
            throw ParseError(file, element.line, 0,
                             fmt::format("\"{}\" is already declared in {}", name, entry->second.file));
        }
    }
}

Blueprint ExpandTemplate(const SourceFile& file, const Sheet& shared, std::vector<ReusedFile>* reused) {
    return Expander(shared, reused).ExpandFile(file, 0);
}

}  // namespace engine
