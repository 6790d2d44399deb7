/*
 * Answers questions about heroes' skills: whether they are full or locked, what the next upgrade
 * costs and whether the player can pay it, and which items belong to a quality's stars. Many
 * questions come in a by-ID and a selected-hero form, and both pass their hero to the same helpers
 * at the top. Prices and item counts are looked up on each call. The star item lists are cached
 * instead: DetectAllStarMaterialAndMedalItemData must run first, and the OnResp callbacks then
 * fill the lists that the getters hand out.
 */
#include <algorithm>
#include <span>
#include <vector>

#include "client/captains/HeroInfoHeroData.h"
#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "core_api/Callbacks.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Checked.h"

namespace {

using Hero = HeroInfoHeroData;
using Slots = HeroInfoMgr::Slots;

// With 2 stars, slots 0 and 1 are tested and later ones ignored. Zero stars tests no slot and
// gives true. Both callers check HasSkills before this reads the arrays.
bool AreOpenSlotsFull(const Hero& hero, int stars) {
    for (int slot = 0; slot < std::min(stars, Hero::kSkillSlots); ++slot) {
        if (!HeroInfoMgr::CheckHeroSkillIsFull(slot, hero.m_HeroSkillIDArr.at(slot), hero.m_HeroSkillLvArr.at(slot)))
            return false;
    }
    return true;
}

/// Whether any skill but the awakening one has such a level.
bool AnySkillLevel(const Slots& ids, const Slots& levels, bool (*matches)(int level)) {
    const int slots = std::min({Hero::kAwakeningSlot, engine::Count(ids), engine::Count(levels)});
    for (int slot = 0; slot < slots; ++slot) {
        if (ids[slot] > 0 && matches(levels[slot])) return true;
    }
    return false;
}

bool MayAwaken(const Hero& hero, int stars) {
    return stars == Hero::kFullStars && hero.m_CaptainTypeData.m_AwakeningSkill > 0 &&
           hero.m_HeroSkillIDArr.at(Hero::kAwakeningSlot) >= 1;
}

/// The first level of an ordinary skill comes with its slot.
int UpgradesDone(const Slots& levels) {
    // Ordinary levels 3, 1 and 0 count as 2, 0 and 0 upgrades, while an awakening level of 1
    // counts in full, which makes 3 in all.
    int upgrades = 0;
    for (int slot = 0; slot < engine::Count(levels); ++slot) {
        upgrades += levels[slot] - (slot < Hero::kAwakeningSlot && levels[slot] > 0 ? 1 : 0);
    }
    return upgrades;
}

Maybe<CaptainQuality> QualityOf(const Shared<Hero>& hero) {
    return hero ? SysPluginData::GetCaptainQuality(hero->m_CaptainTypeData.m_Quality) : std::nullopt;
}

// Walks the price rows of the hero's upgrade group in table order and stops at the first whose
// m_LevelSum exceeds the upgrades done, so the rows must come in rising m_LevelSum. With rows (5,
// price 10) and (10, price 20), 4 upgrades give 10, 5 give 20, and 12 also give 20, because the
// last matching price is kept. Without a hero, quality row, skills or matching price row the
// result is 0.
int NextSkillPrice(const Shared<Hero>& hero) {
    const Maybe<CaptainQuality> quality = QualityOf(hero);
    // An empty quality also covers a null hero, so this test must come before hero->HasSkills().
    if (!quality || !hero->HasSkills()) return 0;
    const int upgrades = UpgradesDone(hero->m_HeroSkillLvArr);
    int price = 0;
    for (int index = 0, count = SysPluginData::GetGetSkillUpgradeCount(); index < count; ++index) {
        const Maybe<SkillUpgrade> row = SysPluginData::GetSkillUpgradeByIndex(index);
        if (!row || row->m_Quality != quality->m_SkillUpgradeGroup) continue;
        price = row->m_ItemValue;
        if (upgrades < row->m_LevelSum) break;
    }
    return price;
}

int AmountOf(int itemId) {
    return SysPlugin::instance->Resource->GetResourceValue(itemId);
}

int MedalsHeld(const Shared<Hero>& hero) {
    return hero ? AmountOf(hero->m_CaptainTypeData.m_MedalItem) : 0;
}

int CommonItemsHeld(const Shared<Hero>& hero) {
    const Maybe<CaptainQuality> quality = QualityOf(hero);
    return quality ? AmountOf(quality->m_SkillCommonItem) : 0;
}

// A price of 0 means there is no price to pay, and without the first test any medal count would
// satisfy it. Common items are not counted towards the price.
bool CanPayNextSkill(const Shared<Hero>& hero) {
    const int price = NextSkillPrice(hero);
    return price > 0 && MedalsHeld(hero) >= price;
}

// The list must already hold a value; DetectAllStarMaterialAndMedalItemData emplaces it before
// asking for the IDs. IDs without item data are skipped, so fewer items than IDs may be added.
void AppendItems(HeroInfoMgr::ItemList& list, std::span<const int> ids) {
    for (const int id : ids) {
        if (const Maybe<ItemData> item = SysPluginData::GetItemData(id)) list->push_back(*item);
    }
}

void AppendItemsReversed(HeroInfoMgr::ItemList& list, std::span<const int> ids) {
    AppendItems(list, std::vector(ids.rbegin(), ids.rend()));
}

}  // namespace

