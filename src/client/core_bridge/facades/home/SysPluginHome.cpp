/*
 * Looks up building rows in the core and judges whether a building can be raised. CheckBuildState
 * is the common test, used for a building type and, through CandidateAt, for the single positions
 * that FindBuildingUpgradeByMinLevel tries. That search needs the placeOfPosition hook to be
 * filled first. The object itself keeps only callbacks; levels, slots and costs are read afresh on
 * each call.
 */
#include "client/core_bridge/facades/home/SysPluginHome.h"

#include <limits>

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/system/LinkSystem.h"
#include "core_api/enums/BuildType.h"

REGISTER_FACADE(SysPluginHome, Home);

namespace {

template <class Row>
Maybe<Row> CopyOrLog(const Row* row, const std::string& complaint) {
    if (!row) Debuger::Log(complaint);
    return CopyRecord(row);
}

/// A building that could be worked on, and its level; 0 for one to be raised on an empty position.
struct Candidate {
    // The current level's row for a standing building, the first level's for an empty position.
    BuildData row;
    int level = 0;
};

Maybe<Candidate> CandidateAt(int position, bool checkResources) {
    int area = 0, slot = 0, queue = 0;
    SysPluginHome::Hooks().placeOfPosition(position, area, slot);
    // This must come before the slot is read: a slot whose first level is under construction has
    // no slot info and would pass for an empty one.
    if (SysPluginSequence::GetBuildSequenceData(area, slot, queue)) return {};

    const Maybe<BuildSlotInfo> standing = SysPluginHome::GetBuildSlotInfo(area, slot);
    const Maybe<BuildData> row =
        standing ? SysPluginHome::GetBuildData(standing->data_id) : SysPluginHome::GetBuildDataByPos(position);
    // Stopping at the highest level also keeps the m_ID + 1 below within the same building type.
    if (!row || (standing && row->m_BuildLV >= SysPluginHome::GetBuildMaxLv(row->m_BuildType))) return {};

    // A standing building is judged by its next level: one with row 104 is tested against row 105.
    // An empty position is tested against the first level itself.
    const auto state = SysPluginHome::CheckBuildState(standing ? SysPluginHome::GetBuildData(row->m_ID + 1) : row);
    const bool acceptable =
        state == SysPluginHome::kCanBuild || (state == SysPluginHome::kShortOfResources && !checkResources);
    return acceptable ? Maybe(Candidate{*row, standing ? row->m_BuildLV : 0}) : std::nullopt;
}

}  // namespace

SysPluginHome::FeatureHooks& SysPluginHome::Hooks() {
    // Built on first use, so it can be filled while the library loads, whatever the order of
    // static initialisation.
    static FeatureHooks hooks;
    return hooks;
}

void SysPluginHome::InitGamePlayer() {
    core_api::GamePlayer_RespPlayerDefenseStateUpdate(CoreCallback<&LinkSystem::SetDefCenterStates>);
    core_api::GamePlayer_RespPlayerForceFieldPutOutFire(CoreCallback<&LinkSystem::SetForceFieldStates>);
}

bool SysPluginHome::SetSecurityUpdateCB(Action<> callback) {
    // An empty callback is refused and the former one stays, so this cannot clear it.
    if (callback) SecurityUpdateCB = callback;
    return static_cast<bool>(callback);
}

bool SysPluginHome::SetResp_CallBack(OnRespNotifyCallBack_Int callback) {
    if (callback) FixDefenseCenterCB = callback;
    return callback != nullptr;
}

Maybe<BuildData> SysPluginHome::GetBuildData(int id) {
    return CopyOrLog(core_api::GameData_GetBuildData(id), fmt::format("GetBuildData null {}", id));
}

Maybe<BuildData> SysPluginHome::GetBuildDataByType(int type) {
    return CopyOrLog(core_api::GameData_GetBuildFirstLvData(type), "GetBuildDataByType null ");
}

Maybe<BuildData> SysPluginHome::GetBuildDataByPos(int pos) {
    return CopyOrLog(core_api::GameData_GetBuildFirstLvDataByPOS(pos), "GetBuildDataByPOS null ");
}

