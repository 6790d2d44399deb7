#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/core_bridge/facades/guild/RallyMemberInfo.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Ref.h"
#include "platform/render/Texture.h"

/// Some of a guild's members, grouped by rank or by army group.
struct ArmyGroup {
    Maybe<GuildMemberInfo> leaderMemberInfo;  ///< Only in the leader's own group, number 0.
    Maybe<GuildMemberInfo> chiefMemberInfo;
    std::vector<GuildMemberInfo> guildMemberInfoList;
    int armyGroupIndex = 0;
    std::string armyGroupTitle;
    uint64_t contribution = 0;
    int members = 0;
};

/// By group number; empty where nobody belongs.
using ArmyGroups = std::vector<Maybe<ArmyGroup>>;

/// What the guild windows share. Each list is as of its last reload, and stays when the player leaves the guild.
struct GuildManagerData {
    enum class RallyTimeType { MIN_5, MIN_15, MIN_30, MIN_60, MIN_1, MAX };

    Maybe<GuildMemberInfo> leaderInfo;
    std::map<int, ArmyGroup> armyGroupInfoMap;
    /// Whom a transport is for.
    int64_t selected_player_id = 0;
    /// The last rally that the player opened, even when it is over.
    Maybe<RallyInfo> self_rallyInfo;
    RallyTimeType current_rallyTimeType = RallyTimeType::MIN_5;
    /// The rallies announced since start-up.
    std::vector<RallyInfo> rallyInfoList;
    /// Of the rally last asked about.
    std::vector<RallyMemberInfo> rallyMemberInfoList;
    std::vector<GuildAttackByInfo> guildAttackByInfoList;
    int current_scene = 0;
    /// The guilds that the player has applied to.
    std::vector<GuildInfo> playerApplyGuildList;
    std::vector<GuildApplicantInfo> guildApplyInfoList;
    /// The guilds that have invited the player.
    std::vector<GuildInfo> playerGuildInviteList;
    std::vector<GuildInvitationInfo> guildInviteInfoList;
    /// The emblem masks, by border name.
    std::map<std::string, Ref<engine::Texture>> iconMaskMap;
    /// The maps of a transport's two ends, and whether they are still being asked for.
    int16_t targetMapID = 0;
    int16_t selfMapID = 0;
    bool isWaitUserDetail = false;
    uint32_t queryArmyGroupsGuildID = 0;
    /// While the own guild is being disbanded, the world time at which it goes, else 0: the player's leaving is its
    /// end, and is told so.
    uint32_t disbandingUntil = 0;
    /// The member whom the player expels, until the guild has told of their going.
    int64_t expelling = 0;
    /// The player's last help was a help for all, whose news each says so.
    bool helpedEveryone = false;
};
