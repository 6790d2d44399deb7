/*
 * Turns the player's choices about fleets on the galaxy map into orders for the core and keeps the
 * views that go with them in step. The buttons of a march's overlay land in the OnClickTroopInfo
 * handlers, which send an order at once (camp, return), open the scout menu, join a rally, or fill
 * a FreeGoInfo and hand it to the troop panel. SetFreeGo sends a filled order, aimed at a march or
 * at a cell. The handlers end by clearing the selection, except while the war-fever question is
 * open. The rest draws an order's path line, checks research and action points, and waits for map
 * data that a menu needs.
 */
#include <string>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/battle/SysPluginPVE.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/marches/GalaxyMarchLineController.h"
#include "client/galaxy/menu/GalaxyUISpacePopUp.h"
#include "client/galaxy/objects/GalaxyUITroopInfo.h"
#include "client/research/TechnologyManager.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/ObjectType.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"

namespace {

constexpr const char* kTroopInfoPath = "prefabs/NewGalaxy/GalaxyUITroopInfo";
constexpr const char* kLinePath = "Prefabs/NewGalaxy/GalaxyMarchLineController";
constexpr int kRallyBuilding = 113;
constexpr TextId kNoRallyBuilding{201020027};
constexpr TextId kAlreadyRallied{201020019};
constexpr TextId kWarFeverTitle{100005002};
constexpr TextId kWarFeverYes{100004001};
constexpr int kActionPointResource = 105;

// Targets of these types are marches, so an order names them by march id. Any other type is taken
// to stand still and is addressed by map and cell.
bool IsMoving(ObjectType type) {
    return type == ObjectType::TROOP || type == ObjectType::BARBARIAN || type == ObjectType::USE_MONSTER;
}

// Shared end of the attack and rally handlers. Without a panel the order is dropped silently. The
// order goes in before the panel is shown, and the list is opened last, when order and event are
// both set.
void OpenPanel(const Shared<FreeGoInfo>& order, TroopInfoEnums::TroopListEvent listEvent) {
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    if (!panel) return;
    panel->SetFreeGoInfo(order);
    panel->ShowTroopInfoMain(true);
    panel->SetTroopListEvent(listEvent);
    panel->ShowTroopInfoList(TroopInfoEnums::IconTroopType::TROOP);
}

}  // namespace

// Which half of the order must be filled depends on the target's type: m_TargetMarchObjData for a
// moving one, m_TargetMapInfo for one that stands still. The other half is not read. Nothing here
// depends on whether the order went out.
void GalaxyMain::SetFreeGo(const FreeGoInfo& freeGoInfo) {
    const bool moving = IsMoving(freeGoInfo.m_TargetObjectType);
    Debuger::Log("** SetFreeGo = " + std::to_string(static_cast<int>(freeGoInfo.m_TargetObjectType)) +
                 " :: isMovingObj = " + (moving ? "True" : "False") + " **");
    if (moving) {
        SentOrTold(SysPluginGalaxy::FreeGoMoving(freeGoInfo.m_TroopID, freeGoInfo.m_FreeGoState,
                                                 freeGoInfo.m_TargetMarchObjData.map_id,
                                                 freeGoInfo.m_TargetMarchObjData.ID));
    } else {
        const UserMapInfo& cell = freeGoInfo.m_TargetMapInfo;
        SentOrTold(SysPluginGalaxy::FreeGoStatic(freeGoInfo.m_TroopID, freeGoInfo.m_FreeGoState, cell.map_id,
                                                 static_cast<float>(cell.map_x), static_cast<float>(cell.map_y)));
    }
}

