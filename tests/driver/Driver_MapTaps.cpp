/*
 * Checks that a tap where a map object is drawn would hit the sphere that takes its clicks. The
 * check projects the model's bounds to the screen and casts camera rays back through them at the
 * sphere. It sends no touch and runs no frames; objects it cannot judge count as no miss, and the
 * misses found end in one failure.
 */
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/touch/GalaxyCollider.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Strings.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/model/ModelView.h"

namespace {

/// Why a tap on the middle of what a map object's view draws would miss it, or nothing.
Maybe<std::string> MissedWhereDrawn(const GalaxyUnitBeh& view, int zoomLevel, const engine::Camera& camera) {
    const Ref<Node> model = view.ModelAt(zoomLevel);
    const Ref<GalaxyCollider> collider = view.GetClickCollider();
    // An empty result also means "not judged": no model at this zoom level, or a collider that is
    // off or not a sphere.
    if (!model || !collider || !collider->IsEnable() || collider->ColliderType() != GalaxyColliderType::SPHERE)
        return {};
    const Ref<engine::SphereCollider> sphere = collider->GetNode()->GetComponent<engine::SphereCollider>();
    const Ref<engine::ModelView> drawn = model->FindInChildren<engine::ModelView>();
    if (!sphere || !drawn) return {};
    const engine::Bounds box = drawn->LocalBounds().Transformed(drawn->GetNode()->LocalToWorld());
    Maybe<Rect> onScreen;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of the corner number choose the sides: 5 (binary 101) gives {1, -1, 1}.
        const Vec3 side{corner & 1 ? 1.f : -1.f, corner & 2 ? 1.f : -1.f, corner & 4 ? 1.f : -1.f};
        const Vec3 point = camera.WorldToScreen(box.center + box.extents * side);
        // A corner not in front of the camera has no usable screen place, so the whole object is
        // passed over.
        if (point.z <= 0) return {};
        const Rect dot = Rect::MinMax(point.XY(), point.XY());
        onScreen =
            onScreen ? Rect::MinMax(Vec2::Min(onScreen->Min(), dot.Min()), Vec2::Max(onScreen->Max(), dot.Max())) : dot;
    }
    // Its middle, and the middles of its upper and lower halves on the screen.
    const Rect screen{{}, engine::Screen::Size()};
    for (const float up : {0.5f, 2 / 3.f, 1 / 3.f}) {
        // With a lower edge at 300 and a height of 120, the rays go through y 360, 380 and 340.
        const Vec2 point{onScreen->Center().x, onScreen->Min().y + onScreen->Size().y * up};
        if (!screen.Contains(point) || sphere->Cross(camera.ScreenRay(point))) continue;
        // The first miss ends the look; y is turned to count downwards, so 300 on a screen 1080
        // high prints as 780.
        return fmt::format("{} (drawn round {:.0f},{:.0f})", view.GetNode()->Path(), point.x,
                           engine::Screen::Height() - point.y);
    }
    return {};
}

}  // namespace

void Driver::ExpectMapTappedWhereDrawn() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || !galaxy->IsInit()) return;
    const Ref<engine::Camera> camera = galaxy->GetGalaxyCamera();
    if (!camera) return;
    std::vector<std::string> missed;
    for (const Ref<Node>& node : ActiveNodes()) {
        const Ref<GalaxyUnitBeh> view = node->GetComponent<GalaxyUnitBeh>();
        if (!view) continue;
        if (const Maybe<std::string> why = MissedWhereDrawn(*view, galaxy->GetCurrZoomLevel(), *camera))
            missed.push_back(*why);
    }
    if (!missed.empty()) Fail("a tap on the middle of a map object misses it: " + engine::Join(missed, "; "));
}
