/*
 * Plays pirate battles by itself as a state machine: open the map, find a pirate, check action
 * points, send a camped troop, wait out the march and the fight, camp, and start over until the
 * count is reached. Excute moves it on at most one step per period. ChangeState runs a state's
 * entry action once, and CheckResult tells whether that state is done. Searches and item uses
 * answer later through callbacks, which clear the flags that the states wait on.
 */
#include "client/tools/cases/TestAutoBattle.h"

#include <cstring>
#include <vector>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/hud/MainUIMgr.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Format.h"
#include "platform/base/Random.h"

namespace {

constexpr TextId kNoPirateFound{202030010};
/// x, y, map id, object type, data id and the march id, each a 64-bit number.
constexpr std::size_t kHitValues = 6;

bool GalaxyLoaded() {
    return static_cast<bool>(GalaxyMain::instance);
}

// Counts as none held while the resource facade does not exist.
int Held(int id) {
    return SysPluginResource::Instance() ? SysPluginResource::Instance()->GetResourceValue(id) : 0;
}

// Adds up the number of items over all kinds, not the action points they are worth.
int HeldActionPointItems() {
    int held = 0;
    for (const int id : TestAutoBattle::kActionPointItems) held += Held(id);
    return held;
}

void Say(const char* text) {
    Msg::Show(std::string(text));
}

}  // namespace

TestAutoBattle* TestAutoBattle::Current() {
    // Gives null when the stored number belongs to no running case or to one of another type.
    return dynamic_cast<TestAutoBattle*>(TestManager::Instance().GetTestUint(m_InstanceCaseNo));
}

void TestAutoBattle::Init() {
    // Needs the number to be set already, which AddCase does before it calls Init.
    m_InstanceCaseNo = CaseNo();
    SEARCH_ENEMY = false;
    USEING_ITEM = false;
    m_SearchEnemyLv = 1;
    m_TargetObjId = 0;
    AttackCount = 0;
    m_SelectMarchObjectData = {};
    m_SelectFreeGoInfo = {};
    // Set directly, so no entry action runs; the first Excute leaves START through ChangeState.
    m_battleState = START;
}

void TestAutoBattle::SetParam(std::span<const int> params) {
    // Must come first, as the lines below read the stored places. {5, 3, 1, 0} means level 5, 3
    // attacks, a random level and no check of action points.
    TestUnit::SetParam(params);
    m_SearchEnemyLv = GetParam(0);
    MaxAttackCouont = GetParam(1);
    m_bRandomSearch = GetParam(2) != 0;
    m_bCheckActionPoint = GetParam(3) != 0;
}

void TestAutoBattle::Release() {
    TestManager::Instance().RemoveCase(CaseNo());
}

void TestAutoBattle::ChangeState(EBattleState state) {
    // Asking for the current state again does nothing, so messages, searches and orders are not
    // repeated on each period.
    if (state == m_battleState) return;
    m_battleState = state;
    EnterState();
}

void TestAutoBattle::EnterState() {
    switch (m_battleState) {
        case GO_TO_GALAXY:
            Say("前往大地圖");
            // Pressed only while the map is not up yet; GO_TO_GALAXY then waits for the map to
            // exist.
            if (MainUIMgr::instance && !GalaxyLoaded()) MainUIMgr::instance->BtnClick_Galaxy(nullptr);
            break;
        case FIND_ENEMY:
            SearchEnemy();
            Say("搜尋海盜中...");
            break;
        case CHECK_ACTION_POINT: Say("檢查行動力是否足夠"); break;
        case USE_ITEM:
            Say("使用行動力道具");
            CheckActionPointAndUseItem();
            break;
        case SELECT_TROOP:
            Say("尋找已經在場上的部隊");
            m_SelectFreeGoInfo = {};
            break;
        case MARCH: Say("行軍中"); break;
        case FIGHT: Say("戰鬥中"); break;
        case CAMP:
            Say("部隊原地駐紮");
            // Counted on entering the state, before the troop has actually camped, so the number
            // is ready for the next Excute.
            ++AttackCount;
            if (m_SelectMarchObjectData) {
                const MarchObjectData& march = *m_SelectMarchObjectData;
                SentOrTold(SysPluginGalaxy::FreeGoStatic(march.troop_id, FreeGoState::IN_CAMP, march.map_id,
                                                         march.from_x, march.from_y));
            }
            break;
        case END: Say("結束自動戰鬥"); break;
        default: break;
    }
}

