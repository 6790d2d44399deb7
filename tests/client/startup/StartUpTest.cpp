#include "app/GameOptions.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginHunter.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/Galaxy.h"
#include "core_api/enums/FreeGoState.h"
#include "driver/Driver.h"
#include "harness/ExpectedError.h"
#include "harness/PrivateMount.h"
#include "platform/base/Files.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/ui/UiCamera.h"

namespace {

using StartUp = WindowTest;

TEST_F(StartUp, AFullReLoginWorksTwiceRunningAndLeavesTheBackKeyWorking) {
    for (int round = 0; round < 2; ++round) {
        const Ref<SysPlugin> before = SysPlugin::instance;
        LinkSystem::instance->ReStartApp();
        driver.WaitFor("the old hub to go", [&] { return !before; });
        SetUp();
    }
    driver.Play("back\n expect \"Do you want to leave the game?\"");
}

// Two taps on an account's row send two sign-ins, and each answer restarts the game: the second comes while the first
// restart is still reading its tables, and the start-up under way goes with its login screen.
TEST_F(StartUp, ARestartWhileTheNextStartReadsItsTablesStartsOnceMoreCleanly) {
    const Ref<SysPlugin> first = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the next start to read its tables", [&] {
        const Ref<SysPlugin> hub = SysPlugin::instance;
        return hub && hub != first && hub->LoadXML && hub->LoadXML->LoadedCount() > 0 && !hub->LoadXML->bLoadXMLFinish;
    });
    const Ref<SysPlugin> second = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the second hub to go", [&] { return !second; });
    SetUp();
    driver.Play("back\n expect \"Do you want to leave the game?\"");
}

// The core has signed the player in and sent the player's data; the answer to where the player begins (the opening
// tutorial or the base) is lost with the connection, and the login screen must not wait for it for ever.
TEST_F(StartUp, AConnectionLostBeforeTheStartKnowsWhereToBeginAsksAgain) {
    const Ref<SysPlugin> before = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the old hub to go", [&] { return !before; });
    driver.Play("until \"Contacting your base…\"");
    driver.Core("DelayNext", {"3"});
    driver.WaitFor("the question where to begin", [] { return TutorialFlowMgr::Instance().IsAskingServer(); });
    driver.Core("DropConnection");
    driver.Play("until HeliumPlant");
    EXPECT_FALSE(TutorialFlowMgr::Instance().IsAskingServer());
}

// The login screen shows only its progress from the start-up's work to the loading screen, so no frame waits for the
// frame rate then: neither while the core answers the login nor while it says where the player begins.
TEST_F(StartUp, NoFrameWaitsForTheFrameRateFromTheLoginToTheLoadingScreen) {
    const Ref<SysPlugin> before = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the old hub to go", [&] { return !before; });
    driver.Play("until \"Contacting your base…\"");
    int frames = 0, waiting = 0;
    for (; frames < 600 && !FlowMgr::instance->IsBigLoading(); ++frames) {
        driver.Frames(1);
        waiting += !engine::Screen::IsUncapped();
    }
    EXPECT_TRUE(FlowMgr::instance->IsBigLoading());
    EXPECT_EQ(waiting, 0) << "of " << frames;
    driver.WaitFor("the loading screen to go", [] { return FlowMgr::instance->IsBigLoadingComplete(); });
    driver.Frames(1);
    EXPECT_FALSE(engine::Screen::IsUncapped());
}

TEST_F(StartUp, AfterAReconnectTheBackKeyStillClosesWindows) {
    driver.Core("DropConnection");
    driver.Wait(5);
    EXPECT_TRUE(SysPlugin::instance->IsDataComplete());
    driver.Play("back\n expect \"Please Confirm\"\n back\n absent \"Please Confirm\"");
}

TEST_F(StartUp, TheLoadingScreenInFullLeavesTheScenesUnderItUndrawnAndTheirCamerasOnceItFades) {
    const Ref<ui::UiCamera> camera = ui::UiCamera::Main();
    const engine::ClearMode usual = camera->clear;
    FlowMgr::instance->BigLoadingStart();
    driver.Wait(0.1);
    EXPECT_EQ(camera->clear, engine::ClearMode::Color);
    EXPECT_TRUE(engine::Camera::Main());
    FlowMgr::instance->BigLoadingEnd();
    driver.Wait(0.1);
    EXPECT_EQ(camera->clear, usual);
}

// A player who comes back to the game while a fleet of theirs is in a hunt is asked whether to go back to it, under a
// title as every question has, and the answer no calls the fleet back.
TEST_F(StartUp, APlayerInAHuntIsAskedUnderATitleWhetherToGoBackToIt) {
    constexpr int kHunterMatch = 3, kShips = 1, kShip = 1, kCaptain = 1;
    ASSERT_TRUE(core_api::GamePlayer_MakeTroopFreeGo(kHunterMatch, 7, 1, &kShip, &kShips, 1, &kCaptain, 1,
                                                     FreeGoState::GO_HUNTER, 0, 0, 0, 0, 0, nullptr, nullptr));
    driver.WaitFor("the match", [] { return SysPluginHunter::GetPlayerHunterMapId() > 0; }, 20);
    const Ref<SysPlugin> before = SysPlugin::instance;
    LinkSystem::instance->ReStartApp();
    driver.WaitFor("the old hub to go", [&] { return !before; });
    driver.Play(
        "until \"DoubleCheckWindow > MsgLabel\" \"Go back to the hunt?\"\n"
        " expect \"DoubleCheckWindow > TitleLabel\" \"The Hunt\"\n"
        " tap \"DoubleCheckWindow > NOButton\"\n"
        " absent \"DoubleCheckWindow > TitleLabel\"");
    driver.WaitFor("the fleet to leave the hunt", [] { return SysPluginHunter::GetPlayerHunterMapId() == 0; });
}

TEST(SignInGate, ARefusalEndsInAMessageThatQuits) {
    GameOptions options;
    options.dataDir = engine::DataFolder();
    engine::WriteFile(options.dataDir / "publisher.json", R"({"refuseSignIn": "BANNED"})");
    Driver driver(options);
    const ExpectedError logged("BANNED");
    driver.Play("until \"You could not be signed in (BANNED).\"\n wait 0.5\n shot startup-refused\n tap OK");
    EXPECT_TRUE(engine::World::IsQuitting());
}

TEST(DataFolderGate, AFolderThatTakesNothingIsNamedAtOnceAndLeftAsItWas) {
    GameOptions options;
    options.dataDir = engine::DataFolder() / "read-only";
    engine::WriteFile(options.dataDir / "kept", "x");
    const PrivateMount readOnly = PrivateMount::ReadOnly(options.dataDir);
    if (!readOnly) GTEST_SKIP() << "this process may not mount";

    const ExpectedError reported("(Read-only file system)");
    const ExpectedError notSaved("The preferences were not saved");
    Driver driver(options);
    driver.Expect(fmt::format("Nothing can be stored in the game's folder {} (Read-only file system).*",
                              options.dataDir.string()),
                  5);
    driver.Play("wait 0.5\n shot startup-unwritable\n tap OK");
    EXPECT_TRUE(engine::World::IsQuitting());
    EXPECT_THAT(engine::ListFiles(options.dataDir), testing::ElementsAre("kept"));
}

}  // namespace
