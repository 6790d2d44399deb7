#include <gmock/gmock.h>

#include "client/captains/recruit/UI_SV_CrestLottery.h"
#include "client/captains/recruit/UI_SV_CrestLottery_MainPage.h"
#include "client/captains/recruit/hall/HeroClub_3D.h"
#include "client/captains/recruit/hall/HeroClub_SceneMgr.h"
#include "client/captains/recruit/hall/SV_Crest_LotteryAnimMgr.h"
#include "client/captains/recruit/hall/SV_Crest_Panel_GetHero.h"
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/ResourceType.h"
#include "platform/animation/Timeline.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Picture.h"

namespace {

constexpr int kHallFlag = 1;

TEST(CaptainHallShips, ASmallDrawNeverFliesPastItsFourShips) {
    const int expected[] = {3, 1, 5, 2, 3};
    for (int reward = 0; reward < 5; ++reward)
        EXPECT_EQ(HeroClub_3D::SmallDrawSlot(reward), expected[reward]) << "reward " << reward;
}

TEST(CaptainShowcase, TheBackdropAndTheSpecialtiesFollowTheCaptain) {
    using Panel = SV_Crest_Panel_GetHero;
    const std::pair<int, std::string_view> backdrops[] = {{1, "bg"}, {3, "bg"}, {4, "bg_02"}, {5, "bg_03"}};
    for (const auto& [quality, backdrop] : backdrops) EXPECT_EQ(Panel::BackdropFor(quality), backdrop) << quality;
    EXPECT_EQ(Panel::SpecialtyText(2), 206000058);
    EXPECT_EQ(Panel::SpecialtyText(5), 206000064);
    EXPECT_EQ(Panel::SpecialtyText(0), 0);
    EXPECT_EQ(Panel::SpecialtyText(7), 0);
}

/// The recruitment window over the captain hall, as the Officers' Club opens it with the hall switched on.
class CaptainHall : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        DataTableManager::SetLevelFlag(kHallFlag, true);
    }
    void TearDown() override { DataTableManager::SetLevelFlag(kHallFlag, false); }

    void Open() {
        FlowMgr::MeritLotteryuseNew = DataTableManager::GetLevelFlagData(kHallFlag);
        FlowMgr::instance->LoadScene(Scene::HeroClub);
        driver.WaitFor("the hall and its reveal", [] {
            return HeroClub_SceneMgr::Instance() && SV_Crest_LotteryAnimMgr::Instance() &&
                   UI_SV_CrestLottery::Instance();
        });
        driver.WaitFor("the backdrops", [] { return HallAlpha() == 1; });
    }
    static float HallAlpha() {
        const Ref<HeroClub_SceneMgr> hall = HeroClub_SceneMgr::Instance();
        return hall ? hall->GetNode()->Parent()->GetComponent<ui::Panel>()->Alpha() : 0;
    }
    static HeroClub_3D& Stage() { return *HeroClub_SceneMgr::Instance()->Get3D(); }
    static SV_Crest_LotteryAnimMgr& Reveal() { return *SV_Crest_LotteryAnimMgr::Instance(); }
    static UI_SV_CrestLottery& Window() { return *UI_SV_CrestLottery::Instance(); }
    /// Leaves each new captain's showcase as soon as its button answers; true once all the rows have shown.
    static bool PastTheShowcasesToTheLastRow() {
        if (Reveal().Showcase()->GetNode()->IsActive() && Reveal().Showcase()->IsReturnArmed())
            Reveal().Showcase()->ClickReturn();
        return !Reveal().Items().empty() && Reveal().PlayIndex == static_cast<int>(Reveal().Items().size());
    }
    static int ShipsFlying() {
        int flying = 0;
        for (const char* root : {"Ship1", "Ship2"}) {
            for (const Ref<Node>& ship : Stage().GetNode()->Child(root)->Children()) flying += ship->IsActive();
        }
        return flying;
    }
};

