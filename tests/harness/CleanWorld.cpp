#include <gtest/gtest.h>

#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/ui/Events.h"

namespace {

/// Each test finds no nodes of the tests before it, the window at its first size, the drawing at its
/// usual quality and the clock at its usual speed, also when several run in one process: a node left behind keeps its
/// hooks and listeners (often on the last test's locals), and the next test finds its draw lists and hits by place,
/// counts pixels by units and runs its tweens by seconds. Its first touch is no second tap of the last test's, which
/// lifted a moment before and maybe over what the new test no longer shows. One empty frame ends it, so that the time a
/// test spent waiting outside frames (for a web request, say) is not the first frame of the next.
class CleanWorld final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const Ref<engine::Scene>& scene : engine::Scene::All()) {
            for (const Ref<Node>& root : scene->Roots()) {
                if (root) root->DestroyNow();
            }
        }
        engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        engine::Graphics::Quality() = {};
        Time::SetScale(1);
        ui::Events::ForgetTaps();
        engine::World::Step();
    }
};

[[maybe_unused]] const bool kListening = (testing::UnitTest::GetInstance()->listeners().Append(new CleanWorld), true);

}  // namespace
