#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "platform/base/Delegate.h"
#include "platform/base/Math.h"

namespace engine {
class BoxCollider;
class SphereCollider;
}  // namespace engine

enum class GalaxyColliderType { SPHERE = 0, BOX = 1 };

/// Makes a map object view, a march view or the map's ground tappable. It lives on a child node "GalaxyCollider" and
/// turns a finger on its collider into a press, a click and a drag start; a click is dropped after a drag of more
/// than 5 pixels, during a zoom, with two fingers, while touch is blocked and in the opening tutorial.
///
/// The finger is picked once a frame by the galaxy camera, for all colliders together; the nearest one hit owns it.
/// While no finger is down the frame hook sleeps, so that the thousands of views on the map cost nothing then.
class GalaxyCollider : public OverridableSceneBehaviour {
public:
    static constexpr float DRAG_THRESHOLD = 5;

    /// A later call replaces the earlier callback.
    void RegisterOnClickUpCallback(Action<> callback) { m_OnClickUpCallback = std::move(callback); }
    void RegisterOnClickDownCallback(Action<> callback) { m_OnClickDownCallback = std::move(callback); }
    void RegisterOnDragEndCallback(Action<> callback) { m_OnDragEndCallback = std::move(callback); }

    /// `center` is in this node's own space.
    void SetSphereCollider(float radius, Vec3 center = {});
    void SetBoxCollider(Vec3 center, Vec3 size);
    void Set(GalaxyColliderType colliderType);
    /// Of the current type only.
    void SetEnable(bool enable);
    /// Disables both colliders that exist.
    void OnReset();
    /// The sphere's state when there is a sphere, else the box's.
    bool IsEnable() const;
    GalaxyColliderType ColliderType() const { return m_ColliderType; }

    // The finger, as the engine reports it on this collider.
    void OnPress(Vec2 screenPos);
    void OnDrag(Vec2 screenPos);
    void OnClickRelease();

private:
    void OnUpdate() override;
    bool ClickIsAllowed() const;

    Ref<engine::SphereCollider> m_SphereCollider;
    Ref<engine::BoxCollider> m_BoxCollider;
    GalaxyColliderType m_ColliderType = GalaxyColliderType::SPHERE;
    bool m_IsClickBown = false;
    Vec3 m_ClickPos;
    Action<> m_OnClickUpCallback;
    Action<> m_OnClickDownCallback;
    Action<> m_OnDragEndCallback;
    /// This collider holds the finger that pressed it.
    bool m_HoldsFinger = false;
};
