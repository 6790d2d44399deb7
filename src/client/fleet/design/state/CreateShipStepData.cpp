/*
 * Keeps one design record behind a function-local holder and fills in its default hull and
 * commander. Instance creates the record on demand and Terminate destroys it, so a reference
 * obtained earlier must not be used after Terminate.
 */
#include "client/fleet/design/state/CreateShipStepData.h"

#include <memory>

#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPluginData.h"
#include "core_api/Session.h"
#include "platform/base/Log.h"

namespace {

constexpr int kFirstHull = 1;
constexpr int kDefaultCommander = 1;
constexpr int kDefaultClass = 1;

std::unique_ptr<CreateShipStepData>& Held() {
    static std::unique_ptr<CreateShipStepData> held;
    return held;
}

}  // namespace

CreateShipStepData& CreateShipStepData::Instance() {
    if (!Held()) Held() = std::make_unique<CreateShipStepData>();
    return *Held();
}

void CreateShipStepData::Terminate() {
    if (!Held()) return;
    Held()->Step1_Data = 0;
    Held()->Step2_Data = 0;
    // Other holders may share this map, so it is emptied before the record lets go of it.
    Held()->Step3_Data->clear();
    Held().reset();
}

int CreateShipStepData::MakeDefault_byLV() {
    int found = kFirstHull;
    const int rows = LoadData::FuncGameData_GetTableDataSize(core_api::kShipTable);
    for (int index = 0; index < rows; ++index) {
        const Maybe<ShipData> row = SysPluginData::GetShipDataByIndex(index);
        // A hull that the design does not list cannot be its default, since nothing could show it chosen.
        if (!row || row->m_ShipType != kDefaultClass || row->m_ShowFlag) continue;
        const Maybe<ShipData> best = SysPluginData::GetShipData(found);
        // With hull 1 at level 2 and listed class 1 rows at levels 1, 3 and 3, the first fails,
        // the second wins and the third replaces it, because equality passes. If no row qualifies,
        // the result stays 1.
        if (row->m_LV >= (best ? best->m_LV : 0)) found = row->m_ID;
    }
    return found;
}

void CreateShipStepData::MakeDefault() {
    Step1_Data = MakeDefault_byLV();
    if (Step2_Data == 0) Step2_Data = kDefaultCommander;
    if (!SysPluginData::GetShipData(Step1_Data)) engine::Log::Warning("null ShipData");
}

void CreateShipStepData::MakeLaterDefault() {
    if (Step1_Data == 0) return MakeDefault();
    if (Step2_Data == 0) Step2_Data = kDefaultCommander;
}

void CreateShipStepData::ChooseHull(int id) {
    // Choosing the current hull again keeps its modules.
    if (id == Step1_Data) return;
    Step1_Data = id;
    Step3_Data->clear();
}
