#include <functional>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/events/ActivityMgr.h"
#include "client/hud/MainUIMgr.h"
#include "client/hud/RightColumnFit.h"
#include "client/hud/gains/UI_TrailEffect.h"
#include "client/hud/touch/TouchBase.h"
#include "client/mail/MailManager.h"
#include "client/mail/window/UIMailMainMgr2.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/system/LinkSystem.h"
#include "client/tutorial/TutorialFlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/NumberToString.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/records/GuildRecords.h"
#include "platform/ui/Events.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "platform/ui/layout/Table.h"

namespace {

/// The HUD over the home base.
class Hud : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.WaitFor("the HUD", [] { return static_cast<bool>(MainUIMgr::instance); });
        hud = MainUIMgr::instance;
        hud->SceneMainUISet(MainUIMgr::kHomeFlow);
    }

    Ref<MainUIMgr> hud;
};

TEST(HudIconLimit, TheDesignerValueIsTruncatedAndKeptWithinTheTenOfferSlots) {
    const struct {
        std::string_view designer;
        int limit;
    } cases[] = {{"6", 6}, {" 6.9", 6}, {"10", 10}, {"14", 10}, {"1e9", 10}, {"-3", 0}, {"", 0}, {"six", 0}};
    for (const auto& [designer, limit] : cases)
        EXPECT_EQ(MainUIMgr::TriggeredBoxIconLimit(designer), limit) << designer;
}

TEST(HudEarlyWarning, TheGlowShowsTheSideThatHasWarningsAndAlternatesWhenBothHave) {
    using enum EarlyWarnigCamp;
    const struct {
        int friendly, enemy;
        EarlyWarnigCamp last, next;
    } cases[] = {
        {0, 0, None, Friendly}, {2, 0, Enmity, Friendly}, {0, 1, Friendly, Enmity},
        {1, 1, None, Enmity},   {1, 1, Enmity, Friendly}, {1, 3, Friendly, Enmity},
    };
    for (const auto& [friendly, enemy, last, next] : cases)
        EXPECT_EQ(MainUIMgr::NextWarningCamp(friendly, enemy, last), next) << friendly << " " << enemy;
}

TEST(HudQuickGuild, ItIsNamedAfterThePlayerWithTheLastThreeDigitsAsShortName) {
    const GuildInfo guild = MainUIMgr::QuickGuild(123456789);
    EXPECT_EQ(std::string(guild.name), "123456789");
    EXPECT_EQ(std::string(guild.short_name), "789");
    EXPECT_EQ(std::string(guild.inner_declaration), "123456789 快速創建");
    EXPECT_EQ(std::string(MainUIMgr::QuickGuild(42).short_name), "42");
    for (const uint16_t part : guild.icon) EXPECT_LE(part, 15);
}

// A trail whose step is longer than the way left lands on its target, and is not carried past it for ever.
TEST(HudTrail, ALongStepEndsOnTheTarget) {
    Driver driver{Driver::Bare()};
    const struct {
        float speed;
        Vec3 start;
    } cases[] = {{50, {0, 0, 0}}, {3, {0, 0, 0}}, {0.7f, {-2, 1, 0}}};
    for (const auto& [speed, start] : cases) {
        const Ref<UI_TrailEffect> trail = Node::Create("Trail")->AddComponent<UI_TrailEffect>();
        trail->speed = speed;
        trail->targetRange = 0.001f;
        trail->delayTime = 2;
        bool finished = false;
        trail->Init(start, {10, 0, 0}, Action<>::Ownerless([&finished] { finished = true; }));
        driver.Frames(30);
        EXPECT_NEAR(Vec3::Distance(trail->GetNode()->Position(), {10, 0, 0}), 0, 1e-4) << speed;
        EXPECT_FALSE(finished);
        driver.Wait(2.1);
        EXPECT_TRUE(finished) << speed;
        EXPECT_FALSE(trail) << "gone once it has stayed its while";
    }
}

// A trail has arrived in the frame after the step that reaches its target, and counts its stay in the frames after
// that: from 0 to 1 in steps of 0.5 it arrives in the third frame, and stays while six frames take it past 0.09 s.
TEST(HudTrail, ItArrivesTheFrameAfterItsLastStepAndCountsItsStayInFrames) {
    Driver driver{Driver::Bare()};
    const Ref<UI_TrailEffect> trail = Node::Create("Trail")->AddComponent<UI_TrailEffect>();
    trail->speed = 0.5f;
    trail->targetRange = 0.01f;
    trail->delayTime = 0.09f;
    bool finished = false;
    trail->Init({0, 0, 0}, {1, 0, 0}, Action<>::Ownerless([&finished] { finished = true; }));
    driver.Frames(9);
    EXPECT_FALSE(finished);
    driver.Frames(1);
    EXPECT_TRUE(finished);
}

