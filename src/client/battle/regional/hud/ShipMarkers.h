#pragma once

#include <vector>

#include "client/battle/regional/records/ActionData.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

class ColorData;
class VertexColor;
namespace engine {
class Camera;
class Line;
class Material;
}  // namespace engine
namespace ui {
class Tweener;
}

/// A marker of the battle scene painted in the colours of its unit's side: every part with a VertexColor takes the
/// colour that the ColorData beside it gives for the side, alpha included. A side other than the three changes
/// nothing, and a part without a ColorData keeps its own colour.
class SideColoredMarker : public engine::Component {
public:
    /// Collects the vertex-coloured parts, inactive ones included, and the tweens below the marker.
    void SetUp();
    void SetFriendType(FriendType friendType);

protected:
    /// The marker's tweens play again from their start each time it is shown.
    void OnEnabled() override;

    std::vector<Ref<VertexColor>> vertexColorCtrls_;
    std::vector<Ref<ColorData>> vertexColorDatas_;
    std::vector<Ref<ui::Tweener>> tweeners_;
    bool tweenersCollected_ = false;
};

/// The ring under the selected ship, and under its target.
class LockOn : public SideColoredMarker {};

/// The rings of the selected ship's longest and shortest weapon reach.
class WeaponRange : public SideColoredMarker {};

/// Keeps its node turned towards a camera: the one it is given, or else, once enabled, the galaxy map's camera while
/// the map is loaded and the main camera otherwise.
class LookAtCtrl : public engine::Component {
public:
    Ref<engine::Camera> m_Camera;

private:
    void OnEnabled() override;
    void OnFrame() override;

    FIELDS(m_Camera);
};

/// The mark on the ground plane below a ship, with a line up to the ship; its line takes the side's colour but keeps
/// its own alpha.
class LocationIcon : public SideColoredMarker {
public:
    void SetUp();
    void SetFriendType(FriendType friendType);
    /// The line's upper end, this far above the mark.
    void SetHeight(float height);

private:
    Ref<engine::Line> lineRender_;
    Ref<ColorData> lineRenderColorData_;
};

/// The line from the selected ship to its target, 100 units below both, whose texture keeps its density whatever the
/// line's length: its scale along the line is the length in thousands of units times the material's own.
class LockOnLine : public engine::Component {
public:
    /// Added to the target's end.
    Vec3 lineAlignmentOffset;

    void SetUp();
    void SetFriendType(FriendType friendType);
    /// From now on the line follows both ends; an end that is gone keeps its last place.
    void SetLockTarget(Ref<Node> startTransform, Ref<Node> targetTransform);

    bool IsPlaying() const { return isPlay_; }
    const std::vector<Ref<engine::Material>>& LineMaterials() const { return lineRendererMats_; }

private:
    void OnLateFrame() override;
    void FollowEnds_();

    Ref<engine::Line> lineRenderer_;
    Ref<ColorData> lineRenderColorData_;
    Ref<Node> startTransform_, targetTransform_;
    Vec3 startPos_, targetPos_;
    bool isPlay_ = false;
    std::vector<Ref<engine::Material>> originalMats_;
    std::vector<Vec2> originalScales_;
    std::vector<Ref<engine::Material>> lineRendererMats_;

    FIELDS(lineAlignmentOffset);
};