// Works on heroID, whatever hero is selected. A NULL_ entry leaves both outputs as they were,
// while an unknown ID empties them. An open hero gives the IDs and levels of its captain instance,
// or empty lists without one; any other gives the skill IDs of its type with level 0 in each slot.
void HeroInfoMgr::GetAllSkillDataBySelectHero(int heroID, Slots& skillIDArr, Slots& skillLvArr) const {
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    if (hero && hero->m_HeroListType == HeroListType::NULL_) return;
    skillIDArr.clear();
    skillLvArr.clear();
    if (!hero) return;
    if (hero->m_HeroListType != HeroListType::OPEN) {
        for (int slot = 0; slot < Hero::kSkillSlots; ++slot)
            skillIDArr.push_back(std::max(hero->m_CaptainTypeData.GetSkillIdByIndex(slot), 0));
        skillLvArr.resize(Hero::kSkillSlots);
    } else if (const Maybe<CaptainInstance>& captain = hero->m_CaptainInstance) {
        skillIDArr.assign(captain->m_SkillGroup.begin(), captain->m_SkillGroup.end());
        skillLvArr.assign(captain->m_SkillLv.begin(), captain->m_SkillLv.end());
    }
}

// The level must equal kTopSkillLevel exactly; a slot out of range or without a skill is never
// full.
bool HeroInfoMgr::CheckHeroSkillIsFull(int skillIndex, int skillID, int skillLv) {
    return skillIndex >= 0 && skillIndex < Hero::kSkillSlots && skillID >= 1 && skillLv == Hero::kTopSkillLevel;
}

bool HeroInfoMgr::CheckAllHeroSkillIsFullByHeroID(int heroID) {
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    return hero && hero->HasSkills() && AreOpenSlotsFull(*hero, GetHeroStarCountByHeroID(heroID));
}

// No selected hero, or one without skills, counts as full here, whereas the by-ID form gives
// false. The awakening skill matters only once MayAwaken holds; until then full open slots are
// enough.
bool HeroInfoMgr::CheckAllHeroSkillIsFullBySelectHero() {
    if (!m_SelectHeroData || !m_SelectHeroData->HasSkills()) return true;
    const Hero& hero = *m_SelectHeroData;
    const int stars = GetHeroStarCountBySelectHero();
    return AreOpenSlotsFull(hero, stars) &&
           (!MayAwaken(hero, stars) || hero.m_HeroSkillLvArr.at(Hero::kAwakeningSlot) == Hero::kTopSkillLevel);
}

// Slots without a skill are passed over: ordinary slots with IDs 7 and 0, at the top level and
// level 0, give true.
bool HeroInfoMgr::CheckHeroAllSkillIsHighLevel(const Slots& skillIDArr, const Slots& skillLvArr) {
    if (skillIDArr.empty() || skillLvArr.empty()) return false;
    return !AnySkillLevel(skillIDArr, skillLvArr, [](int level) { return level != Hero::kTopSkillLevel; });
}

bool HeroInfoMgr::CheckHeroAllSkillIsAnyLock(const Slots& skillIDArr, const Slots& skillLvArr) {
    if (skillIDArr.empty() || skillLvArr.empty()) return true;
    return AnySkillLevel(skillIDArr, skillLvArr, [](int level) { return level < 1; });
}

