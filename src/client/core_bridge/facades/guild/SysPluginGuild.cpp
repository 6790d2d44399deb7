/*
 * Runs the facade's set-ups, tells whether the player heads their guild, and bounds the language
 * in guild records.
 */
#include "client/core_bridge/facades/guild/SysPluginGuild.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"

REGISTER_FACADE(SysPluginGuild, Guild);

void SysPluginGuild::InitGamePlayer() {
    SetUps<SysPluginGuild>()();
}

bool SysPluginGuild::IsGuildMaster() {
    const Maybe<GuildInfo> guild = GetSelfGuildData();
    const std::string name = SysPluginPlayer::GetUserName();
    // Without the check, an empty player name would match an empty head name.
    return guild && !name.empty() && guild->head_name == name;
}

Maybe<GuildInfo> SysPluginGuild::IntPtrToGuildInfo_(const GuildInfo* record) {
    Maybe<GuildInfo> guild = CopyRecord(record);
    // With 5 languages, 9 becomes 5; a negative count acts as 0.
    if (guild) guild->language = std::min<int>(guild->language, std::max(SysPluginPlayer::GetLanguageCount(), 0));
    return guild;
}
