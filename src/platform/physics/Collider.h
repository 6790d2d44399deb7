#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace engine {

/// A shape in the world that ray casts find while it is enabled. Widgets have `ui::HitBox` instead.
class Collider : public Component {
public:
    struct Crossing {
        float distance = 0;
        Vec3 normal;
    };

    /// In the node's own space.
    Vec3 center;

    virtual Bounds WorldBounds() const = 0;
    /// Where the ray enters the shape. One that starts inside does not.
    virtual std::optional<Crossing> Cross(const Ray& ray) const = 0;

    /// All that are enabled and shown, in no order.
    static const std::vector<Collider*>& All();

private:
    void OnEnabled() override;
    void OnDisabled() override;

    size_t m_Slot = 0;
    FIELDS(center);
};

/// A box that turns and scales with its node. It may be flat.
class BoxCollider : public Collider {
public:
    Vec3 size = Vec3::One();

    Bounds WorldBounds() const override;
    std::optional<Crossing> Cross(const Ray& ray) const override;

    FIELDS(size);
};

/// A ball that grows with the largest scale of its node.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Bounds WorldBounds() const override;
    std::optional<Crossing> Cross(const Ray& ray) const override;

    FIELDS(radius);
};

}  // namespace engine
