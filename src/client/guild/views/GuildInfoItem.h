#pragma once

#include "client/ui/widgets/lists/InfiniteItem.h"
#include "core_api/records/GuildRecords.h"

class GuildIcon;
class PlayerAvatar;
class SingleLineButton;
namespace ui {
class Label;
}

/// A guild row of a recycling list: badge, tag and name, power, reactor level, members, language and whether the
/// player has applied or the guild asks for approval.
class GuildInfoItem : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;

    Ref<ui::Label> shortNameLabel, guildNameLabel, powerLabel, giftLabel, memberLabel, langLabel;
    Ref<Node> isPendingObj, needPendingObj;
    Ref<GuildIcon> guildIcon;

private:
    FIELDS(shortNameLabel, guildNameLabel, powerLabel, giftLabel, memberLabel, langLabel, isPendingObj, needPendingObj,
           guildIcon);
};

/// The summary of a guild on its info page: the same figures, its leader and its home galaxy.
class GuildInfoItem2 : public engine::Component {
public:
    void SetUp();
    void SetGuildInfo(const GuildInfo& guild);

private:
    Ref<ui::Label> shortNameLabel_, guildnNameLabel_, leaderLabel_, powerLabel_, giftLabel_, memberLabel_, langLabel_,
        galaxyLabel_;
    Ref<GuildIcon> guildIcon_;
};

/// A player whom the guild has invited, with a button to withdraw the invitation.
class GuildInviteInfoItem : public engine::Component {
public:
    void SetUp();
    void SetGuildInvitationInfo(const GuildInvitationInfo& info);
    const GuildInvitationInfo& GetGuildInvitationInfo() const { return guildInvitationInfo_; }
    void RegisterOnClickCancelBtn(Action<Ref<GuildInviteInfoItem>> callback) {
        OnClickCancelBtn_ = std::move(callback);
    }

private:
    void ClickCancelBtn_();
    void OnClickPlayerName_();

    Ref<ui::Label> titleLabel_;
    Ref<PlayerAvatar> playerAvatar_;
    Ref<ui::Label> vipLabel_, nameLabel_, homeLevelLabel_, powerLabel_, killLabel_, langLabel_;
    Action<Ref<GuildInviteInfoItem>> OnClickCancelBtn_;
    GuildInvitationInfo guildInvitationInfo_;
};
