#include "client/fleet/factory/Factory_Ship_New_ShowPage_ShipManager.h"

#include "client/battle/weapons/LaserController.h"
#include "client/content/loading/ResourcesLoader.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(Factory_Ship_New_ShowPage_ShipManager);
REGISTER_COMPONENT(Factory_Ship_ShowPage_ShipManager);

namespace {

constexpr float kBeamWidth = 30;
/// The stage's fire points, and the effects made for them, are at this share of the stage's own scale.
constexpr float kStageScale = 0.01f;

/// A template, or none when the path holds no scene object.
Ref<Node> Template(std::string_view path, bool active) {
    const Ref<Node> node = ResourcesLoader::Instance()->GetAssetObject<Node>(path);
    if (node) node->SetActive(active);
    return node;
}

}  // namespace

void Factory_Ship_New_ShowPage_ShipManager::OnCreated() {
    Missileprefab = Template("Effect/Prefabs/fx_bullet_missile_01", false);
    Airplaneprefab = Template(AirplanePath(), false);
    if ((Laserprefab = Template("Effect/Prefabs/fx_plasma_laser_blue_1", false))) {
        if (const Ref<LaserController> beam = Laserprefab->GetComponent<LaserController>()) {
            beam->chargeDuration = 1;
            beam->burnDuration = 0.1f;
            beam->hideDuration = 1;
            // Widths are in world units, and the stage is drawn at a hundredth of the scale that the beam's 30 is for.
            beam->startWidth = kBeamWidth * kStageScale;
            beam->endWidth = kBeamWidth * kStageScale;
        }
    }
    Cannonprefab = Template("Effect/Prefabs/fx_bullet_cannon_01", false);
    cannontimes = 2;
    cannondelay = 0.1f;
    railgun = Template("Effect/Prefabs/fx_attack_fire_1", true);
}

const std::vector<shipdata>* Factory_Ship_New_ShowPage_ShipManager::GetCampShipList(int camp) const {
    switch (camp) {
        case 0: return &Rayman;
        case 1: return &Aiur;
        case 2: return &Eden;
        case 3: return &Kadri;
        case 4: return &Noah;
        default: return nullptr;
    }
}

const shipdata* Factory_Ship_New_ShowPage_ShipManager::GetFullshipdata(int camp, const void* type) const {
    const std::vector<shipdata>* list = GetCampShipList(camp);
    if (!list) return nullptr;
    for (const shipdata& entry : *list) {
        if (entry.shiptype == type) return &entry;
    }
    return nullptr;
}

const shipdata* Factory_Ship_New_ShowPage_ShipManager::GetFullshipdata(const shipdata& data) const {
    return GetFullshipdata(static_cast<int>(data.camp), data.shiptype);
}

Ref<Node> Factory_Ship_New_ShowPage_ShipManager::GetShip(const shipdata& data) const {
    const shipdata* entry = GetFullshipdata(data);
    return entry && entry->prefab ? entry->prefab->Clone() : nullptr;
}
