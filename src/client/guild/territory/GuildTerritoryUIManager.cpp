/*
 * Keeps one shared snapshot of the guild's territory and works out building prices from it.
 * `SetUp` sends the request, and `QueryDataCallBack` copies the core's answer into the members and
 * raises `QueryDataCompleteEvent`. The guild's resources arrive separately, through
 * `QueryGuildResource` and `RespGuildDepository`. `GetGuildBuildingCost` needs both answers: the
 * satellite count picks a satellite's price, and the resources decide what can be paid.
 */
#include "client/guild/territory/GuildTerritoryUIManager.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/guild/GuildManager.h"
#include "client/guild/territory/GuildObjectIds.h"
#include "core_api/enums/GuildEnums.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace {

// Designer constants; each is the first of a run, but for the thresholds.
constexpr int kBaseCost = 2411;
constexpr int kSatelliteThresholds = 2414;
constexpr int kSatelliteCost = 2415;
constexpr int kPlanetCost = 2419;
// Prices 2415 to 2418; a fifth would run into the planets' first constant, 2419.
constexpr int kSatellitePrices = 4;
/// Where the guild's resources hold what each cost of a price is paid with.
constexpr std::array kPaidWith{4, 0, 1, 2, 3};

/// Empty when the constant is missing or malformed.
std::vector<int> ReadList(int constant) {
    std::vector<int> values;
    for (const std::string& part : engine::Split(SysPluginData::GetModulusData(constant), ',')) {
        const std::optional<int> value = engine::TryParse<int>(part);
        // One bad part empties the whole list: "5,x,7" gives nothing, rather than a 7 moved to
        // second place.
        if (!value) return {};
        values.push_back(*value);
    }
    return values;
}

}  // namespace

GuildTerritoryUIManager& GuildTerritoryUIManager::Instance() {
    static GuildTerritoryUIManager m_Instance;
    return m_Instance;
}

void GuildTerritoryUIManager::SetUp() {
    const bool isMember = GuildManager::IsSelfGuildInfoExist();
    // A member's repeat call skips the clearing. Without a guild nothing is requested, so no event
    // follows from here.
    if (!m_InitFlag || !isMember) ClearTerritory();
    if (isMember) {
        // Set before the request, so that an answer delivered within the call would still leave it
        // false.
        m_IsInQueryData = true;
        SysPluginGuild::QueryGuildTerritoryInfo(CoreCallback<&QueryDataCallBack>);
    }
    // Read once; a missing or malformed constant leaves it empty, so the next `SetUp` tries again.
    if (m_SatelliteCostLevel.empty()) SetSatelliteCostLevelArray();
    m_InitFlag = true;
}

bool GuildTerritoryUIManager::CheckToSetUp() {
    if (m_InitFlag) return true;
    SetUp();
    return false;
}

// Leaves the satellite counts and the guild's resources as they are.
void GuildTerritoryUIManager::ClearTerritory() {
    m_BaseData.clear();
    m_SatelliteData.clear();
    m_ResourcePlanetData.clear();
    m_ResourceStarData.Emplace();
    m_EarningData.Emplace();
}

void GuildTerritoryUIManager::QueryDataCallBack() {
    using Guild = SysPluginGuild;
    GuildTerritoryUIManager& self = Instance();
    self.m_BaseData = CopyByIndex(Guild::GetGuildTerritoryBaseInfoCount(), Guild::GetGuildTerritoryBaseInfoByIndex);
    self.m_SatelliteData =
        CopyByIndex(Guild::GetGuildTerritorySatelliteInfoCount(), Guild::GetGuildTerritorySatelliteInfoByIndex);
    self.m_ResourcePlanetData =
        CopyByIndex(Guild::GetGuildTerritoryPlanetInfoCount(), Guild::GetGuildTerritoryPlanetInfoByIndex);
    self.m_SatelliteOwnedCount = Guild::GetGuildTerritoryCurrentSatelliteCount();
    self.m_ResourceStarData = Guild::GetGuildTerritoryStarInfoByIndex(0);
    self.m_EarningData = Guild::GetGuildTerritoryEarningInfoByIndex(0);
    self.m_SatelliteMaxCount = Guild::GetGuildTerritoryMaxSatelliteCount();
    // Cleared after the copies and before the event, so listeners find the new data and
    // `CheckIsInQueryData` already false.
    self.m_IsInQueryData = false;
    self.QueryDataCompleteEvent();
}

