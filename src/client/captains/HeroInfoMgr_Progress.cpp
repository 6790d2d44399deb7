/*
 * Derives a hero's stars, level range, experience overflow, troop counts and power from the
 * captain tables and the core's current state. Star experience is stored as one running total and
 * split into stars by walking a cached table of cumulative totals; the star count in turn sets the
 * highest level the hero may reach. StarTable loads that cache on first use, while
 * GetStarTotalExperienceByStarLv reads it without loading. The SelectHero methods apply the same
 * calculations to the currently selected hero.
 */
#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "client/captains/HeroInfoHeroData.h"
#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/records/BuffRecords.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/HomeRecords.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Checked.h"

namespace {

using Hero = HeroInfoHeroData;

// Upper bound of the level search in GetHeroLvByHeroIDAndHeroExp, which also stops at the first
// missing row.
constexpr int kHighestLevel = 60;

// Designer constants of the power formula.
constexpr int kLevelFactor = 290;
constexpr int kSkillFactor = 291;
// Index for blue quality; the qualities above it use the indexes that follow, so one step up reads
// 294.
constexpr int kBlueFactor = 293;

// Inclusive at both ends. Outside this range the level table is not consulted for troops and the
// power grade is 0.
bool HasLevelTable(int quality) {
    return quality >= Hero::kBlue && quality <= Hero::kOrange;
}

int TotalExpAt(int quality, int level) {
    return SysPluginCaptain::GetCaptainLevel(quality, level).Or({}).m_TotalEXP;
}

// Width of one level's experience range. Both bounds start at 0, so the result is 0 if the call
// leaves them unset.
int ExpOfLevel(int heroID, int level) {
    int from = 0;
    int to = 0;
    SysPluginCaptain::GetCaptainExpDetail(heroID, level, from, to);
    return to - from;
}

struct LevelProgress {
    int level = 0;
    // Highest level that the hero's current stars allow.
    int starCap = 0;
    int from = 0;
    int to = 0;
    // Counted from the start of the level, so to - from - exp is what the level still takes.
    int exp = 0;
};

LevelProgress ProgressOf(HeroInfoMgr& heroes, int heroID) {
    LevelProgress progress;
    heroes.GetHeroLvAndExpByHeroID(heroID, progress.level, progress.starCap, progress.from, progress.to, progress.exp);
    return progress;
}

// Building rows are consecutive by level: with a first id of 100, level 7 reads row 106.
Maybe<BuildData> CommandCentre() {
    const Maybe<BuildData> first = SysPluginHome::GetBuildDataByType(BuildType::GOVERNMENT_CENTER);
    if (!first) return std::nullopt;
    return SysPluginHome::GetBuildData(first->m_ID + SysPluginHome::GetBuildingLV(BuildType::GOVERNMENT_CENTER) - 1);
}

}  // namespace

// Clears first, so it can be run again to reload. Lookups treat the position as star - 1, which
// makes the order of the rows matter.
void HeroInfoMgr::InitStarExperienceCache() {
    m_AllStarExperienceList.clear();
    for (int index = 0, count = SysPluginCaptain::GetStarExperienceCount(); index < count; ++index) {
        if (const auto row = SysPluginCaptain::GetStarExperienceByIndex(index)) m_AllStarExperienceList.push_back(*row);
    }
}

const std::vector<StarExperienceLV>& HeroInfoMgr::StarTable() {
    if (m_AllStarExperienceList.empty()) InitStarExperienceCache();
    return m_AllStarExperienceList;
}

// Cost of a single star as the difference of two totals: with totals 0, 100 and 300, star 3 costs
// 200. Star 1 and stars beyond the table cost 0. The StarTable call in the test also loads the
// cache that the two reads below depend on.
int HeroInfoMgr::GetStarExperiencByStarLv(int starLv) {
    if (starLv > engine::Count(StarTable()) || starLv < 2) return 0;
    return GetStarTotalExperienceByStarLv(starLv) - GetStarTotalExperienceByStarLv(starLv - 1);
}

// Being const it cannot load the cache, so it returns 0 for every star until StarTable or
// InitStarExperienceCache has run.
int HeroInfoMgr::GetStarTotalExperienceByStarLv(int starLv) const {
    if (starLv <= 0 || starLv > engine::Count(m_AllStarExperienceList)) return 0;
    return m_AllStarExperienceList.at(starLv - 1).m_TotalExp;
}

