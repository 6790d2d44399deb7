#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core_api/records/BattleRecords.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Ref.h"
#include "platform/scene/Node.h"

namespace engine {
class Node;
}
class UnitBehavior;
class Weapon;

/// The replay's toolbox: it builds a unit's model, puts the unit component on its slot and arms it, and holds the
/// shield effects' paths and the switches of the replay.
class BattleUtil {
public:
    enum Result { TIME_OUT, DEFEAT, NO_BATTLE };
    enum ShieldState { IDLE, READY, DONE };
    enum RecordCmd {
        ATK = 1,
        SKILL,
        BROKE,
        BUFF_STATE,
        HP_UPDATE,
        BATTLE_STATE,
        DOGFIGHT_FOCUS,
        INITIATIVE_SKILL,
        AHEAD_BASE_ATK = 10,
    };

    /// A unit's `m_ShipType`: frigates fly as fighters, cruisers and battleships hold their rows.
    static constexpr int kFrigate = 1;
    static constexpr int kCruiser = 2;

    static inline bool bDecal = false;
    static inline bool bMoveUITest = false;
    static inline const std::string FORCE_FIELD_PATH = "Effect/Prefabs/fx_force_field_s";
    static inline const std::string EFFECT_PATH = "Effect/Prefabs/";
    static inline const std::string FORCE_FIELD_HIT_NAME = "fx_hit_shield_2";
    static inline const std::string FORCE_FIELD_HIT_PATH = EFFECT_PATH + FORCE_FIELD_HIT_NAME;
    /// What a unit without a model of its own shows.
    static inline const std::string FALLBACK_MODEL = "DiyShip/Prefabs/0000";
    /// The weapons of every unit that is no boss, by the place that names them.
    static constexpr int kDefaultWeaponEffects[] = {1001, 2001, 3001};

    /// A copy of the design's model under `parent`, turned to face away from the parent's forward.
    static Ref<engine::Node> GetShipSceneObject(const Ref<engine::Node>& parent, bool isOur, const UnitData& unitdata,
                                                bool isShip);
    /// Builds the model unless the slot has one, then AddUnitBehavior.
    static Ref<UnitBehavior> AddUnitBehaviorWithCreateShipObj(const Ref<engine::Node>& unitObj, bool isOur, int unitID,
                                                              const UnitData& unitdata, bool isShip);
    static Ref<UnitBehavior> AddUnitBehavior(const Ref<engine::Node>& unitObj, bool isOur, int unitID,
                                             const UnitData& unitdata, bool isShip);
    /// A boss's own weapons, or the default three.
    static void SetWeaponComponentByComponent(const Ref<UnitBehavior>& unit);
    /// Keys the weapons by their place in the list; a place whose row is missing is skipped.
    static void SetWeaponComponent(const Ref<UnitBehavior>& unit, const std::vector<int>& weaponEffects);
    static Ref<Weapon> SetWeaponComponentByModuleEffectID(const Ref<engine::Node>& weaponObj,
                                                          const ModuleEffect& moduleEffect);
    static Ref<Weapon> SetWeaponComponentByModuleID(const Ref<engine::Node>& unit, bool isOur, int unitID,
                                                    int moduleID);
    /// A weapon on a new object of its own, with its effects but no owner.
    static Ref<Weapon> GetWeaponByModuleEffectIDWithObject(std::string name, int moduleEffectID);
    static void SetupShipBooster(const Ref<engine::Node>& target, bool isOur, bool isShowTrail, bool closeByDestroy);
    static void SceneObjectRecycle(std::string_view poolName, const Ref<engine::Node>& obj, float waitSec);
    static void ResetTween(const Ref<engine::Node>& obj, int targetGroup);
    static void StopTween(const Ref<engine::Node>& obj, int targetGroup);
    static void SetTweenFactor(const Ref<engine::Node>& obj, float factor);
    static void SetBattleMoveUI(const std::vector<std::string>& arg);
    /// Switches off every component of that kind at or below the object, hidden ones too.
    template <class T>
    static void CloseComponent(const Ref<engine::Node>& obj) {
        if (!obj) return;
        for (const Ref<T>& component : obj->FindAllInChildren<T>(true)) component->SetEnabled(false);
    }
    /// The name of the weapon in that place of a unit: the design's own module there, or its weapon's.
    static std::string WeaponName(const UnitBehavior& unit, int key);
    /// The name of a unit's design; empty without a unit or a design row.
    static std::string UnitName(const Ref<UnitBehavior>& unit);
};
