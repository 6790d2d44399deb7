#include <gtest/gtest.h>
#include <vector>

#include "client/content/loading/ResourcesLoader.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/core_bridge/SysPluginSequence.h"
#include "client/core_bridge/facades/economy/SysPluginVip.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/home/HomePlace.h"
#include "client/home/MyHome.h"
#include "client/home/bubbles/BubbleManager.h"
#include "client/home/bubbles/UIBubble.h"
#include "client/home/buffs/BuffMgr.h"
#include "client/home/overlays/BuildingNameManager.h"
#include "client/home/overlays/BuildingProgressManager.h"
#include "client/home/panels/UI_Home_BuildingInfo.h"
#include "client/home/props/BuildingWorkState.h"
#include "client/home/props/Garage.h"
#include "client/home/queues/UI_QueueListManager.h"
#include "client/home/queues/UI_QueueList_RowData.h"
#include "client/home/slots/BuildingData.h"
#include "client/shop/PopSpeedup.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/system/MessageBoard.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "core_api/enums/SequenceType.h"
#include "core_api/records/BuffRecords.h"
#include "core_api/records/HomeRecords.h"
#include "driver/Driver.h"
#include "platform/render/model/ModelView.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Root.h"
#include "platform/ui/Widget.h"

namespace {

using Type = UI_QueueListManager::Type;
using Status = UI_QueueListManager::Status;

constexpr HomePlace kCommandCentre{1, 1};
constexpr HomePlace kDefenceCentre{1, 7};
constexpr HomePlace kFirstPlant{7, 1};
constexpr HomePlace kEmptyPlot{7, 2};

/// The base of a new player, who is in a guild and so may ask for help with every building job.
class HomeWindows : public testing::Test {
protected:
    void SetUp() override { driver.Play("until BtnQueue\n wait 3"); }

    void Open(HomePlace place) {
        MyHome::OpenUpgradeWindow(place.area, place.slot);
        driver.Play("until InfoPage\n wait 0.5");
    }

    void Order(HomePlace place) {
        Open(place);
        driver.Play("tap UpgradeBtn/UniversalButton\n absent InfoPage\n wait 1");
    }

    /// The requests that two Go's to the busy build queue's job send, from the defence centre's panel while the first's
    /// answer waits. The Go leads to the job's building, whose panel takes the place of this one; the panel is opened
    /// again for each.
    std::int64_t GoToTheBusyJobTwice() {
        const BuildData defence = *SysPluginHome::GetBuildDataByType(BuildType::DEFENSE_CENTER);
        driver.Core("DelayNext", {"3"});
        const std::int64_t asked = Driver::ChangesAsked();
        for (int tap = 0; tap < 2; ++tap) {
            if (!UI_Home_BuildingInfo::instance || !UI_Home_BuildingInfo::instance->IsActiveInHierarchy())
                FlowMgr::instance->LoadScene(Scene::BuildingInfo);
            driver.WaitFor("the building panel",
                           [] { return UI_Home_BuildingInfo::instance && UI_Home_BuildingInfo::instance->IsActive(); });
            const Ref<UI_Home_BuildingInfo> panel = UI_Home_BuildingInfo::instance;
            panel->ShowBuildingInfo(defence, nullptr, kDefenceCentre.area, kDefenceCentre.slot,
                                    UI_Home_BuildingInfo::InfoType::Upgrade);
            driver.Wait(0.2f);
            panel->GotoSequenceBuilding(0, 0);
            driver.Wait(0.3f);
        }
        return Driver::ChangesAsked() - asked;
    }

    static UI_QueueListManager& Queues() {
        UI_QueueListManager::Instance().CheckAllQueueStatus();
        return UI_QueueListManager::Instance();
    }

