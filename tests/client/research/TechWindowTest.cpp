#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "client/core_bridge/SysPlugin.h"

#include "client/research/BuffDetailInfoWindow.h"
#include "client/research/ResearchWindow.h"
#include "client/research/TechnologyManager.h"
#include "client/research/UI_Tech_Mgr.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/research/tree/TechMenu_Module.h"
#include "client/research/tree/TechMenu_mgr.h"
#include "client/research/tree/Tech_Module.h"
#include "client/research/tree/UI_Tech_Window.h"
#include "client/research/window/ResearchButtonModule.h"
#include "client/research/window/ResearchController_Tech.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/ui/Label.h"

namespace {

using Button = ResearchButtonModule::ButtonType;

/// The tech window, opened from the research centre, on a base whose buildings are all at level 10.
class TechWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        driver.Play(R"(core BuildAll 10
            core Give 1 1000000 2 1000000 3 1000000
            until "TriggeredBoxPage > CloseBtn"
            tap "TriggeredBoxPage > CloseBtn"
            wait 0.5
            tap Admin_Touch4
            tap "BuildingMenu > Btn03"
            until Tech_Tree_Page
            wait 0.5)");
        window = UI_Tech_Mgr::instance;
        first = *TechnologyManager::GetTechFirstLvDataByGroup(1);
    }

    static int Group(int group, int level) { return TechnologyManager::GetDataByGroupAndLv(group, level)->m_ID; }
    TechStatus StatusOf(int group) {
        TechnologyManager::Instance().RefreshMyTech();
        window->MyTechInit(window->GetCurrentGather(), window->GetCurrentSubGather());
        return window->CheckTechStatusByGroup(group);
    }
    static Ref<ResearchWindow> Research() { return Host().researchWindow; }
    static bool Shows(Button type) { return Research()->GetButtonObject(type)->Parent()->IsActiveInHierarchy(); }

    Ref<UI_Tech_Mgr> window;
    TechData first;
};

TEST_F(TechWindow, TheLockedTreeSaysItComesSoonInThePlayersLanguage) {
    const Ref<TechMenu_mgr> menu = window->Child<TechMenu_mgr>("Tech_Menu_Page");
    const auto tips = [&] {
        std::vector<std::string> shown;
        for (const Ref<TechMenu_Module>& entry : menu->GetNode()->FindAllInChildren<TechMenu_Module>()) {
            const Ref<ui::Label> label = entry->Child<ui::Label>("Locking/Tips");
            if (entry->Child("Locking")->IsActive()) shown.emplace_back(label->Text());
        }
        return shown;
    };
    EXPECT_THAT(tips(), testing::ElementsAre("Coming soon"));
    SysPlugin::Sys_SetLanguage("DE");
    menu->ReCountProgress();
    const std::vector<std::string> german = tips();
    SysPlugin::Sys_SetLanguage("EN");
    EXPECT_THAT(german, testing::ElementsAre("Demnächst"));
}

TEST_F(TechWindow, ACellsStateComesFromWhatIsHeldAndWhatTheNextLevelNeeds) {
    driver.Play("core SetAmount 1 0");
    // A first level is open once its prerequisites are met, whatever it costs.
    EXPECT_EQ(StatusOf(1), TechStatus::Upgradable);
    EXPECT_EQ(StatusOf(2), TechStatus::Lock);

    driver.Play("core SetTech 1 10\n core SetTech 2 1");
    EXPECT_EQ(StatusOf(1), TechStatus::MaxLV);
    EXPECT_EQ(StatusOf(2), TechStatus::Normal) << "its second level costs what the player lacks";
    driver.Play("core Give 1 1000000");
    EXPECT_EQ(StatusOf(2), TechStatus::Upgradable);
}

