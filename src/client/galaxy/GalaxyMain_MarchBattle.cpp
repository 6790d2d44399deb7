// The scene's answers about shown marches: whether each is in battle and against what, the battles on screen for the
// battle sound, and where along its path a march is at a given time.

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <utility>

#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyBattleManager.h"
#include "client/galaxy/creator/GalaxyMapObjectCreater.h"
#include "client/galaxy/marches/GalaxyMarchController.h"
#include "client/galaxy/objects/GalaxyUnitBeh.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "core_api/enums/FreeGoState.h"
#include "core_api/enums/ObjectType.h"

namespace {

constexpr float kInScreenBattleMargin = 0.2f;
// Every TROOP march that is added brings this one id, so however many are fighting on screen the
// list gains at most one row for them.
constexpr int kPlayerTroopObject = 6008;

}  // namespace

// Gives 0 both for a march without an entry and for one recorded without a target.
int64_t GalaxyMain::GetMarchBattleTargetID(int64_t marchID) {
    const auto found = m_MarchBattleTargetMap.find(marchID);
    return found == m_MarchBattleTargetMap.end() ? 0 : found->second;
}

// The passes can't be merged: pass 2 sets the flag on other marches' views, and a clear that came
// later in the same loop would wipe it out again.
void GalaxyMain::UpdateMarchBattleState() {
    if (TutorialFlowMgr::Instance().IsInStartTutorial() || !m_MapObjCreater) return;
    GalaxyMapObjectCreater& creator = *m_MapObjCreater;
    const std::vector<int64_t> marchIDs = creator.GetMarchObjectIdList();
    const auto inBattle = [](const MarchObjectData& m) { return IsNoMoveBattle(m.free_go_state, m.report_id); };

    // Pass 1: fresh records, the flags cleared, and the targets of marches fighting in place.
    std::vector<std::pair<Ref<GalaxyMarchController>, MarchObjectData>> marches;
    for (const int64_t id : marchIDs) {
        const Ref<GalaxyMarchController> view = creator.GetMarchObject(id);
        const Maybe<MarchObjectData> fresh = SysPluginGalaxy::GetMarchObjectData(id);
        creator.GetMarchObjectDataDict()[id] = fresh;
        if (!fresh || !view) continue;
        m_MarchBattleOldFlagMap[id] = view->IsBattle();
        view->SetIsBattle(false);
        const int64_t target = fresh->target_obj_id;
        const bool held = creator.HasMarchObject(target) || creator.HasMapObject(target);
        m_MarchBattleTargetMap[id] = inBattle(*fresh) && held ? target : 0;
        marches.emplace_back(view, *fresh);
    }
    // Pass 2: the fighters, and the marches they fight.
    for (const auto& [view, m] : marches) {
        if (inBattle(m)) view->SetIsBattle(true);
        if (m.target_obj_id <= 0) continue;
        const Ref<GalaxyMarchController> target = creator.GetMarchObject(m.target_obj_id);
        if (!target) continue;
        const Maybe<MarchObjectData> targetData = creator.GetMarchObjectData(m.target_obj_id);
        if (!targetData) continue;
        // A target fighting in place is flagged whether or not this march fights. A camp needs an
        // attacker that fights, and keeps the first one found: if marches 5 and 6 both fight camp
        // 9, which has no target yet, 5 is stored for 9, and 6 then finds a target other than 0
        // and leaves it.
        if (IsNoMoveBattle(targetData->free_go_state)) {
            target->SetIsBattle(true);
        } else if (view->IsBattle() && targetData->free_go_state == FreeGoState::IN_CAMP &&
                   GetMarchBattleTargetID(m.target_obj_id) == 0) {
            target->SetIsBattle(true);
            m_MarchBattleTargetMap[m.target_obj_id] = m.ID;
        }
    }
    // Pass 3: camps that nobody fights any more, marches that fight on the way, and refreshes of what changed. How
    // often each march is named as a target is counted, and kept as the targets change.
    std::unordered_map<int64_t, int> named;
    for (const auto& [id, target] : m_MarchBattleTargetMap) ++named[target];
    // Moves one count from the old target to the new one. A march that goes from target 3 to 4
    // lowers named[3] and raises named[4], so later camps in the loop see current numbers.
    const auto setTarget = [&](int64_t id, int64_t target) {
        const auto [entry, added] = m_MarchBattleTargetMap.try_emplace(id, target);
        if (!added) --named[std::exchange(entry->second, target)];
        ++named[target];
    };
    for (const auto& [view, m] : marches) {
        if (m.free_go_state == FreeGoState::IN_CAMP) {
            // Only the stored target is dropped here; the battle flag from the earlier passes
            // stays as it is.
            const auto count = named.find(m.ID);
            if (count == named.end() || count->second == 0) setTarget(m.ID, 0);
        }
        if (m.free_go_state == FreeGoState::GO_BARBARIAN || m.free_go_state == FreeGoState::GO_PLAYER ||
            m.free_go_state == FreeGoState::GO_BARBARIAN_CHASE) {
            // On the way the battle manager decides, over whatever the earlier passes flagged. The
            // else branch needs no new target, since pass 1 stored 0 for these states.
            const int64_t target = GalaxyBattleManager::Instance().GetGalaxyBattleTarget(m.ID);
            if (target != 0 && creator.HasMarchObject(target)) {
                view->SetIsBattle(true);
                setTarget(m.ID, target);
            } else {
                view->SetIsBattle(false);
            }
        }
        const bool flagChanged = view->IsBattle() != m_MarchBattleOldFlagMap[m.ID];
        const bool targetChanged = view->IsBattle() && m.target_obj_id != GetMarchBattleTargetID(m.ID);
        const bool reportChanged = m.report_id != view->GetMarchObjectData().report_id;
        if (flagChanged || targetChanged || reportChanged) creator.RefreshMarchObject(m, false);
    }
}

