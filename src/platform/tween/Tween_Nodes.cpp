/*
 * Builds the tweens that move, turn, scale and shake nodes. Each hands Animate a function that
 * runs at the first pose, reads where the node is by then, and returns another that sets the node
 * for a given progress. Most blend from that reading to a goal; the punch and the shakes instead
 * add an offset and take back the one before, so they can run alongside other movement.
 */
#include <algorithm>

#include "platform/base/Random.h"
#include "platform/scene/Node.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenState.h"

namespace engine {
namespace {

/// `begin` reads the node at the first step and gives the function that shows a progress.
template <class Begin>
Tween Animate(Ref<Node> node, float seconds, Begin begin) {
    TweenState state;
    state.duration = seconds;
    state.node = node;
    // Pose asks this before it calls `begin` or `show`, which is why the functions below use the
    // node without testing it.
    state.hasTarget = [node] { return static_cast<bool>(node); };
    state.begin = begin;
    return TweenState::Run(std::move(state));
}

// The end is returned as it is, free of rounding. Progress outside 0..1 goes past the ends, so a
// curve may overshoot.
Vec3 Blend(Vec3 from, Vec3 to, float progress) {
    return progress == 1 ? to : Vec3::LerpUnclamped(from, to, progress);
}

Quat Blend(Quat from, Quat to, float progress) {
    return Quat::SlerpUnclamped(from, to, progress);
}

template <class T>
Tween AnimateProperty(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    return Animate(node, seconds, [=] {
        return [=, from = (*node.*get)()](float progress) { (*node.*set)(Blend(from, to, progress)); };
    });
}

template <class Get, class Set>
Tween FollowPath(Ref<Node> node, std::vector<Vec3> points, float seconds, int resolution, Get get, Set set) {
    return Animate(node, seconds, [=] {
        std::vector<Vec3> through = points;
        const Vec3 from = (*node.*get)();
        // The path has to start at the node, or it would jump at the first step. Without points,
        // the path holds the node's own position alone.
        if (through.empty() || !Vec3::Near(through.front(), from)) through.insert(through.begin(), from);
        return [=, path = std::make_shared<const CatmullRomPath>(std::move(through), resolution)](float progress) {
            (*node.*set)(path->At(progress));
        };
    });
}

/// Random offsets that fade out, from nothing to nothing.
class Jolts {
public:
    // A count of 5 makes six points: the first and last stay zero, and those between have 1, 4/5,
    // 3/5 and 2/5 of the strength. The lower limit of 2 leaves at least one jolt between the
    // zeros.
    Jolts(float strength, float count) : m_Points(std::clamp(math::CeilToInt(count), 2, 1000) + 1) {
        const size_t last = m_Points.size() - 1;
        for (size_t i = 1; i < last; ++i)
            m_Points[i] = Random::Global().OnSphere() * (strength * (last - i + 1) / last);
    }

