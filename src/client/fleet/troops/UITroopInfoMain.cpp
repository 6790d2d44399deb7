/*
 * Runs the panel of the player's troops: SetUp finds the page's nodes, and ShowTroopInfoList then
 * switches between the strip of marches and the troop list. SetFreeGoInfo hands one shared order
 * to both lists, and that order's troop and target decide the planned line. OnUpdate redraws the
 * line at intervals while the troop list is open, and in each frame looks whether the target march
 * still exists. ShowTroopInfoMain has to switch the page on before ShowTroopInfoList can change
 * the view.
 */
#include "client/fleet/troops/UITroopInfoMain.h"

#include <algorithm>
#include <vector>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/troops/list/UITroopInfoTroopItem.h"
#include "client/fleet/troops/list/UITroopInfoTroopList.h"
#include "client/fleet/troops/queue/UITroopInfoQueueList.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/hud/MainUIMgr.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/Scenes.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Checked.h"
#include "platform/base/Random.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Listener.h"

REGISTER_COMPONENT(UITroopInfoMain);

namespace {

// Lines are numbered from 1 to this count. It has to stay at 2 or more: with a single line, the
// second call of PlayHeroSound would draw for ever.
constexpr int kVoiceLines = 3;
/// How far right of its home-base place the march queue stands on the galaxy map, clear of the map's quick tools.
constexpr float kQueueShiftOnMap = 154;
// Speed for the path search when neither the target march nor the caller names a troop.
constexpr int kDefaultSpeed = 100;
constexpr int kCleanTutorialStep = 100;
constexpr std::string_view kTutorialEmptySlotIcon =
    "TroopPage/TroopInfoTroopList/TroopMenu/Grid/TroopInfoTroopItem(Clone)/IconTroop(Clone)";

}  // namespace

void UITroopInfoMain::ReadOwnMarchesAgain() {
    // The march ids are renewed even when there is no panel. With one, they are renewed before the
    // queue is drawn; if the troop list is open, the QUEUE request refreshes that list and leaves
    // it open.
    Format_Manager::Instance().RefreshSelfMarchIdList();
    if (instance) instance->ShowTroopInfoList(IconTroopType::QUEUE);
}

void UITroopInfoMain::SetUp() {
    // A second panel does not take over while the first is still referred to, so the static
    // helpers keep acting on one and the same panel.
    if (!instance) instance = this;
    m_TimeManager = TimeManager::Instance();
    InitTroopPage();
}

// A node that was not found is left out, so the result holds none, one or two. A node that is
// found but switched off is still in it.
std::vector<Ref<Node>> UITroopInfoMain::InterfaceParts() const {
    std::vector<Ref<Node>> parts;
    for (const Ref<Node>& part : {m_QueueListObj, m_TroopListObj}) {
        if (part) parts.push_back(part);
    }
    return parts;
}

void UITroopInfoMain::InitTroopPage() {
    m_TroopPageObj = Find("TroopPage");
    // The page starts hidden, and ShowTroopInfoList returns early while it is, so no list can
    // appear before ShowTroopInfoMain(true).
    if (m_TroopPageObj) m_TroopPageObj->SetActive(false);
    m_BgColliderObj = Find("TroopPage/BgCollider");
    if (m_BgColliderObj) {
        // It would take every touch of the map: it stands only behind an open troop list.
        m_BgColliderObj->SetActive(false);
        // A tap beside the open list closes it.
        ui::Listen(m_BgColliderObj).click = {this, &UITroopInfoMain::OnClickCloseTroopInfoMain};
    }
    m_TroopListObj = Find("TroopPage/TroopInfoTroopList");
    if (m_TroopListObj) {
        m_TroopListObj->SetActive(false);
        m_TroopList = m_TroopListObj->GetComponent<UITroopInfoTroopList>();
        if (m_TroopList) {
            m_TroopList->SetUp();
            // A newly chosen troop gets its line at once through this callback, without waiting
            // for the timer in OnUpdate.
            m_TroopList->RegisterOnSelectTroopIDCallback({this, &UITroopInfoMain::ResetTroopInfoLine});
        }
    }
    m_QueueListObj = Find("TroopPage/TroopInfoQueueList");
    if (m_QueueListObj) {
        m_QueueListObj->SetActive(false);
        // Taken once, before any shift: PlaceQueueList adds to this place and not to the current
        // one.
        m_QueueListHomePos = m_QueueListObj->LocalPosition();
        m_QueueList = m_QueueListObj->GetComponent<UITroopInfoQueueList>();
        if (m_QueueList) m_QueueList->SetUp();
    }
}

