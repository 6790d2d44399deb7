/*
 * Builds two list pages of the guild: its members under headers that fold, and the marches
 * carrying resources that guild members have sent to the player. Both pages fill a data list and a
 * list of pool ids in step, so that each entry is drawn with the row prefab registered for it in
 * SetUp. PageEnter takes the guild callbacks, shows the page and rebuilds its list; PageLeave
 * gives them up and hides it. Rows ask for a rebuild through RequestAllDataChange, a header when
 * it is flipped and a transport when its time is up.
 */
#include "client/guild/features/UI_Guild_Help_TransportPage.h"

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/guild/SyspluginChat.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/views/GuildTexts.h"
#include "client/hud/MainUIMgr.h"
#include "client/lord/LordInfoMgr.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "client/ui/widgets/portraits/PlayerAvatar.h"
#include "client/ui/widgets/portraits/PlayerInfo.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Checked.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

REGISTER_COMPONENT(UI_Guild_Help_TransportPage);
REGISTER_COMPONENT(UI_Guild_Help_AssisitancePage);
REGISTER_COMPONENT(GuildAssisitanceItem);
REGISTER_COMPONENT(UI_Guild_Defence_MembersPage);

namespace {

constexpr TextId kLeader{208101001}, kNoTransport{900316}, kCell{100001002};
constexpr Color kLeaderColour{233 / 255.f, 1, 1, 1};
constexpr int kProfileDepth = 10000;
// Compared with a march's res_type in GuildAssisitanceItem, where kIron fills the mineral label
// and kGold the energy label.
constexpr int kIron = 2, kGold = 3, kDarkMatter = 4;

GuildMemberItemData MemberRow(const GuildMemberInfo& member) {
    GuildMemberItemData row;
    row.guildMemberInfo = member;
    row.btnType = GuildMemberItemData::TRANSPORT;
    // The player's own row shows no button, as nobody sends a transport to themselves.
    row.showBtn = member.player_id != SysPluginPlayer::GetUserID();
    return row;
}

}  // namespace

// The transport page

void UI_Guild_Help_TransportPage::SetUp() {
    const Ref<Node> header = LoadPart(kHeaderPath);
    const Ref<Node> member = LoadPart(kMemberPath);
    memberInfoScrollView_ = Child<InfiniteScrollView2>("MemberInfoScrollView");
    memberInfoScrollView_->RegisterOnRequestAllDataChange(
        {this, &UI_Guild_Help_TransportPage::OnRequestAllDataChange_});
    memberInfoScrollView_->SetUp();
    // The two ids tag the entries later on, and OnRequestAllDataChange_ compares against them to
    // tell a header from a member.
    guildExpandItemPoolID_ = memberInfoScrollView_->RegistPrefabPool(header);
    guildMemberItemPoolID_ = memberInfoScrollView_->RegistPrefabPool(member);
    GetNode()->SetActive(false);
}

void UI_Guild_Help_TransportPage::PageEnter() {
    // The page holds these callbacks only while it is shown; PageLeave has to name the same object
    // and method pairs to give them up.
    GuildManager::RegisterOnRecvMemberQuitGuild({this, &UI_Guild_Help_TransportPage::OnRecvMemberQuitGuild_});
    GuildManager::RegisterOnGuildAssignChiefResp({this, &UI_Guild_Help_TransportPage::OnGuildAssignChiefResp_});
    GetNode()->SetActive(true);
    GenerateGuildMemberItems_();
}

void UI_Guild_Help_TransportPage::PageLeave() {
    // Only its own: another page may hold the slots by now.
    GuildManager::UnRegisterOnRecvMemberQuitGuild({this, &UI_Guild_Help_TransportPage::OnRecvMemberQuitGuild_});
    GuildManager::UnRegisterOnGuildAssignChiefResp({this, &UI_Guild_Help_TransportPage::OnGuildAssignChiefResp_});
    GetNode()->SetActive(false);
}

void UI_Guild_Help_TransportPage::Clear_() {
    // An entry and its pool id share an index, so the two lists are emptied together.
    dataList_.clear();
    poolIDList_.clear();
    memberInfoScrollView_->Clear();
}

