/*
 * Keeps where its node has been as a queue of marks and draws them as one ribbon. OnLateFrame ages
 * the marks, drops from the back and adds at the front; Submit and WorldBounds only read the
 * queue.
 */
#include "platform/render/effects/Trail.h"

#include "platform/render/DrawQueue.h"
#include "platform/scene/ComponentType.h"

namespace engine {
namespace {

constexpr size_t kMaxMarks = 256;

}  // namespace

REGISTER_COMPONENT(Trail);

Bounds Trail::WorldBounds() const {
    Bounds bounds(GetNode()->Position(), {});
    for (const Mark& mark : m_Marks) bounds.Include(mark.position);
    bounds.extents += Vec3::One() * std::max(startWidth, endWidth);
    return bounds;
}

void Trail::OnEnabled() {
    Drawable::OnEnabled();
    Clear();
}

void Trail::OnLateFrame() {
    // A trail that is told to last for ever does not age, so it is whole when it is given a time again.
    if (time < std::numeric_limits<float>::max()) {
        for (Mark& mark : m_Marks) mark.age += Time::Delta();
    }
    while (!m_Marks.empty() && (m_Marks.back().age > time || m_Marks.size() >= kMaxMarks)) m_Marks.pop_back();
    const Vec3 position = GetNode()->Position();
    if (emitting && (m_Marks.empty() || Vec3::Distance(position, m_Marks.front().position) > spacing)) {
        // The loop above leaves at most 255 marks, so this one keeps the count within 256.
        m_Marks.push_front({position});
    }
}

void Trail::Submit(DrawQueue& queue) {
    if (m_Marks.empty()) return;
    std::vector<RibbonPoint> ribbon;
    const Vec3 head = GetNode()->Position();
    // Between marks the node is up to `spacing` ahead of the newest, so its own position closes
    // that gap.
    if (emitting && head != m_Marks.front().position) ribbon.push_back({.position = head});
    for (const Mark& mark : m_Marks) ribbon.push_back({.position = mark.position});
    for (size_t i = 0; i < ribbon.size(); ++i) {
        // Counted by points, not by length: five points get 0, 0.25, 0.5, 0.75 and 1, however far
        // apart they lie.
        const float along = math::InverseLerp(0, ribbon.size() - 1, i);
        ribbon[i] = {ribbon[i].position, math::Lerp(startWidth, endWidth, along),
                     Color::Lerp(startColor, endColor, along) * color, along};
    }
    queue.AddRibbon(*SharedMaterial(), ribbon, {});
}

}  // namespace engine
