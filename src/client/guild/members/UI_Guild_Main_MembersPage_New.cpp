/*
 * Shows the guild's leader in a fixed block and the four groups below in a scroll list, where each
 * title is followed by rows of two or four members. Entering the page and each guild event lead to
 * ShowGroups, which rebuilds all rows and their matching pool ids. RecvArmyGroupInfo is called
 * before each such rebuild, either directly or inside SetLeaderInfo. m_Drawing is started before
 * the work and ended by a coroutine at the end of the frame. A separate window holds three
 * function panels, shown one at a time by mode and hidden together.
 */
#include "client/guild/members/UI_Guild_Main_MembersPage_New.h"

#include "client/content/tables/DataTableManager.h"
#include "client/guild/GuildConsultant.h"
#include "client/guild/GuildLv.h"
#include "client/guild/GuildManager.h"
#include "client/guild/GuildOwner.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/views/GuildTexts.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/hints/HintWindow.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/ButtonEvent.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "client/ui/widgets/portraits/Lord_Head.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"

REGISTER_COMPONENT(UI_Guild_Main_MembersPage_New);

namespace {

constexpr int kRankGroups = 4;
// Each width must fit the data array of its row type, since AddMembers_ fills the places through
// at(), which throws past the end.
constexpr size_t kOfficersPerRow = 4, kMembersPerRow = 2;
constexpr float kPoolRange = 2;
// The names stand in the order of the eFunction values: SetUp stores the panels by position here
// and then picks them by those values. A swap would put a component on the wrong panel.
constexpr std::string_view kFunctionPanels[] = {"GuildOwner", "GuildLv", "GuildConsultant"};

/// The leader's power and kills read "0" when there are none.
std::string Figure(int64_t value) {
    return value == 0 ? "0" : Format::UIntValueFormat(static_cast<uint32_t>(value));
}

// The guild id is passed in, so AddMembers_ asks for it once and not for each member. A
// logout_time of 0 means online; another value means offline.
GuildGroupExpandItem2_Single::DataDetail DetailOf(const GuildMemberInfo& member, uint32_t guild) {
    return {.GuildId = guild,
            .PlayerID = member.player_id,
            .PlayerName = member.name.str(),
            .LordID = member.LordID,
            .Power = member.CombatPoint,
            .Online = member.logout_time == 0,
            .Status = member.Status,
            .Job = member.job};
}

}  // namespace

// Gives null when there is no flow manager, when the guild scene is not there, or when none of its
// roots holds the page. The first root that has it wins.
Ref<UI_Guild_Main_MembersPage_New> UI_Guild_Main_MembersPage_New::FindOpen() {
    const Ref<engine::Scene> main = FlowMgr::instance ? FlowMgr::instance->GetScene(Scene::GuildMain) : nullptr;
    if (!main) return nullptr;
    for (const Ref<Node>& root : main->Roots()) {
        if (const Ref<UI_Guild_Main_MembersPage_New> page = root->Find<UI_Guild_Main_MembersPage_New>("MemberPageNew"))
            return page;
    }
    return nullptr;
}

