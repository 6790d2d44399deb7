/*
 * Turns taps and drags on the galaxy map, and requests from other pages, into menus, camera moves,
 * selections and tool pages. A tap on the ground closes what is open or moves the camera, by zoom
 * level, while ShowMapObjectInfo picks a menu page by the type of the object on a cell. The tool
 * pages live in a scene of their own, and WithTools runs a page's action there at once or after
 * LoadGalaxyUI has brought the scene in. CamFollowObj is shared between the menu and the fleet
 * selection, so a change to either sets it anew.
 */
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/PlayerSet.h"
#include "client/galaxy/UI_TargetPoint.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/map_events/MapObjectPopupUIManager.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/galaxy/tools/GalaxyUIPlayerBattleMain.h"
#include "client/galaxy/tools/GalaxyUIPlayerHR.h"
#include "client/galaxy/tools/GalaxyUIPlayerTools.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/touch/GalaxyTouch.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Events.h"

namespace {

// Resource points with an id up to and including this one open the ordinary resource page, higher
// ones the guild page: 1510 is ordinary, 1511 is not.
constexpr int kLastOrdinaryField = 1510;
constexpr TextId kShieldTitle{100005002};
constexpr TextId kShieldContent{201000010};
constexpr TextId kYes{100004001};
constexpr TextId kNo{100004002};
constexpr float kFocusRetry = 0.5f;
constexpr float kFocusPatience = 5;

int TypeOf(ObjectType type) {
    return static_cast<int>(type);
}

}  // namespace

void GalaxyMain::GroundClick(Vec3 position) {
    // The order of the tests counts. CancelTroopInfoMain comes last because it acts: it closes an
    // open panel, and the tap is then used up. While the camera is zooming, the panel is left
    // alone.
    if (!currViewPos || m_Zooming || CancelTroopInfoMain()) return;
    const Vec2 cell = PosToCoord(currViewPos->map_id, Vec2{position.x, position.z});
    // Below level 2 a tap on the ground only tidies up: menu, selection and popup close and the
    // camera stays. From level 2 on it instead takes the camera to the tapped cell at DefaultZoom.
    if (m_CurrZoomLevel < 2) {
        if (MainUIMgr::instance && MainUIMgr::instance->Galaxy_GetSpacePopUpState()) ShowPopUpTool(false, {});
        CancelAllTroopInfoClick();
        MapObjectPopupUIManager::ClosePopupUI();
        return;
    }
    SetCamMoveAndZoomTween(UserMapInfo{currViewPos->map_id, static_cast<int>(cell.x), static_cast<int>(cell.y)},
                           DefaultZoom);
}

// Finds the world point under the pointer, against all layers and as far as the camera sees. Both
// a missing camera and a ray that hits nothing give the zero vector.
Vec3 GalaxyMain::GetClickedPos() {
    const Ref<engine::Camera> camera = GetGalaxyCamera();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenRay(engine::Input::Pointer());
    const Maybe<engine::RayHit> hit = engine::CastRay(ray, engine::kAllLayers, camera->farClip);
    return hit ? hit->point : Vec3{};
}

// Dragging the map closes the menu, except during the start tutorial or while touch is blocked.
void GalaxyMain::OnMouseDrag() {
    if (TutorialFlowMgr::Instance().IsInStartTutorial()) return;
    if (GalaxyTouch::instance && GalaxyTouch::instance->bBlockTouch) return;
    // All three must hold for the drag to count as one on the interface. With no touch on the
    // screen the count is 0, so a mouse drag closes the menu even over the interface.
    if (ui::Events::IsPointerOverUi() && engine::Input::TouchCount() > 0 && ui::Events::Selected()) return;
    ShowPopUpTool(false, {});
}

bool GalaxyMain::OnHuntingGround() const {
    const int hunterMap = SysPluginHunter::GetPlayerHunterMapId();
    // An id of 0 or below counts as having no hunting map, so it is ruled out before the maps are
    // compared.
    return hunterMap > 0 && currViewPos && currViewPos->map_id == hunterMap;
}

