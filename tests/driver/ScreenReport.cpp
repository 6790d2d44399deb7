#include "driver/ScreenReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <type_traits>

#include "driver/Target.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

std::string Quoted(const std::string& text) {
    constexpr int kLongest = 70;
    const char* more = engine::utf8::Length(text) > kLongest ? "..." : "";
    return '"' + engine::Replace(engine::utf8::Substring(text, 0, kLongest), "\n", "\\n") + more + '"';
}

std::string DescribeNode(const Ref<Node>& node) {
    std::string line = node->Name();
    if (const std::string text = TextOf(node); !text.empty()) line += " " + Quoted(text);
    if (const Maybe<Rect> rect = ScreenRectOf(node)) {
        line += fmt::format("  @{:.0f},{:.0f} {:.0f}x{:.0f}", rect->Center().x,
                            engine::Screen::Height() - rect->Center().y, rect->width, rect->height);
    }
    if (TakesTouches(node)) {
        const Aim aim = AimAt(node);
        line += aim.obstacle.empty() ? "  [tap]" : "  [" + aim.obstacle + "]";
    }
    return line;
}

void AppendTree(const Ref<Node>& node, int depth, std::string& tree) {
    if (!node->IsActiveInHierarchy()) return;
    const bool shown = IsShown(node);
    if (shown) tree += std::string(2 * depth, ' ') + DescribeNode(node) + "\n";
    for (const Ref<Node>& child : node->Children()) AppendTree(child, depth + shown, tree);
}

struct ShownText {
    Ref<Node> node;
    Rect whole;
    Rect visible;

    std::string Name() const { return node->Path() + " " + Quoted(TextOf(node)); }
};

std::vector<ShownText> TextsOnTop() {
    std::vector<ShownText> texts;
    for (const Ref<Node>& node : ActiveNodes()) {
        if (TextOf(node).empty() || !IsShown(node)) continue;
        const Rect whole = *ScreenRectOf(node), visible = VisiblePart(whole, node);
        if (!IsCovered(node, visible.Center())) texts.push_back({node, whole, visible});
    }
    return texts;
}

bool LeavesScreen(const ShownText& text) {
    const Ref<ui::Panel> panel = text.node->FindInParents<ui::Panel>();
    const Vec2 lost = text.whole.Size() - text.visible.Size();
    const Vec2 offScreen = text.whole.Size() - text.whole.Intersection({{}, engine::Screen::Size()}).Size();
    return panel && !panel->Clips() && lost == offScreen && std::max(lost.x, lost.y) > 1;
}

/// A line's box is taller than its letters, so neighbours may share a little of it.
bool Overlap(const ShownText& a, const ShownText& b) {
    constexpr float kSharedHeight = 6, kSharedWidth = 2;
    const Rect shared = a.visible.Intersection(b.visible);
    return shared.width > kSharedWidth &&
           shared.height > kSharedHeight * engine::Screen::Height() / engine::Screen::kDefaultHeight;
}

/// A label of one line that clamps its text is a preview, such as the HUD's chat strip, whose ellipsis is meant.
bool CutByDesign(const ui::Label& label) {
    int maxLines = 0;
    label.VisitFields([&maxLines](std::string_view name, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>) {
            if (name.ends_with("MaxLines") || name == "maxLines") maxLines = field;
        }
    });
    return label.GetOverflow() == ui::Overflow::Clamp && maxLines == 1;
}

/// The kit's frames and buttons, whose art is an edge round what they hold.
bool IsFrame(const ui::Sprite& sprite) {
    static const std::set<std::string, std::less<>> kFrames = {
        "window", "panel",   "glass", "card",  "card_selected", "row",    "well",     "header",
        "banner", "tooltip", "chip",  "input", "tab",           "tab_on", "side_tab", "side_tab_on"};
    std::string_view name = sprite.SpriteName();
    if (name.ends_with("_s")) name.remove_suffix(2);
    if (kFrames.contains(name)) return true;
    return name.starts_with("btn_") &&
           !std::set<std::string_view>{"btn_round", "btn_close", "btn_back", "btn_info"}.contains(name);
}

/// The frame that a label stands in: the nearest of its parents drawn as one whose art its box reaches into. A label
/// laid wholly beside its parent's art, as a section's description under the folding header that holds it, stands in
/// the frame further up. In a list that clips what scrolls out of it, the list's edge is the frame: nothing of the
/// label shows beyond it, whatever frame the list lies in.
Ref<Node> FrameOf(const Ref<Node>& node, const Rect& box) {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        if (const Ref<ui::Panel> panel = above->GetComponent<ui::Panel>(); panel && panel->Clips()) return {};
        const Ref<ui::Sprite> sprite = above->GetComponent<ui::Sprite>();
        if (!sprite || !sprite->IsEnabled() || !IsFrame(*sprite)) continue;
        if (box.Overlaps(sprite->ScreenRect())) return above;
    }
    return {};
}

