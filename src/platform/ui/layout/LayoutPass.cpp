// Turns the placing attributes of a template (see docs/toolkit.md) into positions, sizes, hit boxes and anchors.

#include <algorithm>
#include <array>

#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Anchors.h"
#include "platform/ui/ArtWidget.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/layout/LayoutBox.h"
#include "platform/ui/layout/ScreenFit.h"

namespace ui {
namespace {

using engine::BuiltNode;
using engine::ParseAs;

/// How much wider and taller the screen is made to learn what depends on it.
constexpr float kProbe = 256;

/// Reads one node's attributes, and reports a bad one with its file and line.
class Attributes {
public:
    explicit Attributes(const BuiltNode& built) : m_Built(built) {}

    bool Has(std::string_view name) const { return m_Built.element.FindAttribute(name) != nullptr; }

    template <class Use>
    void With(std::string_view name, Use use) const {
        const std::string* text = m_Built.element.FindAttribute(name);
        if (!text || text->empty() || BelongsToComponent(name, *text)) return;
        try {
            use(std::string_view(*text));
        } catch (const std::logic_error& problem) {
            throw engine::ParseError(m_Built.file, m_Built.element.line, 0,
                                     fmt::format("{}: {}", name, problem.what()));
        }
    }

    template <class Value>
    void Read(std::string_view name, Value& value) const {
        With(name, [&](std::string_view text) { value = ParseAs<Value>(text); });
    }
    template <class Value>
    void Read(std::string_view name, std::optional<Value>& value) const {
        With(name, [&](std::string_view text) { value = ParseAs<Value>(text); });
    }

private:
    /// A table's `columns` or a collider's `size` is that component's own business. A widget's place never is.
    bool BelongsToComponent(std::string_view name, std::string_view text) const {
        const bool arranges = name == "columns" || name == "gap" || name == "padding" || name == "layout";
        if (!arranges && (name == "anchor" || m_Built.node->GetComponent<Element>())) return false;
        return std::ranges::any_of(m_Built.node->AllComponents(), [&](engine::Component* component) {
            return std::ranges::any_of(engine::ComponentType::Of(*component), [&](const engine::ComponentType* type) {
                return type->setField && type->setField(*component, name, text);
            });
        });
    }