TEST_F(CaptainHall, ADrawFliesToItsPoolListsTheRewardsWithShipsAndGivesTheWindowBack) {
    Open();
    EXPECT_TRUE(Stage().IsResting());
    EXPECT_EQ(ShipsFlying(), 0);
    driver.Core("Give", {std::to_string(ResourceType::GOLD_HERO_KEY), "12"});
    driver.Wait(0.5);
    driver.Tap("ObjectB > MultiLotteryButton/UniversalButton");
    driver.WaitFor("the flight", [] { return !Stage().IsResting(); });
    EXPECT_EQ(Stage().PlayingTimeline()->GetNode()->Name(), "Timeline_R") << "the golden pool stands on the right";
    EXPECT_FALSE(Window().GetNode()->Find("MainPage")->IsActive()) << "the page makes way for the reveal";
    driver.WaitFor("the first row", [] { return Reveal().PlayIndex > 0; });
    EXPECT_EQ(Reveal().Items().size(), 10u);
    EXPECT_TRUE(Reveal().RowsBuilt());
    EXPECT_GT(ShipsFlying(), 0) << "ships cross the hall beside the list";
    // Captains new to the player each stop the list with their showcase; its button answers once it has slid in.
    driver.WaitFor("the last row", PastTheShowcasesToTheLastRow, 60);
    driver.Tap("Panel_LotteryList > Button/UniversalButton");
    driver.WaitFor("the hall at rest", [] { return Stage().IsResting(); });
    EXPECT_TRUE(Window().GetNode()->Find("MainPage")->IsActive());
    EXPECT_FALSE(Reveal().GetNode()->IsActive());
    EXPECT_EQ(Window().Mode(), UI_Mode::MODE_NORMAL);
}

// The recruitment window hides under the reveal and so leaves the window stack; the reveal stands there instead,
// so that the back key leads back to the club as the return buttons do, once they have come.
TEST_F(CaptainHall, TheBackKeyLeadsBackFromTheRevealAsItsReturnButtonsDo) {
    Open();
    driver.Core("Give", {std::to_string(ResourceType::GOLD_HERO_KEY), "12"});
    driver.Wait(0.5);
    driver.Tap("ObjectB > MultiLotteryButton/UniversalButton");
    driver.WaitFor("the first row", [] { return Reveal().PlayIndex > 0; });
    ASSERT_GT(UIManager::Instance().Count(), 0) << "the reveal is on the window stack";
    int showcasesLeft = 0;
    driver.WaitFor(
        "the last row",
        [&] {
            if (Reveal().Showcase()->GetNode()->IsActive() && Reveal().Showcase()->IsReturnArmed()) {
                driver.Back();
                ++showcasesLeft;
            }
            return Reveal().PlayIndex == 10;
        },
        60);
    EXPECT_GT(showcasesLeft, 0) << "a new captain's showcase is left with the back key too";
    driver.Back();
    driver.WaitFor("the hall at rest", [] { return Stage().IsResting(); });
    EXPECT_TRUE(Window().GetNode()->Find("MainPage")->IsActive());
    EXPECT_FALSE(Reveal().GetNode()->IsActive());
    driver.Back();
    driver.WaitFor("the club to close", [] { return !UI_SV_CrestLottery::Instance(); });
    EXPECT_EQ(UIManager::Instance().Count(), 0);
}

// A lost connection closes every window before the game signs in again, the hall's reveal and the recruitment that it
// gives back with it. The reveal's close waited for a return button, so the release let it go off the stack while it
// still showed, and it stood after the sign-in with no back key to leave it.
TEST_F(CaptainHall, ALostConnectionClosesTheRevealAndTheWindow) {
    Open();
    driver.Core("Give", {std::to_string(ResourceType::GOLD_HERO_KEY), "12"});
    driver.Wait(0.5);
    driver.Tap("ObjectB > MultiLotteryButton/UniversalButton");
    driver.WaitFor("the first row", [] { return Reveal().PlayIndex > 0; });
    driver.Core("DropConnection");
    driver.Wait(1);
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    driver.Wait(4);
    EXPECT_NO_THROW(driver.ExpectNoWindowLetGo());
    const Ref<SV_Crest_LotteryAnimMgr> reveal = SV_Crest_LotteryAnimMgr::Instance();
    EXPECT_FALSE(reveal && reveal->GetNode()->IsActiveInHierarchy()) << "the reveal";
    EXPECT_FALSE(UI_SV_CrestLottery::Instance()) << "the recruitment";
    EXPECT_EQ(UIManager::Instance().Count(), 0);
}

