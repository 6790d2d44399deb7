#pragma once

#include "offline_core/frame/Domain.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace offline {

struct PlayerState {
    std::string name;
    std::string nickName;
    int level = 1;  ///< Follows the command centre.
    int vipLevel = 0;
    int portrait = 1;
    int language = 0;
    std::int64_t kills = 0;
    Time created = 0;
    Time actionPointsCounted = 0;
    Time adventurePointsCounted = 0;
    std::vector<int> ratedPlatforms;
    FIELDS(name, nickName, level, vipLevel, portrait, language, kills, created, actionPointsCounted,
           adventurePointsCounted, ratedPlatforms);
};

/// The sources of the player's combat power.
enum class Power { Buildings, Research, Ships, Captains, Lord };

/// Who the player is. Action points (spent on the map) and adventure points (spent on the campaign's stages) are in
/// the wallet and come back with time.
class Player : public SavedDomain<PlayerState> {
public:
    /// The action-point limit of a level that the lord-level table does not hold.
    static constexpr int kMaxActionPoints = 120;
    static constexpr int kSecondsPerActionPoint = 45;
    static constexpr int kSecondsPerAdventurePoint = 180;

    std::int64_t Id() const;
    /// The action points that come back with time stop at the limit of the player's level.
    int MaxActionPoints() const;
    /// The adventure points that come back with time stop at the level's row, or at the designers' constant for a
    /// level that the table does not hold.
    int MaxAdventurePoints() const;
    const PlayerState& Profile() const { return m_State; }
    PlayerState& Profile() { return m_State; }
    void SetLevel(int level);
    /// While one lives, a level that the buildings reach is the scene a test sets, not one the player earned.
    struct SettingScene {
        SettingScene() { ++settingScene; }
        ~SettingScene() { --settingScene; }
        SettingScene(const SettingScene&) = delete;
        SettingScene& operator=(const SettingScene&) = delete;
    };
    static bool IsSettingScene() { return settingScene > 0; }

    void AddPowerSource(Power kind, std::function<std::int64_t()> source);
    std::int64_t CombatPower(Power kind) const;
    std::int64_t CombatPower() const;

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;

private:
    static inline int settingScene = 0;
    std::vector<std::pair<Power, std::function<std::int64_t()>>> m_PowerSources;
};

}  // namespace offline
