/*
 * Reads a guild team's members from the core, keeps the player's own membership and builds the row
 * that shows the player's own troop. A scan with `buildMine` stores the team's marches and the own
 * member record, then asks the core for those marches; the answer sums the ships, turns the record
 * into a row and hands it to the listener. Later recounts work on that row, so they do nothing
 * until one exists. Kicks and leader changes go to the core and raise the refresh slot once
 * answered, and worker start times are stored per building and player as their records arrive.
 */
#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoTimeCtrl.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/ui/foundation/text/Format.h"

namespace {

using Show = ReinforceInfoEnums::ReinforceShow;

constexpr TextId kNewTeamLeader{201030016};
/// Captain ids above this are not captains of a troop.
constexpr int kMaxCaptainID = 1000;

// One slot of a team as the core reports it. A player with several troops in the team fills
// several slots, one for each march.
struct Member {
    int64_t user = 0, march = 0;
    uint32_t power = 0;
};

// The position in the result is the core's own member index, and the own row keeps it as its group
// index, so empty slots must stay in the vector. A count the core leaves at 0 gives an empty
// vector.
std::vector<Member> MembersOf(int reinforceID) {
    uint32_t count = 0;
    SysPluginGuild::GetGuildTeamMemberCount(reinforceID, count);
    std::vector<Member> members(count);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        Member& member = members[i];
        // A slot that the core does not fill keeps its zeros, which the scan takes as empty.
        SysPluginGuild::GetGuildTeamMemberInfo(reinforceID, i, member.user, member.march, member.power);
    }
    return members;
}

// One captain above the limit is enough: 1000 still passes, 1001 does not, and an empty slot with
// 0 passes.
bool HasOutOfRangeCaptain(int64_t march) {
    int cap0 = 0, cap1 = 0;
    SysPluginGuild::GetMapMoveObjCaptainInfo(march, cap0, cap1);
    return cap0 > kMaxCaptainID || cap1 > kMaxCaptainID;
}

}  // namespace

// Three results come out of one pass: the march list, the own membership flag and the own member
// record. The return value is ready at once, while the row and the ship total wait for the core's
// answer.
bool ReinforceInfoMgr::IsMineJoinReinforce(int reinforceID, bool buildMine, int64_t targetObjID, uint8_t targetType,
                                           int64_t leaderMovObjID, std::vector<int64_t>& movObjIDs) {
    // The entry is made even for a team without members, since the callback stops when it finds no
    // list for the team. Clearing it drops the marches of an earlier scan.
    if (!m_MovObjIDListMap) m_MovObjIDListMap.Emplace();
    std::vector<int64_t>& list = (*m_MovObjIDListMap)[reinforceID];
    list.clear();
    m_IsGetMineSimpleData = false;
    const int64_t self = SysPluginPlayer::GetUserID();
    const std::vector<Member> members = MembersOf(reinforceID);
    for (int i = 0; i < std::ssize(members); ++i) {
        const Member& member = members[i];
        // The slot is skipped but `i` still counts it: with slot 0 empty and the player in slot 1,
        // the list holds one march and the own index is 1.
        if (member.user == 0 || member.march == 0) continue;
        list.push_back(member.march);
        if (member.user != self) continue;
        m_IsGetMineSimpleData = true;
        ReinforceMemberSimpleData mine;
        mine.m_ReinforceID = reinforceID;
        mine.m_Index = i;
        mine.m_UserID = member.user;
        mine.m_MovObjID = member.march;
        mine.m_ObjID = targetObjID;
        mine.m_ObjType = targetType;
        mine.m_LeaderMoveObjID = leaderMovObjID;
        mine.m_Power = member.power;
        // A player with several troops in the team ends up with the last one here, so the row
        // describes that march.
        m_ReinforceMemberSimpleData = mine;
    }
    movObjIDs = list;
    // The total reads 0 from here until a count has run, also when `buildMine` is false.
    m_ReinforceTotalShipCount = 0;
    if (!buildMine) return m_IsGetMineSimpleData;
    // A non-member still needs a record, because the callback learns from it which team's list to
    // count.
    if (!m_IsGetMineSimpleData) {
        ReinforceMemberSimpleData outsider;
        outsider.m_ReinforceID = reinforceID;
        m_ReinforceMemberSimpleData = outsider;
        if (OnRefreshProgressCallback) OnRefreshProgressCallback(reinforceID);
    }
    // The callback is given no team; it takes it from `m_ReinforceMemberSimpleData`, so that
    // record and the list must both be in place before this request.
    SysPluginGuild::GetMapMoveObjArrayInfo(static_cast<int>(list.size()), list,
                                           CoreCallback<&OnGetMapMoveObjInfoCallback>, reinforceID);
    return m_IsGetMineSimpleData;
}

