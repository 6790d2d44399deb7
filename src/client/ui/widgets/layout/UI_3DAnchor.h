#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pivot.h"

/// Keeps its node over a 3D object, and parks it far away while that is off the screen.
///
/// A node that nobody sees need not follow its object: held, the anchor works out the place on every frame as before
/// but leaves the node where it was, which spares moving it and its branch, and whoever holds it reads where it would
/// stand (`HeldWorld`) and moves it there when it is seen again (`Release`). Anything else that moves the node, or its
/// parent, ends the hold.
class UI_3DAnchor : public OverridableSceneBehaviour {
public:
    Ref<Node> Target;
    /// In the node's own units.
    float offsetX = 0;
    float offsetY = 0;

    /// The cameras default to the main one and the interface's.
    void SetAnchor(Ref<Node> obj, Ref<engine::Camera> gameCamera = nullptr, Ref<engine::Camera> uiCamera = nullptr);
    /// From now on the node is pushed outwards the further it is from the screen's middle, whatever the argument.
    void SetAutoOffset(bool /*use*/) { m_UseAutoOffset = true; }
    void SetAutoOffsetMaxValue(float offsetTop, float offsetBottom, float offsetRight, float offsetLeft) {
        m_AutoOffset = {offsetLeft, offsetTop, offsetRight, offsetBottom};
    }

    /// Where the node belongs now: over the target, or parked far away.
    Vec3 Place() const;
    /// From the next frame on, keeps the place instead of moving the node there.
    void Hold();
    /// Moves the node to the place kept, and follows again.
    void Release();
    bool IsHeld() const { return m_Held; }
    /// The place kept while held.
    Vec3 HeldPlace() const { return m_HeldPlace; }
    /// The node's world scale, which holds while it is held.
    Vec3 HeldScale() const { return m_HeldScale; }
    /// The node's world matrix as `Release` would leave it, given its parent's world matrix and that one's inverse.
    engine::Mat4 HeldWorld(const engine::Mat4& parentWorld, const engine::Mat4& parentInverse) const;

private:
    void OnUpdate() override;
    void OnMoved() override;
    void OnDisabled() override;
    Maybe<Vec3> PlaceOverTarget(Vec3 worldScale) const;

    bool m_UseAutoOffset = false;
    ui::Insets m_AutoOffset;
    Ref<engine::Camera> currGameCamera;
    Ref<engine::Camera> currUIUseCamera;
    /// While held: the place worked out last, and the node as it stood when the hold began.
    bool m_Held = false;
    Vec3 m_HeldPlace;
    Vec3 m_HeldFrom;
    engine::Mat4 m_HeldFromWorld;
    Quat m_HeldRotation;
    Vec3 m_HeldLocalScale;
    Vec3 m_HeldScale;
    FIELDS(Target, offsetX, offsetY);
};