    Vec3 At(float progress) const {
        const float place = math::Clamp01(progress) * (m_Points.size() - 1);
        // At progress 1 with six points the place is 5; index 4 with a fraction of 1 gives the
        // last point without reading beyond it.
        const size_t index = std::min(static_cast<size_t>(place), m_Points.size() - 2);
        return Blend(m_Points[index], m_Points[index + 1], place - index);
    }

private:
    std::vector<Vec3> m_Points;
};

/// Adds an offset to wherever the node is, so that several of these, and its own movement, add up.
template <class Offset>
Tween Displace(Ref<Node> node, float seconds, Offset offsetAt) {
    const auto begin = [=] {
        return [=, applied = Vec3{}](float progress) mutable {
            const Vec3 offset = offsetAt(progress);
            // Only the change since the last step is added: offsets of 0, 3 and 0 move the node by
            // 0, 3 and -3. What others did to the position in between is kept.
            node->SetLocalPosition(node->LocalPosition() + offset - std::exchange(applied, offset));
        };
    };
    // The offsets carry their own fading, which another curve would distort.
    return Animate(node, seconds, begin).Eased(Ease::Linear);
}

}  // namespace

Tween Tween::Move(Ref<Node> node, Vec3 to, float seconds) {
    return AnimateProperty(node, &Node::Position, &Node::SetPosition, to, seconds);
}
Tween Tween::MoveLocal(Ref<Node> node, Vec3 to, float seconds) {
    return AnimateProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}
Tween Tween::Scale(Ref<Node> node, Vec3 to, float seconds) {
    return AnimateProperty<Vec3>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}
Tween Tween::Rotate(Ref<Node> node, Quat to, float seconds) {
    return AnimateProperty(node, &Node::Rotation, &Node::SetRotation, to, seconds);
}
Tween Tween::RotateLocal(Ref<Node> node, Quat to, float seconds) {
    return AnimateProperty(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween Tween::MoveLocalAxis(Ref<Node> node, int axis, float to, float seconds) {
    return Animate(node, seconds, [=] {
        return [=, from = node->LocalPosition()[axis]](float progress) {
            // Read anew at each step, so that other tweens may move the other axes meanwhile.
            Vec3 position = node->LocalPosition();
            position[axis] = progress == 1 ? to : math::LerpUnclamped(from, to, progress);
            node->SetLocalPosition(position);
        };
    });
}

Tween Tween::Spin(Ref<Node> node, Vec3 degrees, float seconds) {
    return Animate(node, seconds, [=] {
        // Angles are added rather than blended as rotations, so 720 degrees make two full turns.
        return [=, from = node->LocalEuler()](float progress) { node->SetLocalEuler(from + degrees * progress); };
    });
}

Tween Tween::LookAt(Ref<Node> node, Vec3 point, float seconds) {
    return Animate(node, seconds, [=] {
        // The goal is worked out once; a node that moves during the tween still turns to the
        // direction found at the start.
        return [=, from = node->Rotation(), to = Quat::LookRotation(point - node->Position())](float progress) {
            node->SetRotation(Blend(from, to, progress));
        };
    });
}

Tween Tween::Path(Ref<Node> node, std::vector<Vec3> points, float seconds, int resolution) {
    return FollowPath(node, std::move(points), seconds, resolution, &Node::Position, &Node::SetPosition);
}

Tween Tween::PathLocal(Ref<Node> node, std::vector<Vec3> points, float seconds, int resolution) {
    return FollowPath(node, std::move(points), seconds, resolution, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tween::Punch(Ref<Node> node, Vec3 offset, float seconds, float rate) {
    // A whole number of half waves ends at zero. A rate of 10 over 0.5 seconds gives 5: the offset
    // reaches 0.9 of its size at progress 0.1 and -0.7 at 0.3.
    const float swings = std::max(1.0f, std::round(rate * seconds));
    return Displace(node, seconds, [=](float progress) {
        return offset * (std::sin(progress * swings * math::kPi) * (1 - progress));
    });
}

Tween Tween::ShakePosition(Ref<Node> node, float strength, float seconds, float rate) {
    return Displace(node, seconds,
                    [jolts = Jolts(strength, rate * seconds)](float progress) { return jolts.At(progress); });
}

Tween Tween::ShakeRotation(Ref<Node> node, float degrees, float seconds, float rate) {
    const auto begin = [=] {
        return [=, jolts = Jolts(degrees, rate * seconds), applied = Quat::Identity()](float progress) mutable {
            const Quat turn = Quat::Euler(jolts.At(progress));
            // The inverse takes back the last turn before the new one is applied. Normalizing
            // keeps rounding errors from building up over many steps.
            node->SetLocalRotation(
                (node->LocalRotation() * std::exchange(applied, turn).Inverse() * turn).Normalized());
        };
    };
    return Animate(node, seconds, begin).Eased(Ease::Linear);
}

}  // namespace engine
