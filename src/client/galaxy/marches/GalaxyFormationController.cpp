/*
 * Turns a march record into ship models and keeps them flying in formation. SetMarchObjectData
 * stores the record and picks a slot count and layout; GenerateFormation then takes models from
 * the pool, either one special model (wreck, transport, scout, monster, lite mode ship) or a list
 * of ships, each seated in a slot. OnUpdate steers the ships to their slots and queues the
 * formation in a static list, from which ShowShipsInSight later switches off models the map camera
 * cannot see. UpdateFormation removes models as ships are lost, and the battle methods play
 * effects and jolts. m_UnitList, m_UnitPosIndexMap and m_Sights describe the same ships, so a
 * change to the list must be followed in the map and must clear m_Boxed.
 */
#include "client/galaxy/marches/GalaxyFormationController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <utility>

#include "client/content/loading/ResourcesLoader.h"
#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/TimeManager.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/home/SysPluginBuff.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleSoundManager.h"
#include "client/galaxy/battle/GalaxyFormationEffectManager.h"
#include "client/galaxy/battle/GalaxyGameEffectBase.h"
#include "client/galaxy/battle/GalaxyGameEffectUnit.h"
#include "client/galaxy/marches/FormationScriptableObject.h"
#include "client/galaxy/marches/GalaxyFormationDataManager.h"
#include "client/galaxy/marches/GalaxyShipUnitController.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/galaxy/touch/GalaxyUSEMonsterController.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/FrameTally.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Viewpoint.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/World.h"

namespace {

// This and the next constant are row numbers passed to SysPluginData::GetModulusValue; the curve's
// actual scale and power are what that call returns.
constexpr int kSlotCurveScale = 550;
constexpr int kSlotCurvePower = 551;
// The most models shown for a lone fleet and, below, for a rally; GetTotalSlotByTotalArmor clamps
// to them however many ships the record counts.
constexpr int kMostFleetSlots = 12;
constexpr int kMostRallySlots = 24;
constexpr float kLossJoltReach = 1.0f;
// Used in OnUpdate in place of 1 / ShipSpeed() when that speed is 0, which would otherwise divide
// by zero. It treats such a ship as one of speed 300.
constexpr float kDefaultSpeedFactor = 1.0f / 300;
constexpr float kUnitMoveFactor = 500;
constexpr int kLiteModeSpeed = 300;
// The multiplier is odd, so multiplying by it modulo 2^64 maps different fleet ids to different
// seeds, while neighbouring ids end up far apart.
constexpr uint64_t kDriftSeedSpread = 0x9E3779B97F4A7C15;
/// The size of a ship and how far it may lag behind its slot, in world units.
constexpr float kShipReach = 4;
/// Screens beyond a fleet's reach past the edges that it still counts as in sight.
constexpr float kSightSlack = 0.25f;
/// What the box of a fleet's ships is grown by, of its size and in world units, against rounding.
constexpr float kBoxSlack = 1e-3f;

/// The model number of a ship row, written with four digits.
int ModelNumber(const NewShipData& row) {
    // atoi drops leading zeros, so "0012" gives 12, and it gives 0 for text that does not start
    // with a number.
    return std::atoi(row.m_PrefabResPathHigh.str().c_str());
}

// The path takes the digits twice, padded to four: model 12 fills both places with "0012". It
// undoes the loss of leading zeros in ModelNumber.
std::string ShipPath(int modelNumber) {
    const std::string digits = engine::Compose("{0:0000}", modelNumber);
    return engine::Compose(GalaxyFormationController::SHIP_PATH, digits, digits);
}

// Null while there is no GalaxyMain. Code that uses it must cope: CanBeSeen then answers true, and
// ShowShipsInSight shows every ship.
Ref<engine::Camera> GalaxyCamera() {
    const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
    return galaxy ? galaxy->GetGalaxyCamera() : nullptr;
}

Ref<Node> GalaxyCameraNode() {
    const Ref<engine::Camera> camera = GalaxyCamera();
    return camera ? camera->GetNode() : nullptr;
}

}  // namespace

// m_CacheTransform has to be set before GenerateGameEffectUnit, which clones the effect node
// beneath it.
void GalaxyFormationController::SetUp() {
    m_TimeManager = TimeManager::Instance();
    m_CacheTransform = GetNode();
    m_UnitList.clear();
    m_UnitPosIndexMap.clear();
    for (size_t c = 0; c < 4; ++c) ClassMap(c).clear();
    GenerateGameEffectUnit();
}

// The clone is made once and kept; a later call just gives it the current target and camera again.
// If the asset cannot be had, m_GameEffectUnit stays null, which is why the effect methods test it
// before use.
void GalaxyFormationController::GenerateGameEffectUnit() {
    if (!m_GameEffectUnit) {
        const Ref<Node> source = ResourcesLoader::Instance()->GetAssetObject<Node>(GAME_EFFECT_UNIT_PATH);
        if (!source) return;
        m_GameEffectUnitObj = source->Clone(m_CacheTransform);
        m_GameEffectUnit = m_GameEffectUnitObj->GetComponent<GalaxyGameEffectUnit>();
        if (!m_GameEffectUnit) return;
    }
    m_GameEffectUnit->SetTargetPos(m_MoveTowardsPos);
    m_GameEffectUnit->SetCameraTransform(GalaxyCameraNode());
    m_GameEffectUnit->SetUp();
}

bool GalaxyFormationController::IsMonsterMarch() const {
    return m_MarchObjectData && m_MarchObjectData->obj_type == ObjectType::USE_MONSTER;
}

bool GalaxyFormationController::IsPirateMarch() const {
    return m_MarchObjectData && m_MarchObjectData->obj_type == ObjectType::BARBARIAN;
}

// Lends the const version's switch to callers that write. The const_cast is sound because this
// overload runs on a non-const object.
GalaxyFormationController::ShipNumMap& GalaxyFormationController::ClassMap(size_t c) {
    return const_cast<ShipNumMap&>(std::as_const(*this).ClassMap(c));
}

// Index 0 to 3 stands for S, M, L and XL, the same order as in m_ShipTypeTotalArmor and the slot
// arrays. An index above 3 falls to XL rather than failing.
const GalaxyFormationController::ShipNumMap& GalaxyFormationController::ClassMap(size_t c) const {
    switch (c) {
        case 0: return m_S_Type_ShipNumMap;
        case 1: return m_M_Type_ShipNumMap;
        case 2: return m_L_Type_ShipNumMap;
        default: return m_XL_Type_ShipNumMap;
    }
}

