#include "client/ui/widgets/layout/UI_3DAnchor.h"

#include "platform/scene/ComponentType.h"
#include "platform/ui/UiCamera.h"

REGISTER_COMPONENT(UI_3DAnchor);

namespace {

constexpr Vec3 kParked{10000, 10000, 0};

}  // namespace

void UI_3DAnchor::SetAnchor(Ref<Node> obj, Ref<engine::Camera> gameCamera, Ref<engine::Camera> uiCamera) {
    Target = obj;
    currGameCamera = gameCamera ? gameCamera : engine::Camera::Main();
    currUIUseCamera = uiCamera ? uiCamera : Ref<engine::Camera>(ui::UiCamera::Main());
    m_Held = false;
    OnUpdate();
}

void UI_3DAnchor::OnUpdate() {
    if (!Target) return;
    if (m_Held) {
        m_HeldPlace = Place();
        return;
    }
    GetNode()->SetPosition(Place());
}

Vec3 UI_3DAnchor::Place() const {
    return PlaceOverTarget(m_Held ? m_HeldScale : GetNode()->WorldScale()).Or(kParked);
}

void UI_3DAnchor::Hold() {
    if (m_Held) return;
    const Ref<Node> node = GetNode();
    // Reading the world matrix leaves it fresh, so that the next move of the node or its parent is heard.
    m_HeldFromWorld = node->LocalToWorld();
    m_HeldFrom = node->Position();
    m_HeldPlace = m_HeldFrom;
    m_HeldRotation = node->LocalRotation();
    m_HeldLocalScale = node->LocalScale();
    m_HeldScale = node->WorldScale();
    m_Held = true;
}

void UI_3DAnchor::Release() {
    if (!m_Held) return;
    m_Held = false;
    GetNode()->SetPosition(m_HeldPlace);
}

engine::Mat4 UI_3DAnchor::HeldWorld(const engine::Mat4& parentWorld, const engine::Mat4& parentInverse) const {
    // As Node::SetPosition would: no move to the place it stands at, else a local place through the parent.
    if (m_HeldPlace == m_HeldFrom) return m_HeldFromWorld;
    return parentWorld * engine::Mat4::TRS(parentInverse.TransformPoint(m_HeldPlace), m_HeldRotation, m_HeldLocalScale);
}

void UI_3DAnchor::OnMoved() {
    m_Held = false;
}

void UI_3DAnchor::OnDisabled() {
    Release();
}

Maybe<Vec3> UI_3DAnchor::PlaceOverTarget(Vec3 worldScale) const {
    if (!currGameCamera || !currUIUseCamera) return {};
    const Vec3 seen = currGameCamera->WorldToViewport(Target->Position());
    const auto isNear = [](float place) { return place >= -0.2f && place <= 1.2f; };
    if (!isNear(seen.x) || !isNear(seen.y) || seen.z <= 0) return {};

    Vec2 place = currUIUseCamera->ViewportToWorld(seen).XY() + Vec2(offsetX, offsetY) * worldScale.XY();
    if (m_UseAutoOffset) {
        const Vec2 fromMiddle = seen.XY() - Vec2(0.5f, 0.5f);
        place += fromMiddle * Vec2(fromMiddle.x >= 0 ? m_AutoOffset.right : m_AutoOffset.left,
                                   fromMiddle.y >= 0 ? m_AutoOffset.top : m_AutoOffset.bottom);
    }
    return Vec3(place);
}
