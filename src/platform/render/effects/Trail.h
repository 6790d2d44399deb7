#pragma once

#include <deque>

#include "platform/render/Drawable.h"

namespace engine {

/// A ribbon along the way that its node has lately come. It starts afresh each time it is enabled.
class Trail : public Drawable {
public:
    Trail() : Drawable(Pattern::Beam, Blend::Additive) {}

    /// Forgets the way so far, as after a jump.
    void Clear() { m_Marks.clear(); }
    int MarkCount() const { return static_cast<int>(m_Marks.size()); }

    Bounds WorldBounds() const override;

    /// How many seconds of the way are shown.
    float time = 1;
    /// The start is at the node.
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    /// The least distance between two marks of the way.
    float spacing = 0.1f;
    bool emitting = true;

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    void OnEnabled() override;
    void OnLateFrame() override;
    void Submit(DrawQueue& queue) override;

    /// Newest first.
    std::deque<Mark> m_Marks;

    FIELDS(time, startWidth, endWidth, startColor, endColor, spacing, emitting);
};

}  // namespace engine