// Ship types count from 1 and the class arrays from 0, so type 3 gives 2. Other types give -1,
// which CountShips takes as "in the fleet total but in no class".
int GalaxyFormationController::TypeIndex(int shipType) {
    return shipType >= 1 && shipType <= 4 ? shipType - 1 : -1;
}

void GalaxyFormationController::SetMarchObjectData(const MarchObjectData& marchObjectData) {
    m_MarchObjectData = marchObjectData;
    // Must come before the slot count is worked out, since the cap of 12 or 24 depends on it.
    m_IsRally = marchObjectData.rally_id != 0;
    const int total = std::accumulate(marchObjectData.ship_num_array.begin(), marchObjectData.ship_num_array.end(), 0);
    m_TotalSlot = GetTotalSlotByTotalArmor(total);
    // Ships are seated again just when the layout's number of slots changes. With the same number
    // they keep their seats and head for the new layout's positions in OnUpdate.
    if (RefreshFormationData(m_TotalSlot)) RecalculateUnitPosIndexMap();
}

// Slots grow with the number of ships along a root curve, rounded up, so one ship already gets a
// slot. With a scale of 100 and a power of 2, 1,000 ships give the root of 10, 3.16, hence 4
// slots; 50,000 give 22.4, hence 23, which a rally keeps and a lone fleet has cut to 12.
int GalaxyFormationController::GetTotalSlotByTotalArmor(int totalArmor) const {
    const float scale = SysPluginData::GetModulusValue(kSlotCurveScale);
    const float power = SysPluginData::GetModulusValue(kSlotCurvePower);
    const int most = m_IsRally ? kMostRallySlots : kMostFleetSlots;
    // Constants of 0 would divide by zero; a fleet of no ships has no slots.
    if (scale <= 0 || power <= 0 || totalArmor <= 0) return 0;
    const double slots = std::ceil(std::pow(static_cast<double>(totalArmor) / scale, 1.0 / power));
    return std::clamp(engine::ToInt(slots), 0, most);
}

// Picks the layout by kind of march and by m_IsAtk. The result tells whether the number of slots
// in the first group changed, not whether the layout did: going from a move to an attack layout of
// equal size gives false. A null layout counts as 0 slots.
bool GalaxyFormationController::RefreshFormationData(int totalSlot) {
    const int oldCount = m_FormationData ? m_FormationData->FirstGroupSlotCount() : 0;
    const GalaxyFormationDataManager& layouts = GalaxyFormationDataManager::Instance();
    // Asked before m_IsRally, so a pirate march uses pirate layouts even when its record has a
    // rally id.
    if (IsPirateMarch()) {
        m_FormationData = m_IsAtk ? layouts.GetPirateAttackData(totalSlot) : layouts.GetPirateMoveData(totalSlot);
    } else if (m_IsRally) {
        m_FormationData = m_IsAtk ? layouts.GetRallyAttackData(totalSlot) : layouts.GetRallyMoveData(totalSlot);
    } else {
        m_FormationData = m_IsAtk ? layouts.GetPlayerAttackData(totalSlot) : layouts.GetPlayerMoveData(totalSlot);
    }
    const int newCount = m_FormationData ? m_FormationData->FirstGroupSlotCount() : 0;
    return oldCount != newCount;
}

// Gives the slot's offset from the fleet's middle, before the formation's scale and rotation,
// which OnUpdate applies. A group at (1, 0, 0) with a slot at (0, 0, 2) gives (2, 0, 4). Without a
// layout, or with an index out of range, it gives the middle itself.
Vec3 GalaxyFormationController::GetSlotPosByPosIndex(FormationPosIndex posIndex,
                                                     const Ref<FormationScriptableObject>& formationData) {
    if (!formationData || posIndex.m_GroupIndex < 0 ||
        posIndex.m_GroupIndex >= static_cast<int>(formationData->m_SerializableGroupDataList.size())) {
        return {};
    }
    const SerializableFormationGroupData& group =
        formationData->m_SerializableGroupDataList.at(static_cast<size_t>(posIndex.m_GroupIndex));
    if (posIndex.m_SlotIndex < 0 || posIndex.m_SlotIndex >= static_cast<int>(group.m_SerializableSlotDataList.size())) {
        return {};
    }
    const SerializableFormationSlotData& slot =
        group.m_SerializableSlotDataList.at(static_cast<size_t>(posIndex.m_SlotIndex));
    // A formation on the map spreads twice as wide as its layout.
    return (group.m_GroupLocalPos + slot.m_SlotLocalPos) * 2;
}

// Searches from front to back, which is cheap for the few ships of a formation. An empty result
// means the ship has no seat, and OnUpdate answers that by making the whole formation again.
Maybe<GalaxyFormationController::FormationPosIndex> GalaxyFormationController::GetUnitPosIndex(
    const Ref<GalaxyShipUnitController>& unit) const {
    for (const auto& [placed, index] : m_UnitPosIndexMap) {
        if (placed == unit) return index;
    }
    return {};
}

// Seats the ships afresh in group 0, in rising order of ship row, so that ships of one row stand
// together. Rows 30, 10, 30 get slots 1, 0 and 2; the stable sort keeps equal rows in list order.
void GalaxyFormationController::RecalculateUnitPosIndexMap() {
    m_UnitPosIndexMap.clear();
    if (!m_FormationData) return;
    // A march's new record can count fewer ships than its models show, when the battle report of its losses comes
    // later; the models are then made again for the fleet it has now.
    if (static_cast<int>(m_UnitList.size()) > m_FormationData->FirstGroupSlotCount()) return GenerateFormation();
    std::vector<Ref<GalaxyShipUnitController>> units = m_UnitList;
    std::ranges::stable_sort(units, {}, [](const Ref<GalaxyShipUnitController>& unit) { return unit->ShipDataID(); });
    for (int i = 0; i < static_cast<int>(units.size()); ++i) {
        m_UnitPosIndexMap.emplace_back(units[static_cast<size_t>(i)], FormationPosIndex{0, i});
    }
}

// Shares the slots by each class's part of the fleet, rounded down, then hands out what is left.
// Totals of 50, 30, 20 and 0 in a fleet of 100 with 7 slots give 3.5, 2.1, 1.4 and 0, so 3, 2, 1
// and 0; the one slot left goes to S, making 4, 2, 1 and 0.
std::array<int, 4> GalaxyFormationController::ShareSlots(const std::array<int, 4>& classTotals, int fleetTotal,
                                                         int totalSlot) {
    std::array<int, 4> slots{};
    if (fleetTotal <= 0 || totalSlot <= 0) return slots;
    int handed = 0;
    for (size_t c = 0; c < 4; ++c) {
        slots[c] = engine::ToInt(std::floor(static_cast<double>(classTotals[c]) / fleetTotal * totalSlot));
        handed += slots[c];
    }
    // The slots lost to rounding go one each to S, M, L and XL in turn; with ships of no class there may be more
    // than four, and those stay empty.
    for (size_t c = 0; c < 4 && handed < totalSlot; ++c, ++handed) ++slots[c];
    return slots;
}