// The column has five places for special events; more running events stay in their window.
TEST_F(Hud, SpecialEventsBeyondFiveGetNoEntry) {
    ActivityMgr& activities = ActivityMgr::Instance();
    activities.svActivityDataList.resize(7);
    for (int i = 0; i < 7; ++i) activities.svActivityDataList[i].m_ID = 700 + i;
    activities.svActivityCount = 7;
    const Ref<Node> table = hud->Child("Main/Right/Table");
    const int before = table->ChildCount();

    hud->RefreshSvActivityBtns();
    EXPECT_EQ(table->ChildCount(), before + 4);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(table->Child(std::to_string(i))->IsActive()) << i;
    EXPECT_FALSE(table->Find("5"));

    activities.svActivityCount = 2;
    hud->RefreshSvActivityBtns();
    EXPECT_TRUE(table->Child("1")->IsActive());
    for (const char* hidden : {"2", "3", "4"}) EXPECT_FALSE(table->Child(hidden)->IsActive()) << hidden;
    activities.svActivityCount = 0;
    activities.svActivityDataList.clear();
}

// However many special events the column holds, its last entry ends above the settings gear at a size that can be read
// and tapped: a short column keeps its size, a long one takes a second column inside the screen, and the buttons beside
// the column stay clear of it.
TEST_F(Hud, TheRightColumnEndsAboveTheSettingsGearAtASizeThatCanBeRead) {
    ActivityMgr& activities = ActivityMgr::Instance();
    const Ref<Node> table = hud->Child("Main/Right/Table");
    const Ref<Node> column = table->Parent();
    const Ref<ui::Element> gear = hud->Child<ui::Element>("Main/Right/System");
    const Ref<Node> help = hud->Child("Main/Right/Help/Btn");
    help->SetActive(true);
    activities.svActivityDataList.resize(5);
    for (int i = 0; i < 5; ++i) activities.svActivityDataList[i].m_ID = 700 + i;
    const auto check = [&](int events, const char* size) {
        const Rect entries = ui::BoundsOf(table, column);
        EXPECT_GT(entries.y, gear->RectIn(column).YMax()) << events << " special events at " << size;
        EXPECT_GE(table->LocalScale().y, RightColumnFit::kLeastScale) << events << " at " << size;
        // The holder stands at the screen's right edge.
        const float edge = column->GetComponent<ui::Element>()->LocalRect().XMax();
        EXPECT_LE(entries.XMax(), edge + 1) << events << " at " << size << ": the column runs off the screen";
        EXPECT_FALSE(entries.Overlaps(ui::BoundsOf(help, column))) << events << " at " << size;
    };
    for (const int events : {0, 5, 1}) {
        activities.svActivityCount = events;
        hud->RefreshSvActivityBtns();
        driver.Frames(3);
        check(events, "1136 x 640");
        if (events == 0) EXPECT_FLOAT_EQ(table->LocalScale().y, 1) << "it fits as it is";
        if (events == 5) {
            EXPECT_EQ(table->GetComponent<ui::Table>()->columns, 2) << "ten entries in one column are too small";
            EXPECT_THAT(driver.Shot("hud-right-column-full"), testing::IsEmpty());
            driver.Size(2400, 1080);
            driver.Frames(3);
            check(events, "2400 x 1080");
            EXPECT_THAT(driver.Shot("hud-right-column-full-wide"), testing::IsEmpty());
            driver.Size(1136, 640);
            driver.Frames(3);
        }
        if (events == 1) EXPECT_EQ(table->GetComponent<ui::Table>()->columns, 1) << "six entries fit one column";
    }
    activities.svActivityCount = 0;
    activities.svActivityDataList.clear();
}

TEST_F(Hud, ABadgeShowsOnlyACountAboveZero) {
    const Ref<Node> badge = hud->Child("Main/Right/Table/Activity/Redpoint");
    hud->SetBtnNumber(MainUIMgr::Activity, 3);
    EXPECT_TRUE(badge->IsActive());
    EXPECT_EQ(badge->Child<ui::Label>("Label")->Text(), "3");
    hud->SetBtnNumber(MainUIMgr::Activity, 0);
    EXPECT_FALSE(badge->IsActive());
    EXPECT_EQ(badge->Child<ui::Label>("Label")->Text(), "0");
}

