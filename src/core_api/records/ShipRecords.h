#pragma once

#include <array>
#include <cstdint>

#include "core_api/FixedText.h"
#include "platform/base/Fields.h"

// Ship and module designs.

/// What every combat unit has.
struct UnitData {
    enum Kind { PLAIN, SHIP, NPC };

    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_LV = 0;
    int m_Quality = 0;
    int m_ShipType = 0;
    int m_TargetType = 0;
    int m_Durable = 0;
    int m_DurableRecovery = 0;
    int m_Shield = 0;
    int m_ShieldCharge = 0;
    int m_HitRate = 0;
    int m_Speed = 0;
    int m_SkillID = 0;
    RowText m_IconName;
    RowText m_PrefabResPathHigh;
    float m_PrefabHighSize = 0;
    RowText m_UIStaticDisplay;
    int m_Kind = 0;  ///< A `Kind`: where the model is kept.

    /// The asset path of the high-detail model.
    std::string GetResPathHigh() const {
        if (m_Kind == SHIP) return "DiyShip/3D/Ship_" + m_PrefabResPathHigh + "/" + m_PrefabResPathHigh;
        return (m_Kind == NPC ? "" : "monster/Prefabs/") + m_PrefabResPathHigh;
    }

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_LV, m_Quality, m_ShipType, m_TargetType, m_Durable, m_DurableRecovery,
           m_Shield, m_ShieldCharge, m_HitRate, m_Speed, m_SkillID, m_IconName, m_PrefabResPathHigh, m_PrefabHighSize,
           m_UIStaticDisplay, m_Kind);
};

/// A hull as the factory and the 3D battle see it.
struct ShipData : UnitData {
    bool m_ShowFlag = false;
    int m_Tonnage = 0;
    int m_ResourceLoading = 0;
    int m_DeployTime = 0;
    int m_ProduceID = 0;
    int m_CombatPoint = 0;
    float m_DefPhysical = 0;
    float m_DefOptics = 0;
    std::array<int, 8> m_ModuleSlot{};  ///< The type of each module slot.

    ShipData() { m_Kind = SHIP; }

    /// A dump of every field; the client alone has it.
    std::string ToString() const;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_LV, m_Quality, m_ShipType, m_TargetType, m_Durable, m_DurableRecovery,
           m_Shield, m_ShieldCharge, m_HitRate, m_Speed, m_SkillID, m_IconName, m_PrefabResPathHigh, m_PrefabHighSize,
           m_UIStaticDisplay, m_Kind, m_ShowFlag, m_Tonnage, m_ResourceLoading, m_DeployTime, m_ProduceID,
           m_CombatPoint, m_DefPhysical, m_DefOptics, m_ModuleSlot);
};

/// A unit that no player owns.
struct NpcData : UnitData {
    NpcData() { m_Kind = NPC; }

    /// A dump of every field; the client alone has it.
    std::string ToString() const;
};

/// A ship design as fleets and the map see it. The defence centre is 5000 + its level.
struct NewShipData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_ShowFlag = 0;
    int m_ShipType = 0;
    int m_Quality = 0;
    int m_ForceType = 0;
    int m_Group = 0;
    int m_LV = 0;
    int m_Tonnage = 0;
    int m_Policy = 0;
    int m_BaseModuleSlot1 = 0;
    int m_BaseModuleSlot2 = 0;
    int m_BaseModuleSlot3 = 0;
    int m_ProduceID = 0;  ///< Its blueprint.
    int m_rotationSpeed = 0;
    RowText m_PrefabResPathHigh;  ///< The model's number.
    float m_PrefabHighSize = 0;   ///< In hundredths.
    RowText m_UIStaticDisplay;
    int m_MapMoveSpeed = 0;
    int m_DeadEff = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_ShowFlag, m_ShipType, m_Quality, m_ForceType, m_Group, m_LV, m_Tonnage,
           m_Policy, m_BaseModuleSlot1, m_BaseModuleSlot2, m_BaseModuleSlot3, m_ProduceID, m_rotationSpeed,
           m_PrefabResPathHigh, m_PrefabHighSize, m_UIStaticDisplay, m_MapMoveSpeed, m_DeadEff);
};

/// A ship group at one quality, and the price of reaching it.
struct NewShipQuality {
    int m_ID = 0;
    int m_Group = 0;
    int m_ShipType = 0;
    int m_Quality = 0;
    int m_PreQuality = 0;
    int m_ProTime = 0;
    int m_ReqItemID = 0;
    int m_DrawNumbers = 0;
    std::array<int, 3> m_UpCostType{};
    std::array<int, 3> m_UpCostValue{};
    int m_ModuleSlotNum = 0;
    std::array<int, 6> m_BuffID{};
    int m_CombatFix = 0;  ///< Percent.

    FIELDS(m_ID, m_Group, m_ShipType, m_Quality, m_PreQuality, m_ProTime, m_ReqItemID, m_DrawNumbers, m_UpCostType,
           m_UpCostValue, m_ModuleSlotNum, m_BuffID, m_CombatFix);
};

/// A ship class.
struct ShipTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    RowText m_IconName;

    FIELDS(m_ID, m_NameID, m_IconName);
};

