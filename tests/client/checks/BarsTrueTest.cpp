#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/checks/HudPlaces.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/home/overlays/BuildingProgress.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/hud/MainUIMgr.h"
#include "core_api/enums/SequenceType.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/base/Format.h"
#include "platform/scene/Node.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// A frigate built at the yard, and back to the base, where its bar counts down over the yard.
constexpr const char* kFrigateBuilding =
    "until HeliumPlant\n wait 3\n drag @500,400 -300 0 0.4\n wait 1\n tap Military_Touch1\n wait 1\n"
    " tap \"BuildingMenu > 3/Btn03\"\n until Panel_Page_Ship_Main/Unit_Info\n wait 3\n tap "
    "\"Btn_Done/UniversalButton\"\n"
    " wait 2\n back\n absent Panel_Page_Ship_Main\n wait 2";

void LookFor(Driver& driver, double seconds) {
    hud_places::LookFor(driver, seconds, &Driver::ExpectBarsOfTheQueues);
}

SequenceData TheFrigate() {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::SHIP_BODY_BUILD_FRIGATE);
    EXPECT_TRUE(job) << "no frigate is being built";
    return job ? *job : SequenceData{};
}

Ref<BuildingProgress> BarOf(BuildingProgressManager& bars, const SequenceData& job) {
    for (const Ref<Node>& list : bars.GetNode()->Children()) {
        for (const Ref<Node>& node : list->Children()) {
            const Ref<BuildingProgress> bar = node->GetComponent<BuildingProgress>();
            if (bar && bar->GetSeqId() == job.id) return bar;
        }
    }
    throw std::runtime_error("the frigate has no bar");
}

// A running job whose bar went, and a bar left over a job that the core no longer has (as a cancelled build's bar put
// back on the way out), fail within a few seconds, naming the job and the move since which it stood.
TEST(BarsTrue, AJobWithNoBarOrABarWithNoJobFailsNamingItAndTheMove) {
    struct Case {
        const char* what;
        std::function<void(BuildingProgressManager&, const SequenceData&)> spoil;
        const char* says;
    };
    const std::vector<Case> cases = {
        {"the bar gone",
         [](BuildingProgressManager& bars, const SequenceData& job) {
             bars.RemoveProgress(SequenceType::SHIP_BODY_BUILD_FRIGATE, job.id);
         },
         "runs with no bar over its building"},
        {"a cancelled job's bar left over",
         [](BuildingProgressManager& bars, const SequenceData& job) {
             // A second bar over the yard, for a job that the core does not have.
             SequenceData gone = job;
             gone.id = static_cast<uint16_t>(job.id + 1);
             bars.TryAddProgress(SequenceType::SHIP_BODY_BUILD_FRIGATE, gone, BarOf(bars, job)->Building(), 0, 0);
         },
         "which the core no longer has"},
    };
    for (const auto& [what, spoil, says] : cases) {
        Driver driver;
        driver.Play(kFrigateBuilding);
        driver.NoteMove(4);
        LookFor(driver, 2);
        const SequenceData job = TheFrigate();
        driver.NoteMove(5);
        spoil(*MainUIMgr::instance->GetBuildingProgressMgr(), job);
        LookFor(driver, 3);
        driver.NoteMove(6);
        EXPECT_THAT([&] { LookFor(driver, 2); },
                    ThrowsMessage<JourneyFailure>(
                        AllOf(HasSubstr(says), HasSubstr("frigate yard's"), HasSubstr("since move 5"))))
            << what;
    }
}

// The sound base passes: a frigate's bar stands over the yard while it is built.
TEST(BarsTrue, NoAlarmWhileTheBarsFollowTheQueues) {
    Driver driver;
    driver.Play(kFrigateBuilding);
    EXPECT_NO_THROW(LookFor(driver, 8));
    TheFrigate();
}

}  // namespace