// Stops a fleet at the given cell coordinates and parks its view there. The core's record is
// fetched by march id only after the order went out; the changes below are made to this local
// record and reach the view through RefreshMarchObject.
void GalaxyMain::SetFreeGoInCamp(const MarchObjectData& selfMarchObjData, float currMapX, float currMapY) {
    // A stop that did not go leaves the fleet flying, as it does.
    if (!SentOrTold(SysPluginGalaxy::FreeGoStatic(selfMarchObjData.troop_id, FreeGoState::IN_CAMP,
                                                  selfMarchObjData.map_id, currMapX, currMapY)))
        return;
    Maybe<MarchObjectData> record = SysPluginGalaxy::GetMarchObjectData(selfMarchObjData.ID);
    if (!record) return;
    // The view stops at once, without waiting for the core's next word on the march.
    record->free_go_state = static_cast<uint16_t>(FreeGoState::IN_CAMP);
    // Position and destination become the same whole cell, so the march has no way left to go. The
    // fraction is cut off, not rounded: 120.7 gives 120.
    record->to_x = record->pos_x = static_cast<float>(static_cast<int>(currMapX));
    record->to_y = record->pos_y = static_cast<float>(static_cast<int>(currMapY));
    if (m_MapObjCreater) m_MapObjCreater->RefreshMarchObject(record, false);
}

// Looks for the march among the player's own and sends it home through the overload below. False
// means that there is no list, that the id is not in it, or that the order did not go out.
bool GalaxyMain::SetFreeGoInHome(int64_t marchID) {
    const auto own = Format_Manager::Instance().GetSelfMarchObjDataArray();
    if (!own) return false;
    for (const Maybe<MarchObjectData>& march : *own)
        if (march && march->ID == marchID) return SetFreeGoInHome(*march);
    return false;
}

bool GalaxyMain::SetFreeGoInHome(const MarchObjectData& selfMarchObjData) {
    // Home is read when the order is given, not taken from the march, so the fleet is sent to the
    // base's cell as the core knows it now. Without that cell there is nowhere to send it.
    const Maybe<UserMapInfo> base = SysPluginGalaxy::GetUserMapInfo();
    if (!base) return false;
    return SentOrTold(SysPluginGalaxy::FreeGoStatic(selfMarchObjData.troop_id, FreeGoState::GO_HOME, base->map_id,
                                                    static_cast<float>(base->map_x), static_cast<float>(base->map_y)));
}

// Takes an overlay from the pool, placed under m_TroopInfoPanelObj, and ties its buttons to the
// handlers below. The handlers get the march as an argument, so one set of them serves all
// overlays. The result is null when the pool gives no node or the node has no GalaxyUITroopInfo,
// so callers must test it.
Ref<GalaxyUITroopInfo> GalaxyMain::GenerateTroopInfo() {
    const Ref<Node> node =
        ObjectPoolManager::Instance()->GetSceneNodeFromPool(kTroopInfoPath, m_TroopInfoPanelObj, true, true);
    const Ref<GalaxyUITroopInfo> overlay = node ? node->GetComponent<GalaxyUITroopInfo>() : nullptr;
    if (!overlay) return nullptr;
    overlay->RegisterOnClickCampBtn({this, &GalaxyMain::OnClickTroopInfoCampBtn});
    overlay->RegisterOnClickAttackBtn({this, &GalaxyMain::OnClickTroopInfoAttackBtn});
    overlay->RegisterOnClickBackBtn({this, &GalaxyMain::OnClickTroopInfoBackBtn});
    overlay->RegisterOnClickDetectBtn({this, &GalaxyMain::OnClickTroopInfoDetectBtn});
    overlay->RegisterOnClickRallyBtn({this, &GalaxyMain::OnClickTroopInfoRallyBtn});
    overlay->RegisterOnClickReinforceBtn({this, &GalaxyMain::OnClickTroopInfoReinforceBtn});
    return overlay;
}