// Between the list's end and the window's coming back the hall turns back to rest; a back press then must not find the
// stack empty, where it asks whether to quit, and the page over the hall must stay one that the back key leaves.
TEST_F(CaptainHall, SomethingStaysStackedWhileTheHallGivesTheWindowBack) {
    Open();
    driver.Core("Give", {std::to_string(ResourceType::GOLD_HERO_KEY), "24"});
    driver.Wait(0.5);
    const auto draw = [this] {
        driver.Tap("ObjectB > MultiLotteryButton/UniversalButton");
        driver.WaitFor("the flight", [] { return !Stage().IsResting(); });
        driver.WaitFor("the last row", PastTheShowcasesToTheLastRow, 60);
        driver.WaitFor("the return button",
                       [this] { return driver.Sees("Panel_LotteryList > Button/UniversalButton"); });
    };
    // Left with the back key, which hands the hall back as the return button does.
    draw();
    driver.Back();
    int emptyFrames = 0;
    driver.WaitFor("the hall at rest", [&] {
        emptyFrames += UIManager::Instance().Count() == 0;
        return Stage().IsResting() && Window().GetNode()->Find("MainPage")->IsActive();
    });
    EXPECT_EQ(emptyFrames, 0) << "frames with nothing stacked";
    EXPECT_FALSE(Reveal().GetNode()->IsActive());
    ASSERT_EQ(UIManager::Instance().Count(), 1);
    EXPECT_EQ(UIManager::Instance().GetUI(0)->Name(), "Top04") << "the window's title bar has the back key again";

    // Left with the return button, and the back key pressed at once.
    draw();
    driver.Tap("Panel_LotteryList > Button/UniversalButton");
    driver.Back();
    driver.WaitFor("the hall at rest", [] { return Stage().IsResting(); });
    EXPECT_FALSE(driver.Sees(SysPlugin::GetLocalTextData(UIManager::kQuitQuestion))) << "no question to quit";
    driver.Back();
    driver.WaitFor("the club to close", [] { return !UI_SV_CrestLottery::Instance(); });
}

// The hall waits under a black cover, its interface all but unseen, until the showcase's backdrops are in; a draw
// tapped meanwhile is revealed all the same, where the end of that wait hid the reveal under way and left the hall's
// flight with nothing to touch and nothing stacked.
TEST_F(CaptainHall, ADrawTappedWhileTheHallIsStillCoveredIsRevealed) {
    FlowMgr::MeritLotteryuseNew = DataTableManager::GetLevelFlagData(kHallFlag);
    FlowMgr::instance->LoadScene(Scene::HeroClub);
    driver.WaitFor("the hall's panels", [] {
        return UI_SV_CrestLottery::Instance() && UI_SV_CrestLottery::Instance()->TutorialMainPage()->PanelReveal();
    });
    ASSERT_LT(HallAlpha(), 1) << "the backdrops are still coming in";
    driver.Tap("@345,492");
    driver.WaitFor("the backdrops", [] { return HallAlpha() == 1; });
    driver.WaitFor("the first row", [] { return Reveal().PlayIndex > 0; });
    EXPECT_TRUE(Reveal().GetNode()->IsActive());
    driver.WaitFor("the last row", PastTheShowcasesToTheLastRow, 60);
    driver.Back();
    driver.WaitFor("the hall at rest", [] { return Stage().IsResting(); });
    EXPECT_TRUE(Window().GetNode()->Find("MainPage")->IsActive());
}