bool GuildTerritoryUIManager::CheckIsResourceFull() const {
    const GuildTerritoryEarning earned = m_EarningData.Or({});
    // A cap of 0 does not count as full, though an amount of 0 would reach it.
    const auto isFull = [](int amount, int most) { return most >= 1 && amount >= most; };
    return isFull(earned.He3, earned.He3Max) || isFull(earned.Iron, earned.IronMax) ||
           isFull(earned.Gold, earned.GoldMax) || isFull(earned.DarkMatter, earned.DarkMatterMax);
}

bool GuildTerritoryUIManager::CheckBuildingIsInFire() const {
    const auto burns = [](const GuildTerritoryBase& building) {
        return (building.Flag & GuildBuildingFlag::FLAG_ON_FIRE) != 0;
    };
    return std::ranges::any_of(m_BaseData, burns) || std::ranges::any_of(m_SatelliteData, burns);
}

bool GuildTerritoryUIManager::QueryGuildResource() {
    return SysPluginGuild::QueryGuildResource(CoreCallback<&RespGuildDepository>);
}

void GuildTerritoryUIManager::RespGuildDepository() {
    // Until the first answer these are all zero, so any positive cost counts as unaffordable.
    SysPluginGuild::GetGuildDepository(Instance().m_CurrentGuildResValue);
    Instance().QueryGuildResCompleteEvent();
}

const Maybe<GuildTerritoryEarning>& GuildTerritoryUIManager::GetTerritoryEarningData() {
    // Also renews what `CheckIsResourceFull` reads. The reference is to the member, so later
    // answers show through it.
    m_EarningData = SysPluginGuild::GetGuildTerritoryEarningInfoByIndex(0);
    return m_EarningData;
}

void GuildTerritoryUIManager::TakeTerritoryEarning() {
    SysPluginGuild::TakeTerritoryEarning(CoreCallback<&TakeTerritoryEarning_Callback>);
}

int GuildTerritoryUIManager::GetPlanetMaxCount() {
    return SysPluginGuild::CanBuildSecondGuildResourcePlanet() ? 2 : 1;
}

void GuildTerritoryUIManager::SetSatelliteCostLevelArray() {
    m_SatelliteCostLevel = ReadList(kSatelliteThresholds);
}

int GuildTerritoryUIManager::GetSatelliteCostLevel() const {
    // Counts from the front and stops at the first threshold not reached, so the list has to
    // ascend. With 2,5,8 and 5 satellites owned, two are reached and the result is 2415 + 2 =
    // 2417. Four or more reached give 0.
    int reached = 0;
    while (reached < engine::Count(m_SatelliteCostLevel) && m_SatelliteOwnedCount >= m_SatelliteCostLevel[reached])
        ++reached;
    return reached < kSatellitePrices ? kSatelliteCost + reached : 0;
}

int GuildTerritoryUIManager::CostConstantOf(int objID) const {
    // Base 20202 gives 2411 + 1 = 2412; planet 20121 is third in its list and gives 2419 + 2 =
    // 2421.
    if (guild_object::IsBase(objID)) return kBaseCost + objID - guild_object::kMainBase;
    if (objID == guild_object::kSatellite) return GetSatelliteCostLevel();
    const int planet = guild_object::ResourceOf(guild_object::kResourcePlanets, objID);
    return planet >= 0 ? kPlanetCost + planet : 0;
}

bool GuildTerritoryUIManager::GetGuildBuildingCost(int objID, std::vector<std::string>& costStringArray,
                                                   std::vector<bool>& resValidArray) const {
    costStringArray.clear();
    resValidArray.clear();
    const int constant = CostConstantOf(objID);
    const std::vector<int> price = constant != 0 ? ReadList(constant) : std::vector<int>();
    if (price.size() < kPaidWith.size()) return false;

    const double factor = SysPluginBuff::GetBuildingResourceDec();
    for (size_t i = 0; i < price.size(); ++i) {
        const int cost = engine::ToInt(std::nearbyint(factor * price[i]));  // Halves go to the even neighbour.
        // The first cost is guild credits, held in slot 4; the second is helium, in slot 0. A cost
        // past the fifth has no resource behind it and counts as held only when it is 0 or less.
        const int64_t held = i < kPaidWith.size() ? m_CurrentGuildResValue[kPaidWith[i]] : 0;
        costStringArray.push_back(std::to_string(cost));
        resValidArray.push_back(held >= cost);
    }
    return std::ranges::count(resValidArray, false) == 0;
}