// Asks the core afresh and leaves the stored list, flag and member record as they were. The target
// arguments play no part in the answer.
bool ReinforceInfoMgr::IsMineJoinReinforce(int reinforceID, int64_t, uint8_t) const {
    if (!m_ReinforceInfo) return false;
    const int64_t self = SysPluginPlayer::GetUserID();
    return std::ranges::any_of(MembersOf(reinforceID), [self](const Member& member) { return member.user == self; });
}

// While `IsFullTroop` is false the answer is true without a look at the team. Otherwise the
// player's entries in the team are compared with the troop count: 2 entries against 3 troops leave
// one more to send, 3 against 3 do not.
bool ReinforceInfoMgr::IsMineJoinMoreTimesReinforce(int reinforceID) const {
    if (!m_ReinforceInfo) return false;
    if (!FormatInfoMgr::IsFullTroop()) return true;
    const int64_t self = SysPluginPlayer::GetUserID();
    const auto mine = std::ranges::count_if(MembersOf(reinforceID), [self](const Member& m) { return m.user == self; });
    return mine < FormatInfoMgr::GetTroopCountInExistTroopsWithoutRally();
}

// Troop and target are tested on the same march, so another own troop in the team does not count,
// nor does the given troop when it is bound for a player's base. Without a galaxy view or march
// data the answer is false.
bool ReinforceInfoMgr::IsMineJoinBuildReinforceToCheckMovObjID(int reinforceID, int troopID) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!galaxy) return false;
    const int64_t self = SysPluginPlayer::GetUserID();
    for (const Member& member : MembersOf(reinforceID)) {
        if (member.user != self) continue;
        const Maybe<MarchObjectData> march = galaxy->GetMapMarchObjectData(member.march);
        if (march && march->troop_id == troopID && march->target_obj_type != ObjectType::PLAYER_BASE) return true;
    }
    return false;
}

// The player's own row

void ReinforceInfoMgr::OnGetMapMoveObjInfoCallback() {
    ReinforceInfoMgr& self = Instance();
    // Without a member record and the march lists there is no telling which team the answer
    // belongs to.
    if (!self.m_ReinforceMemberSimpleData || !self.m_MovObjIDListMap) return;
    ReinforceMemberSimpleData& mine = *self.m_ReinforceMemberSimpleData;
    const auto list = self.m_MovObjIDListMap->find(mine.m_ReinforceID);
    if (list == self.m_MovObjIDListMap->end()) return;
    self.m_ReinforceTotalShipCount = 0;
    for (const int64_t id : list->second) {
        const Maybe<MoveObjInfo> march = SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(id);
        // A march that the core does not return adds nothing, and the rest are still counted.
        if (!march) continue;
        const int ships = ShipsOf(*march);
        self.m_ReinforceTotalShipCount += ships;
        // From here on the record's power holds a ship count in place of the core's power figure.
        // This must come before `BuildMineGroup`, which copies it into the row. The test above 0
        // keeps a record without a march from matching.
        if (march->GetMoveObjInfoMovObjId() == mine.m_MovObjID && mine.m_MovObjID > 0)
            mine.m_Power = static_cast<uint32_t>(ships);
    }
    // For a non-member the total just counted stays, but a row left from an earlier membership
    // must go, or the getters would still report it.
    if (!self.m_IsGetMineSimpleData) {
        self.m_TroopDetailsGroup.Reset();
        return;
    }
    Maybe<TroopDetailsGroup> row = self.BuildMineGroup(mine.m_ReinforceID);
    // A captain out of range keeps the row that was there.
    if (!row) return;
    self.m_TroopDetailsGroup = std::move(row);
    // The recount puts a fresh ship list into the row before the listener receives it, and raises
    // the progress slot first. With no listener, the row is kept as built.
    if (OnShowJoinedReinforceItem) {
        self.UpdateReinforceMineShip(mine.m_ReinforceID);
        OnShowJoinedReinforceItem(*self.m_TroopDetailsGroup);
    }
}

