#pragma once

#include <vector>

#include "platform/base/Math.h"
#include "platform/scene/Component.h"

/// The five camps whose ships the show stage can present.
enum class Camp { Rayman = 0, Aiur = 1, Eden = 2, Kadri = 3, Noah = 4 };
ENUM_NAMES(Camp, Rayman, Aiur, Eden, Kadri, Noah)

/// Three colours that a ship of the show stage may be painted in.
struct PresetGroup {
    Color Color1, Color2, Color3;
    FIELDS(Color1, Color2, Color3);
};

/// A ship entry of a camp: its class, its model and its colour presets.
struct shipdata {
    Camp camp = Camp::Rayman;
    /// The class, compared by identity.
    const void* shiptype = nullptr;
    Ref<Node> prefab;
    std::vector<PresetGroup> PresetColor;
};

/// The same records for the scenes that place their own ship lists.
using Camp_ShipManager = Camp;
using PresetGroup_ShipManager = PresetGroup;
using shipdata_ShipManager = shipdata;

/// The weapon templates of the factory's show stage, loaded when it is made, and per camp a list of ship entries.
class Factory_Ship_New_ShowPage_ShipManager : public engine::Component {
public:
    bool MOVEABLE = false;
    Ref<Node> Airplaneprefab;
    Ref<Node> Missileprefab;
    Ref<Node> Laserprefab;
    Ref<Node> Cannonprefab;
    Ref<Node> railgun;
    float cannontimes = 2;
    float cannondelay = 0.1f;
    std::vector<shipdata> Rayman, Aiur, Eden, Kadri, Noah;

    /// None for a camp outside 0 to 4.
    const std::vector<shipdata>* GetCampShipList(int camp) const;
    const shipdata* GetFullshipdata(int camp, const void* type) const;
    const shipdata* GetFullshipdata(const shipdata& data) const;
    /// A new copy of the entry's model; none when no entry matches.
    Ref<Node> GetShip(const shipdata& data) const;

protected:
    /// Where the carrier fighter's model is.
    virtual std::string_view AirplanePath() const { return "DiyShip/3D/Ship_4001/4001"; }
    void OnCreated() override;
};

/// The same ship lists for scenes that place them themselves; its fighter comes from the stage's prefabs.
class Factory_Ship_ShowPage_ShipManager : public Factory_Ship_New_ShowPage_ShipManager {
protected:
    std::string_view AirplanePath() const override { return "DiyShip/Prefabs/4001"; }
};
