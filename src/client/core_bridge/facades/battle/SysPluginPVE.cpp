/*
 * Works out the countdown of a stage quest and the favour step with a force. The countdown takes
 * the quest's end from its queue entry and hands the time left to the shared timer. The favour
 * step compares a value with five thresholds, which the facade object keeps after their first
 * reading.
 */
#include "client/core_bridge/facades/battle/SysPluginPVE.h"

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/TextId.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/HomeRecords.h"

REGISTER_FACADE(SysPluginPVE, PVE);

namespace {

constexpr int kFavourSteps = 5;
constexpr int kFirstFavourConstant = 483;
constexpr int kFirstFavourTitle = 901000;

}  // namespace

void SysPluginPVE::PVESequenceDataInit() {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::PVE);
    if (!job || !SequenceTimer::instance) return;
    SequenceTimer::instance->Add(static_cast<float>(GetPveRemainTime()), nullptr, nullptr, SequenceType::PVE, job->id);
}

int SysPluginPVE::GetPveRemainTime() {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::PVE);
    // The end is widened to 64 bits before the subtraction, so that a moment already past comes
    // out negative.
    return job ? static_cast<int>(int64_t{job->time} - SysPlugin::CurrentTime()) : 0;
}

const std::vector<int>& SysPluginPVE::GetFavorabilityEachLevelValue() {
    // Starting from the count already held, the first call reads constants 483 to 487 and later
    // calls read none.
    for (int step = CountOf(CHART_VALUE); step < kFavourSteps; ++step) {
        CHART_VALUE.push_back(static_cast<int>(SysPluginData::GetModulusValue(kFirstFavourConstant + step)));
    }
    return CHART_VALUE;
}

void SysPluginPVE::GetFavorabilityLevel(int currValue, int& currStep, float& currStepDeg) {
    const std::vector<int>& thresholds = GetFavorabilityEachLevelValue();
    currStep = kFavourSteps;
    while (currStep > 0 && currValue < thresholds[currStep - 1]) --currStep;
    currStepDeg = 0;
    if (currStep == 0 || currStep == kFavourSteps) return;
    const int reached = thresholds[currStep - 1];
    // With first thresholds of 100 and 300, a value of 150 stops at step 1 and gives 50 / 200 =
    // 0.25. The loop stepped down past the next threshold because the value is below it, so the
    // divisor is above 0.
    currStepDeg = static_cast<float>(currValue - reached) / static_cast<float>(thresholds[currStep] - reached);
}

std::string SysPluginPVE::GetGetFavorabilityLevelTitle(int level) {
    return SysPlugin::Sys_GetTextData(TextId{kFirstFavourTitle + level});
}
