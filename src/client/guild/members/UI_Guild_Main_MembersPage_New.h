#pragma once

#include <any>
#include <array>
#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "client/startup/flow/TimeoutManager.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class GuildConsultant;
class GuildLv;
class GuildOwner;
class InfiniteScrollView2;
class Lord_Head;
class UI_TitleController;
namespace ui {
class Label;
}

/// The member tab of the guild's main window: the leader in a block of their own, then ranks 4, 3, 2 and 1, each a
/// title row and its members four (rank 4 and the consultants) or two to a row, in the order of the guild's list.
/// Above it a window with three panels: a member's rank, the privileges of the ranks, and the consultants.
class UI_Guild_Main_MembersPage_New : public engine::Component {
public:
    enum eFunction { GuildOwner, GuildLv, GuildConsultant };

    /// The page of the open guild window, if there is one.
    static Ref<UI_Guild_Main_MembersPage_New> FindOpen();

    void SetUp(Ref<UI_TitleController> title);
    /// Takes the guild's news of members until PageLeave, and builds the list under the network-wait veil.
    void PageEnter();
    void PageLeave();
    /// Shows one panel; the others stay as they were.
    void ShowFunctionWindow(eFunction mode, int64_t playerID);
    void HideFunctionWindow();

    const std::vector<std::any>& Rows() const { return dataList_; }
    const std::vector<int>& RowPools() const { return poolIDList_; }
    int TitlePool() const { return guildTitleItemPoolID_; }
    /// The rows of the groups, rank 4 first.
    void GenerateArmyGroups_(const std::map<int, ArmyGroup>& groups);
    /// Lists those groups, where the list was, and lowers the network-wait veil after the frame.
    void ShowGroups(const std::map<int, ArmyGroup>& groups);

private:
    void SetLeaderInfo();
    void GenerateGuildMemberItems_();
    Task CloseTimeOut();
    /// The veil over the lists while they are drawn; it ends no other's wait.
    TimeoutManager::Waits m_Drawing;
    void AddMembers_(const std::vector<GuildMemberInfo>& members, bool fourToARow);
    void OnRecvGuildMemberInfo_(int64_t);
    void onRecvGuildJobModify(int64_t, int64_t);
    void onRecvLeaderChange() { onRecvLeaderChange(0); }
    void onRecvLeaderChange(int64_t);
    void OnClickLeader_();
    void ClearSlots_();
    void OnDisabled() override;

    Ref<UI_TitleController> titleCtrl_;
    Ref<InfiniteScrollView2> memberInfoScrollView_;
    int guildTitleItemPoolID_ = -1, guildParentItem2PoolID_ = -1, guildParentItem4PoolID_ = -1;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    std::map<int, bool> armyExpandStatusMap_;
    Ref<Lord_Head> IconLord_Leader;
    Ref<ui::Label> LeaderName, LeaderPower, LeaderKill;
    Ref<Node> FunctionWindow;
    std::array<Ref<Node>, 3> FunctionObjects;
    Ref<::GuildOwner> guildOwner;
    Ref<::GuildLv> guildLv;
    Ref<::GuildConsultant> guildConsultant;
    Ref<Node> m_WidLord;
};
