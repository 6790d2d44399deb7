/*
 * Holds the data behind the march formation window: idle captains, owned ships, loads, ship
 * limits, power, march time and presets. One shared instance keeps the lists and caches, and many
 * figures are worked out by static helpers from troop records and design tables. The ship loads
 * and the ship limit are cached together with the pair of captains they were worked out for, and
 * are renewed when that pair changes. The idle test reads the map that GetMyAllHeroItemInfo fills,
 * so that call has to come before any check of captains. Presets are kept in the device's
 * preferences as comma-separated numbers.
 */
#include "client/fleet/formation/FormatInfoMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "client/captains/HeroInfoMgr.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TextId.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginFormat.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/Format_Manager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "platform/base/Checked.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Preferences.h"

namespace {

using PowerHint = TroopInfoEnums::FormatPowerHintType;

constexpr TextId kCaptainBusy{201010031};
constexpr TextId kShipsMissing{201010038};
// The order matches the four pairs of levels in DetectFactoryBuildLv, which walks both by the same
// index.
constexpr int kFactoryTypes[] = {202, 203, 204, 205};
constexpr uint8_t kFrameYellow = 5;

/// The sum over a design's three built-in modules.
template <class Value>
int ModuleSum(const Designer_NewShipData& row, Value value) {
    return value(row.BaseModuleSlot1) + value(row.BaseModuleSlot2) + value(row.BaseModuleSlot3);
}

int PowerOf(const Designer_NewShipData& row) {
    return ModuleSum(row, &FormatInfoMgr::GetShipPower);
}

int LoadOf(const Designer_NewShipData& row) {
    return ModuleSum(row, &FormatInfoMgr::GetShipResourceLoading);
}

// The table answers an unknown id with a row whose ID is 0. Turning that into null lets callers
// leave the design out of their sums.
const Designer_NewShipData* DesignRow(int dataID) {
    const Designer_NewShipData& row = DataTableManager::GetNewShipData(static_cast<uint32_t>(dataID));
    return row.ID == 0 ? nullptr : &row;
}

/// Ship instance and count for each position of a troop; empty unless both lists are there and alike in length.
int TroopSum(const Maybe<TroopInfoPlugin>& troop, int (*perShip)(const Designer_NewShipData&)) {
    if (!troop) return 0;
    const std::vector<int>& ids = troop->ShipArray();
    const std::vector<int>& counts = troop->ShipNumArray();
    if (ids.empty() || ids.size() != counts.size()) return 0;
    int sum = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (counts[i] <= 0) continue;
        // A troop lists ship instances, while the figures belong to designs, so each instance is
        // first resolved to its design id.
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstance(ids[i], ship);
        if (const Designer_NewShipData* row = DesignRow(ship.m_DataID)) sum += counts[i] * perShip(*row);
    }
    return sum;
}

// The user id is part of the key, so that several accounts on one device keep their own presets.
// User 7 and slot 2 end the key in "7_2".
std::string SlotKey(int index) {
    return std::string(FormatInfoMgr::FORMAT_TROOP_SAVE_SLOT) + std::to_string(SysPluginPlayer::GetUserID()) + "_" +
           std::to_string(index);
}

// Slot 3 gives "3,0,0,0": the slot's number, no first captain, no second captain and no ship
// classes.
std::string EmptySlotValue(int index) {
    return std::to_string(index) + ",0,0,0";
}

// Reads the stored list strictly: one bad part makes the whole text invalid.
Maybe<std::vector<int>> ParseNumbers(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& part : engine::Split(text, ',')) {
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The second test rejects a part with anything left after the number, such as "12x". Empty
        // parts and numbers too large for an int already come back as an error.
        if (error != std::errc{} || end != part.data() + part.size()) return {};
        numbers.push_back(value);
    }
    return numbers;
}

}  // namespace

// The instance is created on the first call and lives until the program ends.
FormatInfoMgr& FormatInfoMgr::Instance() {
    static FormatInfoMgr instance;
    return instance;
}

void FormatInfoMgr::SetUp() {
    // Sets an empty map, not an absent one: until captains are read, each one counts as not idle.
    m_HeroInfoHeroDataMap = std::map<int, Shared<HeroInfoHeroData>>{};
}

// Captains

int FormatInfoMgr::GetMyIdleHeroCount() {
    return SysPluginCaptain::GetIdleCaptainCount();
}

