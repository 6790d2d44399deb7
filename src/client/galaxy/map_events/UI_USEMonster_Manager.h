#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core_api/records/MapRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"

class SysPluginUSE;
class UI_USEMonster_Enter;
class UI_USEMonster_Main;

/// The monster event, as the core runs it in cycles of days: a gauge fills; at status 3 and above the monsters stand
/// at the star circles until each one's time-out. This follows the state and the monsters, keeps the main screen's
/// entry current while the galaxy map shows, feeds the event window while it is open, and tells other windows about a
/// monster by its map-object id.
///
/// The whole event is switched by level flag 9; with it off the manager hears nothing and the entry is hidden.
class UI_USEMonster_Manager {
public:
    /// The monsters in the order that the core listed them.
    using MonsterMap = std::vector<std::pair<int64_t, USEMonsterInfo>>;

    static UI_USEMonster_Manager& Instance();

    /// Run as the galaxy map starts and as the home base has loaded; `bEnterGalaxy` asks for the monsters too.
    void SetUp(bool bEnterGalaxy);
    /// As the galaxy map ends.
    void Release();
    /// Opens the event window through the entry, asking the core first once the monsters are out.
    void OpenUSEUI();

    bool CheckIfMonsterAppear() const { return m_MonsterAppear; }
    static bool CheckIfMonsterAppear(int nStatus) { return nStatus > 2; }
    /// The end of a monster's stay, in seconds since 1970 (UTC); 0 when unknown.
    uint32_t GetUSEMonsterSurvivalTime(int64_t iID);
    /// The monster's object data; 0 when unknown.
    int GetUSEMonsterObjectDataID(int64_t iID);
    Maybe<USEMonsterInfo> GetUSEMonsterInfo(int64_t iID);
    static float GetPercent(int nPercent);
    static bool CheckInGalaxy();

    const MonsterMap& Monsters() const { return m_MonsterMap; }
    int CurrentPercent() const { return m_CurrentPercent; }
    Ref<UI_USEMonster_Enter> Entry() const { return m_UI_USEMonster_Enter; }
    Ref<UI_USEMonster_Main> Window() const { return m_UI_USEMonster_Main; }

    // The core's news
    static void OnUSEInfoUpdateNotify(int nPercent, int nStatus, int nGroup, int nGradation);
    static void OnUSEMonsterListNotify(int nType);
    static void OnUSEMonsterUpdateNotify(int64_t nID, int64_t nShipNum);
    /// Raised by the entry once the window's scene has loaded.
    static void OnUSEUIOpen();
    static void OnUSEUIClose();

private:
    void Init();
    void Listen();
    void SetEnterUIState(bool bHasMonster, int nPercent);
    /// True when the cycle's group or day changed.
    bool SetMember(int nPercent, int nGroup, int nGradation, int nStatus);
    void GetMonsterData();
    void ClearMonsterData() { m_MonsterMap.clear(); }
    USEMonsterInfo* Find(int64_t id);
    void LookUpIfNeeded();

    Ref<SysPluginUSE> m_Listened;
    Ref<UI_USEMonster_Enter> m_UI_USEMonster_Enter;
    Ref<UI_USEMonster_Main> m_UI_USEMonster_Main;
    int m_CurrentGroup = 0, m_CurrentGradation = 0, m_CurrentPercent = 0;
    bool m_MonsterAppear = false;
    bool m_FirstAlertFlag = false;
    MonsterMap m_MonsterMap;
};
