#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/base/Ref.h"

class FormationScriptableObject;

/// Loads every formation layout once, after the first main scene, and hands out the layout of a kind of formation
/// for a slot count. Layout N of a kind is the file whose two-digit number is N; a missing one is null.
class GalaxyFormationDataManager {
public:
    static constexpr const char* PLAYER_MOVE_FORMATION_DATA_PATH = "FormationData/player_walk_{0}";
    static constexpr const char* PLAYER_ATTACK_FORMATION_DATA_PATH = "FormationData/player_atk_{0}";
    static constexpr const char* PIRATE_MOVE_FORMATION_DATA_PATH = "FormationData/pirate_walk_{0}";
    static constexpr const char* PIRATE_ATTACK_FORMATION_DATA_PATH = "FormationData/pirate_atk_{0}";
    static constexpr const char* RALLY_MOVE_FORMATION_DATA_PATH = "FormationData/rally_walk_{0}";
    static constexpr const char* RALLY_ATTACK_FORMATION_DATA_PATH = "FormationData/rally_atk_{0}";
    static constexpr int FLEET_LAYOUTS = 12;
    static constexpr int RALLY_LAYOUTS = 24;

    using Layouts = std::vector<Ref<FormationScriptableObject>>;

    static GalaxyFormationDataManager& Instance();

    /// Loads all 96, replacing what an earlier call loaded.
    void SetUp();

    // Null for a slot count outside 1 to 12 (24 for rallies), before SetUp, or when that layout is missing.
    Ref<FormationScriptableObject> GetPlayerMoveData(int totalSlot) const;
    Ref<FormationScriptableObject> GetPlayerAttackData(int totalSlot) const;
    Ref<FormationScriptableObject> GetPirateMoveData(int totalSlot) const;
    Ref<FormationScriptableObject> GetPirateAttackData(int totalSlot) const;
    Ref<FormationScriptableObject> GetRallyMoveData(int totalSlot) const;
    Ref<FormationScriptableObject> GetRallyAttackData(int totalSlot) const;

    /// The path of layout N of a kind: its number in two digits.
    static std::string LayoutPath(const char* pattern, int totalSlot);

private:
    static Layouts Load(const char* pattern, int count);
    static Ref<FormationScriptableObject> Get(const Layouts& layouts, int totalSlot);

    Layouts m_PlayerMoveDatas;
    Layouts m_PlayerAttackDatas;
    Layouts m_PirateMoveDatas;
    Layouts m_PirateAttackDatas;
    Layouts m_RallyMoveDatas;
    Layouts m_RallyAttackDatas;
};