    Driver driver;
};

TEST_F(HomeWindows, AFirstBuildIsListedUnderItsOwnName) {
    const int idle = Queues().SyncDataAndGetIdleQueueNum();
    Order(kCommandCentre);
    EXPECT_EQ(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp);
    EXPECT_EQ(Queues().GetQueueJobValue(Type::Build, 1), 2);
    EXPECT_EQ(Queues().SyncDataAndGetIdleQueueNum(), idle - 1);
    driver.Wait(600);
    // The command centre's new level is the lord's.
    driver.Play("expect \"Lord Level Up\"\n tap \"Lord Level Up\"\n absent \"Lord Level Up\"");

    Order(kEmptyPlot);
    const BuildData plant = *SysPluginHome::GetBuildDataByType(BuildType::HE3_PLANT);
    EXPECT_EQ(Queues().GetQueueJobName(Type::Build, 1), Format::GetTextData(plant.m_NameID));
    EXPECT_EQ(Queues().GetQueueJobValue(Type::Build, 1), 1);
}

TEST_F(HomeWindows, EachShipQueueIsUnlockedByItsOwnYard) {
    driver.Core("SetBuilding", {"204", "1"});
    driver.Wait(1);
    EXPECT_EQ(Queues().GetQueueStatus(Type::Ship, 3), Status::Idle);
    EXPECT_EQ(Queues().GetQueueData(Type::Ship, 3)->GetSeqTypeIndex(), SequenceType::SHIP_BODY_BUILD_BATTLESHIP);
    EXPECT_EQ(Queues().GetQueueStatus(Type::Ship, 4), Status::Locked);
    driver.Play("tap BtnQueue\n tap Ship4/Btn\n expect \"Build the * first.\"\n expect Ship4");
}

TEST_F(HomeWindows, AContractOpensTheSecondQueue) {
    driver.Core("Give", {"210", "1"});
    driver.Play("tap BtnQueue\n tap Build2/Btn\n expect \"Use a Builder Contract*\"\n tap OK\n wait 1");
    EXPECT_EQ(Queues().GetQueueStatus(Type::Build, 2), Status::Idle);
    EXPECT_TRUE(Queues().GetQueueAvailable(Type::Build, 2));

    Order(kCommandCentre);
    Order(kEmptyPlot);
    EXPECT_EQ(Queues().GetQueueStatus(Type::Build, 2), Status::NeedHelp);
}

// A contract bought from the list is used from the purchase's answer, in whatever frame another part raises its veil,
// as a store that opens; nothing waits for the use, so that part's answer takes its veil away while the use is still on
// its way, and the veil was none of the use's.
TEST_F(HomeWindows, AContractBoughtFromTheListIsUsedWithNoVeilOfAnotherPartsRaisedForIt) {
    driver.Core("SetAmount", {std::to_string(ResourceType::CREDIT), "5000"});
    driver.Play(
        "veil-kept\n tap BtnQueue\n tap Build2/Btn\n expect \"Spend * Credits to open*\"\n core DelayNext 2\n tap OK");
    const std::int64_t bought = Driver::ChangesAsked();
    TimeoutManager::Waits another;
    driver.WaitFor("the purchase's answer to send the use", [&] {
        another.Start(true);
        return Driver::ChangesAsked() > bought;
    });
    EXPECT_NO_THROW({
        another.End();
        driver.Frames();
    });
    driver.Play("until \"Used Builder Contract.\"\n wait 1");
    EXPECT_TRUE(Queues().GetQueueAvailable(Type::Build, 2));
}

TEST_F(HomeWindows, TheWindowRefusesWhileTheQueueIsBusyAndFollowsItsEnd) {
    Order(kCommandCentre);
    Open(kEmptyPlot);
    driver.Play(R"(expect Con_Name "The build queue is busy *"
                   tap UpgradeBtn/UniversalButton
                   expect "The build queue is busy"
                   wait 10m
                   expect "Lord Level Up"
                   tap "Lord Level Up"
                   absent "The build queue is busy *"
                   tap UpgradeBtn/UniversalButton
                   absent InfoPage)");
}

// The busy queue's Go hands the window over to the job's speed-up page, whose Cancel asks first. The job that ends
// meanwhile closes that page and gives the window back: the question about the job goes with it, where it stayed
// over the window given back, under it on the window stack, and its OK cancelled nothing.
TEST_F(HomeWindows, AQuestionAboutAJobGoesWithThePageWhenTheJobEnds) {
    Order(kCommandCentre);
    Open(kFirstPlant);
    driver.Play(R"(expect Con_Name "The build queue is busy *"
                   tap Go
                   until "Bar > Cancel"
                   tap "Bar > Cancel"
                   expect "Cancel the work?"
                   wait 10m
                   until InfoPage
                   wait 1
                   absent "Cancel the work?"
                   tap "Lord Level Up"
                   back
                   absent InfoPage)");
}

// A toast shows beside a page that covers the right side, not over its labels; with no page, in the middle. In a 4:3
// window the page's backdrop comes out a hair narrower than the window, which once kept the toast in the middle.
TEST_F(HomeWindows, AToastStandsBesideASidePage) {
    Order(kCommandCentre);
    for (const char* size : {"size 1136 640", "size 1024 768"}) {
        SCOPED_TRACE(size);
        driver.Play(size);
        Open(kEmptyPlot);
        driver.Play("tap UpgradeBtn/UniversalButton\n wait 0.5");
        const Ref<Node> busy = driver.Expect("The build queue is busy")->Parent();
        const Rect page = ui::BoundsOf(driver.Expect("InfoPage"), busy->Parent());
        EXPECT_LE(ui::BoundsOf(busy, busy->Parent()).XMax(), page.x);
        driver.Play("tap BtnClose\n absent InfoPage\n wait 3");

        MessageBoard::SayNotAvailable();
        driver.Wait(0.5);
        const Ref<Node> alone = driver.Expect("Not available yet")->Parent();
        EXPECT_NEAR(ui::BoundsOf(alone, alone->Parent()).Center().x, 0, 1);
        driver.Wait(3);
    }
}

// Over a page that fills the window a toast stands in the band of its title bar, clear of the title and the tabs;
// three at once take turns there, the oldest first.
TEST_F(HomeWindows, AToastOverAFullPageStandsInItsTitleBar) {
    driver.Play("tap Grid/Mail/Btn\n until Main/TabTop\n wait 1");
    for (const char* size : {"size 1136 640", "size 2400 1080"}) {
        SCOPED_TRACE(size);
        driver.Play(size);
        const std::vector<std::string> texts{"The guild has a new member.", "Research complete.", "You have new mail."};
        for (const std::string& text : texts) Msg::Show(text);
        for (size_t turn = 0; turn < texts.size(); ++turn) {
            SCOPED_TRACE(texts[turn]);
            driver.Wait(turn == 0 ? 0.5f : 1.4f);
            const Ref<Node> toast = driver.Expect(texts[turn])->Parent();
            const Ref<Node> board = toast->Parent();
            const Rect shown = ui::BoundsOf(toast, board);
            EXPECT_FALSE(shown.Overlaps(ui::BoundsOf(driver.Expect("Main/TabTop"), board)));
            EXPECT_FALSE(shown.Overlaps(ui::BoundsOf(driver.Expect("Mail"), board)));
            EXPECT_LE(shown.YMax(), ui::Root::ScreenSize().y / 2);
            for (size_t other = 0; other < texts.size(); ++other) {
                if (other != turn) driver.Absent(texts[other], 0.3f);
            }
        }
        driver.Wait(3);
    }
}

TEST_F(HomeWindows, UnmetConditionsSendNothing) {
    driver.Core("SetAmount", {"2", "5"});
    driver.Wait(1);
    Open(kDefenceCentre);
    EXPECT_EQ(PopSpeedup::NeedTypeArray, std::vector<int>{ResourceType::IRON});
    driver.Play(R"(expect Con_Name "* Lv.2"
                   expect "5/*"
                   tap UpgradeBtn/UniversalButton
                   expect "The requirements are not met."
                   wait 1)");
    EXPECT_FALSE(SysPluginSequence::GetSequenceData(SequenceType::BUILD));
    EXPECT_TRUE(driver.Shot("home-upgrade-unmet").empty());
}

TEST_F(HomeWindows, TheHighestLevelOffersNoButtons) {
    driver.Core("SetBuilding", {"101", "25"});
    driver.Wait(1);
    Open(kCommandCentre);
    driver.Play("expect InfoPage/TitleLabel \"* (Max level)\"\n absent UniversalButton\n absent Con_Name");
}

TEST_F(HomeWindows, TwoBarsOfOneBuildingTakeTurns) {
    const Ref<BuildingProgressManager> bars = MyHome::instance->m_BuildingProgressMgr;
    const Ref<BuildingData> building = MyHome::instance->BuildingAt(kCommandCentre.area, kCommandCentre.slot);
    bars->TryAddProgress(SequenceType::BUILD, {.id = 1, .time = 630, .total_time = 900}, building, 1, 1);
    bars->TryAddProgress(SequenceType::TECH, {.id = 2, .time = 1230, .total_time = 0}, building, 1, 1);
    driver.Play(R"(expect "10:*"
                   absent "20:*"
                   wait 3.5
                   expect "20:*"
                   absent "10:*" 0.1)");

    bars->RemoveProgressBySeqId(2);
    bars->UpdateProgressSeqData({.id = 1, .time = 330, .total_time = 900});
    driver.Play("expect \"05:*\"\n absent \"20:*\"");
}

TEST_F(HomeWindows, NamesMarkWhatCanBeRaised) {
    const Ref<BuildingNameManager> names = MyHome::instance->m_BuildingNameMgr;
    const int count = names->GetNode()->ChildCount();
    names->GenerateBuildingNameByAreaAndSlot(kCommandCentre.area, kCommandCentre.slot);
    names->GenerateBuildingNameByAreaAndSlot(kEmptyPlot.area, kEmptyPlot.slot);
    EXPECT_EQ(names->GetNode()->ChildCount(), count);

    driver.Absent("Command Centre");
    names->FadeIn();
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Expect("Command Centre")->Child("../Upgrade")->IsActive());
    EXPECT_FALSE(driver.Expect("Defence Centre")->Child("../Upgrade")->IsActive());
    driver.Shot("home-names");
}

