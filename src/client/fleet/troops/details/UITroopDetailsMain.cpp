/*
 * Builds the list of troops for a rally, a member under rally attack or a reinforcement team as
 * two parallel vectors, row data and pool ids, and hands them to a recycling scroll view. Starting
 * a rally or a team loads the member groups and begins a one-second poll; the groups are then
 * turned into head rows, member rows and ship rows. When a member row reports a change, its state
 * is copied back into the open-row map and the groups, and the whole list is built again from
 * them. The groups and the open-row map therefore carry what must survive a rebuild, while the
 * rows themselves are thrown away.
 */
#include "client/fleet/troops/details/UITroopDetailsMain.h"

#include <algorithm>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Unsent.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UITroopDetailsMain);

namespace {

using engine::Tween;
using engine::Tweens;
using Show = ReinforceInfoEnums::ReinforceShow;
using Scene_ = TroopDetailsEnums::TroopDetailsScene;
using MsgHeight = TroopDetailsEnums::TroopDetailsMsgItemHeight;
using SubHeight = TroopDetailsEnums::TroopDetailsSubItemHeight;

/// In the order of the pools.
constexpr std::string_view kRowPaths[] = {
    "UI/TroopDetails/TroopDetailsTapToJoinItem", "UI/TroopDetails/TroopDetailsMsgItem1",
    "UI/TroopDetails/TroopDetailsMsgItem2",      "UI/TroopDetails/TroopDetailsExpandItem",
    "UI/TroopDetails/TroopDetailsSubItem1",      "UI/TroopDetails/TroopDetailsSubItem2",
    "UI/TroopDetails/TroopDetailsSubItem3",      "UI/TroopDetails/TroopDetailsSubItem4",
    "UI/TroopDetails/TroopDetailsSubItem5"};

constexpr TextId kJoinOrLeave{201030004};
constexpr TextId kTeamFull{201030005};
constexpr TextId kNobodyThere{201030008};
constexpr int kRallyWaiting = 201020014;
constexpr int kRallyFull = 201020026;
constexpr float kPoolRange = 2.0f;
constexpr int kShipsPerLine = 4;

}  // namespace

// The order matters: the row templates must be loaded before the scroll view registers them as
// pools, and the pool ids from that step are what the rows are later filed under.
void UITroopDetailsMain::SetUp() {
    InitTroopDetails();
    InitInfiniteScrollView();
    InitRegister();
}

std::array<Ref<Node>*, UITroopDetailsMain::POOL_COUNT> UITroopDetailsMain::Prefabs() {
    return {&m_TroopDetailsTapToJoinItemPrefabObj, &m_TroopDetailsMsgItem1PrefabObj, &m_TroopDetailsMsgItem2PrefabObj,
            &m_TroopDetailsExpandItemPrefabObj,    &m_TroopDetailsSubItem1PrefabObj, &m_TroopDetailsSubItem2PrefabObj,
            &m_TroopDetailsSubItem3PrefabObj,      &m_TroopDetailsSubItem4PrefabObj, &m_TroopDetailsSubItem5PrefabObj};
}

// Has to stay in the order of `Pool`, like `Prefabs` and `kRowPaths`: one index picks the path,
// the template and the id, so a swapped entry would draw rows with the wrong template.
std::array<int*, UITroopDetailsMain::POOL_COUNT> UITroopDetailsMain::PoolIDs() {
    return {&m_TapToJoinItemPoolID, &m_MsgItem1PoolID, &m_MsgItem2PoolID, &m_ExpandItemPoolID, &m_SubItem1PoolID,
            &m_SubItem2PoolID,      &m_SubItem3PoolID, &m_SubItem4PoolID, &m_SubItem5PoolID};
}

int UITroopDetailsMain::PoolID(int pool) {
    return *PoolIDs().at(pool);
}

void UITroopDetailsMain::InitTroopDetails() {
    m_DataList.clear();
    m_PoolIDList.clear();
    m_ExpandStatusMap.clear();
    for (int pool = 0; pool < POOL_COUNT; ++pool) *Prefabs().at(pool) = LoadPart(kRowPaths[pool]);
    // The hint is optional in the layout. Without it both references stay empty, and the
    // reinforcement head rows skip the hint.
    if (Find("Hint")) {
        m_HintObj = Find("Hint");
        m_HintLabel = Find<ui::Label>("Hint/HintLabel");
    }
}

