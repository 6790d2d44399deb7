#include "client/core_bridge/facades/guild/SysPluginGuild.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/fleet/reinforce/ReinforceInfoMgr.h"
#include "client/fleet/troops/TroopDetailsMgr.h"
#include "client/guild/GuildGiftMgr.h"
#include "client/guild/GuildManager.h"

REGISTER_FACADE(SysPluginGuild, Guild);

void SysPluginGuild::InitGamePlayer() {
    GuildManager::Instance().SetUp();
    GuildGiftMgr::Instance().SetUp();
    FormatInfoMgr::Instance().SetUp();
    RallyInfoMgr::Instance().SetUp();
    ReinforceInfoMgr::Instance().SetUp();
    TroopDetailsMgr::Instance().SetUp();
}

bool SysPluginGuild::IsGuildMaster() {
    const Maybe<GuildInfo> guild = GetSelfGuildData();
    const std::string name = SysPluginPlayer::GetUserName();
    return guild && !name.empty() && guild->head_name == name;
}

Maybe<GuildInfo> SysPluginGuild::IntPtrToGuildInfo_(const GuildInfo* record) {
    Maybe<GuildInfo> guild = CopyRecord(record);
    if (guild) guild->language = std::min<int>(guild->language, std::max(SysPluginPlayer::GetLanguageCount(), 0));
    return guild;
}