int HeroInfoMgr::CurSelectHeroTotalSLv() const {
    return m_SelectHeroData ? UpgradesDone(m_SelectHeroData->m_HeroSkillLvArr) : 0;
}

// False is given only when the awakening skill may be woken and is still at level 0. Where
// awakening does not apply, or the hero is unknown, the answer is true, so true does not prove
// that a skill was woken.
bool HeroInfoMgr::CheckIsWakeupHeroAwakeningSkillByHeroID(int heroID) {
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    if (!hero || !hero->HasSkills() || !MayAwaken(*hero, GetHeroStarCountByHeroID(heroID))) return true;
    return hero->m_HeroSkillLvArr.at(Hero::kAwakeningSlot) != 0;
}

// Asks for the top level, whereas CheckIsAwakeningSkillWakeUp is content with any level above 0.
bool HeroInfoMgr::IsAwakeingByHeroID(int heroID) const {
    constexpr int kSlot = Hero::kAwakeningSlot;
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    return hero && hero->HasSkills() &&
           CheckHeroSkillIsFull(kSlot, hero->m_HeroSkillIDArr.at(kSlot), hero->m_HeroSkillLvArr.at(kSlot));
}

bool HeroInfoMgr::CheckIsAwakeningSkillWakeUp(const Slots& skillIDArr, const Slots& skillLvArr) {
    return std::min(skillIDArr.size(), skillLvArr.size()) > Hero::kAwakeningSlot &&
           skillLvArr[Hero::kAwakeningSlot] > 0;
}

// Judged by quality alone: a known hero of any quality but kBlue passes, whatever its skill IDs
// are.
bool HeroInfoMgr::CheckHasAwakeningSkillByHeroID(int heroID) const {
    return GetHeroInfoHeroDataByID(heroID) && GetHeroQualityByHeroID(heroID) != Hero::kBlue;
}

Maybe<ItemData> HeroInfoMgr::GetHeroMedalItemDataBySelectHero() const {
    return m_SelectHeroData ? SysPluginData::GetItemData(m_SelectHeroData->m_CaptainTypeData.m_MedalItem)
                            : std::nullopt;
}

Maybe<ItemData> HeroInfoMgr::GetExchangeCommonItemDataBySelectHero() const {
    const Maybe<CaptainQuality> quality = QualityOf(m_SelectHeroData);
    return quality ? SysPluginData::GetItemData(quality->m_SkillCommonItem) : std::nullopt;
}

int HeroInfoMgr::GetCurrHeroMedalItemCountByHeroID(int heroID) const {
    return MedalsHeld(GetHeroInfoHeroDataByID(heroID));
}

int HeroInfoMgr::GetCurrHeroMedalItemCountBySelectHero() const {
    return MedalsHeld(m_SelectHeroData);
}

int HeroInfoMgr::GetCurrHeroCommonItemCountByHeroID(int heroID) const {
    return CommonItemsHeld(GetHeroInfoHeroDataByID(heroID));
}

int HeroInfoMgr::GetCurrHeroCommonItemCountBySelectHero() const {
    return CommonItemsHeld(m_SelectHeroData);
}

int HeroInfoMgr::GetGoalHeroMedalItemCountByHeroID(int heroID) const {
    return NextSkillPrice(GetHeroInfoHeroDataByID(heroID));
}

int HeroInfoMgr::GetGoalHeroMedalItemCountBySelectHero() const {
    return NextSkillPrice(m_SelectHeroData);
}

bool HeroInfoMgr::CheckIsMedalEnoughUpgradeSkillByHeroID(int heroID) const {
    return CanPayNextSkill(GetHeroInfoHeroDataByID(heroID));
}

bool HeroInfoMgr::CheckIsEnoughMedalBySelectHero() const {
    return CanPayNextSkill(m_SelectHeroData);
}

void HeroInfoMgr::GetAllCaptainQualityTableData() {
    if (!m_AllCaptainQualityMap.empty()) return;
    for (int index = 0, count = SysPluginData::GetCaptainQualityCount(); index < count; ++index) {
        if (const auto row = SysPluginData::GetCaptainQualityByIndex(index)) m_AllCaptainQualityMap[row->m_ID] = *row;
    }
}

