/*
 * Runs the parts of the HUD that serve the galaxy map: the arrow that points home, the location
 * bar, the popup menu for a place and the mini-map. BindGalaxyParts finds or makes these parts and
 * leaves the menu, arrow and mini-map hidden; it has to run first, as much of the rest uses them
 * without a null check. After that the map drives the HUD through small calls that switch a part,
 * fill it or move it. Taps and the menu's contents go out through FeatureCalls, while details of a
 * stellar object are asked of the core and come back in a callback.
 */
#include <cmath>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/hud/FeatureCalls.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/galaxy/UILiteModeController.h"
#include "client/hud/galaxy/UIMiniMap.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Format.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Events.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/tweeners/Tweeners.h"

namespace {

constexpr TextId kMapPosition = 100001002;
constexpr int kStarCircleSize = 10;

// Starts from the alpha of the moment, so a fade turned round halfway does not jump. The old
// finish handler is dropped first: one left from a fade-out would switch the arrow off at the end
// of the next fade-in. A caller that wants a handler sets it after this call.
void FadeTo(const Ref<ui::TweenAlpha>& fade, float alpha) {
    fade->onFinished.Clear();
    fade->from = fade->Value();
    fade->to = alpha;
    fade->Replay();
}

// Points offered while the map is hidden are dropped, not kept for later, so they have to be added
// again once it shows.
void AddIfVisible(const Ref<UIMiniMap>& map, UIMiniMap::MiniMapType type, Vec2 coordinate,
                  int size = MainUIMgr::MINIMAP_POINT_SIZE) {
    if (map->Visible()) map->AddPoint(type, coordinate, size);
}

}  // namespace

void MainUIMgr::BindGalaxyParts() {
    Obj_GalaxyMenu = FeatureCalls::Hooks().spaceMenuOn(Child("Galaxy/Home_Menu02"));
    AsComponent(Obj_GalaxyMenu)->SetActive(false);
    // A copy of the menu for the tutorial, where a layout has one.
    ShowIfPresent(engine::FindOptional(GetNode(), "Galaxy/Home_Menu02_Tutorial"), false);
    Obj_Galaxy_LiteMode = Child<UILiteModeController>("Galaxy/LiteMode");
    Obj_Galaxy_LiteMode->SetUp();
    Obj_HomePos = Child("Galaxy/HomePos");
    Obj_HomePos->SetActive(false);
    Obj_SearchLabel = Child<ui::Label>("Main/Player/LocationSearch/Label_Location");
    ui::Listen(Obj_HomePos->Child("Btn")).click = {this, &MainUIMgr::BtnClick_HomePos};
    ui::Listen(Child("Main/Player/LocationSearch/SearchBtn")).click = {this, &MainUIMgr::BtnClick_PosSearch};
    ui::Listen(Child("Main/Player/LocationSearch/IconMark")).click = {this, &MainUIMgr::BtnClick_PosBkm};

    // The HUD makes its own mini-map; a scene that brings one has it left alone, and the HUD is not ready.
    if (const Ref<Node> corner = Child("Galaxy/Corner"); !engine::FindOptional(corner, "MiniMap")) {
        m_uiMiniMap = AddPart<UIMiniMap>(corner, "UIMiniMap/Prefabs/MiniMap");
        // GalaxyHudParts looks the map up under this name, as does the check above for a map that
        // is already there.
        m_uiMiniMap->GetNode()->SetName("MiniMap");
        m_uiMiniMap->SetUp(12000, 12000);
        m_uiMiniMap->SetSize({204, 134});
    }
    SetMiniMapEnable(false);
}

// A null button means that code made the call rather than a tap, and then no click sounds.
void MainUIMgr::BtnClick_HomePos(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    FeatureCalls::Hooks().galaxyViewHome();
}

void MainUIMgr::BtnClick_PosSearch(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    FeatureCalls::Hooks().galaxyPlaceSearch();
}

void MainUIMgr::BtnClick_PosBkm(Ref<Node> btn) {
    if (btn) Taps::PlayClick();
    FeatureCalls::Hooks().galaxyBookmarks();
}