// Quests switch the camera off while they are up; when they do not come, it must move again.
TEST_F(Hud, TheCameraMovesAgainWhenTheQuestsDoNotOpen) {
    TouchBase::SwitchZoomAndCamMove(true);
    hud->BtnClick_Quest();
    EXPECT_FALSE(TouchBase::m_EnableZoom || TouchBase::m_EnableCameraMove) << "the quest window is on its way";

    TouchBase::SwitchZoomAndCamMove(false);
    hud->OnQuestSceneLoaded(nullptr);
    EXPECT_TRUE(TouchBase::m_EnableZoom && TouchBase::m_EnableCameraMove);
}

// While a step of the tutorial waits unseen, its overlay closed, the HUD's credits are in reach: they say that the
// Credit Store opens after the tutorial, where a tap did nothing, and open it once the tutorial is over.
TEST_F(Hud, TheCreditsInTheTutorialSayWhenTheStoreOpens) {
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    const TutorialFlowEnums::Section played = tutorial.currTutorialSection;
    for (const std::string_view credits : {"Resources/Grid/Gem/Btn", "Resources/Grid/Gem/Plus/Btn"}) {
        tutorial.currTutorialSection = TutorialFlowEnums::Section::FIRST;
        driver.TapAnswered(credits);
        driver.Expect("The Credit Store opens once the tutorial is done.");
        driver.Absent("Top04 > Label_Title");
        driver.Wait(4);
    }
    tutorial.currTutorialSection = played;
    driver.TapAnswered("Resources/Grid/Gem/Btn");
    driver.Play("until \"Top04 > Label_Title\" Shop");
}

// Before the opening tutorial's battles the map shows nothing of the galaxy: the campaign tip, which moves the view to
// its outpost, stays away, also while a step waits unseen with its overlay closed and the map's layout shows the left
// column; from the battles on it shows.
TEST_F(Hud, TheCampaignTipStaysAwayWhileTheTutorialsMapIsEmpty) {
    TutorialFlowMgr& tutorial = TutorialFlowMgr::Instance();
    const TutorialFlowEnums::Section played = tutorial.currTutorialSection;
    const int step = tutorial.currID;
    const Ref<Node> tip = hud->Child("Main/Left/Mode_Galaxy/PVE");
    tutorial.currTutorialSection = TutorialFlowEnums::Section::FIRST;
    tutorial.currID = 22;
    hud->PVEMission_Show(true);
    EXPECT_FALSE(tip->IsActive());
    tutorial.currID = 39;
    hud->PVEMission_Show(true);
    EXPECT_TRUE(tip->IsActive());
    tutorial.currTutorialSection = played;
    tutorial.currID = step;
    hud->PVEMission_Show(true);
    EXPECT_TRUE(tip->IsActive());
}

TEST_F(Hud, TheLeftTipsStackFromTheTop) {
    const Ref<Node> pve = hud->Child("Main/Left/Mode_Galaxy/PVE");
    const Ref<Node> race = hud->Child("Main/Left/Mode_Galaxy/Quest_Doing");
    const Ref<Node> done = hud->Child("Main/Left/Quest_Done");
    // The tips move only up and down; across, they keep the place in the column that their layout gave them.
    const float across = done->LocalPosition().x;
    EXPECT_GT(across, 0);
    hud->RaceMission_Show(false);
    EXPECT_FLOAT_EQ(race->LocalPosition().y, 9.8f);
    EXPECT_FLOAT_EQ(done->LocalPosition().y, 9.8f);

    hud->RaceMission_Show(true);
    EXPECT_FLOAT_EQ(race->LocalPosition().y, 9.8f);
    EXPECT_FLOAT_EQ(done->LocalPosition().y, -65.5f);

    pve->SetActive(true);
    hud->RaceMission_Show(true);
    EXPECT_FLOAT_EQ(race->LocalPosition().y, -65.5f);
    EXPECT_FLOAT_EQ(done->LocalPosition().y, -140.8f);

    hud->Child("Main/Left")->SetActive(false);
    hud->MissionDone_RePos();
    EXPECT_FLOAT_EQ(done->LocalPosition().y, 9.8f);
    EXPECT_FLOAT_EQ(done->LocalPosition().x, across);
}