void UITroopDetailsMain::InitInfiniteScrollView() {
    m_InfiniteScrollView = Find<InfiniteScrollView2>("InfiniteScrollView2");
    // Without a scroll view the pool ids all stay 0 and nothing is drawn, which is why the later
    // uses of the view test it again.
    if (!m_InfiniteScrollView) return;
    m_InfiniteScrollView->RegisterOnRequestAllDataChange({this, &UITroopDetailsMain::OnRequestAllDataChange});
    m_InfiniteScrollView->SetUp();
    m_InfiniteScrollView->poolRange = kPoolRange;
    m_InfiniteScrollView->ClearPrefabObjs();
    for (int pool = 0; pool < POOL_COUNT; ++pool)
        *PoolIDs().at(pool) = m_InfiniteScrollView->RegistPrefabPool(*Prefabs().at(pool));
}

// Both actions are ownerless and capture nothing: they pass the id on to the `TroopDetailsMgr`
// singleton and do not touch this component.
void UITroopDetailsMain::InitRegister() {
    ReinforceInfoMgr::RegisterOnSynReinforceMemberShipCallback(
        Action<int>::Ownerless([](int id) { TroopDetailsMgr::Instance().UpdateReinforceMemberShip(id); }));
    RallyInfoMgr::RegisterOnSynRallyMemberShipCallback(
        Action<int>::Ownerless([](int id) { TroopDetailsMgr::Instance().UpdateRallyMemberShip(id); }));
}

// Must be called before `DetectReinforceInfo`, since this action is how the loaded team comes back
// and gets its rows.
void UITroopDetailsMain::RegisterSetUpReinforceInfoTroopDetails() {
    TroopDetailsMgr::RegisterOnRefreshTroopDetailsItem({this, &UITroopDetailsMain::SetUpReinforceInfoTroopDetails});
}

// Static, so it can be given as a plain core callback. It files the answered lord's `LoadId` under
// the user id in a map shared through `RallyInfoMgr`, and leaves the map alone when there is no
// answer to read.
void UITroopDetailsMain::OnRespQueryLordDetail() {
    if (const Maybe<QueryLordDetailInfo> lord = SysPluginLord::GetQueryLordDetailInfo())
        RallyInfoMgr::m_PlayerLordIDMap[lord->UserId] = lord->LoadId;
}

// Sends one query per group without waiting, so the rows are built before the answers need to be
// in.
void UITroopDetailsMain::QueryLordDetails() {
    if (!m_TroopDetailsGroupMap) return;
    for (const auto& [key, group] : *m_TroopDetailsGroupMap)
        Unawaited(
            SysPluginLord::QueryLordDetail(group.m_PlayerID, CoreCallback<&UITroopDetailsMain::OnRespQueryLordDetail>));
}

// Starting

void UITroopDetailsMain::DetectRallyInfo(int rallyID) {
    // Loads the groups that `SetUpRallyInfoTroopDetails` then builds rows from, so this has to run
    // first. If no groups come back, that build returns early and leaves the list as it was.
    TroopDetailsMgr& details = TroopDetailsMgr::Instance();
    m_TroopDetailsGroupMap = details.GetRallyInfoTroopDetailsGroupMap(rallyID);
    QueryLordDetails();
    details.SetCurrIsRallyOrReinforce(Scene_::RALLY);
    details.RegistRallyAndSupportMemberShip();
    // Ends the poll of an earlier call first, so that starting a second rally does not leave two
    // polls running under the same id.
    Tweens::Kill(kRallySyncID);
    Tween::Every(1, Action<>::Ownerless([rallyID] { TroopDetailsMgr::SynRallyMemberShip(rallyID); })).Id(kRallySyncID);
}

void UITroopDetailsMain::SetUpRallyInfoTroopDetails(int rallyID) {
    m_RallyID = rallyID;
    GenerateSubItems();
}

