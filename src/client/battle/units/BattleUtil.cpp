/*
 * Puts battle units together and offers small helpers for their engine flames, pools, tweens and
 * names. A unit gets its model first, then a UnitBehavior with its identity, then its weapons,
 * which read the id and side from that behaviour. A weapon starts as a table row: the row's play
 * type picks the class, its sounds are added, and Setup hands over the owner. Rows that can't be
 * found end in null or an empty name, so callers have to check.
 */
#include "client/battle/units/BattleUtil.h"

#include <charconv>

#include "client/battle/units/ShipSpecPoint.h"
#include "client/battle/units/UnitBehavior.h"
#include "client/battle/weapons/MonsterControl.h"
#include "client/battle/weapons/ShipBorne.h"
#include "client/battle/weapons/Weapon.h"
#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/render/effects/Trail.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/SpawnPool.h"
#include "platform/ui/tweeners/Tweener.h"

namespace {

// Every type other than frigate and cruiser counts as the largest, 3.
float SizeOf(int shipType) {
    return shipType == BattleUtil::kFrigate ? 0.5f : shipType == BattleUtil::kCruiser ? 2.0f : 3.0f;
}

Ref<engine::SoundPlayer> AddSound(const Ref<Node>& node, const RowText& path) {
    const std::string file = path;
    // A row may name no sound; the weapon's audio member is then null.
    if (file.empty()) return nullptr;
    const Ref<engine::SoundPlayer> player = node->AddComponent<engine::SoundPlayer>();
    player->SetSound(ResourcesLoader::Instance()->GetAssetObject<engine::Sound>(file));
    return player;
}

Ref<Node> NewWeaponObject(const Ref<Node>& parent, int id) {
    const Ref<Node> node = Node::Create(fmt::format("Weapon_{}", id), parent);
    node->SetLocalPosition({});
    node->SetLocalScale(1);
    return node;
}

}  // namespace

Ref<Node> BattleUtil::GetShipSceneObject(const Ref<Node>& parent, bool, const UnitData& unitdata, bool) {
    ResourcesLoader& loader = *ResourcesLoader::Instance();
    Ref<Node> prefab = loader.GetAssetObject<Node>(unitdata.GetResPathHigh());
    // A unit whose own model can't be loaded still shows up as the fallback; null comes back only
    // when that is missing too.
    if (!prefab) prefab = loader.GetAssetObject<Node>(FALLBACK_MODEL);
    if (!prefab) return nullptr;
    const Ref<Node> model = prefab->Clone(parent);
    model->SetLocalPosition({});
    model->SetLocalRotation(Quat::Identity());
    // The model looks along the parent's backward direction, with the same up: it stands turned
    // half round to its parent.
    model->SetRotation(Quat::LookRotation(-parent->Forward(), parent->Up()));
    return model;
}

Ref<UnitBehavior> BattleUtil::AddUnitBehavior(const Ref<Node>& unitObj, bool isOur, int unitID,
                                              const UnitData& unitdata, bool isShip) {
    // Calling this again for the same node refreshes the behaviour it has. m_ID is the unit's
    // number in the battle, m_DataID its row in the tables.
    const Ref<UnitBehavior> unit = unitObj->GetOrAddComponent<UnitBehavior>();
    unit->m_ID = unitID;
    unit->m_IsOur = isOur;
    unit->m_DataID = unitdata.m_ID;
    unit->m_ShipSize = SizeOf(unitdata.m_ShipType);
    unit->m_IsShip = isShip;
    unit->m_ShipType = unitdata.m_ShipType;
    return unit;
}

Ref<UnitBehavior> BattleUtil::AddUnitBehaviorWithCreateShipObj(const Ref<Node>& unitObj, bool isOur, int unitID,
                                                               const UnitData& unitdata, bool isShip) {
    // A ShipSpecPoint below the node shows that a model is there already, so a second call doesn't
    // stack another on it. The behaviour is added even when no model could be made.
    if (!unitObj->FindInChildren<ShipSpecPoint>()) {
        if (const Ref<Node> model = GetShipSceneObject(unitObj, isOur, unitdata, isShip)) model->SetActive(true);
    }
    return AddUnitBehavior(unitObj, isOur, unitID, unitdata, isShip);
}