int TestAutoBattle::FreeGoState() const {
    return m_SelectMarchObjectData ? m_SelectMarchObjectData->free_go_state : -1;
}

// Not a mere query: in CHECK_ACTION_POINT it can spend items, so call it once per step.
bool TestAutoBattle::CheckResult() {
    switch (m_battleState) {
        case GO_TO_GALAXY: return GalaxyLoaded();
        case FIND_ENEMY: return !SEARCH_ENEMY;
        case CHECK_ACTION_POINT: return CheckActionPointAndUseItem();
        case USE_ITEM: return !USEING_ITEM && HeldActionPointItems() > 0;
        case MARCH:
            // Going home counts too, because the attack may begin and end between two checks;
            // FIGHT then passes at its next check.
            return FreeGoState() == static_cast<int>(FreeGoState::IN_BARBARIAN_ATTACK) ||
                   FreeGoState() == static_cast<int>(FreeGoState::GO_HOME);
        case FIGHT: return FreeGoState() == static_cast<int>(FreeGoState::GO_HOME);
        case CAMP: return FreeGoState() == static_cast<int>(FreeGoState::IN_CAMP);
        default: return true;
    }
}

void TestAutoBattle::Excute() {
    // Goes by the order of the enumerators, so a new state's place before or after FIND_ENEMY
    // decides whether it is held to need the map.
    if (m_battleState >= FIND_ENEMY && !GalaxyLoaded()) {
        ChangeState(END);
        return;
    }
    switch (m_battleState) {
        case START: ChangeState(GO_TO_GALAXY); break;
        case GO_TO_GALAXY:
            if (CheckResult()) ChangeState(FIND_ENEMY);
            break;
        case FIND_ENEMY:
            if (CheckResult()) ChangeState(m_bCheckActionPoint ? CHECK_ACTION_POINT : SELECT_TROOP);
            break;
        // False means too few points and no items to make them up. USE_ITEM then tries once more
        // and goes on only if items are held and no use is pending.
        case CHECK_ACTION_POINT: ChangeState(CheckResult() ? SELECT_TROOP : USE_ITEM); break;
        case USE_ITEM: ChangeState(CheckResult() ? CHECK_ACTION_POINT : END); break;
        case SELECT_TROOP:
            if (SelectTroop()) ChangeState(MARCH);
            break;
        case MARCH:
            // CheckResult reads the stored copy of the march, so it has to be fetched anew before
            // each check here and in the next two states.
            RefreshMarch();
            if (CheckResult()) ChangeState(FIGHT);
            break;
        case FIGHT:
            RefreshMarch();
            if (CheckResult()) ChangeState(CAMP);
            break;
        case CAMP:
            RefreshMarch();
            // With a maximum of 2, the first camp has count 1 and goes on searching once the troop
            // has camped; the second has count 2 and ends at once. A maximum of 0 still allows one
            // battle.
            if (AttackCount >= MaxAttackCouont) {
                ChangeState(END);
            } else if (CheckResult()) {
                ChangeState(FIND_ENEMY);
            }
            break;
        case END:
            // Takes the case off the runner's list, so the next line relies on the reference that
            // the caller holds.
            Release();
            ChangeState(NONE);
            break;
        default: break;
    }
}

bool TestAutoBattle::SelectTroop() {
    const auto own = Format_Manager::Instance().GetSelfMarchObjDataArray();
    if (!own) return false;
    // Points into the array held by own, so it is valid only within this method; the march is
    // copied below before it is used further.
    const Maybe<MarchObjectData>* camped = nullptr;
    for (const Maybe<MarchObjectData>& march : *own) {
        if (march && march->free_go_state == static_cast<int>(FreeGoState::IN_CAMP)) {
            camped = &march;
            break;
        }
    }
    if (!camped) return false;
    // A march order needs its moving target: without one the pirate is looked for again.
    const Maybe<MarchObjectData> target =
        m_TargetObjId != 0 ? SysPluginGalaxy::GetMarchObjectData(m_TargetObjId) : Maybe<MarchObjectData>{};
    if (!target || !GalaxyMain::instance) {
        // Set without ChangeState, so the search is started by hand on the next line and no
        // message shows. Returning false keeps Excute from moving on to MARCH.
        m_battleState = FIND_ENEMY;
        SearchEnemy();
        return false;
    }
    m_SelectMarchObjectData = *camped;
    RefreshMarch();
    // The troop may be gone from the fresh data; the case then stays in SELECT_TROOP and tries
    // again next period.
    if (!m_SelectMarchObjectData) return false;
    FreeGoInfo order;
    order.m_TargetObjectType = ObjectType::BARBARIAN;
    order.m_TargetMarchObjData = *target;
    order.m_FreeGoState = FreeGoState::GO_BARBARIAN;
    order.m_TroopID = m_SelectMarchObjectData->troop_id;
    m_SelectFreeGoInfo = order;
    GalaxyMain::instance->SetFreeGo(order);
    return true;
}