void UITroopDetailsMain::DetectReinforceInfo(int reinforceID, ReinforceShow reinforceShow, int64_t objID,
                                             uint8_t objType, int64_t leaderMovObjID) {
    // The target is stored before the load because `LoadTeam` takes no arguments and reads it all
    // from these fields, also when the poll calls it again later.
    m_TargetObjID = objID;
    m_TargetObjType = objType;
    m_LeaderMovObjID = leaderMovObjID;
    m_ReinforceID = reinforceID;
    m_ReinforceShow = reinforceShow;
    LoadTeam();
    Tweens::Kill(kReinforceSyncID);
    Tween::Every(1, {this, &UITroopDetailsMain::SyncTeam}).Id(kReinforceSyncID);
}

// Asks for the team's member data and notes how many members it covered. The march ids in
// `m_MovObjIDs` come from this call and are what `SyncTeam` sends afterwards. The rows are not
// built here but in `SetUpReinforceInfoTroopDetails`.
void UITroopDetailsMain::LoadTeam() {
    TroopDetailsMgr& details = TroopDetailsMgr::Instance();
    m_LoadedMemberCount = details.DetectReinforceInfoMemberData(m_ReinforceID, m_ReinforceShow, m_TargetObjID,
                                                                m_TargetObjType, m_LeaderMovObjID, m_MovObjIDs);
    details.SetCurrIsRallyOrReinforce(Scene_::REINFORCE);
    details.RegistRallyAndSupportMemberShip();
}

void UITroopDetailsMain::SyncTeam() {
    // A member who has come or gone since the load changes the rows, not just their ships: load the team again.
    uint32_t members = 0;
    SysPluginGuild::GetGuildTeamMemberCount(m_ReinforceID, members);
    // With 3 members loaded and 4 counted now, this tick reloads the team and asks for no ships;
    // the next tick compares against the new count.
    if (static_cast<int>(members) != m_LoadedMemberCount) return LoadTeam();
    if (!m_MovObjIDs.empty())
        TroopDetailsMgr::SynSupportMemberShip(m_ReinforceID, static_cast<int>(m_MovObjIDs.size()), m_MovObjIDs);
}

// Runs as the action registered with `TroopDetailsMgr`, after the first load and again after a
// reload. It replaces the groups, and `GenerateSubItems` then closes any row the player had open.
void UITroopDetailsMain::SetUpReinforceInfoTroopDetails(int reinforceID, ReinforceShow reinforceShow) {
    m_ReinforceID = reinforceID;
    m_ReinforceShow = reinforceShow;
    m_TroopDetailsGroupMap = TroopDetailsMgr::Instance().GetTroopDetailsGroupMap();
    QueryLordDetails();
    GenerateSubItems();
}

// Stops the polls and the pending recheck by id, whichever scene started them. Enabling the
// component again does not restart them; that takes another `DetectRallyInfo` or
// `DetectReinforceInfo`.
void UITroopDetailsMain::OnDisabled() {
    Tweens::Kill(kRallySyncID);
    Tweens::Kill(kReinforceSyncID);
    Tweens::Kill(kRallyRecheckID);
}

// Rows

void UITroopDetailsMain::Clear() {
    m_DataList.clear();
    m_PoolIDList.clear();
    if (m_InfiniteScrollView) m_InfiniteScrollView->Clear();
}

// The way rows get into the list: entry i of the data is drawn from the pool at entry i of the
// ids, so both vectors must grow together.
void UITroopDetailsMain::Add(std::any data, int pool) {
    m_DataList.push_back(std::move(data));
    m_PoolIDList.push_back(PoolID(pool));
}

void UITroopDetailsMain::RemoveTapToJoinItem(const std::any&) {
    const auto first = std::ranges::find(m_PoolIDList, PoolID(TAP_TO_JOIN));
    if (first == m_PoolIDList.end()) return;
    m_DataList.erase(m_DataList.begin() + (first - m_PoolIDList.begin()));
    m_PoolIDList.erase(first);
}

void UITroopDetailsMain::AddTapToJoinItem(std::any data) {
    Add(std::move(data), TAP_TO_JOIN);
}

void UITroopDetailsMain::AddMsgItem(std::any data, MsgHeight height) {
    Add(std::move(data), height == MsgHeight::HEIGHT_1 ? MSG_1 : MSG_2);
}

