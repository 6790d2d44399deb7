#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "client/captains/HeroInfoHeroData.h"
#include "client/core_bridge/records/TroopInfo.h"
#include "client/fleet/formation/FormatInfoHeroItemInfo.h"
#include "client/fleet/formation/FormatInfoRecords.h"
#include "client/hud/TroopInfoEnums.h"
#include "core_api/records/CaptainRecords.h"
#include "core_api/records/MarchRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

struct FreeGoInfo;

/// The model behind the march formation window: the figures of a planned march, worked out from the core and the
/// designer tables at each call. Only the ship count limit of the last captain pair, the load of one ship of each
/// design under the last pair, and the captains last sent on each kind of order are kept. A captain is named by one
/// id, which is also its type's. The five presets live in the player's preferences under the user's id.
class FormatInfoMgr {
public:
    static constexpr std::string_view FORMAT_TROOP_SAVE_SLOT = "FormatTroopSaveSlot_";
    static constexpr int kSaveSlotCount = 5;

    static FormatInfoMgr& Instance();
    /// Forgets which captains are idle; run whenever the core's facades start.
    void SetUp();

    // Captains
    static int GetMyIdleHeroCount();
    /// Rebuilds the idle captains that CheckIsIdleHero knows, and lists them unsorted.
    std::vector<FormatInfoHeroItemInfo> GetMyAllHeroItemInfo();
    bool CheckIsIdleHero(int heroID) const;
    bool CheckFirstAndSecondHeroAreIdle(int fristHeroID, int secondHeroID) const;
    Shared<HeroInfoHeroData> GetHeroInfoHeroDataByID(int heroID) const;
    static Maybe<CaptainTypeData> GetHeroTypeData(int heroID);
    static int GetTroopFirstHeroID(const Maybe<TroopInfoPlugin>& troopInfo);
    /// The ids that are 1 or more, the first first; none when neither is.
    static Maybe<std::vector<int>> ChangeHeroIDToIntArr(int firstHeroID, int secondHeroID);
    static Maybe<std::vector<int16_t>> ChangeHeroIDToShortArr(int firstHeroID, int secondHeroID);

    // Ships, loads and limits
    static int GetMyShipCount();
    /// Refills the one list that every holder of it sees.
    std::vector<FormatInfoShipItemInfo>& GetMyAllShipItemInfo();
    void UpdateMyAllShipItemInfoUnitLoad(std::vector<FormatInfoShipItemInfo>& shipItemInfoList) const;
    const Maybe<std::map<int, float>>& g_ShipItemUnitLoadCountMap() const { return m_ShipItemUnitLoadCountMap; }
    void DetectShipItemUnitLoadCountMap(int firstHeroID, int secondHeroID);
    bool CheckIsUpdateUnitLoadCountMap(int firstHeroID, int secondHeroID) const;
    /// Refills the loads when a ship factory's level has changed since they were worked out.
    void DetectFactoryBuildLv(int firstHeroID, int secondHeroID);
    /// 0 when a listed design has no load worked out.
    float GetTroopTotalLoadCountByTroop(const std::vector<FormatInfoShipItemInfo>* list, int firstHeroID,
                                        int secondHeroID);
    static int GetShipResourceLoading(int newModuleDataID);
    static int GetTroopTotalLoadCount(const Maybe<TroopInfoPlugin>& troopInfoPlugin);
    static int GetTroopCurrLoadCount(uint8_t troopID);
    static int GetTroopCurrLoadCount(int64_t marchID);
    static int GetTroopTotalLoadCount(int64_t marchID);
    /// Asks the core once for each captain pair; 0, with nothing remembered, without a captain.
    int GetNormalMaxShipCount(int firstHeroID, int secondHeroID, int& shipCountByBuffOrHero);
    bool CheckIsUpdateShipCount(int firstHeroID, int secondHeroID) const;
    /// Makes the next GetNormalMaxShipCount ask the core again.
    void InitHeroIDbyShipCount();
    /// The ships that these captains may lead, with all bonuses. An id below 1 is no captain.
    static int GetHeroShipCountViaBuff(int heroID1, int heroID2);
    static int GetTroopTotalShipCount(const Maybe<TroopInfoPlugin>& troopInfoPlugin);
    static int GetShipIDByShipInsID(int insID);
    static Maybe<std::vector<int>> GetTroopAllShipIDArr(const Maybe<TroopInfoPlugin>& troopInfo);