// Looked up on first use and then kept. While there is no galaxy map the caller gets an empty
// reference, and the next call tries again.
Ref<GalaxyMain> UITroopInfoMain::Galaxy() {
    if (!m_GalaxyMain) m_GalaxyMain = GalaxyMain::instance;
    return m_GalaxyMain;
}

// Works from the home place each time, so repeated calls do not add up: a home x of -300 gives
// -146 with the map active, however often this runs, and -300 again without it.
void UITroopInfoMain::PlaceQueueList() {
    if (!m_QueueListObj) return;
    const bool onMap = GalaxyMain::instance && GalaxyMain::instance->GetNode()->IsActiveInHierarchy();
    m_QueueListObj->SetLocalPosition(m_QueueListHomePos + Vec3{onMap ? kQueueShiftOnMap : 0, 0, 0});
}

// 0 without an order, the same number that stands for the empty slot.
int UITroopInfoMain::OrderTroopID() const {
    return m_SelectFreeGoInfo ? m_SelectFreeGoInfo->m_TroopID : 0;
}

void UITroopInfoMain::ShowTroopInfoMain(bool isShow) {
    if (!m_TroopPageObj || !m_TroopList) return;
    m_TroopPageObj->SetActive(isShow);
}

// What happens depends on the view shown before. From TROOP, a QUEUE request changes neither type
// nor nodes and goes straight to the list refresh, which is why ReturnToQueueList sets the type to
// NULL_ first. Other requests store the new type and switch the nodes.
void UITroopInfoMain::ShowTroopInfoList(IconTroopType troopInfoType) {
    if (const Ref<GalaxyMain> galaxy = Galaxy()) galaxy->CancelTroopFreeGoLine();
    // The type is not stored either: a request made while the page is hidden is lost, not put off.
    if (!m_TroopPageObj || !m_TroopPageObj->IsActive()) return;
    if (m_CurrIconTroopType != IconTroopType::TROOP || troopInfoType != IconTroopType::QUEUE) {
        m_CurrIconTroopType = troopInfoType;
        switch (troopInfoType) {
            case IconTroopType::QUEUE: {
                ShowIfPresent(m_TroopListObj, false);
                ShowIfPresent(m_BgColliderObj, false);
                // The queue is read again before it is asked whether it has anything to show, so
                // that the answer fits the marches of now.
                RefreshTroopInfoQueueList();
                const bool hasTroopsOut = m_QueueList && m_QueueList->GetIsShowQueueList();
                PlaceQueueList();
                // The mail window is kept once closed, only switched off: an open one covers the strip.
                const Ref<UIMailMainMgr2> mail = UIMailMainMgr2::instance;
                ShowIfPresent(m_QueueListObj, hasTroopsOut && !(mail && mail->GetNode()->IsActiveInHierarchy()));
                return;
            }
            case IconTroopType::TROOP:
                // Only the troop list lays the HUD out anew. HERO shares the node switches below
                // and leaves the HUD alone.
                if (MainUIMgr::instance) MainUIMgr::instance->SetMainUIView(false, Scene::TroopInfo);
                [[fallthrough]];
            case IconTroopType::HERO:
                ShowIfPresent(m_TroopListObj, true);
                ShowIfPresent(m_BgColliderObj, true);
                ShowIfPresent(m_QueueListObj, false);
                break;
            // The new type is already stored here, but no node is switched and no list refreshed.
            default: return;
        }
    }
    RefreshTroopInfoTroopList();
}

void UITroopInfoMain::SetFreeGoInfo(Shared<FreeGoInfo> selectFreeGoInfo) {
    if (!selectFreeGoInfo) return;
    m_SelectFreeGoInfo = selectFreeGoInfo;
    // Forgetting the last lost target lets a new order for that same march fall back to the queue
    // once more.
    m_GoneTargetID = 0;
    if (m_TroopList) m_TroopList->SetFreeGoInfo(selectFreeGoInfo);
    if (m_QueueList) m_QueueList->m_SelectFreeGoInfo = selectFreeGoInfo;
}

// An empty one is accepted, unlike an empty order, and clears the reinforcement in the panel and
// in the list.
void UITroopInfoMain::SetReinforceInfo(Shared<ReinforceInfo> reinforceInfo) {
    m_SelectReinforceInfo = reinforceInfo;
    if (m_TroopList) m_TroopList->SetReinforceInfo(reinforceInfo);
}

