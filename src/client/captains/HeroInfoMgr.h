#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "client/captains/HeroInfoEnums.h"
#include "client/captains/HeroInfoHeroData.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "client/ui/foundation/hints/HeroInfoHeroSkillHintData.h"
#include "core_api/records/BuffRecords.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Shared.h"

/// The catalogue of captains, the one that the captain windows have selected, and the answers that screens need about
/// them. Records are snapshots, renewed only by a rebuild or a refresh. An id that is not catalogued gives nothing, 0
/// or false. A `…BySelectHero` query is about the selected record, its `…ByHeroID` twin about the catalogue's.
class HeroInfoMgr {
public:
    using HeroListType = HeroInfoEnums::HeroListType;
    using ShowType = HeroInfoEnums::FormatInfoHeroItemInfoShowType;
    /// Skill ids or levels, by slot; empty for none.
    using Slots = std::vector<int>;
    using ItemList = Maybe<std::vector<ItemData>>;

    static HeroInfoMgr& Instance();

    // The catalogue

    void SetUp();
    /// Rebuilds every record. The selection keeps its old one until the next SetSelectHeroID.
    void InitAllHeroList();
    /// Rebuilds one record and selects it.
    void RefreshHeroDataByHeroID(int heroID);
    Shared<HeroInfoHeroData> GetHeroInfoHeroDataByID(int heroID) const;
    void SetSelectHeroID(int heroID);
    int GetSelectHeroID() const { return m_SelectHeroID; }
    Shared<HeroInfoHeroData> GetSelectHeroData() const { return m_SelectHeroData; }
    static int GetCaptainTypeCount();
    /// At the last rebuild: those owned or ready to summon, and the rest.
    int GetOpenHeroCount() const { return m_OpenHeroCount; }
    int GetCloseHeroCount() const { return m_CloseHeroCount; }
    bool DetectIsMedalEnoughUnLockHero(int heroID, int& currNum, int& maxNum) const;
    /// In the order of the designer table.
    std::vector<FormatInfoHeroItemInfo> GetHeroItemInfoByType(HeroListType heroListType);
    /// The icon of any captain type.
    FormatInfoHeroItemInfo GetNormalHeroFormatInfoHeroItemInfo(int heroID, ShowType showType = ShowType::NORMAL) const;
    int GetHeroQualityByHeroID(int heroID) const;
    int GetQualityByHeroID(int heroID) const { return GetHeroQualityByHeroID(heroID); }

    // Stars

    void InitStarExperienceCache();
    /// The star experience from the star before to this one.
    int GetStarExperiencByStarLv(int starLv);
    /// 0 until another query has loaded the star table.
    int GetStarTotalExperienceByStarLv(int starLv) const;
    /// The stars that a total covers, the experience beyond them, and that as a share of the next star. Always true.
    bool DetectHeroStarCountAndExpAndRatio(int totalStarExp, int& starCount, int& moreStarExp, float& moreRatio);
    int GetStarCountByStarExperience(int starExperience);
    int GetHeroStarCountByHeroID(int heroID);
    int GetHeroStarCountByCaptainInstance(const Maybe<CaptainInstance>& captainInstance);
    /// Of `starExp` unless `isAutoDetectStarExp`. It is 1, not 0, for a captain who is not owned.
    int GetHeroStarCountBySelectHero(bool isAutoDetectStarExp = true, int starExp = 0);
    bool GetIsHeroFullStarCountByHeroID(int heroID);
    bool GetHeroStarExpAndRatioBySelectHero(int& starCount, int& moreStarExp, float& moreRatio);
    bool GetHeroStarExpAndRatioAddBommExpBySelectHero(int boomMoreStarExp, int& starCount, int& moreStarExp,
                                                      float& moreRatio);
    /// Whether the captain has reached the level cap of the present star.
    bool DetectHeroLvIsTouchStarLimitHeroLvByHeroID(int heroID, int& currStarCount, int& currHeroLv, int& starLimitLv);
    bool DetectHeroLvIsTouchStarLimitHeroLvBySelectHero(int& currStarCount, int& currHeroLv, int& starLimitLv);

    // Levels

