#pragma once

#include "offline_core/economy/Bonuses.h"
#include "offline_core/economy/Wallet.h"

#include <vector>

namespace offline {

/// The active skill, four passive ones and the awakening.
constexpr int kSkillSlots = 6;

struct Captain {
    int id = 0;  ///< Its type's id, which is also its instance id.
    int experience = 0;
    int starExperience = 0;
    std::vector<int> skillLevels;  ///< One per slot; 0 for a skill that is not learnt yet.
    FIELDS(id, experience, starExperience, skillLevels);
};

struct CaptainsState {
    std::vector<Captain> owned;
    FIELDS(owned);
};

/// The player's captains. Stars cap the level and open the passive skills; medals raise the skills.
class Captains : public SavedDomain<CaptainsState> {
public:
    const std::vector<Captain>& Owned() const { return m_State.owned; }
    const Captain* Find(int captainId) const;

    int Level(const Captain& captain) const;
    int Stars(const Captain& captain) const;
    int LevelCap(const Captain& captain) const;
    /// The total experience at which a captain has `level`, or the top level if that is lower.
    int ExperienceFor(int captainId, int level) const;
    int TopLevel() const;
    int Capacity(int captainId) const;
    int CombatPoints(const Captain& captain) const;
    /// The skill group of each slot.
    std::vector<int> SkillGroups(int captainId) const;
    /// The rows of the skills that the captain has learnt, at their levels.
    std::vector<int> Skills(const Captain& captain) const;
    /// The player's bonuses together with those of these captains' passive skills.
    Bonuses BonusesUnder(const std::vector<int>& captainIds) const;

    /// Gives the player a captain, or the medals that one is worth if the player has it already.
    Result Recruit(int captainId);
    /// Gives the player a captain at no less than a level, with the stars that the level needs.
    void RaiseTo(int captainId, int level, Cause cause);
    /// Adds experience, as far as the level cap allows.
    void GainExperience(int captainId, std::int64_t experience, Cause cause);

    Result Unlock(int captainId, int medalItem);
    Result UseExperienceItems(int captainId, int itemId, int count);
    /// How many of the item take the captain to the level cap.
    int ItemsToCap(int captainId, int itemId) const;
    Result Promote(int captainId, const std::vector<int>& itemIds, int& gained);
    Result RaiseSkill(int captainId, int medalItem);
    bool CanAwaken(int captainId) const;
    Result Awaken(int captainId);
    Result CheckMedalTrade(int captainId, int itemId, int count) const;
    Result TradeMedals(int captainId, int itemId, int count);

    void Connect() override;
    void StartNewPlayer() override;
    void Load(const engine::Json& saved) override;

    /// Result, captain and star experience of a promotion.
    Notification<void (*)(int, int, int)> promoted;

private:
    Captain* Mutable(int captainId);
    void OpenSkills(Captain& captain) const;
};

}  // namespace offline