// Lists the idle captains for display and rebuilds the map behind CheckIsIdleHero in the same
// pass, so that list and map agree. A captain without an instance or a type row is left out of
// both.
std::vector<FormatInfoHeroItemInfo> FormatInfoMgr::GetMyAllHeroItemInfo() {
    m_HeroInfoHeroDataMap = std::map<int, Shared<HeroInfoHeroData>>{};
    std::vector<FormatInfoHeroItemInfo> items;
    int count = 0;
    std::vector<int> idle;
    SysPluginCaptain::GetIdleCaptains(count, idle);
    HeroInfoMgr& heroes = HeroInfoMgr::Instance();
    for (const int id : idle) {
        const Maybe<CaptainInstance> instance = SysPluginCaptain::GetCaptainInstance(id);
        if (!instance) continue;
        const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(instance->m_DataID);
        if (!type) continue;
        // The map is keyed by the id of the captain's type, which is therefore the id that the
        // idle checks expect.
        Shared<HeroInfoHeroData> data = MakeShared<HeroInfoHeroData>();
        data->HeroID = type->m_ID;
        data->m_CaptainInstance = instance;
        data->m_CaptainTypeData = *type;
        data->m_HeroListType = HeroInfoEnums::HeroListType::OPEN;
        (*m_HeroInfoHeroDataMap)[type->m_ID] = data;

        FormatInfoHeroItemInfo& item = items.emplace_back();
        item.m_DataID = id;
        item.m_StarCount = heroes.GetHeroStarCountByCaptainInstance(instance);
        item.m_IconName = type->m_Portrait;
        item.m_FrameType = kFrameYellow;
        item.m_BgType = static_cast<uint8_t>(type->m_Quality);
        item.m_HeroQuality = type->m_Quality;
        item.m_Type1 = type->m_Type1;
        item.m_Type2 = type->m_Type2;
        item.m_Type3 = type->m_Type3;
        item.m_HeroLevel = HeroInfoMgr::GetHeroLvByHeroID(instance->m_DataID);
    }
    return items;
}

// Answers from the last read of the captains, so a captain sent out since then still counts as
// idle until GetMyAllHeroItemInfo runs again.
bool FormatInfoMgr::CheckIsIdleHero(int heroID) const {
    return m_HeroInfoHeroDataMap && m_HeroInfoHeroDataMap->contains(heroID);
}

// The first captain is required. A second id of zero or less means a march with one captain and is
// not checked.
bool FormatInfoMgr::CheckFirstAndSecondHeroAreIdle(int fristHeroID, int secondHeroID) const {
    return fristHeroID >= 1 && CheckIsIdleHero(fristHeroID) && (secondHeroID <= 0 || CheckIsIdleHero(secondHeroID));
}

// The result is shared with the map, so a caller that holds it keeps the data even after the map
// is rebuilt.
Shared<HeroInfoHeroData> FormatInfoMgr::GetHeroInfoHeroDataByID(int heroID) const {
    if (!m_HeroInfoHeroDataMap) return {};
    const auto found = m_HeroInfoHeroDataMap->find(heroID);
    return found == m_HeroInfoHeroDataMap->end() ? Shared<HeroInfoHeroData>{} : found->second;
}

Maybe<CaptainTypeData> FormatInfoMgr::GetHeroTypeData(int heroID) {
    if (heroID < 1) return {};
    return SysPluginData::GetCaptainTypeData(heroID);
}

// Resolves the first entry of the captain list to the captain's type id. A missing troop, an empty
// list and an unknown captain all give 0.
int FormatInfoMgr::GetTroopFirstHeroID(const Maybe<TroopInfoPlugin>& troopInfo) {
    if (!troopInfo || troopInfo->CaptainArray().empty()) return 0;
    const Maybe<CaptainInstance> captain = SysPluginCaptain::GetCaptainInstance(troopInfo->CaptainArray().front());
    return captain ? captain->m_DataID : 0;
}

// Leaves out ids below 1: (0, 12) becomes {12}. With no captain at all the result is absent and
// not an empty list, which is what the callers test.
Maybe<std::vector<int>> FormatInfoMgr::ChangeHeroIDToIntArr(int firstHeroID, int secondHeroID) {
    std::vector<int> ids;
    for (const int id : {firstHeroID, secondHeroID}) {
        if (id >= 1) ids.push_back(id);
    }
    if (ids.empty()) return {};
    return ids;
}

// The same list in 16-bit form. Each id has to fit into 16 bits, as the conversion does not check
// it.
Maybe<std::vector<int16_t>> FormatInfoMgr::ChangeHeroIDToShortArr(int firstHeroID, int secondHeroID) {
    const Maybe<std::vector<int>> ids = ChangeHeroIDToIntArr(firstHeroID, secondHeroID);
    if (!ids) return {};
    return std::vector<int16_t>(ids->begin(), ids->end());
}

