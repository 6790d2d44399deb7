#pragma once

#include <array>

#include "core_api/records/MapRecords.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/base/Shared.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

namespace SV_MapEditor {

/// Draws the map editor's flat rectangles: its own drag rectangle, whose tint pulses, and, through `CreateMesh`, every
/// other rectangle of the editor, each a reshaped copy of the template child "DrawGroundSetMeshClone".
class DrawGroundSet : public engine::Component {
public:
    static constexpr float COLOR_TWEEN_TIME = 1.5f;

    void SetUp();
    /// Reshapes the drag rectangle between two world points and shows it.
    void Refresh(Vec3 startPos, Vec3 endPos);
    void Clear();
    bool IsShown() const { return m_DrawGroundSetObj && m_DrawGroundSetObj->IsActive(); }
    Ref<Node> GetTargetCloneObj() const { return m_TargetCloneObj; }
    /// The template rectangle's own mesh, as the scene gives it.
    Shared<engine::Mesh> GetTargetCloneMesh() const { return m_TargetCloneMesh; }

    /// 1 to 4 by the directions of the drag on the two axes.
    static int GetDrawQuadrant(Vec2 startCoord, Vec2 endCoord);
    /// The lower and the upper corner; with `addOneCoord` a side of no length grows by one.
    static std::array<Vec2, 2> GetDrawStartAndEndCoordFloat(Vec2 startCoord, Vec2 endCoord, bool addOneCoord);
    static std::array<Point, 2> GetDrawStartAndEndCoord(Vec2 startCoord, Vec2 endCoord, bool addOneCoord);
    /// A rectangle at the height of `endPos` spanning both points; `inputMeshObj` is reshaped, or a new one made.
    static Ref<Node> CreateMesh(Ref<Node> inputMeshObj, Vec3 startPos, Vec3 endPos);
    static Ref<Node> CreateMesh(Ref<Node> inputMeshObj, Vec3 startPos, Vec3 endPos, Color color);

private:
    static inline Ref<DrawGroundSet> _Instance;

    void OnFrame() override;

    Ref<Node> m_TargetCloneObj;
    Shared<engine::Mesh> m_TargetCloneMesh;
    Ref<Node> m_DrawGroundSetObj;
    Ref<engine::Material> m_DrawGrouneSetMat;
    float m_ColorTweenTimer = 0;
    bool m_IsTweenForward = false;
    Color m_MeshColor = Color::White();
};

}  // namespace SV_MapEditor
