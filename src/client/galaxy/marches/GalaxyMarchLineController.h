#pragma once

#include <vector>

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/base/Math.h"

namespace engine {
class Drawable;
class Line;
class Material;
}  // namespace engine
class TimeManager;

/// The path of a march on the galaxy map: one polyline through the path nodes, with a marker at its first and last
/// node, tinted by the march's team and faded in with a short alpha tween. A march drawn in full shows the whole path;
/// a reduced one shows only a short stub that ends at the destination and fades out towards its far end.
///
/// Its template holds a hidden marker "NodeCloner" with a visible "NodePoint" (material floats "_alpha", colour
/// "_Color") and a line "MarchLineRenderer" (float "_transparency", colour "_color"). Markers are cloned when more are
/// needed and kept for later drawings. Paths at rest of one colour share their markers' material and their lines', so
/// that the map draws many in a few calls; a path has materials of its own only while it fades in.
class GalaxyMarchLineController : public OverridableSceneBehaviour {
public:
    static constexpr float TWEEN_TIME = 0.2f;
    /// The length in world units of the stub of a reduced line.
    static constexpr float CUTLINE_LENGTH = 5;

    GalaxyMarchLineController();

    /// Called once by the owner right after making it from its template.
    void SetUp();
    void Set(GalaxyMarchTeamTag marchTeamTag, const std::vector<Vec3>& nodeWorldPosArray, bool needShowAllLine);
    void Set(const Color& color, const std::vector<Vec3>& nodeWorldPosArray, bool needShowAllLine);
    void SetLine(const Color& color, const std::vector<Vec3>& worldNodePosArray, bool needShowAllLine);
    void SetNode(const Color& color, const std::vector<Vec3>& worldNodePosArray, bool needShowAllLine);
    void Hide();
    void HideNode(int startIndex);
    void EnableLine(bool enable);
    /// The height added to every point and marker; the caller's positions are never changed.
    void SetPositionOffsetY(float offsetY) { m_OffsetY = offsetY; }
    void SetLineWidth(float width);
    /// Scales the template marker too, so that later clones match.
    void SetNodeSize(Vec3 size);
    /// Restarts from transparent.
    void StartTweenAlpha();
    void SetTweenAlpha(float progress);
    void CloneNewNode();

    bool IsLineEnabled() const;
    int UsingNodeCount() const { return m_CurrUsingNodeIndex; }
    const std::vector<Ref<Node>>& NodeList() const { return m_NodeList; }
    Ref<engine::Line> LineRenderer() const { return m_MarchLineRenderer; }

private:
    void OnUpdate() override;
    /// Gives a marker, or the line, the colour and the transparency of the path.
    void Paint(engine::Drawable& drawable, bool line) const;

    Ref<TimeManager> m_TimeManager;
    Ref<Node> m_NodeCloner;
    Ref<engine::Drawable> m_NodeMeshRenderer;
    Ref<engine::Line> m_MarchLineRenderer;
    /// The template's materials, which the paths' own are made from.
    Ref<engine::Material> m_NodeLook;
    Ref<engine::Material> m_LineLook;
    std::vector<Ref<Node>> m_NodeList;
    std::vector<Ref<engine::Drawable>> m_NodePointList;
    int m_TempNodeIndex = 0;
    int m_CurrUsingNodeIndex = 0;
    float m_TweenTimer = 0;
    float m_OffsetY = 0;
    Color m_LineColor = Color::White();
    Color m_NodeColor = Color::White();
    /// How far it has faded in.
    float m_Progress = 1;
    float m_NodeMaxTransparency = 1;
    float m_LineMaxTransparency = 1;
    Color m_OriShowLineEndColor = Color::White();
    Color m_OriHideLineEndColor = Color::White();
    float m_OriLineWidth = 0;
};
