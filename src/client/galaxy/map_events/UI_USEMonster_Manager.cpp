/*
 * Follows the monster event for the interface. SetUp reads the event's state at the start and the
 * facade's notices bring later changes; both pass through SetMember, which stores the state and
 * refills or empties the monster list. The entry and the window are components searched for in the
 * loaded scenes, so either may be null at times. The notice handlers are static and reach the
 * shared state through Instance().
 */
#include "client/galaxy/map_events/UI_USEMonster_Manager.h"

#include <algorithm>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginUSE.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/use/UI_USEMonster_Enter.h"
#include "client/galaxy/map_events/use/UI_USEMonster_Main.h"
#include "platform/scene/Scene.h"

namespace {

constexpr TextId kMonstersCame{202050001};

bool EventOn() {
    return DataTableManager::GetLevelFlagData(LevelFlagENUM::USEMonster);
}

// Takes the first match in the order of the scene list, or null when no loaded scene holds such a
// component.
template <class T>
Ref<T> FindLoaded() {
    for (const Ref<engine::Scene>& scene : engine::Scene::All()) {
        if (const Ref<T> found = scene->FindComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace

UI_USEMonster_Manager& UI_USEMonster_Manager::Instance() {
    // Init runs on a local manager before the static exists, so nothing it calls may use
    // Instance(). The handlers it registers are static functions, which hold no pointer to that
    // local.
    static UI_USEMonster_Manager instance = [] {
        UI_USEMonster_Manager manager;
        manager.Init();
        return manager;
    }();
    return instance;
}

void UI_USEMonster_Manager::Init() {
    Listen();
}

// The facade's events live on the hub, which a full sign-in makes anew: listen to the present one.
void UI_USEMonster_Manager::Listen() {
    // With the flag off or the facade not there yet this does nothing; SetUp calls it again, so
    // listening can still begin later.
    if (!EventOn() || !SysPlugin::instance || !SysPlugin::instance->USE) return;
    const Ref<SysPluginUSE> facade = SysPlugin::instance->USE;
    // The same facade must not be subscribed to twice, or each notice would be handled twice.
    if (m_Listened == facade) return;
    m_Listened = facade;
    facade->USEInfoUpdateNotifyEvent += Action<int, int, int, int>(&UI_USEMonster_Manager::OnUSEInfoUpdateNotify);
    facade->USEMonsterListNotifyEvent += Action<int>(&UI_USEMonster_Manager::OnUSEMonsterListNotify);
    facade->USEMonsterUpdateNotifyEvent += Action<int64_t, int64_t>(&UI_USEMonster_Manager::OnUSEMonsterUpdateNotify);
}

void UI_USEMonster_Manager::SetUp(bool bEnterGalaxy) {
    Listen();
    m_UI_USEMonster_Enter = FindLoaded<UI_USEMonster_Enter>();
    if (!EventOn()) {
        if (m_UI_USEMonster_Enter) m_UI_USEMonster_Enter->GetNode()->SetActive(false);
        return;
    }
    if (m_UI_USEMonster_Enter) {
        // SetUp can run again on the same entry; removing the handler first keeps it registered
        // once.
        m_UI_USEMonster_Enter->OnOpenUSEUIEvent -= Action<>(&UI_USEMonster_Manager::OnUSEUIOpen);
        m_UI_USEMonster_Enter->OnOpenUSEUIEvent += Action<>(&UI_USEMonster_Manager::OnUSEUIOpen);
    }
    // The zeros stand for status 0, which counts as no monsters, until the call fills in the real
    // state.
    int percent = 0, group = 0, gradation = 0, status = 0;
    SysPluginUSE::GetUSEInfo(percent, group, gradation, status);
    SetEnterUIState(CheckIfMonsterAppear(status), percent);
    SetMember(percent, group, gradation, status);
    if (bEnterGalaxy && m_MonsterAppear) GetMonsterData();
}

void UI_USEMonster_Manager::Release() {
    if (m_UI_USEMonster_Enter) m_UI_USEMonster_Enter->OnOpenUSEUIEvent -= Action<>(&UI_USEMonster_Manager::OnUSEUIOpen);
    m_UI_USEMonster_Enter = nullptr;
    m_UI_USEMonster_Main = nullptr;
    // Only the list goes. m_MonsterAppear stays, so a later query by id can fetch the list anew,
    // and m_FirstAlertFlag stays, so returning during the same appearance repeats no message.
    ClearMonsterData();
}

void UI_USEMonster_Manager::OpenUSEUI() {
    if (EventOn() && m_UI_USEMonster_Enter) m_UI_USEMonster_Enter->SendQueryMsgBeforeOpen();
}

void UI_USEMonster_Manager::SetEnterUIState(bool bHasMonster, int nPercent) {
    if (CheckInGalaxy() && m_UI_USEMonster_Enter) m_UI_USEMonster_Enter->ChangeState(bHasMonster, nPercent);
}

bool UI_USEMonster_Manager::SetMember(int nPercent, int nGroup, int nGradation, int nStatus) {
    // Compared before the members are overwritten. A new percentage alone is not a change here: it
    // needs no new cycle display.
    const bool changed = nGroup != m_CurrentGroup || nGradation != m_CurrentGradation;
    m_CurrentGroup = nGroup;
    m_CurrentGradation = nGradation;
    m_CurrentPercent = nPercent;
    m_MonsterAppear = CheckIfMonsterAppear(nStatus);
    if (!m_MonsterAppear) {
        // Rearms the message for the next appearance. Statuses 2, 3, 4, 2, 3 in turn show it
        // twice, at each 3.
        m_FirstAlertFlag = false;
        ClearMonsterData();
        return changed;
    }
    if (!m_FirstAlertFlag) {
        m_FirstAlertFlag = true;
        Msg::Show(kMonstersCame);
    }
    GetMonsterData();
    return changed;
}

// Rebuilds the list in the core's order, skipping repeated ids and ids without a record. Pointers
// obtained from Find do not survive this.
void UI_USEMonster_Manager::GetMonsterData() {
    ClearMonsterData();
    for (const int64_t id : SysPluginUSE::GetUSEMonsterIDList()) {
        if (std::ranges::any_of(m_MonsterMap, [id](const auto& entry) { return entry.first == id; })) continue;
        if (const Maybe<USEMonsterInfo> monster = SysPluginUSE::GetUSEMonsterByID(id))
            m_MonsterMap.emplace_back(id, *monster);
    }
}

void UI_USEMonster_Manager::LookUpIfNeeded() {
    // An empty list while the monsters are out may just mean that Release cleared it, so it is
    // fetched before an id is called unknown.
    if (m_MonsterAppear && m_MonsterMap.empty()) GetMonsterData();
}

// The pointer leads into the vector, so use it before the list is next refilled; null means that
// the id is not listed.
USEMonsterInfo* UI_USEMonster_Manager::Find(int64_t id) {
    const auto found = std::ranges::find(m_MonsterMap, id, &MonsterMap::value_type::first);
    return found == m_MonsterMap.end() ? nullptr : &found->second;
}

uint32_t UI_USEMonster_Manager::GetUSEMonsterSurvivalTime(int64_t iID) {
    LookUpIfNeeded();
    const USEMonsterInfo* monster = Find(iID);
    return monster ? monster->nTimeout : 0;
}

int UI_USEMonster_Manager::GetUSEMonsterObjectDataID(int64_t iID) {
    LookUpIfNeeded();
    const USEMonsterInfo* monster = Find(iID);
    return monster ? monster->nUSEObjectDataID : 0;
}

Maybe<USEMonsterInfo> UI_USEMonster_Manager::GetUSEMonsterInfo(int64_t iID) {
    LookUpIfNeeded();
    const USEMonsterInfo* monster = Find(iID);
    return monster ? Maybe<USEMonsterInfo>(*monster) : Maybe<USEMonsterInfo>{};
}

float UI_USEMonster_Manager::GetPercent(int nPercent) {
    // Turns a percentage into a fill fraction: 45 gives 0.45, 130 gives 1 and -5 gives 0.
    return std::clamp(static_cast<float>(nPercent) / 100, 0.0f, 1.0f);
}

bool UI_USEMonster_Manager::CheckInGalaxy() {
    return static_cast<bool>(GalaxyMain::instance);
}

void UI_USEMonster_Manager::OnUSEUIOpen() {
    UI_USEMonster_Manager& self = Instance();
    const Ref<UI_USEMonster_Main> window = FindLoaded<UI_USEMonster_Main>();
    if (!window) return;
    self.m_UI_USEMonster_Main = window;
    window->OnCloseEvent -= Action<>(&UI_USEMonster_Manager::OnUSEUIClose);
    window->OnCloseEvent += Action<>(&UI_USEMonster_Manager::OnUSEUIClose);
    // Fetched again so that the window starts with the core's present numbers.
    if (self.m_MonsterAppear) self.GetMonsterData();
    window->SetUp(self.m_MonsterAppear, self.m_CurrentGroup, self.m_CurrentGradation, self.m_CurrentPercent,
                  self.m_MonsterMap);
}

void UI_USEMonster_Manager::OnUSEUIClose() {
    UI_USEMonster_Manager& self = Instance();
    if (self.m_UI_USEMonster_Main)
        self.m_UI_USEMonster_Main->OnCloseEvent -= Action<>(&UI_USEMonster_Manager::OnUSEUIClose);
    self.m_UI_USEMonster_Main = nullptr;
}

// The notice carries the status second, while SetMember and GetUSEInfo take it last. All four are
// int, so the compiler would not catch a swap.
void UI_USEMonster_Manager::OnUSEInfoUpdateNotify(int nPercent, int nStatus, int nGroup, int nGradation) {
    UI_USEMonster_Manager& self = Instance();
    self.SetEnterUIState(CheckIfMonsterAppear(nStatus), nPercent);
    // Must precede the window's update, which is given the flag and the list that SetMember has
    // just renewed.
    const bool changed = self.SetMember(nPercent, nGroup, nGradation, nStatus);
    const Ref<UI_USEMonster_Main> window = self.m_UI_USEMonster_Main;
    if (!window) return;
    if (changed)
        window->UpdateCycleGroup(nGroup, nGradation, nPercent);
    else
        window->UpdatePercent(nPercent);
    window->UpdateMonsterAppear(self.m_MonsterAppear, self.m_MonsterMap);
}

void UI_USEMonster_Manager::OnUSEMonsterListNotify(int) {
    const Ref<UI_USEMonster_Enter> entry = Instance().m_UI_USEMonster_Enter;
    // Only an entry whose query is still pending opens the window; a list notice at another time
    // opens nothing.
    if (entry && entry->CheckInQuery()) entry->OpenUSEUI();
}

void UI_USEMonster_Manager::OnUSEMonsterUpdateNotify(int64_t nID, int64_t nShipNum) {
    UI_USEMonster_Manager& self = Instance();
    // The kept copy is changed too, so GetUSEMonsterInfo agrees with the window. An id not in the
    // list alters no copy, but the window is still told.
    if (USEMonsterInfo* monster = self.Find(nID)) monster->nCurNum = static_cast<int>(nShipNum);
    if (self.m_UI_USEMonster_Main) self.m_UI_USEMonster_Main->UpdateMonsterHP(nID, static_cast<int>(nShipNum));
}