void UITroopInfoMain::RefreshTroopInfoTroopList() {
    if (!m_TroopList) return;
    // The event goes in before the list is rebuilt. The rebuilt list may hold an order of its own,
    // which then replaces the panel's, and only after that is the troop to select read from the
    // order. An empty order in the list replaces nothing.
    m_TroopList->SetTroopListEvent(m_CurrTroopListEvent);
    m_TroopList->DetectTroopList();
    if (m_TroopList->GetFreeGoInfo()) m_SelectFreeGoInfo = m_TroopList->GetFreeGoInfo();
    m_TroopList->SetSelectTroopItemTroopID(OrderTroopID());
}

void UITroopInfoMain::RefreshTroopInfoQueueList() {
    if (m_QueueList) m_QueueList->DetectQueueList();
}

void UITroopInfoMain::OnClickCloseTroopInfoMain() {
    if (MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(MainUIMgr::SceneLayout());
    // ReturnToQueueList takes the line away too, but does nothing without an instance.
    if (const Ref<GalaxyMain> galaxy = Galaxy()) galaxy->CancelTroopFreeGoLine();
    ReturnToQueueList();
}

// The timer adds up frame times and is tested before the next is added. With frames of 0.4 seconds
// it reads 0.4, 0.8 and 1.2, and the fourth frame sets it to 0 and redraws; the surplus is
// dropped. The target check runs in every view.
void UITroopInfoMain::OnUpdate() {
    if (m_CurrIconTroopType == IconTroopType::TROOP) {
        if (m_UpdateLineTimer >= UPDATE_LINE_TIME) {
            m_UpdateLineTimer = 0;
            // The list is rebuilt before the line is drawn, since the line's start is read from
            // the chosen item's march.
            if (HasChosenMarchEnded()) RefreshTroopInfoTroopList();
            RefreshTroopInfoLine(OrderTroopID());
        } else if (m_TimeManager) {
            m_UpdateLineTimer += m_TimeManager->DeltaTime;
        }
    }
    CheckTargetObjectIsExist();
}

// A march id of 0 means the chosen troop is not on a march, so there is nothing that could have
// ended.
bool UITroopInfoMain::HasChosenMarchEnded() const {
    if (!m_TroopList) return false;
    const int64_t marchID = m_TroopList->GetSelectTroopItemMarchID();
    return marchID != 0 && !SysPluginGalaxy::GetMarchObjectData(marchID);
}

// Clearing both old ends gets past the unchanged-ends test in RefreshTroopInfoLine. Two troops at
// home share the same start and target, and the second would otherwise keep the path and march
// time of the first.
void UITroopInfoMain::ResetTroopInfoLine(int troopID) {
    m_UpdateLineTimer = 0;
    m_OldStartPos = {};
    m_OldTargetPos = {};
    RefreshTroopInfoLine(troopID);
}

// Finds the two ends in scene space, searches a path between their cells and gives the points to
// the map. The start is the chosen troop's march or the home base, the end the target march or the
// target cell.
void UITroopInfoMain::RefreshTroopInfoLine(int troopID) {
    const Ref<GalaxyMain> galaxy = Galaxy();
    if (!galaxy || !m_SelectFreeGoInfo) return;
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    if (!home) return;
    const FreeGoInfo& order = *m_SelectFreeGoInfo;
    const int mapID = home->map_id;

    Vec3 start;
    const int64_t marchID = m_TroopList ? m_TroopList->GetSelectTroopItemMarchID() : 0;
    const Ref<GalaxyMarchController> ownMarch = marchID != 0 ? galaxy->GetMapMarchController(marchID) : nullptr;
    // A march that has no controller on the map also starts from the home base.
    if (ownMarch) {
        start = ownMarch->GetMarchPosition();
    } else {
        start = galaxy->CoordToPos(mapID, home->map_x, home->map_y);
    }

    Vec3 target;
    int objType = 0;
    int objID = 0;
    const MarchObjectData& targetMarch = order.m_TargetMarchObjData;
    if (targetMarch.ID != 0) {
        const Ref<GalaxyMarchController> view =
            galaxy->HasMarchObject(targetMarch.ID) ? galaxy->GetMapMarchController(targetMarch.ID) : nullptr;
        // A target march without a view gives an end equal to the start, so the line has no length
        // instead of pointing to a wrong place.
        target = view ? view->GetMarchPosition() : start;
        objType = targetMarch.obj_type;
        // Keeps the low 32 bits of a wider id: 4294967299 becomes 3.
        objID = static_cast<int>(static_cast<uint32_t>(targetMarch.owner_id));
    } else {
        const UserMapInfo& cell = order.m_TargetMapInfo;
        target = galaxy->CoordToPos(cell.map_id, cell.map_x, cell.map_y);
    }

    // With both ends unmoved, the path search is spared, and the drawn line and g_TroopTotalTime
    // stay as they are. One moved end is enough for a new search.
    if (start == m_OldStartPos && target == m_OldTargetPos) return;
    m_OldStartPos = start;
    m_OldTargetPos = target;

    // The map lies in the scene's x and z; the height y plays no part in the cell.
    const Vec2 from = galaxy->PosToCoord(mapID, {start.x, start.z});
    const Vec2 to = galaxy->PosToCoord(mapID, {target.x, target.z});
    const int speedReduction = SysPluginBuff::GetMoveSpeedPro(order.m_FreeGoState);
    int speed = kDefaultSpeed;
    if (targetMarch.troop_id != 0) {
        speed = SysPluginShip::GetDeployTime(targetMarch.troop_id);
    } else if (troopID >= 1) {
        speed = SysPluginShip::GetDeployTime(static_cast<uint8_t>(troopID));
    }
    // The march time lands in g_TroopTotalTime, from where the troop description takes it for its
    // button.
    const Maybe<PathFindData> path = SysPluginGalaxy::GetPathFind(
        mapID, engine::ToInt(from.x), engine::ToInt(from.y), mapID, engine::ToInt(to.x), engine::ToInt(to.y), speed,
        speedReduction, g_TroopTotalTime, static_cast<uint8_t>(objType), objID);

    std::vector<Vec3> nodes{start};
    if (path && path->m_PointCount > 0) {
        // The count is held to the array's size. First and last path points are cells, so the
        // exact start and target stand in for them: 5 points add numbers 1 to 3 and make 5 nodes,
        // while 2 points, or no path, make a straight line.
        const int count = std::min(path->m_PointCount, static_cast<int>(path->m_PointArray.size()));
        for (int i = 1; i + 1 < count; ++i) {
            const Vec2 point = path->m_PointArray.at(i);
            nodes.push_back(galaxy->CoordToPos(mapID, point.x, point.y));
        }
    }
    nodes.push_back(target);
    galaxy->ShowTroopFreeGoLine(nodes, true);
}

void UITroopInfoMain::CheckTargetObjectIsExist() {
    if (!m_SelectFreeGoInfo) return;
    const int64_t targetID = m_SelectFreeGoInfo->m_TargetMarchObjData.ID;
    // Nothing to do when the target is no march, when its end was already followed, or while it
    // still exists.
    if (targetID == 0 || targetID == m_GoneTargetID || SysPluginGalaxy::GetMarchObjectData(targetID)) return;
    // The order stays the caller's: only this panel forgets the target, so that the fall-back runs once.
    m_GoneTargetID = targetID;
    if (!instance) return;
    // The troop list laid the HUD out for itself: back at the queue, the scene has its HUD again, as a close gives it.
    const bool listShown = instance->m_CurrIconTroopType == IconTroopType::TROOP;
    // The page has to be on for the switch to the queue to take effect. Afterwards it is shown or
    // hidden to match the HUD.
    instance->ShowTroopInfoMain(true);
    ReturnToQueueList();
    if (listShown && MainUIMgr::instance) MainUIMgr::instance->SceneMainUISet(MainUIMgr::SceneLayout());
    instance->ShowTroopInfoMain(MainUIMgr::instance && MainUIMgr::instance->IsActive());
}

void UITroopInfoMain::PlayHeroSound(int heroID) {
    int index = m_PreSoundIndex;
    while (index == m_PreSoundIndex) index = engine::Random::Global().Range(1, kVoiceLines + 1);
    HeroInfoMgr::Instance().PlayHeroSound(index, heroID, nullptr);
    m_PreSoundIndex = index;
}

// Removes the icon only at step 100 of the tutorial's first section; at any other point the list
// is left as it is.
void UITroopInfoMain::Tutorial_ForceCleanTroopList() {
    const TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    if (tutorial.currTutorialSection != TutorialFlowMgr::Section::FIRST || tutorial.currID != kCleanTutorialStep)
        return;
    // Gone already when the slot was filled again.
    if (const Ref<Node> icon = engine::FindOptional(GetNode(), kTutorialEmptySlotIcon)) icon->Destroy();
}
