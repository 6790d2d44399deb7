/*
 * Turns a march's ship ids and counts into a small crowd of pooled ship pictures, and thins that
 * crowd as ships are lost. The counts are sorted into four size groups, each group's total decides
 * how many pictures it shows, and the pictures are shared out among its ship ids.
 * GenerateFormation builds the crowd from the stored march and notes the picture count of each
 * group; UpdateFormation compares newer counts with that note, so it has nothing to take away
 * before a generation. A picture sits in the formation list and, if it has a point, in the point
 * map, and must leave both together.
 */
#include "client/tools/galaxy/TestGalaxyFormationController.h"

#include <algorithm>
#include <charconv>

#include "client/content/pooling/ObjectPoolManager.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/TimeManager.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyGameEffectBase.h"
#include "client/galaxy/battle/GalaxyGameEffectUnit.h"
#include "client/galaxy/marches/GalaxyFormationPointInfo.h"
#include "client/tools/galaxy/GalaxySpriteUnitController.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(TestGalaxyFormationController);

using Formation = TestGalaxyFormationController;

namespace {

// The wreck is shown without a ship row, so its scale is fixed here instead of coming from
// m_PrefabHighSize.
constexpr float kWreckScale = 0.4f;

// Null when there is no main camera.
Ref<Node> MainCameraNode() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    return camera ? camera->GetNode() : nullptr;
}

Ref<ObjectPoolManager> Pool() {
    return ObjectPoolManager::Instance();
}

}  // namespace

// Each step holds the largest ship count, inclusive, that still gives its number of pictures, and
// the first step that fits wins. 50 ships give 1 picture and 51 give 2; 300 ships give 5 in group
// S but 3 in the other groups. More than 450 ships fit no step and keep the 9.
int Formation::GetSlotCountByGroupArmor(int ships, Group group) {
    constexpr std::pair<int, int> kSteps[] = {{0, 0},   {50, 1},  {100, 2}, {150, 3}, {200, 4},
                                              {300, 5}, {350, 6}, {400, 7}, {450, 8}};
    int pictures = 9;
    for (const auto& [most, count] : kSteps) {
        if (ships <= most) {
            pictures = count;
            break;
        }
    }
    return group == S ? pictures : std::min(pictures, 3);
}

// kGroups stands for "no group", both for a missing row and for a ship type outside 1 to 4. It is
// one past the last valid index, so a caller must test for it before indexing an array.
Formation::Group Formation::GroupOf(int shipDataID) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipDataID);
    return row && row->m_ShipType >= 1 && row->m_ShipType <= 4 ? static_cast<Group>(row->m_ShipType - 1) : kGroups;
}

// The shorter of the two spans sets the end, and id 0 counts as an empty slot. An id that appears
// twice keeps two entries, while the group's total takes in both.
Formation::Composition Formation::Count(std::span<const uint16_t> ids, std::span<const int> counts) {
    Composition composition;
    for (std::size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
        if (ids[i] == 0) continue;
        const Group group = GroupOf(ids[i]);
        if (group == kGroups) continue;
        composition.totals.at(group) += counts[i];
        composition.entries.at(group).emplace_back(ids[i], counts[i]);
    }
    // The order is used from both ends: PicturesOf serves the front entries first, UpdateFormation
    // spends entries from the back. Equal counts keep the order of the march.
    for (auto& entries : composition.entries)
        std::ranges::stable_sort(entries, std::greater{}, &std::pair<int, int>::second);
    return composition;
}

// With 120 and 80 ships and 4 pictures the shares are 2.4 and 1.6, so the result holds 2 and 1
// ids, 3 in all. Rounding down can thus return fewer ids than pictures, and a small entry may get
// none.
std::vector<int> Formation::PicturesOf(const std::vector<std::pair<int, int>>& entries, int total, int pictures) {
    std::vector<int> ids;
    // Keeps the share below from dividing by zero.
    if (total <= 0) return ids;
    for (const auto& [id, count] : entries) {
        const int share =
            static_cast<int>(static_cast<float>(count) / static_cast<float>(total) * static_cast<float>(pictures));
        for (int k = 0; k < share && static_cast<int>(ids.size()) < pictures; ++k) ids.push_back(id);
        if (static_cast<int>(ids.size()) >= pictures) break;
    }
    return ids;
}

// Relies on the order of PointIndex, where the points of one kind follow each other. Group S goes
// round its three columns before it starts the next row: k = 0, 1, 2 give S_C_1, S_L_1, S_R_1, and
// k = 4 gives S_L_2. k must stay below 9 for S and below 3 for the others, which the limits in
// GetSlotCountByGroupArmor ensure.
Formation::PointIndex Formation::PointOf(Group group, int k) {
    switch (group) {
        case S: {
            const int column = k % 3 == 0 ? S_C_1 : k % 3 == 1 ? S_L_1 : S_R_1;
            return static_cast<PointIndex>(column + k / 3);
        }
        case M: return static_cast<PointIndex>(M_1 + k);
        case L: return static_cast<PointIndex>(L_1 + k);
        default: return static_cast<PointIndex>(XL_1 + k);
    }
}

