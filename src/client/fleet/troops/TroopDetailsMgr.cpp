/*
 * Builds one map of troop groups from the members of a rally or a team, keeps it current as ships,
 * times and march states change, and copies groups into the data that list rows show. A rally is
 * read and published in one call. A team load first stores a record for each member and asks the
 * core for their marches, and the core's callback then turns those records into groups. Both paths
 * replace the same map, so building one discards the other. The updates change a group only after
 * matching its player, march or index, and they do nothing before a map exists. Listeners are
 * static callbacks, tested before each call.
 */
#include "client/fleet/troops/TroopDetailsMgr.h"

#include <algorithm>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/rally/RallyInfoTimeCtrl.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoTimeCtrl.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/Format.h"

namespace {

using Scene_ = TroopDetailsEnums::TroopDetailsScene;
using UseIn = TroopDetailsEnums::ExpandItemUseIn;
using Show = ReinforceInfoEnums::ReinforceShow;

/// Captain ids above this drop a team member from the groups.
constexpr int kMaxCaptainID = 1000;

// One captain slot while a group is being filled. The defaults (id 0, level 0, empty name) stand
// for an empty slot and reach the group unchanged when a member brings fewer than two captains.
struct Captain {
    int id = 0, level = 0;
    std::string name;
};

}  // namespace

// Created on first use. The static handlers given to the core have no object of their own, so they
// reach the maps and the current scene through this instance.
TroopDetailsMgr& TroopDetailsMgr::Instance() {
    static TroopDetailsMgr instance;
    return instance;
}

// There is room for one listener, so a new registration replaces the previous one, and an empty
// callback stops the notices. The progress callback below works the same way.
void TroopDetailsMgr::RegisterOnRefreshTroopDetailsItem(Action<int, ReinforceShow> callback) {
    OnRefreshTroopDetailsItem = callback;
}

void TroopDetailsMgr::RegisterOnRefreshProgressCallback(Action<int> callback) {
    OnRefreshProgressCallback = callback;
}

void TroopDetailsMgr::RegisterOnQueryRallyMemberShipInfoCompleteCallback(Action<int> callback) {
    OnQueryRallyMemberShipInfoCompleteCallback = callback;
}

// The handler receives just an id, which does not tell a rally from a team.
// `SetCurrIsRallyOrReinforce` must therefore have named the scene before a notice arrives, or the
// notice is dropped.
void TroopDetailsMgr::RegistRallyAndSupportMemberShip() {
    SysPluginGuild::RegistRallyAndSupportMemberShip(CoreCallback<&OnSynRallyOrReinforceMemberShip>);
}

void TroopDetailsMgr::SynRallyMemberShip(int rallyID) {
    SysPluginGuild::SynRallyMemberShip(rallyID);
}

void TroopDetailsMgr::SynSupportMemberShip(int reinforceID, int arrSize, const std::vector<int64_t>& movObjIDArr) {
    SysPluginGuild::SynSupportMemberShip(reinforceID, arrSize, movObjIDArr);
}

std::string TroopDetailsMgr::GetHeroName(int heroID) {
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(heroID);
    return type ? Format::GetTextData(type->m_NameID) : std::string();
}

std::string TroopDetailsMgr::GetGuildMemberName(int64_t playerID) {
    return ReinforceInfoMgr::GetGuildMemberName(playerID);
}

// Rallies

Shared<TroopDetailsUnit> TroopDetailsMgr::MakeRallyUnit(int groupIndex, uint8_t objType, const RallyMemberInfo& member,
                                                        int& shipCount) {
    // Makes a fresh unit on every call, so a refresh swaps the whole unit and leaves an earlier
    // one, which a caller may still hold, as it was. `shipCount` is reset here and needs no
    // starting value: stacks of 30 and 12 ships give two list entries and a count of 42.
    const auto unit = MakeShared<TroopDetailsUnit>();
    unit->m_GroupIndex = groupIndex;
    unit->m_TroopDetailsScene = Scene_::RALLY;
    unit->m_ReinforceShow = Show::NULL_;
    unit->m_ObjType = objType;
    shipCount = 0;
    for (int i = 0; i < static_cast<int>(member.GetRallyMemeberShipInfoCount()); ++i) {
        const int count = static_cast<int>(member.GetRallyMemberShipInfoShipCount(i));
        unit->m_TroopDetailsShipInfoList->push_back({member.GetRallyMemberShipInfoShipDataID(i), count});
        shipCount += count;
    }
    return unit;
}

