/*
 * Turns the guild's data into one flat list of rows, with a second list naming the pool for each
 * row, and hands both to an endless scroll view. Guild events go through
 * GenerateGuildMemberItems_, which resets the folds and the total; a tap on a title goes through
 * OnRequestAllDataChange_, which records one fold and rebuilds only the rows. SetUp must come
 * first, as it makes the pools whose ids mark the rows. PageEnter and PageLeave bracket the time
 * in which the page listens to the guild manager.
 */
#include "client/guild/members/UI_Guild_Main_MembersPage.h"

#include "client/core_bridge/Msg.h"
#include "client/guild/GuildAuthorityWindow.h"
#include "client/guild/GuildManager.h"
#include "client/guild/core/PageManager.h"
#include "client/guild/members/ArmyRows.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/members/UI_GuildMemberInfo.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(UI_Guild_Main_MembersPage);

namespace {

constexpr TextId kTotal{208020002}, kLeaderTitle{208101001}, kNoChief{198000003}, kRankChanged{208109007};
// Only the leader names chiefs; the others are not asked to.
constexpr TextId kNoChiefYet{198000004};
constexpr int kSlots = 5;
// Only groups numbered below this, 1 to 3, show an empty place when they have no chief.
constexpr int kOfficerGroup = 4;
constexpr Color kLeaderTint = Color::Bytes(233, 255, 255, 255);

}  // namespace

void UI_Guild_Main_MembersPage::SetUp(Ref<UI_TitleController> title) {
    titleCtrl_ = title;
    dataList_.clear();
    poolIDList_.clear();
    armyExpandStatusMap_.clear();
    totalMemberLabel_ = Child<ui::Label>("TotalMember/Label");
    memberInfoScrollView_ = Child<InfiniteScrollView2>("MemberInfoScrollView");
    pools_ =
        MemberListPools::SetUp(*memberInfoScrollView_, {this, &UI_Guild_Main_MembersPage::OnRequestAllDataChange_});
    GetNode()->SetActive(false);
}

void UI_Guild_Main_MembersPage::PageEnter() {
    // Each slot registered here needs its twin in ClearSlots_, with the same method, or the page
    // would go on rebuilding itself after it was left.
    GuildManager::RegisterOnRecvGuildMemberInfo({this, &UI_Guild_Main_MembersPage::OnRecvGuildMemberInfo_});
    GuildManager::RegisterOnRecvMemberQuitGuild({this, &UI_Guild_Main_MembersPage::OnRecvMemberQuitGuild_});
    GuildManager::RegisterOnGuildAssignChiefResp({this, &UI_Guild_Main_MembersPage::OnGuildAssignChiefResp_});
    GuildManager::RegisterOnArmyGroupChange({this, &UI_Guild_Main_MembersPage::OnArmyGroupChange_});
    GuildManager::RegisterOnTransferChief({this, &UI_Guild_Main_MembersPage::OnTransferChief_});
    GuildManager::RegisterOnTransferLeader({this, &UI_Guild_Main_MembersPage::OnTransferLeader_});
    GetNode()->SetActive(true);
    GenerateGuildMemberItems_();
}

void UI_Guild_Main_MembersPage::ClearSlots_() {
    GuildManager::UnRegisterOnRecvGuildMemberInfo({this, &UI_Guild_Main_MembersPage::OnRecvGuildMemberInfo_});
    GuildManager::UnRegisterOnRecvMemberQuitGuild({this, &UI_Guild_Main_MembersPage::OnRecvMemberQuitGuild_});
    GuildManager::UnRegisterOnGuildAssignChiefResp({this, &UI_Guild_Main_MembersPage::OnGuildAssignChiefResp_});
    GuildManager::UnRegisterOnArmyGroupChange({this, &UI_Guild_Main_MembersPage::OnArmyGroupChange_});
    GuildManager::UnRegisterOnTransferChief({this, &UI_Guild_Main_MembersPage::OnTransferChief_});
    GuildManager::UnRegisterOnTransferLeader({this, &UI_Guild_Main_MembersPage::OnTransferLeader_});
}

void UI_Guild_Main_MembersPage::PageLeave() {
    ClearSlots_();
    GetNode()->SetActive(false);
}

void UI_Guild_Main_MembersPage::GenerateGuildMemberItems_() {
    // Comes before anything reads GuildManager::data, so the folds, the total and the rows are all
    // made from what this call leaves there.
    GuildManager::RecvArmyGroupInfo();
    leaderExpandStatus_ = true;
    armyExpandStatusMap_.clear();
    // Folds are stored under the map's key but looked up by armyGroupIndex in GenerateArmyGroups_,
    // so the two must agree: operator[] adds an unknown number as false, which means folded.
    for (const auto& [key, group] : GuildManager::data.armyGroupInfoMap) armyExpandStatusMap_[key] = true;
    // Without a guild the total is written from a default GuildInfo.
    const GuildInfo guild = GuildManager::GetSelfGuildInfo().Or({});
    totalMemberLabel_->SetText(Format::Text(kTotal, static_cast<int>(guild.memebers), guild.maxMemberLimit));
    GenerateSections_();
}

void UI_Guild_Main_MembersPage::GenerateSections_() {
    // Row i of dataList_ is drawn with the pool at poolIDList_[i]. Both lists are emptied together
    // and every added row must add to both; one missing id would shift all later rows to the wrong
    // pool.
    dataList_.clear();
    poolIDList_.clear();
    memberInfoScrollView_->Clear();
    GenerateLeaderGroup_();
    GenerateArmyGroups_();
    memberInfoScrollView_->InitDataList(dataList_, memberInfoScrollView_->GetCursorIndex(), poolIDList_);
}

