#include "client/galaxy/plates/GalaxyPlateLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "client/core_bridge/PlayerData.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/map_events/HunterUIMgr.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/widgets/layout/UI_3DAnchor.h"
#include "platform/base/Checked.h"
#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/BranchChanges.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Time.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(GalaxyPlateLayout);

namespace {

/// The panels of plates, in the order in which they are weighed.
constexpr std::string_view kPanels[] = {"TroopInfoPanel", "PlayerInfoPanel", "BuildingInfoPanel"};
/// The panel of the numbers that rise over a fight.
constexpr std::string_view kNumbersPanel = "BattleInfoPanel";
/// The interface moves rarely; it is measured again this often, in real seconds.
constexpr double kMeasureInterfaceEvery = 0.25;
/// Seconds for a plate to fade back in.
constexpr float kFadeSeconds = 0.15f;
/// Parts fainter than this neither show nor take room.
constexpr float kFaint = 0.02f;
/// A picture over more of the screen than this is a backdrop.
constexpr float kLargestPart = 0.3f;
/// Room kept round the interface, in interface units.
constexpr float kMargin = 4;
/// How far beyond the screen, as a share of its size, a plate is still weighed.
constexpr float kReach = 0.125f;
/// Remembered plates are looked over for ones that have gone this often, in frames.
constexpr uint64_t kForgetEvery = 600;

bool IsShown(const Ref<Node>& part) {
    return part && part->IsActiveInHierarchy();
}

bool IsThin(const ui::Sprite& sprite) {
    constexpr float kThinnest = 6;
    return std::min(sprite.Width(), sprite.Height()) < kThinnest;
}

void Include(Maybe<Rect>& bounds, Rect rect) {
    if (rect.width <= 0 || rect.height <= 0) return;
    bounds = bounds ? ui::Enclosing(*bounds, rect) : rect;
}

/// What a part of a branch shows, in its own space: its text or its picture. A thin line, such as the one from a
/// fight's plate down to its fleet, takes no room.
struct Shown {
    Rect rect;
    /// A picture over much of the window is a backdrop, such as one that catches taps round a pop-up, and no part of
    /// what stands over the map.
    bool isPicture = false;
};

Maybe<Shown> ShownBy(const Node& node) {
    if (const Ref<ui::Label> label = node.GetComponent<ui::Label>()) {
        if (!label->Text().empty()) return Shown{label->TextRect(), false};
    } else if (const Ref<ui::Sprite> sprite = node.GetComponent<ui::Sprite>(); sprite && !IsThin(*sprite)) {
        return Shown{sprite->LocalRect(), true};
    }
    return {};
}

bool IsBackdrop(float pixels) {
    return pixels >= kLargestPart * engine::Screen::Width() * engine::Screen::Height();
}

/// The alpha that a part passes down, from its parent's; the alpha of the top of the walk is left out.
float PassedAlpha(const Node& node, float alpha, bool isTop) {
    if (const Ref<ui::Element> element = node.GetComponent<ui::Element>(); element && !isTop) alpha *= element->Alpha();
    return alpha;
}

/// The window rectangle round the texts and pictures at and below `node` that can be seen, leaving out the alpha of
/// `node` itself. A picture over so much of the window that it is a backdrop is left out.
void MeasureShown(const Node& node, float alpha, bool isTop, Maybe<Rect>& bounds) {
    if (!node.IsActive()) return;
    alpha = PassedAlpha(node, alpha, isTop);
    if (alpha < kFaint) return;
    if (const Maybe<Shown> shown = ShownBy(node)) {
        const Rect rect = ui::ToScreen(node, shown->rect);
        if (!shown->isPicture || !IsBackdrop(rect.width * rect.height)) Include(bounds, rect);
    }
    for (int i = 0; i < node.ChildCount(); ++i) MeasureShown(*node.ChildAt(i), alpha, false, bounds);
}

/// The same for a plate, in the space of the plate's root (`toRoot` takes points of `node` there), which stays true
/// while nothing in the plate changes, wherever its root goes. `pixelArea` is the window area of a square unit of
/// that space.
void MeasureInPlate(const Node& node, const engine::Mat4& toRoot, float pixelArea, float alpha, bool isTop,
                    Maybe<Rect>& bounds) {
    if (!node.IsActive()) return;
    alpha = PassedAlpha(node, alpha, isTop);
    if (alpha < kFaint) return;
    if (const Maybe<Shown> shown = ShownBy(node)) {
        const Rect rect = ui::Transformed(shown->rect, toRoot);
        if (!shown->isPicture || !IsBackdrop(rect.width * rect.height * pixelArea)) Include(bounds, rect);
    }
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node& child = *node.ChildAt(i);
        const engine::Mat4 local = engine::Mat4::TRS(child.LocalPosition(), child.LocalRotation(), child.LocalScale());
        MeasureInPlate(child, toRoot * local, pixelArea, alpha, false, bounds);
    }
}

