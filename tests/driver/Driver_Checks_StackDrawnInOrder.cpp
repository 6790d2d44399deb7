#include <algorithm>
#include <limits>
#include <typeinfo>

#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/UIManager.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

using checks::WindowOf;

namespace {

/// An entry of the window stack as it is drawn: the parts that it covers with, and the lowest and highest depth of
/// the panels in which something of it is drawn on the screen.
struct Drawn {
    Ref<Node> entry;
    std::vector<Ref<Node>> parts;
    Ref<ui::Panel> lowest, highest;
};

/// What an entry covers with. A page covers with the whole of its scene, beside the part that it stacked (its title
/// bar); a window of the shared pop-ups, which share a scene with the veil over an awaited answer, with itself; a part
/// of the HUD that is stacked is its own window.
std::vector<Ref<Node>> PartsOf(const Ref<Node>& entry) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (hud && entry->IsWithin(hud->GetNode())) return {entry};
    const Ref<ui::Root> root = entry->FindInParents<ui::Root>();
    const Ref<ui::Root> popUps =
        PopWindowManager::instance ? PopWindowManager::instance->GetNode()->FindInParents<ui::Root>() : nullptr;
    if (!root || root == popUps || !entry->GetScene()) return {WindowOf(entry)};
    return entry->GetScene()->Roots();
}

/// Whether a widget draws something on the screen: a bare widget only gives a group its size, and a label without
/// letters draws none.
bool DrawsOnTheScreen(const ui::Widget& widget) {
    if (typeid(widget) == typeid(ui::Widget) || !widget.IsVisible() || widget.GetColor().a <= 0) return false;
    if (const auto* label = dynamic_cast<const ui::Label*>(&widget); label && label->Text().empty()) return false;
    return IsShown(widget.GetNode());
}

Drawn DrawnOf(const Ref<Node>& entry) {
    Drawn drawn{entry, PartsOf(entry), nullptr, nullptr};
    for (const Ref<Node>& part : drawn.parts) {
        for (const Ref<ui::Widget>& widget : part->FindAllInChildren<ui::Widget>()) {
            if (!DrawsOnTheScreen(*widget)) continue;
            const Ref<ui::Panel> panel = widget->ParentPanel();
            if (!panel || !panel->GetRoot()) continue;
            if (!drawn.lowest || panel->Depth() < drawn.lowest->Depth()) drawn.lowest = panel;
            if (!drawn.highest || panel->Depth() > drawn.highest->Depth()) drawn.highest = panel;
        }
    }
    return drawn;
}

bool Shares(const Drawn& one, const Drawn& other) {
    return std::ranges::any_of(one.parts, [&](const Ref<Node>& part) {
        return std::ranges::any_of(
            other.parts, [&](const Ref<Node>& theirs) { return part->IsWithin(theirs) || theirs->IsWithin(part); });
    });
}

/// A window or page below the window on top of the stack that draws something at or above the lowest depth at which
/// the window on top draws: the pair, and how.
struct OutOfOrder {
    std::string pair, how;
};

std::vector<OutOfOrder> DrawnOverTheTop() {
    std::vector<OutOfOrder> wrong;
    UIManager& stack = UIManager::Instance();
    const int open = stack.Count();
    if (open < 2) return wrong;
    const Drawn top = DrawnOf(stack.GetUI(open - 1));
    if (!top.lowest) return wrong;
    for (int i = 0; i < open - 1; ++i) {
        const Ref<Node> entry = stack.GetUI(i);
        if (!entry || !entry->IsActiveInHierarchy()) continue;
        const Drawn below = DrawnOf(entry);
        if (!below.highest || Shares(top, below) || below.highest->Depth() < top.lowest->Depth()) continue;
        const std::string under = WindowOf(below.entry)->Path(), over = WindowOf(top.entry)->Path();
        wrong.push_back({under + " under " + over,
                         fmt::format("{} of {}, below on the window stack, at depth {}, is drawn over {} of {} on top "
                                     "of it, at {}",
                                     below.highest->GetNode()->Path(), under, below.highest->Depth(),
                                     top.lowest->GetNode()->Path(), over, top.lowest->Depth())});
    }
    return wrong;
}

}  // namespace

void Driver::ExpectStackDrawnInOrder() {
    // A window is stacked as it shows, and the flow sets the depths of a page once it has loaded: a frame or so.
    constexpr double kLongest = 1;
    const double now = Time::Real();
    std::map<std::string, double> outOfOrder;
    std::vector<std::string> wrong;
    for (const OutOfOrder& found : DrawnOverTheTop()) {
        const auto before = m_OutOfOrder.find(found.pair);
        const double since = before != m_OutOfOrder.end() ? before->second : now;
        outOfOrder[found.pair] = since;
        if (now - since > kLongest) wrong.push_back(fmt::format("{} for {:.1f} s", found.how, now - since));
    }
    m_OutOfOrder = std::move(outOfOrder);
    if (!wrong.empty()) Fail("the window stack is drawn out of its order: " + engine::Join(wrong, "; "));
}
