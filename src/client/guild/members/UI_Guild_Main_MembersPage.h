#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "client/guild/members/GuildMemberRows.h"
#include "platform/scene/Component.h"

class InfiniteScrollView2;
class UI_TitleController;
namespace ui {
class Label;
}

/// The member page of the guild hall: the guild's total, then the leader's place and one folding section for each
/// army group, its chief or the empty place of one first, then its members, each with a button to manage them.
/// Every rebuild from the guild's data unfolds all sections.
class UI_Guild_Main_MembersPage : public engine::Component {
public:
    void SetUp(Ref<UI_TitleController> title);
    void PageEnter();
    void PageLeave();
    void ClickColseBtn_();
    void ClickPromitBtn_();

    const std::vector<std::any>& Rows() const { return dataList_; }
    const std::vector<int>& RowPools() const { return poolIDList_; }

private:
    void GenerateGuildMemberItems_();
    void GenerateSections_();
    void GenerateLeaderGroup_();
    void GenerateArmyGroups_();
    void AddMember_(const GuildMemberInfo& member);
    void OnRequestAllDataChange_(std::any data, int dataIndex);
    void OnRecvGuildMemberInfo_(int64_t) { GenerateGuildMemberItems_(); }
    void OnRecvMemberQuitGuild_(int64_t) { GenerateGuildMemberItems_(); }
    void OnGuildAssignChiefResp_(int64_t, int64_t) { GenerateGuildMemberItems_(); }
    void OnArmyGroupChange_(int64_t playerID, int64_t group);
    void OnTransferChief_() { GenerateGuildMemberItems_(); }
    void OnTransferLeader_(int64_t) { GenerateGuildMemberItems_(); }
    void ClearSlots_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<ui::Label> totalMemberLabel_;
    Ref<InfiniteScrollView2> memberInfoScrollView_;
    MemberListPools pools_;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    bool leaderExpandStatus_ = true;
    std::map<int, bool> armyExpandStatusMap_;
};