// Opens what belongs to the object on a cell. True means that the tap was dealt with; false means
// that there was no object, no menu, or no page for its type. An open troop panel and the
// selection are closed as soon as an object is found, even if no page follows.
bool GalaxyMain::ShowMapObjectInfo(int mapID, int mapX, int mapY) {
    if (!HasExistMapObject(mapID, mapX, mapY)) return false;
    CancelTroopInfoMain();
    CancelAllTroopInfoClick();
    const Ref<GalaxyUnitBeh> view = m_MapObjCreater->GetMapObject(GetMapObjectKey(mapID, mapX, mapY));
    if (!view) return false;
    const Maybe<MapPlayerData>& player = view->PlayerData();
    const Maybe<::MapObjectData>& data = view->BuildingData();
    // A player on the cell outranks the object data: with a player_id above 0 the type is
    // PLAYER_BASE whatever the data say. With neither, the type is 0 and the missing data end the
    // call further down.
    const int type = player && player->player_id > 0 ? TypeOf(ObjectType::PLAYER_BASE) : (data ? data->type : 0);

    // On the hunting ground the popup replaces the whole menu, so this has to come before
    // ShowPopUpTool opens it.
    if (OnHuntingGround()) return data && MapObjectPopupUIManager::OpenPopupUI(*data);

    // The menu is opened before it is known whether a page fits. The ways out below that fill no
    // page must therefore close it again.
    const Ref<GalaxyUISpacePopUp> menu = ShowPopUpTool(true, {});
    if (!menu) return false;
    const std::string& name = view->GetMapObjectName();
    if (type == TypeOf(ObjectType::PLAYER_BASE) && player) {
        menu->ShowPlayer(mapID, *player);
        return true;
    }
    // A player's page needs no object data, but the pages from here on read them, so this test
    // stands between the two.
    if (!data) {
        ShowPopUpTool(false, {});
        return false;
    }
    if (type == TypeOf(ObjectType::LEAGUE_STAR)) {
        menu->ShowGuildResourceStar(mapID, *data);
    } else if (type == TypeOf(ObjectType::LEAGUE_PLANET)) {
        menu->ShowGuildResourcePlanet(mapID, *data);
    } else if (type == TypeOf(ObjectType::LEAGUE_BASE) || type == TypeOf(ObjectType::LEAGUE_SATELLITE)) {
        menu->ShowGuildBuilding(mapID, *data);
    } else if (type == TypeOf(ObjectType::STAR_CICLE) || type == TypeOf(ObjectType::LEAGUE_GATE)) {
        menu->ShowUniverse(mapID, *data, name);
    } else if (type == TypeOf(ObjectType::CORE)) {
        menu->ShowCoreObj(mapID, *data, name);
    } else if (type == TypeOf(ObjectType::BARBARIAN_BASE)) {
        menu->ShowPirateBuilding(mapID, *data, name);
    } else if (type == TypeOf(ObjectType::PVE_POINT) || type == TypeOf(ObjectType::PVE_BASE_POINT)) {
        // The race's next leg is fought by tapping its settlement while the race counts.
        if (MainUIMgr::instance && MainUIMgr::instance->RaceCheckDoMission(mapID, mapX, mapY)) {
            ShowPopUpTool(false, {});
            return true;
        }
        menu->ShowPvePoint(mapID, *data, name);
    } else if (type == TypeOf(ObjectType::RESOURCE_POINT) && static_cast<int32_t>(data->id) <= kLastOrdinaryField) {
        // The occupant keeps these starting values unless the march on the field has a known owner
        // and the core still has its record. The page is shown either way.
        PlayerSet occupant(-1, 0, {});
        const int64_t owner = SysPluginGalaxy::GetMarchDataOwnerID(data->occupant_id);
        if (owner > 0)
            if (const Maybe<MarchObjectData> march = SysPluginGalaxy::GetMarchObjectData(data->occupant_id))
                occupant = PlayerSet(owner, march->troop_id, march->player_name.str());
        menu->ShowRes(mapID, *data, name, occupant);
    } else if (type == TypeOf(ObjectType::RESOURCE_POINT)) {
        menu->ShowGuildResourceStar(mapID, *data);
    } else {
        ShowPopUpTool(false, {});
        return false;
    }
    return true;
}

