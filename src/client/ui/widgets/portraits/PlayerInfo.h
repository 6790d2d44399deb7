#pragma once

#include <string>
#include <string_view>

#include "core_api/enums/GuildEnums.h"
#include "platform/base/Upcall.h"
#include "platform/scene/Component.h"
#include "platform/ui/HitBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/layout/Table.h"

/// A player in one line: guild rank, guild tag, name, nickname and a friend's mark.
class PlayerInfo : public engine::Component {
public:
    /// Whether a rank is of the plain members, and whether it is the leader's. The guild fills these as the library
    /// loads.
    struct FeatureHooks {
        Upcall<bool(int job)> isMember;
        Upcall<bool(int job)> isLeader;
    };
    static FeatureHooks& Hooks();

    void SetUp();
    void SetData(eGuildJob guildJob, std::string_view guildShortName, int64_t playerID, std::string_view playerName,
                 std::string_view playerNickName);
    /// Which parts show. A name that can be tapped is underlined; plain members have no rank icon.
    void ShowInfo(bool guildJob, bool guildShortName, bool playerName, bool playerNameCollider, bool playerNickName,
                  bool hotFriend);
    void SetDepth(int spriteDepth, int labelDepth);
    /// The callback gets the player's id.
    void RegisterOnClickPlayerName(Action<int64_t> OnClickPlayerName) { OnClickPlayerName_ = OnClickPlayerName; }

private:
    void SetGuildJob(eGuildJob job);
    void ShowTag();
    void ShowName();
    void ClickPlayerName_() { OnClickPlayerName_(playerID_); }

    Ref<ui::Table> table_;
    Ref<ui::Sprite> cadreIcon_, hotFriendIcon_;
    Ref<ui::Label> guildShortNameLabel_, playerNameLabel_, playerNickNameLabel_;
    Ref<ui::HitBox> playerNameCollider_;
    bool isMember_ = false;
    bool showTag_ = true;
    std::string playerName_;
    int64_t playerID_ = 0;
    Action<int64_t> OnClickPlayerName_;
};