// Ships, loads and limits

int FormatInfoMgr::GetMyShipCount() {
    return SysPluginShip::GetShipInstanceCount();
}

// Rebuilds the list and returns a reference to the member itself. The next call clears it, so
// references to its entries do not survive, and anything a caller stored in them is lost.
std::vector<FormatInfoShipItemInfo>& FormatInfoMgr::GetMyAllShipItemInfo() {
    if (!m_ShipItemInfoList) m_ShipItemInfoList = std::vector<FormatInfoShipItemInfo>{};
    std::vector<FormatInfoShipItemInfo>& list = *m_ShipItemInfoList;
    list.clear();
    for (int index = 0; index < GetMyShipCount(); ++index) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(index, ship);
        const Designer_NewShipData& row = DataTableManager::GetNewShipData(ship.m_DataID);
        FormatInfoShipItemInfo& item = list.emplace_back();
        item.m_ID = ship.m_ID;
        item.m_DataID = ship.m_DataID;
        // Ships out on a march or held by a troop are not there to be sent.
        item.m_CurrNum = std::max(SysPluginShip::GetIdleShipCount(ship.m_ID), 0);
        item.m_NameID = row.NameID;
        item.m_IconName = row.UIStaticDisplay;
        item.m_Quality = row.Quality;
        item.m_ShipType = row.ShipType;
        // Loads are filled in only if they have been worked out before;
        // DetectShipItemUnitLoadCountMap does that for a given pair of captains.
        if (m_ShipItemUnitLoadCountMap) {
            const auto found = m_ShipItemUnitLoadCountMap->find(item.m_DataID);
            if (found != m_ShipItemUnitLoadCountMap->end()) item.m_UnitLoad = found->second;
        }
    }
    return list;
}

// Copies the cached loads into a list that the caller already holds. A design without an entry
// gets 0, so no load from an earlier pair of captains stays behind.
void FormatInfoMgr::UpdateMyAllShipItemInfoUnitLoad(std::vector<FormatInfoShipItemInfo>& shipItemInfoList) const {
    if (!m_ShipItemUnitLoadCountMap) {
        engine::Log::Info("FormatInfoMgr: no ship loads have been worked out yet");
        return;
    }
    for (FormatInfoShipItemInfo& item : shipItemInfoList) {
        const auto found = m_ShipItemUnitLoadCountMap->find(item.m_DataID);
        item.m_UnitLoad = found == m_ShipItemUnitLoadCountMap->end() ? 0 : found->second;
    }
}

// Works out the load of one ship of each owned design under the given captains. The map is created
// before any early return, and GetTroopTotalLoadCountByTroop counts on that when it reads the map
// straight after this call.
void FormatInfoMgr::DetectShipItemUnitLoadCountMap(int firstHeroID, int secondHeroID) {
    if (!m_ShipItemUnitLoadCountMap) m_ShipItemUnitLoadCountMap = std::map<int, float>{};
    const int ships = GetMyShipCount();
    // Leaving before the captains are recorded means that a call without ships does not count as
    // done, and the next check for the same captains can try again.
    if (ships == 0) return;
    m_FirstHeroIDbyLoad = firstHeroID;
    m_SecondHeroIDbyLoad = secondHeroID;
    const Maybe<std::vector<int>> captains = ChangeHeroIDToIntArr(firstHeroID, secondHeroID);
    if (!captains) return;
    for (int index = 0; index < ships; ++index) {
        ShipInstancePlugin ship;
        SysPluginShip::GetShipInstanceByIndex(index, ship);
        (*m_ShipItemUnitLoadCountMap)[ship.m_DataID] = SysPluginShip::GetShipResourceLoading(ship.m_DataID, *captains);
    }
}

// The order of the two captains matters: swapping them counts as a new pair.
bool FormatInfoMgr::CheckIsUpdateUnitLoadCountMap(int firstHeroID, int secondHeroID) const {
    return firstHeroID != m_FirstHeroIDbyLoad || secondHeroID != m_SecondHeroIDbyLoad;
}

