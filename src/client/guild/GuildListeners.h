#pragma once

#include <string>
#include <vector>

#include "client/guild/GuildManagerData.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Delegate.h"

// Declares a slot, the method that assigns it, the one that a closing window calls to give it up, and what its
// listener is told.
#define GUILD_SLOT(Slot, Register, ...)                             \
public:                                                             \
    static void Register(Action<__VA_ARGS__> listener) {            \
        Slot = std::move(listener);                                 \
    }                                                               \
    /* Empties the slot only while it still holds that listener. */ \
    static void Un##Register(const Action<__VA_ARGS__>& listener) { \
        if (Slot == listener) Slot = nullptr;                       \
    }                                                               \
                                                                    \
protected:                                                          \
    static inline Action<__VA_ARGS__> Slot

/// The listener slots of `GuildManager`. A slot holds one listener, the last to register: a page takes it on entering
/// and assigns null on leaving. News that two pages need has two numbered slots, raised in order.
class GuildListeners {
public:
    using Ids = const std::vector<int>&;

    // Membership
    /// The guild, then 1 when the player has just founded it.
    GUILD_SLOT(OnRecvGuildInfo_, RegisterOnRecvGuildInfo, int, int);
    GUILD_SLOT(OnRecvGuildMemberInfo_, RegisterOnRecvGuildMemberInfo, int64_t);
    /// These three: the member, then the new job or army group.
    GUILD_SLOT(OnArmyGroupChange_, RegisterOnArmyGroupChange, int64_t, int64_t);
    GUILD_SLOT(OnArmyGroupChange_Setting_, RegisterOnArmyGroupChangeSetting, int64_t, int64_t);
    GUILD_SLOT(m_OnGuildJobChangeForGuildMainPage, RegisterOnGuildJobChangeForGuildMainPage, int64_t, int64_t);
    GUILD_SLOT(OnTransferChief_, RegisterOnTransferChief, );
    GUILD_SLOT(OnTransferLeader_, RegisterOnTransferLeader, int64_t);
    /// The player's own job may have changed: a new rank or post, or the lead handed over.
    GUILD_SLOT(OnSelfJobChanged_, RegisterOnSelfJobChanged, );
    GUILD_SLOT(OnGuildAssignChiefResp_, RegisterOnGuildAssignChiefResp, int64_t, int64_t);
    GUILD_SLOT(OnRecvMemberQuitGuild_, RegisterOnRecvMemberQuitGuild, int64_t);
    GUILD_SLOT(OnRecvSelfQuitGuild_, RegisterOnRecvSelfQuitGuild_, int64_t);
    GUILD_SLOT(OnSupportDefenceResp_, RegisterOnSupportDefenceResp, int64_t);
    GUILD_SLOT(OnRecvQueryArmyGroups_, RegisterOnRecvQueryArmyGroups, const ArmyGroups&);

    // Applications, invitations and searches
    GUILD_SLOT(OnJoinGuildApplication, RegisterOnJoinGuildApplication, );
    GUILD_SLOT(OnJoinGuildIsFull_, RegisterOnJoinGuildIsFull, );
    GUILD_SLOT(OnJoinGuildIsCancelInvite_, RegisterOnJoinGuildIsCancelInvite, );
    GUILD_SLOT(OnJoinGuildIsDismiss_, RegisterOnJoinGuildIsDismiss, );
    GUILD_SLOT(OnRecvApplicationGuildInfo_, RegisterOnRecvApplicationGuildInfo, Ids);
    GUILD_SLOT(OnRecvInvitationGuildInfo_, RegisterOnRecvInvitationGuildInfo, Ids);
    GUILD_SLOT(OnRecvGuildInviteInfo_, RegisterOnRecvGuildInviteInfo, const std::vector<int64_t>&);
    GUILD_SLOT(OnRecvGuildRemoveInvite_, RegisterOnRecvGuildRemoveInvite, int64_t);
    /// The choice, the guild and the result code.
    GUILD_SLOT(OnAceptInvitation_, RegisterOnAceptInvitation, int, int, int);
    GUILD_SLOT(OnRecvGuildApply_, RegisterOnRecvGuildApply, int64_t);
    GUILD_SLOT(OnRecvGuildRemoveApply_, RegisterOnRecvGuildRemoveApply, int64_t);
    GUILD_SLOT(OnRecvPlayerRemoveApply_, RegisterOnRecvPlayerRemoveApply, int);
    GUILD_SLOT(OnGuildAcceptJoinResp_, RegisterOnGuildAcceptJoinResp, int64_t, int64_t);
    /// None when nothing was found.
    GUILD_SLOT(OnRecvSearchGuilds_, RegisterOnRecvSearchGuilds, const Maybe<std::vector<int>>&);
    GUILD_SLOT(OnSearchUserInfoComplet_, RegisterOnSearchUserInfoComplet, int);
    /// The guild list's, then the map's territory plane's: the map keeps its own, so that the map's coming and going
    /// under an open guild list leaves the list's answers to the list.
    GUILD_SLOT(OnRecvQueryGuildInfo_, RegisterOnRecvQueryGuildInfo, const GuildInfo&);
    GUILD_SLOT(OnRecvQueryGuildInfo02_, RegisterOnRecvQueryGuildInfo02, const GuildInfo&);
    GUILD_SLOT(OnRecvQueryGuildInfoInValid_, RegisterOnRecvQueryGuildInfoInValid, int);
    /// The leader, then the guild.
    GUILD_SLOT(OnRecvQueryGuildLeaderID_, RegisterOnRecvQueryGuildLeaderID, int64_t, int);