// The full rebuild on entering the page opens all groups, so what was folded on an earlier visit
// is forgotten. A tap on a header goes through OnRequestAllDataChange_ instead, which keeps the
// other groups' states.
void UI_Guild_Help_TransportPage::GenerateGuildMemberItems_() {
    Clear_();
    GuildManager::RecvArmyGroupInfo();
    leaderExpandStatus_ = true;
    armyExpandStatusMap_.clear();
    for (const auto& [index, group] : GuildManager::data.armyGroupInfoMap) armyExpandStatusMap_[index] = true;
    GenerateLeaderGroup_();
    GenerateArmyGroups_();
    Fill();
}

void UI_Guild_Help_TransportPage::GenerateLeaderGroup_() {
    AddExpandItem_(GetLeaderExpandItemData_());
    // The header above is added in any case; only the member row depends on the group being open
    // and a leader being known.
    if (!leaderExpandStatus_ || !GuildManager::data.leaderInfo) return;
    AddMemberItem_(GetLeaderMemberItemData_());
}

void UI_Guild_Help_TransportPage::GenerateArmyGroups_() {
    // Sorting the groups into slots by index makes the headers come out in that order, however the
    // map is walked: index 3 goes to slot 2. An index below 1 or above kGroupSlots gets no rows.
    std::array<const ArmyGroup*, kGroupSlots> slots{};
    for (const auto& [index, group] : GuildManager::data.armyGroupInfoMap) {
        if (index >= 1 && index <= kGroupSlots) slots.at(index - 1) = &group;
    }
    for (const ArmyGroup* group : slots) {
        if (!group) continue;
        // An index the status map does not hold yet is added as false, so such a group comes out
        // folded.
        const bool expanded = armyExpandStatusMap_[group->armyGroupIndex];
        AddExpandItem_(GetArmyExpandItemData_(*group, expanded));
        if (!expanded) continue;
        // The chief is kept apart from the member list and goes directly under the header.
        if (group->chiefMemberInfo) AddMemberItem_(GetMemberItemData_(*group->chiefMemberInfo));
        for (const GuildMemberInfo& member : group->guildMemberInfoList) AddMemberItem_(GetMemberItemData_(member));
    }
}

ArmyExpandItem::Data UI_Guild_Help_TransportPage::GetLeaderExpandItemData_() const {
    ArmyExpandItem::Data header;
    // ICON marks the leader's header; the tap handler goes by it to choose leaderExpandStatus_
    // over the map of groups.
    header.titleType = ArmyExpandItem::ICON;
    header.titleSpriteName = "icon_master_s";
    header.titleSpriteColor = kLeaderColour;
    header.titleText = Format::GetTextData(kLeader);
    header.isExpand = leaderExpandStatus_;
    return header;
}

GuildMemberItemData UI_Guild_Help_TransportPage::GetLeaderMemberItemData_() {
    return GuildManager::data.leaderInfo ? GetMemberItemData_(*GuildManager::data.leaderInfo) : GuildMemberItemData{};
}

ArmyExpandItem::Data UI_Guild_Help_TransportPage::GetArmyExpandItemData_(const ArmyGroup& armyGroup, bool isExpand) {
    ArmyExpandItem::Data header;
    header.titleType = ArmyExpandItem::INDEX;
    // Comes back with a tap on the header as the key into armyExpandStatusMap_.
    header.titleIndex = armyGroup.armyGroupIndex;
    header.titleText = armyGroup.armyGroupTitle;
    header.isExpand = isExpand;
    return header;
}

GuildMemberItemData UI_Guild_Help_TransportPage::GetMemberItemData_(const GuildMemberInfo& guildMemberInfo) {
    return MemberRow(guildMemberInfo);
}

void UI_Guild_Help_TransportPage::AddExpandItem_(const ArmyExpandItem::Data& data) {
    // Headers go in as a Shared, while member rows go in by value. OnRequestAllDataChange_ casts
    // to exactly this type and ignores an entry that holds another.
    dataList_.emplace_back(MakeShared<ArmyExpandItem::Data>(data));
    poolIDList_.push_back(guildExpandItemPoolID_);
}