/// The window area of a square unit of a plate's root, at that world scale.
float PixelArea(Vec3 scale) {
    const float pixelsPerWorldUnit = static_cast<float>(std::max(1, engine::Screen::Height())) / 2;
    return std::abs(scale.x * scale.y) * pixelsPerWorldUnit * pixelsPerWorldUnit;
}

/// Where a rectangle in the space of a plate's root, whose world matrix is `rootWorld`, lies in the window; the panels
/// of plates lie under an interface root, which shows its space upright.
Rect PlateOnScreen(const engine::Mat4& rootWorld, Rect inRoot) {
    const Rect world = ui::Transformed(inRoot, rootWorld);
    return Rect::MinMax(ui::Root::WorldToScreen(Vec3(world.Min())), ui::Root::WorldToScreen(Vec3(world.Max())));
}

/// The room that the plates shown so far take, sorted into cells of the screen, so that a plate is compared only with
/// those near it. A plate that reaches outside the screen is compared with every other.
class TakenRoom {
public:
    /// Empties it, for plates on that screen.
    void Clear(Rect screen) {
        m_Screen = screen;
        m_Columns = std::max(1, engine::ToInt(std::ceil(screen.width / kCell)));
        m_Rows = std::max(1, engine::ToInt(std::ceil(screen.height / kCell)));
        m_Cells.resize(static_cast<size_t>(m_Columns * m_Rows));
        for (std::vector<Rect>& cell : m_Cells) cell.clear();
        m_Outside.clear();
    }

    void Take(Rect rect) {
        if (rect.Intersection(m_Screen) != rect) return m_Outside.push_back(rect);
        ForCells(rect, [&](size_t cell) {
            m_Cells[cell].push_back(rect);
            return false;
        });
    }

    bool Overlaps(Rect rect) const {
        const auto overlaps = [&rect](Rect other) { return other.Overlaps(rect); };
        if (std::ranges::any_of(m_Outside, overlaps)) return true;
        return ForCells(rect, [&](size_t cell) { return std::ranges::any_of(m_Cells[cell], overlaps); });
    }

private:
    static constexpr float kCell = 128;

    /// Calls `visit` with each cell that the rectangle, which lies inside the screen, touches, until one says true.
    template <class Visit>
    bool ForCells(Rect rect, const Visit& visit) const {
        const auto column = [this](float x) {
            return std::clamp(engine::ToInt((x - m_Screen.x) / kCell), 0, m_Columns - 1);
        };
        const auto row = [this](float y) { return std::clamp(engine::ToInt((y - m_Screen.y) / kCell), 0, m_Rows - 1); };
        for (int r = row(rect.y); r <= row(rect.YMax()); ++r) {
            for (int c = column(rect.x); c <= column(rect.XMax()); ++c) {
                if (visit(static_cast<size_t>(r * m_Columns + c))) return true;
            }
        }
        return false;
    }

    Rect m_Screen;
    int m_Columns = 1;
    int m_Rows = 1;
    std::vector<std::vector<Rect>> m_Cells;
    std::vector<Rect> m_Outside;
};

/// Moves a plate past another at most this often a plate, on average, before a frame's order is sorted whole.
constexpr size_t kInsertionMoves = 8;

/// Sorts by insertion, unless that takes more than `most` moves; whether it sorted. The items are left in some order
/// either way.
template <class Before>
bool SortedByInsertion(std::vector<size_t>& items, const Before& before, size_t most) {
    size_t moves = 0;
    for (size_t i = 1; i < items.size(); ++i) {
        const size_t item = items[i];
        size_t at = i;
        for (; at > 0 && before(item, items[at - 1]); --at) {
            items[at] = items[at - 1];
            if (++moves > most) {
                items[at - 1] = item;
                return false;
            }
        }
        items[at] = item;
    }
    return true;
}

}  // namespace

