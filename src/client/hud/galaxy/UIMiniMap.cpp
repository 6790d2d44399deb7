/*
 * Shows a small map with markers and the outline of the camera's view, and turns taps on it into
 * moves of that view. ToLocal and ToCoordinate convert between map coordinates and places measured
 * from the minimap's centre. They divide by the extent given to SetUp and the size given to
 * SetSize, so both must be set and above zero before points are added or taps are handled. Markers
 * are pooled: Reset hides them and AddPoint takes them up again in order.
 */
#include "client/hud/galaxy/UIMiniMap.h"

#include <algorithm>

#include "client/hud/FeatureCalls.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Format.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/effects/VectorLine.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Events.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UIMiniMap);

namespace {

// Indexed by MiniMapType, so the order must follow that enumeration.
constexpr std::array kTypeNames{"PLAYER", "LEADER",     "MEMBER",      "FLAG",
                                "Camera", "STAR_CICLE", "LEAGUE_GATE", "GUILD_BOOKMARK"};
constexpr float kMarkerScale = 0.25f;
constexpr int kMarkerDepth = 3, kLeaderDepth = 4, kPlayerDepth = 5;

Vec2 Truncated(Vec2 size) {
    return {std::trunc(size.x), std::trunc(size.y)};
}

Vec2 ClampToBox(Vec2 point, Vec2 boxSize) {
    // The box is centred on zero: in one of 200 by 100, (120, -70) becomes (100, -50).
    return Vec2::Max(Vec2::Min(point, boxSize / 2), -boxSize / 2);
}

}  // namespace

void UIMiniMap::SetUp(int MapWidth, int MapHeight) {
    Reset();
    m_MapWidth = MapWidth;
    m_MapHeight = MapHeight;
    ui::Listen(m_Map).click = {this, &UIMiniMap::OnMapClick};
}

void UIMiniMap::SetSize(Vec2 size) {
    if (size == m_Size) return;
    m_Size = size;
    m_Map->SetSize(Truncated(size));
    if (m_Background) m_Background->SetSize(Truncated(size + m_border));
}

void UIMiniMap::SetDepth(int depth) {
    m_Panel->SetDepth(depth);
}

Vec2 UIMiniMap::ToLocal(Vec2 coordinate) const {
    // On a map of 1000 by 1000 drawn at 200 by 200, (250, 500) is (50, 100) from the corner and so
    // (-50, 0) from the centre.
    return Vec2{coordinate.x * m_Size.x / m_MapWidth, coordinate.y * m_Size.y / m_MapHeight} - m_Size / 2;
}

Vec2 UIMiniMap::ToCoordinate(Vec2 local) const {
    // Undoes ToLocal step by step: on that same map (-50, 0) becomes (50, 100) and then (250,
    // 500).
    const Vec2 fromCorner = local + m_Size / 2;
    return {fromCorner.x * m_MapWidth / m_Size.x, fromCorner.y * m_MapHeight / m_Size.y};
}

Vec2 UIMiniMap::ClampCoord(Vec2 coordinate) const {
    return {std::clamp<float>(coordinate.x, 0, m_MapWidth), std::clamp<float>(coordinate.y, 0, m_MapHeight)};
}

void UIMiniMap::Reset() {
    m_posIndex = 0;
    // Empty entries go first, since the loop below would call through them and GetPositionSprite
    // could hand them out.
    std::erase_if(m_PositionList, [](const Ref<ui::Sprite>& marker) { return !marker; });
    for (const Ref<ui::Sprite>& marker : m_PositionList) marker->SetActive(false);
}

Ref<ui::Sprite> UIMiniMap::GetPositionSprite() {
    // A copy is made only when the pool is used up: after a Reset with five markers, five calls
    // reuse them and the sixth adds one. A reused marker still has its click handler.
    if (m_posIndex == m_PositionList.size()) {
        const Ref<Node> copy = ui::AddChild(GetNode(), m_PositionSprite->GetNode());
        ui::Listen(copy).click = {this, &UIMiniMap::OnMarkerClick};
        m_PositionList.push_back(copy->GetComponent<ui::Sprite>());
    }
    return m_PositionList[m_posIndex++];
}

void UIMiniMap::AddPoint(MiniMapType type, Vec2 coordinate, int size) {
    const Ref<ui::Sprite> marker = GetPositionSprite();
    marker->SetSize(size, size);
    // The player's marker lies over the leader's, and that over all others.
    marker->SetDepth(type == PLAYER ? kPlayerDepth : type == LEADER ? kLeaderDepth : kMarkerDepth);
    switch (type) {
        case PLAYER: marker->SetColor(m_PlayerColor); break;
        case LEADER: marker->SetColor(m_LeaderColor); break;
        case MEMBER: marker->SetColor(m_MemberColor); break;
        case FLAG:
        case GUILD_BOOKMARK: marker->SetColor(m_FlagColor); break;
        // A reused marker keeps its last colour, so types without one of their own have to be set
        // back to white.
        default: marker->SetColor(Color::White());
    }

    const Ref<Node> node = marker->GetNode();
    // Set both ways, because the marker may have stood for another type before.
    node->GetComponent<ui::HitBox>()->SetEnabled(type == PLAYER || type == GUILD_BOOKMARK);
    node->SetLocalScale(kMarkerScale);
    node->SetTag("BlockTouch");
    node->SetLocalPosition(Vec3(ToLocal(coordinate)));
    // Has to follow the placing, as it clamps the position just set. The name below keeps the
    // coordinate as it was given.
    BoundLimit(node);
    node->SetName(engine::Concat(kTypeNames.at(type), "_(", coordinate.x, ", ", coordinate.y, ")"));
    node->SetActive(true);
}

