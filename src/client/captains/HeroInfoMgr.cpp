/*
 * Builds the catalogue of captains and answers queries from it. SetUp walks the designer table,
 * and BuildRecord joins each type row with the player's ownership, medals and skills. A refresh
 * does the same for one captain, then moves the selection to the new record and renews the skill
 * hints. Item lists are made from these records, but an owned captain's stars and level are
 * queried as the list is built.
 */
#include "client/captains/HeroInfoMgr.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"

namespace {

constexpr int kHighestHeroId = 1000;
constexpr uint8_t kHeroFrame = 5;

}  // namespace

HeroInfoMgr& HeroInfoMgr::Instance() {
    static HeroInfoMgr m_Instance;
    return m_Instance;
}

void HeroInfoMgr::SetUp() {
    m_AllStarExperienceList.clear();
    InitAllHeroList();
}

void HeroInfoMgr::InitAllHeroList() {
    m_HeroInfoHeroDataMap.clear();
    m_OpenHeroCount = m_CloseHeroCount = 0;
    for (int index = 0, count = GetCaptainTypeCount(); index < count; ++index) {
        const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeByIndex(index);
        if (!type) continue;
        // An id out of range ends the walk, so the rows after it are not catalogued; a row that
        // cannot be read is merely skipped.
        if (type->m_ID < 0 || type->m_ID > kHighestHeroId) break;
        // With 3 captains owned, 2 ready to summon and 10 others, the counts become 5 and 10.
        ++(BuildRecord(*type)->m_HeroListType == HeroListType::CLOSE ? m_CloseHeroCount : m_OpenHeroCount);
    }
}

// Puts a new object in the map instead of editing the old one, so whoever still holds the old
// record keeps an unchanged snapshot.
Shared<HeroInfoHeroData> HeroInfoMgr::BuildRecord(const CaptainTypeData& type) {
    // The queries below read the catalogue, so the record goes in first.
    const auto hero = m_HeroInfoHeroDataMap[type.m_ID] = MakeShared<HeroInfoHeroData>();
    hero->HeroID = type.m_ID;
    hero->m_CaptainTypeData = type;
    // Called for owned captains too, because it also fills in the medal counts. It finds the
    // quality through the record, so the type data must be stored before this.
    const bool canSummon = DetectIsMedalEnoughUnLockHero(type.m_ID, hero->m_CurrMedalCount, hero->m_MaxMedalCount);
    // A captain who is neither owned nor ready to summon keeps the default type, CLOSE.
    if (!SysPluginCaptain::IsCaptainLock(type.m_ID)) {
        hero->m_HeroListType = HeroListType::OPEN;
        hero->m_CaptainInstance = SysPluginCaptain::GetCaptainInstance(type.m_ID);
    } else if (canSummon) {
        hero->m_HeroListType = HeroListType::OPEN_PREPARE;
    }
    GetAllSkillDataBySelectHero(type.m_ID, hero->m_HeroSkillIDArr, hero->m_HeroSkillLvArr);
    return hero;
}

void HeroInfoMgr::RefreshHeroDataByHeroID(int heroID) {
    const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(heroID);
    // An id without a type row or a record leaves the selection as it was.
    if (!type || !m_HeroInfoHeroDataMap.contains(heroID)) return;
    BuildRecord(*type);
    SetSelectHeroID(heroID);
    // The skills' tips read the levels too.
    DetectHeroSkillHint(heroID);
}

Shared<HeroInfoHeroData> HeroInfoMgr::GetHeroInfoHeroDataByID(int heroID) const {
    return m_HeroInfoHeroDataMap.ValueOr(heroID);
}

// An id outside the catalogue is still stored, with no record beside it, so a set id does not
// prove that there is data.
void HeroInfoMgr::SetSelectHeroID(int heroID) {
    m_SelectHeroID = heroID;
    m_SelectHeroData = GetHeroInfoHeroDataByID(heroID);
}

int HeroInfoMgr::GetCaptainTypeCount() {
    return SysPluginData::GetCaptainTypeCount();
}

// The medals held are filled in even when the answer is false; the number needed stays 0 if the
// captain or the quality row is not found. Holding exactly the number needed is enough.
bool HeroInfoMgr::DetectIsMedalEnoughUnLockHero(int heroID, int& currNum, int& maxNum) const {
    currNum = GetCurrHeroMedalItemCountByHeroID(heroID);
    maxNum = 0;
    if (!m_HeroInfoHeroDataMap.contains(heroID)) return false;
    const Maybe<CaptainQuality> quality = SysPluginData::GetCaptainQuality(GetHeroQualityByHeroID(heroID));
    if (!quality) return false;
    maxNum = quality->m_CallValue;
    return currNum >= maxNum;
}

std::vector<FormatInfoHeroItemInfo> HeroInfoMgr::GetHeroItemInfoByType(HeroListType heroListType) {
    std::vector<FormatInfoHeroItemInfo> items;
    const bool owned = heroListType == HeroListType::OPEN;
    for (const auto& [id, hero] : m_HeroInfoHeroDataMap) {
        // An owned captain without an instance is left out, since the lines below read the id from
        // it.
        if (hero->m_HeroListType != heroListType || (owned && !hero->m_CaptainInstance)) continue;
        const CaptainTypeData& type = hero->m_CaptainTypeData;
        FormatInfoHeroItemInfo& item = items.emplace_back();
        item.m_DataID = owned ? hero->m_CaptainInstance->m_DataID : id;
        item.m_StarCount = owned ? GetHeroStarCountByHeroID(item.m_DataID) : 0;
        item.m_HeroLevel = owned ? GetHeroLvByHeroID(item.m_DataID) : 0;
        item.m_IconName = type.m_Portrait;
        item.m_BgType = static_cast<uint8_t>(type.m_Quality);
        item.m_FrameType = kHeroFrame;
        item.m_HeroQuality = type.m_Quality;
        item.m_HeroListType = heroListType;
        item.m_CurrMedalCount = hero->m_CurrMedalCount;
        item.m_MaxMedalCount = hero->m_MaxMedalCount;
        if (heroListType == HeroListType::OPEN_PREPARE) {
            item.m_Type1 = type.m_Type1;
            item.m_Type2 = type.m_Type2;
            item.m_Type3 = type.m_Type3;
        }
    }
    return items;
}

// Reads the type row directly, so a captain outside the catalogue still gets an icon, with 0 as
// the medals needed. An unknown id gives an item without portrait or background.
FormatInfoHeroItemInfo HeroInfoMgr::GetNormalHeroFormatInfoHeroItemInfo(int heroID, ShowType showType) const {
    FormatInfoHeroItemInfo item;
    item.m_DataID = heroID;
    if (const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(heroID)) {
        item.m_BgType = static_cast<uint8_t>(type->m_Quality);
        item.m_IconName = type->m_Portrait;
    }
    if (showType == ShowType::NORMAL) item.m_FrameType = kHeroFrame;
    DetectIsMedalEnoughUnLockHero(heroID, item.m_CurrMedalCount, item.m_MaxMedalCount);
    return item;
}

int HeroInfoMgr::GetHeroQualityByHeroID(int heroID) const {
    const auto hero = GetHeroInfoHeroDataByID(heroID);
    return hero ? hero->m_CaptainTypeData.m_Quality : 0;
}