// Besides returning the total, it refills the class maps and m_ShipTypeTotalArmor, so ShareSlots
// and SortedClassEntries must come after it. Ids and counts are paired up to the end of the
// shorter list. Rows without data are left out altogether, while ships of no class still raise the
// total, which can therefore exceed the sum of the four classes.
int GalaxyFormationController::CountShips(std::span<const uint16_t> shipIDs, std::span<const int> shipNums) {
    for (size_t c = 0; c < 4; ++c) ClassMap(c).clear();
    m_ShipTypeTotalArmor = {};
    int total = 0;
    for (size_t i = 0; i < shipIDs.size() && i < shipNums.size(); ++i) {
        const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipIDs[i]);
        if (!row) continue;
        const int count = shipNums[i];
        if (const int c = TypeIndex(row->m_ShipType); c >= 0) {
            m_ShipTypeTotalArmor[static_cast<size_t>(c)] += count;
            // A row that comes twice counts once more in its class.
            ClassMap(static_cast<size_t>(c))[shipIDs[i]] += count;
        }
        total += count;
    }
    return total;
}

// Lists each class with the most numerous row first. GenerateFormationByTroopType fills slots from
// the front, and UpdateFormation takes losses from the back.
std::array<GalaxyFormationController::ClassEntries, 4> GalaxyFormationController::SortedClassEntries() const {
    std::array<ClassEntries, 4> lists;
    for (size_t c = 0; c < 4; ++c) {
        lists[c].assign(ClassMap(c).begin(), ClassMap(c).end());
        std::ranges::stable_sort(lists[c], std::greater<>{}, [](const auto& entry) { return entry.second; });
    }
    return lists;
}

// Hands back the ships and the special models, leaving the formation empty. The list is emptied
// before the first ship is recovered, so nothing that runs meanwhile finds a ship in it that is
// already back in the pool.
void GalaxyFormationController::ClearUnits() {
    m_Boxed = false;
    for (const Ref<GalaxyShipUnitController>& unit : std::exchange(m_UnitList, {})) {
        if (unit) unit->RecoveryObject();
    }
    m_UnitPosIndexMap.clear();
    for (Ref<GalaxyShipUnitController>* model :
         {&m_DeadShip, &m_TransportShip, &m_DeceteShip, &m_LiteModeShip, &m_Monster}) {
        RecoverModel(*model);
    }
}

// Setting the field to null matters as much as the recovery: the Show methods return at once while
// their field is set, so a stale reference would block the next model.
void GalaxyFormationController::RecoverModel(Ref<GalaxyShipUnitController>& model) {
    if (model) model->RecoveryObject();
    model = nullptr;
}

// Builds the formation from nothing out of the stored record. The old models must go first, as
// ships would otherwise be added to the old list and the Show methods would do nothing.
void GalaxyFormationController::GenerateFormation() {
    if (!m_MarchObjectData) return;
    ClearUnits();
    const MarchObjectData& record = *m_MarchObjectData;
    // The player's own troops are looked up by a different call from those of others.
    const int troopType = record.owner_id == SysPluginPlayer::GetUserID()
                              ? SysPluginShip::GetTroopTypeByTroopID(record.troop_id)
                              : SysPluginShip::GetTroopType(record.troop_id);
    GenerateFormationByTroopType(troopType, record.ship_data_id_array, record.ship_num_array);
    m_IsRecovered = false;
}

// The order of the cases matters. Transports and scouts are told by troop type before the ships
// are counted, so they appear even if the counts add up to 0. An empty fleet comes next, then the
// monster, then lite mode, and just what remains is built ship by ship.
void GalaxyFormationController::GenerateFormationByTroopType(int troopType, std::span<const uint16_t> shipIDs,
                                                             std::span<const int> shipNums) {
    const bool lite = LiteModeManager::IsLiteModeActive();
    if (troopType == TroopType::TRANSPORT)
        return ShowTransportOrDetect(TRANSPORT_SHIP_ID, LITE_TRANSPORT_SHIP_PATH, m_TransportShip);
    if (troopType == TroopType::SCOUT)
        return ShowTransportOrDetect(DETECT_SHIP_ID, LITE_DETECT_SHIP_PATH, m_DeceteShip);
    const int counted = std::accumulate(shipNums.begin(), shipNums.end(), 0);
    if (counted == 0) return ShowDeadShip();
    if (IsMonsterMarch()) return ShowMonster();
    if (lite) return ShowLiteModeShip();

    const int fleetTotal = CountShips(shipIDs, shipNums);
    // Replaces the count from SetMarchObjectData, which summed the whole record; this one leaves
    // out rows without data.
    m_TotalSlot = GetTotalSlotByTotalArmor(fleetTotal);
    // The baseline from which UpdateFormation works out how many models each class has to lose.
    m_PrevShipTypeSlotCount = ShareSlots(m_ShipTypeTotalArmor, fleetTotal, m_TotalSlot);
    const std::array<ClassEntries, 4> lists = SortedClassEntries();
    // The result is not needed, because the loop below seats each ship as it is made.
    RefreshFormationData(m_TotalSlot);

    int slot = 0;
    for (size_t c = 0; c < 4; ++c) {
        const int classTotal = m_ShipTypeTotalArmor[c];
        for (const auto& [shipID, count] : lists[c]) {
            // A row gets its part of the class's slots, rounded down, but at least one model
            // through std::max below, so that small rows stay visible. Rows of 90 and 10 ships in
            // a class with 4 slots get 3.6 and 0.4, hence 3 and 1. Because of that minimum the sum
            // can run over, and the test against m_TotalSlot cuts it off.
            const int share =
                classTotal > 0
                    ? engine::ToInt(std::floor(static_cast<double>(count) / classTotal * m_PrevShipTypeSlotCount[c]))
                    : 0;
            const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipID);
            for (int n = std::max(1, share); n > 0 && slot < m_TotalSlot && row; --n) {
                const Ref<GalaxyShipUnitController> unit = GenerateUnit(row->m_ID, ModelNumber(*row));
                // A model that could not be made uses up one of the row's tries but no slot, so
                // the ships after it close up.
                if (!unit) continue;
                // The row holds the size in hundredths: 200 gives a scale of 2.
                unit->GetNode()->SetLocalScale(row->m_PrefabHighSize / 100);
                if (GetUnitPosIndex(unit)) {
                    engine::Log::Error("GenerateUnit already exists [{} / {}]", row->m_ID,
                                       row->m_PrefabResPathHigh.view());
                } else {
                    m_UnitPosIndexMap.emplace_back(unit, FormationPosIndex{0, slot});
                }
                ++slot;
            }
        }
    }
}