TEST_F(TechWindow, LinesJoinACellToItsPrerequisiteAndLightOnceItIsBegun) {
    // Gas Skimming, in column 2, follows Modular Construction in column 3 of the row before.
    const Ref<Tech_Module> follower = window->GetModuleByGroup(2);
    const Ref<Tech_Module> before = window->GetModuleByGroup(1);
    ASSERT_EQ(Tech_Module::ColumnOf(follower->ModubleTechData().m_GroupPosition), 2);
    EXPECT_TRUE(follower->frontLeftTurnLine->IsActive());
    EXPECT_FALSE(follower->frontRightTurnLine->IsActive());
    EXPECT_FALSE(follower->frontCollectLine->IsActive());
    EXPECT_FLOAT_EQ(follower->frontLeftTurnLine->Size().y, 85);
    EXPECT_TRUE(before->nextRightTurnLine->IsActive());
    EXPECT_EQ(follower->frontLeftTurnLine->SpriteName(), "tech_turning_off");

    driver.Play("core SetTech 1 1");
    TechnologyManager::Instance().RefreshMyTech();
    window->MyTechInit(window->GetCurrentGather(), window->GetCurrentSubGather());
    EXPECT_EQ(follower->frontLeftTurnLine->SpriteName(), "tech_turning_on");
    EXPECT_EQ(before->nextRightTurnLine->SpriteName(), "tech_turning_on");
    EXPECT_EQ(before->GetCurrentModuleLV(), 1);
}

TEST_F(TechWindow, PagesReuseTheirCellsAndRowsOfFiveGoTogether) {
    const auto cells = [this] { return window->GetNode()->FindAllInChildren<Tech_Module>(true).size(); };
    const size_t economy = window->CurrentModules().size();
    ASSERT_EQ(cells(), economy);
    std::vector<int> rowOfSeven;
    for (const Ref<Tech_Module>& cell : window->GetModuleListByGroupPos(7))
        rowOfSeven.push_back(cell->ModubleTechData().m_GroupPosition);
    EXPECT_THAT(rowOfSeven, testing::Each(testing::AllOf(testing::Ge(6), testing::Le(10))));
    EXPECT_FALSE(rowOfSeven.empty());

    driver.Play("tap Military\n wait 0.5");
    EXPECT_EQ(window->GetCurrentGather(), 102);
    driver.Play("tap SubGather2\n wait 0.5");
    EXPECT_EQ(window->GetCurrentSubGather(), 2);
    driver.Play("tap Economy\n wait 0.5");
    EXPECT_EQ(window->CurrentModules().size(), economy);
    EXPECT_EQ(cells(), std::max(economy, size_t{10})) << "only the largest page, Tactics, made cells";
    EXPECT_EQ(UI_Tech_Mgr::initTechDataTab, 0);
}

// Every technology's name on each page of the tree reads in the font of its neighbours, where Modular Construction
// was shrunk to fit its cell.
TEST_F(TechWindow, EveryNameOfTheTreeShowsAtOneSize) {
    const auto names = [this] {
        std::map<std::string, float> sizes;
        for (const Ref<Tech_Module>& cell : window->CurrentModules()) {
            const Ref<ui::Label> name = cell->GetNode()->Child<ui::Label>("Tech_name");
            sizes[name->Text()] = name->ShownFontSize() / name->FontSize();
        }
        return sizes;
    };
    for (const std::string_view page : {"Economy", "Military", "SubGather2"}) {
        driver.Play("tap " + std::string(page) + "\n wait 0.5");
        const std::map<std::string, float> sizes = names();
        EXPECT_FALSE(sizes.empty()) << page;
        for (const auto& [text, shrunk] : sizes) EXPECT_EQ(shrunk, 1.f) << page << ": " << text;
    }
}