void UI_Guild_Help_TransportPage::AddMemberItem_(GuildMemberItemData data) {
    dataList_.emplace_back(std::move(data));
    poolIDList_.push_back(guildMemberItemPoolID_);
}

void UI_Guild_Help_TransportPage::Fill() {
    memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
}

void UI_Guild_Help_TransportPage::OnRequestAllDataChange_(std::any entry, int index) {
    // Tested before the index is used on the pool ids; requests from member rows end at the next
    // line, so only headers lead to a rebuild.
    if (index < 0 || index >= static_cast<int>(poolIDList_.size())) return;
    if (poolIDList_.at(index) != guildExpandItemPoolID_) return;
    // The header row flips its own entry, which the list shares with it.
    const auto* shared = std::any_cast<Shared<ArmyExpandItem::Data>>(&entry);
    if (!shared) return;
    const ArmyExpandItem::Data& header = **shared;
    if (header.titleType != ArmyExpandItem::ICON) {
        // The flag has to be saved before the rebuild below, which makes new headers from the
        // saved flags and not from the old entries.
        armyExpandStatusMap_[header.titleIndex] = header.isExpand;
    } else {
        leaderExpandStatus_ = header.isExpand;
    }
    Clear_();
    GenerateLeaderGroup_();
    GenerateArmyGroups_();
    Fill();
}

// The assistance page

void UI_Guild_Help_AssisitancePage::SetUp() {
    const Ref<Node> row = LoadPart(kRowPath);
    memberInfoScrollView_ = Child<InfiniteScrollView2>("MemberInfoScrollView");
    memberInfoScrollView_->RegisterOnRequestAllDataChange(
        {this, &UI_Guild_Help_AssisitancePage::OnRequestAllDataChange_});
    memberInfoScrollView_->SetUp();
    guildAssisitanceItemPoolID_ = memberInfoScrollView_->RegistPrefabPool(row);
    _nullClew = Child("Notice");
    SetTextAt(_nullClew, "Label", Format::GetTextData(kNoTransport));
    GetNode()->SetActive(false);
}

void UI_Guild_Help_AssisitancePage::PageEnter() {
    GuildManager::RegisterOnRecvMemberQuitGuild({this, &UI_Guild_Help_AssisitancePage::OnRecvMemberQuitGuild_});
    GuildManager::RegisterOnGuildAssignChiefResp({this, &UI_Guild_Help_AssisitancePage::OnGuildAssignChiefResp_});
    GetNode()->SetActive(true);
    GenerateGuildMemberItems_();
}

void UI_Guild_Help_AssisitancePage::PageLeave() {
    // Only its own: another page may hold the slots by now.
    GuildManager::UnRegisterOnRecvMemberQuitGuild({this, &UI_Guild_Help_AssisitancePage::OnRecvMemberQuitGuild_});
    GuildManager::UnRegisterOnGuildAssignChiefResp({this, &UI_Guild_Help_AssisitancePage::OnGuildAssignChiefResp_});
    // Drops a Refresh still waiting from OnRequestAllDataChange_, which would otherwise run after
    // the page is hidden.
    CancelAllCalls();
    GetNode()->SetActive(false);
}

void UI_Guild_Help_AssisitancePage::Clear_() {
    dataList_.clear();
    poolIDList_.clear();
    memberInfoScrollView_->Clear();
}

bool UI_Guild_Help_AssisitancePage::IsTransport(const MapPlayerAttackByInfo& march) {
    // A march counts as a transport as soon as one of its amounts is not 0, so one that carries
    // nothing is left out of the page.
    return std::ranges::any_of(march.res_value, [](uint32_t amount) { return amount != 0; });
}

// Looks for the player as the leader first, then in each group as its chief and among its members,
// and returns the first match. An id found nowhere gives an empty result.
Maybe<GuildMemberInfo> UI_Guild_Help_AssisitancePage::GenerateArmyGroups_(int64_t playerID) {
    const GuildManagerData& data = GuildManager::data;
    if (data.leaderInfo && data.leaderInfo->player_id == playerID) return data.leaderInfo;
    for (const auto& [index, group] : data.armyGroupInfoMap) {
        if (group.chiefMemberInfo && group.chiefMemberInfo->player_id == playerID) return group.chiefMemberInfo;
        for (const GuildMemberInfo& member : group.guildMemberInfoList) {
            if (member.player_id == playerID) return member;
        }
    }
    return {};
}

