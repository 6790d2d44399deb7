/*
 * Draws the debug panel from a pool of label and button nodes that is kept from frame to frame.
 * Pass runs the drawers in the layout phase, and each Label or Button call takes the next item
 * through Next, then sizes and positions it through Place, which moves the shared cursor on. An
 * item's identity is its place in the order of calls, so drawers that make the same calls reuse
 * the same nodes. Taps go the other way: a click callback notes the place and words, and Button
 * looks them up in the next pass.
 */
#include "platform/ui/DebugPanel.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Node.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/controls/Button.h"

namespace ui {
namespace {

constexpr float kMargin = 8, kGap = 6, kRowHeight = 36, kButtonPadding = 10, kFontSize = 16;
constexpr Color kLabelColor{1, 1, 1};

// The prototypes sit under an inactive node, so they never show themselves; Next clones them under
// Items, which is active.
constexpr std::string_view kLayout = R"(<Root name="DebugPanel" depth="30000">
  <Node name="Items"/>
  <Node name="Templates" active="false">
    <Label name="Label" pivot="topLeft" fontSize="16" color="FFFFFF" overflow="resizeBoth"/>
    <Sprite name="Button" sprite="white" color="1A3550E0" pivot="topLeft" size="60 32" with="Button">
      <Label name="Text" pivot="left" fontSize="16" color="BFF4FF" overflow="resizeBoth"/>
    </Sprite>
  </Node>
</Root>)";

enum class Kind { Label, Button };

// One pooled place. The words are those last given to the label, which spares it a repeated
// SetText and tells the click callback what the button said.
struct Item {
    Kind kind = Kind::Label;
    Ref<engine::Node> node;
    Ref<ui::Label> text;
    std::string words;
};

struct State {
    Event<> drawers;
    Ref<engine::Node> root;
    // Indexed by the order of calls within a pass; it grows as needed and is emptied only with the
    // root.
    std::vector<Item> items;
    /// The places of the buttons tapped since the last pass, with the words they had.
    std::set<std::pair<size_t, std::string>> tapped;
    bool drawing = false;
    size_t used = 0;
    /// Where the next item stands: the top of its row from a top corner, the bottom from a bottom one.
    Vec2 cursor;
    DebugPanel::Corner corner = DebugPanel::Corner::TopLeft;
    /// The height of the highest item of the row so far.
    float rowHeight = kRowHeight;
};

// The state is allocated once and never deleted, so it stays valid for drawers removed while other
// statics are being destroyed.
State& TheState() {
    static auto& state = *new State;
    return state;
}

bool FromRight(DebugPanel::Corner corner) {
    return corner == DebugPanel::Corner::TopRight || corner == DebugPanel::Corner::BottomRight;
}

bool FromBottom(DebugPanel::Corner corner) {
    return corner == DebugPanel::Corner::BottomLeft || corner == DebugPanel::Corner::BottomRight;
}

// Positions count from the screen's centre with y upwards: on a 1280 by 720 screen the top left is
// (-632, 352) and the bottom right (632, -352).
Vec2 CornerPoint(DebugPanel::Corner corner) {
    const Vec2 half = Root::ScreenSize() / 2 - Vec2{kMargin, kMargin};
    return {FromRight(corner) ? half.x : -half.x, FromBottom(corner) ? -half.y : half.y};
}

void MakeRoot(State& state) {
    const Ref<engine::Node> built = engine::Templates::Build({"debug_panel.xml", std::string(kLayout)});
    state.root = built->Clone();
    built->Destroy();
    state.root->SetName("DebugPanel");
    // Drawers come and go with scenes; the panel stays until the last has gone.
    state.root->MakePersistent();
}

// Items and taps go with the root, since a later root must start with fresh nodes and must not
// answer taps made on the old ones.
void DestroyRoot(State& state) {
    if (state.root) state.root->Destroy();
    state.root = nullptr;
    state.items.clear();
    state.tapped.clear();
}

/// The item at the next place, made or remade as that kind.
Item& Next(State& state, Kind kind) {
    const size_t place = state.used++;
    // Growing the vector may move its items, so a reference returned by Next holds only until the
    // next call of it.
    if (place >= state.items.size()) state.items.resize(place + 1);
    Item& item = state.items[place];
    // A place whose kind has changed, as when a drawer skips a label before a button, gets a new
    // node; otherwise the old one is reused.
    if (!item.node || item.kind != kind) {
        if (item.node) item.node->Destroy();
        const Ref<engine::Node> source =
            state.root->Child(kind == Kind::Label ? "Templates/Label" : "Templates/Button");
        item = {kind, source->Clone(state.root->Child("Items")), nullptr, ""};
        item.node->SetName(source->Name() + " " + std::to_string(place));
        item.text = kind == Kind::Label ? item.node->GetComponent<ui::Label>() : item.node->Child<ui::Label>("Text");
        if (kind == Kind::Button) {
            // The callback keeps the place rather than a reference to the item, which may have
            // moved, and checks the range because the list may have been emptied.
            item.node->GetComponent<ui::Button>()->onClick +=
                {state.root, [place] {
                     State& now = TheState();
                     if (place < now.items.size()) now.tapped.emplace(place, now.items[place].words);
                 }};
        }
    }
    // A reused item may have been hidden at the end of an earlier pass.
    item.node->SetActive(true);
    return item;
}

/// Puts the item at the cursor and moves the cursor past it.
void Place(State& state, Item& item, std::string_view words) {
    if (item.words != words) {
        item.words = std::string(words);
        item.text->SetText(words);
    }
    float width = item.text->Width();
    float height = item.text->Size().y;
    // A text 40 wide gives a face of 60 by 32; the text, pivoted at its left middle, then goes to
    // (10, -16) from the face's top left.
    if (item.kind == Kind::Button) {
        const Ref<Widget> face = item.node->GetComponent<Widget>();
        width += 2 * kButtonPadding;
        height = kRowHeight - 4;
        face->SetSize({width, height});
        item.text->GetNode()->SetLocalPosition({kButtonPadding, -height / 2, 0});
    }
    // Nodes are pivoted at their top left, so the far edges must be worked out: from the right, a
    // cursor at 632 and a width of 60 put the left edge at 572 and the cursor at 566.
    const float left = FromRight(state.corner) ? state.cursor.x - width : state.cursor.x;
    const float top = FromBottom(state.corner) ? state.cursor.y + height : state.cursor.y;
    item.node->SetLocalPosition({left, top, 0});
    state.cursor.x += (FromRight(state.corner) ? -1 : 1) * (width + kGap);
    state.rowHeight = std::max(state.rowHeight, height + 4);
}

void StartRow(State& state, DebugPanel::Corner corner, float y) {
    state.corner = corner;
    state.cursor = {CornerPoint(corner).x, y};
    state.rowHeight = kRowHeight;
}

void Pass() {
    State& state = TheState();
    if (!state.drawers) {
        if (state.root) DestroyRoot(state);
        return;
    }
    if (!state.root) MakeRoot(state);
    state.used = 0;
    StartRow(state, DebugPanel::Corner::TopLeft, CornerPoint(DebugPanel::Corner::TopLeft).y);
    state.drawing = true;
    state.drawers();
    state.drawing = false;
    // Cleared only after all drawers have run, so a tap can be answered in one pass and no later.
    state.tapped.clear();
    if (!state.root) return;
    // Places not reached this time are hidden but kept: after five items and then three, places 3
    // and 4 go inactive.
    for (size_t place = state.used; place < state.items.size(); ++place) {
        if (state.items[place].node) state.items[place].node->SetActive(false);
    }
}

}  // namespace

