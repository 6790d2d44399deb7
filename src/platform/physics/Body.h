#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Lets its node glide when pushed, and slow down. It knows no gravity and collides with nothing.
class Body : public Component {
public:
    /// World units a second.
    Vec3 velocity;
    float mass = 1;
    /// An impulse carries it impulse / (mass * damping) far.
    float damping = 5;
    /// 0 on an axis along which it does not glide.
    Vec3 freedom = Vec3::One();

    void Push(Vec3 impulse);
    bool IsMoving() const { return velocity != Vec3{}; }
    Vec3 Position() const { return GetNode()->Position(); }
    void SetPosition(Vec3 position) { GetNode()->SetPosition(position); }

private:
    void OnFrame() override;

    FIELDS(mass, damping, freedom);
};

}  // namespace engine
