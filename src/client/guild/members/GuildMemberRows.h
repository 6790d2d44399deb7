#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Math.h"

class Lord_Head;
class ButtonEvent;
class InfiniteScrollView2;
namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The rows of the guilds' member lists. Each is an item of a recycling list, re-bound for every entry it shows, so it
// sets every part it shows each time.

/// The title row of one rank on the member tab: its rank icon, its number and its member count.
class GuildExpandItem_New : public InfiniteItem2 {
public:
    struct Data {
        int titleIndex = 0;
        int member = 0;
        bool isExpand = true;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);
    void OnClickExpandBtn_() {}

    Ref<ui::Label> LabelOfficial, LabelPeopleNub, LabelLv;
    std::vector<Ref<Node>> IconRx;
    Ref<Node> ExpandBtnSprite, ExpandBtn;
};

/// One member in a cell of a two-member row: portrait, name, power and whether they are online. A tap opens the
/// member's commands.
class GuildGroupExpandItem2_Single : public engine::Component {
public:
    /// `PlayerID` 0 marks a blank cell.
    struct DataDetail {
        uint32_t GuildId = 0;
        int64_t PlayerID = 0;
        std::string PlayerName;
        int LordID = 0;
        int64_t Power = 0;
        bool Online = false;
        int Status = 0;
        int Job = 0;
    };

    // The commands on a member, as bits.
    static constexpr int Cmd_Kick = 1, Cmd_Modify = 2, Cmd_Defence = 4, Cmd_Transport = 8, Cmd_Mail = 16, Cmd_Info = 32,
                         Cmd_Max = 6;
    /// What the player may do to that member; mail and profile only for somebody outside the guild.
    static int GetMemberCommand(int64_t id);
    /// Pops the commands in rows of two beside the point, the two highest first.
    static void ShowHint(int64_t id, Vec3 position, const std::string& playerName);
    /// The command indexes of a mask, front-padded with -1 to an even count.
    static std::vector<int> CommandSlots(int mask);

    virtual void SetUp();
    virtual void SetData(const DataDetail& detail);
    void OnClickObject(int64_t playerID);

protected:
    Ref<Lord_Head> IconLord_Leader;
    Ref<ui::Label> LabelName, LabelPower;
    Ref<ui::Sprite> SpriteOnline;
    Ref<ButtonEvent> BtnCommand;
};

/// One member of rank 4 or a consultant: the same cell with the consultant's badge, and the leader's button that names
/// a consultant.
class GuildGroupExpandItem4_Single : public GuildGroupExpandItem2_Single {
public:
    void SetUp() override;
    void SetData(const DataDetail& detail) override;
    void SetJob(int job);
    void Click_Consultant(int64_t playerID);

private:
    Ref<ui::Sprite> SpriteConsultant;
    Ref<ButtonEvent> BtnAddConsultant;
};

/// A row of two member cells (ranks 1 to 3); a cell past the group's end is hidden.
class GuildGroupExpandItem2 : public InfiniteItem2 {
public:
    static constexpr size_t DataCount = 2;
    using DataDetail = GuildGroupExpandItem2_Single::DataDetail;
    struct Data {
        std::array<DataDetail, DataCount> data{};
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);

    std::vector<Ref<Node>> Player;
    std::vector<Ref<GuildGroupExpandItem2_Single>> PlayerSingle;
};

/// A row of four cells of rank 4 and the consultants.
class GuildGroupExpandItem4 : public InfiniteItem2 {
public:
    static constexpr size_t DataCount = 4;
    using DataDetail = GuildGroupExpandItem2_Single::DataDetail;
    struct Data {
        std::array<DataDetail, DataCount> data{};
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);

    std::vector<Ref<Node>> Player;
    std::vector<Ref<GuildGroupExpandItem4_Single>> PlayerSingle;
};

/// The place of an army group's chief while it has none; the leader's tap on it names one.
class GuildEmptyMemberItem : public InfiniteItem2 {
public:
    struct Data {
        std::string btnMsg;
        int64_t armyIndex = 0;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);
    void OnClickAssign_();

    Ref<Node> noticeTable_;
    Ref<ui::Label> noticeLabel_;
    int64_t armyIndex_ = 0;
};

/// The pools of a guild's member list grouped by army group: the groups' title rows, the members, and the chiefs'
/// empty places.
struct MemberListPools {
    int expand = -1, member = -1, empty = -1;

    /// Sets up `list`, which asks `onRequestAll` for every entry, and gives it the three rows' pools.
    static MemberListPools SetUp(InfiniteScrollView2& list, InfiniteEntryCallback onRequestAll);
};