// Gives null if there is no parent, no node or no controller on the node, and callers must test
// for it. The model is placed on the formation's middle and turned with it, whatever pose the pool
// left it in.
Ref<GalaxyShipUnitController> GalaxyFormationController::TakeModel(std::string_view path) {
    if (!m_UnitParent) return nullptr;
    const Ref<Node> node = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path, m_UnitParent, true);
    if (!node) return nullptr;
    const Ref<GalaxyShipUnitController> unit = node->GetComponent<GalaxyShipUnitController>();
    if (!unit) {
        // A node without the controller goes back under the path it was taken with, so it is not
        // left hanging beneath the fleet.
        ObjectPoolManager::Instance()->RecoveryObject(node, path);
        return nullptr;
    }
    // Every ship and special model comes through here, so a formation that slept while clear wakes here.
    if (std::exchange(m_SleepsClear, false)) {
        // Makes the next OnUpdate measure from the previous frame. Without it the step would cover
        // the whole time asleep and the first movement would be far too large.
        m_StepsFromFrameBefore = true;
        WakeUpdate();
    }
    node->SetPosition(m_CacheTransform->Position());
    node->SetRotation(m_CacheTransform->Rotation());
    return unit;
}

// Adds the ship to m_UnitList but does not seat it. The caller must add it to m_UnitPosIndexMap,
// or the next posing in OnUpdate finds a ship without a seat and builds the formation again.
Ref<GalaxyShipUnitController> GalaxyFormationController::GenerateUnit(int shipDataID, int shipPrefabName) {
    const Ref<GalaxyShipUnitController> unit = TakeModel(ShipPath(shipPrefabName));
    if (!unit) return nullptr;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipDataID);
    unit->SetData(shipDataID, shipPrefabName, row ? row->m_MapMoveSpeed : 0, true, NextDriftSeed());
    m_UnitList.push_back(unit);
    m_Boxed = false;
    return unit;
}

// The fallback when nothing can be said about sight. It also drops the boxes, whose stored shown
// flags may no longer match the models.
void GalaxyFormationController::ShowAllShips() {
    m_Boxed = false;
    for (const Ref<GalaxyShipUnitController>& unit : m_UnitList) {
        if (unit) unit->ShowModels(true);
    }
}

// Fills the member passed as field, which stays as it is if already set. The row is needed in lite
// mode too, as it supplies scale and speed. The model does not join m_UnitList; OnUpdate holds it
// on the fleet's middle.
void GalaxyFormationController::ShowTransportOrDetect(int shipRowID, std::string_view litePath,
                                                      Ref<GalaxyShipUnitController>& field) {
    if (field) return;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipRowID);
    if (!row) return;
    const int model = ModelNumber(*row);
    field = TakeModel(LiteModeManager::IsLiteModeActive() ? std::string(litePath) : ShipPath(model));
    if (!field) return;
    field->GetNode()->SetLocalScale(row->m_PrefabHighSize / 100);
    field->SetData(0, model, row->m_MapMoveSpeed, true, NextDriftSeed());
}

// One model stands for the whole fleet and belongs to no ship row, hence the fixed scale and
// speed.
void GalaxyFormationController::ShowLiteModeShip() {
    if (m_LiteModeShip) return;
    m_LiteModeShip = TakeModel(IsPirateMarch() ? LITE_NPC_SHIP_PATH : LITE_COMMON_SHIP_PATH);
    if (!m_LiteModeShip) return;
    m_LiteModeShip->GetNode()->SetLocalScale(1);
    m_LiteModeShip->SetData(0, 0, kLiteModeSpeed, true, NextDriftSeed());
}

// Finds the model in steps: the march's owner is a galaxy object, its first variable names a
// level, and that level's first NPC entry is the ship row. A break in the chain shows nothing.
// Once the monster has died, m_MonsterAlreadyDead keeps it away until OnRecovery.
void GalaxyFormationController::ShowMonster() {
    if (m_Monster || m_MonsterAlreadyDead || !m_MarchObjectData) return;
    const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(static_cast<int>(m_MarchObjectData->owner_id));
    if (!object) return;
    const Maybe<LevelData> level = SysPluginData::GetLevelData(object->m_Variable[0]);
    if (!level) return;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(level->m_NpcDataID[0]);
    if (!row) return;
    const int model = ModelNumber(*row);
    const std::string digits = engine::Compose("{0:0000}", model);
    m_Monster = TakeModel(engine::Compose(MONSTER_PATH, digits, digits));
    if (!m_Monster) return;
    // The divisor is a hundred times that of ordinary ships: a size of 20000 gives a scale of 2,
    // which a ship reaches at 200.
    m_Monster->GetNode()->SetLocalScale(row->m_PrefabHighSize / 10000);
    m_Monster->SetData(0, model, row->m_MapMoveSpeed, true, NextDriftSeed());
    if (const Ref<GalaxyUSEMonsterController> monster =
            m_Monster->GetNode()->FindInChildren<GalaxyUSEMonsterController>()) {
        monster->PlayStartAnim();
    }
}

void GalaxyFormationController::ShowWreck() {
    if (m_DeadShip) return;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(DEAD_SHIP_ID);
    if (!row) return;
    m_DeadShip = TakeModel(LiteModeManager::IsLiteModeActive() ? LITE_DEAD_SHIP_PATH : DEAD_SHIP_PATH);
    if (!m_DeadShip) return;
    m_DeadShip->GetNode()->SetLocalScale(row->m_PrefabHighSize / 100);
    m_DeadShip->SetData(0, ModelNumber(*row), row->m_MapMoveSpeed, false, NextDriftSeed());
}

// Reads the ship's row and position, so it must run before the ship goes back to the pool. Types 1
// and 2 use EXPLOSION_01, higher ones EXPLOSION_02.
void GalaxyFormationController::PlayExplosionAt(const Ref<GalaxyShipUnitController>& unit) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(unit->ShipDataID());
    if (!row) return;
    const char* path = row->m_ShipType > 2 ? EXPLOSION_02 : EXPLOSION_01;
    const Ref<Node> explosion = ObjectPoolManager::Instance()->GetSceneNodeFromPool(path);
    if (!explosion) return;
    explosion->SetPosition(unit->GetNode()->Position());
    if (const Ref<GalaxyGameEffectBase> effect = explosion->GetComponent<GalaxyGameEffectBase>()) {
        effect->Set(unit->GetNode()->Position(), GalaxyCameraNode(), nullptr, nullptr, 0);
    }
}