// The returned reference looks into the shared current map, so it must not be kept across another
// rally build or team load. Callers that need a group for longer can take a copy through
// `GetTroopDetailsGroupMapByGroupIndex`.
const TroopDetailsMgr::Groups& TroopDetailsMgr::GetRallyInfoTroopDetailsGroupMap(int rallyID) {
    Groups groups;
    const Maybe<RallyInfo> rally = SysPluginGuild::GetRallyInfo(rallyID);
    // A rally that is not found still goes through the member loop; its units then carry object
    // type 0.
    const uint8_t targetType = rally ? rally->target_type : 0;
    // Asked once for the rally, so every group gets the same `m_IsLeader`. In a rally the flag
    // does not tell one member from another, unlike in a team, where it marks the leading march.
    const bool isCreator = RallyInfoMgr::IsRallyCreator(rallyID);
    const int count = SysPluginGuild::GetRallyMemberCount(rallyID);
    for (int k = 0; k < count; ++k) {
        const Maybe<RallyMemberInfo> member = SysPluginGuild::GetRallyMemberInfoByIndex(rallyID, k);
        // A member that cannot be read leaves a gap, because the key stays the member's index in
        // the rally. With three members and the second unreadable, the keys are 0 and 2.
        // `UpdateRallyMemberShip` relies on this when it looks up groups by the same index.
        if (!member) continue;
        Captain captains[2];
        // A group has two captain slots, so a third captain would be ignored, and a missing one
        // leaves its slot at the defaults.
        for (int i = 0; i < std::min<int>(member->GetCaptainCount(), 2); ++i) {
            const int id = member->GetCaptainID(i);
            const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(id);
            // Rally members come with captain experience, from which the level is worked out here;
            // a team's march gives the level directly. A captain type missing from the designer
            // data keeps its id and level but gets an empty name.
            captains[i] = {id, HeroInfoMgr::Instance().GetHeroLvByHeroIDAndHeroExp(id, member->GetCaptainExp(i)),
                           type ? Format::GetTextData(type->m_NameID) : std::string()};
        }
        int ships = 0;
        const Shared<TroopDetailsUnit> unit = MakeRallyUnit(k, targetType, *member, ships);
        if (groups.contains(k)) continue;
        TroopDetailsGroup group;
        group.m_ID = rallyID;
        group.m_GroupIndex = k;
        group.m_IsLeader = isCreator;
        group.m_PlayerID = member->PlayerID();
        group.m_PlayerName = GetGuildMemberName(group.m_PlayerID);
        group.m_Hero1ID = captains[0].id;
        group.m_Hero1Lv = captains[0].level;
        group.m_Hero1Name = captains[0].name;
        group.m_Hero2ID = captains[1].id;
        group.m_Hero2Lv = captains[1].level;
        group.m_Hero2Name = captains[1].name;
        group.m_ShipCount = ships;
        group.m_ExpandItemUseIn = UseIn::RALLY;
        group.m_ReinforceShow = Show::NULL_;
        // Each group gets its own time controller, since members differ in their create and move
        // times even though the rally and its war item are the same for all of them.
        group.m_RallyInfoTimeCtrl = MakeShared<RallyInfoTimeCtrl>();
        group.m_RallyInfoTimeCtrl->SetSelectRallyInfo(rally);
        group.m_RallyInfoTimeCtrl->SetSelectRallyInfoWarItemInfo(
            RallyInfoMgr::Instance().GetRallyInfoWarItemInfoByRallyID(rallyID));
        group.m_RallyInfoTimeCtrl->SetCreatTimeAndMoveTime(member->CreateTime(), member->MoveTime());
        group.m_MoveTime = member->MoveTime();
        group.m_CreateTime = static_cast<int32_t>(member->CreateTime());
        group.m_TroopDetailsUnit = unit;
        groups.emplace(k, std::move(group));
    }
    // The groups are gathered in a local map and moved in at the end, so the previous map stays
    // whole until the new one is complete.
    m_TroopDetailsGroupMap = std::move(groups);
    return *m_TroopDetailsGroupMap;
}

