/*
 * Connects the client's callbacks to the channels of guildNews. Each function passes its callback
 * on unchanged to one channel's Register and keeps nothing itself, so how a null or repeated
 * callback is treated is decided there. The other guild entries speak through the same channels:
 * rally, recruiting and service entries use CallNow or PostList on them, or name one as the place
 * for a request's answer. A callback type is therefore an agreement between the registration here
 * and the code that calls the channel, and both must change together.
 */
#include "core_api/Guild.h"
#include "core_api/GuildFleets.h"
#include "core_api/GuildRecruiting.h"
#include "core_api/GuildServices.h"
#include "core_api/GuildTerritory.h"
#include "offline_core/guild/GuildNews.h"

using offline::guildNews;

void core_api::GamePlayer_RespGuildInfo(OnRespNotifyCallBack_Int2 notify) {
    guildNews.guildChanged.Register(notify);
}

void core_api::GamePlayer_RespGuildMemberInfo(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.memberChanged.Register(notify);
}

void core_api::GamePlayer_RespGuildMemberChangeState(OnRespNotifyCallBack_Int64 notify) {
    guildNews.memberMoved.Register(notify);
}

void core_api::GamePlayer_RespQuitGuild(OnRespNotifyCallBack_Int64_String notify) {
    guildNews.memberLeft.Register(notify);
}

void core_api::GamePlayer_RegistUpdateGuildTheInfo(OnRespNotifyCallBack_Int2 notify) {
    guildNews.valueChanged.Register(notify);
}

void core_api::GamePlayer_RespDismissGuild(OnRespNotifyCallBack_UInt notify) {
    guildNews.dismissalSet.Register(notify);
}

void core_api::GamePlayer_RespGuildChangeArmyGroup(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.armyGroupSet.Register(notify);
}

void core_api::GamePlayer_RespGuildChangeHead(OnRespNotifyCallBack_2Int64 notify) {
    // Several channels take this same callback type, among them armyGroupSet, chiefReplaced,
    // chiefAssigned and jobSet. A mix-up between them compiles without complaint and shows itself
    // only as news arriving at the wrong callback.
    guildNews.leaderSet.Register(notify);
}

void core_api::GamePlayer_RespGuildChangeChief(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.chiefReplaced.Register(notify);
}

void core_api::GamePlayer_RespGuildAssignChief(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.chiefAssigned.Register(notify);
}

void core_api::GamePlayer_RegistCallback_SetGuildMemberType(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.jobSet.Register(notify);
}

void core_api::GamePlayer_RespSetNeedApplication(OnRespNotifyCallBack_Int notify) {
    guildNews.admissionSet.Register(notify);
}

void core_api::GamePlayer_RespGuildChangeShortName(OnRespNotifyCallBack_Int notify) {
    guildNews.tagSet.Register(notify);
}

core_api::Bool core_api::GamePlayer_RespGuildChangeName(OnRespNotifyCallBack_Int notify) {
    guildNews.nameSet.Register(notify);
    // True on every path: it answers the registration and says nothing about whether a name was
    // changed.
    return true;
}

core_api::Bool core_api::GamePlayer_RespGuildChangeLanguage(OnRespNotifyCallBack_Int notify) {
    guildNews.languageSet.Register(notify);
    return true;
}

void core_api::GamePlayer_RespGuildChangeIcon(OnRespNotifyCallBack_Int notify) {
    guildNews.badgeSet.Register(notify);
}

void core_api::GamePlayer_RespGuildApplicant(OnRespNotifyCallBack_Int64 notify) {
    guildNews.applicantCame.Register(notify);
}

void core_api::GamePlayer_RespGuildDelApplicationGuildInfo(OnRespNotifyCallBack_Int64 notify) {
    // Easily confused with GamePlayer_RespDelApplicationGuildInfo, which feeds applicationGone and
    // whose callback takes a plain int. The callback here takes a 64-bit value, so the two cannot
    // be exchanged.
    guildNews.applicantGone.Register(notify);
}

void core_api::GamePlayer_RespApplicationGuildInfo(OnRespNotifyCallBack_Array notify) {
    // GamePlayer_UpdateGuildApplcationOrInvitation posts the player's waiting applications to this
    // channel when its flag is true, so the client can have the whole list sent again without
    // registering anew.
    guildNews.applications.Register(notify);
}

