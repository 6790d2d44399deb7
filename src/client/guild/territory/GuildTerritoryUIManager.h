#pragma once

#include <array>
#include <string>
#include <vector>

#include "core_api/records/GuildRecords.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"

/// The guild's territory and resources as the core last reported them, and what its buildings cost.
class GuildTerritoryUIManager {
public:
    /// Helium, iron, gold, dark matter and guild credits, then the caps of the first four.
    using Resources = std::array<int64_t, 10>;

    static GuildTerritoryUIManager& Instance();

    /// Asks for the territory. Until the answer, the last one can still be read.
    void SetUp();
    void RefreshGuildTerritoryInfo() { SetUp(); }
    /// True when it has been set up before; otherwise does that.
    bool CheckToSetUp();
    bool CheckIsInQueryData() const { return m_IsInQueryData; }
    bool CheckIsResourceFull() const;
    bool CheckBuildingIsInFire() const;

    /// Whether the request was sent; its answer raises `QueryGuildResCompleteEvent`.
    static bool QueryGuildResource();
    const Resources& GetGuildResourceData() const { return m_CurrentGuildResValue; }

    int GetOwnedBaseCount() const { return static_cast<int>(m_BaseData.size()); }
    const std::vector<GuildTerritoryBase>& GetOwnedBaseData() const { return m_BaseData; }
    /// As the core counts them, which need not be the length of the list.
    int GetOwnedSatelliteCount() const { return m_SatelliteOwnedCount; }
    int GetOwnedSatelliteMaxCount() const { return m_SatelliteMaxCount; }
    const std::vector<GuildTerritorySatellite>& GetSatelliteData() const { return m_SatelliteData; }
    int GetOwnedResourcePlanetCount() const { return static_cast<int>(m_ResourcePlanetData.size()); }
    const std::vector<GuildTerritoryResourcePlanet>& GetOwnedResourcePlanetData() const { return m_ResourcePlanetData; }
    int GetOwnedResourceStarCount() const { return m_ResourceStarData ? m_ResourceStarData->OwnedResourceStarNum : 0; }
    const Maybe<GuildTerritoryResourceStar>& GetResourceStarData() const { return m_ResourceStarData; }
    /// Read afresh from the core.
    const Maybe<GuildTerritoryEarning>& GetTerritoryEarningData();
    static void TakeTerritoryEarning();
    static int GetPlanetMaxCount();

    /// The cost in guild credits, helium, iron, gold and dark matter, and whether the guild has each. True when it
    /// has all; false, with empty lists, for a building that has no price.
    bool GetGuildBuildingCost(int objID, std::vector<std::string>& costStringArray,
                              std::vector<bool>& resValidArray) const;
    /// The designer constant that prices the next satellite; 0 when there is none.
    int GetSatelliteCostLevel() const;

    Event<> QueryDataCompleteEvent;
    Event<> TakeTerritoryEarningEvent;
    Event<> QueryGuildResCompleteEvent;

private:
    static void QueryDataCallBack();
    static void TakeTerritoryEarning_Callback() { Instance().TakeTerritoryEarningEvent(); }
    static void RespGuildDepository();

    void ClearTerritory();
    void SetSatelliteCostLevelArray();
    int CostConstantOf(int objID) const;

    bool m_IsInQueryData = false;
    int m_SatelliteOwnedCount = 0;
    int m_SatelliteMaxCount = 0;
    std::vector<GuildTerritoryBase> m_BaseData;
    std::vector<GuildTerritorySatellite> m_SatelliteData;
    std::vector<GuildTerritoryResourcePlanet> m_ResourcePlanetData;
    Maybe<GuildTerritoryResourceStar> m_ResourceStarData = GuildTerritoryResourceStar{};
    Maybe<GuildTerritoryEarning> m_EarningData = GuildTerritoryEarning{};
    Resources m_CurrentGuildResValue{};
    /// The satellite counts at which the price rises.
    std::vector<int> m_SatelliteCostLevel;
    bool m_InitFlag = false;
};