void TestAutoBattle::RefreshMarch() {
    if (!m_SelectMarchObjectData) return;
    m_SelectMarchObjectData = Format_Manager::Instance().GetSelfMarchObjData(m_SelectMarchObjectData->troop_id);
}

void TestAutoBattle::SearchEnemy() {
    // One search at a time: the flag stays set until the reply, and FIND_ENEMY waits for it to
    // clear.
    if (SEARCH_ENEMY) return;
    SEARCH_ENEMY = true;
    // Level 5 with random search draws from Range(1, 6); level 1 is used as it is, having nothing
    // lower to pick.
    const int level = m_bRandomSearch && m_SearchEnemyLv > 1 ? engine::Random::Global().Range(1, m_SearchEnemyLv + 1)
                                                             : m_SearchEnemyLv;
    Unawaited(SysPluginGalaxy::SearchObj(static_cast<int>(ObjectType::BARBARIAN), 0, level,
                                         CoreCallback<&TestAutoBattle::OnRespSearchObj>));
}

void TestAutoBattle::OnRespSearchObj(std::span<const int> hits) {
    // Cleared before any early return, so that even an unusable reply lets FIND_ENEMY finish.
    SEARCH_ENEMY = false;
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy || hits.size() < kHitValues || !hits.data()) return;
    std::vector<int64_t> values(hits.size());
    std::memcpy(values.data(), hits.data(), hits.size() * sizeof(int64_t));
    // Cleared before the coordinates are tested, so a search that found nothing leaves 0, which
    // makes SelectTroop search again.
    m_TargetObjId = 0;
    const int64_t x = values.at(0);
    const int64_t y = values.at(1);
    if (x < 0 || y < 0) {
        Msg::Show(kNoPirateFound);
        return;
    }
    m_TargetObjId = values.at(5);
    const Maybe<UserMapInfo> home = SysPluginGalaxy::GetUserMapInfo();
    galaxy->ChangeView(UserMapInfo(home ? home->map_id : 0, static_cast<int>(x), static_cast<int>(y)), false);
    galaxy->SetCamToZoomDist(galaxy->DefaultZoom);
}

// Uses the first kind held, in the order of the table, and never mixes kinds. If an item gave 50
// points, a shortfall of 120 would take 3; with only 2 held it returns 2, which falls short. Empty
// when none is held.
Maybe<std::pair<int, int>> TestAutoBattle::ItemsFor(int shortfall) {
    for (std::size_t i = 0; i < kActionPointItems.size(); ++i) {
        const int held = Held(kActionPointItems.at(i));
        if (held < 1) continue;
        int amount = 1;
        while (amount < held && amount * kActionPointValues.at(i) < shortfall) ++amount;
        return std::pair{kActionPointItems.at(i), amount};
    }
    return {};
}

// True means enough points, or a use that is under way or was just asked for; it does not promise
// that the points have arrived.
bool TestAutoBattle::CheckActionPointAndUseItem() {
    const int points = PlayerData::GetActionPoint();
    if (points >= ActionPointsNeeded()) return true;
    if (HeldActionPointItems() == 0) return false;
    const Maybe<std::pair<int, int>> use = ItemsFor(ActionPointsNeeded() - points);
    if (!use || USEING_ITEM || !SysPluginResource::Instance()) return true;
    // Set before the request, so that a reply arriving during the call is not overwritten.
    USEING_ITEM = true;
    Unawaited(SysPluginResource::Instance()->UseItem(use->first, use->second, &TestAutoBattle::UseItemCallback, 0));
    return true;
}

void TestAutoBattle::UseItemCallback(int, int, int, std::span<const int>) {
    // Clears the flag whatever the reply says, as its arguments are not read, and then has the
    // main interface set its player info again.
    USEING_ITEM = false;
    if (MainUIMgr::instance) MainUIMgr::instance->SetPlayerInfo();
}
