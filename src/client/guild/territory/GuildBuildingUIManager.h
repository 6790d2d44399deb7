#pragma once

#include <string>

#include "core_api/records/GuildRecords.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Delegate.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

/// What the map's action menu shows and offers for one guild building or guild resource at a time.
class GuildBuildingUIManager {
public:
    enum class Kind { Building, ResourcePlanet, ResourceStar, ResourcePoint, None };
    enum class EStatus { Normal, Fired, UnderConstruction, Repair, UnConnected, Max };

    static GuildBuildingUIManager& Instance();

    /// Binds it to an object. `onComplete` runs when the lines can be read: at once for a star, after the core's
    /// answer for a building or a planet, and never for anything else.
    void SetUp(const Maybe<UserMapInfo>& cell, int64_t objID, Action<> onComplete);
    void Clear();
    static Kind GetGuildBuildingType(int64_t objID);

    /// Ask once a second: each reading of the durability moves it on by that much.
    void GetFirstLineString(std::string& title, std::string& value);
    void GetSecondLineString(std::string& title, std::string& value) const;
    void GetThirdLineString(std::string& title, std::string& value) const;

    /// These two are empty for any object but the bound one.
    std::string GetObjectName(int64_t objID) const;
    std::string GetObjectIconName(int64_t objID) const;
    bool CheckIsGuildBuildingFired() const { return m_Type == Kind::Building && m_Status == EStatus::Fired; }
    bool CheckIsGuildBuildingUnderConstruct() const { return m_Status == EStatus::UnderConstruction; }
    bool CheckIsSameGalaxy() const;
    /// Until the object vanishes.
    std::string GetRemainderTime() const;
    std::string GetStarBenefit() const;
    bool CheckStarHavingBuff() const;
    std::string GetResIconName() const;
    uint32_t GetGuildID() const { return m_GuildID; }
    int CalculateRemainResource() const;
    /// False, with empty texts, unless a march of the player's mines the planet.
    bool CheckIfInGuildResMining(std::string& amountText, std::string& timeText, float& ratio) const;

    static void CaculateProgress(std::string& progressText, std::string& timeText, int64_t objID, int startTime,
                                 int reducedTime);
    /// The whole percentage, without its sign.
    static std::string ProcessProgressString(int64_t startTime, int64_t totalTime);
    static std::string ProcessDataTimeString(int64_t startTime, int64_t totalTime);
    static uint32_t GetCurrentTimeSecond();

    /// The window of the owner: the building's own guild or, with `checkPosition`, the one whose territory it is in.
    void ShowGuildInfoPopWindow(bool checkPosition) const;
    static void ShowGuildInfoPopWindow(int x, int y);

    /// Seconds until a fire may be put out again; negative when it may.
    static int64_t CoolDownLeft(int64_t lastRepairTime);
    bool CheckCanExtinguishing() const;
    int GetExtinguishingCDTime() const;
    static void OnClickExtinguishingByGuildCreditBtn(Ref<Node> button);
    static void OnClickExtinguishingByCreditBtn(Ref<Node> button);
    static void ClickRemoveGuildBuildingBtn(Ref<Node> button);
    static void ClickCollectGuildResourceBtn(Ref<Node> button);

    /// `SetUp` replaces all its listeners.
    static inline Event<> OnQueryDataCompleteCallback;

private:
    static void Init();
    static void OnRecvGuildMinerProgressCallback();
    static void QueryGuildBuildingData_Callback(int64_t key);
    static void QueryGuildResourcePlanetData_Callback(int64_t key) { QueryGuildBuildingData_Callback(key); }
    static void QueryGuildResourceStarData_Callback() { OnQueryDataCompleteCallback(); }

    void ReadData();
    void QueryGuildBuildingData() const;
    void QueryGuildResourcePlanetData();
    static void QueryGuildResourceStarData() { QueryGuildResourceStarData_Callback(); }
    void SetStatus();
    bool HasDetailLines() const { return m_Type == Kind::Building || m_Type == Kind::ResourcePlanet; }
    std::string ReadDurability();
    void Extinguish(bool useGem) const;
    void Remove() const;

    int m_MapID = 0;
    int m_MapX = 0;
    int m_MapY = 0;
    int64_t m_ObjID = 0;
    Maybe<ObjectData> m_ObjData;
    int64_t m_key = 0;
    Kind m_Type = Kind::None;
    Maybe<GuildBuildingClickInfo> m_GuildBuildingData;
    Maybe<GuildMinerProgress> m_GuildMinerProgress;
    EStatus m_Status = EStatus::Max;
    uint32_t m_GuildID = 0;
    int m_currentHP = 0;
    int m_HPrate = 0;
    int m_maxHP = 0;
    int m_startTime = 0;
    int m_reduceTime = 0;
};