void GalaxyMain::OnClickTroopInfoCampBtn(Ref<GalaxyMarchController> marchCtrl) {
    if (marchCtrl) {
        const MarchObjectData& record = marchCtrl->GetMarchObjectData();
        // The stop uses the position of the view, not the position fields of the record. The
        // ground plane is x and z, so the height y is left out before the point is turned into a
        // cell of the march's map.
        const Vec3 at = marchCtrl->GetMarchPosition();
        const Vec2 cell = PosToCoord(record.map_id, Vec2{at.x, at.z});
        SetFreeGoInCamp(record, cell.x, cell.y);
    }
    CancelAllTroopInfoClick();
}

// The selection is cleared whether or not the order went out.
void GalaxyMain::OnClickTroopInfoBackBtn(Ref<GalaxyMarchController> marchCtrl) {
    if (marchCtrl) SetFreeGoInHome(marchCtrl->GetMarchObjectData());
    CancelAllTroopInfoClick();
}

void GalaxyMain::OnClickTroopInfoDetectBtn(Ref<GalaxyMarchController> marchCtrl) {
    if (marchCtrl) {
        // The record is read again from the core by id, since the one in the view may be older.
        // When the core has none, no menu opens and the click only clears the selection.
        const Maybe<MarchObjectData> record = SysPluginGalaxy::GetMarchObjectData(marchCtrl->GetMarchObjectData().ID);
        if (record) {
            const Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
            order->m_TargetObjectType = static_cast<ObjectType>(record->obj_type);
            order->m_TargetMarchObjData = *record;
            // Only a TROOP target is marked for scouting here. For any other type the state keeps
            // the value a new FreeGoInfo has.
            if (marchCtrl->GetMarchObjectData().obj_type == static_cast<int>(ObjectType::TROOP))
                order->m_FreeGoState = FreeGoState::GO_SCOUT;
            if (const Ref<GalaxyUISpacePopUp> menu = ShowPopUpTool(true, {})) menu->CallSpacePopUpScout(*order);
        }
    }
    CancelAllTroopInfoClick();
}

// Prepares an attack on the clicked march and opens the troop panel with it. The target's data
// come from the core's record, while the branches below go by the type held in the view. They
// choose the order's state and the event that the panel's list is opened with.
void GalaxyMain::OnClickTroopInfoAttackBtn(Ref<GalaxyMarchController> marchCtrl) {
    if (!marchCtrl) return CancelAllTroopInfoClick();
    const Maybe<MarchObjectData> record = SysPluginGalaxy::GetMarchObjectData(marchCtrl->GetMarchObjectData().ID);
    const Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    if (record) {
        order->m_TargetObjectType = static_cast<ObjectType>(record->obj_type);
        order->m_TargetMarchObjData = *record;
    }
    // Kept for a type that neither branch below names.
    auto listEvent = TroopInfoEnums::TroopListEvent::NULL_;
    const auto type = static_cast<ObjectType>(marchCtrl->GetMarchObjectData().obj_type);
    if (type == ObjectType::TROOP) {
        order->m_FreeGoState = FreeGoState::GO_PLAYER;
        listEvent = TroopInfoEnums::TroopListEvent::MARCH_LOAD;
        // A question id of 0 means that there is nothing to ask. In that case, or without a window
        // manager to ask with, the code falls through to the panel directly.
        const TextId question = GalaxyUISpacePopUp::WarFeverQuestion();
        if (question != 0 && PopWindowManager::instance) {
            // Declining keeps the selection, so that the player may choose again.
            PopWindowManager::instance->ShowCheckWindow(PopWindowType::DoubleCheck, Format::GetTextData(kWarFeverTitle),
                                                        {Format::GetTextData(question)},
                                                        {this,
                                                         [this, order, listEvent] {
                                                             // The order is held by a shared pointer that the
                                                             // lambda copies, so it lives on after this handler
                                                             // has returned and until the player has answered.
                                                             OpenPanel(order, listEvent);
                                                             CancelAllTroopInfoClick();
                                                         }},
                                                        nullptr, Format::GetTextData(kWarFeverYes));
            // Leaving here keeps the two steps below from running before the answer; the confirm
            // action does both of them itself.
            return;
        }
    } else if (type == ObjectType::BARBARIAN || type == ObjectType::USE_MONSTER || type == ObjectType::CORE) {
        order->m_FreeGoState = FreeGoState::GO_BARBARIAN;
        listEvent = TroopInfoEnums::TroopListEvent::MARCH_AP;
    }
    OpenPanel(order, listEvent);
    CancelAllTroopInfoClick();
}

