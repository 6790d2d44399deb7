#include "client/guild/GuildConsultant.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/guild/GuildManager.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/enums/GuildEnums.h"

std::string GuildConsultant::GetJobString(int job) {
    constexpr int kFirstTitleConstant = 681;
    if (!GuildManager::IsConsultant(job)) return {};
    return Format::GetTextData(SysPluginData::GetModulusValue(kFirstTitleConstant + job - eGuildJob::Consultant_0, 0));
}