// Pays for stars one by one until the remainder falls short. With totals 0, 100 and 300, an
// experience of 150 covers stars 1 and 2, leaves 50, and reports 2 stars with a ratio of 50 / 200
// = 0.25. Past the last star, the ratio is the leftover over that star's cost. An empty table
// gives 0 stars and leaves moreRatio unwritten.
bool HeroInfoMgr::DetectHeroStarCountAndExpAndRatio(int totalStarExp, int& starCount, int& moreStarExp,
                                                    float& moreRatio) {
    starCount = 0;
    moreStarExp = totalStarExp;
    for (int star = 1; star <= engine::Count(StarTable()); ++star) {
        const int need = GetStarExperiencByStarLv(star);
        const bool covered = moreStarExp >= need;
        if (covered) moreStarExp -= need;
        starCount = covered ? star : std::max(star - 1, 1);
        // Star 1 costs 0, so the divisor is replaced by 1 to avoid dividing by zero.
        moreRatio = static_cast<float>(moreStarExp) / static_cast<float>(need == 0 ? 1 : need);
        if (!covered) break;
    }
    return true;
}

int HeroInfoMgr::GetStarCountByStarExperience(int starExperience) {
    int stars = 0;
    int more = 0;
    float ratio = 0;
    DetectHeroStarCountAndExpAndRatio(starExperience, stars, more, ratio);
    return stars;
}

int HeroInfoMgr::GetHeroStarCountByHeroID(int heroID) {
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    return hero ? GetHeroStarCountByCaptainInstance(hero->m_CaptainInstance) : 0;
}

int HeroInfoMgr::GetHeroStarCountByCaptainInstance(const Maybe<CaptainInstance>& captainInstance) {
    return captainInstance ? GetStarCountByStarExperience(captainInstance->m_StarExp) : 0;
}

// Without a selected hero the answer is 1, whereas the lookup by hero id gives 0 for an unknown
// hero. starExp is used only when isAutoDetectStarExp is false.
int HeroInfoMgr::GetHeroStarCountBySelectHero(bool isAutoDetectStarExp, int starExp) {
    if (!m_SelectHeroData || !m_SelectHeroData->m_CaptainInstance) return 1;
    return GetStarCountByStarExperience(isAutoDetectStarExp ? m_SelectHeroData->m_CaptainInstance->m_StarExp : starExp);
}

bool HeroInfoMgr::GetIsHeroFullStarCountByHeroID(int heroID) {
    return GetHeroStarCountByHeroID(heroID) == Hero::kFullStars;
}

bool HeroInfoMgr::GetHeroStarExpAndRatioBySelectHero(int& starCount, int& moreStarExp, float& moreRatio) {
    return GetHeroStarExpAndRatioAddBommExpBySelectHero(0, starCount, moreStarExp, moreRatio);
}

// Shows what the stars would be after adding extra experience, without changing the hero. A
// negative amount or no selection returns false and leaves the out parameters as they were.
bool HeroInfoMgr::GetHeroStarExpAndRatioAddBommExpBySelectHero(int boomMoreStarExp, int& starCount, int& moreStarExp,
                                                               float& moreRatio) {
    if (boomMoreStarExp < 0 || !m_SelectHeroData || !m_SelectHeroData->m_CaptainInstance) return false;
    const int total = m_SelectHeroData->m_CaptainInstance->m_StarExp + boomMoreStarExp;
    return DetectHeroStarCountAndExpAndRatio(total, starCount, moreStarExp, moreRatio);
}

// A star count with no table row sets both levels to 0 and reports no limit reached.
bool HeroInfoMgr::IsAtStarLimit(int heroID, int starCount, int& heroLv, int& starLimitLv) const {
    const Maybe<StarExperienceLV> star = SysPluginCaptain::GetStarExperience(starCount);
    heroLv = star ? GetHeroCurLv(heroID) : 0;
    starLimitLv = star ? star->m_StarLimit : 0;
    return star && heroLv >= starLimitLv;
}

// An unknown hero returns before the out parameters are written, while the variant for the
// selected hero sets them to 0 first.
bool HeroInfoMgr::DetectHeroLvIsTouchStarLimitHeroLvByHeroID(int heroID, int& currStarCount, int& currHeroLv,
                                                             int& starLimitLv) {
    if (!GetHeroInfoHeroDataByID(heroID)) return false;
    currStarCount = GetHeroStarCountByHeroID(heroID);
    return IsAtStarLimit(heroID, currStarCount, currHeroLv, starLimitLv);
}

bool HeroInfoMgr::DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(int& currStarCount, int& currHeroLv,
                                                                 int& starLimitLv) {
    currStarCount = currHeroLv = starLimitLv = 0;
    if (!m_SelectHeroData) return false;
    currStarCount = GetHeroStarCountBySelectHero();
    return IsAtStarLimit(m_SelectHeroID, currStarCount, currHeroLv, starLimitLv);
}

