#pragma once

#include <string>

#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/GuildRecords.h"

class PlayerAvatar;
class PlayerInfo;
class SingleLineButton;
namespace ui {
class Label;
}

/// A member row's data: the member, and which button the row offers.
struct GuildMemberItemData {
    enum eButtonType { MANAGEMENT, TRANSPORT, MAIL };

    GuildMemberInfo guildMemberInfo;
    bool showHotFriend = false;
    eButtonType btnType = MANAGEMENT;
    bool showBtn = false;
    /// The member's guild's tag, for the address of a letter.
    std::string guildShortName;
};

/// The parts that show one member: portrait, rank and name, power, kills, contribution and the time since they left.
struct GuildMemberParts {
    Ref<PlayerAvatar> playerAvatar_;
    Ref<PlayerInfo> playerInfo_;
    Ref<ui::Label> powerLabel_, killLabel_, contributionLabel_, statusLabel_;

    /// Finds and sets up the parts under the owner's child "Member"; a tap on the portrait opens the member's profile.
    void SetUp(engine::Component& owner);
    void Show(const GuildMemberItemData& data) const;
};

/// One member's card, in the management and change-army windows.
class UI_GuildMemberInfo : public engine::Component {
public:
    void SetUp();
    void SetData(const GuildMemberItemData& data);

private:
    GuildMemberParts parts_;
    GuildMemberItemData data_;
};

/// A member in a recycling list, with one button: manage them, send them resources, or write to them.
class GuildMemberItem : public InfiniteItem2 {
public:
    using Data = GuildMemberItemData;

    void SetUp() override;

private:
    void OnDataChange_(std::any data, int dataIndex);
    void OnClickManagementBtn_();
    void OnClickMailBtn_();
    void OnClickTransportBtn_();
    static void OnMemberDetail_();
    static void OnOwnDetail_();
    /// Ends the lookups of a transport's two ends, and with them the command wait.
    static void EndLookup_();
    /// The same for a second lookup that could not be sent or found no base of the player's: it is told, unless the
    /// lost connection was.
    static void FailLookup_();

    GuildMemberParts parts_;
    Ref<SingleLineButton> btnCtrl_;
    Data shown_;
};