// Refreshes ships in place and adds or removes no groups. A member who joined after the last build
// appears only after `GetRallyInfoTroopDetailsGroupMap` runs again.
void TroopDetailsMgr::UpdateRallyMemberShip(int rallyID) {
    if (!m_TroopDetailsGroupMap) return;
    const int count = SysPluginGuild::GetRallyMemberCount(rallyID);
    for (int k = 0; k < count; ++k) {
        const Maybe<RallyMemberInfo> member = SysPluginGuild::GetRallyMemberInfoByIndex(rallyID, k);
        const auto group = m_TroopDetailsGroupMap->find(k);
        // The same index may now belong to someone else, because the member order changed or the
        // map holds another rally or a team. If key 2 holds player 7 while the rally lists player
        // 9 there, the group is left alone.
        if (!member || group == m_TroopDetailsGroupMap->end() || group->second.m_PlayerID != member->PlayerID())
            continue;
        int ships = 0;
        // The rally itself is not read again here, so the target's object type is carried over
        // from the old unit.
        const Shared<TroopDetailsUnit> unit =
            MakeRallyUnit(k, group->second.m_TroopDetailsUnit->m_ObjType, *member, ships);
        // A create time of 0 is taken as not set and must not overwrite the times the controller
        // already has.
        if (group->second.m_RallyInfoTimeCtrl && member->CreateTime() != 0)
            group->second.m_RallyInfoTimeCtrl->SetCreatTimeAndMoveTime(member->CreateTime(), member->MoveTime());
        group->second.m_ShipCount = ships;
        group->second.m_TroopDetailsUnit = unit;
    }
}

// Matches by player and does not stop at the first hit, so every group of that player gets the new
// times. The controller is updated along with the stored numbers because rows that were already
// built use the controller.
void TroopDetailsMgr::UpdateRallyMemberTime(int64_t playerID, uint32_t createTime, uint32_t moveTime) {
    if (!m_TroopDetailsGroupMap) return;
    for (auto& [key, group] : *m_TroopDetailsGroupMap) {
        if (group.m_PlayerID != playerID) continue;
        group.m_CreateTime = static_cast<int32_t>(createTime);
        group.m_MoveTime = static_cast<int32_t>(moveTime);
        if (group.m_RallyInfoTimeCtrl) group.m_RallyInfoTimeCtrl->SetCreatTimeAndMoveTime(createTime, moveTime);
    }
}

// Reads the members straight from the core and leaves the current map alone, unlike
// `IsMineJoinRally` with a rally id, which replaces it.
bool TroopDetailsMgr::IsMineRallyJoiner(int rallyID) const {
    // That rally's own members decide, whatever the current map holds.
    const int64_t self = SysPluginPlayer::GetUserID();
    const int count = SysPluginGuild::GetRallyMemberCount(rallyID);
    for (int k = 0; k < count; ++k) {
        const Maybe<RallyMemberInfo> member = SysPluginGuild::GetRallyMemberInfoByIndex(rallyID, k);
        if (member && member->PlayerID() == self) return true;
    }
    return false;
}

bool TroopDetailsMgr::IsMineJoinRally(const Maybe<Groups>& groups) {
    if (!groups) return false;
    const int64_t self = SysPluginPlayer::GetUserID();
    return std::ranges::any_of(*groups, [self](const auto& entry) { return entry.second.m_PlayerID == self; });
}

// Asking this question has a side effect: groups of a team or another rally that were current are
// gone afterwards. Use `IsMineRallyJoiner` where the map must stay.
bool TroopDetailsMgr::IsMineJoinRally(int rallyID) {
    const Groups& groups = GetRallyInfoTroopDetailsGroupMap(rallyID);
    return !groups.empty() && IsMineJoinRally(m_TroopDetailsGroupMap);
}

int TroopDetailsMgr::GetRallyMemeberShipClassCount(int rally_id, int64_t player_id) {
    return SysPluginGuild::GetRallyMemberShipCount(rally_id, player_id);
}

