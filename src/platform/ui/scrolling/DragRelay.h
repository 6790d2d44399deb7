#pragma once

#include "platform/ui/Control.h"

namespace ui {

class ScrollView;

/// Hands the drags on its node to a scroll view elsewhere. What lies inside a scroll view needs none, but may have one.
class DragRelay : public Control {
public:
    Ref<ScrollView> scrollView;

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnScroll(float notches) override;

private:
    /// Null when the view is off, or hears the touch by itself.
    ScrollView* Receiver() const;

    FIELDS(scrollView);
};

}  // namespace ui