// The level as the core reports it, without the minimum of 1 that GetHeroLvAndExpByHeroID applies.
int HeroInfoMgr::GetHeroLvByHeroID(int heroID) {
    LevelProgress progress;
    SysPluginCaptain::GetGaptainExpRange(heroID, progress.level, progress.from, progress.to, progress.exp);
    return progress.level;
}

int HeroInfoMgr::GetHeroCurLv(int heroID) const {
    return GetHeroInfoHeroDataByID(heroID) ? GetHeroLvByHeroID(heroID) : 0;
}

void HeroInfoMgr::GetHeroLvAndExpByHeroID(int heroID, int& currLv, int& maxLv, int& fromExp, int& toExp, int& currExp) {
    LevelProgress core;
    SysPluginCaptain::GetGaptainExpRange(heroID, core.level, core.from, core.to, core.exp);
    currLv = std::max(core.level, 1);
    fromExp = std::max(core.from, 0);
    toExp = std::max(core.to, 0);
    currExp = std::max(core.exp, 0);
    // A hero with 0 stars is looked up as 1 star, so the cap still comes from a real table entry.
    maxLv = SysPluginCaptain::GetStarExperience(std::max(GetHeroStarCountByHeroID(heroID), 1)).Or({}).m_StarLimit;
}

void HeroInfoMgr::GetHeroLvAndExpBySelectHero(int& currLv, int& maxLv, int& fromExp, int& toExp, int& currExp) {
    if (m_SelectHeroData) GetHeroLvAndExpByHeroID(m_SelectHeroID, currLv, maxLv, fromExp, toExp, currExp);
}

// Returns the first level whose cumulative total is at least heroExp: with totals 0, 100 and 300,
// 100 gives level 2 and 101 gives level 3. It returns 0 if no row reaches the amount.
int HeroInfoMgr::GetHeroLvByHeroIDAndHeroExp(int heroID, int heroExp) const {
    const int quality = GetHeroQualityByHeroID(heroID);
    for (int level = 1; level <= kHighestLevel; ++level) {
        const Maybe<CaptainLevel> row = SysPluginCaptain::GetCaptainLevel(quality, level);
        if (!row) break;
        if (row->m_TotalEXP >= heroExp) return level;
    }
    return 0;
}

// Dereferences the selection without a test, so a hero must be selected; the same holds for
// GetRemainExpToMaxLv and CheckHeroAddExpOverflow.
bool HeroInfoMgr::IsCurSelectHeroMaxLv(int& curLv, int& CurMaxLv) {
    curLv = ProgressOf(*this, m_SelectHeroData->HeroID).level;
    CurMaxLv = SysPluginCaptain::GetCaptainMaxLV(m_SelectHeroID);
    return curLv >= CurMaxLv;
}

int HeroInfoMgr::GetRemainExpToMaxLv() {
    int level = 0;
    int highest = 0;
    IsCurSelectHeroMaxLv(level, highest);
    int remaining = 0;
    // The highest level's own range is left out: level 58 of 60 adds the widths of 58 and 59.
    for (; level < highest; ++level) remaining += ExpOfLevel(m_SelectHeroID, level);
    return remaining;
}

// First uses up the room in the current level, then the full width of each level below the star
// cap. At level 10 with range 100 to 200 and 30 earned, 70 fits; a charge of 100 leaves 30, which
// level 11 absorbs if it lies below the cap. With a cap of 11 the result is true and OverflowExp
// is 30. OverflowExp is the final excess only when the result is true.
bool HeroInfoMgr::CheckHeroAddExpOverflow(int ChargeExp, int& OverflowExp) {
    const LevelProgress now = ProgressOf(*this, m_SelectHeroData->HeroID);
    OverflowExp = std::max(ChargeExp - (now.to - now.from - now.exp), 0);
    if (OverflowExp == 0) return false;
    for (int level = now.level + 1; level < now.starCap; ++level) {
        const int room = ExpOfLevel(m_SelectHeroID, level);
        if (room >= OverflowExp) return false;
        OverflowExp -= room;
    }
    return true;
}

int HeroInfoMgr::GetExpNumsByItemID(int ItemID) {
    const Maybe<ItemData> item = SysPluginData::GetItemData(ItemID);
    if (!item || item->m_ResourceType != ResourceType::SPECIAL_CAPTAIN_EXP) return 0;
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(item->m_Value1);
    // The item does not hold the amount itself: m_Value1 is a buff id, and that buff's first
    // result value is rounded to the nearest integer.
    return buff ? engine::ToInt(std::round(buff->m_ResultTypeValue1)) : 0;
}

