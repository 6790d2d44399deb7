/*
 * Works out the guild, captain and commander-head dots by asking the core for counts and storing
 * them in one shared manager, from which readers take the last result. OnUpdate sets the captain's
 * dot, then either the guild invitations or the guild pages and their sum. The territory follows a
 * slower clock of its own, and commander heads are counted on the core's unlock notice or through
 * UpdateWhenEnterGalaxyOrHome, not per frame.
 */
#include "client/startup/red_points/RedPointManager.h"

#include <algorithm>
#include <vector>

#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "core_api/enums/RedpointType.h"

namespace {

// Passed to GetResourceValue to pick a resource; it is not an amount.
constexpr int kDonationChances = 130;
constexpr int kSecondsBetweenTerritoryChecks = 10;

using enum RedPointType;
constexpr std::array kGuildPages{GUILD_MAIN_UI_WAR, GUILD_MAIN_UI_TERRITORY, GUILD_MAIN_UI_HELP, GUILD_MAIN_UI_GIFT,
                                 GUILD_MAIN_UI_TECH};

// Entries of 0 and the player's own request are left out: the ids 0, self, 7 and 9 count as 2.
int HelpRequestsOfOthers() {
    const std::vector<int64_t> askers = SysPluginGuild::GetHelpList(SysPluginGuild::GetHelpCount()).userIDs;
    const int64_t self = SysPluginPlayer::GetUserID();
    return static_cast<int>(std::ranges::count_if(askers, [self](int64_t id) { return id != 0 && id != self; }));
}

int ReactorCores() {
    int cores = 0, ignored = 0;
    SysPluginGuild::GetMyReactorInfo(cores, ignored, ignored, ignored, ignored, ignored);
    return cores;
}

}  // namespace

RedPointManager& RedPointManager::Instance() {
    static RedPointManager instance;
    return instance;
}

RedPointManager::FeatureHooks& RedPointManager::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

void RedPointManager::SetUp() {
    Hooks().followTerritory(&RefreshTerritory);
    SysPluginPlayer::RegistCommanderHeadUnlockNotify(CoreCallback<&RefreshCommanderHead>);
}

void RedPointManager::Set(RedPointType type, int count) {
    Instance().m_Data.at(static_cast<size_t>(type)) = {count > 0, count};
}

void RedPointManager::OnUpdate() {
    Set(MAIN_UI_CAPTAIN, SysPluginRedPoint::GetRedpointCount(RedpointType::NEW_CAPTAIN));
    if (!SysPluginGuild::HasGuild()) {
        // RefreshGuild is not reached without a guild, so counts from an earlier one would stay
        // lit.
        for (RedPointType page : kGuildPages) Set(page, 0);
        // Out of a guild, the guilds that invite the player wait behind the guild button.
        Set(MAIN_UI_GUILD, SysPluginGuild::GetInvitationGuildCount());
        return;
    }
    // A check at time 500 puts the next one at 510.
    if (SysPlugin::CurrentTime() >= m_NextTerritoryCheck) {
        m_NextTerritoryCheck = SysPlugin::CurrentTime() + kSecondsBetweenTerritoryChecks;
        // Comes before RefreshGuild, so that the guild button's total takes in the new territory
        // state in the same frame.
        RefreshTerritory();
    }
    RefreshGuild();
}

void RedPointManager::RefreshGuild() {
    Set(GUILD_MAIN_UI_WAR, SysPluginGuild::GetRallyCount() + SysPluginGuild::GetGuildAttackByInfoCount());
    Set(GUILD_MAIN_UI_HELP, HelpRequestsOfOthers());
    Set(GUILD_MAIN_UI_GIFT, SysPluginGuild::GetGuildTreasureCount() + ReactorCores());
    Set(GUILD_MAIN_UI_TECH, SysPluginResource::Instance()->GetResourceValue(kDonationChances));
    int total = 0;
    // Reads back what was just stored, so the pages must be set first: 2, 1, 3, 0 and 4 light the
    // guild button with 10.
    for (RedPointType page : kGuildPages) total += Instance().GetRedPointData(page).m_Count;
    Set(MAIN_UI_GUILD, total);
}

void RedPointManager::RefreshTerritory() {
    // The answer is a bool, so the territory adds at most 1 to the guild's total.
    Set(GUILD_MAIN_UI_TERRITORY, Hooks().territoryNeedsCare());
}

void RedPointManager::RefreshCommanderHead() {
    int unseen = 0;
    for (int index = 0; index < SysPluginLord::GetCommanderDataCount(); ++index) {
        unseen += SysPluginPlayer::IsNewCommanderHead(SysPluginLord::GetCommanderDataByIndex(index)->m_ID);
    }
    Set(MAIN_UI_COMMANDER_HEAD, unseen);
}