// The conditions are tested in a fixed order: the rally building must have at least level 1, the
// view must exist, the march must have a rally_id, and its target must not be under a rally yet.
// The first and the last tell the player when they fail. A march with rally_id 0 gets no message,
// only the cleared selection.
void GalaxyMain::OnClickTroopInfoRallyBtn(Ref<GalaxyMarchController> marchCtrl) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (SysPluginHome::GetBuildingLV(kRallyBuilding) < 1) {
        Msg::Show(kNoRallyBuilding);
    } else if (!marchCtrl) {
        engine::Log::Warning("GalaxyMain > OnClickTroopInfoRallyBtn : MarchObjectData is NULL");
    } else if (const MarchObjectData& record = marchCtrl->GetMarchObjectData(); record.rally_id != 0) {
        if (RallyInfoMgr::CheckTargetHasBeenRally(record.owner_id, record.obj_type)) {
            Msg::Show(kAlreadyRallied);
        } else {
            const Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
            // This order is filled from the view's own record and names the target by its owner,
            // the same id that the check above went by. The type is set to TROOP outright rather
            // than copied from the record.
            order->m_TargetID = record.owner_id;
            order->m_TargetMarchObjData = record;
            order->m_TargetObjectType = ObjectType::TROOP;
            order->m_FreeGoState = FreeGoState::GO_PLAYER;
            order->m_TroopID = record.troop_id;
            OpenPanel(order, TroopInfoEnums::TroopListEvent::RALLY);
        }
    }
    CancelAllTroopInfoClick();
}

// Joins the rally that the clicked march belongs to. The march is looked up again in the map's
// data, and only a rally_id above 0 is passed on, so a march outside any rally leaves the click
// without effect beyond the cleared selection.
void GalaxyMain::OnClickTroopInfoReinforceBtn(Ref<GalaxyMarchController> marchCtrl) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    if (!marchCtrl) {
        engine::Log::Warning("GalaxyMain > OnClickTroopInfoReinforceBtn : MarchObjectData is NULL");
    } else if (const Maybe<MarchObjectData> stored = GetMapMarchObjectData(marchCtrl->GetMarchObjectData().ID)) {
        engine::Log::Debug("OnClickTroopInfoReinforceBtn : marchObjectData.rally_id {}  Troop / playerBase",
                           stored->rally_id);
        if (stored->rally_id > 0) RallyInfoMgr::Instance().JoinTroopRallyByRallyID(stored->rally_id, *stored);
    }
    CancelAllTroopInfoClick();
}

void GalaxyMain::CancelAllTroopInfoClick() {
    if (m_MapObjCreater) {
        // The views are copied out of the dictionary before one is touched. Changing a view's
        // selection runs code of the view, and the loop must not depend on the dictionary staying
        // as it is meanwhile. The copied references also keep the views alive until the loop is
        // done.
        std::vector<Ref<GalaxyMarchController>> views;
        for (const auto& [marchID, view] : m_MapObjCreater->GetMarchObjectDict()) views.push_back(view);
        for (const Ref<GalaxyMarchController>& view : views) {
            if (!view || !view->IsSelected()) continue;
            view->SetIsSelected(false);
            view->RefreshUITroopInfo();
        }
    }
    // Runs even without a creator, so after this call the camera follows nothing. A caller that
    // wants it to follow a node has to set CamFollowObj afterwards, as ShowMiniTroop does.
    CamFollowObj = nullptr;
}

