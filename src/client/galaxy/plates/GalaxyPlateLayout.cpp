#include "client/galaxy/plates/GalaxyPlateLayout.h"

#include <algorithm>
#include <numeric>

#include "client/core_bridge/PlayerData.h"
#include "client/galaxy/objects/GalaxyUIObjectInfo.h"
#include "client/hud/MainUIMgr.h"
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
constexpr double kMeasureEvery = 0.25;
/// Seconds for a plate to fade back in.
constexpr float kFadeSeconds = 0.15f;
/// Parts fainter than this neither show nor take room.
constexpr float kFaint = 0.02f;
/// A picture over more of the screen than this is a backdrop.
constexpr float kLargestPart = 0.3f;
/// Room kept round the interface, in interface units.
constexpr float kMargin = 4;

bool IsShownNode(const Ref<Node>& node, std::string_view path) {
    const Ref<Node> part = node->Find(path);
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

/// The window rectangle round the texts and pictures at and below `node` that can be seen, leaving out the alpha of
/// `node` itself, which the layout sets. A thin line, such as the one from a fight's plate down to its fleet, takes
/// no room.
void MeasureShown(const Node& node, float alpha, bool isTop, Maybe<Rect>& bounds) {
    if (!node.IsActive()) return;
    if (const Ref<ui::Element> element = node.GetComponent<ui::Element>(); element && !isTop) alpha *= element->Alpha();
    if (alpha < kFaint) return;
    if (const Ref<ui::Label> label = node.GetComponent<ui::Label>()) {
        if (!label->Text().empty()) Include(bounds, ui::ToScreen(node, label->TextRect()));
    } else if (const Ref<ui::Sprite> sprite = node.GetComponent<ui::Sprite>(); sprite && !IsThin(*sprite)) {
        // A backdrop that catches taps round a pop-up is no part of what stands over the map.
        const Rect rect = sprite->ScreenRect();
        if (rect.width * rect.height < kLargestPart * engine::Screen::Width() * engine::Screen::Height()) {
            Include(bounds, rect);
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) MeasureShown(*node.ChildAt(i), alpha, false, bounds);
}

}  // namespace

std::vector<bool> GalaxyPlateLayout::ChooseShown(std::span<const Place> plates, std::span<const Rect> interface,
                                                 Rect screen) {
    std::vector<size_t> order(plates.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&plates](size_t a, size_t b) {
        const Place &first = plates[a], &second = plates[b];
        return first.rank != second.rank ? first.rank < second.rank : first.fromMiddle < second.fromMiddle;
    });
    const auto inside = [&screen](Rect rect) { return rect.Intersection(screen) == rect; };
    std::vector<bool> shown(plates.size(), false);
    std::vector<Rect> taken;
    for (const size_t index : order) {
        const Rect rect = plates[index].rect;
        const bool clear = std::ranges::none_of(interface, [&rect](Rect part) { return part.Overlaps(rect); }) &&
                           std::ranges::none_of(taken, [&rect](Rect other) { return other.Overlaps(rect); });
        if (plates[index].rank == Selected || (clear && inside(rect))) {
            shown.at(index) = true;
            taken.push_back(rect);
        }
    }
    return shown;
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
        MeasureShown(*part, 1, false, bounds);
        if (bounds) m_Interface.push_back(ui::Grown(*bounds, {margin, margin}));
    }
}

void GalaxyPlateLayout::Collect(const Ref<Node>& panel, std::vector<Plate>& plates) const {
    const Vec2 middle = engine::Screen::Size() / 2;
    const int64_t self = PlayerData::id();
    for (int i = 0; i < panel->ChildCount(); ++i) {
        const Ref<Node> node = panel->ChildAt(i);
        const Ref<ui::Widget> root = node->GetComponent<ui::Widget>();
        if (!root || !node->IsActiveInHierarchy()) continue;
        Maybe<Rect> bounds;
        MeasureShown(*node, 1, true, bounds);
        if (!bounds) continue;
        int rank = Other;
        if (IsShownNode(node, "MenuBtnInfo")) {
            rank = Selected;
        } else if (IsShownNode(node, "FightingInfo")) {
            rank = Fight;
        } else if (const Ref<GalaxyUIObjectInfo> plate = node->GetComponent<GalaxyUIObjectInfo>()) {
            if (plate->MapPlayer()) rank = plate->MapPlayer()->player_id == self ? OwnBase : Base;
            if (plate->March()) rank = March;
        } else {
            rank = March;
        }
        plates.push_back({root, {*bounds, rank, (bounds->Center() - middle).Length()}});
    }
}

void GalaxyPlateLayout::OnLateFrame() {
    if (m_MeasuredAt < 0 || engine::Time::Real() - m_MeasuredAt >= kMeasureEvery) MeasureInterface();
    std::vector<Plate> plates;
    for (const std::string_view name : kPanels) {
        if (const Ref<Node> panel = Find(name)) Collect(panel, plates);
    }
    std::vector<Place> places;
    places.reserve(plates.size());
    for (const Plate& plate : plates) places.push_back(plate.place);
    const std::vector<bool> shown = ChooseShown(places, m_Interface, {{}, engine::Screen::Size()});
    // A plate in the way goes at once; one whose place is clear again fades in.
    const float step = engine::Time::UnscaledDelta() / kFadeSeconds;
    for (size_t i = 0; i < plates.size(); ++i) {
        const Ref<ui::Widget>& root = plates.at(i).root;
        root->SetAlpha(shown.at(i) ? root->Alpha() + step : 0);
    }
}