void UI_Guild_Main_MembersPage_New::SetUp(Ref<UI_TitleController> title) {
    titleCtrl_ = title;
    dataList_.clear();
    poolIDList_.clear();
    armyExpandStatusMap_.clear();
    // Kept because it serves three ends: it holds the head, takes the tap on the leader, and gives
    // the position at which the hint opens.
    m_WidLord = Child("GuildMember/Owner/WidLord");
    IconLord_Leader = AddPart<Lord_Head>(m_WidLord, "UI/IconLord/IconLord");
    IconLord_Leader->SetUp();
    // The owner block may lack a widget; the head then keeps the depth it came with.
    if (const Ref<ui::Widget> owner = Find<ui::Widget>("GuildMember/Owner")) IconLord_Leader->SetDepth(owner->Depth());
    LeaderName = Child<ui::Label>("GuildMember/Owner/LabelName");
    LeaderPower = Child<ui::Label>("GuildMember/Owner/Power/LabelDescription");
    LeaderKill = Child<ui::Label>("GuildMember/Owner/Hit/LabelDescription");
    memberInfoScrollView_ = Child<InfiniteScrollView2>("GuildMember/MemberInfoScrollView");
    memberInfoScrollView_->SetUp();
    memberInfoScrollView_->poolRange = kPoolRange;
    FunctionWindow = Child("Window");
    // The 0 is only a filler: ShowFunctionWindow does not pass a player on to the GuildLv panel.
    Child<ButtonEvent>("GuildMember/Owner/BtnInfo")->RegisterOnClickBtn({this, [this] {
                                                                             ShowFunctionWindow(GuildLv, 0);
                                                                         }});
    for (size_t i = 0; i < FunctionObjects.size(); ++i) FunctionObjects[i] = FunctionWindow->Child(kFunctionPanels[i]);
    // The three panels share this one action, so whichever of them asks to close, all are hidden
    // and the window with them.
    const Action<> hide{this, &UI_Guild_Main_MembersPage_New::HideFunctionWindow};
    // Inside this class the plain name is the eFunction value used as an index; the leading ::
    // reaches the component type of the same name. The same holds for the two panels below.
    guildOwner = FunctionObjects[GuildOwner]->GetOrAddComponent<::GuildOwner>();
    guildOwner->SetUp();
    guildOwner->SetHideEvent(hide);
    guildLv = FunctionObjects[GuildLv]->GetOrAddComponent<::GuildLv>();
    guildLv->SetUp();
    guildLv->SetHideEvent(hide);
    guildConsultant = FunctionObjects[GuildConsultant]->GetOrAddComponent<::GuildConsultant>();
    guildConsultant->SetUp();
    guildConsultant->SetHideEvent(hide);
    // Runs only after all three entries of FunctionObjects are filled, as it calls each of them.
    HideFunctionWindow();
    guildTitleItemPoolID_ = memberInfoScrollView_->RegistPrefabPool(LoadPart("UI/Guild/GuildMember/ItemLvTitle"));
    guildParentItem2PoolID_ =
        memberInfoScrollView_->RegistPrefabPool(LoadPart("UI/Guild/GuildMember/ItemPlayerNormal"));
    guildParentItem4PoolID_ = memberInfoScrollView_->RegistPrefabPool(LoadPart("UI/Guild/GuildMember/ItemPlayerLv4"));
    GetNode()->SetActive(false);
}

void UI_Guild_Main_MembersPage_New::PageEnter() {
    // Goes first because it also calls RecvArmyGroupInfo, which GenerateGuildMemberItems_ leaves
    // to its callers.
    SetLeaderInfo();
    GuildManager::RegisterOnRecvGuildMemberInfo({this, &UI_Guild_Main_MembersPage_New::OnRecvGuildMemberInfo_});
    GuildManager::RegisterOnRecvMemberQuitGuild({this, &UI_Guild_Main_MembersPage_New::OnRecvGuildMemberInfo_});
    GuildManager::RegisterOnGuildAssignChiefResp({this, &UI_Guild_Main_MembersPage_New::onRecvGuildJobModify});
    GuildManager::RegisterOnArmyGroupChange({this, &UI_Guild_Main_MembersPage_New::onRecvGuildJobModify});
    // onRecvLeaderChange exists with and without an argument, so the cast names the one meant.
    // ClearSlots_ has to name the same one for each event.
    GuildManager::RegisterOnTransferChief({this, static_cast<void (UI_Guild_Main_MembersPage_New::*)()>(
                                                     &UI_Guild_Main_MembersPage_New::onRecvLeaderChange)});
    GuildManager::RegisterOnTransferLeader({this, static_cast<void (UI_Guild_Main_MembersPage_New::*)(int64_t)>(
                                                      &UI_Guild_Main_MembersPage_New::onRecvLeaderChange)});
    GetNode()->SetActive(true);
    m_Drawing.Start(true);
    GenerateGuildMemberItems_();
}

void UI_Guild_Main_MembersPage_New::SetLeaderInfo() {
    GuildManager::RecvArmyGroupInfo();
    // Without a leader, a default GuildMemberInfo fills the block.
    const GuildMemberInfo leader = GuildManager::data.leaderInfo.Or({});
    IconLord_Leader->SetImgHead(leader.player_id, leader.LordID, false);
    LeaderName->SetText(GuildTexts::Plain(leader.name));
    LeaderPower->SetText(Figure(leader.CombatPoint));
    LeaderKill->SetText(Figure(leader.KillCounter));
    const Ref<ButtonEvent> block = m_WidLord->GetOrAddComponent<ButtonEvent>();
    // A leader's own block offers no command on oneself.
    const bool tappable = DataTableManager::GetLevelFlagData(LevelFlagENUM::GUILD_MEMBER_CLICK_LEADER) &&
                          GuildGroupExpandItem2_Single::GetMemberCommand(leader.player_id) > 0;
    // An empty action is registered when the block is not tappable, rather than nothing. This
    // method runs again when the leader changes, and the block may still carry the handler given
    // for the one before.
    block->RegisterOnClickBtn(tappable ? Action<>{this, &UI_Guild_Main_MembersPage_New::OnClickLeader_} : Action<>{});
}