TEST_F(HomeWindows, TheWorkingShimmerIsAddedOnce) {
    const Ref<Node> researchCentre = MyHome::instance->BuildingAt(1, 8)->GetNode()->Parent();
    const auto state = researchCentre->FindInChildren<BuildingWorkState>();
    const auto model = state->GetCurrBuildingObj()->FindInChildren<engine::ModelView>();
    state->ShowWorkingEff();
    state->ShowWorkingEff();
    EXPECT_EQ(model->MaterialCount(), 2);
    state->ShowIdleEff();
    EXPECT_EQ(model->MaterialCount(), 1);
}

TEST_F(HomeWindows, AFullPlantsBubbleCollects) {
    const Ref<UIBubble> bubble =
        MyHome::instance->m_BubbleMgr->GetBubbleByAreaAndSlot(kFirstPlant.area, kFirstPlant.slot);
    driver.Play("wait 2h\n wait 1");
    ASSERT_TRUE(bubble->IsActive());
    EXPECT_EQ(bubble->MaterialName(), "mat_MissionBubbles_Resource01_Full");

    const int before = SysPluginResource::Instance()->GetResourceValue(ResourceType::HE3);
    bubble->OnClickBubble();
    driver.Wait(1);
    EXPECT_GT(SysPluginResource::Instance()->GetResourceValue(ResourceType::HE3), before);
    EXPECT_FALSE(bubble->IsActive());
}

