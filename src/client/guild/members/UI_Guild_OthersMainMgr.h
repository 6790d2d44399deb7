#pragma once

#include <any>
#include <map>
#include <string>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "client/guild/members/ArmyRows.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/members/UI_GuildMemberInfo.h"
#include "core_api/records/GuildRecords.h"
#include "platform/scene/Component.h"

class DeclarationItem;
class GuildInfoItem2;
class InfiniteScrollView2;
class UI_IntroductionWindow;
class UI_RightPageController;
class UI_TitleController;
namespace ui {
class Label;
}

/// A guild as an outsider sees it: its card and public declaration, and the buttons to chat with it, write to its
/// leader, apply or withdraw an application. A player who has a guild is offered none of the last two.
class UI_Guild_OthersMainPage : public engine::Component {
public:
    void SetUp(int depth);
    void PageEnter(const GuildInfo& guildInfo);
    void PageLeave();

    /// Called when a join was refused because the guild is full.
    Action<> OnJoinGuildIsFull;
    bool Pending() const { return isPending_; }

private:
    void CheckPendingState_();
    void UpdateButtonState_();
    void OnClickTranslationBtn_();
    void OnClickMsgBtn_();
    void OnClickMailBtn_();
    void OnClickJoinBtn_();
    void OnClickIntroductionJoinBtn_(const std::string& introductionText);
    void OnClickCancelBtn_();
    void OnJoinGuildIsFull_();
    void OnRecvGuildMemberInfo_(int64_t playerID);
    void OnRecvGuildDeclaration_(uint32_t guildID, bool bInner, const std::string& pDeclaration);
    void OnRecvQueryGuildLeaderID_(int64_t leaderID, int guildID);
    void ClearSlots_();

    Ref<GuildInfoItem2> guildInfoItem2_;
    Ref<DeclarationItem> declarationItem_;
    Ref<Node> joinBtnObj_, mailBtnObj_, pendingTipObj_, cancelBtnObj_;
    Ref<UI_IntroductionWindow> introductionWindow_;
    GuildInfo guildInfo_;
    bool isPending_ = false;
};

/// The members of a guild by army group, each with a button to write to them; the leader's group comes first.
class UI_Guild_OthersMemberPage : public engine::Component {
public:
    void SetUp(int depth);
    void PageEnter(const GuildInfo& guildInfo);
    void PageLeave();

    const std::vector<std::any>& Rows() const { return dataList_; }

private:
    void GenerateGuildMemberItems_(uint32_t guildID);
    void Build_();
    void Clear_();
    /// "Members: n/m" of the guild.
    void SetTotalMemberInfo_();
    void GenerateArmyGroups_(const ArmyGroups& armyGroups);
    /// The leaders' group shows the leader's badge; any other its number, title and figures.
    static ArmyExpandItem::Data GetArmyExpandItemData_(const ArmyGroup& armyGroup, bool isExpand);
    GuildMemberItem::Data GetMemberItemData_(const GuildMemberInfo& guildMemberInfo) const;
    /// A free place in group `armyIndex`; the page itself lists none.
    static GuildEmptyMemberItem::Data GetEmptyMemberItemData_(int armyIndex);
    void AddExpandItem_(const ArmyExpandItem::Data& data);
    void AddMemberItem_(GuildMemberItem::Data data);
    void AddEmptyMemberItem_(GuildEmptyMemberItem::Data data);
    void OnRecvQueryArmyGroups_(const ArmyGroups& armyGroups);
    void OnRequestAllDataChange_(std::any rawData, int dataIndex);

    Ref<ui::Label> totalMemberLabel_;
    Ref<InfiniteScrollView2> memberInfoScrollView_;
    MemberListPools pools_;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    std::map<int, bool> armyExpandStatusMap_;
    GuildInfo guildInfo_;
    ArmyGroups armyGroups_;
    bool isSelfGuild_ = false;
};

/// The scene of one guild seen from outside, in two tabs: its information and its members.
class UI_Guild_OthersMainMgr : public engine::Component {
public:
    /// `depth` is that of the scene's panels.
    void SetUp(int depth);
    void ShowMainPage(const GuildInfo& guildInfo);
    void RegisterOnBackPrevPage(Action<> callback) { OnBackPrevPage_ = std::move(callback); }

    /// Called when a join was refused because the guild is full.
    Action<> OnJoinGuildIsFull;

    Ref<UI_Guild_OthersMainPage> MainPage() const { return ui_Guild_OthersMainPage_; }
    Ref<UI_Guild_OthersMemberPage> MemberPage() const { return ui_Guild_OthersMemberPage_; }
    void OnClickTab_(int tabIndex);

private:
    void BackPrevPage_();
    void CloseGuildScene_();
    void ShowMainPage_();
    void ShowMemberPage_();
    void OnJoinGuildIsFull_();

    Ref<UI_TitleController> titleCtrl_;
    Ref<UI_RightPageController> rightPageCtrl_;
    Ref<UI_Guild_OthersMainPage> ui_Guild_OthersMainPage_;
    Ref<UI_Guild_OthersMemberPage> ui_Guild_OthersMemberPage_;
    GuildInfo guildInfo_;
    Action<> OnBackPrevPage_;
};