// Takes the ship out of both lists before recovering it. The argument must not refer to an element
// of either list, since erasing would change it halfway; UpdateFormation passes a copy of its own.
void GalaxyFormationController::RemoveUnit(const Ref<GalaxyShipUnitController>& unit) {
    m_Boxed = false;
    std::erase_if(m_UnitPosIndexMap, [&](const auto& entry) { return entry.first == unit; });
    std::erase(m_UnitList, unit);
    unit->RecoveryObject();
}

// Ends the fleet in one of two ways. A monster is moved out of the formation and told to die;
// other fleets blow up ship by ship and, except for pirates, leave a wreck. With the wreck in
// place further calls do nothing.
void GalaxyFormationController::ShowDeadShip() {
    if (m_DeadShip) return;
    if (IsMonsterMarch()) {
        const Ref<GalaxyMain> galaxy = GalaxyMain::instance;
        if (m_MonsterAlreadyDead || !galaxy || !m_Monster) return;
        // The monster outlives its formation while it dies; its death clip returns it to the pool.
        m_Monster->GetNode()->SetParent(galaxy->GetNode());
        if (const Ref<GalaxyUSEMonsterController> monster =
                m_Monster->GetNode()->FindInChildren<GalaxyUSEMonsterController>()) {
            monster->Die();
        }
        // From here OnUpdate no longer moves the monster, and ClearUnits and OnRecovery no longer
        // return it to the pool, which would cut its death short.
        m_Monster = nullptr;
        m_MonsterAlreadyDead = true;
        return;
    }
    m_Boxed = false;
    while (!m_UnitList.empty()) {
        // Copied, because pop_back destroys the list's own entry while the ship is still needed
        // for recovery.
        const Ref<GalaxyShipUnitController> unit = m_UnitList.back();
        if (unit) PlayExplosionAt(unit);
        std::erase_if(m_UnitPosIndexMap, [&](const auto& entry) { return entry.first == unit; });
        m_UnitList.pop_back();
        if (unit) unit->RecoveryObject();
    }
    RecoverModel(m_LiteModeShip);
    if (!IsPirateMarch()) ShowWreck();
}

// Brings the models in line with the ships left after a loss; a class that grew gets no new ones.
// m_TotalSlot stays as it was, so the survivors keep their seats and the lost ships leave gaps
// until a new record is set. A fleet with no ships left goes to ShowDeadShip instead.
void GalaxyFormationController::UpdateFormation(std::span<const uint16_t> shipDataIDs, std::span<const int> shipNums) {
    if (IsMonsterMarch()) return;
    if (std::accumulate(shipNums.begin(), shipNums.end(), 0) == 0) return ShowDeadShip();
    const int fleetTotal = CountShips(shipDataIDs, shipNums);
    const int slots = GetTotalSlotByTotalArmor(fleetTotal);
    m_CurrShipTypeSlotCount = ShareSlots(m_ShipTypeTotalArmor, fleetTotal, slots);
    std::array<ClassEntries, 4> lists = SortedClassEntries();

    // A separate list is searched, as RemoveUnit erases from m_UnitPosIndexMap during the loop.
    std::vector<Ref<GalaxyShipUnitController>> placed;
    for (const auto& [unit, index] : m_UnitPosIndexMap) placed.push_back(unit);
    for (size_t c = 0; c < 4; ++c) {
        // Going from 4 slots to 2 runs this twice. Each pass drops a row from the end of the list,
        // so rows of 40 and 5 ships lose one model each, the row of 5 first. A row reported with a
        // count of 0 is still listed, last, and so goes before the others.
        for (int lost = m_PrevShipTypeSlotCount[c] - m_CurrShipTypeSlotCount[c]; lost > 0; --lost) {
            // The row with the fewest ships loses its model first.
            uint16_t shipID = 0;
            if (!lists[c].empty()) {
                shipID = lists[c].back().first;
                lists[c].pop_back();
            }
            const auto found = std::ranges::find_if(placed, [&](const Ref<GalaxyShipUnitController>& unit) {
                return unit && unit->ShipDataID() == shipID;
            });
            if (found == placed.end()) continue;
            const Ref<GalaxyShipUnitController> unit = *found;
            placed.erase(found);
            // The explosion and the jolt both read where the lost ship stands, so they come before
            // RemoveUnit gives it back.
            PlayExplosionAt(unit);
            AddHitForceByDead(unit);
            RemoveUnit(unit);
        }
    }
    m_PrevShipTypeSlotCount = m_CurrShipTypeSlotCount;
}

// ClearUnits and OnRecovery leave m_ModelsTaken alone, so a formation that is made again carries
// on with new seeds rather than repeating the old ones.
uint64_t GalaxyFormationController::NextDriftSeed() {
    // The fleet's id, mixed, and the number of models it has taken, so that every ship of every fleet draws its own.
    const uint64_t fleet = m_MarchObjectData ? static_cast<uint64_t>(m_MarchObjectData->ID) : 0;
    return engine::Random(fleet * kDriftSeedSpread).NextBits() + m_ModelsTaken++;
}

// A rough test for the whole fleet that leans towards true: without a camera or a layout, or with
// the middle behind the camera, the fleet counts as in sight. A wrong true costs some work, while
// a wrong false would leave visible ships standing still.
bool GalaxyFormationController::CanBeSeen(Vec3 position, Vec3 scale) const {
    const Ref<engine::Camera> camera = GalaxyCamera();
    if (!camera || !m_FormationData) return true;
    // The farthest slot from the middle, its ship and the way it may lag, in world units; as far beyond the screen as
    // that reaches, and a quarter of a screen more.
    if (m_ReachFor != m_FormationData) {
        m_ReachFor = m_FormationData;
        m_Reach = 0;
        for (const SerializableFormationGroupData& group : m_FormationData->m_SerializableGroupDataList)
            for (const SerializableFormationSlotData& slot : group.m_SerializableSlotDataList)
                m_Reach = std::max(m_Reach, ((group.m_GroupLocalPos + slot.m_SlotLocalPos) * 2).Length());
    }
    // The largest axis of the scale is used, with signs dropped, so that a stretched or mirrored
    // formation is not taken for smaller than it is.
    const float reach = m_Reach * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)}) + kShipReach;
    const Vec3 middle = camera->WorldToViewport(position);
    // The projection of a point behind the camera says nothing useful about where it lies on the
    // screen.
    if (middle.z <= 0) return true;
    float margin = 0;
    // Measures the reach along all three world axes, since the camera may look straight along one
    // of them, where it would shrink to almost nothing on the screen.
    for (const Vec3 side : {Vec3{reach, 0, 0}, Vec3{0, 0, reach}, Vec3{0, reach, 0}}) {
        const Vec3 edge = camera->WorldToViewport(position + side);
        margin = std::max({margin, std::abs(edge.x - middle.x), std::abs(edge.y - middle.y)});
    }
    margin += kSightSlack;
    // The viewport runs from 0 to 1. If the reach covers 0.3 of it, the margin is 0.55, and the
    // middle may lie between -0.55 and 1.55.
    return middle.x >= -margin && middle.x <= 1 + margin && middle.y >= -margin && middle.y <= 1 + margin;
}