// Needs the own member record, which it dereferences untested; the callback has checked it. It
// changes no stored state, so giving up halfway leaves the former row whole.
Maybe<TroopDetailsGroup> ReinforceInfoMgr::BuildMineGroup(int reinforceID) const {
    const ReinforceMemberSimpleData& mine = *m_ReinforceMemberSimpleData;
    TroopDetailsGroup row;
    row.m_ID = reinforceID;
    row.m_GroupIndex = mine.m_Index;
    row.m_LeaderID = mine.m_LeaderID;
    row.m_PlayerID = mine.m_UserID;
    row.m_PlayerName = GetGuildMemberName(mine.m_UserID);
    int caps[2] = {0, 0};
    SysPluginGuild::GetMapMoveObjCaptainInfo(mine.m_MovObjID, caps[0], caps[1]);
    int32_t* ids[2] = {&row.m_Hero1ID, &row.m_Hero2ID};
    int32_t* levels[2] = {&row.m_Hero1Lv, &row.m_Hero2Lv};
    std::string* names[2] = {&row.m_Hero1Name, &row.m_Hero2Name};
    for (int i = 0; i < 2; ++i) {
        // With captains {5, 0} the first set of fields is filled and the second keeps its
        // defaults; with {5, 1001} the whole row is given up.
        if (caps[i] > kMaxCaptainID) return std::nullopt;
        if (caps[i] < 1) continue;
        *ids[i] = caps[i];
        *levels[i] = HeroInfoMgr::Instance().GetHeroCurLv(caps[i]);
        *names[i] = TroopDetailsMgr::GetHeroName(caps[i]);
    }
    SysPluginGuild::GetMapMoveObjStateInfo(mine.m_MovObjID, row.m_MoveState, row.m_MoveTime);
    // For a march found by the callback, this is the ship sum it wrote there.
    row.m_ShipCount = static_cast<int>(mine.m_Power);
    row.m_ExpandItemUseIn = TroopDetailsEnums::ExpandItemUseIn::NORMAL_REINFORCE;
    row.m_ReinforceShow = Show::NORMAL;
    row.m_ReinforceInfoTimeCtrl = ReinforceInfoTimeCtrl::Make();
    // The state and time read above are counted from the server time of this call. The countdown
    // itself starts with `DetectSelectReinforceStatus`.
    row.m_ReinforceInfoTimeCtrl->SetMoveStateAndTime(row.m_MoveState, row.m_MoveTime);
    row.m_MovObjID = mine.m_MovObjID;
    row.m_ObjID = mine.m_ObjID;
    row.m_ObjType = mine.m_ObjType;
    // Zeroed first, so that slots the core does not fill fail the test below and make no ship
    // entry.
    SysPluginGuild::ShipSlots designs{}, counts{};
    SysPluginGuild::GetMapMoveObjShipInfo(mine.m_MovObjID, designs, counts);
    row.m_TroopDetailsUnit->m_GroupIndex = mine.m_Index;
    row.m_TroopDetailsUnit->m_ObjType = mine.m_ObjType;
    row.m_TroopDetailsUnit->m_TroopDetailsScene = TroopDetailsEnums::TroopDetailsScene::REINFORCE;
    row.m_TroopDetailsUnit->m_ReinforceShow = Show::NORMAL;
    for (std::size_t i = 0; i < designs.size(); ++i) {
        if (designs[i] > 0 && counts[i] > 0)
            row.m_TroopDetailsUnit->m_TroopDetailsShipInfoList->push_back({designs[i], counts[i]});
    }
    return row;
}

// Keeps two tallies in one pass: the ships of the whole team and the ship list of the row's own
// march. Without a row it returns before counting, and the progress slot is not raised.
void ReinforceInfoMgr::UpdateReinforceMineShip(int reinforceID) {
    if (!m_TroopDetailsGroup) return;
    TroopDetailsGroup& row = *m_TroopDetailsGroup;
    m_ReinforceTotalShipCount = 0;
    const std::vector<Member> members = MembersOf(reinforceID);
    for (int i = 0; i < std::ssize(members); ++i) {
        const Maybe<MoveObjInfo> march = SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(members[i].march);
        // Marches with a captain out of range are left out of the total here, whereas the count in
        // the callback includes them.
        if (!march || HasOutOfRangeCaptain(members[i].march)) continue;
        for (int k = 0; k < march->GetMoveObjInfoShipNumSize(); ++k)
            m_ReinforceTotalShipCount += march->GetMoveObjInfoShipNum(k);
        if (members[i].march != row.m_MovObjID) continue;
        // Ids and counts that do not pair up cannot be listed, so the row keeps its former unit;
        // the march's ships are already in the total.
        if (march->GetMoveObjInfoShipDataIDSize() != march->GetMoveObjInfoShipNumSize()) continue;
        // A new unit replaces the old one instead of changing it, so whoever still holds the old
        // pointer sees its ship list unchanged.
        const auto unit = MakeShared<TroopDetailsUnit>();
        unit->m_GroupIndex = i;
        unit->m_ObjType = row.m_ObjType;
        unit->m_ReinforceShow = row.m_ReinforceShow;
        unit->m_TroopDetailsScene = TroopDetailsEnums::TroopDetailsScene::REINFORCE;
        int ships = 0;
        for (int k = 0; k < march->GetMoveObjInfoShipNumSize(); ++k) {
            const int design = march->GetMoveObjInfoShipDataID(k), count = march->GetMoveObjInfoShipNum(k);
            // With designs {11, 0, 12} and counts {5, 3, 0} the row gets one entry and 5 ships,
            // while the team total has grown by 8.
            if (design == 0 || count <= 0) continue;
            unit->m_TroopDetailsShipInfoList->push_back({design, count});
            ships += count;
        }
        row.m_ShipCount = ships;
        row.m_TroopDetailsUnit = unit;
    }
    // Raised after the loop, so a listener that reads the total gets the finished one. It comes
    // even when the own march was not among the members.
    if (OnRefreshProgressCallback) OnRefreshProgressCallback(reinforceID);
}