TEST_F(Hud, TheNoticeOfAnotherMapNamesIt) {
    hud->SetDiffPosMsg(2);
    EXPECT_EQ(hud->Child<ui::Label>("Main/ViewGalaxy/Label")->Text(), "You are looking at map 2, Perseus Drift.");
}

TEST_F(Hud, TheTestersMenuIsForTestersOnly) {
    EXPECT_FALSE(hud->Child("Main/Special")->IsActive());
    const std::string etc = "Main/Special/SceneObject/Anim/Content/Menu/Scrollview/Table_Home/Table_ETC/";
    for (const char* entry : {"Test_Item_QA", "Test_Item_5", "Test_Item_11", "Item (3)"})
        EXPECT_FALSE(hud->Child(etc + entry)->IsActive()) << entry;
    EXPECT_TRUE(hud->Child(etc + "Item (2)")->IsActive());

    const Ref<ui::Toggle> tab = hud->Child<ui::Toggle>("Main/Special/SceneObject/Tab/Btn");
    EXPECT_TRUE(tab->IsOn()) << "folded away";
    hud->BtnClick_Special();
    EXPECT_FALSE(tab->IsOn());
    hud->ClickMenuItem();
    EXPECT_TRUE(tab->IsOn());

    const bool shown = hud->OpenItemID;
    hud->BtnClick_GetItemID();
    EXPECT_NE(hud->OpenItemID, shown);
    hud->BtnClick_GetItemID();
    EXPECT_EQ(hud->OpenItemID, shown);
}

// Going home lays out the home HUD again and brings back the troop panel that the galaxy or a window hid.
TEST_F(Hud, GoingHomeShowsTheHomeGroupsAndTheTroopPanel) {
    driver.WaitFor("the troop panel", [] { return static_cast<bool>(Node::FindInWorld("TroopInfoUI Root")); });
    const Ref<Node> troops = Node::FindInWorld("TroopInfoUI Root");
    hud->SceneMainUISet(MainUIMgr::kGalaxyFlow);
    troops->SetActive(false);

    hud->ShowHome();
    EXPECT_TRUE(troops->IsActive());
    EXPECT_EQ(MainUIMgr::instance, hud);
    EXPECT_TRUE(hud->Child("Main/Resources")->IsActive());
    EXPECT_FALSE(hud->Child("Main/Bottom/Home")->IsActive());
    EXPECT_FALSE(hud->Child("Galaxy")->IsActive());
}

// A tap anywhere on the caption of a HUD button opens what the button opens: the lower part of a caption under a round
// button lay outside its box, so that a tap there reached the base behind the HUD, a building's menu once the camera
// had brought one under it.
TEST_F(Hud, EveryCaptionOfAButtonTakesItsTaps) {
    const auto check = [&](std::string_view where) {
        // Past the moment in which a button come up where another stood takes no tap.
        driver.Wait(0.5);
        int captions = 0;
        for (const Ref<ui::Button>& button : hud->GetNode()->FindAllInChildren<ui::Button>()) {
            const Ref<Node> node = button->GetNode();
            const Ref<ui::Label> caption = node->Find<ui::Label>("Label");
            if (!caption || !caption->GetNode()->IsActiveInHierarchy() || caption->PlainText().empty()) continue;
            ++captions;
            const Rect text = ui::ToScreen(*caption->GetNode(), caption->TextRect());
            const Vec2 inset{1, 1};
            const Rect inner{text.Min() + inset, text.Size() - inset * 2};
            for (const Vec2 point : {inner.Min(), inner.Max(), Vec2{inner.Min().x, inner.Max().y},
                                     Vec2{inner.Max().x, inner.Min().y}, inner.Center()}) {
                const Ref<Node> hit = ui::Events::HitAt(point);
                EXPECT_TRUE(hit && hit->IsWithin(node))
                    << where << ": " << node->Path() << " \"" << caption->PlainText() << "\" at " << point.x << ","
                    << point.y << " reaches " << (hit ? hit->Path() : "nothing");
            }
        }
        EXPECT_GE(captions, 8) << where;
    };
    for (const char* language : {"EN", "DE"}) {
        SysPlugin::Sys_SetLanguage(language);
        hud->SceneMainUISet(MainUIMgr::kHomeFlow);
        check(fmt::format("{} at home", language));
        hud->SceneMainUISet(MainUIMgr::kGalaxyFlow);
        check(fmt::format("{} on the map", language));
    }
    SysPlugin::Sys_SetLanguage("EN");
    hud->SceneMainUISet(MainUIMgr::kHomeFlow);
}

