#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "client/battle/regional/objects/MaterialLayers.h"
#include "core_api/records/ShipRecords.h"
#include "platform/base/Strings.h"
#include "platform/scene/Component.h"

/// Templates by name, each loaded once; a missing one is remembered as missing.
class ModelCache {
public:
    /// A new copy of the template at `path`, without a parent; none for an empty name or a missing template.
    Ref<Node> Make(const std::string& name, const std::string& path);

private:
    std::unordered_map<std::string, Ref<Node>, engine::StringHash, std::equal_to<>> m_Templates;
};

/// The ships' models: "War_ship/Prefabs/War_" and the ship row's model name, its class × 100 + its quality.
class ShipFactory {
public:
    static ShipFactory& Instance();
    Ref<Node> MakeShipByName(const std::string& name);
    Ref<Node> MakeShipByID(int shipId);

private:
    ModelCache shipPrefabMap;
};

/// The stations' models ("RegionalWar/Prefabs/" and the name) and the monsters' ("monster/NAME/NAME").
class SpaceStationFactory {
public:
    static SpaceStationFactory& Instance();
    Ref<Node> MakeCenterObj(const NewShipData& shipData, bool isMonster);
    Ref<Node> MakeMosterByName(const std::string& name);
    Ref<Node> MakeStationByName(const std::string& name);

private:
    ModelCache stationPrefabMap;
    ModelCache mosterPrefabMap;
};

/// The damage look of a player's station: smoke or flames sized to its level, shown as its base burns.
class SpaceStationCtrl : public engine::Component {
public:
    /// How long a delayed fire waits.
    static constexpr float kDelayEffectTime = 4;

    /// Keeps the station's own materials, under which the smoke and fire layers go.
    void SetUp();
    /// The smoke and flame of templates number ceil(level / 5), both hidden.
    void SetLevel(int level);
    void ClearAllEffect();
    void ShowSmokeEffect();
    void ShowFireEffect(bool isDelay);

    bool IsSmoking() const { return smokeObj_ && smokeObj_->IsActive(); }
    bool IsBurning() const { return fireObj_ && fireObj_->IsActive(); }

private:
    void ShowFire();

    Ref<Node> smokeObj_;
    Ref<Node> fireObj_;
    MaterialLayers matList_;
};