void UI_Guild_Main_MembersPage::GenerateLeaderGroup_() {
    // Titles are stored as a shared pointer, not by value like the other rows, so a changed
    // isExpand can be read back through it. OnRequestAllDataChange_ casts to exactly this type.
    dataList_.emplace_back(MakeShared<ArmyExpandItem::Data>(ArmyExpandItem::Data{
        .titleType = ArmyExpandItem::ICON,
        .titleSpriteName = "icon_master_s",
        .titleSpriteColor = kLeaderTint,
        .titleText = Format::GetTextData(kLeaderTitle),
        .isExpand = leaderExpandStatus_,
    }));
    poolIDList_.push_back(pools_.expand);
    // The title row is there in any case; only the leader's own row depends on the fold and on
    // there being a leader.
    if (leaderExpandStatus_ && GuildManager::data.leaderInfo) AddMember_(*GuildManager::data.leaderInfo);
}

void UI_Guild_Main_MembersPage::GenerateArmyGroups_() {
    std::array<Maybe<ArmyGroup>, kSlots> slots;
    for (const auto& [key, group] : GuildManager::data.armyGroupInfoMap) {
        const int number = group.armyGroupIndex;
        // Group 3 goes to slot 2. A number outside 1 to 5, such as 0 or 7, goes to slot 0, since
        // at() would throw on it. When two groups meet in one slot, the later one in key order
        // stays.
        slots.at(number >= 1 && number <= kSlots ? number - 1 : 0) = group;
    }
    for (const Maybe<ArmyGroup>& group : slots) {
        if (!group) continue;
        const bool expanded = armyExpandStatusMap_[group->armyGroupIndex];
        dataList_.emplace_back(MakeShared<ArmyExpandItem::Data>(ArmyExpandItem::Data{
            .titleType = ArmyExpandItem::INDEX,
            .titleIndex = group->armyGroupIndex,
            .titleText = group->armyGroupTitle,
            .contribution = group->contribution,
            .member = group->members,
            .showArmyInfo = true,
            .isExpand = expanded,
        }));
        poolIDList_.push_back(pools_.expand);
        // A folded section is its title row and nothing more.
        if (!expanded) continue;
        if (group->chiefMemberInfo) {
            AddMember_(*group->chiefMemberInfo);
        } else if (group->armyGroupIndex < kOfficerGroup) {
            // The officers' group is made of chiefs' rank, and has none over it.
            const bool names = GuildManager::IsJobLeader(GuildManager::GetSelfJob());
            // So group 2 without a chief gets this row before its members, while group 4 without
            // one goes straight to its members.
            dataList_.emplace_back(
                GuildEmptyMemberItem::Data{Format::GetTextData(names ? kNoChief : kNoChiefYet), group->armyGroupIndex});
            poolIDList_.push_back(pools_.empty);
        }
        for (const GuildMemberInfo& member : group->guildMemberInfoList) AddMember_(member);
    }
}

void UI_Guild_Main_MembersPage::AddMember_(const GuildMemberInfo& member) {
    // The player's own row carries no button, because there showBtn is false.
    dataList_.emplace_back(GuildMemberItem::Data{
        .guildMemberInfo = member,
        .btnType = GuildMemberItem::Data::MANAGEMENT,
        .showBtn = member.player_id != GuildManager::GetSelfPlayerID(),
        .guildShortName = GuildManager::GetSelfGuildInfo().Or({}).short_name.str(),
    });
    poolIDList_.push_back(pools_.member);
}

void UI_Guild_Main_MembersPage::OnRequestAllDataChange_(std::any data, int dataIndex) {
    // With 12 rows, indices 0 to 11 pass; -1 and 12 are turned away before they could index the
    // list.
    if (dataIndex < 0 || dataIndex >= static_cast<int>(poolIDList_.size())) return;
    // Only title rows hold the type cast to below. For a member's row std::any_cast would throw,
    // so the pool is checked first.
    if (poolIDList_[static_cast<size_t>(dataIndex)] != pools_.expand) return;
    const auto& title = std::any_cast<const Shared<ArmyExpandItem::Data>&>(data);
    // The leader's title is of type ICON and carries no group number, so its fold has a flag of
    // its own.
    if (title->titleType == ArmyExpandItem::INDEX) {
        armyExpandStatusMap_[title->titleIndex] = title->isExpand;
    } else {
        leaderExpandStatus_ = title->isExpand;
    }
    // GenerateGuildMemberItems_ would unfold everything and undo this tap. Clearing dataList_ here
    // does not end the title's life, since data was passed by value and shares it.
    GenerateSections_();
}

void UI_Guild_Main_MembersPage::OnArmyGroupChange_(int64_t, int64_t) {
    // This event alone also shows a message, after the rows are rebuilt.
    GenerateGuildMemberItems_();
    Msg::Show(kRankChanged);
}

void UI_Guild_Main_MembersPage::ClickColseBtn_() {
    // Leaving first drops the slots and hides the page before the page list is reset and the scene
    // closed.
    PageLeave();
    PageManager::Instance().ResetPageList();
    GuildManager::CloseGuildScene();
}

void UI_Guild_Main_MembersPage::ClickPromitBtn_() {
    Taps::PlayConfirm();
    // The confirm has already been played, even if there is no window to open.
    if (PopWindowManager::instance && PopWindowManager::instance->guildAuthorityWindow)
        PopWindowManager::instance->guildAuthorityWindow->Pop();
}