std::vector<RallyMemberShipInfo> TroopDetailsMgr::GetRallyMemeberShipInfo(int rally_id, int64_t player_id) {
    std::vector<RallyMemberShipInfo> ships;
    // Entries the core cannot give are skipped, so the result can be shorter than the class count,
    // and a position in it need not be the core's index.
    for (int i = 0; i < GetRallyMemeberShipClassCount(rally_id, player_id); ++i) {
        if (const Maybe<RallyMemberShipInfo> ship =
                SysPluginGuild::GetRallyMemberShipInfoByIndex(rally_id, player_id, i))
            ships.push_back(*ship);
    }
    return ships;
}

// Teams

int TroopDetailsMgr::DetectReinforceInfoMemberData(int reinforceID, ReinforceShow reinforceShow, int64_t objID,
                                                   uint8_t objType, int64_t leaderMovObjID,
                                                   std::vector<int64_t>& movObjIDArr) {
    // The show and the team id are stored before the marches are requested, because the callback
    // takes no arguments and finds everything it needs in these members. Emptying the group map at
    // once also keeps the previous list from being read as this team's while the answer is
    // pending.
    m_ReinforceShow = reinforceShow;
    m_ReinforceMemberSimpleDataMap.Emplace();
    m_TroopDetailsGroupMap.Emplace();
    m_ReinforceID = reinforceID;
    uint32_t count = 0;
    SysPluginGuild::GetGuildTeamMemberCount(reinforceID, count);
    movObjIDArr.clear();
    // With no members there are no marches to ask for, so the load ends here and the listener is
    // told directly. `movObjIDArr` is left empty.
    if (count == 0) {
        m_TroopDetailsGroupMap.Emplace();
        if (OnRefreshTroopDetailsItem) OnRefreshTroopDetailsItem(m_ReinforceID, reinforceShow);
        return 0;
    }
    // Sized to the count so that entry i is the march of member i; the loop below fills every
    // place before the array goes to the core.
    movObjIDArr.assign(count, 0);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        ReinforceMemberSimpleData member;
        SysPluginGuild::GetGuildTeamMemberInfo(reinforceID, i, member.m_UserID, member.m_MovObjID, member.m_Power);
        member.m_ReinforceID = reinforceID;
        member.m_Index = i;
        member.m_ObjID = objID;
        member.m_ObjType = objType;
        member.m_LeaderMoveObjID = leaderMovObjID;
        member.m_ReinforceShow = reinforceShow;
        movObjIDArr[i] = member.m_MovObjID;
        (*m_ReinforceMemberSimpleDataMap)[i] = member;
    }
    SysPluginGuild::GetMapMoveObjArrayInfo(static_cast<int>(count), movObjIDArr,
                                           CoreCallback<&OnGetMapMoveArrayInfoCallback>, reinforceID);
    return static_cast<int>(count);
}

// Gives nothing when the march is unknown or its two lists differ in length, which is not the same
// as an empty list: on nothing, `UpdateReinforceMemberShip` keeps the old ships, while an empty
// list sets the total to 0.
Maybe<std::vector<TroopDetailsShipInfo>> TroopDetailsMgr::ReadTeamShips(int64_t movObjID) {
    const Maybe<MoveObjInfo> march = SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(movObjID);
    if (!march || march->GetMoveObjInfoShipDataIDSize() != march->GetMoveObjInfoShipNumSize()) return std::nullopt;
    std::vector<TroopDetailsShipInfo> ships;
    for (int i = 0; i < march->GetMoveObjInfoShipNumSize(); ++i) {
        const int design = march->GetMoveObjInfoShipDataID(i), count = march->GetMoveObjInfoShipNum(i);
        // Unused places in the march are left out. Designs 5, 0, 7 with counts 10, 3, 0 give a
        // single entry, design 5 with 10 ships.
        if (design != 0 && count >= 1) ships.push_back({design, count});
    }
    return ships;
}