    /// Straight from the core, catalogued or not.
    static int GetHeroLvByHeroID(int heroID);
    int GetHeroCurLv(int heroID) const;
    /// `maxLv` is the cap of the present star. `fromExp` and `toExp` are totals; `currExp` counts from `fromExp`.
    void GetHeroLvAndExpByHeroID(int heroID, int& currLv, int& maxLv, int& fromExp, int& toExp, int& currExp);
    void GetHeroLvAndExpBySelectHero(int& currLv, int& maxLv, int& fromExp, int& toExp, int& currExp);
    /// The first level whose total is at least `heroExp`; 0 beyond the table.
    int GetHeroLvByHeroIDAndHeroExp(int heroID, int heroExp) const;
    /// These three need a selected captain.
    bool IsCurSelectHeroMaxLv(int& curLv, int& CurMaxLv);
    int GetRemainExpToMaxLv();
    /// True, with the experience that would be lost, when the charge goes beyond the star's level cap.
    bool CheckHeroAddExpOverflow(int ChargeExp, int& OverflowExp);
    static int GetExpNumsByItemID(int ItemID);
    static int GetMinLevelDefaultExp(int quality);
    static int GetMaxLevelDefalutExp(int quality, int maxLv);

    // Troops and power

    /// The ships that the command centre allows, those the captain's level adds, and the total with all bonuses.
    void GetHeroTroopCountByHeroID(int heroID, int& troopCount1, int& troopCount2, int& troopCount3) const;
    void GetHeroTroopCountBySelectHero(int& troopCount1, int& troopCount2, int& troopCount3) const;
    int GetHeroPowerByHeroID(int heroID) const;
    int GetHeroPowerBySelectHero() const;
    void GetHeroBasicPowerByHeroID(int heroID, int& basicPower, int& basicLvPower, int& basicSkillPower) const;
    void GetHeroBasicPowerBySelectHero(int& basicPower, int& basicLvPower, int& basicSkillPower) const;
    int GetCurrHeroSkillTotalLevelByHeroID(int heroID) const;

    // Skills

    /// For the id given, despite its name.
    void GetAllSkillDataBySelectHero(int heroID, Slots& skillIDArr, Slots& skillLvArr) const;
    static bool CheckHeroSkillIsFull(int skillIndex, int skillID, int skillLv);
    /// Whether the slots that the stars have opened are at the top level.
    bool CheckAllHeroSkillIsFullByHeroID(int heroID);
    /// At five stars this form counts the awakening skill too.
    bool CheckAllHeroSkillIsFullBySelectHero();
    /// These two leave out the awakening slot.
    static bool CheckHeroAllSkillIsHighLevel(const Slots& skillIDArr, const Slots& skillLvArr);
    static bool CheckHeroAllSkillIsAnyLock(const Slots& skillIDArr, const Slots& skillLvArr);
    /// The skill upgrades that the selected captain has had.
    int CurSelectHeroTotalSLv() const;
    /// False only while an awakening is due.
    bool CheckIsWakeupHeroAwakeningSkillByHeroID(int heroID);
    static bool CheckHeroAwakeningSkillCanWakeup(int skillID, int skillLv) { return skillID >= 1 && skillLv == 0; }
    /// Whether the awakening skill is at the top level.
    bool IsAwakeingByHeroID(int heroID) const;
    static bool CheckIsAwakeningSkillWakeUp(const Slots& skillIDArr, const Slots& skillLvArr);
    bool CheckHasAwakeningSkillByHeroID(int heroID) const;

    // Skill hints. A description's tokens in braces are filled from the skill, the buffs it triggers and the skill
    // it triggers; some also add a line that lists the value for the five levels, the present one in bold.

    /// Builds the cached hints of every slot that holds a skill.
    void DetectHeroSkillHint(int heroID);
    Maybe<HeroInfoHeroSkillHintData> GetHeroSkillHintDataMap(int heroID, int skillIndex) const;
    Maybe<HeroInfoHeroSkillHintData> DetectHeroSkillHintBySkillIndex(const Maybe<CaptainTypeData>& captainTypeData,
                                                                     const Slots& skillIDArr, const Slots& skillLvArr,
                                                                     int skillIndex);
    Maybe<HeroInfoHeroSkillHintData> DetectHeroSkillHintBySkillIndex(const CaptainTypeData& captainTypeData,
                                                                     int skillIndex, int skillId, int skillLv,
                                                                     bool isAwake);
    static void AnalysisDescription(std::string& description, const Maybe<SkillData>& currSkillData,
                                    Maybe<SkillData>& triggerSkillData, std::string& previewContent, int skillLv,
                                    int skillIndex);
    /// The value of one token; empty for one that names nothing.
    static std::string MatchHeroSkillKey(const std::string& skillKey, const Maybe<SkillData>& currSkillData,
                                         Maybe<SkillData>& triggerSkillData, std::string& previewContent, int skillLv,
                                         int skillIndex, bool isMerge);
    /// The five level rows of a skill; a level that the core lacks is empty.
    using LevelRows = std::vector<Maybe<SkillData>>;
    static void CheckAllSkillToGetPreviewContent(const Maybe<SkillData>& originalSkillData,
                                                 const LevelRows& tempSkillDataLvArr, int stringFactor,
                                                 std::string& previewContent, int skillLv, int skillIndex);
    static void CheckAllBuffToGetPreviewContent(const Maybe<BuffData>& originalBuffData,
                                                const LevelRows& tempSkillDataLvArr, int triggerIndex, int buffIndex,
                                                std::string& previewContent, int skillLv, int skillIndex, bool isMerge);
    static void SetPreviewContentByBuff(int i, const BuffData& tempBuffData, int buffIndex, std::string& previewContent,
                                        int skillLv, int skillIndex, bool isMerge);
    static void SetPreviewContentBySkill(int i, const SkillData& tempSkillData, std::string& previewContent,
                                         int triggerIndex, int skillLv, int skillIndex);
    /// A buff line of every level, whatever the buff's show type.
    static void CheckAllBuffMergeToGetPreviewContent(const Maybe<BuffData>& originalBuffData,
                                                     const LevelRows& tempSkillDataLvArr, int triggerIndex,
                                                     int buffIndex, std::string& previewContent, int skillLv,
                                                     int skillIndex);