// Reads the levels of four building types and renews the loads if any of them has changed since
// the last call.
void FormatInfoMgr::DetectFactoryBuildLv(int firstHeroID, int secondHeroID) {
    const std::array<std::pair<int*, int*>, 4> levels{{{&m_CurrBuild1Lv, &m_PrevBuild1Lv},
                                                       {&m_CurrBuild2Lv, &m_PrevBuild2Lv},
                                                       {&m_CurrBuild3Lv, &m_PrevBuild3Lv},
                                                       {&m_CurrBuild4Lv, &m_PrevBuild4Lv}}};
    bool changed = false;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        auto [current, previous] = levels.at(i);
        *current = SysPluginHome::GetBuildingLV(kFactoryTypes[i]);
        // The loop goes on after a change, so that all previous levels are brought up to date and
        // two raised buildings lead to one renewal instead of two.
        if (*current == *previous) continue;
        *previous = *current;
        changed = true;
    }
    if (changed) DetectShipItemUnitLoadCountMap(firstHeroID, secondHeroID);
}

// Adds up the load of the ships picked in the list, renewing the cached loads first if the
// captains differ. Ten ships with a load of 2.5 and four with 5 give 25 + 20 = 45. A null list
// still renews the cache before 0 is returned.
float FormatInfoMgr::GetTroopTotalLoadCountByTroop(const std::vector<FormatInfoShipItemInfo>* list, int firstHeroID,
                                                   int secondHeroID) {
    if (!m_ShipItemUnitLoadCountMap || CheckIsUpdateUnitLoadCountMap(firstHeroID, secondHeroID)) {
        DetectShipItemUnitLoadCountMap(firstHeroID, secondHeroID);
    }
    if (!list) return 0;
    float load = 0;
    for (const FormatInfoShipItemInfo& item : *list) {
        const auto found = m_ShipItemUnitLoadCountMap->find(item.m_DataID);
        // One design without a cached load makes the whole result 0, not just its own share.
        if (found == m_ShipItemUnitLoadCountMap->end()) return 0;
        load += found->second * static_cast<float>(item.m_SelectNum);
    }
    return load;
}

int FormatInfoMgr::GetShipResourceLoading(int newModuleDataID) {
    const Maybe<NewModuleData> row = SysPluginData::GetNewModuleData(newModuleDataID);
    return row ? row->m_ResourceLoading : 0;
}

// Counts only the loads of the designs' built-in modules; captains play no part here, unlike in
// the load worked out from a ship list.
int FormatInfoMgr::GetTroopTotalLoadCount(const Maybe<TroopInfoPlugin>& troopInfoPlugin) {
    return TroopSum(troopInfoPlugin, &LoadOf);
}

// The argument's type picks between this overload and the one for a march id. A plain int fits
// both equally well and does not compile, so callers must pass a uint8_t or an int64_t.
int FormatInfoMgr::GetTroopCurrLoadCount(uint8_t troopID) {
    return static_cast<int>(SysPluginMap::GetMiningMaxTon(troopID));
}

namespace {
struct MiningHold {
    uint32_t limit = 0;
    uint32_t whole = 0;
};

// The query fills nine values, of which only the last two are kept for the load figures below.
MiningHold HoldOf(int64_t marchID) {
    uint32_t restSecs = 0, totalSecs = 0, restUnit = 0, totalUnit = 0, restPoint = 0, totalPoint = 0;
    MiningHold hold;
    SysPluginMap::GetMiningInfo(marchID, restSecs, totalSecs, restUnit, totalUnit, restPoint, totalPoint, hold.limit,
                                hold.whole);
    return hold;
}
}  // namespace

int FormatInfoMgr::GetTroopCurrLoadCount(int64_t marchID) {
    const MiningHold hold = HoldOf(marchID);
    // What is aboard is the whole hold minus the remaining limit: a hold of 1000 with a limit of
    // 400 gives 600.
    return static_cast<int>(hold.whole - hold.limit);
}

int FormatInfoMgr::GetTroopTotalLoadCount(int64_t marchID) {
    return static_cast<int>(HoldOf(marchID).whole);
}

// Gives the ship limit for a pair of captains and asks for it again only when the pair differs
// from the last one. A change in bonuses alone is therefore not noticed until
// InitHeroIDbyShipCount has been called.
int FormatInfoMgr::GetNormalMaxShipCount(int firstHeroID, int secondHeroID, int& shipCountByBuffOrHero) {
    int count = m_ShipCountByBuffOrHero;
    if (CheckIsUpdateShipCount(firstHeroID, secondHeroID)) {
        const Maybe<std::vector<int>> captains = ChangeHeroIDToIntArr(firstHeroID, secondHeroID);
        // Without captains there is no limit to ask for: the result is 0, and the output argument
        // and the remembered pair stay as they were.
        if (!captains) return 0;
        count = m_ShipCountByBuffOrHero = SysPluginBuff::GetTroopShipLimit(*captains);
    }
    m_FirstHeroIDbyShipCount = firstHeroID;
    m_SecondHeroIDbyShipCount = secondHeroID;
    shipCountByBuffOrHero = count;
    return count;
}