// Calls are ignored until the HUD is set up and while a window other than GalaxyTools is current;
// the arrow then stays as it was, open or closed.
void MainUIMgr::Galaxy_SetHomePosArrow(Vec3 direction, int distance, bool bOpen) {
    const int window = FlowMgr::GetCurrUIIdx();
    if (!bInit || (window > 0 && window != Scene::GalaxyTools)) return;
    const auto fade = Obj_HomePos->GetComponent<ui::TweenAlpha>();
    const bool isShown = Obj_HomePos->IsActiveInHierarchy();
    // The map asks in every frame, so a fade that is already on its way is left to run.
    if (!bOpen) {
        // A target of 0 means the fade-out is already running. Starting it again in each frame
        // would begin it anew each time and it would hardly get anywhere.
        if (!isShown || fade->to == 0) return;
        FadeTo(fade, 0);
        // Set after FadeTo, which clears the handler. The node stays active until the fade ends,
        // or the arrow would vanish at once.
        fade->onFinished.Set({this, [this] { Obj_HomePos->SetActive(false); }});
        return;
    }

    // Also true halfway through a fade-out, which is then turned round. Once the target is 1 this
    // block is passed over, and only the number and the angle below follow the map.
    if (!isShown || fade->to == 0) {
        Obj_HomePos->SetActive(true);
        FadeTo(fade, 1);
        RefreshHomePosCollisionArea();
        Format::SortPanelsByDepth(Obj_HomePos, 1);
    }
    Obj_HomePos->Child<ui::Label>("Btn/Label_Number")->SetText(std::to_string(distance));
    // The circle's zero angle stands for straight up, hence the 90 taken off: direction (0, 1)
    // gives 90 and turns it by 0, (1, 0) gives 0 and turns it by -90.
    const float degrees = std::atan2(direction.y, direction.x) * engine::math::kRadToDeg;
    Obj_HomePos->Child("Btn/Circle")->SetLocalEuler({0, 0, degrees - 90});
}

// Builds the list anew, leaving out parts that yield no area. The arrow asks for this as it opens,
// not in every frame, so a part that moves later keeps its old area until the next refresh.
void MainUIMgr::RefreshHomePosCollisionArea() {
    m_CollisionAreaList.clear();
    const auto measure = [this](const Ref<Node>& part) {
        if (const auto area = KeepOutGeometry::MeasureArea(part)) m_CollisionAreaList.push_back(*area);
    };
    for (const Ref<Node>& part : GalaxyHudParts()) measure(part);
}

// The two columns are entered child by child, so each entry gets an area of its own instead of one
// for the whole column. Parts that the layout lacks are skipped.
std::vector<Ref<Node>> MainUIMgr::GalaxyHudParts() const {
    std::vector<Ref<Node>> parts;
    const auto add = [&parts](const Ref<Node>& part) {
        if (part) parts.push_back(part);
    };
    for (const char* path : {"Main/Right/Table", "Main/Player/All", "Main/Player/LocationSearch"}) add(Find(path));
    for (const char* column : {"Main/Left", "Galaxy/Function/QuickTools/Table"}) {
        if (const Ref<Node> parent = Find(column)) {
            for (const Ref<Node>& part : parent->Children()) add(part);
        }
    }
    for (const char* path : {"Main/Resources", "Main/Bottom", "Galaxy/Corner/MiniMap", "Main/Label_UTCTime"}) {
        add(Find(path));
    }
    if (Obj_GalaxyMenu) add(AsComponent(Obj_GalaxyMenu)->GetNode());
    return parts;
}

void MainUIMgr::Galaxy_SetSearchPos(int mapID, int x, int y, bool /*bDiffGalaxy*/) {
    if (Obj_SearchLabel) Obj_SearchLabel->SetText(Format::Text(kMapPosition, mapID, x, y));
}

// Reads the menu's own flag, so a menu opened under a hidden layout counts as open although
// nothing is on screen.
bool MainUIMgr::Galaxy_GetSpacePopUpState() const {
    return AsComponent(Obj_GalaxyMenu)->GetNode()->IsActive();
}

void MainUIMgr::Galaxy_RefreshPopObjData() {
    FeatureCalls::Hooks().refreshSpaceMenu(Obj_GalaxyMenu);
}

void MainUIMgr::Galaxy_RefreshPopObjPlayerRes(const QueryUserDetailInfo& data) {
    FeatureCalls::Hooks().spaceMenuPlayerResources(Obj_GalaxyMenu, data);
}

void MainUIMgr::Galaxy_RefreshPopObjPlayer(int64_t playerID, const std::string& playerName) {
    FeatureCalls::Hooks().spaceMenuPlayer(Obj_GalaxyMenu, playerID, playerName);
}