void BattleUtil::SetWeaponComponentByComponent(const Ref<UnitBehavior>& unit) {
    if (!unit) return;
    // A monster's own list of effects goes before the default one.
    if (const Ref<MonsterControl> monster = unit->GetNode()->FindInChildren<MonsterControl>())
        return SetWeaponComponent(unit, monster->m_EffectID);
    SetWeaponComponent(unit, {std::begin(kDefaultWeaponEffects), std::end(kDefaultWeaponEffects)});
}

void BattleUtil::SetWeaponComponent(const Ref<UnitBehavior>& unit, const std::vector<int>& weaponEffects) {
    for (size_t place = 0; place < weaponEffects.size(); ++place) {
        const Maybe<ModuleEffect> effect = SysPluginData::GetModuleEffectData(weaponEffects[place]);
        if (!effect) continue;
        const Ref<Weapon> weapon =
            SetWeaponComponentByModuleEffectID(NewWeaponObject(unit->GetNode(), effect->m_ID), *effect);
        if (!weapon) continue;
        // The key is the place in the list, not a running count: if the second of three effects is
        // unknown, the weapons get keys 0 and 2. WeaponName relies on this when it takes the key
        // for a slot.
        const int key = static_cast<int>(place);
        unit->m_Weapons[key] = weapon;
        weapon->Setup(unit->m_ID, unit->m_IsOur, {}, *effect);
        // Unit ids are shifted down by one here: unit 1 gets index 0.
        weapon->m_AtkCullingIdx = unit->m_ID - 1;
        weapon->m_DataID = key;
    }
}

Ref<Weapon> BattleUtil::SetWeaponComponentByModuleEffectID(const Ref<Node>& weaponObj,
                                                           const ModuleEffect& moduleEffect) {
    const Ref<Weapon> weapon = Weapon::CreateWeaponByType(weaponObj, moduleEffect.m_PlayType);
    // A play type that yields no weapon gives null, and both fitting methods pass over it.
    if (!weapon) return nullptr;
    weapon->m_MainAudio = AddSound(weaponObj, moduleEffect.m_MainEffectSound);
    weapon->m_HitAudio = AddSound(weaponObj, moduleEffect.m_HitedEffectSound);
    return weapon;
}

Ref<Weapon> BattleUtil::SetWeaponComponentByModuleID(const Ref<Node>& unit, bool isOur, int unitID, int moduleID) {
    // 0 stands for an empty slot, so no lookup is made.
    if (moduleID == 0) return nullptr;
    const Maybe<ModuleData> module = SysPluginData::GetModuleData(moduleID);
    // Two lookups in a row: the module names its effect, and the effect describes the weapon.
    // Either one missing ends in null.
    const Maybe<ModuleEffect> effect =
        module ? SysPluginData::GetModuleEffectData(module->m_EffectID) : Maybe<ModuleEffect>();
    if (!effect) return nullptr;
    const Ref<Weapon> weapon = SetWeaponComponentByModuleEffectID(NewWeaponObject(unit, moduleID), *effect);
    if (!weapon) return nullptr;
    // Fighters come home to the carrier that launched them.
    if (const Ref<weapon_kinds::ShipBorne> carrier = weapon.As<weapon_kinds::ShipBorne>()) carrier->From = unit;
    weapon->Setup(unitID, isOur, module, *effect);
    weapon->m_AtkCullingIdx = unitID - 1;
    // Unlike SetWeaponComponent, this does not enter the weapon in the unit's m_Weapons; that is
    // left to the caller.
    return weapon;
}

Ref<Weapon> BattleUtil::GetWeaponByModuleEffectIDWithObject(std::string name, int moduleEffectID) {
    const Maybe<ModuleEffect> effect = SysPluginData::GetModuleEffectData(moduleEffectID);
    if (!effect) return nullptr;
    // The node has no parent and the weapon no owner, so only SetupEffect is called, without a
    // unit id or side.
    const Ref<Weapon> weapon = SetWeaponComponentByModuleEffectID(Node::Create(std::move(name)), *effect);
    if (weapon) weapon->SetupEffect(*effect);
    return weapon;
}