bool FormatInfoMgr::CheckIsUpdateShipCount(int firstHeroID, int secondHeroID) const {
    return firstHeroID != m_FirstHeroIDbyShipCount || secondHeroID != m_SecondHeroIDbyShipCount;
}

// Real ids and the 0 for an empty place both differ from -1, so the next GetNormalMaxShipCount has
// to ask for the limit anew.
void FormatInfoMgr::InitHeroIDbyShipCount() {
    m_FirstHeroIDbyShipCount = m_SecondHeroIDbyShipCount = -1;
}

// Asks for the limit given by the captains themselves, uncached. Empty places are removed first,
// so the list may hold two captains, one or none.
int FormatInfoMgr::GetHeroShipCountViaBuff(int heroID1, int heroID2) {
    std::vector<int> captains{heroID1, heroID2};
    std::erase_if(captains, [](int id) { return id < 1; });
    return SysPluginCaptain::GetCaptainMaxShipCount(captains);
}

int FormatInfoMgr::GetTroopTotalShipCount(const Maybe<TroopInfoPlugin>& troopInfoPlugin) {
    if (!troopInfoPlugin) return 0;
    int total = 0;
    for (const int count : troopInfoPlugin->ShipNumArray()) total += count;
    return total;
}

int FormatInfoMgr::GetShipIDByShipInsID(int insID) {
    ShipInstancePlugin ship;
    SysPluginShip::GetShipInstance(insID, ship);
    return ship.m_DataID;
}

// Returns the design ids in the order of the troop's ship list. Instances of the same design are
// not merged, so a position still matches the ship counts of the troop. A troop without ships
// gives an absent result.
Maybe<std::vector<int>> FormatInfoMgr::GetTroopAllShipIDArr(const Maybe<TroopInfoPlugin>& troopInfo) {
    if (!troopInfo || troopInfo->ShipArray().empty()) return {};
    std::vector<int> designs;
    for (const int id : troopInfo->ShipArray()) designs.push_back(GetShipIDByShipInsID(id));
    return designs;
}

// Power, cost, time and counts

int FormatInfoMgr::GetShipPower(int newModuleDataID) {
    if (newModuleDataID < 1) return 0;
    const Maybe<NewModuleData> row = SysPluginData::GetNewModuleData(newModuleDataID);
    return row ? row->m_CombatPoint : 0;
}

int FormatInfoMgr::GetTroopTotalShipPower(const Maybe<TroopInfoPlugin>& troopInfoPlugin) {
    return TroopSum(troopInfoPlugin, &PowerOf);
}

// Counts the picked ships, m_SelectNum, and not those in stock. The list already holds design ids,
// so no instance has to be resolved first.
int FormatInfoMgr::GetTroopTotalShipPower(const std::vector<FormatInfoShipItemInfo>* shipItemInfoList) {
    if (!shipItemInfoList) return 0;
    int power = 0;
    for (const FormatInfoShipItemInfo& item : *shipItemInfoList) {
        if (const Designer_NewShipData* row = DesignRow(item.m_DataID)) power += item.m_SelectNum * PowerOf(*row);
    }
    return power;
}

// A march on the map also carries design ids, so the rows can be looked up directly.
int FormatInfoMgr::GetTargetTotalShipPower(const Maybe<MarchObjectData>& marchObjectData) {
    if (!marchObjectData) return 0;
    int power = 0;
    for (std::size_t i = 0; i < marchObjectData->ship_data_id_array.size(); ++i) {
        const int design = marchObjectData->ship_data_id_array[i];
        // The two arrays run in parallel, and at() insists on a count for each listed id.
        const int count = marchObjectData->ship_num_array.at(i);
        if (design == 0 || count <= 0) continue;
        if (const Designer_NewShipData* row = DesignRow(design)) power += count * PowerOf(*row);
    }
    return power;
}

// Sorts the ratio of own to target power into five bands: 50 against 100 is TYPE_1, 70 TYPE_2, 100
// TYPE_3, 130 TYPE_4 and 150 TYPE_5. A target power of 0 is not singled out: any positive power
// then gives infinity and TYPE_5, while 0 against 0 is not a number, fails each comparison and
// ends as NULL_.
PowerHint FormatInfoMgr::DetectFormatPowerHintType(int myShipPower, int targetShipPower) {
    const float ratio = static_cast<float>(myShipPower) / static_cast<float>(targetShipPower);
    if (ratio <= 0.6f) return PowerHint::TYPE_1;
    // From here on the float ratio is compared with double bounds, so rounding decides at the
    // edge: 80 against 100 is stored slightly above 0.8 and falls into TYPE_3.
    const double wide = ratio;
    if (wide > 0.6 && wide <= 0.8) return PowerHint::TYPE_2;
    if (wide > 0.8 && wide <= 1.2) return PowerHint::TYPE_3;
    if (wide > 1.2 && wide <= 1.4) return PowerHint::TYPE_4;
    if (wide > 1.4) return PowerHint::TYPE_5;
    return PowerHint::NULL_;
}