// True means that the panel was open and has now been told to close. GroundClick relies on this to
// let such a tap do nothing else.
bool GalaxyMain::CancelTroopInfoMain() {
    const Ref<UITroopInfoMain> panel = UITroopInfoMain::instance;
    if (!panel || !panel->GetIsShowTroopInfo()) return false;
    panel->OnClickCloseTroopInfoMain();
    return true;
}

// Only the overlays go; their parent node stays, so GenerateTroopInfo can fill it again.
void GalaxyMain::ClearAllTroopInfo() {
    if (m_TroopInfoPanelObj) m_TroopInfoPanelObj->DestroyChildren();
}

// Makes the path line once; later calls return at the first test. It has to run before
// ShowTroopFreeGoLine, which draws nothing without the controller. A failed load leaves the field
// null, so the next call tries again.
void GalaxyMain::CreateTroopFreeGoLineCtrl() {
    if (m_TroopFreeGoLineCtrl) return;
    const Ref<Node> source = engine::LoadAsset<Node>(kLinePath);
    if (!source) return;
    const Ref<Node> line = source->Clone(GetNode());
    // The clone sits exactly on the map's node, whatever offset or turn the prefab was stored
    // with.
    line->SetLocalPosition({});
    line->SetLocalRotation(Quat::Identity());
    m_TroopFreeGoLineCtrl = line->GetComponent<GalaxyMarchLineController>();
    if (!m_TroopFreeGoLineCtrl) return;
    m_TroopFreeGoLineCtrl->SetUp();
    m_TroopFreeGoLineCtrl->SetLineWidth(0.2f);
    m_TroopFreeGoLineCtrl->SetNodeSize({1.3f, 1.3f, 1.3f});
    m_TroopFreeGoLineCtrl->SetPositionOffsetY(0.05f);
}

// Replaces the whole path with the given points. The alpha animation is started last, on the line
// that Set has just laid out.
void GalaxyMain::ShowTroopFreeGoLine(const std::vector<Vec3>& nodes, bool isTween) {
    if (!m_TroopFreeGoLineCtrl) return;
    m_TroopFreeGoLineCtrl->Set(Color::White(), nodes, true);
    if (isTween) m_TroopFreeGoLineCtrl->StartTweenAlpha();
}

void GalaxyMain::CancelTroopFreeGoLine() {
    if (m_TroopFreeGoLineCtrl) m_TroopFreeGoLineCtrl->Hide();
}

// Only resource points are held back by research. A known object of another type, or one without a
// row, passes; missing input does not. For a resource point the row's first variable is what
// TechnologyManager judges by, so that list must not be empty.
bool GalaxyMain::CheckResourceAvalable(const Maybe<::MapObjectData>& indata) {
    if (!indata) return false;
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int>(indata->id));
    if (!row || static_cast<ObjectType>(row->m_Type) != ObjectType::RESOURCE_POINT) return true;
    return TechnologyManager::Instance().MayGather(row->m_Variable.front(), true);
}

// The object's first variable names the level whose cost is compared with the player's points.
// Having exactly the cost is enough: at a cost of 10, 10 points pass and 9 do not. A missing
// object or level counts as affordable, so missing data does not block the player.
bool GalaxyMain::CheckActionPoint(const Maybe<ObjectData>& Object) {
    if (!Object) return true;
    const Maybe<LevelData> level = SysPluginData::GetLevelData(Object->m_Variable.at(0));
    return !level || SysPluginPlayer::GetActionPoint() >= level->m_ActivePowerCost;
}