// Sets the camera's target along with the menu, even when there is no HUD; an empty followObj ends
// the following. The menu is returned after closing too, which WaitMapDataToReinforce makes use
// of.
Ref<GalaxyUISpacePopUp> GalaxyMain::ShowPopUpTool(bool bOpen, Ref<Node> followObj) {
    CamFollowObj = followObj;
    if (!MainUIMgr::instance) return nullptr;
    return MainUIMgr::instance->Galaxy_SetSpacePopUp(bOpen);
}

// False means that the march has no view yet. ShowMiniTroop_FromFocus and its coroutine take that
// as the sign to try again.
bool GalaxyMain::ShowMiniTroop(int64_t marchID, bool bOpen) {
    if (!m_MapObjCreater) return false;
    const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(marchID);
    if (!view) return false;
    ShowMiniTroop(bOpen, view->GetMarchCenterTarget(), view->GetMarchObjectData());
    return true;
}

void GalaxyMain::ShowMiniTroop(bool bOpen, Ref<Node> followObj, const Maybe<MarchObjectData>& marchObjData) {
    // The old selection goes first, so that the march picked below is the only one left selected.
    // This call also empties CamFollowObj, which is why the new target is set at the very end.
    CancelAllTroopInfoClick();
    CancelTroopInfoMain();
    if (marchObjData && m_MapObjCreater)
        if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(marchObjData->ID)) {
            view->SetIsSelected(bOpen);
            view->RefreshUITroopInfo();
        }
    CamFollowObj = bOpen ? followObj : nullptr;
}

void GalaxyMain::HideBattleInfo(int64_t objID) {
    if (!m_MapObjCreater) return;
    // Only asks the march's overlay to refresh; what disappears is decided there.
    if (const Ref<GalaxyMarchController> view = m_MapObjCreater->GetMarchObject(objID)) view->RefreshUITroopInfo();
}

void GalaxyMain::ShowMiniTroop_FromFocus(uint8_t troop_id) {
    // The number is taken as the march's id, as the callers pass it.
    if (ShowMiniTroop(troop_id, true)) return;
    // An earlier wait is stopped before the new one starts, so that two of them do not compete for
    // the selection.
    m_CoroutineShowMiniTroop.Stop();
    m_CoroutineShowMiniTroop = Start(ShowMiniTroopStep(troop_id));
}

// Tries until the march has a view. The first ten waits last half a second each, which makes up
// the 5 seconds of patience; after that it tries once per frame.
Task GalaxyMain::ShowMiniTroopStep(uint8_t troop_id) {
    float waited = 0;
    while (!ShowMiniTroop(troop_id, true)) {
        if (waited < kFocusPatience) {
            co_await Wait::Seconds(kFocusRetry);
            waited += kFocusRetry;
        } else {
            co_await Wait::Frame();
        }
    }
}

// An empty follow target matches nothing, not even an empty targetObj.
bool GalaxyMain::CheckCameraFollowObj(const Ref<Node>& targetObj) const {
    return CamFollowObj && CamFollowObj == targetObj;
}

// Tool pages

void GalaxyMain::LoadGalaxyUI(Action<> onLoaded) {
    if (!FlowMgr::instance) return;
    FlowMgr::instance->LoadScene(Scene::GalaxyTools, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([onLoaded](Ref<engine::Scene> scene) mutable {
                                     // The map may have gone while the scene was loading, so it is
                                     // looked up now instead of being captured. Without a map the
                                     // tools have no owner, and their scene is unloaded again.
                                     const Ref<GalaxyMain> galaxy = instance;
                                     if (!galaxy) {
                                         if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::GalaxyTools);
                                         return;
                                     }
                                     // Cleared for the case of a scene without roots, where the
                                     // loop would leave the old pointer in place.
                                     galaxy->m_GalaxyUIPlayerTool = nullptr;
                                     for (const Ref<Node>& root : scene->Roots()) {
                                         galaxy->m_GalaxyUIPlayerTool = root->GetComponent<GalaxyUIPlayerTools>();
                                         if (galaxy->m_GalaxyUIPlayerTool) break;
                                     }
                                     // Runs the page that WithTools put off, and only when the
                                     // tools were really found.
                                     if (galaxy->m_GalaxyUIPlayerTool && onLoaded) onLoaded();
                                 }));
}