// Starts the clock now, so time before this call is not made up in the next step. The flag is
// cleared too, or OnUpdate would replace this time with that of the previous frame.
void GalaxyFormationController::ResetTime() {
    m_CacheRealtime = m_TimeManager ? m_TimeManager->RealtimeSinceStartup : 0;
    m_StepsFromFrameBefore = false;
}

// m_CenterSpeed is the distance between the last two calls, not a speed per second: moving from
// (0, 0, 0) to (3, 0, 4) gives 5. A further call with the same position sets it to 0, which
// switches OnUpdate to its formula for a fleet at rest.
void GalaxyFormationController::SetFormationPositionAndRotation(Vec3 position, Quat rotation) {
    m_CacheTransform->SetPosition(position);
    m_CacheTransform->SetRotation(rotation);
    m_PrevCenterPos = m_CurrCenterPos;
    m_CurrCenterPos = position;
    m_CenterSpeed = Vec3::Distance(m_PrevCenterPos, m_CurrCenterPos);
}

// Runs in a fixed order: time step, sleep if empty, special models, layout, sight, ships, boxes.
// The time is taken before the early returns, so a frame that places nothing does not lengthen the
// next step.
void GalaxyFormationController::OnUpdate() {
    const double now = m_TimeManager ? m_TimeManager->RealtimeSinceStartup : 0;
    // Woken, it steps from the time that its turn in the frame before would have kept.
    if (std::exchange(m_StepsFromFrameBefore, false))
        m_CacheRealtime = m_TimeManager ? m_TimeManager->PreviousRealtime : 0;
    // Subtracted as doubles and narrowed afterwards; as floats, two large clock values would lose
    // the small difference between them.
    m_MoveDeltaTime = static_cast<float>(now - m_CacheRealtime);
    m_CacheRealtime = now;
    // With no ship nor model there is nothing to place until one is taken (TakeModel).
    if (IsFormationClear()) {
        m_SleepsClear = true;
        return SleepUntilWoken();
    }
    const Vec3 position = m_CacheTransform->Position();
    const Quat rotation = m_CacheTransform->Rotation();
    // Special models sit exactly on the fleet's middle, without the gradual closing in that ships
    // do.
    for (const Ref<GalaxyShipUnitController>& model :
         {m_DeadShip, m_TransportShip, m_DeceteShip, m_LiteModeShip, m_Monster}) {
        if (!model) continue;
        model->GetNode()->SetPosition(position);
        model->GetNode()->SetRotation(rotation);
    }
    if (m_TotalSlot == 0 || m_UnitList.empty()) return ShowAllShips();
    // Asked again on each posing, because a battle may have changed m_IsAtk since the last one and
    // with it the layout.
    if (RefreshFormationData(m_TotalSlot)) RecalculateUnitPosIndexMap();
    if (!m_FormationData) {
        engine::Log::Error("m_FormationData is null.");
        return ShowAllShips();
    }
    const Vec3 scale = m_CacheTransform->WorldScale();
    // Once the camera has moved, the models of each ship that it could not show are switched off, so that no camera
    // walks them (ShowShipsInSight).
    static const engine::PhaseWork kSight{engine::Phase::Layout, &GalaxyFormationController::ShowShipsInSight};
    // Queued before the sight test below, so that a fleet off the screen also has its models
    // switched off.
    Sighted().emplace_back(this);
    // Ships far off the screen are left where they are; coming into sight again they stand on their slots at once,
    // as they would stand after closing in on them.
    if (!CanBeSeen(position, scale)) {
        engine::FrameTally::Count("map: fleet not posed");
        m_OutOfSight = true;
        // The boxes are kept in the space of the ships' parent, so they stay right while it
        // carries the unposed ships along and need not be made again each frame.
        if (!m_Boxed) BoxShips();
        return;
    }
    const bool cameBack = std::exchange(m_OutOfSight, false);
    // The ships stand under one node, which their moves leave where it is.
    const Maybe<GalaxyShipUnitController::ParentPose> pose =
        m_UnitParent ? Maybe(GalaxyShipUnitController::PoseOf(*m_UnitParent)) : std::nullopt;
    // A copy, as a step may change the list; kept from frame to frame, so that a frame allocates nothing.
    std::vector<Ref<GalaxyShipUnitController>>& units = m_Posing;
    units.assign(m_UnitList.begin(), m_UnitList.end());
    for (const Ref<GalaxyShipUnitController>& unit : units) {
        if (!unit) continue;
        const Maybe<FormationPosIndex> index = GetUnitPosIndex(unit);
        // The rebuild returns the ships still listed in units to the pool, so the loop must end
        // here.
        if (!index) {
            GenerateFormation();
            return;
        }
        // A ship whose UnitID is 0 heads for the fleet's middle instead of its slot.
        const Vec3 offset = unit->UnitID() != 0 ? GetSlotPosByPosIndex(*index, m_FormationData) : Vec3{};
        // Scale first, then rotation, then the fleet's position. An offset of (2, 0, 4) at a scale
        // of 1.5 becomes (3, 0, 6) before it is turned.
        const Vec3 target = position + rotation * (offset * scale);
        if (cameBack) {
            unit->GetNode()->SetPosition(target);
            unit->GetNode()->SetRotation(rotation);
        }
        const float factor =
            unit->ShipSpeed() != 0 ? 1.0f / static_cast<float>(unit->ShipSpeed()) : kDefaultSpeedFactor;
        // While the fleet moves, the value rests on the distance the middle last covered and
        // leaves the frame time out: a ship speed of 250 and a middle that moved 0.5 give 500 /
        // 250 + 0.5 = 2.5. At rest it scales with the frame time and m_CorrectedSpeed.
        const float limit =
            m_CenterSpeed != 0 ? factor * kUnitMoveFactor + m_CenterSpeed : factor * m_MoveDeltaTime * m_CorrectedSpeed;
        unit->RefreshPosAndRot(m_MovingType, target, limit, rotation, pose ? &*pose : nullptr);
        unit->RefreshShipMeshRandomSmoothDamp();
    }
    // Taken after the moves, so that ShowShipsInSight judges the places of this frame.
    BoxShips();
}