// XL_1 and S_R_3 are the first and last enumerators, so an index outside the enum gives a default
// position instead of reaching GetPoint.
Vec3 Formation::GetPointPosByPointIndex(int pointIndex, const GalaxyFormationPointInfo& pointInfo) {
    return pointIndex >= XL_1 && pointIndex <= S_R_3 ? pointInfo.GetPoint(pointIndex) : Vec3();
}

void Formation::SetUp() {
    m_FormationList.clear();
    m_FormationPointIndexMap.clear();
}

// The speed is the distance between the last two positions set, not divided by time, so it depends
// on how often this is called. The old centre has to be saved before the new one overwrites it.
void Formation::SetFormationPositionAndRotation(Vec3 position, Quat rotation) {
    GetNode()->SetPosition(position);
    GetNode()->SetRotation(rotation);
    m_PrevCenterPos = m_CurrCenterPos;
    m_CurrCenterPos = position;
    m_CenterSpeed = Vec3::Distance(m_PrevCenterPos, m_CurrCenterPos);
}

void Formation::GenerateFormation() {
    m_IsDead = false;
    if (const Ref<Node> effect = Pool()->GetSceneNodeFromPool(GAME_EFFECT_UNIT_PATH, GetNode(), true)) {
        m_GameEffectUnit = effect->GetComponent<GalaxyGameEffectUnit>();
        if (m_GameEffectUnit) {
            m_GameEffectUnit->SetTargetPos(m_MoveTowardsPos);
            if (const Ref<Node> camera = MainCameraNode()) m_GameEffectUnit->SetCameraTransform(camera);
            m_GameEffectUnit->SetUp();
        }
    }
    // Walks over a copy, because Recover erases from m_FormationList.
    for (const Ref<GalaxySpriteUnitController>& picture : std::vector(m_FormationList)) Recover(picture);
    m_FormationList.clear();
    m_FormationPointIndexMap.clear();
    const Composition composition = Count(m_MarchObjectData.ship_data_id_array, m_MarchObjectData.ship_num_array);
    for (int group = S; group < kGroups; ++group) {
        const int pictures = GetSlotCountByGroupArmor(composition.totals.at(group), static_cast<Group>(group));
        // Notes the planned count, not the number of pictures made. UpdateFormation gets its side
        // from the same function, so the two can be compared even when rounding or a missing ship
        // row left fewer pictures.
        m_PrevShipTypeSlotCount.at(group) = pictures;
        const std::vector<int> ids = PicturesOf(composition.entries.at(group), composition.totals.at(group), pictures);
        for (int k = 0; k < static_cast<int>(ids.size()); ++k) {
            const Ref<GalaxySpriteUnitController> picture = GenerateUnit(ids.at(static_cast<std::size_t>(k)));
            // The point follows k and not the number of successes, so a ship that could not be
            // made leaves its point empty and the others keep theirs.
            if (picture) m_FormationPointIndexMap.emplace_back(picture, PointOf(static_cast<Group>(group), k));
        }
    }
}

// Returns null without a parent, a ship row, a pooled node or its controller. The picture joins
// m_FormationList here, but giving it a formation point is left to the caller.
Ref<GalaxySpriteUnitController> Formation::GenerateUnit(int shipDataID) {
    if (!m_UnitParent) return nullptr;
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(shipDataID);
    if (!row) return nullptr;
    const Ref<Node> node = Pool()->GetSceneNodeFromPool(UNIT_PATH, m_UnitParent, true);
    const Ref<GalaxySpriteUnitController> picture = node ? node->GetComponent<GalaxySpriteUnitController>() : nullptr;
    if (!picture) return nullptr;
    node->SetPosition(GetNode()->Position());
    picture->SetUp();
    picture->SetShipDataID(shipDataID);
    const std::string_view number = row->m_PrefabResPathHigh.view();
    int set = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), set);
    // The text must be a number from start to end; an empty text or one such as "12a" sets no
    // picture set.
    if (error == std::errc() && end == number.data() + number.size()) picture->SetUnitID(set);
    picture->SetShipSpeed(row->m_MapMoveSpeed);
    picture->SetRootTransform(GetNode());
    node->SetLocalScale(Vec3::One() * (row->m_PrefabHighSize / 100));
    m_FormationList.push_back(picture);
    return picture;
}

// XL_1 is also the answer for a picture without a point, such as the wreck, so it does not prove
// that the picture stands there.
Formation::PointIndex Formation::PointOfPicture(const Ref<GalaxySpriteUnitController>& picture) const {
    for (const auto& [held, point] : m_FormationPointIndexMap)
        if (held == picture) return point;
    return XL_1;
}