void GalaxyMain::WithTools(Action<> page, bool loadWhenMissing) {
    // Closing every page, as a quest's jump does before it shows a tool, closes the tools' scene too, which goes a
    // frame later: a tool shown on it would go with it.
    if (m_GalaxyUIPlayerTool && FlowMgr::instance && !FlowMgr::instance->IsLoadingOrLoaded(Scene::GalaxyTools))
        m_GalaxyUIPlayerTool = nullptr;
    // With tools at hand the page runs before this call returns, otherwise only once the scene is
    // loaded. A page must therefore look up the map and the tools when it runs. If loading is not
    // wanted, the page is dropped.
    if (m_GalaxyUIPlayerTool) {
        page();
    } else if (loadWhenMissing) {
        LoadGalaxyUI(std::move(page));
    }
    // Happens at once in all cases, also while the scene is still loading.
    ShowPopUpTool(false, {});
}

// bShow also decides whether the scene may be loaded: showing the page is worth a load, hiding one
// that is not there is not.
void GalaxyMain::ResSearch(bool bShow) {
    WithTools({this,
               [bShow] {
                   if (instance && instance->m_GalaxyUIPlayerTool) instance->m_GalaxyUIPlayerTool->ShowHR(bShow);
               }},
              bShow);
}

// The search point is reset through a static call, so this works even when the tools are not
// loaded.
void GalaxyMain::ClearResourceSearch() {
    GalaxyUIPlayerHR::SetSearchTargetPoint(0, 0, 0, 0);
    if (m_GalaxyUIPlayerTool) m_GalaxyUIPlayerTool->ShowHR(false);
}

void GalaxyMain::ShowFoundTarget(int x, int y, int64_t targetID) {
    // The result brings only x and y, so the player's own map is assumed, or map 1 while the
    // player's position is not known.
    const int mapID = currPlayerPos ? currPlayerPos->map_id : 1;
    ChangeView(UserMapInfo(static_cast<int16_t>(mapID), static_cast<int16_t>(x), static_cast<int16_t>(y)), false);
    SetCamToZoomDist(DefaultZoom);
    if (TargetPoint) TargetPoint->Show(UI_TargetPoint::TARGET_MODE_ARMY, targetID);
}

// The view position is read when the page runs, so after a load the page gets the position of that
// moment, not that of the request.
void GalaxyMain::PosSearch() {
    WithTools({this,
               [] {
                   if (instance && instance->m_GalaxyUIPlayerTool && instance->currViewPos)
                       instance->m_GalaxyUIPlayerTool->ShowPosSearch(*instance->currViewPos);
               }},
              true);
}

void GalaxyMain::PopBookmark(bool bRefreshTab, int currSelectedType) {
    WithTools({this,
               [bRefreshTab, currSelectedType] {
                   if (instance && instance->m_GalaxyUIPlayerTool)
                       instance->m_GalaxyUIPlayerTool->ShowBookmarkList(bRefreshTab, currSelectedType);
               }},
              true);
}

void GalaxyMain::PopEditBookmark(UserMapInfo currPos, int page, const std::string& pointName, bool bShowDuplicateNotice,
                                 int bookmarkType) {
    // The arguments are captured by value. pointName is a reference and may be gone by the time
    // the scene has loaded.
    WithTools({this,
               [=] {
                   if (instance && instance->m_GalaxyUIPlayerTool)
                       instance->m_GalaxyUIPlayerTool->ShowEditBookmark(currPos, page, pointName, bShowDuplicateNotice,
                                                                        bookmarkType);
               }},
              true);
}

void GalaxyMain::PopBuildSpace(UserMapInfo currPos) {
    WithTools({this,
               [currPos] {
                   if (instance && instance->m_GalaxyUIPlayerTool)
                       instance->m_GalaxyUIPlayerTool->ShowBuildSpaceBasePage(currPos);
               }},
              true);
}