void UITroopDetailsMain::AddExpandItem(std::any data) {
    Add(std::move(data), EXPAND);
}

void UITroopDetailsMain::AddSubItem(std::any data, SubHeight height) {
    // The height is used as an offset from `SUB_1`, so the heights must start at 0 and follow the
    // order of the `SUB_` pools.
    Add(std::move(data), SUB_1 + static_cast<int>(height));
}

void UITroopDetailsMain::DetectReinforceMsgItem() {
    m_IsShowReinforceMsg = true;
    AddMsgItem(TroopDetailsMgr::GetTroopDetailsMsgItemData(kJoinOrLeave, MsgHeight::HEIGHT_1), MsgHeight::HEIGHT_1);
}

void UITroopDetailsMain::ShowInList(int startIndex) {
    if (!m_InfiniteScrollView) return;
    // An empty list gives 0 here, not -1, which keeps the clamp's bounds in order. With 7 entries
    // and a start of 9, the list starts at entry 6.
    const int last = std::max(static_cast<int>(m_DataList.size()) - 1, 0);
    m_InfiniteScrollView->InitDataList(m_DataList, std::clamp(startIndex, 0, last), m_PoolIDList);
}

// A fresh start for newly loaded groups: each member row begins closed. Rebuilds that should keep
// rows open call `GenerateTroopDetailsGroup` directly instead.
void UITroopDetailsMain::GenerateSubItems() {
    if (!m_TroopDetailsGroupMap) return;
    Clear();
    m_IsExpandStatus = true;
    m_OpenedIndex = -1;
    m_ExpandStatusMap.clear();
    for (const auto& [key, group] : *m_TroopDetailsGroupMap) m_ExpandStatusMap[key] = false;
    GenerateTroopDetailsGroup();
    ShowInList(m_InfiniteScrollView ? m_InfiniteScrollView->GetCursorIndex() : 0);
}

// Appends to the list without clearing it, so callers run `Clear` first and `ShowInList`
// afterwards. Head rows come first; when they are left out for lack of a join action, the member
// rows still follow.
void UITroopDetailsMain::GenerateTroopDetailsGroup() {
    if (!m_TroopDetailsGroupMap) return;
    switch (m_CurrTroopDetailsScene) {
        case Scene_::RALLY: AddRallyHeadRows(); break;
        case Scene_::REINFORCE: AddReinforceHeadRows(); break;
        case Scene_::BE_RALLY: AddBeRallyHeadRows(); break;
        case Scene_::NULL_: break;
    }
    // Keys can have gaps where the core had no record: walk them in order.
    for (const auto& [key, group] : *m_TroopDetailsGroupMap) {
        // A removed member stays in the map and is only passed over, so the keys of the others,
        // which the open-row map shares, do not shift.
        if (group.m_IsRemove) continue;
        const auto open = m_ExpandStatusMap.find(key);
        const bool isOpen = open != m_ExpandStatusMap.end() && open->second;
        AddExpandItem(TroopDetailsMgr::GetTroopDetailsExpandItemData(group, isOpen));
        TroopDetailsUnit& unit = *group.m_TroopDetailsUnit;
        if (!isOpen || !unit.m_TroopDetailsShipInfoList) continue;
        // Four ships fill a line, and the result counts from 0: 4 ships give (4 - 1) / 4 = 0, and
        // 5 give 1, the second height. An empty ship list keeps the height the unit already had.
        if (const int ships = static_cast<int>(unit.m_TroopDetailsShipInfoList->size()); ships > 0) {
            // The ship rows end at five lines; a longer list grows the last of them.
            const int lines = std::min((ships - 1) / kShipsPerLine, static_cast<int>(SubHeight::HEIGHT_5));
            unit.m_TroopDetailsSubItemHeight = static_cast<SubHeight>(lines);
        }
        AddSubItem(TroopDetailsMgr::GetTroopDetailsSubItemData(unit), unit.m_TroopDetailsSubItemHeight);
    }
}