void core_api::GamePlayer_RespDelApplicationGuildInfo(OnRespNotifyCallBack_Int notify) {
    guildNews.applicationGone.Register(notify);
}

void core_api::GamePlayer_RespGuildInvite(OnRespNotifyCallBack_Int64Array notify) {
    guildNews.invitees.Register(notify);
}

void core_api::GamePlayer_RegistRespDelGuildInvite(OnRespNotifyCallBack_Int64 notify) {
    guildNews.inviteeGone.Register(notify);
}

void core_api::GamePlayer_RespInvitationGuildInfo(OnRespNotifyCallBack_Array notify) {
    // The counterpart of applications: GamePlayer_UpdateGuildApplcationOrInvitation posts here
    // when its flag is false.
    guildNews.invitations.Register(notify);
}

void core_api::GamePlayer_RegistAddHelp(OnRespNotifyCallBack_Int notify) {
    guildNews.helpAsked.Register(notify);
}

void core_api::GamePlayer_RegistHelpDelete(OnRespNotifyCallBack_Int notify) {
    guildNews.helpGone.Register(notify);
}

void core_api::GamePlayer_RegistHelpOne(OnRespNotifyCallBack_Int notify) {
    // GamePlayer_HelpOne has no callback parameter and names this channel for its answer, so a
    // client that wants to hear how a single help went has to register here.
    guildNews.helpAnswered.Register(notify);
}

void core_api::GamePlayer_RegistAHelpB(OnRespNotifyCallBack_3Int64 notify) {
    guildNews.helped.Register(notify);
}

void core_api::GamePlayer_RegistFillEnergyNotify(OnRespNotifyCallBack_Array notify) {
    guildNews.coresOpened.Register(notify);
}

void core_api::GamePlayer_RegistFillEnergyFullNotify(OnRespNotifyCallBack_Int64_2Int notify) {
    guildNews.reactorFull.Register(notify);
}

void core_api::GamePlayer_RegistReactorLVUP(OnRespNotifyCallBack_Int64_2Int notify) {
    guildNews.reactorGrew.Register(notify);
}

void core_api::GamePlayer_RegistAddCoreNotify(OnRespNotifyCallBack_Int2 notify) {
    guildNews.coreAdded.Register(notify);
}

void core_api::GamePlayer_RegistGiveGift(OnRespNotifyCallBack_Int64_2Int notify) {
    guildNews.giftGiven.Register(notify);
}

void core_api::GamePlayer_RegistGetGuildTreasureNotify(OnRespNotifyCallBack_IntArray notify) {
    guildNews.treasureOpened.Register(notify);
}

void core_api::GamePlayer_RegistDonate(OnRespNotifyCallBack_Int64_IntArray notify) {
    // GamePlayer_Donate calls this channel when it was given no callback of its own; with one, it
    // answers that callback and leaves the channel alone. The arguments are the player's id, the
    // number of values, which is 3, and the values themselves: whether a level was gained, the
    // result and the tech id.
    guildNews.donated.Register(notify);
}

void core_api::GamePlayer_RegistLeagueLog(OnRespNotifyCallBack_Int3 notify) {
    guildNews.logged.Register(notify);
}

core_api::Bool core_api::GamePlayer_GuildStoreRegist(OnRespNotifyCallBack_4IntArray notify) {
    // ListStore calls this channel both for a requested list and after a purchase, and the first
    // argument tells the two apart. The count among the arguments is the length of the int list
    // that follows it.
    guildNews.storeListed.Register(notify);
    return true;
}

core_api::Bool core_api::GamePlayer_GuildStoreOpenCloseRegist(OnRespNotifyCallBack_Int2 notify) {
    guildNews.storeOpened.Register(notify);
    // As with the other registrations that return a Bool, this is a constant and does not report
    // the state of the store.
    return true;
}

void core_api::GamePlayer_RegistGuildBookmarkList(OnRespNotifyCallBack_Int notify) {
    guildNews.bookmarksListed.Register(notify);
}

void core_api::GamePlayer_RegistGuildBookmarkUpdate(OnRespNotifyCallBack_Int4 notify) {
    guildNews.bookmarkChanged.Register(notify);
}

void core_api::GamePlayer_RespCreateGuildBuilding(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.buildingPlaced.Register(notify);
}

void core_api::GamePlayer_RespDestroyGuildBuilding(OnRespNotifyCallBack_Int64 notify) {
    guildNews.buildingGone.Register(notify);
}

