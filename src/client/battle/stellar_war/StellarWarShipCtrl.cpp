/*
 * Sets up one ship marker and later takes it away. Either setup call stores the kind, scales the
 * marks by it and hangs a clone of a model under the slot; they differ in where kind and model
 * come from. Both ways of dying raise the same dead flag, after which the appear and disappear
 * calls leave the node alone.
 */
#include "client/battle/stellar_war/StellarWarShipCtrl.h"

#include "client/battle/stellar_war/MarkColour.h"

#include <algorithm>

#include "client/startup/helpers/rotate.h"
#include "client/ui/widgets/Parts.h"
#include "core_api/records/ShipRecords.h"
#include "platform/render/Drawable.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

REGISTER_COMPONENT(StellarWarShipCtrl);

namespace {

constexpr float kMarkScalePerKind = 10;
constexpr float kDeathSeconds = 0.3f;
constexpr const char* kFallbackModels[] = {"", "War_ship/Prefabs/War_1000", "War_ship/Prefabs/War_2000",
                                           "War_ship/Prefabs/War_3000"};
constexpr const char* kDeathExplosion = "Effect/Prefabs/fx_world_death_explosion_L";
constexpr float kExplosionSeconds = 3;

}  // namespace

int StellarWarShipCtrl::KindOf(int rowShipType) {
    // Type 1 gives 0 and type 4 gives 3. Types outside that are clamped, so 9 also gives 3, and
    // the result can index the four fallback models.
    return std::clamp(rowShipType - 1, 0, 3);
}

std::string StellarWarShipCtrl::ModelPathOf(const UnitData& row) {
    // The row's name counts only if its part loads. Otherwise the kind chooses: type 3 is kind 2,
    // hence War_2000.
    const std::string named = "War_ship/Prefabs/War_" + row.m_PrefabResPathHigh.str();
    if (!row.m_PrefabResPathHigh.str().empty() && LoadPart(named)) return named;
    return kFallbackModels[KindOf(row.m_ShipType)];
}

void StellarWarShipCtrl::ScaleMarks() {
    // Reads the stored kind, so a setup must set that first. Kind 2 gives a scale of 20; the point
    // mark keeps its size.
    const float scale = kMarkScalePerKind * static_cast<float>(m_ShipType);
    for (const Ref<Node>& mark : {m_Ring, m_Range}) {
        if (mark) mark->SetLocalScale(scale);
    }
}

void StellarWarShipCtrl::AddModel(const Ref<Node>& prototype) {
    if (!prototype || !m_Slot) return;
    const Ref<Node> model = prototype->Clone(m_Slot);
    model->SetLocalPosition({});
    model->SetLocalRotation({});
    model->SetLayerRecursively(m_Slot->Layer());
    model->SetActive(true);
}

void StellarWarShipCtrl::SetShip(const WarUnit& unit, const Ref<Node>& prototypeShip) {
    m_ShipType = unit.ShipType;
    m_Power = unit.Power;
    ScaleMarks();
    m_IsCanDead = unit.HP == 0;
    AddModel(prototypeShip);
}

void StellarWarShipCtrl::SetShip2(int unitID, const UnitData& shipData) {
    m_ShipType = KindOf(shipData.m_ShipType);
    ScaleMarks();
    m_IsCanDead = true;
    m_ID = unitID;
    const std::string path = ModelPathOf(shipData);
    if (!path.empty()) AddModel(LoadPart(path));
}

void StellarWarShipCtrl::SetAppearance(bool isBlue) {
    const Color colour = Color::Parse(isBlue ? kAttackColour : kDefenceColour).value_or(Color::White());
    for (const Ref<Node>& mark : {m_Ring, m_Range, m_Point}) TintMark(mark, colour);
}

void StellarWarShipCtrl::SetRingSwitch(bool isOn) {
    if (!m_Ring) return;
    if (const Ref<rotate> spin = m_Ring->GetComponent<rotate>()) spin->SetEnabled(isOn);
}

void StellarWarShipCtrl::SetDead() {
    m_Dead = true;
    const Ref<Node> node = GetNode();
    // The flag is already up, so culling cannot switch the node back on or off while it shrinks.
    // The callback holds the node itself and needs nothing from this component.
    engine::Tween::Scale(node, Vec3(), kDeathSeconds).OnComplete(Action<>::Ownerless([node] {
        if (node) node->SetActive(false);
    }));
}

void StellarWarShipCtrl::PlayDead() {
    if (const Ref<Node> prototype = LoadPart(kDeathExplosion)) {
        // Cloned without a parent, so that switching the marker off below does not hide the
        // explosion.
        const Ref<Node> explosion = prototype->Clone(GetNode()->Position(), {}, nullptr);
        engine::Tween::After(kExplosionSeconds, Action<>::Ownerless([explosion] {
                                 if (explosion) explosion->Destroy();
                             }));
    }
    GetNode()->SetActive(false);
    m_Dead = true;
}

void StellarWarShipCtrl::OnAppear() {
    if (!m_Dead) GetNode()->SetActive(true);
}

void StellarWarShipCtrl::OnDisappear() {
    if (!m_Dead) GetNode()->SetActive(false);
}