    // Power, cost, time and counts
    static int GetShipPower(int newModuleDataID);
    static int GetTroopTotalShipPower(const Maybe<TroopInfoPlugin>& troopInfoPlugin);
    static int GetTroopTotalShipPower(const std::vector<FormatInfoShipItemInfo>* shipItemInfoList);
    static int GetTargetTotalShipPower(const Maybe<MarchObjectData>& marchObjectData);
    /// The ratio is single precision; only its bounds above 0.6 are double.
    static TroopInfoEnums::FormatPowerHintType DetectFormatPowerHintType(int myShipPower, int targetShipPower);
    /// -1 when the cell of a fixed target holds nothing.
    static int GetTroopAPCount(const FreeGoInfo* freeGoInfo);
    static int GetTroopAPCont(int64_t targetObjID);
    /// 0 without the galaxy scene, ships, captains or a path.
    static int DetectMarchTime(const FreeGoInfo* freeGoInfo, int ship_size, const std::vector<int>& ship_id_array,
                               const std::vector<int>& ship_count_array, int captain_size,
                               const std::vector<int>& captain_array);
    static bool IsFullTroop();
    static int GetTroopCountInExistTroopsWithoutRally();

    // The captains last sent on each kind of order
    void SetFormatInfoHeroCache(int freeGoState, int objectType, int firstHeroID, int secondHeroID);
    int GetFormatInfoHeroCacheListIndex(int freeGoState, int objectType) const;
    void GetFormatInfoHeroCacheData(int freeGoState, int objectType, int& firstHeroID, int& secondHeroID) const;

    // Presets, in slots 1 to 5
    std::vector<Maybe<FormatInfoSaveSlotInfo>>& GetMyAllSaveSlotInfo();
    /// None outside 1 to 5. A stored value that is not a list of numbers, or has fewer than four, reads as empty.
    static Maybe<FormatInfoSaveSlotInfo> GetRecordFormatTroopSaveSlot(int index);
    static void SetRecordFormatTroopSaveSlot(int index, const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo);
    /// These two tell the player why not.
    bool CheckIsSaveSlotIdleHeroOK(const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo) const;
    bool CheckIsEnoughSaveSlotShipCount(const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo);

    /// The stock of the resource point that the action menu last showed.
    int g_SelectMiningLord = 0;

private:
    Maybe<std::map<int, Shared<HeroInfoHeroData>>> m_HeroInfoHeroDataMap;
    Maybe<std::vector<FormatInfoShipItemInfo>> m_ShipItemInfoList;
    std::vector<Maybe<FormatInfoSaveSlotInfo>> m_SaveSlotInfoList;
    Maybe<std::map<int, float>> m_ShipItemUnitLoadCountMap;
    int m_FirstHeroIDbyLoad = 0;
    int m_SecondHeroIDbyLoad = 0;
    int m_ShipCountByBuffOrHero = 0;
    int m_FirstHeroIDbyShipCount = -1;
    int m_SecondHeroIDbyShipCount = -1;
    /// The levels of the four ship factories now, and when the loads were last worked out for them.
    int m_CurrBuild1Lv = 0, m_CurrBuild2Lv = 0, m_CurrBuild3Lv = 0, m_CurrBuild4Lv = 0;
    int m_PrevBuild1Lv = 0, m_PrevBuild2Lv = 0, m_PrevBuild3Lv = 0, m_PrevBuild4Lv = 0;
    Maybe<std::vector<FormatInfoHeroCache>> m_FormatInfoHeroCacheList;
};