void HeroInfoMgr::DetectAllStarMaterialAndMedalItemData() {
    GetAllCaptainQualityTableData();
    // The first list doubles as the mark that all six were requested, so a second call does not
    // append the same items twice.
    if (m_SelectStarMaterialItemDataList3) return;
    const auto request = [this](int quality, ItemList& materials, OnRespNotifyCallBack_Array onMaterials,
                                ItemList& medals, OnRespNotifyCallBack_Array onMedals) {
        // Both lists are emplaced before the requests, so a reply finds a list to fill even if it
        // comes during the call. A quality without a row keeps empty lists.
        materials.Emplace();
        medals.Emplace();
        const CaptainQuality* row = m_AllCaptainQualityMap.Find(quality);
        if (!row) return;
        SysPluginData::GetItemListByResType(row->m_StarMaterialType, onMaterials);
        SysPluginData::GetItemListByResType(row->m_StarMedalsType, onMedals);
    };
    request(Hero::kBlue, m_SelectStarMaterialItemDataList3, CoreCallback<&OnRespGetStarMaterialItemList3>,
            m_SelectStarMedalItemDataList3, CoreCallback<&OnRespGetStarMedalItemList3>);
    request(Hero::kPurple, m_SelectStarMaterialItemDataList4, CoreCallback<&OnRespGetStarMaterialItemList4>,
            m_SelectStarMedalItemDataList4, CoreCallback<&OnRespGetStarMedalItemList4>);
    request(Hero::kOrange, m_SelectStarMaterialItemDataList5, CoreCallback<&OnRespGetStarMaterialItemList5>,
            m_SelectStarMedalItemDataList5, CoreCallback<&OnRespGetStarMedalItemList5>);
}

// An unset result means that the lists were not requested yet or the quality has none; an empty
// list means that no item has been added to it.
HeroInfoMgr::ItemList HeroInfoMgr::GetStarMaterialItemDataListByQuality(int quality) const {
    switch (quality) {
        case Hero::kBlue: return m_SelectStarMaterialItemDataList3;
        case Hero::kPurple: return m_SelectStarMaterialItemDataList4;
        case Hero::kOrange: return m_SelectStarMaterialItemDataList5;
        default: return std::nullopt;
    }
}

HeroInfoMgr::ItemList HeroInfoMgr::GetStarMedalItemDataListByQuality(int quality) const {
    switch (quality) {
        case Hero::kBlue: return m_SelectStarMedalItemDataList3;
        case Hero::kPurple: return m_SelectStarMedalItemDataList4;
        case Hero::kOrange: return m_SelectStarMedalItemDataList5;
        default: return std::nullopt;
    }
}

HeroInfoMgr::ItemList HeroInfoMgr::GetStarMaterialItemDataListBySelectHero() const {
    return GetStarMaterialItemDataListByQuality(m_SelectHeroData ? m_SelectHeroData->m_CaptainTypeData.m_Quality : 0);
}

HeroInfoMgr::ItemList HeroInfoMgr::GetStarMedalItemDataListBySelectHero() const {
    return GetStarMedalItemDataListByQuality(m_SelectHeroData ? m_SelectHeroData->m_CaptainTypeData.m_Quality : 0);
}

// A reply carries only IDs, not the quality asked for, so each list needs its own callback. It is
// called without an object and therefore reaches the lists through Instance().
void HeroInfoMgr::OnRespGetStarMaterialItemList3(std::span<const int> ids) {
    AppendItems(Instance().m_SelectStarMaterialItemDataList3, ids);
}

void HeroInfoMgr::OnRespGetStarMaterialItemList4(std::span<const int> ids) {
    AppendItems(Instance().m_SelectStarMaterialItemDataList4, ids);
}

void HeroInfoMgr::OnRespGetStarMaterialItemList5(std::span<const int> ids) {
    AppendItems(Instance().m_SelectStarMaterialItemDataList5, ids);
}

// Medals are stored backwards: a reply of 1, 2, 3 is appended as 3, 2, 1. The material lists keep
// the order of the reply.
void HeroInfoMgr::OnRespGetStarMedalItemList3(std::span<const int> ids) {
    AppendItemsReversed(Instance().m_SelectStarMedalItemDataList3, ids);
}

void HeroInfoMgr::OnRespGetStarMedalItemList4(std::span<const int> ids) {
    AppendItemsReversed(Instance().m_SelectStarMedalItemDataList4, ids);
}

void HeroInfoMgr::OnRespGetStarMedalItemList5(std::span<const int> ids) {
    AppendItemsReversed(Instance().m_SelectStarMedalItemDataList5, ids);
}