    // Voices: three lines a captain, in a Chinese set and a set for every other language.

    /// The sound row of line `index`, 1 to 3; empty for another index.
    static std::string GetHeroSoundDataID(int index, int heroID);
    std::string GetCurrentHeroSoundDataID(int index) const;
    /// Stops any captain's voice and plays line `index` of this one. The callback runs when it ends, or at once when
    /// nothing could be played.
    void PlayHeroSound(int index, int heroID, Action<> onPlayDoneCallback);
    /// Nothing without a selected captain.
    void PlayCurrentHeroSound(int index, Action<> onPlayDoneCallback);

    // Medals, and the common item that is traded for them

    Maybe<ItemData> GetHeroMedalItemDataBySelectHero() const;
    Maybe<ItemData> GetExchangeCommonItemDataBySelectHero() const;
    int GetCurrHeroMedalItemCountByHeroID(int heroID) const;
    int GetCurrHeroMedalItemCountBySelectHero() const;
    int GetCurrHeroCommonItemCountByHeroID(int heroID) const;
    int GetCurrHeroCommonItemCountBySelectHero() const;
    /// The price of the next skill upgrade.
    int GetGoalHeroMedalItemCountByHeroID(int heroID) const;
    int GetGoalHeroMedalItemCountBySelectHero() const;
    bool CheckIsMedalEnoughUpgradeSkillByHeroID(int heroID) const;
    bool CheckIsEnoughMedalBySelectHero() const;

    // The items that raise stars. The lists are asked for once, and are none until then.

    void GetAllCaptainQualityTableData();
    void DetectAllStarMaterialAndMedalItemData();
    ItemList GetStarMaterialItemDataListByQuality(int quality) const;
    ItemList GetStarMedalItemDataListByQuality(int quality) const;
    ItemList GetStarMaterialItemDataListBySelectHero() const;
    ItemList GetStarMedalItemDataListBySelectHero() const;

    static void OnRespGetStarMaterialItemList3(std::span<const int> ids);
    static void OnRespGetStarMaterialItemList4(std::span<const int> ids);
    static void OnRespGetStarMaterialItemList5(std::span<const int> ids);
    static void OnRespGetStarMedalItemList3(std::span<const int> ids);
    static void OnRespGetStarMedalItemList4(std::span<const int> ids);
    static void OnRespGetStarMedalItemList5(std::span<const int> ids);

private:
    Shared<HeroInfoHeroData> BuildRecord(const CaptainTypeData& type);
    const std::vector<StarExperienceLV>& StarTable();
    bool IsAtStarLimit(int heroID, int starCount, int& heroLv, int& starLimitLv) const;

    OrderedMap<int, Shared<HeroInfoHeroData>> m_HeroInfoHeroDataMap;
    int m_OpenHeroCount = 0;
    int m_CloseHeroCount = 0;
    Shared<HeroInfoHeroData> m_SelectHeroData;
    int m_SelectHeroID = 0;
    ItemList m_SelectStarMaterialItemDataList3, m_SelectStarMaterialItemDataList4, m_SelectStarMaterialItemDataList5;
    ItemList m_SelectStarMedalItemDataList3, m_SelectStarMedalItemDataList4, m_SelectStarMedalItemDataList5;
    OrderedMap<int, CaptainQuality> m_AllCaptainQualityMap;
    std::vector<StarExperienceLV> m_AllStarExperienceList;
    /// By captain, then slot; a slot whose skill has no row holds none.
    std::map<int, std::map<int, Maybe<HeroInfoHeroSkillHintData>>> m_AllHeroSkillHintDataMap;
};