// One list shared by all formations, filled by OnUpdate and emptied by ShowShipsInSight. It is
// allocated and not destroyed, so it stays usable whatever order statics are torn down in at exit.
std::vector<Ref<GalaxyFormationController>>& GalaxyFormationController::Sighted() {
    static auto& sighted = *new std::vector<Ref<GalaxyFormationController>>;
    return sighted;
}

// Notes each ship's place and reach, and one ball round them all, centred on the first ship. If
// that ship reaches 1 and another, 3 away, reaches 2, the ball's radius is 5. m_Boxed turns true
// just at the end, so giving up halfway leaves it false and the ships are shown unchecked.
void GalaxyFormationController::BoxShips() {
    m_Boxed = false;
    if (!m_UnitParent || m_UnitList.empty() || !m_UnitList.front()) return;
    m_Sights.resize(m_UnitList.size());
    m_BoxMiddle = m_UnitList.front()->GetNode()->LocalPosition();
    m_BoxReach = 0;
    m_BoxLayers = 0;
    for (size_t i = 0; i < m_UnitList.size(); ++i) {
        const Ref<GalaxyShipUnitController>& unit = m_UnitList[i];
        if (!unit) return;
        const Node& node = *unit->GetNode();
        // Places are later carried into the world by m_UnitParent's matrix, which would be wrong
        // for a ship under another node.
        if (node.Parent().Get() != m_UnitParent.Get()) return;
        m_Sights[i] = {.place = node.LocalPosition(), .reach = unit->Reach(), .shown = unit->ModelsShown()};
        m_BoxReach = std::max(m_BoxReach, Vec3::Distance(m_Sights[i].place, m_BoxMiddle) + m_Sights[i].reach);
        m_BoxLayers |= unit->ModelLayers();
    }
    m_Boxed = true;
}

namespace {

/// A cube round a ball, grown against rounding.
engine::Bounds CubeRound(Vec3 middle, float radius) {
    // Doubled because the bounds take the full width: a radius of 10 gives (10.01 + 0.001) * 2 =
    // 20.022. The added constant keeps a ball of radius 0 from becoming an empty box.
    const float side = (radius * (1 + kBoxSlack) + kBoxSlack) * 2;
    return {middle, Vec3(side, side, side)};
}

}  // namespace

// Handles the queued formations together, so the camera's view and the layers of the others are
// fetched once. Without a running map camera the view is null and every queued formation shows all
// its ships.
void GalaxyFormationController::ShowShipsInSight() {
    std::vector<Ref<GalaxyFormationController>>& sighted = Sighted();
    if (sighted.empty()) return;
    const Ref<engine::Camera> camera = GalaxyCamera();
    // The layers that cameras other than the map's draw, which might show a ship that the map's does not.
    uint32_t others = 0;
    // Whether these cameras run is not tested here; counting one too many can at worst leave more
    // ships shown.
    for (const Ref<engine::Camera>& other : engine::Camera::All()) {
        if (other && other != camera) others |= other->layerMask;
    }
    const Maybe<engine::Viewpoint> view = camera && camera->IsRunning() ? Maybe(camera->View()) : std::nullopt;
    for (const Ref<GalaxyFormationController>& formation : sighted) {
        if (formation) formation->ShowShipsSeenFrom(view ? &*view : nullptr, others);
    }
    // Each formation queues itself again in its next OnUpdate; without this the list would grow
    // every frame.
    sighted.clear();
}

// Hides a ship just when its box is current and the map's camera is the sole one drawing its
// layers. The size test guards the loop, which uses one index for both m_Sights and m_UnitList.
void GalaxyFormationController::ShowShipsSeenFrom(const engine::Viewpoint* view, uint32_t otherLayers) {
    if (!view || !m_Boxed || !m_UnitParent || m_Sights.size() != m_UnitList.size() ||
        (m_BoxLayers & otherLayers) != 0) {
        return ShowAllShips();
    }
    // Every box of a ship's models lies in a ball round the ship's place, which its parent's world stretches by no
    // more than it stretches any length; what the camera sees of none of them it would not draw.
    const engine::Mat4 world = m_UnitParent->LocalToWorld();
    const float stretch = world.MostStretch() * (1 + kBoxSlack);
    // One test for the whole fleet comes first; if it fails, seen is false for each ship without a
    // test of its own.
    const bool fleetSeen = view->Sees(CubeRound(world.TransformPoint(m_BoxMiddle), stretch * m_BoxReach));
    for (size_t i = 0; i < m_Sights.size(); ++i) {
        ShipSight& sight = m_Sights[i];
        const bool seen = fleetSeen && view->Sees(CubeRound(world.TransformPoint(sight.place), stretch * sight.reach));
        // Models are switched just on a change, so a fleet that stays in or out of sight costs no
        // calls.
        if (seen == sight.shown) continue;
        sight.shown = seen;
        if (m_UnitList[i]) m_UnitList[i]->ShowModels(seen);
    }
}

// Must name every field that can hold a model. OnUpdate goes to sleep on a true result, so one
// left out would stand still on the map.
bool GalaxyFormationController::IsFormationClear() const {
    return m_UnitList.empty() && !m_DeadShip && !m_TransportShip && !m_DeceteShip && !m_LiteModeShip && !m_Monster;
}

// Readies the controller for another march: models go back, effects stop, and with m_IsAtk off the
// next fleet starts in a move layout. Clearing m_MonsterAlreadyDead lets a later monster appear.
void GalaxyFormationController::OnRecovery() {
    for (const Ref<GalaxyShipUnitController>& unit : std::exchange(m_UnitList, {})) {
        if (unit) unit->RecoveryObject();
    }
    m_Boxed = false;
    for (Ref<GalaxyShipUnitController>* model :
         {&m_DeadShip, &m_TransportShip, &m_DeceteShip, &m_LiteModeShip, &m_Monster}) {
        RecoverModel(*model);
    }
    StopGameEffect();
    m_IsRecovered = true;
    m_MonsterAlreadyDead = false;
}

// Battle.

namespace {

Ref<GalaxyUSEMonsterController> MonsterOf(const Ref<GalaxyShipUnitController>& model) {
    return model ? model->GetNode()->FindInChildren<GalaxyUSEMonsterController>() : nullptr;
}

}  // namespace