// Gives back the menu whether it was opened or closed, and null if there is none. Asking for the
// state it already has skips the switch, but an open menu is still set up again and its tweens
// replayed.
Ref<GalaxyUISpacePopUp> MainUIMgr::Galaxy_SetSpacePopUp(bool bOpen) {
    if (!Obj_GalaxyMenu) return nullptr;
    const FeatureCalls& calls = FeatureCalls::Hooks();
    const Ref<Node> menu = AsComponent(Obj_GalaxyMenu)->GetNode();
    bool closedShown = false;
    if (menu->IsActive() != bOpen) {
        Debuger::Log(engine::Concat("[MainUIMgr] Galaxy_SetSpacePopUp : ", bOpen));
        // A finger on the menu that goes lifts on what lies there now, and takes no tap. The map closes the menu at
        // every turn of its zoom, shown or not: a finger elsewhere on the HUD keeps its tap.
        if (!bOpen) ui::Events::ForgetHovered(menu);
        // A menu opened while the map's layout was hidden was never enabled, so its close disables nothing: its
        // refreshes stop here, or they would run on behind the closed menu.
        const bool shown = menu->IsActiveInHierarchy();
        // Whether the menu was on screen has to be read before this line, as after a close the
        // answer would be no in every case.
        menu->SetActive(bOpen);
        if (!bOpen && !shown) AsComponent(Obj_GalaxyMenu)->CancelAllCalls();
        closedShown = !bOpen && shown;
    }
    calls.spaceMenuTutorialCheck(Obj_GalaxyMenu);

    if (bOpen) {
        // Gathered before the set-up, so tweeners that the set-up might add are not replayed here.
        const std::vector<Ref<ui::Tweener>> tweeners = menu->FindAllInChildren<ui::Tweener>();
        calls.setUpSpaceMenu(Obj_GalaxyMenu);
        for (const Ref<ui::Tweener>& tweener : tweeners) tweener->Replay();
        Format::SortPanelsByDepth(menu, 1);
    } else if (const Ref<PopWindowManager> host = PopWindowManager::instance; closedShown && host && host->hintWindow) {
        // Only the menu's own hint goes with it: the map turns its zoom behind a page too, as the Captains window,
        // whose hint the shared window may be showing then.
        host->hintWindow->Close();
    }
    return Obj_GalaxyMenu;
}

void MainUIMgr::Galaxy_StellarQueryInfo(int mapID, int mapX, int mapY) {
    SysPluginGalaxy::StellarQueryInfo(mapID, mapX, mapY, CoreCallback<&MainUIMgr::OnRespStellarQueryInfo>);
}

// The answer may come after the HUD has gone or the menu has closed, and is then dropped.
void MainUIMgr::OnRespStellarQueryInfo() {
    const Ref<GalaxyUISpacePopUp> menu = instance ? instance->Obj_GalaxyMenu : nullptr;
    if (menu && AsComponent(menu)->IsActiveInHierarchy()) FeatureCalls::Hooks().spaceMenuStellarInfo(menu);
}

bool MainUIMgr::MiniMapEnable() const {
    return m_uiMiniMap && m_uiMiniMap->Visible();
}

void MainUIMgr::SetMiniMapEnable(bool enable) {
    m_uiMiniMap->SetVisible(enable);
    Format::SortPanelsByDepth(m_uiMiniMap->GetNode(), 1);
}

void MainUIMgr::CleanMiniMap() {
    m_uiMiniMap->Reset();
}

void MainUIMgr::MiniMapAddPlayer(Vec2 coordinate) {
    AddIfVisible(m_uiMiniMap, UIMiniMap::PLAYER, coordinate);
}

void MainUIMgr::MiniMapAddLeader(Vec2 coordinate) {
    AddIfVisible(m_uiMiniMap, UIMiniMap::LEADER, coordinate);
}

void MainUIMgr::MiniMapAddMember(Vec2 coordinate) {
    AddIfVisible(m_uiMiniMap, UIMiniMap::MEMBER, coordinate);
}

void MainUIMgr::MiniMapAddStarCicle(Vec2 coordinate) {
    AddIfVisible(m_uiMiniMap, UIMiniMap::STAR_CICLE, coordinate, kStarCircleSize);
}

void MainUIMgr::MiniMapAddGuildBookMark(Vec2 coordinate) {
    AddIfVisible(m_uiMiniMap, UIMiniMap::GUILD_BOOKMARK, coordinate);
}

// The last position moves on only when the outline is redrawn, so small steps add up instead of
// being lost. With a limit of 4, say, steps of 1 give squares of 1, 4 and 9, and the third one
// redraws.
void MainUIMgr::UpdateMiniMapCamreaViewport(Vec2 coord) {
    if (!MiniMapEnable() || (coord - m_lastCoord).LengthSquared() <= UIMiniMap::kOutlineMoveSquared) return;
    m_lastCoord = coord;
    SetMiniMapCameraViewport();
}

// Redraws without the distance test, for when the outline must be renewed though the view has
// hardly moved.
void MainUIMgr::SetMiniMapCameraViewport() {
    m_uiMiniMap->UpdateCameraViewport();
}

void MainUIMgr::ResetMiniMap() {
    m_uiMiniMap->ClearLine();
}