int HeroInfoMgr::GetMinLevelDefaultExp(int quality) {
    return TotalExpAt(quality, 2);
}

int HeroInfoMgr::GetMaxLevelDefalutExp(int quality, int maxLv) {
    return TotalExpAt(quality, maxLv) - TotalExpAt(quality, maxLv - 1);
}

// The three counts come from the command centre's first buff, the captain level table and the
// hero's ship buffs. Without a command centre row all of them stay 0.
void HeroInfoMgr::GetHeroTroopCountByHeroID(int heroID, int& troopCount1, int& troopCount2, int& troopCount3) const {
    troopCount1 = troopCount2 = troopCount3 = 0;
    const Maybe<BuildData> centre = CommandCentre();
    if (!centre) return;
    if (const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(centre->m_BuildBuffType.front())) {
        troopCount1 = engine::ToInt(buff->m_ResultTypeValue1);
    }
    if (const int quality = GetHeroQualityByHeroID(heroID); HasLevelTable(quality)) {
        const Maybe<CaptainLevel> level = SysPluginCaptain::GetCaptainLevel(quality, GetHeroLvByHeroID(heroID));
        // Leaves troopCount3 at 0 as well. A quality outside the table skips this block instead
        // and still gets its third count.
        if (!level) return;
        troopCount2 = level->m_TroopsCapacity;
    }
    troopCount3 = FormatInfoMgr::GetHeroShipCountViaBuff(heroID, 0);
}

void HeroInfoMgr::GetHeroTroopCountBySelectHero(int& troopCount1, int& troopCount2, int& troopCount3) const {
    troopCount1 = troopCount2 = troopCount3 = 0;
    if (m_SelectHeroData) GetHeroTroopCountByHeroID(m_SelectHeroID, troopCount1, troopCount2, troopCount3);
}

int HeroInfoMgr::GetHeroPowerByHeroID(int heroID) const {
    if (!GetHeroInfoHeroDataByID(heroID)) return 0;
    // A positive figure from the core takes precedence; the local formula is only a fallback.
    if (const int fromCore = SysPluginCaptain::GetCaptainCombatPoint(heroID); fromCore > 0) return fromCore;
    int basic = 0;
    int byLevel = 0;
    int bySkills = 0;
    GetHeroBasicPowerByHeroID(heroID, basic, byLevel, bySkills);
    return basic + byLevel + bySkills;
}

int HeroInfoMgr::GetHeroPowerBySelectHero() const {
    return m_SelectHeroData ? GetHeroPowerByHeroID(m_SelectHeroID) : 0;
}

void HeroInfoMgr::GetHeroBasicPowerByHeroID(int heroID, int& basicPower, int& basicLvPower,
                                            int& basicSkillPower) const {
    basicPower = basicLvPower = basicSkillPower = 0;
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    if (!hero) return;
    const int quality = hero->m_CaptainTypeData.m_Quality;
    const float grade =
        HasLevelTable(quality) ? SysPluginData::GetModulusValue(kBlueFactor + quality - Hero::kBlue) : 0;
    // Product of modulus, levels and grade, rounded up: a modulus of 1.5, 5 levels and a grade of
    // 0.5 make 3.75, which becomes 4. Levels below 1 count as 1, so a hero without skill levels
    // still gets a share unless the grade is 0.
    const auto powerOf = [grade](int factor, int levels) {
        return engine::ToInt(
            std::ceil(SysPluginData::GetModulusValue(factor) * (static_cast<float>(std::max(levels, 1)) * grade)));
    };
    basicPower = hero->m_CaptainTypeData.m_CombatPoint;
    basicLvPower = powerOf(kLevelFactor, GetHeroLvByHeroID(heroID));
    basicSkillPower = powerOf(kSkillFactor, GetCurrHeroSkillTotalLevelByHeroID(heroID));
}

// Leaves the out parameters untouched when nothing is selected.
void HeroInfoMgr::GetHeroBasicPowerBySelectHero(int& basicPower, int& basicLvPower, int& basicSkillPower) const {
    if (m_SelectHeroData) GetHeroBasicPowerByHeroID(m_SelectHeroID, basicPower, basicLvPower, basicSkillPower);
}

// Adds the levels of all slots in the array; an empty array or an unknown hero gives 0.
int HeroInfoMgr::GetCurrHeroSkillTotalLevelByHeroID(int heroID) const {
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    return hero ? std::reduce(hero->m_HeroSkillLvArr.begin(), hero->m_HeroSkillLvArr.end()) : 0;
}