// The monster's attack plays in lite mode too, while the attack layout and the effects do not.
// m_IsAtk is set before the lookups, so the fleet takes its attack formation even when no effect
// can be found.
void GalaxyFormationController::PlayNormalAtkEffect(const Maybe<MarchObjectData>& record, Vec3 targetPos) {
    if (IsMonsterMarch()) {
        if (const Ref<GalaxyUSEMonsterController> monster = MonsterOf(m_Monster)) monster->Attack();
    }
    if (LiteModeManager::IsLiteModeActive()) return;
    m_IsAtk = true;
    if (!m_GameEffectUnit) return;
    if (!record) {
        engine::Log::Error("marchObjectData is null.");
        return;
    }
    // The effect hangs on a galaxy object: monsters, pirates and cores use their own id, player
    // troops share one fixed object, and other types keep 0.
    int objectID = 0;
    const int type = record->obj_type;
    if (type == ObjectType::BARBARIAN || type == ObjectType::USE_MONSTER || type == ObjectType::CORE) {
        objectID = static_cast<int32_t>(record->owner_id);
    } else if (type == ObjectType::TROOP) {
        objectID = PLAYER_TROOP_EFFECT_OBJECT_ID;
    }
    const Maybe<ObjectData> object = SysPluginGalaxy::GetObjectData(objectID);
    if (!object) {
        engine::Log::Error("objData is null.");
        return;
    }
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(object->m_Variable[9]);
    if (!effect) {
        engine::Log::Error("{} : effectData is null.", object->m_Variable[9]);
        return;
    }
    GalaxyFormationEffectManager& budget = GalaxyFormationEffectManager::Instance();
    // Attack and hit effects have separate limits, so with the hits used up the attack may still
    // play, and the other way round.
    if (!budget.IsAttackEffectReachMaximum()) m_GameEffectUnit->PlayNormalAtk(effect->m_MainEffectName.view());
    if (budget.IsHitEffectReachMaximum()) return;
    if (type == ObjectType::USE_MONSTER)
        m_GameEffectUnit->PlayTargetNormalHit(targetPos, effect->m_HitedEffectName.view());
    m_GameEffectUnit->PlaySelfNormalHit(m_CacheTransform->Position(), SELF_HIT_EFFECT);
}

void GalaxyFormationController::PlaySkillAtkEffect(uint32_t skillID, Vec3 targetPos) {
    if (IsMonsterMarch()) {
        if (const Ref<GalaxyUSEMonsterController> monster = MonsterOf(m_Monster)) monster->Attack();
    }
    if (LiteModeManager::IsLiteModeActive() || !m_GameEffectUnit) return;
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(static_cast<int>(skillID));
    if (!skill) {
        engine::Log::Error("{} : skillData is null.", skillID);
        return;
    }
    PlayCastEffect(skill->m_NewEffectID, targetPos);
}

// Unlike a skill, a buff does not make the monster play its attack.
void GalaxyFormationController::PlayBuffEffect(uint32_t buffID, Vec3 targetPos) {
    if (LiteModeManager::IsLiteModeActive() || !m_GameEffectUnit) return;
    const Maybe<BuffData> buff = SysPluginBuff::FuncGameData_GetBuffData(static_cast<int>(buffID));
    if (!buff) {
        engine::Log::Error("{} : buffData is null.", buffID);
        return;
    }
    PlayCastEffect(buff->m_NewEffectID, targetPos);
}

// Expects m_GameEffectUnit to be set, which both callers check first. One test of the limit covers
// the pair, so the cast at the fleet and the hit at the target play together or not at all.
void GalaxyFormationController::PlayCastEffect(int effectID, Vec3 targetPos) {
    const Maybe<NewEffect> effect = SysPluginData::GetNewEffect(effectID);
    if (!effect) {
        engine::Log::Error("{} : effectData is null.", effectID);
        return;
    }
    if (GalaxyFormationEffectManager::Instance().IsMainEffectReachMaximum()) return;
    m_GameEffectUnit->PlaySkill(m_CacheTransform->Position(), effect->m_MainEffectName.view());
    GalaxyBattleSoundManager::PlayBattleSkillSound(effect->m_MainEffectSound.str());
    m_GameEffectUnit->PlaySkill(targetPos, effect->m_HitedEffectName.view());
    GalaxyBattleSoundManager::PlayBattleSkillSound(effect->m_HitedEffectSound.str());
}

// Turning m_IsAtk off brings back the move layout the next time OnUpdate poses the ships.
void GalaxyFormationController::StopGameEffect() {
    m_IsAtk = false;
    if (IsMonsterMarch()) {
        if (const Ref<GalaxyUSEMonsterController> monster = MonsterOf(m_Monster)) monster->Idle();
    }
    if (m_GameEffectUnit) m_GameEffectUnit->StopGameEffect();
}

namespace {

/// Waits the skill's delay, then jolts every ship of the formation.
Task JoltAfter(Ref<GalaxyFormationController> formation, float delay) {
    co_await Wait::Seconds(delay);
    // Tested after the wait, during which the formation may have gone. The ship list is read just
    // then as well, so ships lost in the meantime are not jolted.
    if (!formation) co_return;
    for (const Ref<GalaxyShipUnitController>& unit : formation->GetUnitList()) {
        if (unit) unit->AddHitForce(formation->GetNode());
    }
}

}  // namespace

void GalaxyFormationController::AddHitForceBySkill(uint32_t skillID) {
    const Maybe<SkillData> skill = SysPluginData::GetSkillData(static_cast<int>(skillID));
    if (!skill) {
        engine::Log::Error("{} : skillData is null.", skillID);
        return;
    }
    // A delay of -1 marks a skill without a jolt. Returning here leaves a jolt from an earlier
    // skill waiting.
    if (skill->m_HitForceDelay == -1) return;
    // Drops a jolt still waiting, so two skills in quick succession give one jolt, timed by the
    // later one.
    m_SkillHitForceSequence.Stop();
    m_SkillHitForceSequence = Start(JoltAfter(this, skill->m_HitForceDelay));
}

// Jolts the ships within kLossJoltReach of the lost one, counting a distance of exactly 1. It
// needs the lost ship's node still in place, so UpdateFormation calls it before RemoveUnit.
void GalaxyFormationController::AddHitForceByDead(Ref<GalaxyShipUnitController> deadUnitCtrl) {
    if (!deadUnitCtrl) return;
    const Vec3 at = deadUnitCtrl->GetNode()->Position();
    for (const Ref<GalaxyShipUnitController>& unit : m_UnitList) {
        if (unit && Vec3::Distance(unit->GetNode()->Position(), at) <= kLossJoltReach) {
            unit->AddHitForce(deadUnitCtrl->GetNode());
        }
    }
}

REGISTER_COMPONENT(GalaxyFormationController);