// The building panel's Go to the job that keeps the build queue busy asks the guild's help with that job, or finishes
// it once it is within the free time, once: a second Go while the first's answer waits asks nothing more, where each Go
// asked again.
TEST_F(HomeWindows, TheGoToTheBusyQueuesJobAsksTheGuildOnce) {
    Order(kCommandCentre);
    ASSERT_EQ(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp);
    EXPECT_EQ(GoToTheBusyJobTwice(), 1) << "one ask for help";
    driver.Play("wait 4\n absent \"That is not possible right now.\"");
    EXPECT_NE(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp) << "the ask went";
}

TEST_F(HomeWindows, TheGoToTheBusyQueuesJobWithinTheFreeTimeFinishesItOnce) {
    Order(kCommandCentre);
    const int job = SysPluginSequence::GetSequenceData(SequenceType::BUILD)->id;
    driver.WaitFor(
        "the free time", [job] { return SysPluginVip::GetVIPFreeLastWaitingTime(SequenceType::BUILD, job) < 1; }, 900);
    EXPECT_EQ(GoToTheBusyJobTwice(), 1) << "one free finish";
    driver.Play("wait 4\n absent \"That is not possible right now.\"");
    EXPECT_FALSE(SysPluginSequence::GetSequenceData(SequenceType::BUILD)) << "the job finished";
}

// A row's look follows the ask for help once a frame, so in the frame in which the answer came its Help still shows
// grey.
TEST_F(HomeWindows, AQueuesHelpThatStillShowsGreyOnceTheAnswerIsInAsksNothing) {
    Order(kCommandCentre);
    ASSERT_EQ(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp);
    driver.Play("tap BtnQueue\n expect Build1/Btn\n wait 0.5");
    const Ref<UI_QueueList_RowData> row = driver.Expect("Build1/Btn")->FindInParents<UI_QueueList_RowData>();
    ASSERT_TRUE(row);
    const std::int64_t asked = Driver::ChangesAsked();
    row->Child<ui::Widget>("Btn")->SetGrey(true);
    row->OnBtnClick();
    driver.Wait(1);
    EXPECT_EQ(Driver::ChangesAsked(), asked) << "no ask for help";
    EXPECT_EQ(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp);
}