void UI_Guild_Main_MembersPage_New::OnClickLeader_() {
    const Maybe<GuildMemberInfo>& leader = GuildManager::data.leaderInfo;
    // The leader is read at the tap, not when the block was filled, and may be gone by then.
    if (!leader) return;
    GuildGroupExpandItem2_Single::ShowHint(leader->player_id, m_WidLord->Position(), leader->name.str());
}

void UI_Guild_Main_MembersPage_New::GenerateGuildMemberItems_() {
    ShowGroups(GuildManager::data.armyGroupInfoMap);
}

void UI_Guild_Main_MembersPage_New::ShowGroups(const std::map<int, ArmyGroup>& groups) {
    dataList_.clear();
    poolIDList_.clear();
    memberInfoScrollView_->Clear();
    armyExpandStatusMap_.clear();
    for (const auto& [key, group] : groups) armyExpandStatusMap_[key] = true;
    GenerateArmyGroups_(groups);
    memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
    // Started only after the list has its rows, so the drawing state is not ended before they are
    // handed over.
    Start(CloseTimeOut());
}

Task UI_Guild_Main_MembersPage_New::CloseTimeOut() {
    // Ending at once would close the drawing state within the call that opened it; the wait holds
    // it to the end of the frame.
    co_await Wait::EndOfFrame();
    m_Drawing.End();
}

void UI_Guild_Main_MembersPage_New::GenerateArmyGroups_(const std::map<int, ArmyGroup>& source) {
    // Works on a copy, since the missing groups are added below and the source may be the guild
    // manager's own map.
    std::map<int, ArmyGroup> groups = source;
    // Leaves present groups as they are. If the source holds 2 and 4, groups 1 and 3 are added
    // empty, so they still get a title.
    for (int key = 1; key <= kRankGroups; ++key) groups.try_emplace(key);
    // One place more than there are groups, so a group's number is its index; place 0 stays
    // unused.
    std::array<Maybe<ArmyGroup>, kRankGroups + 1> slots;
    for (const auto& [key, group] : groups) {
        // Groups with other keys, such as 5, are left out of the list.
        if (key >= 1 && key <= kRankGroups) slots.at(key) = group;
    }
    // Counts down, so group 4 stands at the top and group 1 at the bottom.
    for (int number = kRankGroups; number >= 1; --number) {
        Maybe<ArmyGroup>& group = slots.at(number);
        if (!group) group.Emplace().armyGroupTitle = GuildManager::GetArmyNameByIndex(number);
        // The number comes from the slot, whatever the data held, so the groups added above get
        // theirs too.
        group->armyGroupIndex = number;
        // A group's chief leads its list.
        std::vector<GuildMemberInfo> shown;
        if (group->chiefMemberInfo) shown.push_back(*group->chiefMemberInfo);
        shown.insert(shown.end(), group->guildMemberInfoList.begin(), group->guildMemberInfoList.end());
        // The count is taken from the members shown, not from the data: a chief and six others
        // give 7, an empty group gives 0.
        group->members = static_cast<int>(shown.size());
        dataList_.emplace_back(GuildExpandItem_New::Data{number, group->members, true});
        poolIDList_.push_back(guildTitleItemPoolID_);
        AddMembers_(shown, number == kRankGroups);
    }
}

