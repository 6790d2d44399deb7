/*
 * Checks the panel that shows frame rate and memory, and its warning colour. Readings are put in
 * with SetReadings, frames are run so that the shower takes them up, and the result is read from
 * its text or from the first label of the shared DebugPanel.
 */
#include <gtest/gtest.h>

#include "client/tools/MemoryShower.h"
#include "harness/Frames.h"
#include "platform/scene/Node.h"
#include "platform/ui/DebugPanel.h"
#include "platform/ui/Label.h"

namespace {

Ref<MemoryShower> Shower() {
    return engine::Node::Create("System")->AddComponent<MemoryShower>();
}

TEST(MemoryShower, TurnsRedPastTheLoadersShareOfTheDevicesMemory) {
    const Ref<MemoryShower> shower = Shower();
    RunFrames(2);
    // 4096 MB at 0.33 is 1351.68 MB.
    const struct {
        float used;
        bool red;
    } cases[] = {{1351.0f, false}, {1351.68f, false}, {1352.0f, true}, {4000.0f, true}, {10.0f, false}};
    for (const auto& [used, red] : cases) {
        shower->SetReadings(4096, used);
        RunFrames(32);
        EXPECT_EQ(shower->IsMemoryLimited(), red) << used;
        const Ref<ui::Label> first = ui::DebugPanel::RootNode()->Child("Items/Label 0")->GetComponent<ui::Label>();
        EXPECT_EQ(first->GetColor().r, red ? 1 : 0) << used;
    }
    // The panel is shared, so the shower is removed and frames are run to clear its labels before
    // another test looks at them.
    shower->GetNode()->Destroy();
    RunFrames(2);
}

TEST(MemoryShower, ShowsTheFrameRateAndMemoryButNoMapLinesOffTheMap) {
    const Ref<MemoryShower> shower = Shower();
    shower->SetReadings(4096, 512.5f);
    RunFrames(60);
    const std::string text = shower->Text();
    EXPECT_NE(text.find(" - FPS : "), std::string::npos);
    EXPECT_NE(text.find(" - Max Memory : 4096 MB\n"), std::string::npos);
    EXPECT_NE(text.find(" - Usage Memory : 512.50 MB\n"), std::string::npos);
    EXPECT_EQ(text.find("靜態物件數量"), std::string::npos);
    EXPECT_GT(shower->FPS(), 0);
    shower->SetEnabled(false);
    RunFrames(2);
    EXPECT_FALSE(ui::DebugPanel::RootNode()) << "switched off, it draws nothing";
}

}  // namespace
