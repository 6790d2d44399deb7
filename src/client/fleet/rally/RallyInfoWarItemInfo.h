#pragma once

#include "client/fleet/rally/RallyInfoEnums.h"
#include "core_api/records/GuildRecords.h"
#include "platform/base/Maybe.h"

/// A line of the war list: a rally of the guild or one against a member, as it was when the line was made.
struct RallyInfoWarItemInfo {
    uint8_t m_TargetObjType = 0;
    /// Who or what is attacked; the list holds one line for each.
    int64_t m_TargetID = 0;
    RallyInfoEnums::RallyBehavior m_RallyBehavior = RallyInfoEnums::RallyBehavior::ACTIVE;
    Maybe<RallyInfo> m_RallyInfo;
    Maybe<GuildAttackByInfo> m_GuildAttackByInfo;
    int m_CurrShipCount = 0;
    int m_MaxShipCount = 0;
    /// Only while this is set can the rally show as marching or fighting.
    bool m_IsGetRallyTimeOutResp = true;
    RallyInfoEnums::RallyStatus m_CurrFullRallyStatus = RallyInfoEnums::RallyStatus::NULL_;
};