// A draw whose answer comes late, once the player has gone on to the shop by the window's credits' +: the reveal comes
// over the shop, and at its end the window comes back where it was, under the shop, on the window stack as on the
// screen, so that the back key closes first the shop that the player reads. It had come back on top of the stack
// while drawn under the shop.
TEST_F(CaptainHall, TheWindowComesBackUnderTheShopOpenedFromItWhileADrawWasLate) {
    Open();
    driver.Core("DelayNext", {"6"});
    driver.Tap("ObjectA > Free/Btn/UniversalButton");
    driver.Wait(3.5);
    driver.Play(R"(tap "Resource1005/Btn/Btn_Plus"
                   until "Top Up"
                   until "Panel_LotteryList > Button/UniversalButton")");
    driver.WaitFor("the last row", PastTheShowcasesToTheLastRow, 60);
    driver.Tap("Panel_LotteryList > Button/UniversalButton");
    driver.WaitFor("the hall at rest", [] { return Stage().IsResting(); });
    driver.Wait(1);
    ASSERT_TRUE(Window().GetNode()->Find("MainPage")->IsActive());
    const Ref<engine::Scene> shop = engine::Scene::Find("ShopInfo");
    ASSERT_TRUE(shop);
    UIManager& stack = UIManager::Instance();
    ASSERT_GE(stack.Count(), 2);
    const Ref<Node> top = stack.GetUI(stack.Count() - 1);
    EXPECT_EQ(top->GetScene()->Name(), "ShopInfo") << top->Path() << " is on top of the window stack";
    for (const Ref<Node>& root : shop->Roots()) EXPECT_TRUE(LiesOver(root, Window().GetNode()));
}

TEST_F(CaptainHall, AWindowOpenedAloneAfterTheHallRevealsItsDrawsOnItsOwn) {
    FlowMgr::MeritLotteryuseNew = true;
    FlowMgr::instance->LoadScene(Scene::Lottery);
    driver.WaitFor("the window", [] { return static_cast<bool>(UI_SV_CrestLottery::Instance()); });
    driver.Wait(0.5);
    EXPECT_FALSE(UI_SV_CrestLottery_MainPage::OverHall());
    driver.Tap("ObjectA > Free/Btn/UniversalButton");
    driver.WaitFor("the reveal scene", [] { return static_cast<bool>(engine::Scene::Find("LotteryAnim")); });
    EXPECT_FALSE(engine::Scene::Find("SV_CrestLotteryAnim")) << "no panels wait for a hall that is not there";
}

TEST_F(CaptainHall, ANewCaptainIsDrawnAtTheSizeItIsShown) {
    driver.Size(2400, 1080);
    Open();
    const Ref<engine::Texture> stage = Reveal().Showcase()->Find<ui::Picture>("2D/Stage")->GetTexture();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Width(), 2400);
    EXPECT_EQ(stage->Height(), 1080);
}

TEST_F(CaptainHall, AnUnknownCaptainStillLetsThePlayerOut) {
    Open();
    const Ref<SV_Crest_Panel_GetHero> showcase = Reveal().Showcase();
    Reveal().GetNode()->SetActive(true);
    showcase->GetNode()->SetActive(true);
    showcase->Init({}, 99999);
    driver.WaitFor("the return button", [&] { return showcase->IsReturnArmed(); });
    showcase->ClickReturn();
    EXPECT_TRUE(showcase->bClose);
}

TEST_F(CaptainHall, ANewCaptainsReturnAnswersOnlyOnceItsVoiceHasEnded) {
    constexpr int kLockedCaptain = 6;
    Open();
    const Ref<SV_Crest_Panel_GetHero> showcase = Reveal().Showcase();
    Reveal().GetNode()->SetActive(true);
    showcase->GetNode()->SetActive(true);
    showcase->Init({}, kLockedCaptain);
    driver.Wait(0.5);
    EXPECT_FALSE(showcase->IsReturnArmed()) << "the voice line is still playing";
    driver.WaitFor("the return button", [&] { return showcase->IsReturnArmed(); });
    EXPECT_EQ(showcase->ShownCaptain(), kLockedCaptain);
}

}  // namespace
