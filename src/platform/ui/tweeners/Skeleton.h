#pragma once

#include "platform/animation/Animator.h"

namespace ui {

class Widget;

/// A flat, jointed figure: the nodes below it are its bones, their sprites and pictures its slots, and its clips turn
/// and move the bones from their rest pose.
class Skeleton : public engine::Animator {
public:
    Color Tint() const { return m_Tint; }
    /// Multiplies the colour that each slot had before its first tint.
    void SetTint(Color tint);

private:
    struct Slot {
        Ref<Widget> widget;
        Color color;
        FIELDS(widget, color);
    };

    std::vector<Slot> m_Slots;
    Color m_Tint = Color::White();
    FIELDS(m_Slots, m_Tint);
};

}  // namespace ui