// Second step of a team load. It rebuilds the groups from the stored member records, so without an
// earlier `DetectReinforceInfoMemberData` there is nothing to work on and it returns.
void TroopDetailsMgr::OnGetMapMoveArrayInfoCallback() {
    TroopDetailsMgr& self = Instance();
    if (!self.m_ReinforceMemberSimpleDataMap) return;
    self.m_TroopDetailsGroupMap.Emplace();
    auto& members = *self.m_ReinforceMemberSimpleDataMap;
    // The leader is looked up in a pass of its own because that record may come after others, and
    // each group needs the leader's player id. It stays 0 when no member's march is the leading
    // one.
    int64_t leaderID = 0;
    for (const auto& [index, member] : members) {
        if (member.m_LeaderMoveObjID == member.m_MovObjID) {
            leaderID = member.m_UserID;
            break;
        }
    }
    // Counts only the groups that are kept, so keys have no gaps: if the second of three members
    // is dropped, the third gets key 1. A group key is therefore not the member's index in the
    // team.
    int g = 0;
    for (auto& [index, member] : members) {
        member.m_LeaderID = leaderID;
        const Maybe<MoveObjInfo> march = SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(member.m_MovObjID);
        if (!march) {
            member.Initialize();
            continue;
        }
        TroopDetailsGroup group;
        group.m_ID = member.m_ReinforceID;
        group.m_GroupIndex = g;
        group.m_PlayerID = member.m_UserID;
        group.m_PlayerName = GetGuildMemberName(member.m_UserID);
        group.m_LeaderID = leaderID;
        // Both the player and the march must match, since a player id alone could match more than
        // one march. If player 7 has marches 70 and 71 and 70 leads, only the group of march 70 is
        // marked.
        group.m_IsLeader = leaderID == member.m_UserID && member.m_LeaderMoveObjID == member.m_MovObjID;
        int caps[2] = {0, 0};
        SysPluginGuild::GetMapMoveObjCaptainInfo(march->GetMoveObjInfoMovObjId(), caps[0], caps[1]);
        Captain captains[2];
        bool dropped = false;
        for (int i = 0; i < 2 && !dropped; ++i) {
            // One id above the limit drops the whole member, not just that captain: 1000 is kept,
            // 1001 is not. An id below 1 is simply an empty slot.
            if (caps[i] > kMaxCaptainID)
                dropped = true;
            else if (caps[i] >= 1)
                captains[i] = {caps[i], march->GetMoveObjInfoCaptainLv(i), GetHeroName(caps[i])};
        }
        // The record is reset but stays in the member map, and `g` does not advance, so the next
        // kept member takes this key.
        if (dropped) {
            member.Initialize();
            continue;
        }
        group.m_Hero1ID = captains[0].id;
        group.m_Hero1Lv = captains[0].level;
        group.m_Hero1Name = captains[0].name;
        group.m_Hero2ID = captains[1].id;
        group.m_Hero2Lv = captains[1].level;
        group.m_Hero2Name = captains[1].name;
        group.m_MoveState = march->GetMoveObjInfoMoveState();
        group.m_MoveTime = march->GetMoveObjInfoMoveTime();
        group.m_ExpandItemUseIn = UseIn::MANAGE_REINFORCE;
        group.m_ReinforceShow = member.m_ReinforceShow;
        group.m_ReinforceInfoTimeCtrl = ReinforceInfoTimeCtrl::Make();
        group.m_ReinforceInfoTimeCtrl->SetMoveStateAndTime(group.m_MoveState, group.m_MoveTime);
        group.m_MovObjID = member.m_MovObjID;
        group.m_ObjID = member.m_ObjID;
        group.m_ObjType = member.m_ObjType;
        TroopDetailsUnit& unit = *group.m_TroopDetailsUnit;
        unit.m_GroupIndex = g;
        unit.m_TroopDetailsScene = Scene_::REINFORCE;
        unit.m_ObjType = group.m_ObjType;
        unit.m_ReinforceShow = group.m_ReinforceShow;
        // A member whose ships cannot be read still gets a group, with no ships listed and a count
        // of 0.
        if (const Maybe<std::vector<TroopDetailsShipInfo>> ships = ReadTeamShips(member.m_MovObjID)) {
            *unit.m_TroopDetailsShipInfoList = *ships;
            for (const TroopDetailsShipInfo& ship : *ships) group.m_ShipCount += ship.m_ShipCount;
        }
        (*self.m_TroopDetailsGroupMap)[g] = std::move(group);
        ++g;
    }
    // Both listeners are called after the loop, so they find the full map when they read it. The
    // list is told first, then the progress display.
    if (OnRefreshTroopDetailsItem) OnRefreshTroopDetailsItem(self.m_ReinforceID, self.m_ReinforceShow);
    if (OnRefreshProgressCallback) OnRefreshProgressCallback(self.m_ReinforceID);
}