std::vector<bool> GalaxyPlateLayout::ChooseShown(std::span<const Place> plates, std::span<const Rect> interface,
                                                 Rect screen) {
    std::vector<size_t> order(plates.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<bool> shown;
    ChooseShown(plates, interface, screen, order, shown);
    return shown;
}

void GalaxyPlateLayout::CarryOrder(std::span<const size_t> kept, size_t count, std::vector<size_t>& order) {
    thread_local std::vector<bool> named;
    named.assign(count, false);
    order.clear();
    for (const size_t place : kept) {
        if (place >= count || named[place]) continue;
        named[place] = true;
        order.push_back(place);
    }
    for (size_t place = 0; place < count; ++place) {
        if (!named[place]) order.push_back(place);
    }
}

void GalaxyPlateLayout::ChooseShown(std::span<const Place> plates, std::span<const Rect> interface, Rect screen,
                                    std::vector<size_t>& order, std::vector<bool>& shown) {
    // Kept from frame to frame, so that a frame allocates nothing.
    thread_local TakenRoom taken;
    // Of equals, the one first in the list: an order with no ties, so that every sort gives the same.
    const auto before = [&plates](size_t a, size_t b) {
        const Place &first = plates[a], &second = plates[b];
        if (first.rank != second.rank) return first.rank < second.rank;
        if (first.fromMiddle != second.fromMiddle) return first.fromMiddle < second.fromMiddle;
        return a < b;
    };
    // Sorted by insertion, which costs little while few plates change places; past a few moves a plate, whole.
    if (!SortedByInsertion(order, before, kInsertionMoves * order.size())) std::ranges::sort(order, before);
    const auto inside = [&screen](Rect rect) { return rect.Intersection(screen) == rect; };
    shown.assign(plates.size(), false);
    taken.Clear(screen);
    for (const size_t index : order) {
        const Rect rect = plates[index].rect;
        if (plates[index].rank != Selected) {
            if (!inside(rect)) continue;
            if (std::ranges::any_of(interface, [&rect](Rect part) { return part.Overlaps(rect); })) continue;
            if (taken.Overlaps(rect)) continue;
        }
        shown.at(index) = true;
        taken.Take(rect);
    }
}

void GalaxyPlateLayout::MeasureInterface() {
    m_MeasuredAt = engine::Time::Real();
    m_Interface.clear();
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    const float margin = kMargin * ui::Root::PixelsPerUnit();
    std::vector<Ref<Node>> parts = hud->GalaxyHudParts();
    // On the hunting ground its own HUD lies over the map, the object's pop-up among it.
    if (const Ref<HunterUIMgr> hunter = HunterUIMgr::Instance) {
        for (const Ref<Node>& part : hunter->InterfaceParts()) parts.push_back(part);
    }
    // The panel of the player's troops lies over the map's lower left, its march queue always and its list when open.
    if (const Ref<UITroopInfoMain> troops = UITroopInfoMain::instance) {
        for (const Ref<Node>& part : troops->InterfaceParts()) parts.push_back(part);
    }
    for (const Ref<Node>& part : parts) {
        if (!part->IsActiveInHierarchy()) continue;
        Maybe<Rect> bounds;
        MeasureShown(*part, 1, false, bounds);
        if (bounds) m_Interface.push_back(ui::Grown(*bounds, {margin, margin}));
    }
}

GalaxyPlateLayout::Measured& GalaxyPlateLayout::Remember(const Ref<Node>& node) {
    Measured& measured = m_Measured[node.Get()];
    if (measured.node != node) measured = {.node = node};
    return measured;
}

void GalaxyPlateLayout::Forget() {
    std::erase_if(m_Measured, [this](const auto& entry) {
        return !entry.second.node || entry.second.seenAt + kForgetEvery < m_Frame;
    });
    for (std::vector<Measured*>& slots : m_Slots) slots.clear();
    for (std::vector<SlotNode>& nodes : m_SlotNodes) nodes.clear();
    m_LastOrder.clear();
}

void GalaxyPlateLayout::Measure(Vec3 scale, Measured& measured) {
    const Vec2 screen = engine::Screen::Size();
    if (!measured.isMeasured || measured.scale != scale || measured.screen != screen) {
        const engine::FrameTally::Scope timed("plates: one measured");
        measured.isMeasured = true;
        measured.scale = scale;
        measured.screen = screen;
        measured.cover.Reset();
        MeasureInPlate(*measured.node, engine::Mat4::Identity(), PixelArea(scale), 1, true, measured.cover);
        return;
    }
#ifndef NDEBUG
    // What a plate covers is kept only while nothing in it has changed, which every change below its root reports.
    Maybe<Rect> fresh;
    MeasureInPlate(*measured.node, engine::Mat4::Identity(), PixelArea(scale), 1, true, fresh);
    if (fresh != measured.cover) engine::Log::Error("The plate {} changed without saying so", measured.node->Path());
#endif
}

void GalaxyPlateLayout::Collect(const Ref<Node>& panel, size_t index, Follows follows, std::vector<Plate>& plates) {
    std::vector<Measured*>& slots = m_Slots.at(index);
    std::vector<SlotNode>& slotNodes = m_SlotNodes.at(index);
    const int64_t self = PlayerData::id();
    if (self != m_RankedFor) {
        m_RankedFor = self;
        for (auto& [node, measured] : m_Measured) measured.rank.Reset();
    }
    // While the panel shows as it did, a slot left empty holds a hidden child and a full one the child it was filled
    // with, so that only the children that changed are looked at. Where children came or went, each is looked for
    // among the slots in their order: those passed over have gone, and one not found further on is new, or moved back.
    const bool panelShown = panel->IsActiveInHierarchy();
    const std::vector<Node*>& children = panel->AllChildren();
    const bool trusted = follows.slots && panelShown && m_PanelShown.at(index) && slots.size() == slotNodes.size();
    const bool sameList = trusted && !follows.listChanged && slots.size() == children.size();
    m_PanelShown.at(index) = panelShown;
    const engine::Mat4& panelWorld = panel->LocalToWorld();
    const Weighing weighing{.panelWorld = panelWorld, .panelInverse = panelWorld.Inverse(), .self = self};
    std::vector<Measured*>& nextSlots = m_NextSlots;
    std::vector<SlotNode>& nextNodes = m_NextSlotNodes;
    nextSlots.clear();
    nextNodes.clear();
    size_t next = 0, searched = 0;
    const size_t mostSearched = trusted ? 4 * slots.size() + 64 : 0;
    for (size_t i = 0; i < children.size(); ++i) {
        // Each plate's record and its anchor's hold lie apart from the others', a cache miss each: while the slots are
        // followed, those of the plates a few slots on are fetched ahead.
        if (trusted) FetchAhead(slots, sameList ? i : next);
        const Node* child = children[i];
        size_t found = SIZE_MAX;
        if (sameList) {
            found = i;
        } else if (trusted) {
            for (size_t at = next; at < slotNodes.size() && searched < mostSearched; ++at, ++searched) {
                if (slotNodes[at].node != child) continue;
                // Another node may have come to the same address since.
                if (slotNodes[at].ref.Get() == child) found = at;
                next = at + 1;
                break;
            }
        }
        Measured* slot = found == SIZE_MAX ? nullptr : slots[found];
        if (found != SIZE_MAX && (!slot || (!slot->changed && slot->seenAt + 1 == m_Frame)) &&
            !std::ranges::binary_search(m_LookAgain, child)) {
            if (slot) Weigh(*slot, weighing, plates);
            nextSlots.push_back(slot);
            nextNodes.push_back(slotNodes[found]);
            continue;
        }
        const Ref<Node> node = panel->ChildAt(static_cast<int>(i));
        nextNodes.push_back({child, node});
        if (!node->IsActiveInHierarchy()) {
            nextSlots.push_back(nullptr);
            continue;
        }
        if (!slot || slot->node != node) slot = &Remember(node);
        nextSlots.push_back(slot);
        Measured& measured = *slot;
        if (measured.seenAt + 1 != m_Frame) {
            // Back in use, perhaps for another object.
            engine::FrameTally::Count("plates: back in use");
            measured.root = node->GetComponent<ui::Widget>();
            measured.plate = node->GetComponent<GalaxyUIObjectInfo>();
            measured.anchor = node->GetComponent<UI_3DAnchor>();
            measured.holdKnown = false;
            // Only a troop's plate has a menu and a fight's figures.
            measured.menu = engine::FindOptional(node, "MenuBtnInfo");
            measured.fighting = engine::FindOptional(node, "FightingInfo");
            measured.isMeasured = false;
            measured.hidden = false;
            measured.rank.Reset();
        }
        // A part gone or added is a change, so this holds until the next.
        measured.hasRoot = measured.root != nullptr;
        measured.changed = false;
        Weigh(measured, weighing, plates);
    }
    std::swap(slots, nextSlots);
    std::swap(slotNodes, nextNodes);
#ifndef NDEBUG
    if (trusted) CheckSlots(panel, slots, self);
#endif
}

void GalaxyPlateLayout::FetchAhead(const std::vector<Measured*>& slots, size_t at) {
    constexpr size_t kRecordsAhead = 8, kRestsAhead = 4, kLine = 64;
    if (at + kRecordsAhead < slots.size()) {
        if (const Measured* measured = slots[at + kRecordsAhead]) {
            const char* record = reinterpret_cast<const char*>(measured);
            for (size_t line = 0; line < sizeof(Measured); line += kLine) __builtin_prefetch(record + line);
            __builtin_prefetch(record + sizeof(Measured) - 1);
        }
    }
    // Its record fetched before, the number of its hold is at hand.
    if (at + kRestsAhead < slots.size()) {
        if (const Measured* measured = slots[at + kRestsAhead]) UI_3DAnchor::FetchRest(measured->rest);
    }
}

void GalaxyPlateLayout::CheckSlots(const Ref<Node>& panel, const std::vector<Measured*>& slots, int64_t self) {
    // What the slots were trusted to hold, against a look at every child.
    for (int i = 0; i < panel->ChildCount(); ++i) {
        const Ref<Node> node = panel->ChildAt(i);
        const Measured* slot = slots.at(static_cast<size_t>(i));
        const auto fault = [&](std::string_view what) {
            engine::Log::Error("The plate layout took {} for {}: {}", node->Path(), slot ? "in use" : "hidden", what);
        };
        if (!node->IsActiveInHierarchy()) {
            if (slot) fault("it is hidden");
            continue;
        }
        if (!slot) {
            fault("it shows");
        } else if (slot->node != node) {
            fault("another plate stands there");
        } else if (slot->hasRoot != (slot->root != nullptr)) {
            fault("its root changed");
        } else if (slot->rank && *slot->rank != RankOf(*slot, self)) {
            fault("its weight changed");
        } else if (slot->anchor &&
                   slot->anchor->IsHeld() != (UI_3DAnchor::RestOf(slot->rest, slot->anchor) != nullptr)) {
            fault("its anchor's hold changed");
        }
    }
}

void GalaxyPlateLayout::Weigh(Measured& measured, const Weighing& weighing, std::vector<Plate>& plates) {
    measured.seenAt = m_Frame;
    if (!measured.hasRoot) return;
    const UI_3DAnchor::Rest* held = RestOf(measured);
    Measure(held ? held->scale : measured.node->WorldScale(), measured);
    if (!measured.cover) return;
    const Rect bounds =
        PlateOnScreen(held ? held->World(weighing.panelWorld, weighing.panelInverse) : measured.node->LocalToWorld(),
                      *measured.cover);
    if (!measured.rank) measured.rank = RankOf(measured, weighing.self);
    const int rank = *measured.rank;
    const Vec2 screen = engine::Screen::Size();
    const Rect reach{-screen * kReach, screen * (1 + 2 * kReach)};
    // Not inside the screen, so not shown; nor does it take room.
    if (rank != Selected && !reach.Overlaps(bounds)) {
        Hide(measured.root, measured.anchor, measured);
        return;
    }
    measured.place = plates.size();
    measured.placedOn = m_Frame;
    plates.push_back(
        {measured.root, measured.anchor, &measured, {bounds, rank, (bounds.Center() - screen / 2).Length()}});
}

const UI_3DAnchor::Rest* GalaxyPlateLayout::RestOf(Measured& measured) {
    // Held by this layout, which spares touching the anchor.
    if (const UI_3DAnchor::Rest* rest = UI_3DAnchor::RestOf(measured.rest, measured.anchor)) return rest;
    // Not held, as every hold of a plate's anchor begins here or in `Hide` and is noted in its record, since this
    // record first looked at the anchor: that spares fetching the anchor of each plate shown.
    if (measured.holdKnown) {
#ifndef NDEBUG
        if (measured.anchor && measured.anchor->IsHeld())
            engine::Log::Error("The anchor of the plate {} was held past the layout", measured.node->Path());
#endif
        return nullptr;
    }
    measured.holdKnown = true;
    // Held before that, or not held.
    if (!measured.anchor || !measured.anchor->IsHeld()) return nullptr;
    measured.rest = measured.anchor->Hold();
    return UI_3DAnchor::RestOf(measured.rest, measured.anchor);
}

int GalaxyPlateLayout::RankOf(const Measured& measured, int64_t self) {
    if (IsShown(measured.menu)) return Selected;
    if (IsShown(measured.fighting)) return Fight;
    const Ref<GalaxyUIObjectInfo>& plate = measured.plate;
    if (!plate) return March;
    int rank = Other;
    if (plate->MapPlayer()) rank = plate->MapPlayer()->player_id == self ? OwnBase : Base;
    if (plate->March()) rank = March;
    return rank;
}

void GalaxyPlateLayout::OnEnabled() {
    for (const Ref<Node>& panel : m_Panels) engine::BranchChanges::Watch(panel);
    ForgetMeasures();
    // While disabled it heard of no change, such as a plate shown again in its panel or its alpha set: what the slots
    // held is looked at anew, as after a forgetting, and a plate it had faded out is faded out again if it must be.
    for (auto& [node, measured] : m_Measured) {
        measured.hidden = false;
        measured.holdKnown = false;
    }
    for (std::vector<Measured*>& slots : m_Slots) slots.clear();
    for (std::vector<SlotNode>& nodes : m_SlotNodes) nodes.clear();
}

void GalaxyPlateLayout::OnDisabled() {
    for (const Ref<Node>& panel : m_Panels) engine::BranchChanges::Unwatch(panel);
    ReleaseAll();
}

void GalaxyPlateLayout::ReleaseAll() {
    for (auto& [node, measured] : m_Measured) {
        if (measured.anchor) measured.anchor->Release();
    }
}

void GalaxyPlateLayout::ForgetMeasures() {
    for (auto& [node, measured] : m_Measured) {
        measured.isMeasured = false;
        measured.rank.Reset();
    }
}

GalaxyPlateLayout::Follows GalaxyPlateLayout::FollowChanges(size_t index, const Ref<Node>& panel) {
    m_LookAgain.clear();
    Ref<Node>& watched = m_Panels.at(index);
    if (watched != panel) {
        engine::BranchChanges::Unwatch(watched);
        watched = panel;
        engine::BranchChanges::Watch(panel);
        ForgetMeasures();
        return {};
    }
    Follows follows{.slots = true};
    follows.listChanged =
        engine::BranchChanges::Take(panel, m_Changed) || std::exchange(m_ChildrenChanged.at(index), false);
    for (const Ref<Node>& plate : m_Changed) {
        const auto found = m_Measured.find(plate.Get());
        if (found == m_Measured.end()) {
            m_LookAgain.push_back(plate.Get());
            continue;
        }
        Measured& measured = found->second;
        measured.isMeasured = false;
        measured.hidden = false;
        measured.rank.Reset();
        measured.changed = true;
        // One that was not among last frame's plates may have come into the panel's slots.
        if (measured.seenAt + 1 != m_Frame) m_LookAgain.push_back(plate.Get());
        // Its frame hook may sleep; what changed may be for it to scale.
        if (const Ref<GalaxyUIObjectInfo>& info = measured.plate) info->Wake();
    }
    std::ranges::sort(m_LookAgain);
    return follows;
}

void GalaxyPlateLayout::Release(const Plate& plate) {
    if (!plate.anchor->IsHeld()) return;
    plate.anchor->Release();
    if (const Ref<GalaxyUIObjectInfo> info = plate.root->GetComponent<GalaxyUIObjectInfo>()) info->Wake();
#ifndef NDEBUG
    // The plate was weighed where its anchor would have put it, which is where it now stands.
    const Ref<Node> node = plate.root->GetNode();
    const Maybe<Rect>& cover = m_Measured.at(node.Get()).cover;
    if (cover && PlateOnScreen(node->LocalToWorld(), *cover) != plate.place.rect)
        engine::Log::Error("The plate {} was weighed away from where it shows", node->Path());
#endif
}

void GalaxyPlateLayout::Hide(const Ref<ui::Widget>& root, const Ref<UI_3DAnchor>& anchor, Measured& measured) {
    // The root's alpha is left alone while it is still the 0 set here, which spares looking at it.
    if (!measured.hidden) root->SetAlpha(0);
    measured.hidden = true;
    // Already held by this layout, which spares touching the anchor.
    if (!UI_3DAnchor::RestOf(measured.rest, anchor) && anchor) measured.rest = anchor->Hold();
}

void GalaxyPlateLayout::OnLateFrame() {
    using Tally = engine::FrameTally::Scope;
    if (m_MeasuredAt < 0 || engine::Time::Real() - m_MeasuredAt >= kMeasureInterfaceEvery) {
        const Tally timed("plates: interface measured");
        MeasureInterface();
    }
    if (++m_Frame % kForgetEvery == 0) {
        const Tally timed("plates: forgotten");
        Forget();
    }
    m_Plates.clear();
    for (size_t i = 0; i < std::size(kPanels); ++i) {
        const Ref<Node> panel = Find(kPanels[i]);
        Follows follows;
        {
            const Tally timed("plates: changes followed");
            follows = FollowChanges(i, panel);
        }
        const Tally timed("plates: collected");
        if (panel) Collect(panel, i, follows, m_Plates);
    }
    m_Places.clear();
    for (const Plate& plate : m_Plates) m_Places.push_back(plate.place);
    const Tally timed("plates: chosen and faded");
    m_Kept.clear();
    for (const Measured* measured : m_LastOrder)
        m_Kept.push_back(measured->placedOn == m_Frame ? measured->place : m_Plates.size());
    CarryOrder(m_Kept, m_Plates.size(), m_Order);
    ChooseShown(m_Places, m_Interface, {{}, engine::Screen::Size()}, m_Order, m_Shown);
    m_LastOrder.clear();
    for (const size_t index : m_Order) m_LastOrder.push_back(m_Plates[index].measured);
    // A plate in the way goes at once; one whose place is clear again fades in.
    const float step = engine::Time::UnscaledDelta() / kFadeSeconds;
    for (size_t i = 0; i < m_Plates.size(); ++i) {
        const Plate& plate = m_Plates.at(i);
        if (!m_Shown.at(i)) {
            Hide(plate.root, plate.anchor, *plate.measured);
            continue;
        }
        if (plate.anchor) Release(plate);
        plate.root->SetAlpha(plate.root->Alpha() + step);
        plate.measured->hidden = false;
    }
    FadeNumbers();
    ForgetOwnChanges();
}

void GalaxyPlateLayout::FadeNumbers() {
    const Ref<Node> panel = Find(kNumbersPanel);
    if (!panel || !panel->IsActiveInHierarchy()) return;
    for (Node* number : panel->AllChildren()) {
        if (!number->IsActive()) continue;
        const Ref<ui::Widget> root = number->GetComponent<ui::Widget>();
        if (!root) continue;
        Maybe<Rect> bounds;
        MeasureShown(*number, 1, true, bounds);
        const bool clear =
            !bounds || std::ranges::none_of(m_Interface, [&bounds](Rect part) { return part.Overlaps(*bounds); });
        if (const float alpha = clear ? 1 : 0; root->Alpha() != alpha) root->SetAlpha(alpha);
    }
}

void GalaxyPlateLayout::ForgetOwnChanges() {
    // All that this pass changed in the plates is their roots' alpha, which neither what a plate covers nor its weight
    // reads, and which `hidden` already tells: heard as a change, it would have every plate that fades in or out
    // measured and weighed again in the next frame, and its frame hook woken.
    for (size_t i = 0; i < m_Panels.size(); ++i) {
        if (engine::BranchChanges::Take(m_Panels[i], m_Changed)) m_ChildrenChanged[i] = true;
    }
}
