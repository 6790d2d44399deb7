/*
 * Polls the player's base war report and shows whether the base is under attack. _Init finds the
 * labels and sends the first query; OnEnabled and OnDisabled add and remove the listener for the
 * answers. An accepted report goes through _Refresh, which updates the labels, passes the report
 * to the zone page and restarts the countdown. When OnFrame has run the countdown down, it queries
 * again.
 */
#include "client/home/defence/Def_BattleMgr.h"

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/home/defence/Def_Setting_Zone.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(Def_BattleMgr);

namespace {

constexpr TextId kCountdownTitle{900811};
constexpr TextId kAreaTitles[] = {900802, 900803, 900804};
constexpr TextId kMarching{900809};
constexpr TextId kFighting{900810};
constexpr int kMinimumReport = 18;
constexpr int kStateEntry = 20;

// Adding and removing both build the callback here, so both name the same object and method.
Action<int64_t, std::span<const int>> Listener(Def_BattleMgr* self) {
    return {self, &Def_BattleMgr::OnRespQueryMyWarInfo};
}

}  // namespace

void Def_BattleMgr::_Init() {
    const Ref<Node> page = Page();
    SetTextAt(page, "Zone/Right/Label_Time_Title", Format::GetTextData(kCountdownTitle));
    // Areas are numbered from 1 in the node paths: index 0 fills "Area1".
    for (int a = 0; a < 3; ++a)
        SetTextAt(page, Format::Fill("Zone/Right/Area/Area{0}/BattleInfo/Label_Title", a + 1),
                  Format::GetTextData(kAreaTitles[a]));
    // Hidden just when first found, so a repeated _Init does not hide a state already on show.
    if (!labelWarState) {
        labelWarState = page->Find<ui::Label>("Zone/Right/Label_Info");
        ShowIfPresent(labelWarState, false);
    }
    FindOnce(labelRefreshTime, page, "Zone/Right/Label_Time_Value");
    FindOnce(warStateWord, page, "Zone/Right/Label_Time_Title");
    QueryWarInfo();
}

void Def_BattleMgr::OnEnabled() {
    if (SysPlugin::instance && SysPlugin::instance->Galaxy)
        SysPlugin::instance->Galaxy->PlayerBaseWarInfoCallback(Listener(this));
}

void Def_BattleMgr::OnDisabled() {
    if (SysPlugin::instance && SysPlugin::instance->Galaxy)
        SysPlugin::instance->Galaxy->RemovePlayerBaseWarInfo(Listener(this));
}

void Def_BattleMgr::QueryWarInfo() {
    if (!SysPlugin::instance || !SysPlugin::instance->Galaxy) return;
    // A report that is never applied must not end the polling: the countdown starts again with every query too.
    _timeCnt = REFRESH_DATA_TIME;
    SysPluginGalaxy::QueryPlayerBaseWarInfo(PlayerData::id());
}

void Def_BattleMgr::OnRespQueryMyWarInfo(int64_t playerID, std::span<const int> array) {
    // Answers about other players are dropped, as is an empty one.
    if (array.empty() || playerID != SysPluginPlayer::GetUserID()) return;
    _Refresh(array);
}

// Unlike OnRespQueryMyWarInfo, this takes a report whatever player it is about.
void Def_BattleMgr::OnRespQueryPlayerWarInfo_Def(int64_t, std::span<const int> array) {
    if (!array.empty()) _Refresh(array);
}

void Def_BattleMgr::OnFrame() {
    if (_timeCnt > 0) {
        _timeCnt -= engine::Time::Delta();
        // Zero means that no countdown runs. QueryWarInfo sets it again, unless the galaxy plugin
        // is absent; then it stays at zero until a later query or report.
        if (_timeCnt <= 0) {
            _timeCnt = 0;
            QueryWarInfo();
        }
    }
    if (labelRefreshTime) labelRefreshTime->SetText(Format::SecondsFormat_WithString(static_cast<int>(_timeCnt)));
}

void Def_BattleMgr::_Refresh(std::span<const int> value) {
    // Checked before any indexing, as entries up to 12 are read below. A shorter report changes
    // nothing, not even the countdown.
    if (std::ssize(value) < kMinimumReport) return;
    bAttacking = value[0] >= 1 || value[6] >= 1 || value[12] >= 1;
    // A short report has no battle state; the last one stands.
    if (std::ssize(value) > kStateEntry) currBattleState = value[kStateEntry];
    _timeCnt = REFRESH_DATA_TIME;
    if (Def_Setting_Zone::_Instance) Def_Setting_Zone::_Instance->_Refresh(value, {}, {});
    if (bAttacking) {
        // States 0 and 1 show the marching text, 2 and above the fighting text.
        SetTextIfPresent(labelWarState, Format::GetTextData(currBattleState < 2 ? kMarching : kFighting));
        ShowIfPresent(labelWarState, true);
        ShowIfPresent(labelRefreshTime, true);
        ShowIfPresent(warStateWord, true);
    } else {
        ShowIfPresent(labelWarState, false);
        ShowIfPresent(labelRefreshTime, false);
        ShowIfPresent(warStateWord, false);
    }
}

void Def_BattleMgr::_Check_Troop_Area(std::vector<int>& selfTroopNum, std::vector<int>& selfPower) const {
    const Ref<Def_Setting_Zone> zone = Def_Setting_Zone::_Instance;
    if (!zone) return;
    // Stops at the shortest of the area count and the two lists, so the caller's sizes decide how
    // many areas are counted.
    for (int a = 0; a < Def_Setting_Zone::kAreas && a < std::ssize(selfPower) && a < std::ssize(selfTroopNum); ++a) {
        for (const int index : zone->TroopList().at(a)) {
            // A negative index holds no troop and is not counted.
            if (index < 0) continue;
            TroopInfoPlugin troop;
            SysPluginShip::GetTroopByIndex(0, index, troop);
            // Adds to what the lists already hold, so the caller must pass zeros to get plain
            // totals. Two troops of power 300 and 500 in area 0 raise its count by 2 and its power
            // by 800.
            ++selfTroopNum.at(a);
            selfPower.at(a) += SysPluginShip::GetTroopCombatPointByShips(troop.troop_id);
        }
    }
}
