/*
 * Converts between window pixels, interface units and the world space of the roots, and scales the
 * root's node to match. The fit is computed on creation, on enabling and whenever the window is
 * resized.
 */
#include "platform/ui/Root.h"

#include "platform/render/Screen.h"
#include "platform/scene/ComponentType.h"

namespace ui {
namespace {

using engine::Screen;

Vec2 ScreenPixels() {
    // At least one pixel each way, since the conversions divide by it.
    return Vec2::Max(Screen::Size(), Vec2::One());
}

}  // namespace

REGISTER_COMPONENT(Root);

float Root::PixelsPerUnit() {
    const Vec2 fit = ScreenPixels() / kDesignSize;
    // The tighter axis decides: a 2272 x 1536 window allows 2 and 2.4, so a unit is 2 pixels and
    // the screen 1136 x 768 units.
    return std::min(fit.x, fit.y);
}

Vec2 Root::ScreenSize() {
    return ScreenPixels() / PixelsPerUnit();
}

Vec3 Root::ScreenToWorld(Vec2 screenPoint) {
    return Vec3((screenPoint * 2 - ScreenPixels()) / ScreenPixels().y);
}

Vec2 Root::WorldToScreen(Vec3 worldPoint) {
    return (worldPoint.XY() * ScreenPixels().y + ScreenPixels()) / 2;
}

Maybe<Vec3> Root::PointOver(Vec3 scenePoint, Ref<engine::Camera> camera) {
    if (!camera) camera = engine::Camera::Main();
    const Vec3 point = camera ? camera->WorldToScreen(scenePoint) : Vec3{};
    // Without a camera the point stays zero and ends here too.
    if (point.z <= 0) return {};
    return ScreenToWorld(point.XY());
}

void Root::OnCreated() {
    m_Camera = GetNode()->FindInChildren<UiCamera>(true);
    if (!m_Camera) m_Camera = AddComponent<UiCamera>();
    Screen::Resized() += {this, &Root::FitScreen};
    FitScreen();
}

void Root::OnEnabled() {
    Panel::OnEnabled();
    FitScreen();
}

void Root::FitScreen() {
    const Ref<Node> parent = GetNode()->Parent();
    const float inherited = parent ? parent->WorldScale().y : 1;
    // Divides out the parent's scale, so that the world height stays 2. A parent scaled to zero
    // leaves the old scale.
    if (inherited != 0) GetNode()->SetLocalScale(2 / ScreenSize().y / inherited);
}

}  // namespace ui
