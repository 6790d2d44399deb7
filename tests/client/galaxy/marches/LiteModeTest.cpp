/*
 * Lite mode is checked on the real galaxy map, from the frame rate to the offer, the toggle and
 * the fleets. The fixture opens the map, which then ticks the manager once a frame, so the tests
 * control the measured rate by how far the clock moves between frames. Each test writes the saved
 * setting before it sets the manager up, so what an earlier test saved does not decide the result.
 */
#include <gmock/gmock.h>

#include "client/content/loading/ResourcesLoader.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/battle/GalaxyGameEffectUnit.h"
#include "client/galaxy/marches/GalaxyFormationController.h"
#include "client/galaxy/marches/GalaxyFormationDataManager.h"
#include "client/galaxy/marches/LiteModeManager.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/galaxy/UILiteModeController.h"
#include "client/startup/system/LinkSystem.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

/// Lite mode on the galaxy map, which the map ticks once a frame.
class LiteMode : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Core("NeighbourLife", {"0"});
        driver.Tap("Bottom/Galaxy/Btn");
        // The map's instance can exist before its view position does, and the tests need both.
        driver.WaitFor("the galaxy map", [] { return GalaxyMain::instance && GalaxyMain::instance->currViewPos; });
        control = MainUIMgr::instance->Galaxy_GetLiteModeController();
    }

    void Tick(int frames) { driver.Frames(frames); }
    /// Frames of a few seconds each, for longer than the manager waits before it offers lite mode.
    void Crawl() {
        // Twelve frames of four seconds each make 48 seconds at about a quarter of a frame per
        // second.
        for (int i = 0; i < 12; ++i) {
            engine::Time::Skip(4);
            driver.Frames(1);
        }
    }

    // The window's own flag is not enough: the control that holds it must be active too.
    bool Offers() const { return control->IsActive() && control->Child("ConfirmWindow")->IsActive(); }
    bool ShowsToggle() const { return control->IsActive() && control->Child("ConfirmToggle")->IsActive(); }
    bool Ticked() const { return control->Child("ConfirmToggle/Toggle/CheckIcon")->IsActive(); }

    Ref<UILiteModeController> control;
};

TEST_F(LiteMode, ALongLowFrameRateOffersItOnceAndAfterTheAnswerOnlyTheToggleShows) {
    LinkSystem::SetSysSettingLiteMode(false);
    LiteModeManager& lite = LiteModeManager::Instance();
    lite.SetUp();
    Tick(60);
    EXPECT_FALSE(lite.IsLowFps());
    EXPECT_FALSE(control->IsActive());

    int reasons = 0;
    {
        // Counts the log lines that give the reason. The listener lives only in this block, so
        // lines logged after the two crawls are not counted.
        const engine::LogListener count([&](engine::LogLevel, std::string_view line) {
            reasons += line.starts_with("FPS : ");
            return false;
        });
        Crawl();
        // The rate stays low for another twelve frames, in which a reason logged per frame would
        // show as more than one.
        Crawl();
    }
    EXPECT_TRUE(lite.IsLowFps());
    EXPECT_TRUE(Offers());
    EXPECT_EQ(reasons, 1) << "the reason is logged once while it stays the same, not every frame";

    // Declining leaves both the mode and the saved setting off. Low frames afterwards bring back
    // only the unticked toggle, not the question.
    lite.OnClickLiteModeToggle(false);
    Crawl();
    EXPECT_FALSE(LiteModeManager::IsLiteModeActive());
    EXPECT_FALSE(LinkSystem::GetSysSettingLiteMode());
    EXPECT_TRUE(ShowsToggle());
    EXPECT_FALSE(Ticked());
    // One good frame starts the wait again.
    Tick(2);
    EXPECT_FALSE(lite.IsLowFps());
}

// A week after start-up the clock still tells one frame from the next, so a steady frame rate is not taken for a low
// one.
TEST_F(LiteMode, AWeekAfterStartUpASteadyFrameRateOffersNothing) {
    LinkSystem::SetSysSettingLiteMode(false);
    // A week is 604800 seconds, where neighbouring float values lie 0.0625 apart. A frame of 1/60
    // second would be lost in a clock kept in that type.
    engine::Time::Skip(7 * 24 * 3600);
    // Lets the jump pass through a frame before the manager starts to measure; it would otherwise
    // count as one very long frame.
    Tick(2);
    LiteModeManager& lite = LiteModeManager::Instance();
    lite.SetUp();
    // Fifteen seconds' worth of frames at 60 a second.
    Tick(15 * 60);
    EXPECT_FALSE(lite.IsLowFps());
    EXPECT_FALSE(Offers());
    EXPECT_NEAR(lite.FPS(), 60, 1);
}

TEST_F(LiteMode, SavedAsOnTheMapShowsTheTickedToggleAndFleetsAreOnePlainModel) {
    LinkSystem::SetSysSettingLiteMode(true);
    LiteModeManager& lite = LiteModeManager::Instance();
    lite.SetUp();
    EXPECT_TRUE(LiteModeManager::IsLiteModeActive());
    EXPECT_TRUE(ShowsToggle());
    EXPECT_TRUE(Ticked());
    // With the mode already on there is nothing to offer, however long the map stays open.
    driver.Wait(45);
    driver.Frames(1);
    EXPECT_FALSE(Offers());

    GalaxyFormationDataManager::Instance().SetUp();
    const Ref<Node> node = ResourcesLoader::Instance()
                               ->GetAssetObject<Node>("Prefabs/NewGalaxy/GalaxyFormationController")
                               ->Clone(Node::Create("Fleet"));
    const Ref<GalaxyFormationController> formation = node->GetComponent<GalaxyFormationController>();
    formation->SetUp();
    formation->SetUnitParent(node->Parent());
    MarchObjectData march;
    march.ID = 7;
    march.owner_id = 987654;
    march.obj_type = 100;
    march.ship_data_id_array[0] = 1001;
    march.ship_num_array[0] = 500;
    formation->SetMarchObjectData(march);
    formation->GenerateFormation();
    // The 500 ships, which would otherwise fill slots with units, are shown by the single lite
    // model alone.
    EXPECT_EQ(formation->GetUnitCount(), 0);
    EXPECT_TRUE(formation->GetLiteModeShip());

    // An attack must leave no trace in this mode: neither the attack state nor a held effect on
    // the unit.
    formation->PlayNormalAtkEffect(march, {10, 0, 0});
    EXPECT_FALSE(formation->IsAtk()) << "nor does it take its attack layout";
    EXPECT_FALSE(formation->GetGameEffectUnit()->NormalAtk());
}

}  // namespace