void UIMiniMap::BoundLimit(const Ref<Node>& point) const {
    // Taken off the whole size, so half of it falls on each side: on a map 200 wide a marker's
    // centre stays between -98 and 98.
    constexpr Vec2 kMargins{4, 4};
    point->SetLocalPosition(Vec3(ClampToBox(point->LocalPosition().XY(), m_Map->Size() - kMargins)));
}

void UIMiniMap::OnMapClick() {
    MoveCameraFromMiniMap(TapPlace(m_Map->GetNode(), ui::Events::LastPosition()));
}

void UIMiniMap::OnMarkerClick(Ref<Node> marker) {
    // A tap anywhere on a marker goes to the marker's own place, so no screen point is needed.
    MoveCameraFromMiniMap(TapPlace(marker, {}));
}

Vec2 UIMiniMap::TapPlace(const Ref<Node>& tapped, Vec2 screenPoint) const {
    // Markers are children of this node, so their local position is already a place on the
    // minimap.
    if (tapped != m_Map->GetNode()) return tapped->LocalPosition().XY();
    return GetNode()->ToLocal(ui::Root::ScreenToWorld(screenPoint)).XY();
}

// Tells whether the view is already about where a tap on this node would take it. Nodes other than
// the map and its markers give false, and so does an unknown view.
bool UIMiniMap::ViewStandsAt(const Ref<Node>& tapped, Vec2 screenPoint) const {
    const bool marker = std::ranges::any_of(
        m_PositionList, [&](const Ref<ui::Sprite>& shown) { return shown && shown->GetNode() == tapped; });
    if (tapped != m_Map->GetNode() && !marker) return false;
    const Maybe<UserMapInfo> view = FeatureCalls::Hooks().galaxyView();
    if (!view) return false;
    const Vec2 at{static_cast<float>(view->map_x), static_cast<float>(view->map_y)};
    return (ToCoordinate(TapPlace(tapped, screenPoint)) - at).LengthSquared() <= kOutlineMoveSquared;
}

void UIMiniMap::MoveCameraFromMiniMap(Vec2 posAtMinimap) const {
    const FeatureCalls& calls = FeatureCalls::Hooks();
    // The view is not known while the map signs in again after a lost connection.
    const Maybe<UserMapInfo> view = calls.galaxyView();
    if (!view) return;
    const Vec2 coordinate = ToCoordinate(posAtMinimap);
    // Starts from the current view, so that fields other than the two coordinates keep their
    // values.
    UserMapInfo target = *view;
    // The cast drops the fraction, 250.9 becoming 250, and the coordinate has to fit in 16 bits.
    target.map_x = static_cast<int16_t>(coordinate.x);
    target.map_y = static_cast<int16_t>(coordinate.y);
    calls.changeGalaxyView(target, false);
}

void UIMiniMap::UpdateCameraViewport() {
    constexpr int kMapId = 1;
    const FeatureCalls& calls = FeatureCalls::Hooks();
    const Ref<engine::Camera> camera = calls.galaxyCamera();
    if (!camera) return;

    // In order round the view, because DrawOutline joins each corner to the next and the last to
    // the first.
    std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    std::array<engine::Ray, 4> rays;
    for (size_t i = 0; i < corners.size(); ++i) rays[i] = camera->ViewportRay(corners[i]);
    // The four in one walk of the map's colliders.
    const std::vector<Maybe<engine::RayHit>> hits = engine::CastRays(rays, engine::kAllLayers, camera->farClip);
    for (size_t i = 0; i < corners.size(); ++i) {
        // One ray without a hit, as where the view reaches past the map, leaves the outline as it
        // was last drawn.
        if (!hits[i]) return;
        corners[i] = calls.galaxyPosToCoord(kMapId, {hits[i]->point.x, hits[i]->point.z});
    }
    DrawOutline(corners);
}

void UIMiniMap::DrawOutline(const std::array<Vec2, 4>& corners) {
    engine::VectorLine& line = Line("Viewport");
    line.points.clear();
    for (size_t side = 0; side < corners.size(); ++side) {
        // The line takes its points in pairs, a start and an end for each side, eight in all. Each
        // end is clamped on its own, which keeps the outline within the map.
        for (const Vec2 end : {corners[side], corners[(side + 1) % corners.size()]})
            line.points.emplace_back(ClampToBox(ToLocal(end), m_Size));
    }
}

void UIMiniMap::DrawLine(Vec3 start, Vec3 end) {
    Line("Grid").points = {start, end};
}

// DrawOutline and DrawLine share one line: the name counts only for the call that creates it, and
// each of them replaces the points that the other set.
engine::VectorLine& UIMiniMap::Line(std::string name) {
    if (!gridLine) {
        const Ref<Node> node = Node::Create(std::move(name), GetNode());
        node->SetLayer(engine::kUiLayer);
        gridLine = node->AddComponent<engine::VectorLine>();
        gridLine->width = 3;
    }
    // Set on every call, since SetDepth may have moved the panel after the line was made.
    gridLine->order = m_Panel->Depth() + 1;
    return *gridLine;
}

void UIMiniMap::ClearLine() {
    // Takes the node away with its line, whichever of the two drawings it held.
    if (gridLine) gridLine->GetNode()->DestroyNow();
}
