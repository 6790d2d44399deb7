/*
 * Sets up an orthographic camera for the interface layer and picks the cameras of this type out of
 * the list of all cameras.
 */
#include "platform/ui/UiCamera.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Layers.h"

namespace ui {

REGISTER_COMPONENT(UiCamera);

UiCamera::UiCamera() {
    depth = kDefaultDepth;
    layerMask = engine::MaskOf(engine::kUiLayer);
    // Clears depth alone, so that the colours already drawn stay behind the interface.
    clear = engine::ClearMode::Depth;
    orthographic = true;
    // Reaches 1 up and 1 down, to suit the height of 2 that `Root` gives the window.
    orthographicSize = 1;
    nearClip = -10;
    farClip = 10;
}

Ref<UiCamera> UiCamera::Main() {
    for (const Ref<Camera>& camera : All()) {
        if (const Ref<UiCamera> found = camera.As<UiCamera>()) return found;
    }
    return nullptr;
}

std::vector<Ref<UiCamera>> UiCamera::AllUi() {
    std::vector<Ref<UiCamera>> cameras;
    for (const Ref<Camera>& camera : All()) {
        if (const Ref<UiCamera> found = camera.As<UiCamera>()) cameras.push_back(found);
    }
    return cameras;
}

}  // namespace ui