// A first level's four requirements, its research centre, the technology before it, helium and iron, show whole in
// their list above the buttons, where the last was cut off at its foot.
TEST_F(TechWindow, FourRequirementsShowWholeAboveTheButtons) {
    Research()->PopTechResearch(Group(2, 1));
    driver.Wait(0.5);
    const Ref<Node> list = driver.Expect("ResearchWindow > ConditionModuleScrollView");
    std::vector<Ref<Node>> rows;
    const std::function<void(const Ref<Node>&)> collect = [&](const Ref<Node>& node) {
        for (const Ref<Node>& child : node->Children()) {
            if (!child->IsActiveInHierarchy()) continue;
            if (child->GetComponent<Condition_Module>())
                rows.push_back(child);
            else
                collect(child);
        }
    };
    collect(list);
    ASSERT_EQ(rows.size(), 4U);
    for (const Ref<Node>& row : rows) {
        const Rect whole = *ScreenRectOf(row);
        const Rect shown = VisiblePart(whole, row);
        EXPECT_NEAR(shown.height, whole.height, 0.5) << row->Path();
    }
    driver.ExpectApart("ResearchWindow > ConditionModuleScrollView", "ResearchWindow > ResearchButtonModule");
    // The last row keeps clear of the buttons by more than the rows keep from each other, so that it does not read as
    // standing on them.
    const Rect last = *ScreenRectOf(rows.back());
    int buttons = 0;
    for (const Ref<UniversalButton>& shown :
         driver.Expect("ResearchWindow > ResearchButtonModule")->FindAllInChildren<UniversalButton>()) {
        if (!shown->GetNode()->IsActiveInHierarchy()) continue;
        ++buttons;
        const Rect button = *ScreenRectOf(shown->GetNode());
        EXPECT_GE(std::max(button.Min().y - last.Max().y, last.Min().y - button.Max().y), 10.0F)
            << shown->GetNode()->Path();
    }
    EXPECT_EQ(buttons, 2);
}

TEST_F(TechWindow, TheButtonsFollowTheStateOfTheLevelShown) {
    const struct Case {
        const char* setUp;
        int group, level;
        std::vector<Button> shown;
    } cases[] = {
        {"", 1, 1, {Button::Quick, Button::Normal}},
        {"core SetAmount 1 0", 1, 1, {Button::Quick, Button::NormalLock}},
        {"core SetTech 1 10", 1, 10, {}},
    };
    for (const Case& test : cases) {
        driver.Play(test.setUp);
        TechnologyManager::Instance().RefreshMyTech();
        Research()->PopTechResearch(Group(test.group, test.level));
        driver.Wait(0.3);
        for (int type = Button::Quick; type < Button::MAX; ++type) {
            const bool expected = std::ranges::find(test.shown, type) != test.shown.end();
            EXPECT_EQ(Shows(static_cast<Button>(type)), expected) << test.setUp << ": " << type;
        }
        if (test.shown.empty()) driver.Play(R"x(expect "ConditionRootObj/MAXLV" " (Max level)")x");
        Research()->Close();
    }
}

TEST_F(TechWindow, ARunningResearchShowsItsProgressAndKeepsOthersWaiting) {
    ASSERT_TRUE(TechnologyManager::TechResearch(first.m_ID));
    driver.Wait(0.5);
    Research()->PopTechResearch(first.m_ID);
    driver.Play("expect ConditionRootObj/UIProcess");
    EXPECT_TRUE(Shows(Button::Cancel));
    EXPECT_TRUE(Shows(Button::Speed));
    Research()->Close();

    Research()->PopTechResearch(Group(2, 1));
    driver.Play(R"(expect "ResearchWindow > Condition_Name" "Research queue busy: 00:*")");
    EXPECT_TRUE(Shows(Button::QuickLock));
    EXPECT_TRUE(Shows(Button::NormalLock));
}