void UI_Guild_Help_AssisitancePage::GetAssisitancePlayerInfoList() {
    const int count = SysPluginGalaxy::GetAttackPlayerByInfoCount();
    for (int i = 0; i < count; ++i) {
        const Maybe<MapPlayerAttackByInfo> march = SysPluginGalaxy::GetAttackPlayerByInfoByIndex(i);
        if (!march || !IsTransport(*march)) continue;
        const Maybe<GuildMemberInfo> sender = GenerateArmyGroups_(march->player_id);
        // A march from someone outside the known groups gets no row, because the row's name,
        // portrait and coordinates come from the member record.
        if (!sender) continue;
        GuildAssisitanceItem::AssisitanceData row;
        row.guildMemberInfo = *sender;
        row.btnType = GuildMemberItemData::TRANSPORT;
        row.assisitanceData = *march;
        dataList_.emplace_back(row);
        poolIDList_.push_back(guildAssisitanceItemPoolID_);
    }
}

void UI_Guild_Help_AssisitancePage::GenerateGuildMemberItems_() {
    // Taken before the list is filled, so that a request made during the filling is already
    // measured against this rebuild.
    lastRebuild_ = engine::Time::UnscaledNow();
    ++rebuilds_;
    Clear_();
    GuildManager::RecvArmyGroupInfo();
    GetAssisitancePlayerInfoList();
    memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
    // The notice stands in for the rows, so it follows the list on each rebuild.
    _nullClew->SetActive(dataList_.empty());
}

void UI_Guild_Help_AssisitancePage::OnRequestAllDataChange_(std::any, int) {
    // A transport that has arrived but is still reported asks again each time it is shown; once a second is enough.
    const double wait = lastRebuild_ + kLeastRebuildSeconds - engine::Time::UnscaledNow();
    // The wait is what remains of the gap. With a gap of 1, a rebuild at 10.0 and a request at
    // 10.3 leave 0.7 to wait, while a request at 11.2 gives -0.2 and rebuilds at once.
    if (wait <= 0) return GenerateGuildMemberItems_();
    // One pending call serves all the rows that ask in the meantime, since a rebuild covers the
    // whole list.
    if (!IsCallPending(&UI_Guild_Help_AssisitancePage::Refresh)) {
        CallAfter(static_cast<float>(wait), &UI_Guild_Help_AssisitancePage::Refresh);
    }
}

// A transport

void GuildAssisitanceItem::SetUp() {
    RegisterOnDataChange({this, &GuildAssisitanceItem::OnDataChange_});
    playerAvatar_ = Child<PlayerAvatar>("PlayerAvatar");
    playerAvatar_->SetUp();
    playerAvatar_->RegisterOnClick({this, &GuildAssisitanceItem::OnClickPlayerAvatar_});
    playerInfo_ = Child<PlayerInfo>("PlayerInfo");
    playerInfo_->SetUp();
    coordinate_ = Child<ui::Label>("Coordinate/Label");
    coordinate_->GetNode()->GetOrAddComponent<ui::Button>()->onClick.Set(
        {this, &GuildAssisitanceItem::OnCoordinateClick});
    timeLabel_ = Child<ui::Label>("Time/Label");
    mineralLabel_ = Child<ui::Label>("ResTable/Mineral/Label");
    EnergyLabel_ = Child<ui::Label>("ResTable/Energy/Label");
    DarkMatterLabel_ = Child<ui::Label>("ResTable/DarkMatter/Label");
    new_ = Find("New");
    _bReflash = false;
}