// Labels of the HUD written as text ids show the player's language.
TEST_F(Hud, ItsLabelsOfTextIdsShowTheTexts) {
    const Ref<NumberToString> texts = hud->GetNode()->GetComponent<NumberToString>();
    ASSERT_TRUE(texts);
    const Ref<ui::Label> label = Node::Create("Caption", hud->Child("Main"))->AddComponent<ui::Label>();
    label->SetText("TEXT:204000016,200000003");
    texts->ApplyTextIds();
    EXPECT_EQ(label->Text(), Format::GetTextData(204000016) + " " + Format::GetTextData(200000003));
    EXPECT_NE(label->Text().find_first_not_of(' '), std::string::npos);
}

}  // namespace

// The glow round the season pass's button when it has rewards to take keeps the entries evenly spaced, where it pushed
// the pass's neighbours away from it.
TEST_F(Hud, TheEntriesOfTheColumnStandEvenlyWhileTheSeasonPassGlows) {
    const Ref<Node> table = hud->Child("Main/Right/Table");
    table->Child("RazeruRera")->SetActive(true);
    table->Child("RazeruRera/Btn/FxLine")->SetActive(true);
    table->GetComponent<ui::Table>()->Reposition();
    driver.Frames(2);
    std::vector<float> places;
    for (const Ref<Node>& entry : table->Children()) {
        if (entry->IsActive()) places.push_back(entry->LocalPosition().y);
    }
    ASSERT_GE(places.size(), 4u);
    for (size_t i = 2; i < places.size(); ++i) {
        EXPECT_NEAR(places[i - 1] - places[i], places[0] - places[1], 0.5f) << "entry " << i;
    }
}

// An offer that runs out leaves no empty place in the column: the entries below it move up again.
TEST_F(Hud, TheColumnClosesUpOverAnOfferThatRanOut) {
    const Ref<Node> hunt = hud->Child("Main/Right/Table/HunterInfo");
    driver.Frames(3);
    const float before = hunt->LocalPosition().y;
    driver.Play(
        "core SetBuilding 101 5\n"
        "wait 2\n"
        "tap-if \"LevelUpAnim > Bg\"\n"
        "until \"TriggeredBoxPage > TitleLabel\" \"Outpost Chest\"\n"
        "tap \"TriggeredBoxPage > CloseBtn\"\n"
        "expect \"TriggeredBoxUnit > TimeLabel\"");
    ASSERT_NE(hunt->LocalPosition().y, before) << "the offer takes a place above the hunt";
    driver.Play("wait 2h\nwait 2\nabsent \"TriggeredBoxUnit > TimeLabel\"");
    driver.Frames(3);
    EXPECT_FLOAT_EQ(hunt->LocalPosition().y, before);
}

// A composer opened with no page under it, the guild's or a letter to one player, lays the HUD out for the mail; once
// it goes with nothing left over the base, the HUD has the base's buttons again, where every group stayed hidden.
TEST_F(Hud, TheLastPageToGoGivesTheHudTheBasesButtonsAgain) {
    const std::function<void()> composers[] = {
        [] { MailManager::Instance().OpenGuildSendMailScene(0); },
        [] { MailManager::Instance().OpenSendMailScene("Ada Vale", 2001); },
    };
    for (const auto& open : composers) {
        open();
        driver.WaitFor("the composer", [] {
            return UIMailMainMgr2::instance && FlowMgr::instance->IsLoadingOrLoaded(Scene::Mail_Main);
        });
        driver.Frames(2);
        ASSERT_EQ(hud->currentFlow, Scene::Mail_Main);
        EXPECT_FALSE(hud->Child("Main/Bottom/Menu")->IsActive());

        FlowMgr::instance->UnLoadScene(Scene::Mail_Main);
        driver.WaitFor("the composer to go", [] { return !FlowMgr::instance->IsLoadingOrLoaded(Scene::Mail_Main); });
        driver.Frames(2);
        EXPECT_EQ(hud->currentFlow, MainUIMgr::kHomeFlow);
        EXPECT_TRUE(hud->Child("Main/Bottom/Menu")->IsActive());
        EXPECT_TRUE(hud->Child("Main/Resources")->IsActive());
    }
}