// Reads the ship id and the position from the picture, so it has to run before Recover gives the
// picture back. Ship types 3 and 4 get EXPLOSION_02; types 1 and 2, and a ship without a row, get
// EXPLOSION_01.
void Formation::PlayExplosionAt(const Ref<GalaxySpriteUnitController>& picture) {
    const Maybe<NewShipData> row = SysPluginData::GetNewShipData(picture->ShipDataID());
    const char* path = row && row->m_ShipType > 2 ? EXPLOSION_02 : EXPLOSION_01;
    const Ref<Node> explosion = Pool()->GetSceneNodeFromPool(path, m_UnitParent);
    if (!explosion) return;
    const Vec3 at = picture->GetNode()->Position();
    explosion->SetPosition(at);
    if (const Ref<GalaxyGameEffectBase> effect = explosion->GetComponent<GalaxyGameEffectBase>()) {
        effect->SetUp();
        effect->Set(at, MainCameraNode(), nullptr, nullptr, 0);
    }
}

// Pass a Ref of your own, never one that lives in either list: the erasures would move or destroy
// it before the last line uses it.
void Formation::Recover(const Ref<GalaxySpriteUnitController>& picture) {
    std::erase_if(m_FormationPointIndexMap, [&](const auto& entry) { return entry.first == picture; });
    std::erase(m_FormationList, picture);
    if (picture) picture->RecoveryObject();
}

void Formation::UpdateFormation(std::span<const uint16_t> shipDataIDs, std::span<const int> shipNums) {
    Composition composition = Count(shipDataIDs, shipNums);
    for (int group = S; group < kGroups; ++group)
        m_CurrShipTypeSlotCount.at(group) =
            GetSlotCountByGroupArmor(composition.totals.at(group), static_cast<Group>(group));
    // The search runs on a copy from which each hit is erased, so no picture is found twice while
    // Recover shrinks the real list.
    std::vector<Ref<GalaxySpriteUnitController>> pictures = m_FormationList;
    for (int group = S; group < kGroups; ++group) {
        auto& entries = composition.entries.at(group);
        for (int lost = m_PrevShipTypeSlotCount.at(group) - m_CurrShipTypeSlotCount.at(group); lost > 0; --lost) {
            const int id = entries.empty() ? 0 : entries.back().first;
            if (!entries.empty()) entries.pop_back();
            const auto found = std::ranges::find_if(
                pictures, [id](const auto& picture) { return picture && picture->ShipDataID() == id; });
            if (found == pictures.end()) continue;
            const Ref<GalaxySpriteUnitController> picture = *found;
            pictures.erase(found);
            PlayExplosionAt(picture);
            Recover(picture);
        }
    }
    // Makes the new counts the base of the next comparison, also for a group that grew.
    m_PrevShipTypeSlotCount = m_CurrShipTypeSlotCount;
}

void Formation::ShowDeadShip() {
    m_IsDead = true;
    // Recover drops every equal entry, so several null ones go in one turn; the test for an empty
    // list keeps back() valid then.
    for (std::size_t count = m_FormationList.size(); count > 0 && !m_FormationList.empty(); --count) {
        const Ref<GalaxySpriteUnitController> picture = m_FormationList.back();
        if (picture) PlayExplosionAt(picture);
        Recover(picture);
    }
    if (!m_UnitParent) return;
    const Ref<Node> node = Pool()->GetSceneNodeFromPool(UNIT_PATH, m_UnitParent, true);
    const Ref<GalaxySpriteUnitController> wreck = node ? node->GetComponent<GalaxySpriteUnitController>() : nullptr;
    if (!wreck) return;
    node->SetPosition(GetNode()->Position());
    node->SetLocalScale(Vec3::One() * kWreckScale);
    wreck->SetUp();
    wreck->SetUnitID(0);
    wreck->SetShipSpeed(0);
    wreck->SetRootTransform(GetNode());
    // Being in the list, the wreck is given back by the next GenerateFormation or OnRecovery, and
    // IsFormationClear stays false while it is shown.
    m_FormationList.push_back(wreck);
}

// Only moves the target of the effect unit that GenerateFormation fetched; without one nothing
// happens.
void Formation::PlaySkillAtkEffect(Vec3 targetPos) {
    if (m_GameEffectUnit) m_GameEffectUnit->SetTargetPos(targetPos);
}

// Acts only after PlayNormalAtkEffect has set the flag, and clears it first, so a second call does
// nothing.
void Formation::StopGameEffect() {
    if (!m_IsAtk) return;
    m_IsAtk = false;
    if (!m_GameEffectUnit) return;
    m_GameEffectUnit->StopGameEffect();
    if (GalaxyMain::instance) GalaxyMain::instance->HideBattleInfo(m_MarchObjectData.ID);
}

void Formation::OnRecovery() {
    for (const Ref<GalaxySpriteUnitController>& picture : std::vector(m_FormationList))
        if (picture) picture->RecoveryObject();
    m_FormationList.clear();
    m_FormationPointIndexMap.clear();
    if (m_GameEffectUnit) m_GameEffectUnit->StopGameEffect();
}

// m_CacheRealtime starts at 0, so without this call the first OnUpdate would take the whole clock
// reading as its time step.
void Formation::ResetTime() {
    m_CacheRealtime = engine::Time::Real();
}

void Formation::OnUpdate() {
    const double now = engine::Time::Real();
    m_MoveDeltaTime = static_cast<float>(now - m_CacheRealtime);
    m_CacheRealtime = now;
}