// The scene set last decides the receiver, and scenes other than these two ignore the notice. For
// a team, the player's own ships are updated after the listener has run, and also when no listener
// is registered.
void TroopDetailsMgr::OnSynRallyOrReinforceMemberShip(int rallyOrReinforceID) {
    switch (Instance().m_TroopDetailsScene) {
        case Scene_::RALLY:
            if (RallyInfoMgr::OnSynRallyMemberShipCallback)
                RallyInfoMgr::OnSynRallyMemberShipCallback(rallyOrReinforceID);
            return;
        case Scene_::REINFORCE:
            if (ReinforceInfoMgr::OnSynReinforceMemberShipCallback)
                ReinforceInfoMgr::OnSynReinforceMemberShipCallback(rallyOrReinforceID);
            ReinforceInfoMgr::Instance().UpdateReinforceMineShip(rallyOrReinforceID);
            return;
        default: return;
    }
}

void TroopDetailsMgr::UpdateReinforceMemberShip(int reinforceID) {
    if (!m_TroopDetailsGroupMap) return;
    for (auto& [key, group] : *m_TroopDetailsGroupMap) {
        // Group keys close up over dropped members, so the group's own march finds its record.
        const Maybe<MoveObjInfo> march = SysPluginGuild::GetMapMoveObjArrayInfoByMovObjId(group.m_MovObjID);
        if (!march || march->GetMoveObjInfoMovObjId() != group.m_MovObjID) continue;
        const Maybe<std::vector<TroopDetailsShipInfo>> ships = ReadTeamShips(group.m_MovObjID);
        // Unreadable ships leave the group with its last known list and total instead of clearing
        // them.
        if (!ships) continue;
        // The unit is replaced, not edited, so one already handed out does not change under its
        // holder. Callers must fetch the unit again to see new ships.
        const auto unit = MakeShared<TroopDetailsUnit>();
        unit->m_GroupIndex = key;
        unit->m_ObjType = group.m_ObjType;
        unit->m_TroopDetailsScene = Scene_::REINFORCE;
        unit->m_ReinforceShow = group.m_ReinforceShow;
        *unit->m_TroopDetailsShipInfoList = *ships;
        group.m_ShipCount = 0;
        for (const TroopDetailsShipInfo& ship : *ships) group.m_ShipCount += ship.m_ShipCount;
        group.m_TroopDetailsUnit = unit;
    }
    // Sent once after all groups are done, even if none of them changed, so that totals read by
    // the listener cover the whole team.
    if (OnRefreshProgressCallback) OnRefreshProgressCallback(reinforceID);
}

// An index that is no longer in the map is ignored. Only the stored state changes; the move time
// stays as it was.
void TroopDetailsMgr::UpdateReinforceMovObjInfo(int groupIndex, int moveState) {
    if (!m_TroopDetailsGroupMap) return;
    if (const auto group = m_TroopDetailsGroupMap->find(groupIndex); group != m_TroopDetailsGroupMap->end())
        group->second.m_MoveState = moveState;
}

// Reading groups

Maybe<TroopDetailsGroup> TroopDetailsMgr::GetTroopDetailsGroupMapByGroupIndex(int groupIndex) const {
    // Returns a copy, so changing its plain fields does not affect the map. Its unit is a shared
    // pointer, though, and still refers to the map's own unit.
    if (!m_TroopDetailsGroupMap) return std::nullopt;
    const auto group = m_TroopDetailsGroupMap->find(groupIndex);
    return group == m_TroopDetailsGroupMap->end() ? Maybe<TroopDetailsGroup>() : group->second;
}

Shared<TroopDetailsUnit> TroopDetailsMgr::GetTroopDetailsUnitByGroupIndex(int groupIndex) const {
    const Maybe<TroopDetailsGroup> group = GetTroopDetailsGroupMapByGroupIndex(groupIndex);
    return group ? group->m_TroopDetailsUnit : nullptr;
}

void TroopDetailsMgr::SetTroopDetailsGroupMapByReinforceID(int reinforceID, const TroopDetailsGroup& group) {
    if (!m_TroopDetailsGroupMap) return;
    if (const auto entry = m_TroopDetailsGroupMap->find(reinforceID); entry != m_TroopDetailsGroupMap->end())
        entry->second = group;
}