// Finds the action point cost of attacking the target. A march is looked up by its owner_id,
// anything else through the map cell of the target's id.
int FormatInfoMgr::GetTroopAPCount(const FreeGoInfo* freeGoInfo) {
    if (!freeGoInfo) return 0;
    const MarchObjectData& target = freeGoInfo->m_TargetMarchObjData;
    if (target.ID != 0) return GetTroopAPCont(target.owner_id);
    const UserMapInfo cell = SysPluginGalaxy::GetStaticMapObjPos(freeGoInfo->m_TargetID);
    const Maybe<MapObjectData> object = SysPluginGalaxy::GetMapObjectData(cell.map_x, cell.map_y);
    // -1 tells a target that cannot be found from one that costs nothing.
    if (!object) return -1;
    // Only the low 32 bits of the map object's id name its row in the object table.
    return GetTroopAPCont(static_cast<int32_t>(static_cast<uint32_t>(object->id & 0xFFFFFFFF)));
}

// The first variable of the object row is the id of a level row, which holds the cost. A missing
// row or a variable below 1 gives 0.
int FormatInfoMgr::GetTroopAPCont(int64_t targetObjID) {
    const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(static_cast<int32_t>(targetObjID));
    if (!row || row->m_Variable.front() < 1) return 0;
    const Maybe<LevelData> level = SysPluginData::GetLevelData(row->m_Variable.front());
    return level ? level->m_ActivePowerCost : 0;
}

// Works out the travel time from the player's home to the target. A result of 0 stands for every
// case without a time: no target, no galaxy scene, a troop without ships or captains, or no path
// found.
int FormatInfoMgr::DetectMarchTime(const FreeGoInfo* freeGoInfo, int ship_size, const std::vector<int>& ship_id_array,
                                   const std::vector<int>& ship_count_array, int captain_size,
                                   const std::vector<int>& captain_array) {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    if (!freeGoInfo || !galaxy) return 0;
    const UserMapInfo home = SysPluginGalaxy::GetUserMapInfo().Or(UserMapInfo{});
    const Vec3 start = galaxy->CoordToPos(home.map_id, home.map_x, home.map_y);
    // Starting from home's own position covers a march that the galaxy does not show at the
    // moment: its target then stays there.
    Vec3 target = start;
    int pathType = 0;
    int pathId = 0;
    const MarchObjectData& march = freeGoInfo->m_TargetMarchObjData;
    if (march.ID != 0) {
        // A march moves, so its current place on the map is used and not a stored cell.
        if (galaxy->HasMarchObject(march.ID)) target = galaxy->GetMapMarchController(march.ID)->GetMarchPosition();
        pathType = march.obj_type;
        pathId = static_cast<int32_t>(static_cast<uint32_t>(march.owner_id & 0xFFFFFFFF));
    } else {
        const UserMapInfo& cell = freeGoInfo->m_TargetMapInfo;
        target = galaxy->CoordToPos(cell.map_id, cell.map_x, cell.map_y);
    }
    // The map lies in the x-z plane of the scene, so the height is dropped when going back to
    // cells.
    const Vec2 from = galaxy->PosToCoord(home.map_id, {start.x, start.z});
    const Vec2 to = galaxy->PosToCoord(home.map_id, {target.x, target.z});
    const int bonus = SysPluginBuff::GetMoveSpeedPro(freeGoInfo->m_FreeGoState);
    // The sizes serve only for this test; the calls below read the arrays themselves.
    if (ship_size < 1 || ship_id_array.empty() || captain_size < 1 || ship_count_array.empty() ||
        captain_array.empty()) {
        return 0;
    }
    const int speed = SysPluginShip::GetDeployTime_WithShipData(ship_id_array, ship_count_array, captain_array);
    int total = 0;
    if (!SysPluginGalaxy::GetPathFind(home.map_id, engine::ToInt(from.x), engine::ToInt(from.y), home.map_id,
                                      engine::ToInt(to.x), engine::ToInt(to.y), speed, bonus, total,
                                      static_cast<uint8_t>(pathType), pathId)) {
        return 0;
    }
    engine::Log::Info(" ------- speed = {}   time = {}", speed, total);
    return total;
}

