#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "client/guild/members/ArmyRows.h"
#include "client/guild/members/GuildMemberRows.h"
#include "client/guild/members/UI_GuildMemberInfo.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/MarchRecords.h"
#include "platform/scene/Component.h"

class InfiniteScrollView2;
class PlayerAvatar;
class PlayerInfo;
namespace ui {
class Label;
}

/// The members of the guild by army group, the leader first, each with a button that sends them resources.
class UI_Guild_Help_TransportPage : public engine::Component {
public:
    static constexpr std::string_view kHeaderPath = "prefabs/Guild/GuildExpandItem/GuildExpandItem";
    static constexpr std::string_view kMemberPath = "prefabs/Guild/GuildMemberItem/GuildMemberItem";
    static constexpr int kGroupSlots = 5;

    void SetUp();
    void PageEnter();
    void PageLeave();
    void GenerateGuildMemberItems_();
    const std::vector<std::any>& Rows() const { return dataList_; }
    void OnRequestAllDataChange_(std::any entry, int index);

private:
    void GenerateLeaderGroup_();
    void GenerateArmyGroups_();
    ArmyExpandItem::Data GetLeaderExpandItemData_() const;
    static GuildMemberItemData GetLeaderMemberItemData_();
    static ArmyExpandItem::Data GetArmyExpandItemData_(const ArmyGroup& armyGroup, bool isExpand);
    static GuildMemberItemData GetMemberItemData_(const GuildMemberInfo& guildMemberInfo);
    void AddExpandItem_(const ArmyExpandItem::Data& data);
    void AddMemberItem_(GuildMemberItemData data);
    void Fill();
    void Clear_();
    void OnRecvMemberQuitGuild_(int64_t) { GenerateGuildMemberItems_(); }
    void OnGuildAssignChiefResp_(int64_t, int64_t) { GenerateGuildMemberItems_(); }

    Ref<InfiniteScrollView2> memberInfoScrollView_;
    int guildExpandItemPoolID_ = 0, guildMemberItemPoolID_ = 0;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    bool leaderExpandStatus_ = true;
    std::map<int, bool> armyExpandStatusMap_;
};

/// One transport that a member is sending the player: the sender, the amounts and the time left until it arrives.
class GuildAssisitanceItem : public InfiniteItem2 {
public:
    struct AssisitanceData : GuildMemberItemData {
        MapPlayerAttackByInfo assisitanceData;
    };

    void SetUp() override;
    void ReflashTransportTime(int seconds);
    void OnCoordinateClick();
    int SecondsLeft() const;

private:
    void OnDataChange_(std::any entry, int index);
    void OnFrame() override;
    void OnClickPlayerAvatar_(int64_t playerID);

    Ref<PlayerAvatar> playerAvatar_;
    Ref<PlayerInfo> playerInfo_;
    Ref<ui::Label> coordinate_, timeLabel_, mineralLabel_, EnergyLabel_, DarkMatterLabel_;
    Ref<Node> new_;
    float _curTransportTime = 0;
    int _endTransportTime = 0;
    AssisitanceData _data;
    bool _bReflash = false;
    bool _hasData = false;
};

/// The transports that guild members are sending the player and that are still on their way.
class UI_Guild_Help_AssisitancePage : public engine::Component {
public:
    static constexpr std::string_view kRowPath = "prefabs/Guild/GuildMemberItem/GuildAssisitanceItem";

    void SetUp();
    void PageEnter();
    void PageLeave();
    void Refresh() { GenerateGuildMemberItems_(); }
    void GenerateGuildMemberItems_();
    /// The member's record, as the army groups hold it; none for somebody outside the guild.
    static Maybe<GuildMemberInfo> GenerateArmyGroups_(int64_t playerID);
    static bool IsTransport(const MapPlayerAttackByInfo& march);
    /// What the core still reports may be past its arrival: the list is rebuilt at most once a second.
    static constexpr float kLeastRebuildSeconds = 1;
    int Rebuilds() const { return rebuilds_; }
    const std::vector<std::any>& Rows() const { return dataList_; }
    /// A row's request to rebuild the list, as when its transport has arrived.
    void OnRequestAllDataChange_(std::any, int);

private:
    void GetAssisitancePlayerInfoList();
    void Clear_();
    void OnRecvMemberQuitGuild_(int64_t) { GenerateGuildMemberItems_(); }
    void OnGuildAssignChiefResp_(int64_t, int64_t) { GenerateGuildMemberItems_(); }

    Ref<Node> _nullClew;
    Ref<InfiniteScrollView2> memberInfoScrollView_;
    int guildAssisitanceItemPoolID_ = 0;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    double lastRebuild_ = -1;
    int rebuilds_ = 0;
};

/// A page of the older help window's layout that shows nothing.
class UI_Guild_Defence_MembersPage : public engine::Component {};
