#include "client/home/overlays/BuildingOverlay.h"

#include "client/home/MyHome.h"
#include "client/home/camera/HomeCamSetting.h"
#include "client/home/overlays/BuildingOverlay.h"
#include "client/hud/MainUIMgr.h"
#include "platform/ui/Element.h"
#include "platform/ui/Widget.h"

namespace {

constexpr Vec3 kOffScreen{0, -100, 0};

}  // namespace

void BuildingOverlay::SetAnchor(Ref<Node> anchorObj) {
    if (!anchorObj || !MyHome::instance || !MainUIMgr::instance) return;
    const Vec3 place = HudPointOver(anchorObj->Position());
    // While the camera rests, the layer is then not meshed again.
    if ((place - GetNode()->Position()).Length() > 1e-4f) GetNode()->SetPosition(place);
    // Over the HUD's row of buttons it would be read together with their names, so it goes under them.
    if (const Ref<ui::Element> own = GetComponent<ui::Element>()) own->SetAlpha(MeetsHudButtons(*own) ? 0 : 1);
}

bool BuildingOverlay::MeetsHudButtons(const ui::Element& own) {
    const Ref<Node> row = MainUIMgr::instance->GetNode()->Find("Main/Bottom/Menu/TableHome/Grid");
    if (!row || !row->IsActiveInHierarchy()) return false;
    return ui::BoundsOf(row, row).Overlaps(own.RectIn(row));
}

Vec3 BuildingOverlay::HudPointOver(Vec3 world) {
    const Vec3 screen = MyHome::instance->GetMainCamera()->WorldToScreen(world);
    if (screen.z <= 0) return kOffScreen;
    const Vec3 point = MainUIMgr::instance->GetMainUICamera()->ScreenToWorld(screen);
    return {point.x, point.y, 0};
}

bool BuildingOverlay::FollowZoom() {
    if (!HomeCamSetting::instance || !MyHome::instance) return false;
    const float fov = MyHome::instance->GetMainCamera()->fieldOfView;
    const float scale = HomeCamSetting::instance->ZoomScale(fov, m_ScaleMin, m_ScaleMax);
    if (GetNode()->LocalScale().x != scale) GetNode()->SetLocalScale(scale);
    return true;
}
