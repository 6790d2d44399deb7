#include "client/ui/widgets/layout/UI_3DAnchor.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/UiCamera.h"

REGISTER_COMPONENT(UI_3DAnchor);

void UI_3DAnchor::SetAnchor(Ref<Node> obj, Ref<engine::Camera> gameCamera, Ref<engine::Camera> uiCamera) {
    Target = obj;
    currGameCamera = gameCamera ? gameCamera : engine::Camera::Main();
    currUIUseCamera = uiCamera ? uiCamera : Ref<engine::Camera>(ui::UiCamera::Main());
    OnUpdate();
}

void UI_3DAnchor::OnUpdate() {
    constexpr Vec3 kParked{10000, 10000, 0};
    if (Target) GetNode()->SetPosition(PlaceOverTarget().Or(kParked));
}

Maybe<Vec3> UI_3DAnchor::PlaceOverTarget() const {
    if (!currGameCamera || !currUIUseCamera) return {};
    const Vec3 seen = currGameCamera->WorldToViewport(Target->Position());
    const auto isNear = [](float place) { return place >= -0.2f && place <= 1.2f; };
    if (!isNear(seen.x) || !isNear(seen.y) || seen.z <= 0) return {};

    Vec2 place = currUIUseCamera->ViewportToWorld(seen).XY() + Vec2(offsetX, offsetY) * GetNode()->WorldScale().XY();
    if (m_UseAutoOffset) {
        const Vec2 fromMiddle = seen.XY() - Vec2(0.5f, 0.5f);
        place += fromMiddle * Vec2(fromMiddle.x >= 0 ? m_AutoOffset.right : m_AutoOffset.left,
                                   fromMiddle.y >= 0 ? m_AutoOffset.top : m_AutoOffset.bottom);
    }
    return Vec3(place);
}
