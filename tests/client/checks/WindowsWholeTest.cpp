#include <gmock/gmock.h>

#include "client/startup/flow/FlowMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"

namespace {

using WindowsWhole = WindowTest;

TEST_F(WindowsWhole, EveryPageOfTheTableOpensWithEachPartItLooksFor) {
    constexpr int kIdsBelow = 4000;
    FlowMgr& flow = *FlowMgr::instance;
    std::vector<std::string> faults;
    for (int id = 1000; id < kIdsBelow; ++id) {
        const FlowMgr::SceneNameHolder* entry = flow.GetSceneData(id);
        if (!entry || entry->kind != FlowMgr::SceneNameHolder::Kind::Page || !flow.HasScene(id)) continue;
        const size_t before = engine::Lookups::Misses().size();
        std::string opened;
        try {
            flow.LoadScene(id);
            driver.WaitFor("the page", [&] { return flow.GetSceneData(id)->status == FlowMgr::Status::Complete; }, 10);
            driver.Wait(1);
        } catch (const std::exception& failure) {
            opened = std::string(" failed: ") + failure.what();
        }
        const std::vector<engine::MissedLookup>& misses = engine::Lookups::Misses();
        for (size_t i = before; i < misses.size(); ++i) {
            faults.push_back(fmt::format("{} {}: {} has no \"{}\"", id, entry->path, misses[i].from, misses[i].path));
        }
        if (!opened.empty()) faults.push_back(fmt::format("{} {}{}", id, entry->path, opened.substr(0, 300)));
        flow.CloseAllUI();
        driver.Wait(1);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << engine::Join(faults, "\n");
}

}  // namespace
