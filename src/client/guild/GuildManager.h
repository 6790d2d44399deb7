#pragma once

#include "platform/base/Delegate.h"

/// The state of the player's guild, and the events that its windows listen to.
class GuildManager {
public:
    static GuildManager& Instance();
    void SetUp();
    void TriggerJoinGuildIsFull();
    void TriggerJoinGuildIsCancelInvite();
    void TriggerJoinGuildIsDismiss();
    static bool CheckAddHelpAndVipFree(int sequenceType, int sequenceID, int areaID, int slotNumber);
    static bool IsSelfGuildInfoExist();
    static void AddHelp(int sequenceType, int sequenceID);
    void RegisterOnAddHelpComplet(Action<int64_t, int64_t> listener);
};
