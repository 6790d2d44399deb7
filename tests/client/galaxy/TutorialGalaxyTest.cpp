/*
 * Loads the tutorial galaxy scene from the started game, goes home by the button and enters the
 * galaxy map in the usual way, which shows that the first entry leaves nothing in the way of the
 * second.
 */
#include <gtest/gtest.h>

#include "client/galaxy/GalaxyMain.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "driver/Driver.h"

namespace {

TEST(TutorialGalaxy, IsTheGalaxyMapAndLeavesItOpenToTheUsualEntry) {
    Driver driver;
    driver.Play("until HeliumPlant\n wait 2");
    ASSERT_TRUE(FlowMgr::instance->CheckScene(Scene::TutorialGalaxy));
    bool loaded = false;
    FlowMgr::instance->LoadScene(Scene::TutorialGalaxy, nullptr,
                                 Action<Ref<engine::Scene>>::Ownerless([&](Ref<engine::Scene>) { loaded = true; }));
    // `loaded` is captured by reference, so waiting for it also keeps the local alive until the
    // callback has run.
    driver.WaitFor("the tutorial galaxy",
                   [&] { return loaded && GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
    EXPECT_FALSE(MyHome::instance);

    MainUIMgr::instance->BtnClick_Home(nullptr);
    driver.WaitFor("the home base", [] { return MyHome::instance && !GalaxyMain::instance; });
    driver.Wait(1);
    MainUIMgr::instance->BtnClick_Galaxy(nullptr);
    driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->IsInit(); });
}

}  // namespace