void UI_Guild_Main_MembersPage_New::AddMembers_(const std::vector<GuildMemberInfo>& members, bool fourToARow) {
    const uint32_t guild = GuildManager::GetSelfGuildID();
    const size_t width = fourToARow ? kOfficersPerRow : kMembersPerRow;
    // Five members at four to a row start rows at 0 and 4, the second with one place filled and
    // the rest at their defaults. Three at two to a row start at 0 and 2. An empty group gets no
    // row.
    for (size_t first = 0; first < members.size(); first += width) {
        if (fourToARow) {
            GuildGroupExpandItem4::Data row;
            for (size_t j = 0; j < width && first + j < members.size(); ++j)
                row.data.at(j) = DetailOf(members.at(first + j), guild);
            dataList_.emplace_back(row);
            // The id must match the row type just added. The two widths use different types and
            // prefabs, which is why the branches stay apart.
            poolIDList_.push_back(guildParentItem4PoolID_);
        } else {
            GuildGroupExpandItem2::Data row;
            for (size_t j = 0; j < width && first + j < members.size(); ++j)
                row.data.at(j) = DetailOf(members.at(first + j), guild);
            dataList_.emplace_back(row);
            poolIDList_.push_back(guildParentItem2PoolID_);
        }
    }
}

// Serves both news of a member and a member's leaving. The id is not read, because the whole list
// is rebuilt either way.
void UI_Guild_Main_MembersPage_New::OnRecvGuildMemberInfo_(int64_t) {
    m_Drawing.Start(true);
    GuildManager::RecvArmyGroupInfo();
    GenerateGuildMemberItems_();
}

void UI_Guild_Main_MembersPage_New::onRecvGuildJobModify(int64_t, int64_t) {
    OnRecvGuildMemberInfo_(0);
}

void UI_Guild_Main_MembersPage_New::onRecvLeaderChange(int64_t) {
    m_Drawing.Start(true);
    // Redraws the leader's block and also makes the RecvArmyGroupInfo call the new rows depend on.
    SetLeaderInfo();
    GenerateGuildMemberItems_();
}

void UI_Guild_Main_MembersPage_New::ShowFunctionWindow(eFunction mode, int64_t playerID) {
    // The window is the panel's holder, so both are turned on. What is shown stays until
    // HideFunctionWindow.
    FunctionWindow->SetActive(true);
    FunctionObjects.at(mode)->SetActive(true);
    if (mode == GuildConsultant) guildConsultant->SetTargetID(playerID);
    if (mode == GuildOwner) guildOwner->SetTargetID(playerID);
}

void UI_Guild_Main_MembersPage_New::HideFunctionWindow() {
    // Every panel is turned off, not just the window, so the next ShowFunctionWindow brings up its
    // own panel alone.
    for (const Ref<Node>& panel : FunctionObjects) panel->SetActive(false);
    FunctionWindow->SetActive(false);
}

void UI_Guild_Main_MembersPage_New::ClearSlots_() {
    // Mirrors PageEnter entry by entry. It can run twice in one leave, from PageLeave and again
    // from OnDisabled, so nothing here may count on a slot still being registered.
    GuildManager::UnRegisterOnRecvGuildMemberInfo({this, &UI_Guild_Main_MembersPage_New::OnRecvGuildMemberInfo_});
    GuildManager::UnRegisterOnRecvMemberQuitGuild({this, &UI_Guild_Main_MembersPage_New::OnRecvGuildMemberInfo_});
    GuildManager::UnRegisterOnGuildAssignChiefResp({this, &UI_Guild_Main_MembersPage_New::onRecvGuildJobModify});
    GuildManager::UnRegisterOnArmyGroupChange({this, &UI_Guild_Main_MembersPage_New::onRecvGuildJobModify});
    GuildManager::UnRegisterOnTransferChief({this, static_cast<void (UI_Guild_Main_MembersPage_New::*)()>(
                                                       &UI_Guild_Main_MembersPage_New::onRecvLeaderChange)});
    GuildManager::UnRegisterOnTransferLeader({this, static_cast<void (UI_Guild_Main_MembersPage_New::*)(int64_t)>(
                                                        &UI_Guild_Main_MembersPage_New::onRecvLeaderChange)});
}

void UI_Guild_Main_MembersPage_New::PageLeave() {
    ClearSlots_();
    // A member's commands, asked for just before the page goes, go with it: left over the base or the map, their Mail
    // opened a letter with nothing under it to go back to.
    if (const Ref<PopWindowManager> host = PopWindowManager::instance; host && host->hintWindow)
        host->hintWindow->Close();
    GetNode()->SetActive(false);
}

void UI_Guild_Main_MembersPage_New::OnDisabled() {
    // Covers the node being turned off by another way than PageLeave, so that guild events do not
    // rebuild a disabled page.
    ClearSlots_();
}