float Slack() {
    constexpr float kSlack = 2;
    return kSlack * engine::Screen::Height() / engine::Screen::kDefaultHeight;
}

/// Whether its letters reach out of its frame, as a word that spills over a button's edge.
bool RunsOutOfFrame(const Rect& letters, const Ref<Node>& frame) {
    const Rect edge = VisiblePart(frame->GetComponent<ui::Sprite>()->ScreenRect(), frame);
    const float slack = Slack();
    return letters.Min().x < edge.Min().x - slack || letters.Max().x > edge.Max().x + slack ||
           letters.Min().y < edge.Min().y - slack || letters.Max().y > edge.Max().y + slack;
}

/// The list whose side cuts a label's letters off for good: a list that scrolls up and down shows nothing beyond its
/// left and right edges wherever it is scrolled, as one that scrolls sideways shows nothing above or below it. A row
/// scrolled half out of the list's end is cut only until it is scrolled back.
Ref<Node> ListCutting(const Ref<Node>& node, const Rect& letters) {
    for (Ref<Node> above = node->Parent(); above; above = above->Parent()) {
        const Ref<ui::Panel> panel = above->GetComponent<ui::Panel>();
        if (!panel || !panel->Clips()) continue;
        const Ref<ui::ScrollView> list = above->GetComponent<ui::ScrollView>();
        if (!list) return {};
        const Rect edge = VisiblePart(panel->ScreenRect(), above);
        const float slack = Slack();
        const bool sideways = letters.Min().x < edge.Min().x - slack || letters.Max().x > edge.Max().x + slack;
        const bool upOrDown = letters.Min().y < edge.Min().y - slack || letters.Max().y > edge.Max().y + slack;
        using enum ui::ScrollView::Movement;
        return (list->movement == Vertical && sideways) || (list->movement == Horizontal && upOrDown) ? above
                                                                                                      : Ref<Node>();
    }
    return {};
}

/// The frame out of which a label's letters reach, or the list whose side cuts them off.
Ref<Node> FrameLeft(const Ref<Node>& node, const Rect& whole, const Rect& visible) {
    if (const Ref<Node> list = ListCutting(node, whole)) return list;
    const Ref<Node> frame = FrameOf(node, whole);
    return frame && RunsOutOfFrame(visible, frame) ? frame : Ref<Node>();
}

}  // namespace

std::vector<Ref<Node>> ShownTexts() {
    std::vector<Ref<Node>> nodes;
    for (const ShownText& text : TextsOnTop()) nodes.push_back(text.node);
    return nodes;
}

std::string DescribeTree(const Ref<Node>& node) {
    std::string tree;
    AppendTree(node, 0, tree);
    return tree;
}

std::string DescribeScreen() {
    constexpr size_t kMostTexts = 80;
    std::vector<std::string> scenes, texts;
    for (const Ref<engine::Scene>& scene : engine::Scene::All()) {
        if (scene != engine::Scene::Persistent()) scenes.push_back(scene->Name());
    }
    for (const ShownText& text : TextsOnTop()) texts.push_back(Quoted(TextOf(text.node)));
    // The last are those of the newest window.
    if (texts.size() > kMostTexts) texts.erase(texts.begin(), texts.end() - kMostTexts);
    return fmt::format("  scenes: {}\n  texts on top: {}", engine::Join(scenes, ", "), engine::Join(texts, " "));
}

std::vector<std::string> FindTextProblems() {
    const std::vector<ShownText> texts = TextsOnTop();
    std::vector<std::string> problems;
    for (auto text = texts.begin(); text != texts.end(); ++text) {
        const Ref<ui::Label> label = text->node->GetComponent<ui::Label>();
        if (label->IsCut() && !CutByDesign(*label)) problems.push_back("overflows its box: " + text->Name());
        if (label->SplitsWord()) problems.push_back("breaks inside a word: " + text->Name());
        if (label->LacksGlyph()) problems.push_back("has a character that no font draws: " + text->Name());
        if (LeavesScreen(*text)) problems.push_back("leaves the screen: " + text->Name());
        if (const Ref<Node> frame = FrameLeft(text->node, text->whole, text->visible))
            problems.push_back("runs out of its frame: " + text->Name() + " out of " + frame->Path());
        for (auto other = texts.begin(); other != text; ++other) {
            if (Overlap(*text, *other)) problems.push_back("overlaps: " + text->Name() + " and " + other->Name());
        }
    }
    return problems;
}

Ref<Node> FrameLeftBy(const Ref<Node>& text) {
    const Maybe<Rect> whole = ScreenRectOf(text);
    return whole ? FrameLeft(text, *whole, VisiblePart(*whole, text)) : Ref<Node>();
}
