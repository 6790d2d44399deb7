#pragma once

#include <string>

#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"

/// The texts of the hint on one of a captain's skills, filled for the slot's level.
struct HeroInfoHeroSkillHintData {
    int m_CurrSkillID = 0;
    int m_CurrSkillLv = 0;
    int m_CurrSkillIndex = 0;
    Maybe<SkillData> m_CurrSkillData;
    /// The skill that the description's last token named, if that was a token of the skill it triggers.
    Maybe<SkillData> m_TriggerSkillData;
    std::string m_SkillName;
    std::string m_AddOrImproveHint;
    std::string m_InitiativeOrPassiveHint;
    std::string m_RegeHint;
    std::string m_SkillDescription;
    std::string m_UpgradePreview, m_UpgradePreviewContent;
    std::string m_AwakeningBefore, m_AwakeningBeforeContent;
    std::string m_AwakeningAfter, m_AwakeningAfterContent;
    std::string m_LastHint;
};