// The sense is the reverse of CheckActionPoint: true means that points are short and the page for
// more has been asked for, so the caller should stop. False lets the caller go on, because the
// points suffice, the type is not listed, or there is no object.
bool GalaxyMain::CheckActionPointObject(const Maybe<ObjectData>& Object, Ref<Node> uiObj) {
    if (!Object) return false;
    switch (static_cast<ObjectType>(Object->m_Type)) {
        case ObjectType::BARBARIAN:
        case ObjectType::BARBARIAN_BASE:
        case ObjectType::USE_MONSTER:
        case ObjectType::STAR_CICLE:
        case ObjectType::LEAGUE_GATE:
        case ObjectType::CORE: break;
        // Leaving here matters because CheckActionPoint reads the first variable as a level, which
        // does not hold for every type: for a resource point it is the value handed to MayGather.
        default: return false;
    }
    if (CheckActionPoint(Object)) return false;
    LoadSpeedUpScene(uiObj);
    return true;
}

void GalaxyMain::LoadSpeedUpScene(Ref<Node>) {
    if (!FlowMgr::instance) return;
    // The callback runs once the scene is there, perhaps after the map has gone. It therefore
    // captures nothing and works only with the scene it is given and with singletons.
    FlowMgr::instance->LoadScene(
        Scene::UseSpeedUP, nullptr, Action<Ref<engine::Scene>>::Ownerless([](Ref<engine::Scene> scene) {
            for (const Ref<Node>& root : scene->Roots())
                if (const Ref<PopSpeedup> page = root->GetComponent<PopSpeedup>()) {
                    page->ShowResourceUsePage(kActionPointResource, SysPluginPlayer::GetMaxActionPoint(), true);
                    // The first root that carries the page is enough, and leaving here skips the
                    // unload below.
                    return;
                }
            // A scene without the page has nothing to show, so it is taken down again. FlowMgr is
            // tested once more because time has passed since the request.
            if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::UseSpeedUP);
        }));
}

// Opens the construct step for a map object, at once if its data are already here and otherwise
// from a coroutine. The menu is asked for in its closed state; the reference that comes back is
// what ClickConstruct is called on.
void GalaxyMain::WaitMapDataToReinforce(int64_t inKey) {
    if (GetExistMapObjectData(inKey)) {
        if (const Ref<GalaxyUISpacePopUp> menu = ShowPopUpTool(false, {})) menu->ClickConstruct(inKey);
        return;
    }
    Start(WaitMapDataStep(inKey));
}

// Looks once per frame, at its end, until the object is known, and then does the same as the
// direct path above.
Task GalaxyMain::WaitMapDataStep(int64_t inKey) {
    while (!GetExistMapObjectData(inKey)) co_await Wait::EndOfFrame();
    if (const Ref<GalaxyUISpacePopUp> menu = ShowPopUpTool(false, {})) menu->ClickConstruct(inKey);
}

// Builds the model of the current race quest's target and returns it without placing it. The cell
// is handed out through posX and posY, which are zeroed first so that no old value survives. They
// may be filled even when the result is null, because the row or the prefab can still be missing.
Ref<Node> GalaxyMain::GenerateRaceTarget(int& posX, int& posY) {
    // A side effect that outlasts the call: the player's position is filled in if it was not
    // known, and ShowFoundTarget reads the same field.
    if (!currPlayerPos) currPlayerPos = SysPluginGalaxy::GetUserMapInfo();
    posX = posY = 0;
    int objDataID = 0;
    SysPluginPVE::GetPveRaceQuestObjArrayDataId(objDataID, posX, posY);
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(objDataID);
    if (!row) return nullptr;
    // The path is joined with a backslash: a row that says Ship loads bigmap\Prefabs\Ship.
    const Ref<Node> source =
        engine::LoadAsset<Node>(engine::Compose("{0}\\{1}", "bigmap\\Prefabs", row->m_PrefabResPathLow.str()));
    if (!source) return nullptr;
    const Ref<Node> target = source->Clone();
    // The colliders go at once, not at the end of the frame, so that a ray cast such as the one in
    // GetClickedPos cannot hit them in between.
    for (const Ref<engine::Collider>& collider : target->GetComponents<engine::Collider>())
        collider->DestroyComponentNow();
    return target;
}