// The result refers to a member that each call clears and refills, so a caller that wants to keep
// the rows must copy them. Rows are unique by m_ID, and ids without a row are dropped.
const std::vector<ObjectData>& GalaxyMain::GetInScreenBattleObjDataList() {
    m_CurrInScreenBattleObjDataList.clear();
    if (!m_MapObjCreater) return m_CurrInScreenBattleObjDataList;
    const auto add = [this](int dataID) {
        const Maybe<ObjectData> row = SysPluginGalaxy::GetObjectData(dataID);
        if (!row) return;
        const bool known = std::ranges::any_of(m_CurrInScreenBattleObjDataList,
                                               [&](const ObjectData& listed) { return listed.m_ID == row->m_ID; });
        if (!known) m_CurrInScreenBattleObjDataList.push_back(*row);
    };
    for (const auto& [id, view] : m_MapObjCreater->GetMarchObjectDict()) {
        if (!view || !view->IsBattle() || !CheckPosShowInScreen(view->GetMarchPosition(), kInScreenBattleMargin))
            continue;
        const MarchObjectData& m = view->GetMarchObjectData();
        // For these kinds owner_id is used as the id of an object row; the remaining kinds, apart
        // from TROOP, add nothing.
        if (m.obj_type == ObjectType::BARBARIAN || m.obj_type == ObjectType::USE_MONSTER ||
            m.obj_type == ObjectType::CORE) {
            add(static_cast<int>(m.owner_id));
        } else if (m.obj_type == ObjectType::TROOP) {
            add(kPlayerTroopObject);
        }
    }
    for (const auto& [key, view] : m_MapObjCreater->GetMapObjectDict()) {
        if (!view || !GalaxyBattleManager::Instance().IsAtk(key)) continue;
        if (!CheckPosShowInScreen(view->GetNode()->Position(), kInScreenBattleMargin)) continue;
        if (const Maybe<MapPlayerData>& player = view->PlayerData()) {
            add(player->space_base_lv);
        } else if (const Maybe<::MapObjectData>& object = view->BuildingData()) {
            add(static_cast<int>(object->id));
        }
    }
    return m_CurrInScreenBattleObjDataList;
}

