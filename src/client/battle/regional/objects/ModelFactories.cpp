/*
 * Turns model names into fresh copies of cached templates, and shows the damage on a station. Both
 * factories are shared instances that build a path from the name and leave loading and cloning to
 * ModelCache. SpaceStationCtrl pairs a material layer with a smoke or flame node and shows one of
 * the two at a time.
 */
#include "client/battle/regional/objects/ModelFactories.h"

#include <cmath>

#include "client/battle/regional/MainBattle.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/ui/widgets/Parts.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(SpaceStationCtrl);

Ref<Node> ModelCache::Make(const std::string& name, const std::string& path) {
    auto found = m_Templates.find(name);
    // The name alone is the key, so the path matters just on the first call for that name. This is
    // why stations and monsters, whose paths differ, have separate caches. A failed load is stored
    // as well and not tried again.
    if (found == m_Templates.end()) found = m_Templates.emplace(name, LoadPart(path)).first;
    if (name.empty() || !found->second) return nullptr;
    const Ref<Node> copy = found->second->Clone();
    copy->SetParent(nullptr);
    return copy;
}

ShipFactory& ShipFactory::Instance() {
    static ShipFactory factory;
    return factory;
}

Ref<Node> ShipFactory::MakeShipByName(const std::string& name) {
    return shipPrefabMap.Make(name, "War_ship/Prefabs/War_" + name);
}

Ref<Node> ShipFactory::MakeShipByID(int shipId) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipId);
    return row ? MakeShipByName(row->m_PrefabResPathHigh) : nullptr;
}

SpaceStationFactory& SpaceStationFactory::Instance() {
    static SpaceStationFactory factory;
    return factory;
}

Ref<Node> SpaceStationFactory::MakeCenterObj(const NewShipData& shipData, bool isMonster) {
    return isMonster ? MakeMosterByName(shipData.m_PrefabResPathHigh) : MakeStationByName(shipData.m_PrefabResPathHigh);
}

Ref<Node> SpaceStationFactory::MakeMosterByName(const std::string& name) {
    return mosterPrefabMap.Make(name, "monster/" + name + "/" + name);
}

Ref<Node> SpaceStationFactory::MakeStationByName(const std::string& name) {
    return stationPrefabMap.Make(name, "RegionalWar/Prefabs/" + name);
}

// Must run before SetLevel, which clones the smoke and flame under this same node; otherwise their
// drawables would be given the damage layers too.
void SpaceStationCtrl::SetUp() {
    matList_.Take(GetNode());
}

void SpaceStationCtrl::SetLevel(int level) {
    // The division is done in float so that it rounds up: level 5 gives 1, level 12 gives 2.4 and
    // so 3, where integer division would give 2.
    const int size = static_cast<int>(std::ceil(static_cast<float>(level) / 5));
    for (auto [field, kind] : {std::pair{&smokeObj_, "smoke"}, std::pair{&fireObj_, "flame"}}) {
        const Ref<Node> prefab = LoadPart(engine::Concat("RegionalWar/Prefabs/fx_battle_home_", kind, "_", size));
        if (!prefab) continue;
        *field = prefab->Clone(GetNode());
        (*field)->SetActive(false);
    }
}

void SpaceStationCtrl::ClearAllEffect() {
    // Without this a delayed fire still waiting would light up after the clearing.
    CancelCall(&SpaceStationCtrl::ShowFire);
    matList_.Show(nullptr);
    ShowIfPresent(smokeObj_, false);
    ShowIfPresent(fireObj_, false);
}

void SpaceStationCtrl::ShowSmokeEffect() {
    if (MainBattle::instance) matList_.Show(MainBattle::instance->m_spaceStationSmokeMat);
    ShowIfPresent(smokeObj_, true);
    ShowIfPresent(fireObj_, false);
}

void SpaceStationCtrl::ShowFireEffect(bool isDelay) {
    if (isDelay)
        CallAfter(kDelayEffectTime, &SpaceStationCtrl::ShowFire);
    else
        ShowFire();
}

void SpaceStationCtrl::ShowFire() {
    if (MainBattle::instance) matList_.Show(MainBattle::instance->m_spaceStationFireMat);
    ShowIfPresent(fireObj_, true);
    ShowIfPresent(smokeObj_, false);
}
