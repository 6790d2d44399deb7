#pragma once

#include <string>

/// The texts of the hint on one of a captain's skills.
struct HeroInfoHeroSkillHintData {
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