// objData is copied into the page's action for the same reason: the page may run long after the
// caller has returned.
void GalaxyMain::PopBuildSpaceConfirm(UserMapInfo currPos, const ObjectData& objData, int drawData) {
    WithTools({this,
               [currPos, objData, drawData] {
                   if (instance && instance->m_GalaxyUIPlayerTool)
                       instance->m_GalaxyUIPlayerTool->ShowBuildSpaceBaseConfirmPage(currPos, objData, drawData);
               }},
              true);
}

void GalaxyMain::CloseGalaxyUITool() {
    if (m_GalaxyUIPlayerTool) m_GalaxyUIPlayerTool->HideAllUI();
}

bool GalaxyMain::ShowsAToolPopUp() const {
    return m_GalaxyUIPlayerTool && m_GalaxyUIPlayerTool->ShowsAPopUp();
}

void GalaxyMain::PopAttackPlayer(int64_t playerID, const std::string& playerName, int mapID, int mapX, int mapY,
                                 const Maybe<ObjectData>& targetObjData) {
    if (!FlowMgr::instance) return;
    // The page is filled in the callback, which has its own copies of the arguments. A scene
    // without the page is unloaded again.
    FlowMgr::instance->LoadScene(Scene::PlayerBattle, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([=](Ref<engine::Scene> scene) {
                                     Ref<GalaxyUIPlayerBattleMain> page;
                                     for (const Ref<Node>& root : scene->Roots())
                                         if ((page = root->GetComponent<GalaxyUIPlayerBattleMain>())) break;
                                     if (!page) {
                                         if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::PlayerBattle);
                                         return;
                                     }
                                     // A playerID below 1 means that the target is not a player,
                                     // and the page is filled from targetObjData, or not at all if
                                     // that is missing. From 1 on, id and name are used and
                                     // targetObjData is ignored.
                                     if (playerID < 1) {
                                         if (targetObjData) page->ShowPage(*targetObjData, mapID, mapX, mapY);
                                     } else {
                                         page->ShowPage(playerID, playerName, mapID, mapX, mapY);
                                     }
                                 }));
}

// The answer does not come back here. The core calls OnRespQueryUserDetail, which takes no
// arguments and fetches the details itself.
void GalaxyMain::QueryUserDetail(int64_t playerID) {
    SysPluginGalaxy::QueryUserDetail(playerID, CoreCallback<&GalaxyMain::OnRespQueryUserDetail>);
}

void GalaxyMain::OnRespQueryUserDetail() {
    const Maybe<QueryUserDetailInfo> detail = SysPluginGalaxy::GetQueryUserDetailInfo();
    if (!detail) return;
    if (instance && instance->m_GalaxyUIPlayerTool) instance->m_GalaxyUIPlayerTool->OnGetUserDetail(*detail);
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    // The menu may have been closed since the question was sent, so it is refreshed only if it is
    // open now.
    if (hud && hud->Galaxy_GetSpacePopUpState()) {
        hud->Galaxy_RefreshPopObjPlayer(detail->user_id, detail->player_name.str());
        hud->Galaxy_RefreshPopObjPlayerRes(*detail);
    }
}

// Runs the callback at once when no shield time is left or when there is no window to ask in;
// otherwise only the player's yes runs it, and no action is given for a no. IsShiled ends up true
// exactly when the question was put, and it is set before the callback can run, so the callback
// may read it.
void GalaxyMain::AskRemoveShield(Action<> callback) {
    if (SysPluginPlayer::GetShieldTime() < 1 || !PopWindowManager::instance) {
        IsShiled = false;
        if (callback) callback();
        return;
    }
    IsShiled = true;
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kShieldTitle),
                                                {Format::GetTextData(kShieldContent)},
                                                Action<>::Ownerless([callback]() mutable {
                                                    if (callback) callback();
                                                }),
                                                nullptr, Format::GetTextData(kYes), Format::GetTextData(kNo));
}

void GalaxyMain::RefreshBookMark() {
    if (m_MapObjCreater) m_MapObjCreater->RefreshBookMark();
}

void GalaxyMain::RefreshBookMark(int type, int mapID, int x, int y) {
    if (m_MapObjCreater) m_MapObjCreater->RefreshBookMark(type, mapID, x, y);
}
