#pragma once

#include <array>

#include "platform/base/Upcall.h"

/// The red dots that the client works out by itself.
enum class RedPointType {
    MAIN_UI_GUILD,
    GUILD_MAIN_UI_WAR,
    GUILD_MAIN_UI_TERRITORY,
    GUILD_MAIN_UI_HELP,
    GUILD_MAIN_UI_GIFT,
    GUILD_MAIN_UI_TECH,
    MAIN_UI_CAPTAIN,
    MAIN_UI_COMMANDER_HEAD,
    MAX,
};

struct RedPointData {
    bool m_IsShow = false;
    int m_Count = 0;
};

/// Keeps the state of each `RedPointType`, for the HUD and the windows to read every frame.
class RedPointManager {
public:
    static RedPointManager& Instance();

    /// May be called again, as it is after every reconnect.
    void SetUp();
    const RedPointData& GetRedPointData(RedPointType type) const { return m_Data.at(static_cast<size_t>(type)); }
    /// Once a frame, in a main scene.
    void OnUpdate();
    void UpdateWhenEnterGalaxyOrHome() { RefreshCommanderHead(); }

    /// What the dots ask of the guild, which fills it as the library loads.
    struct FeatureHooks {
        /// In `SetUp`: has `refresh` run each time the guild's territory has been asked for.
        Upcall<void(void (*refresh)())> followTerritory;
        /// Whether a resource of the guild's territory is full or one of its buildings is on fire.
        Upcall<bool()> territoryNeedsCare;
    };
    static FeatureHooks& Hooks();

private:
    static void RefreshCommanderHead();
    static void RefreshTerritory();
    static void RefreshGuild();
    static void Set(RedPointType type, int count);

    std::array<RedPointData, static_cast<size_t>(RedPointType::MAX)> m_Data;
    int m_NextTerritoryCheck = 0;
};