void GuildAssisitanceItem::OnDataChange_(std::any entry, int) {
    const auto* row = std::any_cast<AssisitanceData>(&entry);
    if (!row) return;
    // The countdown and the coordinate tap work from this copy, not from the entry passed in.
    _data = *row;
    _hasData = true;
    const GuildMemberInfo& sender = _data.guildMemberInfo;
    playerAvatar_->SetPlayerID(sender.player_id);
    playerAvatar_->ChangeAvatarIcon(sender.LordID);
    playerInfo_->SetData(static_cast<eGuildJob>(sender.job), "", sender.player_id,
                         GuildTexts::Plain(sender.name.view()), GuildTexts::Plain(sender.NickName.view()));
    playerInfo_->ShowInfo(true, false, true, false, true, _data.showHotFriend);
    const MapPlayerAttackByInfo& march = _data.assisitanceData;
    // A label of a resource that this transport does not carry shows none, not a row's earlier amount.
    for (const Ref<ui::Label>& label : {mineralLabel_, EnergyLabel_, DarkMatterLabel_}) label->SetText("0");
    // The two arrays run in parallel: res_type[i] says which resource the amount in res_value[i]
    // is. Types other than the three are passed over.
    for (size_t i = 0; i < march.res_type.size(); ++i) {
        const std::string amount = Format::ValueToSIPrefix(march.res_value.at(i));
        if (march.res_type[i] == kIron) mineralLabel_->SetText(amount);
        if (march.res_type[i] == kGold) EnergyLabel_->SetText(amount);
        if (march.res_type[i] == kDarkMatter) DarkMatterLabel_->SetText(amount);
    }
    // Lets the new entry make its own request when its time is up.
    _bReflash = false;
    _curTransportTime = 0;
    // The seconds left are fixed once here, and OnFrame sums the elapsed time from 0 against them.
    // With the server at 1000 and an end of 1090 the row starts at 90, and after 30 seconds of
    // frames it shows about 60.
    _endTransportTime = static_cast<int>(static_cast<int64_t>(march.move_time_End) - SysPlugin::GetServerTime());
    coordinate_->SetText(
        Format::Fill(SyspluginChat::COLOR_COORD, Format::Text(kCell, sender.map_id, sender.map_x, sender.map_y)));
    // An arrival already past shows as zero, and the next OnFrame then finds less than a second
    // left and asks for a rebuild.
    ReflashTransportTime(std::max(_endTransportTime, 0));
    ShowIfPresent(new_, false);
}

int GuildAssisitanceItem::SecondsLeft() const {
    return engine::ToInt(static_cast<float>(_endTransportTime) - _curTransportTime);
}

void GuildAssisitanceItem::OnFrame() {
    // Before the first entry there is no end time to count towards.
    if (!_hasData) return;
    _curTransportTime += engine::Time::Delta();
    int left = SecondsLeft();
    if (left < 1) {
        // This point is reached on each frame after the time is up, and the flag keeps it to one
        // request for an entry.
        if (!_bReflash && itemObserver) {
            // Set before the request, because a rebuild may fill this row again and OnDataChange_
            // clears the flag; setting it afterwards would silence the new entry.
            _bReflash = true;
            itemObserver->RequestAllDataChange(data, dataIndex);
        }
        // Keeps the label at zero while the row waits for its list to be rebuilt.
        left = 0;
    }
    ReflashTransportTime(left);
}

void GuildAssisitanceItem::ReflashTransportTime(int seconds) {
    if (timeLabel_) timeLabel_->SetText(Format::ConvertToTimeFormat(seconds));
}

void GuildAssisitanceItem::OnClickPlayerAvatar_(int64_t playerID) {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    LordInfoMgr::Instance().LoadLordInfoMainScene(playerID, kProfileDepth);
}

void GuildAssisitanceItem::OnCoordinateClick() {
    // The jump goes to the sender's place in the member record, the same one that the label shows,
    // and takes nothing from the march.
    const GuildMemberInfo& sender = _data.guildMemberInfo;
    // An open galaxy view is moved directly; otherwise the main interface enters the galaxy at
    // that cell. With neither there is nowhere to go, and the early return leaves the guild scene
    // open.
    if (GalaxyMain::instance) {
        GalaxyMain::instance->ChangeView(UserMapInfo(sender.map_id, sender.map_x, sender.map_y), true);
    } else if (MainUIMgr::instance) {
        MainUIMgr::instance->EnterGalaxy(sender.map_id, sender.map_x, sender.map_y, true);
    } else {
        return;
    }
    GuildManager::CloseGuildScene();
}