void DebugPanel::Add(Action<> drawer) {
    static const engine::PhaseWork kGuiPass{engine::Phase::Layout, &Pass};
    TheState().drawers += std::move(drawer);
}

// The nodes are not touched here; the next pass destroys them if no drawer is left.
void DebugPanel::Remove(const Action<>& drawer) {
    TheState().drawers -= drawer;
}

void DebugPanel::Label(std::string_view text) {
    Label(text, kLabelColor);
}

void DebugPanel::Label(std::string_view text, Color color) {
    Label(text, color, kFontSize);
}

void DebugPanel::Label(std::string_view text, Color color, float fontSize) {
    State& state = TheState();
    if (!state.drawing || !state.root) return;
    Item& item = Next(state, Kind::Label);
    item.text->SetColor(color);
    // The size must be set before Place, which measures the text.
    if (item.text->FontSize() != fontSize) item.text->SetFontSize(fontSize);
    Place(state, item, text);
}

bool DebugPanel::Button(std::string_view text) {
    State& state = TheState();
    if (!state.drawing || !state.root) return false;
    // Read before Next advances the count, so that it names this button. Both place and words must
    // match: a tap on "1" is not answered by a "2" now standing there.
    const size_t place = state.used;
    Place(state, Next(state, Kind::Button), text);
    return state.tapped.contains({place, std::string(text)});
}

void DebugPanel::NewRow() {
    State& state = TheState();
    if (!state.drawing) return;
    // The step is the height of the row just finished, so a plain row at 352 is followed by one at
    // 316; from a bottom corner the step is upwards.
    StartRow(state, state.corner, state.cursor.y + (FromBottom(state.corner) ? 1 : -1) * state.rowHeight);
}

void DebugPanel::From(Corner corner) {
    State& state = TheState();
    if (!state.drawing) return;
    // Starts at the corner's first row each time, even if the pass has already put items there.
    StartRow(state, corner, CornerPoint(corner).y);
}

Ref<engine::Node> DebugPanel::RootNode() {
    return TheState().root;
}

}  // namespace ui