void core_api::GamePlayer_RespQueryGuildBuildingObjInfo(OnRespNotifyCallBack_Void notify) {
    guildNews.buildingsListed.Register(notify);
}

void core_api::GamePlayer_RegistRespGuildBuildingConnectionChange(OnRespNotifyCallBack_Int64 notify) {
    guildNews.connectionChanged.Register(notify);
}

void core_api::GamePlayer_RegistRespBurnGuildBuilding(OnRespNotifyCallBack_Int64 notify) {
    guildNews.buildingBurns.Register(notify);
}

void core_api::GamePlayer_RegistRespRepairGuildBuilding(OnRespNotifyCallBack_4Int64 notify) {
    guildNews.buildingRepaired.Register(notify);
}

void core_api::GamePlayer_RegisterGuildMinerProgressCallback(OnRespNotifyCallBack_Void notify) {
    guildNews.minerChanged.Register(notify);
}

void core_api::GamePlayer_RespCreateRally(OnRespNotifyCallBack_Int notify) {
    // Has the same callback type as the result_callback of GamePlayer_CreateRally, but that one is
    // handed a Result and is not registered here. A client may need both.
    guildNews.rallyOpened.Register(notify);
}

void core_api::GamePlayer_RespJoinRally(OnRespNotifyCallBack_Int2 notify) {
    // GamePlayer_JoinRally also takes a callback of this type, which gets the rally and the result
    // of that one request; it is separate from this channel.
    guildNews.rallyChanged.Register(notify);
}

void core_api::GamePlayer_RespDismissRally(OnRespNotifyCallBack_Int2 notify) {
    guildNews.rallyEnded.Register(notify);
}

void core_api::GamePlayer_RespRallyMember(OnRespNotifyCallBack_Int notify) {
    guildNews.rallyJoined.Register(notify);
}

void core_api::GamePlayer_RespQuitRally(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.rallyLeft.Register(notify);
}

void core_api::GamePlayer_RespRallyTimeOut(OnRespNotifyCallBack_Int2 notify) {
    guildNews.rallySetOut.Register(notify);
}

void core_api::GamePlayer_RespUpdateRallyTargetPos(OnRespNotifyCallBack_Int notify) {
    guildNews.rallyTargetMoved.Register(notify);
}

void core_api::GamePlayer_RespQueryRallyShipCountInBattle(OnRespNotifyCallBack_Int2 notify) {
    // GamePlayer_QueryRallyShipCountInBattle has no callback parameter, so this channel is where
    // its answer arrives: the rally id and then the ships in it, with 0 ships for a rally that is
    // not found.
    guildNews.rallyShipsCounted.Register(notify);
}

void core_api::GamePlayer_RegistRallyAndSupportMemberShip(OnRespNotifyCallBack_Int notify) {
    // GamePlayer_SynRallyMemberShip sends just the rally id through this channel. The callback has
    // to read the ships themselves through the rally member getters.
    guildNews.shipsSynced.Register(notify);
}

void core_api::GamePlayer_RespQuerySupportShipCountInBattle(OnRespNotifyCallBack_Int2 notify) {
    guildNews.teamShipsCounted.Register(notify);
}

void core_api::GamePlayer_AddSupportTeamMember(OnRespNotifyCallBack_Int notify) {
    guildNews.teamJoined.Register(notify);
}

void core_api::GamePlayer_DelSupportTeamMember(OnRespNotifyCallBack_Int notify) {
    guildNews.teamLeft.Register(notify);
}

void core_api::GamePlayer_UpdateSupportTeamMember(OnRespNotifyCallBack_Int notify) {
    guildNews.teamChanged.Register(notify);
}

core_api::Bool core_api::GamePlayer_TransportResDone(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.freightArrived.Register(notify);
    // True whatever the callback is; the arrival of freight is told through the channel and not by
    // this result.
    return true;
}

void core_api::GamePlayer_RespGuildAttackByInfo(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.threatChanged.Register(notify);
}

void core_api::GamePlayer_RespGuildBaseWarAttackToInfo(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.siegesLaidChanged.Register(notify);
}

void core_api::GamePlayer_RespGuildBaseWarAttackByInfo(OnRespNotifyCallBack_2Int64 notify) {
    guildNews.siegesSufferedChanged.Register(notify);
}
