#include "client/galaxy/plates/GalaxyPlateLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "client/core_bridge/PlayerData.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/hud/MainUIMgr.h"
#include "platform/base/Checked.h"
#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"
#include "platform/ui/Sprite.h"

REGISTER_COMPONENT(GalaxyPlateLayout);

namespace {

/// The panels of plates, in the order in which they are weighed.
constexpr std::string_view kPanels[] = {"TroopInfoPanel", "PlayerInfoPanel", "BuildingInfoPanel"};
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
/// A plate last seen well off the screen is measured again once in this many frames, each on a frame of its own.
constexpr uint64_t kMeasureAwayEvery = 4;
/// How far beyond the screen, as a share of its size, a plate is still measured on every frame: enough for the moves
/// and changes of a few frames.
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

/// Where a rectangle of a node lies in the window, for a node under an interface root, as `ui::ToScreen` finds it
/// without looking for the root at every corner.
Rect UnderRootOnScreen(const Node& node, Rect local) {
    Maybe<Rect> found;
    for (const Vec2 corner : ui::CornersOf(local)) {
        const Vec2 point = ui::Root::WorldToScreen(node.ToWorld(Vec3(corner)));
        found = ui::Enclosing(found.Or({point, {}}), {point, {}});
    }
    return *found;
}

/// The window rectangle round the texts and pictures at and below `node` that can be seen, leaving out the alpha of
/// `node` itself, which the layout sets. A thin line, such as the one from a fight's plate down to its fleet, takes
/// no room. `underRoot` says that the branch lies under an interface root, as the map's plates do.
void MeasureShown(const Node& node, float alpha, bool isTop, Maybe<Rect>& bounds, bool underRoot) {
    if (!node.IsActive()) return;
    if (const Ref<ui::Element> element = node.GetComponent<ui::Element>(); element && !isTop) alpha *= element->Alpha();
    if (alpha < kFaint) return;
    const auto onScreen = [&node, underRoot](Rect local) {
        return underRoot ? UnderRootOnScreen(node, local) : ui::ToScreen(node, local);
    };
    if (const Ref<ui::Label> label = node.GetComponent<ui::Label>()) {
        if (!label->Text().empty()) Include(bounds, onScreen(label->TextRect()));
    } else if (const Ref<ui::Sprite> sprite = node.GetComponent<ui::Sprite>(); sprite && !IsThin(*sprite)) {
        // A backdrop that catches taps round a pop-up is no part of what stands over the map.
        const Rect rect = onScreen(sprite->LocalRect());
        if (rect.width * rect.height < kLargestPart * engine::Screen::Width() * engine::Screen::Height()) {
            Include(bounds, rect);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) MeasureShown(*node.ChildAt(i), alpha, false, bounds, underRoot);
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

}  // namespace

std::vector<bool> GalaxyPlateLayout::ChooseShown(std::span<const Place> plates, std::span<const Rect> interface,
                                                 Rect screen) {
    std::vector<bool> shown;
    ChooseShown(plates, interface, screen, shown);
    return shown;
}

void GalaxyPlateLayout::ChooseShown(std::span<const Place> plates, std::span<const Rect> interface, Rect screen,
                                    std::vector<bool>& shown) {
    // Kept from frame to frame, so that a frame allocates nothing.
    thread_local std::vector<size_t> order;
    thread_local TakenRoom taken;
    order.resize(plates.size());
    std::iota(order.begin(), order.end(), 0);
    // Of equals, the one first in the list: a sort that keeps their order, without the buffer that one allocates.
    std::ranges::sort(order, [&plates](size_t a, size_t b) {
        const Place &first = plates[a], &second = plates[b];
        if (first.rank != second.rank) return first.rank < second.rank;
        if (first.fromMiddle != second.fromMiddle) return first.fromMiddle < second.fromMiddle;
        return a < b;
    });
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
    for (const Ref<Node>& part : hud->GalaxyHudParts()) {
        if (!part->IsActiveInHierarchy()) continue;
        Maybe<Rect> bounds;
        MeasureShown(*part, 1, false, bounds, false);
        if (bounds) m_Interface.push_back(ui::Grown(*bounds, {margin, margin}));
    }
}

GalaxyPlateLayout::Measured& GalaxyPlateLayout::Remember(const Ref<Node>& node) {
    Measured& measured = m_Measured[node.Get()];
    if (measured.node != node) measured = {.node = node, .turn = m_Turns++};
    return measured;
}

void GalaxyPlateLayout::Forget() {
    std::erase_if(m_Measured, [this](const auto& entry) {
        return !entry.second.node || entry.second.seenAt + kForgetEvery < m_Frame;
    });
    for (std::vector<Measured*>& slots : m_Slots) slots.clear();
}

void GalaxyPlateLayout::Collect(const Ref<Node>& panel, std::vector<Measured*>& slots, std::vector<Plate>& plates) {
    const Vec2 screen = engine::Screen::Size();
    const Vec2 middle = screen / 2;
    const Rect reach{-screen * kReach, screen * (1 + 2 * kReach)};
    const int64_t self = PlayerData::id();
    slots.resize(static_cast<size_t>(panel->ChildCount()), nullptr);
    for (int i = 0; i < panel->ChildCount(); ++i) {
        const Ref<Node> node = panel->ChildAt(i);
        if (!node->IsActiveInHierarchy()) continue;
        Measured*& slot = slots[static_cast<size_t>(i)];
        if (!slot || slot->node != node) slot = &Remember(node);
        Measured& measured = *slot;
        const bool returning = measured.seenAt + 1 != m_Frame;
        measured.seenAt = m_Frame;
        if (returning) {
            measured.root = node->GetComponent<ui::Widget>();
            measured.plate = node->GetComponent<GalaxyUIObjectInfo>();
            measured.menu = node->Find("MenuBtnInfo");
            measured.fighting = node->Find("FightingInfo");
        }
        const Ref<ui::Widget>& root = measured.root;
        if (!root) continue;
        // The panels lie under the map's interface root.
        const Vec2 at = ui::Root::WorldToScreen(node->Position());
        const auto placed = [at](Rect cover) { return Rect{cover.Min() + at, cover.Size()}; };
        const bool selected = IsShown(measured.menu);
        const bool away = !selected && measured.cover && !reach.Overlaps(placed(*measured.cover));
        Maybe<Rect> measuredNow;
        if (returning || !away || (m_Frame + measured.turn) % kMeasureAwayEvery == 0) {
            MeasureShown(*node, 1, true, measuredNow, true);
            measured.cover =
                measuredNow ? Maybe<Rect>(Rect{measuredNow->Min() - at, measuredNow->Size()}) : std::nullopt;
        }
        if (!measured.cover) continue;
        const Rect bounds = measuredNow.Or(placed(*measured.cover));
        // Not inside the screen, so not shown; nor does it take room.
        if (!selected && !reach.Overlaps(bounds)) {
            root->SetAlpha(0);
            continue;
        }
        int rank = Other;
        if (selected) {
            rank = Selected;
        } else if (IsShown(measured.fighting)) {
            rank = Fight;
        } else if (const Ref<GalaxyUIObjectInfo>& plate = measured.plate) {
            if (plate->MapPlayer()) rank = plate->MapPlayer()->player_id == self ? OwnBase : Base;
            if (plate->March()) rank = March;
        } else {
            rank = March;
        }
        plates.push_back({root, {bounds, rank, (bounds.Center() - middle).Length()}});
    }
}

void GalaxyPlateLayout::OnLateFrame() {
    if (m_MeasuredAt < 0 || engine::Time::Real() - m_MeasuredAt >= kMeasureInterfaceEvery) MeasureInterface();
    if (++m_Frame % kForgetEvery == 0) Forget();
    m_Plates.clear();
    for (size_t i = 0; i < std::size(kPanels); ++i) {
        if (const Ref<Node> panel = Find(kPanels[i])) Collect(panel, m_Slots.at(i), m_Plates);
    }
    m_Places.clear();
    for (const Plate& plate : m_Plates) m_Places.push_back(plate.place);
    ChooseShown(m_Places, m_Interface, {{}, engine::Screen::Size()}, m_Shown);
    // A plate in the way goes at once; one whose place is clear again fades in.
    const float step = engine::Time::UnscaledDelta() / kFadeSeconds;
    for (size_t i = 0; i < m_Plates.size(); ++i) {
        const Ref<ui::Widget>& root = m_Plates.at(i).root;
        root->SetAlpha(m_Shown.at(i) ? root->Alpha() + step : 0);
    }
}