// Yields at least two nodes. The stored path is used when it has a middle point and distinct ends,
// and its ends are then replaced with the record's coordinates; otherwise the march runs straight
// from start to goal.
std::vector<Vec2> GalaxyMain::GetMarchNodePosArray(const MarchObjectData& m) {
    if (m_UsingMarchPath) {
        std::vector<Vec2> points = SysPluginGalaxy::GetMarchPathPoint(m.ID);
        if (points.size() > 2 && points.front() != points.back()) {
            points.front() = {m.from_x, m.from_y};
            points.back() = {m.to_x, m.to_y};
            return points;
        }
    }
    return {{m.from_x, m.from_y}, {m.to_x, m.to_y}};
}

// Shares totalTime out by length, with one entry for each node and 0 for the first. Nodes (0,0),
// (3,0), (3,1) with a total of 40 have distances 3 and 1, which gives times 0, 30 and 40.
std::vector<float> GalaxyMain::CalculateAllArrivalTimeByNode(float totalTime, const std::vector<Vec2>& nodes) {
    std::vector<float> times(nodes.size(), 0.0f);
    std::vector<float> distances;
    for (size_t k = 1; k < nodes.size(); ++k) distances.push_back(Vec2::Distance(nodes[k - 1], nodes[k]));
    const float sum = std::accumulate(distances.begin(), distances.end(), 0.0f);
    // Nodes that all coincide leave every time at 0 rather than dividing by a length of 0.
    if (distances.empty() || (distances.size() == 1 && distances[0] <= 0) || sum <= 0) return times;
    for (size_t k = 1; k < nodes.size(); ++k) times[k] = times[k - 1] + distances[k - 1] / sum * totalTime;
    return times;
}

std::vector<Vec3> GalaxyMain::CalculateMarchNodePosArray(int mapID, const std::vector<Vec2>& nodes) {
    std::vector<Vec3> world;
    world.reserve(nodes.size());
    for (const Vec2& node : nodes) world.push_back(CoordToPos(mapID, node.x, node.y));
    return world;
}

// Finds the node the march is heading for, the first one reached later than elapsed. With times 0,
// 30, 40, an elapsed of 10 gives 1, 30 gives 2 because the test is strict, and 50 gives the last
// index, 2.
int GalaxyMain::GetNowIndexByArrivalTime(float elapsed, const std::vector<float>& arrivalTimes) {
    if (arrivalTimes.empty()) return -1;
    for (size_t i = 0; i < arrivalTimes.size(); ++i) {
        if (arrivalTimes[i] > elapsed) return static_cast<int>(i);
    }
    return static_cast<int>(arrivalTimes.size()) - 1;
}

// Expects times and world to match by index. With times 0, 30, 40 and an elapsed of 35, the march
// is halfway from node 1 to node 2.
Vec3 GalaxyMain::CalculateFormationPosition(const std::vector<float>& times, const std::vector<Vec3>& world,
                                            float elapsed) {
    if (world.empty() || times.empty()) return {};
    const size_t last = std::min(times.size(), world.size()) - 1;
    // A path that ends where it began, or one without duration, puts the march on its last node.
    if (world.front() == world.back() || times.back() <= 0) return world.at(last);
    const int i = GetNowIndexByArrivalTime(elapsed, times);
    if (i < 0 || static_cast<size_t>(i) > last) return world.at(last);
    const size_t to = static_cast<size_t>(i);
    // Index 0 comes up when elapsed lies before the first time; both ends are then node 0 and t
    // becomes 1, so the march waits at the start.
    const size_t from = to == 0 ? 0 : to - 1;
    const float span = times[to] - times[from];
    // Two nodes reached at the same moment have no way between them.
    const float t = span > 0 ? std::clamp((elapsed - times[from]) / span, 0.0f, 1.0f) : 1.0f;
    return Vec3::Lerp(world[from], world[to], t);
}
