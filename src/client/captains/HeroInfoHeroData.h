#pragma once

#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"

/// One captain type as the catalogue last saw it.
struct HeroInfoHeroData {
    /// The initiative skill, four passive ones, and the awakening skill.
    static constexpr int kSkillSlots = 6;
    static constexpr int kAwakeningSlot = 5;
    static constexpr int kTopSkillLevel = 5;
    static constexpr int kFullStars = 5;
    enum Quality { kBlue = 3, kPurple, kOrange };

    /// False only for an owned captain of whom the core has no record.
    bool HasSkills() const { return !m_HeroSkillIDArr.empty() && !m_HeroSkillLvArr.empty(); }

    int HeroID = 0;
    /// Only for an owned captain.
    Maybe<CaptainInstance> m_CaptainInstance;
    CaptainTypeData m_CaptainTypeData;
    HeroInfoEnums::HeroListType m_HeroListType = HeroInfoEnums::HeroListType::CLOSE;
    /// By slot: the skill's group, and its level, which is 0 while it is locked.
    std::vector<int> m_HeroSkillIDArr = std::vector<int>(kSkillSlots);
    std::vector<int> m_HeroSkillLvArr = std::vector<int>(kSkillSlots);
    /// The medals held, and those needed to summon.
    int m_CurrMedalCount = 0;
    int m_MaxMedalCount = 0;
};

/// A captain's skill at its present level.
struct HeroInfoHeroSkillData {
    int m_CurrSkillID = 0;
    int m_CurrSkillLv = 0;
    Maybe<SkillData> m_CurrSkillData;
    Maybe<SkillData> m_TriggerSkillData;
};