void UITroopDetailsMain::AddRallyHeadRows() {
    if (!OnClickJoinRallyCallback) return;
    m_SelectRallyInfo = RallyInfoMgr::GetRallyInfo(m_RallyID);
    if (!m_SelectRallyInfo) return;
    m_RallyMemberCount = SysPluginGuild::GetRallyMemberCount(m_RallyID);
    if (m_RallyMemberCount <= 0) return;
    // Joining is offered only to a viewer who neither leads nor has joined, while the rally has
    // room and is not in its wait time. The message below needs a full or waiting rally, so the
    // two rows never appear together; waiting wins over full.
    m_IsRallyCreator = RallyInfoMgr::IsRallyCreator(m_RallyID);
    m_IsRallyJoiner = TroopDetailsMgr::IsMineJoinRally(m_TroopDetailsGroupMap);
    m_IsRallyFull = RallyInfoMgr::IsRallyFull(m_RallyID);
    m_IsRallyInWaitTime = RallyInfoMgr::IsRallyInWaitTime(m_RallyID);
    if (!m_IsRallyCreator && !m_IsRallyJoiner && !m_IsRallyFull && !m_IsRallyInWaitTime)
        AddTapToJoinItem(
            TroopDetailsMgr::GetTroopDetailsTapToJoinItemData(OnClickJoinRallyCallback, m_SelectRallyInfo));
    // One more build on the next frame brings rows whose rally changed in between up to date.
    Tweens::Kill(kRallyRecheckID);
    Tween::Every(0, {this, &UITroopDetailsMain::RecheckRally}).Id(kRallyRecheckID);
    const int message = m_IsRallyInWaitTime ? kRallyWaiting : m_IsRallyFull ? kRallyFull : 0;
    if (message != 0)
        AddMsgItem(TroopDetailsMgr::GetTroopDetailsMsgItemData(message, MsgHeight::HEIGHT_1), MsgHeight::HEIGHT_1);
}

// Runs once per build. The build inside it schedules this recheck again through
// `AddRallyHeadRows`, so the kill must come last; killing earlier would let it rebuild the list on
// every frame.
void UITroopDetailsMain::RecheckRally() {
    Clear();
    GenerateTroopDetailsGroup();
    ShowInList(m_InfiniteScrollView ? m_InfiniteScrollView->GetCursorIndex() : 0);
    // The build again undid the glide to a row just opened.
    RevealOpened();
    m_OpenedIndex = -1;
    Tweens::Kill(kRallyRecheckID);
}

// Decides between the team-full message, the join row and neither, then sets the hint for a team
// without members.
void UITroopDetailsMain::AddReinforceHeadRows() {
    if (!OnClickJoinReinforceCallback) return;
    ReinforceInfoMgr& reinforcements = ReinforceInfoMgr::Instance();
    uint32_t members = 0;
    SysPluginGuild::GetGuildTeamMemberCount(m_ReinforceID, members);
    m_ReinforceMemberCount = static_cast<int>(members);
    std::vector<int64_t> marches;
    m_IsReinforceJoiner = reinforcements.IsMineJoinReinforce(m_ReinforceID, false, m_TargetObjID, m_TargetObjType,
                                                             m_LeaderMovObjID, marches);
    m_IsReinforceJoinMoreTimes = reinforcements.IsMineJoinMoreTimesReinforce(m_ReinforceID);
    const auto message = [this](TextId text) {
        AddMsgItem(TroopDetailsMgr::GetTroopDetailsMsgItemData(text, MsgHeight::HEIGHT_1), MsgHeight::HEIGHT_1);
    };
    const auto tapToJoin = [this] {
        AddTapToJoinItem(TroopDetailsMgr::GetTroopDetailsTapToJoinItemData(OnClickJoinReinforceCallback, std::nullopt));
    };
    // For these two kinds the full message is shown to members as well. For the others, a viewer
    // who has joined and may not join again gets neither row, and the join row appears for
    // `NORMAL` only.
    if (m_ReinforceShow == Show::CONSTRUCT || m_ReinforceShow == Show::MINING) {
        if (ReinforceInfoMgr::IsFullReinforce(m_ReinforceID))
            message(kTeamFull);
        else if (!reinforcements.IsMineJoinReinforce(m_ReinforceID, m_TargetObjID, m_TargetObjType))
            tapToJoin();
    } else if (!m_IsReinforceJoiner || m_IsReinforceJoinMoreTimes) {
        if (ReinforceInfoMgr::IsFullReinforce(m_ReinforceID))
            message(kTeamFull);
        else if (m_ReinforceShow == Show::NORMAL)
            tapToJoin();
    }
    if (!m_HintObj || !m_HintLabel) return;
    const bool empty = m_ReinforceMemberCount < 1;
    m_HintLabel->SetText(empty ? Format::GetTextData(kNobodyThere) : std::string());
    m_HintObj->SetActive(empty);
}