// The research centre's menu asks the guild's help with the running research as it opens the tree, once: opened again
// while the ask waits for its answer, it asks nothing more, where it asked again and the first's answer then refused.
TEST_F(TechWindow, TheResearchCentresMenuAsksTheGuildsHelpOnce) {
    ASSERT_TRUE(TechnologyManager::TechResearch(first.m_ID));
    driver.Play("absent Tech_Tree_Page\n wait 1\n core DelayNext 8");
    const std::int64_t asked = Driver::ChangesAsked();
    for (int opened = 0; opened < 2; ++opened) {
        driver.Play(R"(tap Admin_Touch4
            tap "BuildingMenu > Btn03"
            until Tech_Tree_Page
            wait 0.5
            back
            absent Tech_Tree_Page
            wait 0.5)");
    }
    EXPECT_EQ(Driver::ChangesAsked() - asked, 1) << "one ask for help";
    driver.Play("wait 8\n absent \"That is not possible right now.\"");
}

// The running research's Help asks the guild once: it shows grey while its ask waits for the answer, a second tap asks
// nothing more, and the bar then offers the speed-up. A refusal is told, and Help is offered again. It stayed lit, and
// a second tap asked again, which the first's answer then made "That is not possible right now."
TEST_F(TechWindow, TheBarsHelpShowsGreyWhileItsAskWaitsAndAsksOnce) {
    const auto help = [this] { return driver.Expect("Ask for Help")->FindInParents<SingleLineButton>(); };
    ASSERT_TRUE(TechnologyManager::TechResearch(first.m_ID));
    // A go-to opens the tree without the research centre's menu, which asks the guild's help as it opens it.
    driver.Play("absent Tech_Tree_Page");
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoTechUI, 0);
    driver.Play("until \"Ask for Help\"\n wait 0.5\n core RefuseNext\n tap \"Ask for Help\"");
    driver.Play("expect \"That is not possible right now.\"\n wait 1");
    EXPECT_EQ(help()->GetButtonStatus(), ButtonEnum::BLUE);

    driver.Play("core DelayNext 3\n tap \"Ask for Help\"\n wait 0.5");
    EXPECT_EQ(help()->GetButtonStatus(), ButtonEnum::GRAY);
    driver.Play("tap-if \"Ask for Help\"\n wait 4");
    driver.Play("absent \"That is not possible right now.\"\n expect \"Speed Up\"");
}

// A touch on the bar's Help that lands while its ask waits does nothing when the answer lights the bar's button under
// the finger before it lifts: the button that offers the speed-up then opens nothing.
TEST_F(TechWindow, TheBarsHelpPressedGreyDoesNothingThoughTheAnswerLightsIt) {
    ASSERT_TRUE(TechnologyManager::TechResearch(first.m_ID));
    driver.Play("absent Tech_Tree_Page");
    FlowMgr::instance->QuestGotoFunc(FlowMgr::GotoTechUI, 0);
    driver.Play("until \"Ask for Help\"\n wait 0.5\n core DelayNext 1\n tap \"Ask for Help\"\n wait 0.3");
    const Ref<SingleLineButton> help = driver.Expect("Ask for Help")->FindInParents<SingleLineButton>();
    ASSERT_EQ(help->GetButtonStatus(), ButtonEnum::GRAY);
    PressUntil(driver, help->GetNode(), "the answer to light the button",
               [&] { return help->GetButtonStatus() != ButtonEnum::GRAY; });
    driver.Play("expect \"Speed Up\"\n absent UseSpeedUP");
}

// A window waiting on a busy queue opens itself again when the queue frees, and a question over it stays on top.
TEST_F(TechWindow, AQuestionStaysOverTheResearchWindowThatOpensAgainWhenTheQueueFrees) {
    ASSERT_TRUE(TechnologyManager::TechResearch(first.m_ID));
    driver.Wait(0.5);
    Research()->PopTechResearch(Group(2, 1));
    driver.Play(R"(expect "ResearchWindow > Condition_Name" "Research queue busy: 00:*")");
    Host().ShowCheckWindow(PopWindowType::DoubleCheck, "Title", {"Go?"});
    driver.Wait(0.5);
    for (int waited = 0; waited < 3600 && driver.Sees("Research queue busy*"); waited += 5) driver.Wait(5);
    ASSERT_FALSE(driver.Sees("Research queue busy*"));
    ASSERT_TRUE(Research()->IsActiveInHierarchy());
    ASSERT_TRUE(Host().IsCheckWindowShown());
    EXPECT_TRUE(LiesOver(Host().doubleCheckWindow->GetNode(), Research()->GetNode()));
}

