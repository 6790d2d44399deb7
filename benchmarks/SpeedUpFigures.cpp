#include <algorithm>
#include <chrono>

#include "Figure.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/shop/PopSpeedup.h"
#include "client/shop/PopSpeedupContent.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "core_api/enums/SequenceType.h"
#include "driver/Driver.h"

namespace {

constexpr int kHeldItem = 3201;

bool ListShows() {
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    if (!popUp || !popUp->IsActive()) return false;
    const Ref<InfiniteScrollView> list = popUp->GetNode()->Find<InfiniteScrollView>("Panel_Main/Panel_List");
    return list && list->GetDataListDataCount() > 0;
}

// A running building with every speed-up item held, so that the list has all that the build page can offer.
void StartBuilding(Driver& driver) {
    driver.Play("until HeliumPlant\n wait 3\n core BuildAll 8\n core Give 3 100000\n wait 1");
    for (int kind : {31, 32}) {
        for (int size = 1; size <= 5; ++size) driver.Core("Give", {std::to_string(kind * 100 + size), "1000"});
    }
    driver.Play(
        "tap Admin_Touch1\n tap \"BuildingMenu > 3/Btn02\"\n until UpgradeBtn\n tap UpgradeBtn\n absent InfoPage\n "
        "wait 1");
}

void OpenBuildPage() {
    const Maybe<SequenceData> job = SysPluginSequence::GetSequenceData(SequenceType::BUILD);
    const int id = job ? job->id : 0;
    FlowMgr::instance->ShowScene<PopSpeedup>(Scene::UseSpeedUP, Action<Ref<PopSpeedup>>::Ownerless([id](auto popUp) {
                                                 popUp->ShowNormalSpeedUpPage(SequenceType::BUILD, id, true);
                                             }));
}

}  // namespace

// From the request for the build queue's speed-up page to the first frame with its list laid out, without GL; the
// mean over many openings. The list holds the complete-now row, the ten speed-up items held and the store's offers.
FIGURE_ONCE(SpeedUpOpen, "speedup.open", 20) {
    using Clock = std::chrono::steady_clock;
    Driver driver;
    StartBuilding(driver);
    double total = 0;
    int entries = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        OpenBuildPage();
        while (!ListShows()) driver.Frames();
        driver.Frames();
        total += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        entries = PopSpeedup::Instance()
                      ->GetNode()
                      ->Find<InfiniteScrollView>("Panel_Main/Panel_List")
                      ->GetDataListDataCount();
        FlowMgr::instance->UnLoadScene(Scene::UseSpeedUP);
        while (PopSpeedup::Instance()) driver.Frames();
        driver.Frames(5);
    }
    state.counters["speedup.open_ms"] = total / static_cast<double>(state.iterations());
    state.counters["speedup.open_entries"] = entries;
}

// The allocations of one repeat of a held Use: the frames from one use to the next while the button is held, less
// the same number of frames with it let go. A repeat sends a use and its answer rebuilds the list. The same frames are
// also split into those that send the use, those that take its answer and the ones that only wait for the next
// repeat, each less an idle frame's share.
FIGURE_ONCE(SpeedUpHold, "speedup.hold", 1) {
    Driver driver;
    StartBuilding(driver);
    OpenBuildPage();
    while (!ListShows()) driver.Frames();
    driver.Frames(10);
    const Ref<PopSpeedupContent> row = driver.Expect("Building Speed-up (1 min)")->FindInParents<PopSpeedupContent>();
    const Ref<SysPluginResource> resources = SysPluginResource::Instance();
    const Ref<PopSpeedup> popUp = PopSpeedup::Instance();
    constexpr int kRepeats = 10;
    for (auto _ : state) {
        const int startCount = resources->GetResourceValue(kHeldItem);
        int frames = 0, sendFrames = 0, answerFrames = 0;
        size_t sent = 0, answered = 0;
        const size_t before = AllocationCount();
        row->_Press_SingleUse(row->GetNode(), true);
        while (startCount - resources->GetResourceValue(kHeldItem) < kRepeats) {
            const bool wasLocked = popUp->IsLockedForResp();
            const size_t frameStart = AllocationCount();
            driver.Frames();
            const size_t used = AllocationCount() - frameStart;
            if (!wasLocked && popUp->IsLockedForResp()) {
                sent += used;
                ++sendFrames;
            } else if (wasLocked && !popUp->IsLockedForResp()) {
                answered += used;
                ++answerFrames;
            }
            ++frames;
        }
        row->_Press_SingleUse(row->GetNode(), false);
        const size_t held = AllocationCount() - before;
        const size_t idleStart = AllocationCount();
        driver.Frames(frames);
        const size_t idle = AllocationCount() - idleStart;
        const double idlePerFrame = static_cast<double>(idle) / frames;
        const auto share = [&](size_t count, int inFrames) {
            return std::max(0., static_cast<double>(count) - idlePerFrame * inFrames) / kRepeats;
        };
        const int waitFrames = frames - sendFrames - answerFrames;
        state.counters["speedup.hold_allocs"] = static_cast<double>(held - std::min(held, idle)) / kRepeats;
        state.counters["speedup.hold_send_allocs"] = share(sent, sendFrames);
        state.counters["speedup.hold_answer_allocs"] = share(answered, answerFrames);
        state.counters["speedup.hold_wait_allocs"] = share(held - sent - answered, waitFrames);
        state.counters["speedup.hold_frames"] = static_cast<double>(frames) / kRepeats;
    }
}