int ReinforceInfoMgr::GetReinforceTotalShipCount(int) const {
    return m_ReinforceTotalShipCount;
}

Maybe<TroopDetailsGroup> ReinforceInfoMgr::GetTroopDetailsGroupByMine() const {
    return m_TroopDetailsGroup;
}

// Shares the row's unit rather than copying it. The next recount may put another unit in the row,
// so ask again after it.
Shared<TroopDetailsUnit> ReinforceInfoMgr::GetTroopDetailsUnitByMine() const {
    return m_TroopDetailsGroup ? m_TroopDetailsGroup->m_TroopDetailsUnit : nullptr;
}

// Managing a team

void ReinforceInfoMgr::KickGuildTeamMember(int reinforceID, int64_t playerID, int64_t movObjID, bool kickByMyself) {
    // The refresh slot waits for the core's answer; nothing is changed locally when the request
    // goes out.
    SentOrTold(SysPluginGuild::GuildKickTeamMember(reinforceID, playerID, movObjID, kickByMyself,
                                                   CoreCallback<&OnKickGuildTeamMember>));
}

void ReinforceInfoMgr::OnKickGuildTeamMember(int64_t reinforceID, int64_t, int64_t) {
    if (OnRefreshTroopDetailsItem) OnRefreshTroopDetailsItem(static_cast<int>(reinforceID), 1);
}

void ReinforceInfoMgr::ChangeGuildTeamLeader(int reinforceID, int64_t playerID, int64_t movObjID, int64_t targetObjID,
                                             uint8_t targetType) {
    SentOrTold(SysPluginGuild::ChangeGuildTeamLeader(reinforceID, playerID, movObjID, targetObjID, targetType,
                                                     CoreCallback<&OnChangeGuildTeamLeader>));
}

void ReinforceInfoMgr::OnChangeGuildTeamLeader(int64_t reinforceID, int64_t leaderID, int64_t) {
    if (OnRefreshTroopDetailsItem) OnRefreshTroopDetailsItem(static_cast<int>(reinforceID), 2);
    // The message is shown even when no listener is registered for the refresh.
    Msg::Show(Format::Text(kNewTeamLeader, GetGuildMemberName(leaderID)));
}

// Construction workers

void ReinforceInfoMgr::QueryConstructionWorkers(int64_t guildBuildingID) {
    SysPluginMap::QueryConstructionWorkers(guildBuildingID, CoreCallback<&QueryConstructionWorkers_Callback>);
}

void ReinforceInfoMgr::QueryConstructionWorkers_Callback(int64_t guildBuildingID, int64_t playerID,
                                                         uint32_t startTime) {
    ReinforceInfoMgr& self = Instance();
    // A repeated record for the same player overwrites the start time. It is stored before the
    // event, so a listener that asks for the start time gets the new one.
    self.m_GuildBuildingConstructWorkersData[guildBuildingID][playerID] = startTime;
    if (self.RecvGuildBuildingConstructWorkerEvent)
        self.RecvGuildBuildingConstructWorkerEvent(guildBuildingID, playerID, startTime);
}

uint32_t ReinforceInfoMgr::GetConstructionWorkerStartTime(int64_t guildBuildingID, int64_t playerID) const {
    // Looking up with `find` keeps a question about an unknown building or player from adding an
    // entry.
    const auto building = m_GuildBuildingConstructWorkersData.find(guildBuildingID);
    if (building == m_GuildBuildingConstructWorkersData.end()) return 0;
    const auto worker = building->second.find(playerID);
    return worker == building->second.end() ? 0 : worker->second;
}
