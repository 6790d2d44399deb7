#pragma once

#include <string>
#include <vector>

#include "core_api/records/CaptainRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

/// What the older captain window says about a skill: its name, condition and target, the text of each level, and the
/// first-level row that stands for a slot that is still locked. It keeps nothing that a caller reads.
class SkillInfoMgr : public engine::Component {
public:
    static inline Ref<SkillInfoMgr> instance;
    /// The manager of the scene, or a new one when no scene has one.
    static Ref<SkillInfoMgr> Instance();

    /// Empty for a type outside 0 to 6.
    std::string GetSkillName(int type, const Maybe<SkillData>& skill) const;
    std::string GetSkillCondition(const Maybe<SkillData>& skill) const;
    std::string GetSkillTarget(const Maybe<SkillData>& skill) const;
    int GetSkillMaxLevel(const SkillData& skill) const;
    int GetMaxRank() const;
    /// One text for each of `max` steps; none when a step's buff row is missing.
    Maybe<std::vector<std::string>> GetAllSkillDescription(int max, const Maybe<CaptainData>& captain, int type) const;
    Maybe<std::string> GetOneSkillDescription(const SkillData& skill) const;
    /// The first-level row of the skill that the captain's type has in the slot at its highest level and rank; none
    /// when the core has no such row.
    Maybe<SkillData> GetFirstSkillData(const CaptainData& captain, int type) const;
    std::vector<std::string> GetAllRankName(int maxRank) const;
    std::vector<std::string> GetAllRankIconName(int maxRank) const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};