// Tells whether as many troops are out as may attack at once. With a limit of 3, four records of
// which one is at home give 3 and a full house. Without a list of marches the answer is no.
bool FormatInfoMgr::IsFullTroop() {
    const auto marches = Format_Manager::Instance().GetSelfMarchObjDataArray();
    if (!marches) return false;
    // A saved troop that waits at home is not out: a rally or a reinforcement forms a troop of its own.
    const auto out = std::ranges::count_if(*marches, [](const Maybe<MarchObjectData>& march) {
        // A record without data counts as out, so it takes up a place.
        return !march || march->free_go_state != FreeGoState::IN_HOME;
    });
    // The first test keeps a limit of 0 from reading as full while no troop is out.
    return out > 0 && out == SysPluginFormat::GetAtkTroopMaxCount();
}

// Counts the troops that are out on their own, leaving out rally members and troops at home.
// Unlike in IsFullTroop, a record without data is not counted.
int FormatInfoMgr::GetTroopCountInExistTroopsWithoutRally() {
    const auto marches = Format_Manager::Instance().GetSelfMarchObjDataArray();
    if (!marches) return 0;
    return static_cast<int>(std::ranges::count_if(*marches, [](const Maybe<MarchObjectData>& march) {
        return march && march->rally_id == 0 && march->free_go_state != FreeGoState::IN_HOME;
    }));
}

// The captains last sent on each kind of order

void FormatInfoMgr::SetFormatInfoHeroCache(int freeGoState, int objectType, int firstHeroID, int secondHeroID) {
    if (!m_FormatInfoHeroCacheList) m_FormatInfoHeroCacheList = std::vector<FormatInfoHeroCache>{};
    const int index = GetFormatInfoHeroCacheListIndex(freeGoState, objectType);
    if (index < 0) {
        m_FormatInfoHeroCacheList->push_back({freeGoState, objectType, firstHeroID, secondHeroID});
        return;
    }
    FormatInfoHeroCache& entry = m_FormatInfoHeroCacheList->at(index);
    entry.m_FirstHeroID = firstHeroID;
    entry.m_SecondHeroID = secondHeroID;
}

// A linear search for the entry in which both values match; -1 covers both an absent list and an
// absent entry.
int FormatInfoMgr::GetFormatInfoHeroCacheListIndex(int freeGoState, int objectType) const {
    if (!m_FormatInfoHeroCacheList) return -1;
    const auto& list = *m_FormatInfoHeroCacheList;
    for (int i = 0; i < std::ssize(list); ++i) {
        if (list.at(i).m_FreeGoState == freeGoState && list.at(i).m_ObjectType == objectType) return i;
    }
    return -1;
}

void FormatInfoMgr::GetFormatInfoHeroCacheData(int freeGoState, int objectType, int& firstHeroID,
                                               int& secondHeroID) const {
    // Both outputs are cleared first, so an order without an entry gives no captains instead of
    // leaving the caller's old values.
    firstHeroID = secondHeroID = 0;
    const int index = GetFormatInfoHeroCacheListIndex(freeGoState, objectType);
    if (index < 0) return;
    firstHeroID = m_FormatInfoHeroCacheList->at(index).m_FirstHeroID;
    secondHeroID = m_FormatInfoHeroCacheList->at(index).m_SecondHeroID;
}

// Presets

std::vector<Maybe<FormatInfoSaveSlotInfo>>& FormatInfoMgr::GetMyAllSaveSlotInfo() {
    m_SaveSlotInfoList.clear();
    for (int slot = 1; slot <= kSaveSlotCount; ++slot) m_SaveSlotInfoList.push_back(GetRecordFormatTroopSaveSlot(slot));
    return m_SaveSlotInfoList;
}