void BattleUtil::SetupShipBooster(const Ref<Node>& target, bool isOur, bool isShowTrail, bool closeByDestroy) {
    // A model without engine flames, a base's among them, keeps what it has as it is.
    const Ref<Node> booster = engine::FindOptional(target, "fx_ship_01_booster");
    if (!booster) return;
    const Ref<Node> own = booster->Find(isOur ? "booster01" : "booster02");
    const Ref<Node> other = booster->Find(isOur ? "booster02" : "booster01");
    if (own) own->SetActive(true);
    // A destroyed flame can't come back, so a unit that may change sides should have it hidden
    // instead.
    if (other) closeByDestroy ? other->Destroy() : other->SetActive(false);
    for (const Ref<engine::Trail>& trail : booster->FindAllInChildren<engine::Trail>()) trail->SetEnabled(isShowTrail);
}

void BattleUtil::SceneObjectRecycle(std::string_view poolName, const Ref<Node>& obj, float waitSec) {
    // Without a pool of that name nothing happens, and the object stays in the scene.
    if (const Ref<engine::SpawnPool> pool = engine::SpawnPool::Find(poolName)) pool->Despawn(obj, waitSec);
}

void BattleUtil::ResetTween(const Ref<Node>& obj, int targetGroup) {
    if (!obj) return;
    for (const Ref<ui::Tweener>& tweener : ui::Tweener::Group(obj, targetGroup, true)) {
        tweener->Rewind();
        // Set after Rewind, so that the factor stands whatever Rewind leaves.
        tweener->SetFactor(0);
    }
}

void BattleUtil::StopTween(const Ref<Node>& obj, int targetGroup) {
    if (!obj) return;
    for (const Ref<ui::Tweener>& tweener : ui::Tweener::Group(obj, targetGroup, true)) {
        tweener->Rewind();
        // This is where it differs from ResetTween, which leaves the tweeners enabled or disabled
        // as they were.
        tweener->SetEnabled(false);
    }
}

void BattleUtil::SetTweenFactor(const Ref<Node>& obj, float factor) {
    if (!obj) return;
    // Takes every tweener below the node, whatever its group.
    for (const Ref<ui::Tweener>& tweener : obj->FindAllInChildren<ui::Tweener>()) {
        tweener->Rewind();
        tweener->SetFactor(factor);
    }
}

void BattleUtil::SetBattleMoveUI(const std::vector<std::string>& arg) {
    if (arg.empty()) return;
    int value = 0;
    // Text that is no number leaves `value` at 0 and so switches the flag off. Leading digits are
    // enough: "12x" reads as 12 and switches it on, while " 1" with its space does not.
    std::from_chars(arg.front().data(), arg.front().data() + arg.front().size(), value);
    bMoveUITest = value != 0;
}

std::string BattleUtil::UnitName(const Ref<UnitBehavior>& unit) {
    if (!unit) return {};
    // The same data id can stand for different rows, so m_IsShip goes along with it.
    const Maybe<UnitData> row = SysPluginData::GetUnitData(unit->m_DataID, unit->m_IsShip);
    return row ? SysPlugin::Sys_GetTextData(TextId{row->m_NameID}) : std::string();
}

std::string BattleUtil::WeaponName(const UnitBehavior& unit, int key) {
    int nameID = 0;
    // A weapon without a name of its own leaves 0 here and goes on to the design below, as does a
    // key that has no weapon.
    if (const auto weapon = unit.m_Weapons.find(key); weapon != unit.m_Weapons.end() && weapon->second)
        nameID = weapon->second->m_NameID;
    // A base or a boss has a design of its own too, whose guns name its weapons.
    if (nameID == 0) {
        if (const Maybe<NewShipData> design = SysPluginData::GetNewShipData(unit.m_DataID)) {
            const int modules[] = {design->m_BaseModuleSlot1, design->m_BaseModuleSlot2, design->m_BaseModuleSlot3};
            // The design has three slots, so key 1 reads m_BaseModuleSlot2, and a key of 3 or more
            // stays without a name.
            if (key >= 0 && key < static_cast<int>(std::size(modules))) {
                if (const Maybe<NewModuleData> module = SysPluginData::GetNewModuleData(modules[key]))
                    nameID = module->m_NameID;
            }
        }
    }
    return nameID == 0 ? std::string() : SysPlugin::Sys_GetTextData(TextId{nameID});
}
