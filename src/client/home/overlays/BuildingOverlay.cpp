#include "client/home/overlays/BuildingOverlay.h"

#include <algorithm>
#include <string_view>

#include "client/home/HudPieces.h"
#include "client/home/MyHome.h"
#include "client/home/camera/HomeCamSetting.h"
#include "client/hud/MainUIMgr.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Element.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

namespace {

constexpr Vec3 kOffScreen{0, -100, 0};
/// Between the widget and the HUD's part that it keeps clear of, in interface units.
constexpr float kClearance = 6;
/// The most times the edges are gone through: a corner takes two, and where two edges face each other too closely
/// for the widget, it gives up rather than go back and forth.
constexpr int kRounds = 4;

/// The HUD's parts along the window's edges, and the way out from under each.
struct Edge {
    std::string_view part;
    Vec2 away;
};
constexpr Edge kEdges[] = {{"Main/Right", {-1, 0}},
                           {"Main/Left", {1, 0}},
                           {"Main/Bottom", {0, 1}},
                           {"Main/Player", {0, -1}},
                           {"Main/Resources", {0, -1}}};

/// How far the rectangle must go the way out to be clear of the piece, with a margin.
float Clearing(const Rect& rect, const Rect& piece, Vec2 away, float margin) {
    if (away.x < 0) return rect.XMax() - piece.x + margin;
    if (away.x > 0) return piece.XMax() - rect.x + margin;
    if (away.y > 0) return piece.YMax() - rect.y + margin;
    return rect.YMax() - piece.y + margin;
}

}  // namespace

bool BuildingOverlay::UnderTheHudEdges(Vec2 screenPoint) {
    return std::ranges::any_of(kEdges, [&](const Edge& edge) {
        return std::ranges::any_of(HudPieces::Of(edge.part),
                                   [&](const Rect& piece) { return piece.Contains(screenPoint); });
    });
}

void BuildingOverlay::SetAnchor(Ref<Node> anchorObj) {
    if (!anchorObj || !MyHome::instance || !MainUIMgr::instance) return;
    Vec3 place = HudPointOver(anchorObj->Position());
    const Ref<ui::Element> own = GetComponent<ui::Element>();
    // A countdown under the HUD could not be read: it rises out from under the bottom bar, as the bubbles do, and
    // keeps off the columns along the sides and within the window, while its building is on the screen. A building
    // that the HUD itself covers keeps its countdown with it: moved out, it would stand over another building.
    const Vec2 building = MyHome::instance->GetMainCamera()->WorldToScreen(anchorObj->Position()).XY();
    if (own && m_UnderTheHud == UnderTheHud::MoveOut && Rect({}, engine::Screen::Size()).Contains(building) &&
        !UnderTheHudEdges(building)) {
        place = OutFromUnderTheHud(*own, place);
    }
    // While the camera rests, the layer is then not meshed again.
    if ((place - GetNode()->Position()).Length() > 1e-4f) GetNode()->SetPosition(place);
    // Over the HUD's row of buttons it would be read together with their names, so it goes under them.
    if (own) own->SetAlpha(MeetsHudButtons(*own) ? 0 : 1);
}

Vec3 BuildingOverlay::OutFromUnderTheHud(const ui::Element& own, Vec3 place) const {
    const Ref<engine::Camera> camera = MainUIMgr::instance->GetMainUICamera();
    const Vec3 wanted = camera->WorldToScreen(place);
    Rect rect = own.ScreenRect();
    const Vec2 shift = (wanted - camera->WorldToScreen(GetNode()->Position())).XY();
    rect.x += shift.x;
    rect.y += shift.y;
    const float margin = kClearance * ui::Root::PixelsPerUnit();
    Vec2 moved;
    // Out from under one edge it may come under another in a corner, as it rises from the bottom bar into the column
    // of buttons above it, so the edges are gone through again until it is clear of them all.
    for (int round = 0; round < kRounds; ++round) {
        bool clear = true;
        for (const Edge& edge : kEdges) {
            float most = 0;
            for (const Rect& piece : HudPieces::Of(edge.part)) {
                if (rect.Overlaps(piece)) most = std::max(most, Clearing(rect, piece, edge.away, margin));
            }
            rect.x += edge.away.x * most;
            rect.y += edge.away.y * most;
            moved += edge.away * most;
            clear = clear && most == 0;
        }
        if (clear) break;
    }
    // Nor does it hang off the window's edge while its building is on the screen.
    const Vec2 window = engine::Screen::Size();
    moved.x += std::max(0.f, margin - rect.x) - std::max(0.f, rect.XMax() + margin - window.x);
    moved.y += std::max(0.f, margin - rect.y) - std::max(0.f, rect.YMax() + margin - window.y);
    if (moved == Vec2{}) return place;
    const Vec3 point = camera->ScreenToWorld({wanted.x + moved.x, wanted.y + moved.y, wanted.z});
    return {point.x, point.y, 0};
}

bool BuildingOverlay::MeetsHudButtons(const ui::Element& own) {
    // What the row draws, as the widget moves out from under it: its buttons, their names and their red points. The
    // cells around them draw nothing, and a widget that stands just above the buttons, within their cells, is read.
    // The menu folds the row away by sliding it aside and fading it out, and the row then draws nothing.
    const Rect rect = own.ScreenRect();
    return std::ranges::any_of(HudPieces::Of("Main/Bottom/Menu/TableHome/Grid"),
                               [&](const Rect& piece) { return piece.Overlaps(rect); });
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