// Adds up the totals stored in the groups and does not ask the core, so it is as fresh as the last
// build or update. Without a map the result is 0.
int TroopDetailsMgr::UpdateRallyTotalShipCount() const {
    if (!m_TroopDetailsGroupMap) return 0;
    int ships = 0;
    for (const auto& [key, group] : *m_TroopDetailsGroupMap) ships += group.m_ShipCount;
    return ships;
}

// The sum is the same for a team, because the one current map holds whichever was built last.
int TroopDetailsMgr::UpdateReinforceTotalShipCount() const {
    return UpdateRallyTotalShipCount();
}

// Row data

Shared<UITroopDetailsTapToJoinItem::Data> TroopDetailsMgr::GetTroopDetailsTapToJoinItemData(
    Action<> onClickTapToJoinItemCallback, const Maybe<RallyInfo>& rallyInfo) {
    return MakeShared<UITroopDetailsTapToJoinItem::Data>(
        UITroopDetailsTapToJoinItem::Data{onClickTapToJoinItemCallback, rallyInfo});
}

Shared<UITroopDetailsMsgItem::Data> TroopDetailsMgr::GetTroopDetailsMsgItemData(
    int msgID, TroopDetailsEnums::TroopDetailsMsgItemHeight height) {
    return MakeShared<UITroopDetailsMsgItem::Data>(UITroopDetailsMsgItem::Data{msgID, height});
}

Shared<UITroopDetailsExpandItem::Data> TroopDetailsMgr::GetTroopDetailsExpandItemData(const TroopDetailsGroup& group,
                                                                                      bool isExpand) {
    // Names, numbers and states are a snapshot of the group, so later changes to the map do not
    // reach them. A rally group fills in just the rally time controller and a team group just the
    // reinforcement one.
    const auto data = MakeShared<UITroopDetailsExpandItem::Data>();
    data->m_ID = group.m_ID;
    data->m_GroupIndex = group.m_GroupIndex;
    data->m_PlayerID = group.m_PlayerID;
    data->m_PlayerName = group.m_PlayerName;
    data->m_LeaderID = group.m_LeaderID;
    data->m_IsLeader = group.m_IsLeader;
    data->m_Hero1ID = group.m_Hero1ID;
    data->m_Hero1Lv = group.m_Hero1Lv;
    data->m_Hero1Name = group.m_Hero1Name;
    data->m_Hero2ID = group.m_Hero2ID;
    data->m_Hero2Lv = group.m_Hero2Lv;
    data->m_Hero2Name = group.m_Hero2Name;
    data->m_ShipCount = group.m_ShipCount;
    data->m_ExpandItemUseIn = group.m_ExpandItemUseIn;
    data->m_ReinforceShow = group.m_ReinforceShow;
    data->m_RallyTimeCtrl = group.m_RallyInfoTimeCtrl;
    data->m_ReinforceInfoTimeCtrl = group.m_ReinforceInfoTimeCtrl;
    data->m_MovObjID = group.m_MovObjID;
    data->m_ObjID = group.m_ObjID;
    data->m_ObjType = group.m_ObjType;
    data->m_MoveState = group.m_MoveState;
    data->m_MoveTime = group.m_MoveTime;
    data->m_CreateTime = group.m_CreateTime;
    data->m_IsExpand = isExpand;
    data->m_IsRemove = false;
    // This callback closes the reinforcement window; it does not touch the group map.
    data->m_RefreshTroopDetailsGroupMapCallback = Action<>(&TroopDetailsMgr::UnloadReinforceScene);
    return data;
}

// Ship updates put a new unit in the group, so row data made here keeps the earlier ships until it
// is made again from the new unit.
Shared<UITroopDetailsSubItem::Data> TroopDetailsMgr::GetTroopDetailsSubItemData(const TroopDetailsUnit& unit) {
    return MakeShared<UITroopDetailsSubItem::Data>(
        UITroopDetailsSubItem::Data{unit.m_GroupIndex, unit.m_ObjType, unit.m_TroopDetailsScene, unit.m_ReinforceShow,
                                    unit.m_TroopDetailsShipInfoList, unit.m_TroopDetailsSubItemHeight});
}

void TroopDetailsMgr::UnloadReinforceScene() {
    // Does nothing while no flow manager exists.
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::ReinforceInfo);
}