// A touch on a queue's Help that lands while an ask waits asks nothing when the answer lights Help under the finger
// before it lifts.
TEST_F(HomeWindows, AQueuesHelpPressedGreyAsksNothingThoughTheAnswerLightsItUnderTheFinger) {
    Order(kCommandCentre);
    ASSERT_EQ(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp);
    driver.Play("tap BtnQueue\n expect Build1/Btn\n wait 0.5");
    const Ref<ui::Widget> help = driver.Expect("Build1/Btn")->GetComponent<ui::Widget>();
    ASSERT_TRUE(SysPlugin::instance->Net->Sys_StartWaitCmd());
    const engine::Tween answered = engine::Tween::After(.3f, Action<>::Ownerless([] {
                                                            if (SysPlugin::instance)
                                                                SysPlugin::instance->Net->StopWaitCmd();
                                                        }));
    driver.Frames(2);
    ASSERT_TRUE(help->IsGrey());
    const std::int64_t asked = Driver::ChangesAsked();
    PressUntil(driver, help->GetNode(), "the answer to light Help", [&] { return !help->IsGrey(); });
    EXPECT_EQ(Driver::ChangesAsked(), asked) << "no ask for help";
    EXPECT_EQ(Queues().GetQueueStatus(Type::Build, 1), Status::NeedHelp);
}

// The supply port's bubble, whatever it showed before, shows the gift and opens the daily reward.
TEST_F(HomeWindows, TheGiftBubbleOpensTheDailyReward) {
    const Ref<UIBubble> bubble = MyHome::instance->m_BubbleMgr->GetBubbleByAreaAndSlot(1, 14);
    ASSERT_TRUE(bubble->IsActive());
    bool other = false;
    bubble->SetMaterial("mat_MissionBubbles_ShakeHands_01");
    bubble->SetClickEvent(Action<>::Ownerless([&other] { other = true; }));
    MyHome::instance->m_BubbleMgr->RefreshAllBubble();
    EXPECT_EQ(bubble->MaterialName(), "mat_MissionBubbles_Gift");
    bubble->OnClickBubble();
    EXPECT_FALSE(other);
    driver.Play("until \"Panel_Resource > Item_Left\"");
}

TEST_F(HomeWindows, TheBuffRowKeepsOneIconForEachGroup) {
    const auto bar =
        ResourcesLoader::Instance()->GetAssetObject<Node>("UI/Buffer/BuffBar")->Clone()->GetComponent<BuffMgr>();
    bar->Init();
    const auto shown = [&] {
        std::vector<int> ids;
        for (const BuffInfo& buff : bar->m_CurrentBuff) ids.push_back(buff.ID);
        return ids;
    };
    constexpr int kShortBoost = 4101, kLongBoost = 4102, kOtherBoost = 4201, kBuildingBonus = 105051, kUnknown = 7;
    for (const int id : {kShortBoost, kUnknown, kOtherBoost, kBuildingBonus, kLongBoost}) {
        BuffInfo buff;
        buff.ID = id;
        bar->AddBuff(buff);
    }
    EXPECT_EQ(shown(), (std::vector{kLongBoost, kUnknown, kOtherBoost}));

    bar->RemoveBuff(kLongBoost);
    bar->RemoveBuff(kUnknown);
    EXPECT_EQ(shown(), std::vector{kOtherBoost});
    EXPECT_EQ(bar->Child("Scroll View/Grid")->ChildCount(), 1);
}

TEST_F(HomeWindows, AGarageBayOpensAndCloses) {
    const auto garage = ResourcesLoader::Instance()
                            ->GetAssetObject<Node>("EnvironmentHome/Prefeb/Garage")
                            ->Clone()
                            ->GetComponent<Garage>();
    driver.Frames(2);
    EXPECT_EQ(garage->GarageObjA.at(4)->LocalPosition().x, 0);
    EXPECT_EQ(garage->GarageObjB.at(0)->LocalPosition().x, -0.7f);

    // The random animation leaves the fifth bay alone.
    const Ref<Node> ship = garage->GarageObjA.at(4)->FindDescendant("Ship");
    garage->AddOpenTween(Garage::GarageType::Atk, 4);
    EXPECT_EQ(garage->ObjPlayingA.at(4), Garage::PlayeringState::Going);
    driver.Wait(2);
    EXPECT_EQ(garage->ObjPlayingA.at(4), Garage::PlayeringState::GoEnd);
    EXPECT_GT(ship->LocalPosition().x, 1);
    garage->AddCloseTween(Garage::GarageType::Atk, 4);
    driver.Wait(2);
    EXPECT_EQ(garage->ObjPlayingA.at(4), Garage::PlayeringState::None);
    EXPECT_FLOAT_EQ(ship->LocalPosition().x, 0);
}

}  // namespace
