/*
 * Keeps the captains that the player owns and the rules by which they grow. Only experience, star
 * experience and skill levels are stored; level, stars, level cap and combat points are worked out
 * from them by the tables at each call. The parts drive one another: stars set the level cap and
 * open skills, experience stops at that cap, and a promotion needs the captain to stand at it. The
 * paid actions check the request first, then charge the Wallet, and change the captain only once
 * the charge has gone through.
 */
#include "offline_core/captains/Captains.h"

#include <algorithm>
#include <cmath>

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Dice.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"

namespace offline {
namespace {

// Columns by quality start here: quality 3 reads column 0, and quality 5 column 2.
constexpr int kLowestQuality = 3;
/// The designer constants of a captain's power: a level's and a skill level's worth, and the factor of each quality.
constexpr int kLevelFactor = 290, kSkillFactor = 291, kRareFactor = 293, kGradedQualities = 3;
// The last slot is set apart: loops over the ordinary skills stop before it, and only Awaken fills
// it.
constexpr int kAwakeningSlot = kSkillSlots - 1;
constexpr int kTopSkillLevel = 5;
constexpr int kPassiveSkill = 2;
constexpr int kMostStarItems = 6;

// For ids that the table holds; callers have looked the captain up before they come here.
const CaptainQuality& QualityOf(int captainId) {
    return captainQualityTable.Get(captainTable.Get(captainId).m_Quality);
}

/// The medals for the next skill level, which grow with the levels bought so far; 0 when there is none.
int SkillPrice(const Captain& captain) {
    // The first level of a skill comes with a star and is not bought, hence the minus one; a
    // closed slot at 0 must not count as -1. Levels 3, 1, 2 and 0 make 2 + 0 + 1 + 0 = 3 bought.
    int bought = 0;
    for (int slot = 0; slot < kAwakeningSlot; ++slot) bought += std::max(captain.skillLevels.at(slot) - 1, 0);
    const int group = QualityOf(captain.id).m_SkillUpgradeGroup;
    // Takes the first row whose sum is above the count, and so relies on the rows of a group
    // rising. With sums of 4 and 8, 3 bought levels use the first row and 4 the second.
    const SkillUpgrade* row =
        skillUpgradeTable.FindIf([&](const SkillUpgrade& r) { return r.m_Quality == group && bought < r.m_LevelSum; });
    return row ? row->m_ItemValue : 0;
}

// Gives 0 for an unknown item or one of another kind, which callers take as not usable and test
// before they divide by it.
int ExperienceOf(int itemId) {
    const ItemData* item = itemTable.Find(itemId);
    return item && item->m_ResourceType == ResourceType::SPECIAL_CAPTAIN_EXP ? AmountOf(*item) : 0;
}

}  // namespace

OFFLINE_DOMAIN(Captains, Stage::Fleet);

// The pointer leads into the vector of owned captains, and a recruit can move them; do not keep it
// across one.
const Captain* Captains::Find(int captainId) const {
    const auto found = std::ranges::find(m_State.owned, captainId, &Captain::id);
    return found == m_State.owned.end() ? nullptr : &*found;
}

Captain* Captains::Mutable(int captainId) {
    // The cast is sound because this method is not const, and so the captain found belongs to a
    // state that may be changed.
    return const_cast<Captain*>(Find(captainId));
}

int Captains::TopLevel() const {
    return captainLevelTable.Count();
}

int Captains::ExperienceFor(int captainId, int level) const {
    // The clamp lets callers ask for the level after the top one, which gives the top level's
    // total again. Totals count from the beginning, not from the level before.
    const CaptainLevelRow& row = captainLevelTable.Get(std::clamp(level, 1, TopLevel()));
    return row.m_TotalExp.at(captainTable.Get(captainId).m_Quality - kLowestQuality);
}

// With totals of 0, 100 and 300, an experience of 250 is level 2. The bound on the top level is
// needed to end the loop, since past it ExperienceFor repeats the same total.
int Captains::Level(const Captain& captain) const {
    int level = 1;
    while (level < TopLevel() && captain.experience >= ExperienceFor(captain.id, level + 1)) ++level;
    return level;
}

int Captains::Stars(const Captain& captain) const {
    // Each row is a star with its total from the beginning, so the number of totals reached is the
    // number of stars, and LevelCap uses it as the row's key.
    const auto reached = [&](const StarExperienceLV& star) { return captain.starExperience >= star.m_TotalExp; };
    return static_cast<int>(std::ranges::count_if(starTable, reached));
}

int Captains::LevelCap(const Captain& captain) const {
    return starTable.Get(Stars(captain)).m_StarLimit;
}

int Captains::Capacity(int captainId) const {
    const Captain* captain = Find(captainId);
    return captain ? captainLevelTable.Get(Level(*captain)).m_TroopsCapacity : 0;
}

// The captain's own points, and the worth of its level and of its skills' levels by its quality's factor, as the
// captain window counts them before the captain is recruited.
int Captains::CombatPoints(const Captain& captain) const {
    const auto& type = captainTable.Get(captain.id);
    const bool graded = type.m_Quality >= kLowestQuality && type.m_Quality < kLowestQuality + kGradedQualities;
    // Quality 4 reads constant 293 + 4 - 3 = 294. A quality outside the three gets 0, which leaves
    // only the captain's own points.
    const float grade = graded ? Constant(kRareFactor + type.m_Quality - kLowestQuality) : 0;
    int skills = 0;
    // The awakening slot counts too, so waking it adds its five levels to the sum.
    for (const int level : captain.skillLevels) skills += level;
    const auto worth = [grade](int factor, int levels) {
        // No level counts as one, so a captain without open skills still gets that worth. Each
        // part is rounded up by itself: 10 * (3 * 1.25) = 37.5 gives 38. Regrouping the product
        // can change the float rounding and so the result.
        return static_cast<int>(std::ceil(Constant(factor) * (static_cast<float>(std::max(levels, 1)) * grade)));
    };
    return type.m_CombatPoint + worth(kLevelFactor, Level(captain)) + worth(kSkillFactor, skills);
}

// One entry for each slot, in order; 0 marks a slot for which the captain has no skill.
std::vector<int> Captains::SkillGroups(int captainId) const {
    std::vector<int> groups;
    for (int slot = 0; slot < kSkillSlots; ++slot)
        groups.push_back(captainTable.Get(captainId).GetSkillIdByIndex(slot));
    return groups;
}

std::vector<int> Captains::Skills(const Captain& captain) const {
    const std::vector<int> groups = SkillGroups(captain.id);
    std::vector<int> skills;
    for (int slot = 0; slot < kSkillSlots; ++slot) {
        // The awakening skill has one row, whose id its slot holds; its level only says how far it has woken.
        const int level = captain.skillLevels.at(slot);
        // A group's id is that of its first level, and the next levels follow it: group 4000 at
        // level 3 is row 4002.
        if (level > 0) skills.push_back(slot == kAwakeningSlot ? groups[slot] : groups[slot] + level - 1);
    }
    return skills;
}

// Begins with the player's own bonuses and adds the passive skills of the captains named. An id
// that is not owned adds nothing, and one named twice adds twice.
Bonuses Captains::BonusesUnder(const std::vector<int>& captainIds) const {
    Bonuses bonuses = PlayerBonuses();
    for (const int id : captainIds) {
        const Captain* captain = Find(id);
        for (const int skillId : captain ? Skills(*captain) : std::vector<int>{}) {
            const SkillData& skill = skillTable.Get(skillId);
            if (skill.m_SkillType == kPassiveSkill) bonuses.Add(skill.m_BuffTriggerValue[0]);
        }
    }
    return bonuses;
}

void Captains::OpenSkills(Captain& captain) const {
    const std::vector<int> groups = SkillGroups(captain.id);
    for (int slot = 0; slot < std::min(Stars(captain), kAwakeningSlot); ++slot) {
        // Two stars open slots 0 and 1. Only slots at 0 are touched, so this can run after every
        // gain of stars without undoing levels already bought.
        if (groups[slot] != 0 && captain.skillLevels.at(slot) == 0) captain.skillLevels[slot] = 1;
    }
}

Result Captains::Recruit(int captainId) {
    const CaptainTypeData* type = captainTable.Find(captainId);
    if (!type) return kInvalid;
    if (Find(captainId)) {
        // A captain owned already turns into its medals, as many as Unlock charges for it, and the
        // call still succeeds.
        The<Wallet>().Grant({{type->m_MedalItem, QualityOf(captainId).m_CallValue}}, Cause::kReward);
        return kSuccess;
    }
    // The skill levels need their full length from the start, as the other methods read them by
    // slot.
    OpenSkills(m_State.owned.emplace_back(Captain{captainId, 0, 0, std::vector<int>(kSkillSlots)}));
    Announce({DeedKind::CaptainRecruited, captainId, 1});
    return kSuccess;
}

void Captains::RaiseTo(int captainId, int level, Cause cause) {
    if (!Find(captainId) && Recruit(captainId) != kSuccess) return;
    // Looked up only after Recruit, which may have moved the captains by adding one.
    Captain& captain = *Mutable(captainId);
    // Stars go first, because GainExperience cuts off at the cap they set. The second condition
    // ends the loop when even the last star does not reach the level.
    while (LevelCap(captain) < level && Stars(captain) < starTable.Count()) {
        captain.starExperience = starTable.Get(Stars(captain) + 1).m_TotalExp;
    }
    OpenSkills(captain);
    // Only the difference is gained: 300 needed and 120 there give 180. A captain already beyond
    // the level gets a negative amount, which is ignored, so nobody is lowered.
    GainExperience(captainId, ExperienceFor(captainId, level) - captain.experience, cause);
}

Result Captains::Unlock(int captainId, int medalItem) {
    const CaptainTypeData* type = captainTable.Find(captainId);
    if (!type || type->m_MedalItem != medalItem) return kInvalid;
    // Must precede the charge: Recruit would take an owned captain for a duplicate and grant the
    // same medals back.
    if (Find(captainId)) return GameResult::CAPTAIN_ALREADY_OWNED;
    if (!The<Wallet>().Charge({{medalItem, QualityOf(captainId).m_CallValue}}, Cause::kPrice))
        return GameResult::ITEM_AMOUNT_INVALID;
    return Recruit(captainId);
}

void Captains::GainExperience(int captainId, std::int64_t experience, Cause cause) {
    Captain* captain = Mutable(captainId);
    if (!captain || experience <= 0) return;
    const int before = Level(*captain);
    const int most = ExperienceFor(captainId, LevelCap(*captain));
    const int had = captain->experience;
    // The sum is taken in 64 bits and cut to the cap before it is narrowed. With a cap of 1000, a
    // captain at 950 that gains 100 stops at 1000, and the ledger notes 50.
    captain->experience = static_cast<int>(std::min<std::int64_t>(captain->experience + experience, most));
    The<Ledger>().Note({.captain = captainId, .amount = captain->experience - had, .cause = cause});
    // One announcement tells the level reached, even when several were passed at once.
    if (Level(*captain) > before) Announce({DeedKind::CaptainLevelled, captainId, Level(*captain)});
}

int Captains::ItemsToCap(int captainId, int itemId) const {
    const Captain* captain = Find(captainId);
    const int each = ExperienceOf(itemId);
    if (!captain || each == 0) return 0;
    // Rounds up, so that the last item may be used in part: 250 missing at 100 each takes 3.
    return (ExperienceFor(captainId, LevelCap(*captain)) - captain->experience + each - 1) / each;
}

Result Captains::UseExperienceItems(int captainId, int itemId, int count) {
    if (!Find(captainId)) return GameResult::CAPTAIN_NOT_OWNED;
    if (count < 1 || ExperienceOf(itemId) == 0) return kInvalid;
    const int useful = ItemsToCap(captainId, itemId);
    // With room for 3 items, 3 are taken and 4 refused. Nothing is cut down silently, so the
    // charge below matches what was asked.
    if (count > useful) return useful == 0 ? GameResult::CAPTAIN_UP_TOP : GameResult::CAPTAIN_EXP_ADD_TO_MUCH;
    if (!The<Wallet>().Charge({{itemId, count}}, Cause::kUsed)) return GameResult::ITEM_AMOUNT_INVALID;
    GainExperience(captainId, std::int64_t{ExperienceOf(itemId)} * count, Cause::kUsed);
    Announce({DeedKind::ItemUsed, itemId, count});
    return kSuccess;
}

Result Captains::Promote(int captainId, const std::vector<int>& itemIds, int& gained) {
    Captain* captain = Mutable(captainId);
    if (!captain) return GameResult::CAPTAIN_NOT_OWNED;
    const int stars = Stars(*captain);
    if (stars == starTable.Count()) return GameResult::CAPTAIN_UP_TOP;
    // Experience must have filled the present cap before another star can be worked for.
    if (Level(*captain) < LevelCap(*captain)) return GameResult::CAPTAIN_LEVEL_BELOW_STAR_LIMIT;
    if (itemIds.empty() || std::ssize(itemIds) > kMostStarItems) return kInvalid;

    const CaptainQuality& quality = QualityOf(captainId);
    Goods cost;
    int experience = 0;
    int luck = 0;
    for (const int id : itemIds) {
        const ItemData* item = itemTable.Find(id);
        // An unknown item gets -1, which matches neither kind of star item as long as the table
        // uses no such type; the reads of `item` below depend on that refusal.
        const int type = item ? item->m_ResourceType : -1;
        if (type != quality.m_StarMaterialType && type != quality.m_StarMedalsType) return GameResult::ITEM_NOT_USABLE;
        Add(cost, {id, 1});
        experience += item->m_Value1;
        luck += item->m_Value2;
    }
    if (!The<Wallet>().Charge(cost, Cause::kUsed)) return GameResult::ITEM_AMOUNT_INVALID;

    // The luck of the items adds up to one chance of doubling, rolled only after they are paid
    // for.
    if (Roll().Chance(luck)) experience *= 2;
    // Nothing counts beyond the last star: at 4900 of 5000, a worth of 240 gains 100.
    gained = std::min(experience, starTable.Rows().back().m_TotalExp - captain->starExperience);
    captain->starExperience += gained;
    OpenSkills(*captain);
    // Star experience can grow without reaching a new star; the deed is announced only for a star,
    // while `promoted` is posted either way.
    if (Stars(*captain) > stars) Announce({DeedKind::CaptainPromoted, captainId, Stars(*captain)});
    promoted.Post(kSuccess, captainId, gained);
    return kSuccess;
}

Result Captains::RaiseSkill(int captainId, int medalItem) {
    Captain* captain = Mutable(captainId);
    if (!captain) return GameResult::CAPTAIN_NOT_OWNED;
    if (medalItem != captainTable.Get(captainId).m_MedalItem) return GameResult::ITEM_NOT_USABLE;
    std::vector<int> chances(kAwakeningSlot);
    for (int slot = 0; slot < kAwakeningSlot; ++slot) {
        // A weight of 1 for each skill that is open and below the top, else 0. Levels 5, 2, 0 and
        // 1 give 0, 1, 0 and 1, so the draw is between the second and the fourth.
        chances[slot] = captain->skillLevels.at(slot) > 0 && captain->skillLevels[slot] < kTopSkillLevel;
    }
    const int price = SkillPrice(*captain);
    // Stops before the charge when no skill can rise, as the draw would then have no weight to
    // choose by.
    if (price == 0 || std::ranges::count(chances, 1) == 0) return GameResult::CAPTAIN_UP_TOP;
    if (!The<Wallet>().Charge({{medalItem, price}}, Cause::kPrice)) return GameResult::ITEM_AMOUNT_INVALID;
    ++captain->skillLevels[Roll().Weighted(chances)];
    Announce({DeedKind::CaptainSkillRaised, captainId, 1});
    return kSuccess;
}

bool Captains::CanAwaken(int captainId) const {
    const Captain* captain = Find(captainId);
    if (!captain || captain->skillLevels.at(kAwakeningSlot) > 0) return false;
    const std::vector<int> groups = SkillGroups(captainId);
    for (int slot = 0; slot < kAwakeningSlot; ++slot) {
        // Slots without a skill do not hold the captain back; every other ordinary skill must be
        // at the top level.
        if (groups[slot] != 0 && captain->skillLevels[slot] < kTopSkillLevel) return false;
    }
    return groups[kAwakeningSlot] != 0;
}

Result Captains::Awaken(int captainId) {
    // Awakening costs nothing, and each reason against it gives the same kFail.
    if (!CanAwaken(captainId)) return kFail;
    // The client counts a captain as awakened once this slot is at the top level.
    Mutable(captainId)->skillLevels[kAwakeningSlot] = kTopSkillLevel;
    return kSuccess;
}

Result Captains::CheckMedalTrade(int captainId, int itemId, int count) const {
    if (!Find(captainId)) return GameResult::CAPTAIN_NOT_OWNED;
    if (count < 1 || itemId != QualityOf(captainId).m_SkillCommonItem) return kInvalid;
    return The<Wallet>().Amount(itemId) >= count ? kSuccess : GameResult::ITEM_AMOUNT_INVALID;
}

Result Captains::TradeMedals(int captainId, int itemId, int count) {
    if (const Result result = CheckMedalTrade(captainId, itemId, count); result != kSuccess) return result;
    if (!The<Wallet>().Charge({{itemId, count}}, Cause::kUsed)) return GameResult::ITEM_AMOUNT_INVALID;
    // One for one: 5 of the quality's common item become 5 medals of this captain.
    The<Wallet>().Grant({{captainTable.Get(captainId).m_MedalItem, count}}, Cause::kUsed);
    return kSuccess;
}

void Captains::Connect() {
    // The sum is made anew at each call, so captains recruited later count without being
    // registered.
    The<Player>().AddPowerSource(Power::Captains, [this] {
        std::int64_t power = 0;
        for (const Captain& captain : m_State.owned) power += CombatPoints(captain);
        return power;
    });
}

void Captains::Load(const engine::Json& saved) {
    SavedDomain::Load(saved);
    // Runs after the base class has filled the state. Later lookups by a captain's id take its row
    // for granted, so ids are checked once here.
    for (const Captain& captain : m_State.owned) RequireSavedRow(captainTable, captain.id);
}

void Captains::StartNewPlayer() {
    for (const StartingRow& row : startingTable) {
        // The row's amount is the level to start at, and RaiseTo adds the stars that it needs.
        if (row.m_Kind == StartingRow::kCaptain) RaiseTo(row.m_Subject, row.m_Amount, Cause::kStart);
    }
}

/// GiveCaptain captainId [level]: also gives the stars that the level needs.
OFFLINE_TEST_ENTRY(GiveCaptain) {
    // Checked here because RaiseTo returns without a word when the captain is unknown.
    Require(captainTable.Find(arguments.Int(0)), "there is no such captain");
    The<Captains>().RaiseTo(arguments.Int(0), arguments.IntOr(1, 1), Cause::kTester);
}

}  // namespace offline
