#pragma once

#include "platform/render/Camera.h"

namespace ui {

/// A root's camera. Of those with one depth only the first really draws: the panels of them all, and the 3D things on
/// the layer "UI".
class UiCamera : public engine::Camera {
public:
    static constexpr float kDefaultDepth = 50;

    UiCamera();

    /// The first running one; empty when there is none. They all project alike.
    static Ref<UiCamera> Main();
    /// Every running one, in the order of `Camera::All`.
    static std::vector<Ref<UiCamera>> AllUi();

    /// Whether the mouse reaches the widgets that this camera shows. Fingers always do.
    bool useMouse = true;

private:
    FIELDS(useMouse);
};

}  // namespace ui
