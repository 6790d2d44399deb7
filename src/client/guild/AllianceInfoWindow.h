#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/GuildRecords.h"

class GuildFlag;
class InfiniteScrollView2;
class Lord_Head;
class UITitleBgCtrl;
class UniversalButton;
namespace ui {
class Label;
}

/// The members of another guild, by army group under its leader, inside the guild information pop-up.
class UI_Guild_Other_MembersPage : public engine::Component {
public:
    void SetUp(Ref<UITitleBgCtrl> title);
    /// Makes the portrait and the row pools the first time.
    void Init();
    /// Asks the core for the guild's members, under the network-wait veil.
    void PageEnter(const GuildInfo& guildInfo);
    void SetLeaderInfo(const GuildMemberInfo& leaderMemberInfo);
    void Clear_();

    const std::vector<std::any>& Rows() const { return dataList_; }
    const std::vector<int>& RowPools() const { return poolIDList_; }
    /// The rows of an answer: army groups 4, 3, 2 and 1, each a title row and its members two or four to a row.
    void GenerateArmyGroups_(const std::map<int, ArmyGroup>& groups);

private:
    void OnRecvQueryArmyGroups_(const ArmyGroups& armyGroups);
    void GenerateGuildMemberItems_(const std::map<int, ArmyGroup>& groups);
    Task CloseTimeOut();
    /// The veil over the lists while they are drawn; it ends no other's wait.
    TimeoutManager::Waits m_Drawing;
    void AddExpandItem_(int slot, int members);
    void AddMemberItem4_(const std::vector<GuildMemberInfo>& members, size_t first);
    void AddMemberItem2_(const std::vector<GuildMemberInfo>& members, size_t first);

    Ref<UITitleBgCtrl> Title;
    Ref<InfiniteScrollView2> memberInfoScrollView_;
    int guildTitleItemPoolID_ = -1;
    int guildParentItem2PoolID_ = -1;
    int guildParentItem4PoolID_ = -1;
    GuildInfo guildInfo_;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    std::map<int, bool> armyExpandStatusMap_;
    Ref<Lord_Head> IconLord_Leader;
    Ref<ui::Label> LeaderName, LeaderPower, LeaderKill;
};

/// The shared pop-up that shows any guild by its id: emblem, figures and announcement, a letter to its leader, and
/// its members.
class AllianceInfoWindow : public TweenWindow {
public:
    /// Before every opening; finds only what it has not found yet.
    void SetUp() override;
    void OnClose() override;
    /// Shows nothing, and says so, for a guild that no search has brought.
    void OpenUI(int aGuildID);
    void OnRecvGuildDeclaration(uint32_t guildID, bool bInner, const std::string& pDeclaration);
    void OnContactLeaderClick();
    void OnAllianceMembersClick();
    void TranslateInfo();

    const GuildInfo& Shown() const { return m_GuildInfo; }

private:
    Ref<UITitleBgCtrl> m_TitleBg;
    Ref<GuildFlag> m_GuildFlag;
    Ref<ui::Label> m_GuildShortNameLabel, m_GuildNameLabel, m_PowerLabel, m_LeaderLabel, m_TerritoryLabel, m_GiftLabel,
        m_MemberLabel;
    Ref<ui::Label> m_AnnouncementInfo;
    Ref<Node> m_Btn_Translate;
    Ref<UniversalButton> m_Btn_ContactLeader, m_Btn_AllianceMembers;
    GuildInfo m_GuildInfo;
    Ref<UI_Guild_Other_MembersPage> Other_MembersPage;
    Ref<Node> MainPage_;
};