    const BuiltNode& m_Built;
};

Length ParseLength(std::string_view text) {
    if (text == "auto") return {};
    if (text == "*") return {Length::Kind::Share, 1};
    const bool isShare = text.ends_with('*');
    const bool isFraction = text.ends_with('%');
    const auto number = ParseAs<float>(text.substr(0, text.size() - (isShare || isFraction)));
    if (!std::isfinite(number) || number < 0 || (isShare && number == 0)) engine::ThrowNotA(text, "length");
    if (isFraction) return {Length::Kind::Fraction, number / 100};
    return {isShare ? Length::Kind::Share : Length::Kind::Units, number};
}

void ReadSize(const Attributes& attributes, LayoutBox& box) {
    attributes.With("fill", [&](std::string_view text) {
        box.fills = true;
        box.margin = Insets::Parse(text);
        box.size[0] = box.size[1] = {Length::Kind::Share, 1};
    });
    attributes.With("size", [&](std::string_view text) {
        const auto sides = engine::SplitItems(text, true);
        if (sides.empty() || sides.size() > 2) engine::ThrowNotA(text, "width and height");
        box.size[0] = ParseLength(sides.front());
        box.size[1] = ParseLength(sides.back());
    });
    attributes.With("width", [&](std::string_view text) { box.size[0] = ParseLength(text); });
    attributes.With("height", [&](std::string_view text) { box.size[1] = ParseLength(text); });
    attributes.Read("margin", box.margin);
}

void ReadFlow(const Attributes& attributes, LayoutBox& box) {
    attributes.Read("layout", box.flow);
    attributes.With("columns", [&](std::string_view text) {
        box.flow = Flow::Cells;
        box.columns = ParseAs<int>(text);
        if (box.columns < 1) engine::ThrowNotA(text, "number of columns");
    });
    attributes.Read("gap", box.gap);
    attributes.Read("padding", box.padding);
    attributes.Read("justify", box.justify);
    attributes.Read("items", box.items);
}

/// A label grows away from the side that it is held by.
Pivot DefaultLabelPivot(const LayoutBox& box, const LayoutBox* parent) {
    if (box.anchor || box.fixedPosition || !parent) return box.anchor.value_or(Pivot::Center);
    const bool growsSideways = box.size[0].kind == Length::Kind::Auto;
    const bool growsDown = !growsSideways && box.size[1].kind == Length::Kind::Auto;
    if (parent->flow == Flow::Row && growsSideways) return parent->justify == Justify::End ? Pivot::Right : Pivot::Left;
    if (parent->flow != Flow::Column) return Pivot::Center;
    const int column = parent->items == Justify::Start ? 0 : (parent->items == Justify::End ? 2 : 1);
    return static_cast<Pivot>(static_cast<int>(growsDown ? Pivot::TopLeft : Pivot::Left) + column);
}

Overflow DefaultOverflow(const LayoutBox& box) {
    if (box.size[0].kind == Length::Kind::Auto) return Overflow::ResizeBoth;
    return box.size[1].kind == Length::Kind::Auto ? Overflow::ResizeHeight : Overflow::Shrink;
}

/// Also looks a sprite up, so that a wrong name is reported at load.
void ReadContent(const BuiltNode& built, const LayoutBox* parent, LayoutBox& box) {
    if (const Ref<Label> label = built.node->GetComponent<Label>()) {
        box.measure = [label](float width) { return label->Measure(width); };
        box.pivot = DefaultLabelPivot(box, parent);
        if (!Attributes(built).Has("overflow")) label->SetOverflow(DefaultOverflow(box));
    } else if (const Ref<ArtWidget> art = built.node->GetComponent<ArtWidget>()) {
        box.measure = [size = art->NaturalSize()](float) { return size; };
    }
}

LayoutBox ReadBox(const BuiltNode& built, const LayoutBox* parent) {
    const Attributes attributes(built);
    LayoutBox box;
    ReadSize(attributes, box);
    ReadFlow(attributes, box);
    attributes.Read("anchor", box.anchor);
    attributes.Read("offset", box.offset);
    if (attributes.Has("position")) box.fixedPosition = built.node->LocalPosition().XY();
    ReadContent(built, parent, box);
    attributes.Read("pivot", box.pivot);
    for (const BuiltNode& child : built.children) box.children.push_back(ReadBox(child, &box));
    return box;
}

void AddHitBox(const BuiltNode& built) {
    Attributes(built).With("hit", [&](std::string_view text) {
        if (text == "false") {
            // Takes no touches, even where a part of it, such as a scroll view, would add a hit box: that part finds
            // this one, switched off.
            built.node->GetOrAddComponent<HitBox>()->SetEnabled(false);
            return;
        }
        const Ref<HitBox> hitBox = built.node->GetOrAddComponent<HitBox>();
        if (text == "true") return;
        // "W H X Y": a box whose middle stands aside from the node's, to take in a caption below a round button.
        if (engine::SplitItems(text, true).size() == 4) {
            const auto box = ParseAs<Vec4>(text);
            hitBox->SetSize({box.x, box.y});
            hitBox->SetCenter({box.z, box.w});
        } else {
            hitBox->SetSize(ParseAs<Vec2>(text));
        }
    });
    // A hit box follows a widget, so a bare node that takes touches is given one.
    const Ref<HitBox> hitBox = built.node->GetComponent<HitBox>();
    if (hitBox && hitBox->IsEnabled() && !built.node->GetComponent<Element>()) {
        built.node->AddComponent<Widget>();
    }
}

ScreenFit::Response ResponseOf(const LayoutBox& box, const LayoutBox& probed) {
    const auto perUnit = [](Vec2 change) { return change.Length() < 0.01f ? Vec2{} : change / kProbe; };
    return {perUnit(probed.position - box.position), perUnit(probed.extent - box.extent)};
}

void Apply(const BuiltNode& built, const LayoutBox& box, const LayoutBox& wider, const LayoutBox& taller) {
    const Ref<Node>& node = built.node;
    AddHitBox(built);
    node->SetLocalPosition(Vec3(box.position, node->LocalPosition().z));
    for (const Ref<Element>& element : node->GetComponents<Element>()) {
        element->SetPivotOnly(box.pivot);
        element->SetSize(box.extent);
    }
    ScreenFit::Response toWidth = ResponseOf(box, wider);
    ScreenFit::Response toHeight = ResponseOf(box, taller);
    if (!node->GetComponent<Element>() || node->GetComponent<Root>()) toWidth.size = toHeight.size = {};
    if (toWidth != ScreenFit::Response{} || toHeight != ScreenFit::Response{}) {
        const Ref<ScreenFit> fit = node->AddComponent<ScreenFit>();
        fit->SetResponse(toWidth, toHeight);
        fit->Refit();
    }
    for (size_t i = 0; i < built.children.size(); ++i) {
        Apply(built.children[i], box.children[i], wider.children[i], taller.children[i]);
    }
}

Ref<Node> PinTarget(const Ref<Node>& node, std::string_view path) {
    if (path != "screen") return node->Child(path == "parent" ? ".." : path);
    const Ref<Root> root = node->FindInParents<Root>();
    if (!root) throw std::invalid_argument("\"screen\" needs a Root in the same file");
    return root->GetNode();
}

/// How far each edge of an element moves, along its axis, for each unit by which the screen grows: its node's response
/// and those of the nodes between it and the root. Left, right, bottom, top.
std::array<float, 4> EdgeResponses(const Element& element) {
    Vec2 moves, grows;
    for (Ref<Node> node = element.GetNode(); node && !node->GetComponent<Root>(); node = node->Parent()) {
        if (const Ref<ScreenFit> fit = node->GetComponent<ScreenFit>()) {
            moves += {fit->ToWidth().position.x, fit->ToHeight().position.y};
            if (node == element.GetNode()) grows = {fit->ToWidth().size.x, fit->ToHeight().size.y};
        }
    }
    const Vec2 pivot = PivotFraction(element.Pivot());
    const Vec2 low = moves - pivot * grows, high = moves + (Vec2{1, 1} - pivot) * grows;
    return {low.x, high.x, low.y, high.y};
}

/// Ties each edge to the place on the target that it keeps as the layout fits the window: an element held by a corner
/// stays there at its size, whatever the window's shape when it is built. Against another target, each edge goes to
/// whichever of the target's edges and middle is nearest.
void PinInPlace(Element& element, const Ref<Node>& target) {
    const Ref<Element> frame = target->GetComponent<Element>();
    if (!frame) throw std::invalid_argument(target->Path() + " is neither a widget nor a panel");
    const Ref<Node> parent = element.GetNode()->Parent();
    const Rect own = element.RectIn(parent);
    const Rect theirs = frame->RectIn(parent);
    const bool toScreen = target->GetComponent<Root>() != nullptr;
    const std::array<float, 4> responses = toScreen ? EdgeResponses(element) : std::array<float, 4>{};
    for (const Edge edge : {Edge::Left, Edge::Right, Edge::Bottom, Edge::Top}) {
        const int axis = static_cast<int>(edge) / 2;
        const float place = (edge == Edge::Left || edge == Edge::Bottom ? own.Min() : own.Max())[axis];
        // The root's edges move by half of its growth each way.
        const float relative =
            toScreen ? 0.5f + responses.at(static_cast<size_t>(edge))
                     : std::round(engine::math::InverseLerp(theirs.Min()[axis], theirs.Max()[axis], place) * 2) / 2;
        element.Anchors()->Set(edge, target, relative,
                               place - std::lerp(theirs.Min()[axis], theirs.Max()[axis], relative));
    }
}

void Pin(const Ref<Node>& node, std::string_view text) {
    const Ref<Element> element = node->GetComponent<Element>();
    if (!element) throw std::invalid_argument("only a widget or a panel can be pinned");
    if (!engine::Contains(text, ":")) return PinInPlace(*element, PinTarget(node, text));
    for (const std::string_view entry : engine::SplitItems(text, false)) {
        const std::vector<std::string> words = engine::SplitAny(entry, ": ", engine::EmptyParts::Drop);
        if (words.size() != 4) engine::ThrowNotA(entry, "pin like \"left: .. 0 8\"");
        element->Anchors()->Set(ParseAs<Edge>(words[0]), PinTarget(node, words[1]), ParseAs<float>(words[2]),
                                ParseAs<float>(words[3]));
    }
}

void AddPins(const BuiltNode& built) {
    Attributes(built).With("pin", [&](std::string_view text) { Pin(built.node, text); });
    std::ranges::for_each(built.children, AddPins);
}

bool HasInterface(const BuiltNode& built) {
    const Attributes attributes(built);
    return built.node->GetComponent<Layered>() || attributes.Has("hit") ||
           std::ranges::any_of(built.children, HasInterface);
}

void LayOut(const BuiltNode& root) {
    if (!HasInterface(root)) return;
    const LayoutBox unplaced = ReadBox(root, nullptr);
    const auto placedOn = [&](Vec2 screen) {
        LayoutBox box = unplaced;
        box.PlaceIn({-screen / 2, screen});
        return box;
    };
    Apply(root, placedOn(Root::kDesignSize), placedOn(Root::kDesignSize + Vec2{kProbe, 0}),
          placedOn(Root::kDesignSize + Vec2{0, kProbe}));
    AddPins(root);
}

const bool kAdded =
    engine::Templates::AddPass({{"size", "width", "height", "anchor", "pivot", "offset", "margin", "fill", "layout",
                                 "columns", "gap", "padding", "justify", "items", "hit", "pin"},
                                &LayOut});

}  // namespace
}  // namespace ui