TEST_F(TechWindow, TheNextLevelShowsTheGainBesideWhatIsHeld) {
    driver.Play("core SetTech 1 1");
    TechnologyManager::Instance().RefreshMyTech();
    Research()->PopTechResearch(Group(1, 2));
    const Ref<Node> row = driver.Expect("BuffScrollView > BuffItem(Clone)");
    EXPECT_EQ(row->Child<ui::Label>("Label")->Text(), "Building Speed ");
    EXPECT_EQ(row->Child<ui::Label>("ValueLabel")->Text(), "3[ffba00][b]+3%[/b][-]");
}

// A quick research that the core refuses is no finished research.
TEST_F(TechWindow, AQuickResearchTellsOfTheFinishOnlyWhenItIsDone) {
    Research()->PopTechResearch(first.m_ID);
    driver.Play("core RefuseNext");
    const auto controller = MakeShared<ResearchController_Tech>(Research());
    controller->RegisterCallbacks();
    controller->SetData(first.m_ID);
    controller->OnCreditClickYes_(0);
    driver.Play("expect \"That is not possible right now.\"\n absent \"Research complete*\" 1");
    EXPECT_EQ(TechnologyManager::Instance().SelfLevelByGroup(first.m_Group), 0);

    Research()->PopTechResearch(first.m_ID);
    const auto again = MakeShared<ResearchController_Tech>(Research());
    again->RegisterCallbacks();
    again->SetData(first.m_ID);
    again->OnCreditClickYes_(0);
    driver.Play("expect \"Research complete: Modular Construction\"\n absent ResearchWindow/Content");
}

TEST_F(TechWindow, TheLevelTableMarksTheLevelHeldAndLeavesAWindowWithoutBuffsAlone) {
    driver.Play("core SetTech 1 4");
    TechnologyManager::Instance().RefreshMyTech();
    Research()->PopTechResearch(Group(1, 5));
    driver.Play(R"(tap "ResearchWindow > BtnInfo/BtnInfo"
        until BuffDetailInfoWindow/Window
        expect Selected_A)");
    EXPECT_NEAR(driver.Expect("Selected_A")->Position().y, driver.Expect("10024")->Position().y, 0.001);
    driver.Play("back\n expect ResearchWindow/Content");

    // The hull technologies give no buff: the table says so and closes, and the research window stays.
    Research()->PopTechResearch(Group(21, 1));
    driver.Play(R"(tap "ResearchWindow > BtnInfo/BtnInfo"
        expect "BuildTable.m_BuildBuffType is empty"
        absent BuffDetailInfoWindow/Window
        expect ResearchWindow/Content)");
}

TEST_F(TechWindow, TheTechnologyPopUpNamesItsCostsShortOrMet) {
    driver.Play("core SetAmount 1 100");
    const Ref<UI_Tech_Window> popUp = window->Tech_Window_Page;
    popUp->SetActive(true);
    popUp->SetTechID(0, first.m_ID);
    popUp->SetAllInfoByModule(window->GetModuleByGroup(1));
    popUp->FadeIn();
    EXPECT_EQ(popUp->Level->Text(), "0/10");
    driver.Play(R"(expect "Tech_Window_Page > 100/500"
        expect "Tech_Window_Page > Building Speed +3%"
        expect "Tech_Window_Page > New")");
    const Ref<ui::Label> shortRow = driver.Expect("Tech_Window_Page > 100/500")->GetComponent<ui::Label>();
    EXPECT_EQ(shortRow->Text(), "[fe7859]100[-][a1b4b6]/500[-]");
}

}  // namespace
