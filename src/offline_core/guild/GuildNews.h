/*
 * Declares one shared object through which guild code sends its news to the client, with a
 * separate channel for each kind of event. A domain that has changed something calls `Post` on the
 * matching field with the values that the callback type in its template argument lists. `Guilds`,
 * for example, posts here after appointments, new settings and bookmark changes, and again when a
 * client connects.
 */
#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/frame/Pump.h"

namespace offline {

/// What the client listens to of guilds. The headers of `core_api` say what each carries.
struct GuildNews {
    // `Guilds` posts the guild's id and 0, after a change of banner, settings, declaration or
    // leader and when a client connects to a player who has a guild.
    Notification<OnRespNotifyCallBack_Int2> guildChanged;
    // Carries the member's id and a flag: `Appoint` sends 0 for a changed job, while `Greet` sends
    // 1 for the welcome that it owes the player.
    Notification<OnRespNotifyCallBack_2Int64> memberChanged;
    // Posted for fellows of the player alone; the moves of other players are filtered out in
    // `Guilds::Connect`.
    Notification<OnRespNotifyCallBack_Int64> memberMoved;
    Notification<OnRespNotifyCallBack_Int64_String> memberLeft;
    Notification<OnRespNotifyCallBack_Int2> valueChanged;
    // Carries the moment at which the guild ends, not the time left, narrowed to 32 unsigned bits.
    Notification<OnRespNotifyCallBack_UInt> dismissalSet;
    Notification<OnRespNotifyCallBack_2Int64> armyGroupSet;
    Notification<OnRespNotifyCallBack_2Int64> leaderSet;
    Notification<OnRespNotifyCallBack_2Int64> chiefReplaced;
    Notification<OnRespNotifyCallBack_2Int64> chiefAssigned;
    Notification<OnRespNotifyCallBack_2Int64> jobSet;
    Notification<OnRespNotifyCallBack_Int> admissionSet;
    Notification<OnRespNotifyCallBack_Int> tagSet;
    Notification<OnRespNotifyCallBack_Int> nameSet;
    Notification<OnRespNotifyCallBack_Int> languageSet;
    Notification<OnRespNotifyCallBack_Int> badgeSet;

    Notification<OnRespNotifyCallBack_Int64> applicantCame;
    Notification<OnRespNotifyCallBack_Int64> applicantGone;
    Notification<OnRespNotifyCallBack_Array> applications;
    Notification<OnRespNotifyCallBack_Int> applicationGone;
    Notification<OnRespNotifyCallBack_Int64Array> invitees;
    Notification<OnRespNotifyCallBack_Int64> inviteeGone;
    Notification<OnRespNotifyCallBack_Array> invitations;

    Notification<OnRespNotifyCallBack_Int> helpAsked;
    Notification<OnRespNotifyCallBack_Int> helpGone;
    Notification<OnRespNotifyCallBack_Int> helpAnswered;
    Notification<OnRespNotifyCallBack_3Int64> helped;
    Notification<OnRespNotifyCallBack_Array> coresOpened;
    Notification<OnRespNotifyCallBack_Int64_2Int> reactorFull;
    Notification<OnRespNotifyCallBack_Int64_2Int> reactorGrew;
    Notification<OnRespNotifyCallBack_Int2> coreAdded;
    Notification<OnRespNotifyCallBack_Int64_2Int> giftGiven;
    Notification<OnRespNotifyCallBack_IntArray> treasureOpened;
    Notification<OnRespNotifyCallBack_Int64_IntArray> donated;
    Notification<OnRespNotifyCallBack_Int3> logged;
    Notification<OnRespNotifyCallBack_4IntArray> storeListed;
    // `Greet` posts this before it looks for a guild, so it also reaches a player who has none.
    Notification<OnRespNotifyCallBack_Int2> storeOpened;
    // Carries a result code and no marks; clearing posts it even when the player has no guild.
    Notification<OnRespNotifyCallBack_Int> bookmarksListed;
    // Carries the mark's type, then its map, x and y.
    Notification<OnRespNotifyCallBack_Int4> bookmarkChanged;

    Notification<OnRespNotifyCallBack_2Int64> buildingPlaced;
    Notification<OnRespNotifyCallBack_Int64> buildingGone;
    Notification<OnRespNotifyCallBack_Void> buildingsListed;
    Notification<OnRespNotifyCallBack_Int64> connectionChanged;
    Notification<OnRespNotifyCallBack_Int64> buildingBurns;
    Notification<OnRespNotifyCallBack_4Int64> buildingRepaired;
    Notification<OnRespNotifyCallBack_Void> minerChanged;

    Notification<OnRespNotifyCallBack_Int> rallyOpened;
    Notification<OnRespNotifyCallBack_Int2> rallyChanged;
    Notification<OnRespNotifyCallBack_Int2> rallyEnded;
    Notification<OnRespNotifyCallBack_Int> rallyJoined;
    Notification<OnRespNotifyCallBack_2Int64> rallyLeft;
    Notification<OnRespNotifyCallBack_Int2> rallySetOut;
    Notification<OnRespNotifyCallBack_Int> rallyTargetMoved;
    Notification<OnRespNotifyCallBack_Int2> rallyShipsCounted;
    Notification<OnRespNotifyCallBack_Int> shipsSynced;
    Notification<OnRespNotifyCallBack_Int2> teamShipsCounted;
    Notification<OnRespNotifyCallBack_Int> teamJoined;
    Notification<OnRespNotifyCallBack_Int> teamLeft;
    Notification<OnRespNotifyCallBack_Int> teamChanged;
    Notification<OnRespNotifyCallBack_2Int64> freightArrived;
    Notification<OnRespNotifyCallBack_2Int64> threatChanged;
    Notification<OnRespNotifyCallBack_2Int64> siegesLaidChanged;
    Notification<OnRespNotifyCallBack_2Int64> siegesSufferedChanged;
};

// Being `inline`, this is a single object for the whole program, so every source that includes the
// header posts to the same channels.
inline GuildNews guildNews;

}  // namespace offline
