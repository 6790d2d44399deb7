#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/render/effects/VectorLine.h"
#include "platform/scene/Component.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace engine {
class VectorLine;
}
namespace ui {
class Panel;
class Sprite;
}  // namespace ui

/// The HUD's small map of the galaxy: markers, the outline of what the camera sees, and a tap to go somewhere.
/// Coordinate (0, 0) is its lower left corner. To redraw, Reset and then add every marker.
class UIMiniMap : public engine::Component {
public:
    enum MiniMapType { PLAYER, LEADER, MEMBER, FLAG, Camera, STAR_CICLE, LEAGUE_GATE, GUILD_BOOKMARK };
    /// How far, squared in coordinates, the view must move for its outline to be drawn again.
    static constexpr float kOutlineMoveSquared = 1000;

    /// The galaxy's size in coordinates.
    void SetUp(int MapWidth, int MapHeight);
    /// The size of the map area in interface units.
    void SetSize(Vec2 size);
    bool Visible() const { return GetNode()->IsActive(); }
    void SetVisible(bool visible) { SetActive(visible); }
    void SetDepth(int depth);

    /// Hides all markers, and keeps them for reuse.
    void Reset();
    void AddPoint(MiniMapType type, Vec2 coordinate, int size);
    /// Areas have no marker, and no kind of object has an icon of its own.
    void AddRect(MiniMapType /*type*/, Rect /*rect*/) {}
    static std::string GetMiniMapIconName(int /*objType*/) { return {}; }
    Vec2 ClampCoord(Vec2 coordinate) const;

    /// Keeps the last outline while a corner of the screen shows no ground.
    void UpdateCameraViewport();
    /// Draws the closed outline through four map coordinates, cut off at the map's edge.
    void DrawOutline(const std::array<Vec2, 4>& corners);
    /// Draws one segment, between two points of the widget, in place of the outline.
    void DrawLine(Vec3 start, Vec3 end);
    void ClearLine();

    /// Between map coordinates and the widget's own space.
    Vec2 ToLocal(Vec2 coordinate) const;
    Vec2 ToCoordinate(Vec2 local) const;

    /// Whether a tap at the screen point, on the map or on the marker under it, would leave the view where it stands,
    /// nearer than its outline moves: the outline already stands round the place tapped.
    bool ViewStandsAt(const Ref<Node>& tapped, Vec2 screenPoint) const;

private:
    Ref<ui::Sprite> GetPositionSprite();
    void BoundLimit(const Ref<Node>& point) const;
    engine::VectorLine& Line(std::string name);
    void OnMapClick();
    void OnMarkerClick(Ref<Node> marker);
    void MoveCameraFromMiniMap(Vec2 posAtMinimap) const;
    /// Where in the widget a tap at the screen point takes the view: a marker's place, or the point itself.
    Vec2 TapPlace(const Ref<Node>& tapped, Vec2 screenPoint) const;

    Ref<ui::Panel> m_Panel;
    /// What every marker is copied from.
    Ref<ui::Sprite> m_PositionSprite;
    Ref<ui::Sprite> m_Background, m_Map;
    Color m_PlayerColor, m_LeaderColor, m_MemberColor, m_FlagColor;
    /// How much larger than the map its background is.
    Vec2 m_border{15, 15};
    Vec2 m_Size{200, 200};
    int m_MapWidth = 1200, m_MapHeight = 1200;
    /// The first m_posIndex markers are in use.
    std::vector<Ref<ui::Sprite>> m_PositionList;
    size_t m_posIndex = 0;
    Ref<engine::VectorLine> gridLine;

    FIELDS(m_Panel, m_PositionSprite, m_Background, m_Map, m_PlayerColor, m_LeaderColor, m_MemberColor, m_FlagColor,
           m_border);
};