    // Rallies. The first value is the rally.
    GUILD_SLOT(OnRecvRallyCreate_, RegisterOnRecvRallyCreate, int);
    GUILD_SLOT(OnRecvRallyMemberJoin1, RegisterOnRecvRallyMemberJoin1, int64_t);
    GUILD_SLOT(OnRecvRallyMemberJoin2, RegisterOnRecvRallyMemberJoin2, int64_t);
    GUILD_SLOT(OnRecvRallyMemberQuit_, RegisterOnRecvRallyMemberQuit, int64_t, int64_t);
    GUILD_SLOT(OnRecvRallyDismiss1, RegisterOnRecvRallyDismiss1, int);
    GUILD_SLOT(OnRecvRallyDismiss2, RegisterOnRecvRallyDismiss2, int);
    /// These two: then the seconds that it will march.
    GUILD_SLOT(OnRecvRallyTimeOut1, RegisterOnRecvRallyTimeOut1, int, int);
    GUILD_SLOT(OnRecvRallyTimeOut2, RegisterOnRecvRallyTimeOut2, int, int);
    GUILD_SLOT(OnRecvUpdateRallyTargetPos_, RegisterOnRecvUpdateRallyTargetPos, int);
    GUILD_SLOT(OnQueryRallyMemberShipInfoComplet_, RegisterOnQueryRallyMemberShipInfoComplet, int);
    GUILD_SLOT(OnQueryRallyMemberShipInfoCompletByPlayerID, RegisterOnQueryRallyMemberShipInfoCompletByPlayerID, int);

    // Attacks on members. The first value is the attacker.
    GUILD_SLOT(OnRecvGuildAttackByInfo_, RegisterOnRecvGuildAttackByInfo, int64_t, int64_t);
    GUILD_SLOT(OnRecvDismissGuildAttack1, RegisterOnRecvDismissGuildAttack1, int64_t);
    GUILD_SLOT(OnRecvDismissGuildAttack2, RegisterOnRecvDismissGuildAttack2, int64_t);

    // Help
    /// The result code, then the player.
    GUILD_SLOT(OnAddHelpComplet_, RegisterOnAddHelpComplet, int64_t, int64_t);
    GUILD_SLOT(OnHelpOneComplet_, RegisterOnHelpOneComplet, int);
    GUILD_SLOT(OnHelpAllComplet_, RegisterOnHelpAllComplet, int);
    GUILD_SLOT(OnRecvHelpDelete_, RegisterOnRecvHelpDelete, int);
    GUILD_SLOT(OnRecvAddHelp_, RegisterOnRecvAddHelp, int);
    /// Who helped, then whom.
    GUILD_SLOT(OnRecvAHelpB_, RegisterOnRecvAHelpB, int64_t, int64_t);

    // The reactor and donations
    /// These two: the items, then their counts.
    GUILD_SLOT(OnRecvUseCore_, RegisterOnRecvUseCore, Ids, Ids);
    GUILD_SLOT(OnRecvFillEnergyReward_, RegisterOnRecvFillEnergyReward, Ids, Ids);
    /// The player, then the count and the item of the reward.
    GUILD_SLOT(OnRecvFillEnergy_, RegisterOnRecvFillEnergy, int64_t, int, int);
    GUILD_SLOT(OnRecvAddCore_, RegisterOnRecvAddCore, int, int);
    /// 1 for a new level, then the technology.
    GUILD_SLOT(OnRecvDonate_, RegisterOnRecvDonate, int, int);