// Fullness is tested first, so the message is shown even to someone who has joined. Otherwise the
// join row is kept from those already in and from the player under attack.
void UITroopDetailsMain::AddBeRallyHeadRows() {
    if (!OnClickJoinReinforceCallback) return;
    m_ReinforceMemberCount = SysPluginGuild::GetMapMoveObjArrayInfoCount();
    std::vector<int64_t> marches;
    m_IsReinforceJoiner = ReinforceInfoMgr::Instance().IsMineJoinReinforce(m_ReinforceID, false, m_TargetObjID,
                                                                           m_TargetObjType, m_LeaderMovObjID, marches);
    if (ReinforceInfoMgr::IsFullReinforce(m_ReinforceID)) {
        AddMsgItem(TroopDetailsMgr::GetTroopDetailsMsgItemData(kJoinOrLeave, MsgHeight::HEIGHT_1), MsgHeight::HEIGHT_1);
        return;
    }
    if (m_IsReinforceJoiner) return;
    m_IsBeRallyPlayer = RallyInfoMgr::IsBeRallyPlayer(m_TargetObjID);
    if (!m_IsBeRallyPlayer)
        AddTapToJoinItem(TroopDetailsMgr::GetTroopDetailsTapToJoinItemData(OnClickJoinReinforceCallback, std::nullopt));
}

// Called by the list when a row asks for a rebuild. `data` is held by value, so the row's record
// outlives the `Clear` below.
void UITroopDetailsMain::OnRequestAllDataChange(std::any data, int dataIndex) {
    if (dataIndex >= 0 && dataIndex < std::ssize(m_PoolIDList) && m_PoolIDList.at(dataIndex) == PoolID(EXPAND)) {
        const auto row = std::any_cast<Shared<UITroopDetailsExpandItem::Data>>(data);
        m_ExpandStatusMap[row->m_GroupIndex] = row->m_IsExpand;
        // The row changed its own record; the groups keep what the list shows.
        if (m_TroopDetailsGroupMap) {
            // Looked up with find, so that a row whose group has gone does not create an empty
            // one. A row marked as removed here is left out of the build that follows.
            if (const auto group = m_TroopDetailsGroupMap->find(row->m_GroupIndex);
                group != m_TroopDetailsGroupMap->end()) {
                group->second.m_IsRemove = row->m_IsRemove;
                group->second.m_IsLeader = row->m_IsLeader;
                group->second.m_MoveState = row->m_MoveState;
            }
        }
    }
    // A row opened at the list's foot would unfold out of sight.
    const bool opened = dataIndex >= 0 && dataIndex < std::ssize(m_PoolIDList) &&
                        m_PoolIDList.at(dataIndex) == PoolID(EXPAND) &&
                        std::any_cast<Shared<UITroopDetailsExpandItem::Data>>(data)->m_IsExpand;
    Clear();
    GenerateTroopDetailsGroup();
    ShowInList(dataIndex);
    // The ship row directly follows its member row: opening entry 3 makes entry 4 the one to
    // reveal. The index is kept so the rally recheck can reveal it again.
    m_OpenedIndex = opened ? dataIndex + 1 : -1;
    RevealOpened();
}

void UITroopDetailsMain::RevealOpened() {
    if (m_OpenedIndex < 0 || !m_InfiniteScrollView) return;
    // If the next entry is another member row, the opened member got no ship row and there is
    // nothing to scroll to.
    if (m_OpenedIndex < std::ssize(m_PoolIDList) && m_PoolIDList.at(m_OpenedIndex) != PoolID(EXPAND))
        m_InfiniteScrollView->Reveal(m_OpenedIndex);
}