Maybe<BuildEffectData> SysPluginHome::GetBuildEffectData(int id) {
    return CopyOrLog(core_api::GameData_GetBuildEffectData(id), fmt::format("GameData_GetBuildEffectData null {}", id));
}

BuildCostResInfo SysPluginHome::GetBuildOrUpgradeRes(int area, int slot, int inputArraySize, int& out_size) {
    // Entry i of one list belongs to entry i of the other. Both need the same size, as the core is
    // told only one capacity.
    OutList items(inputArraySize);
    OutList amounts(inputArraySize);
    core_api::GamePlayer_GetBuildOrUpgradeRes(area, slot, items.Capacity(), &out_size, items.Data(), amounts.Data());
    return {items.TakeAll(), amounts.TakeAll()};
}

int SysPluginHome::Home_GetUpgradeDoneCost(int area, int slot) {
    Debuger::Log(fmt::format("Home_GetUpgradeDoneCost area_id:{},slot_index:{}", area, slot));
    return core_api::GamePlayer_Home_GetUpgradeSpeedDoneCost(area, slot);
}

bool SysPluginHome::ResourceCheck(const BuildData& data) {
    for (size_t i = 0; i < data.m_UpCostType.size(); ++i) {
        const int type = data.m_UpCostType[i];
        // Type 0 marks an unused cost entry. Holding exactly the cost is enough: 500 held passes
        // for a cost of 500.
        if (type != 0 && SysPluginResource::Instance()->GetResourceValue(type) < data.m_UpCostValue[i]) return false;
    }
    return true;
}

// The first unmet condition is the one reported, so kShortOfResources means that buildings and
// research are already in order. CandidateAt relies on this when it overlooks resources.
SysPluginHome::BuildState SysPluginHome::CheckBuildState(const Maybe<BuildData>& buildData) {
    if (!buildData) return kNoRow;
    if (!IsCanBuildByBuild(buildData->m_ID, nullptr)) return kNeedsBuilding;
    if (!IsCanBuildByTech(buildData->m_ID, nullptr)) return kNeedsResearch;
    return ResourceCheck(*buildData) ? kCanBuild : kShortOfResources;
}

SysPluginHome::BuildState SysPluginHome::CheckBuildState(int buildType) {
    const Maybe<BuildData> first = GetBuildDataByType(buildType);
    if (!first || GetBuildingLV(buildType) >= GetBuildMaxLv(buildType)) return kNoRow;
    // Rows of a type have consecutive ids: with a first row of 201 and level 3, the next level is
    // row 204. At level 0 this is the first row again.
    return CheckBuildState(GetBuildData(first->m_ID + GetBuildingLV(buildType)));
}

bool SysPluginHome::FindBuildingUpgradeByMinLevel(bool checkResources, bool checkSameFacility,
                                                  Maybe<BuildData>& minLvBuildData) {
    int bestLevel = std::numeric_limits<int>::max();
    for (const int type : BuildType::kAll) {
        const Maybe<BuildData> first = GetBuildDataByType(type);
        if (!first || !IsCanBuildByBuild(first->m_ID, nullptr) || !IsCanBuildByTech(first->m_ID, nullptr)) continue;
        // With a limit of 4 and a first position of 30, this tries 30 to 33, or just 30 without
        // checkSameFacility. A limit of 0 tries none.
        const int positions = checkSameFacility ? first->m_BuildLimit : std::min(first->m_BuildLimit, 1);
        for (int offset = 0; offset < positions; ++offset) {
            const Maybe<Candidate> candidate = CandidateAt(first->m_BuildPosition + offset, checkResources);
            // An equal level does not replace the pick, so the earlier type in kAll wins a tie,
            // and nothing displaces a pick of level 0.
            if (!candidate || candidate->level >= bestLevel) continue;
            minLvBuildData = candidate->row;
            bestLevel = candidate->level;
            break;
        }
    }
    // Without a candidate bestLevel keeps its starting maximum and the result is true, so a caller
    // has to look at minLvBuildData as well.
    return bestLevel != 0;
}