// Reads one preset. The text "2,11,0,2,501,30,502,10" means slot 2, first captain 11, no second
// one and two ship classes: 30 of ship 501 and 10 of ship 502. A slot number outside the range
// gives an absent result, a slot that was never stored an empty preset.
Maybe<FormatInfoSaveSlotInfo> FormatInfoMgr::GetRecordFormatTroopSaveSlot(int index) {
    if (index < 1 || index > kSaveSlotCount) return {};
    const std::string key = SlotKey(index);
    const std::string stored =
        engine::Preferences::Has(key) ? engine::Preferences::GetString(key) : EmptySlotValue(index);
    Maybe<std::vector<int>> parts = ParseNumbers(stored);
    // A value that this window never writes stands for an empty slot.
    if (!parts || parts->size() < 4) parts = ParseNumbers(EmptySlotValue(index));
    const std::vector<int>& values = *parts;
    FormatInfoSaveSlotInfo info;
    info.m_Index = values.at(0);
    info.m_FirstHeroID = values.at(1);
    info.m_SecondHeroID = values.at(2);
    info.m_ShipClassCount = values.at(3);
    const int entries = info.m_ShipClassCount;
    // Four leading numbers plus a pair for each class must make up the whole text: two classes
    // need 2 * 2 + 4 = 8 values. The sum is done in 64 bits so that a huge stored class count
    // cannot overflow.
    if (entries >= 0 && std::ssize(values) == 2 * static_cast<int64_t>(entries) + 4) {
        std::vector<int> ids, counts;
        for (int i = 0; i < entries; ++i) {
            ids.push_back(values.at(4 + 2 * i));
            counts.push_back(values.at(5 + 2 * i));
        }
        info.m_ShipIDArr = std::move(ids);
        info.m_ShipCountArr = std::move(counts);
    } else {
        // If the length does not fit, the ships are dropped and both lists stay unset, but the
        // captains are kept. An empty slot does fit, with 0 classes, and gets two empty lists.
        info.m_ShipClassCount = 0;
    }
    return info;
}

// Writes one preset in the form that GetRecordFormatTroopSaveSlot reads; an absent preset clears
// the slot.
void FormatInfoMgr::SetRecordFormatTroopSaveSlot(int index, const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo) {
    if (index < 1 || index > kSaveSlotCount) return;
    std::string value = EmptySlotValue(index);
    if (saveSlotInfo) {
        const FormatInfoSaveSlotInfo& info = *saveSlotInfo;
        // The class count is written as given, so it has to equal the number of ship pairs that
        // follow, or the length test on reading drops the ships.
        value = std::to_string(index) + "," + std::to_string(info.m_FirstHeroID) + "," +
                std::to_string(info.m_SecondHeroID) + "," + std::to_string(info.m_ShipClassCount);
        const std::vector<int> none;
        const std::vector<int>& ids = info.m_ShipIDArr ? *info.m_ShipIDArr : none;
        const std::vector<int>& counts = info.m_ShipCountArr ? *info.m_ShipCountArr : none;
        for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
            value += "," + std::to_string(ids[i]) + "," + std::to_string(counts[i]);
        }
    }
    engine::Preferences::SetString(SlotKey(index), value);
    // Saving at once keeps the preset even if the program ends soon afterwards.
    engine::Preferences::Save();
}

// Needs the captain map to be current. The message appears only when a stored captain is not idle;
// a slot without a first captain fails silently.
bool FormatInfoMgr::CheckIsSaveSlotIdleHeroOK(const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo) const {
    if (!saveSlotInfo || saveSlotInfo->m_FirstHeroID < 1) return false;
    const bool idle = saveSlotInfo->m_SecondHeroID >= 1 ? CheckIsIdleHero(saveSlotInfo->m_FirstHeroID) &&
                                                              CheckIsIdleHero(saveSlotInfo->m_SecondHeroID)
                                                        : CheckIsIdleHero(saveSlotInfo->m_FirstHeroID);
    if (!idle) Msg::Show(kCaptainBusy);
    return idle;
}

// Tests whether the ships of a preset are there to be sent. An existing ship list is used as it
// is, so the counts date from the last GetMyAllShipItemInfo.
bool FormatInfoMgr::CheckIsEnoughSaveSlotShipCount(const Maybe<FormatInfoSaveSlotInfo>& saveSlotInfo) {
    if (!m_ShipItemInfoList) GetMyAllShipItemInfo();
    if (!saveSlotInfo || !saveSlotInfo->m_ShipIDArr || !saveSlotInfo->m_ShipCountArr) return false;
    const std::vector<int>& ids = *saveSlotInfo->m_ShipIDArr;
    const std::vector<int>& counts = *saveSlotInfo->m_ShipCountArr;
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        // Presets name ship instances, so they are compared with m_ID and not with the design. A
        // preset of 30 passes with 30 idle ships and fails with 29.
        const bool owned = std::ranges::any_of(*m_ShipItemInfoList, [&](const FormatInfoShipItemInfo& item) {
            return item.m_ID == ids[i] && item.m_CurrNum >= counts[i];
        });
        if (!owned) {
            // The first shortage ends the check, so the player sees one message however many ships
            // are missing.
            Msg::Show(kShipsMissing);
            return false;
        }
    }
    return true;
}