    // Settings, the log and bookmarks
    /// These two: the guild, whether it is the inner declaration, and the text.
    GUILD_SLOT(OnRecvGuildDeclaration_, RegisterOnRecvGuildDeclaration, uint32_t, bool, const std::string&);
    GUILD_SLOT(OnRecvGuildDeclaration02_, RegisterOnRecvGuildDeclaration02, uint32_t, bool, const std::string&);
    /// These four give the result code, to the leader only.
    GUILD_SLOT(OnRecvGuildChangeName_, RegisterOnRecvGuildChangeName, int);
    GUILD_SLOT(OnRecvGuildChangeCodeName_, RegisterOnRecvGuildChangeCodeName, int);
    /// The same two results, for the editor that sent the change while a page holds the first slots.
    GUILD_SLOT(OnRecvGuildChangeName02_, RegisterOnRecvGuildChangeName02, int);
    GUILD_SLOT(OnRecvGuildChangeCodeName02_, RegisterOnRecvGuildChangeCodeName02, int);
    GUILD_SLOT(OnRecvGuildChangeLanguage_, RegisterOnRecvGuildChangeLanguage, int);
    GUILD_SLOT(OnRecvGuildChangeIcon_, RegisterOnRecvGuildChangeIcon, int);
    /// When the guild ends.
    GUILD_SLOT(OnRecvDismissGuild_, RegisterOnRecvDismissGuild, uint32_t);
    /// The same, for the count-down that waits for the game's yes to the order.
    GUILD_SLOT(OnRecvDismissGuild02_, RegisterOnRecvDismissGuild02, uint32_t);
    GUILD_SLOT(OnRecvDismissGuildCancel_, RegisterOnRecvDismissGuildCancel, int);
    /// What changed, then its value.
    GUILD_SLOT(OnUpdateGuild_, RegisterOnUpdateGuild_, int, int);
    /// The channel, the line and the guild.
    GUILD_SLOT(OnRecvLeagueLog_, RegisterOnRecvLeagueLog, int, int, int);
    GUILD_SLOT(OnRegistGuildBookmarkList_, RegistGuildBookmarkList, int);
    /// The type, the map, x and y.
    GUILD_SLOT(OnRegistGuildBookmarkUpdate_, RegistGuildBookmarkUpdate, int, int, int, int);

    // Buildings on the map. The first value is the building's key.
    GUILD_SLOT(OnRecvCreateGuildBuilding_, RegisterOnRecvCreateGuildBuilding, int64_t, int64_t);
    GUILD_SLOT(OnRecvDestroyGuildBuilding_, RegisterOnRecvDestroyGuildBuilding, int64_t);
    GUILD_SLOT(OnRecvQueryGuildBuildingObjInfo_, RegisterOnRecvQueryGuildBuildingObjInfo, );
    GUILD_SLOT(OnRecvQueryGuildConstruction_, RegisterOnRecvQueryGuildConstruction, );
    GUILD_SLOT(OnRecvQueryGuildOwnBuilding_, RegisterOnRecvQueryGuildOwnBuilding, );
    GUILD_SLOT(OnRecvRespConstructionFinished_, RegisterOnRecvRespConstructionFinished, int64_t);
    GUILD_SLOT(OnRecvQueryGuildBuildingClickInfo_, RegisterOnRecvQueryGuildBuildingClickInfo, int64_t);
    GUILD_SLOT(OnRecvQueryGuildBuildingReinforceInfoCallback, RegisterOnRecvQueryGuildBuildingReinforceInfoCallback,
               int64_t);
    GUILD_SLOT(OnRecvRespBurnGuildBuilding_, RegisterOnRecvRespBurnGuildBuilding, int64_t);
    GUILD_SLOT(OnRecvRespGuildBuildingConnectionChange_, RegisterOnRecvRespGuildBuildingConnectionChange, int64_t);
    /// Then the player, 1, and the time of the last repair.
    GUILD_SLOT(OnRecvRespRepairGuildBuilding_, RegisterOnRecvRespRepairGuildBuilding, int64_t, int64_t, int64_t,
               int64_t);
};

#undef GUILD_SLOT