/// A module as the factory and the 3D battle see it.
struct ModuleData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    bool m_ShowFlag = false;
    int m_ShowType = 0;  ///< The slot type that it fits.
    int m_ModuleType = 0;
    int m_Group = 0;
    int m_LV = 0;
    int m_ProduceID = 0;
    int m_SkillID = 0;
    int m_EffectID = 0;
    int m_Durable = 0;
    int m_DurableRecovery = 0;
    int m_Shield = 0;
    int m_ShieldCharge = 0;
    int m_Attributes = 0;
    int m_AttackType = 0;
    int m_AttackCount = 0;
    int m_AttackDamage = 0;
    int m_AttackCooldown = 0;
    int m_ShieldPenetration = 0;
    float m_DPS = 0;
    int m_CorrecAbilityType1 = 0;
    int m_CorrecAbilityType2 = 0;
    int m_CorrecAbilityType3 = 0;
    float m_CorrecAbilityValue1 = 0;
    float m_CorrecAbilityValue2 = 0;
    float m_CorrecAbilityValue3 = 0;

    /// A dump of every field; the client alone has it.
    std::string ToString() const;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconName, m_ShowFlag, m_ShowType, m_ModuleType, m_Group, m_LV,
           m_ProduceID, m_SkillID, m_EffectID, m_Durable, m_DurableRecovery, m_Shield, m_ShieldCharge, m_Attributes,
           m_AttackType, m_AttackCount, m_AttackDamage, m_AttackCooldown, m_ShieldPenetration, m_DPS,
           m_CorrecAbilityType1, m_CorrecAbilityType2, m_CorrecAbilityType3, m_CorrecAbilityValue1,
           m_CorrecAbilityValue2, m_CorrecAbilityValue3);
};

/// A module as fleets see it.
struct NewModuleData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    int m_ShowFlag = 0;
    int m_ShowType = 0;  ///< 21 for the defence centre's.
    int m_Group = 0;
    int m_LV = 0;
    int m_ProduceID = 0;
    int m_Type = 0;  ///< 1 cannon, 2 laser, 3 missile.
    int m_Dmg = 0;
    int m_AtkRange = 0;
    int m_AtkRate = 0;
    int m_PT = 0;
    int m_SkillID = 0;
    int m_CombatPoint = 0;
    int m_Durable = 0;
    int m_DurableRecovery = 0;
    int m_Shield = 0;
    int m_ShieldCharge = 0;
    int m_Precise = 0;
    int m_Dodge = 0;
    float m_CannonDef = 0;
    float m_LaserDef = 0;
    float m_MissileDef = 0;
    int m_ResourceLoading = 0;
    int m_DeployTime = 0;
    RowText m_IconName;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_ShowFlag, m_ShowType, m_Group, m_LV, m_ProduceID, m_Type, m_Dmg,
           m_AtkRange, m_AtkRate, m_PT, m_SkillID, m_CombatPoint, m_Durable, m_DurableRecovery, m_Shield,
           m_ShieldCharge, m_Precise, m_Dodge, m_CannonDef, m_LaserDef, m_MissileDef, m_ResourceLoading, m_DeployTime,
           m_IconName);
};

/// A module group at one quality, and the price of reaching it.
struct NewModuleQuality {
    int m_ID = 0;
    int m_Group = 0;
    int m_ModuleType = 0;
    int m_Quality = 0;
    int m_PreQuality = 0;
    int m_ProTime = 0;
    int m_ReqItemID = 0;
    int m_DrawNumbers = 0;
    std::array<int, 3> m_UpCostType{};
    std::array<int, 3> m_UpCostValue{};
    std::array<int, 6> m_BuffID{};
    int m_CombatFix = 0;
    int m_NewEffectID = 0;

    FIELDS(m_ID, m_Group, m_ModuleType, m_Quality, m_PreQuality, m_ProTime, m_ReqItemID, m_DrawNumbers, m_UpCostType,
           m_UpCostValue, m_BuffID, m_CombatFix, m_NewEffectID);
};

/// A kind of module.
struct ModuleTypeData {
    int m_ID = 0;
    int m_NameID = 0;
    RowText m_IconName;

    FIELDS(m_ID, m_NameID, m_IconName);
};

/// The damage bonuses of a slot type, in ten-thousandths.
struct ModuleSlot {
    int m_ID = 0;
    int m_CannonDmg = 0;
    int m_LaserDmg = 0;
    int m_MissileDmg = 0;

    FIELDS(m_ID, m_CannonDmg, m_LaserDmg, m_MissileDmg);
};

/// A way for a troop to fight.
struct NewPolicyData {
    int m_ID = 0;
    int m_NameID = 0;
    int m_DescriptionID = 0;
    RowText m_IconName;
    int m_FrontType = 0;
    int m_FrontValue = 0;

    FIELDS(m_ID, m_NameID, m_DescriptionID, m_IconName, m_FrontType, m_FrontValue);
};

namespace core_api {

/// A stack of ships of one design. The module list is in the core's memory: pairs that begin with a module id.
struct ShipInstancePluginStruct {
    uint16_t m_ID = 0;
    uint16_t m_DataID = 0;
    int m_CurrNum = 0;
    int m_BrokenNum = 0;
    int m_FixingNum = 0;
    int m_ModuleArraySize = 0;
    const uint16_t* m_ModuleArray = nullptr;
};

#pragma pack(push, 4)
/// A troop. Its lists are in the core's memory; `m_ShipArraySize` counts the ships and their numbers alike.
struct TroopInfoPlugin {
    uint8_t troop_id = 0;
    FixedText<32> name;
    uint16_t state = 0;
    int total_ton = 0;
    int m_ShipArraySize = 0;
    int m_CaptainArraySize = 0;
    int m_ShipByPosArraySize = 0;
    const uint16_t* m_ShipArray = nullptr;
    const int* m_ShipNumArray = nullptr;
    const uint16_t* m_CaptainArray = nullptr;
    const uint16_t* m_ShipByPosArray = nullptr;
    uint8_t autoReload = 0;
    uint8_t policy = 0;
};
#pragma pack(pop)

}  // namespace core_api
