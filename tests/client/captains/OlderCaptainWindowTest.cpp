/*
 * Drives the legacy captain window the way a player would, through scene loads, taps and scripted
 * steps, and checks the labels, tables, toasts and stored amounts that result. Most tests enter
 * through Open, where a target of 0 leads to the grid of captains and a captain's ID leads to that
 * captain's page. Window() and PageName() read the live window, so they are usable only once it
 * has been opened and waited for. The tests of the experience page and the skill window switch
 * those nodes on by hand and call their methods directly, then wait for the answers to come in.
 */
#include <gmock/gmock.h>

#include "client/captains/legacy_window/Exp_Item_Row.h"
#include "client/captains/legacy_window/Hero_Module.h"
#include "client/captains/legacy_window/UI_ActiveSkillInfo_Window.h"
#include "client/captains/legacy_window/UI_Hero_Manage_Page.h"
#include "client/captains/legacy_window/UI_Hero_Mgr.h"
#include "client/captains/legacy_window/UI_Hero_Page.h"
#include "client/captains/legacy_window/UI_UseExp_Page.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/home/SysPluginResource.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/GameResult.h"
#include "platform/device/Preferences.h"
#include "platform/render/Texture.h"
#include "platform/ui/Label.h"
#include "platform/ui/Picture.h"
#include "platform/ui/Sprite.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The tests count on the player owning this captain from the start: it is tapped in OwnedTable
// without a GiveCaptain before it.
constexpr int kStartingCaptain = 1;
// The clamp test also spells this ID out as "7201" when it empties the items, so change both
// together.
constexpr int kExperienceBook = 7201;
constexpr int kUnknownCaptain = 99'999;

/// The older captain window, opened as the troop editor and the HUD open it.
class OlderCaptainWindow : public WindowTest {
protected:
    // The load callback shows the target, so the request is made only when the scene has loaded.
    // The target is captured by value because the callback can run on a later frame.
    void Open(int target) {
        FlowMgr::instance->LoadScene(Scene::Hero, nullptr, Action<Ref<engine::Scene>>::Ownerless([target](auto) {
                                         FlowMgr::instance->ShowHeroInfoScene(target, nullptr);
                                     }));
        driver.WaitFor("the window", [] { return static_cast<bool>(UI_Hero_Mgr::Instance()); });
        // The instance exists before the pages have settled, so a fixed wait follows the wait for
        // it.
        driver.Wait(1.5);
    }
    // Dereferences without a check, so call it only after Open or an equivalent wait.
    static UI_Hero_Mgr& Window() { return *UI_Hero_Mgr::Instance(); }
    // Keeps the order of the list, which the sorting and browsing tests depend on.
    static std::vector<int> Ids(const std::vector<CaptainInstance>& captains) {
        std::vector<int> ids;
        for (const CaptainInstance& captain : captains) ids.push_back(captain.m_DataID);
        return ids;
    }
    static std::string PageName() {
        return Window().HeroPage()->Child<ui::Label>("InfoPanel/Hero_data/Top/Name")->Text();
    }
    // Looks the name up in the game's own text table, so comparisons with PageName() hold whatever
    // the wording is. The captain must have type data, as the result is dereferenced.
    static std::string NameOf(int captain) {
        return SysPlugin::Sys_GetTextData(SysPluginData::GetCaptainTypeData(captain)->m_NameID);
    }
};

TEST_F(OlderCaptainWindow, TheGridListsTheOwnedByRankAndLevelAndTheLockedBelow) {
    // The second argument is the level. The first owned cell is expected to read "LV.8" further
    // down, so giving another captain more than 8 here would upset that check.
    driver.Core("GiveCaptain", {"5", "8"});
    driver.Core("GiveCaptain", {"9", "3"});
    Open(0);
    const UI_Hero_Manage_Page& grid = *Window().ManagePage();
    const std::vector<int> owned = Ids(grid.OwnedCaptains());
    ASSERT_GE(owned.size(), 3u);
    for (size_t i = 1; i < owned.size(); ++i) {
        const CaptainData above = *SysPluginData::GetCaptainData(owned[i - 1]);
        const CaptainData below = *SysPluginData::GetCaptainData(owned[i]);
        // Rank decides first and level only breaks ties, so a captain of rank 2 at level 3 may
        // stand above one of rank 1 at level 8. Equal neighbours pass in either order.
        EXPECT_TRUE(above.m_Rank > below.m_Rank || (above.m_Rank == below.m_Rank && above.m_Lv >= below.m_Lv)) << i;
    }
    const std::vector<int> locked = Ids(grid.LockedCaptains());
    // The two tables together must account for each captain instance, so one dropped from both
    // would show up as a wrong sum.
    EXPECT_EQ(owned.size() + locked.size(), static_cast<size_t>(SysPluginCaptain::GetCaptainInstanceCount()));
    for (const int id : locked) EXPECT_TRUE(SysPluginCaptain::IsCaptainLock(id)) << id;

    const Ref<Node> cell = driver.Expect(fmt::format("LockedTable/Captain{}", locked.front()));
    EXPECT_TRUE(cell->Child("Lock")->IsActive());
    EXPECT_FALSE(cell->Child("Level")->IsActive());
    EXPECT_EQ(cell->Child<ui::Sprite>("Hero_Img")->GetColor(), *Color::Parse("4d4d4d"));
    driver.ExpectText(fmt::format("OwnedTable/Captain{} > Level", owned.front()), "LV.8");
    driver.Expect("Locked captains");
    driver.Play("shot captains-grid\n size 2400 1080\n wait 0.5\n shot captains-grid-wide");
}

TEST_F(OlderCaptainWindow, TheFigureIsDrawnAtTheSizeItIsShown) {
    // The size is set before the window opens, so that the figure's texture is made for this
    // screen.
    driver.Size(2400, 1080);
    Open(kStartingCaptain);
    const Ref<engine::Texture> figure = Window().HeroPage()->Child<ui::Picture>("SpineRender/Picture")->GetTexture();
    ASSERT_TRUE(figure);
    // The scale follows the screen's height: 1080 / 640 = 1.6875, and 512 * 1.6875 = 864. Another
    // height above changes both expected numbers.
    EXPECT_EQ(figure->Width(), 864) << "512 by 640 at 1.6875 pixels a unit";
    EXPECT_EQ(figure->Height(), 1080);
}

TEST_F(OlderCaptainWindow, ArrowsBrowseTheCaptainsGroupAndWrapAround) {
    Open(0);
    const std::vector<int> owned = Ids(Window().ManagePage()->OwnedCaptains());
    // With a single captain the arrows would lead back to the same name and prove nothing.
    ASSERT_GE(owned.size(), 2u);
    driver.Tap(fmt::format("OwnedTable/Captain{}", owned.front()));
    driver.Play("expect Hero_Page/Panel/Btn_Next\n wait 1");
    EXPECT_EQ(PageName(), NameOf(owned.front()));
    // Runs one step past the end to cover the wrap: with three captains the expected indexes are
    // 1, 2 and 0.
    for (size_t i = 1; i <= owned.size(); ++i) {
        driver.Play("tap Btn_Next\n wait 1.5");
        EXPECT_EQ(PageName(), NameOf(owned.at(i % owned.size()))) << i;
    }
    // The loop ended on the first captain. The second tap comes 0.2 seconds after the first,
    // inside the lock-out, so only one step back counts and the page wraps to the last captain;
    // two steps would show the one before it.
    driver.Play("tap Btn_Pre\n wait 0.2\n tap Btn_Pre\n wait 1.5");
    EXPECT_EQ(PageName(), NameOf(owned.back())) << "a tap in the lock-out only clicks";
    driver.Play("shot captains-page\n size 2400 1080\n wait 0.5\n shot captains-page-wide");
    driver.Play("tap Top03/Back/Btn\n expect Hero_Manage_Page\n absent Hero_Page");
}

TEST_F(OlderCaptainWindow, ALockedCaptainsButtonsDoNothingAndItBrowsesOnlyTheLocked) {
    Open(0);
    const std::vector<int> locked = Ids(Window().ManagePage()->LockedCaptains());
    driver.Tap(fmt::format("LockedTable/Captain{}", locked.front()));
    driver.Play("expect Hero_Page\n wait 1\n expect UseExpLock");
    // Subscribed once the page is up, so the list holds only messages raised from here on.
    std::vector<std::string> toasts;
    SysPlugin::instance->MessageEvent +=
        Action<const std::string&, int>::Ownerless([&toasts](const std::string& text, int) { toasts.push_back(text); });
    driver.Play("tap Btn_UseExp\n tap Btn_RankUp\n wait 0.5");
    EXPECT_FALSE(FlowMgr::instance->GetScene(Scene::UseSpeedUP));
    EXPECT_THAT(toasts, ElementsAre());
    driver.Play("tap Btn_Next\n wait 1.5");
    // The second locked captain, not an owned one: the arrows stay within the group that the page
    // was opened from.
    EXPECT_EQ(PageName(), NameOf(locked.at(1)));
}

TEST_F(OlderCaptainWindow, InPageModeThereAreNoControlsAndBackClosesTheWindow) {
    bool closed = false;
    // Loads the scene itself because Open passes nullptr where this test needs a callback that
    // tells it the window has closed.
    FlowMgr::instance->LoadScene(Scene::Hero, nullptr, Action<Ref<engine::Scene>>::Ownerless([&closed](auto) {
                                     FlowMgr::instance->ShowHeroInfoScene(
                                         kStartingCaptain, Action<>::Ownerless([&closed] { closed = true; }));
                                 }));
    driver.Play("until Hero_Page\n wait 1.5");
    EXPECT_EQ(PageName(), NameOf(kStartingCaptain));
    for (const char* control : {"Btn_Next", "Btn_Pre", "Btn_UseExp", "Btn_RankUp", "Developing_Tip"}) {
        driver.Absent(control);
    }
    driver.Play("tap Top03/Back/Btn\n absent Hero_Page");
    EXPECT_TRUE(closed);
}

TEST_F(OlderCaptainWindow, WithoutRanksTheRankUpButtonSaysTheTopIsReached) {
    Open(0);
    driver.Tap(fmt::format("OwnedTable/Captain{}", kStartingCaptain));
    // The wait comes before the absence check, which would pass for the wrong reason on a page
    // that has not filled yet.
    driver.Play("wait 1\n absent Btn_RankUp/Count\n expect Btn_RankUp/text \"Top rank reached\"\n tap Btn_RankUp");
    driver.Expect("Top rank reached");
}

TEST_F(OlderCaptainWindow, OpeningANewCaptainsPageMarksItSeen) {
    const std::string key = fmt::format("Cap{}", kStartingCaptain);
    EXPECT_FALSE(UI_Hero_Mgr::IsNewHero(*SysPluginCaptain::GetCaptainInstance(kStartingCaptain)));
    // A stored 0 makes the captain new and a 1 marks it seen. Opening the grid must leave the 0
    // alone; only the captain's page writes the 1.
    engine::Preferences::SetInt(key, 0);
    Open(0);
    EXPECT_TRUE(UI_Hero_Mgr::IsNewHero(*SysPluginCaptain::GetCaptainInstance(kStartingCaptain)));
    driver.Tap(fmt::format("OwnedTable/Captain{}", kStartingCaptain));
    driver.Wait(0.5);
    // The default of -1 keeps a missing key from being mistaken for either stored value.
    EXPECT_EQ(engine::Preferences::GetInt(key, -1), 1);
}

TEST_F(OlderCaptainWindow, AnUnknownCaptainShowsTheEmptyPage) {
    Open(kUnknownCaptain);
    driver.Expect("Hero_Page");
    EXPECT_EQ(PageName(), "");
    // An ID of 0 stands for no captain, so the unknown ID is not kept as the current one.
    EXPECT_EQ(Window().HeroPage()->GetCurrentCaptainInstanceID(), 0);
}

TEST_F(OlderCaptainWindow, TheExperiencePageLowersACountAsItsRequestLeavesAndClampsAChosenOne) {
    // All three items go to zero so that the page has nothing to list and shows its empty text.
    driver.Core("SetAmount", {"7201", "0", "7202", "0", "7203", "0"});
    Open(0);
    const Ref<UI_UseExp_Page> page = driver.Expect("UI Root")->Find<UI_UseExp_Page>("UseExp_Page");
    Window().ManagePage()->SetActive(false);
    page->SetActive(true);
    page->Init();
    driver.Expect("You have no captain experience items.");

    driver.Core("SetAmount", {std::to_string(kExperienceBook), "3"});
    driver.Wait(0.2);
    // Init runs again after the grant so that the rows are built from the new amounts; the first
    // call found none.
    page->Init();
    page->InitHeroDataByCaptainInsID(kStartingCaptain);
    ASSERT_EQ(page->Rows().size(), 1u) << "only the items the player has";
    const Ref<Exp_Item_Row> row = page->Rows().front();
    const std::string before = page->Child<ui::Label>("Hero_Data/Exp")->Text();
    row->SingleUseClick();
    // No wait stands between the click and this check, so the drop from 3 to 2 comes from the page
    // itself and not from the answer.
    EXPECT_EQ(row->Amount(), 2) << "before the answer";
    driver.Wait(0.5);
    EXPECT_NE(page->Child<ui::Label>("Hero_Data/Exp")->Text(), before);

    // Asks for 99 with 2 left. The count is clamped to 2, so the row reaches 0 and, after the
    // answer, the held amount does too.
    page->ContinousUse({kExperienceBook}, 99);
    EXPECT_EQ(row->Amount(), 0);
    driver.Wait(0.5);
    EXPECT_EQ(SysPluginResource::Instance()->GetResourceValue(kExperienceBook), 0);
    driver.Play("shot captains-experience");
}

// The window's own experience page and the captain page's rank-up answer tell the player what happened in the game's
// words: the item used by its name, a refusal by what the result says or by the refusal's words with its code.
TEST_F(OlderCaptainWindow, AnswersToUsingExperienceAndRankingUpAreToldInWords) {
    std::vector<std::string> toasts;
    SysPlugin::instance->MessageEvent +=
        Action<const std::string&, int>::Ownerless([&toasts](const std::string& text, int) { toasts.push_back(text); });
    driver.Core("SetAmount", {std::to_string(kExperienceBook), "3"});
    Open(0);
    const Ref<UI_UseExp_Page> page = driver.Expect("UI Root")->Find<UI_UseExp_Page>("UseExp_Page");
    Window().ManagePage()->SetActive(false);
    page->SetActive(true);
    page->Init();
    page->InitHeroDataByCaptainInsID(kStartingCaptain);
    const std::string before = page->Child<ui::Label>("Hero_Data/Exp")->Text();
    const std::string used = "Used " + TableValueFormat::_TableValueFormat_ItemData_Name(kExperienceBook) + ".";

    // Refuses one order only: the first use below fails and leaves the experience as it was, while
    // the second goes through. The toasts are expected in that same order.
    driver.Core("RefuseNext");
    page->SingleUseExp(kExperienceBook);
    driver.Wait(0.5);
    EXPECT_EQ(page->Child<ui::Label>("Hero_Data/Exp")->Text(), before);
    page->SingleUseExp(kExperienceBook);
    driver.Wait(0.5);
    EXPECT_NE(page->Child<ui::Label>("Hero_Data/Exp")->Text(), before) << "the page reads its captain again";
    EXPECT_THAT(toasts, ElementsAre("That is not possible right now.", used));

    toasts.clear();
    // The callbacks are called directly, so no request is sent. A known result gets its own
    // sentence, while 777 falls through to the general words with the code appended.
    UI_UseExp_Page::AddExpCB(GameResult::CAPTAIN_UP_TOP, kStartingCaptain, kExperienceBook);
    UI_UseExp_Page::AddExpCB(777, kStartingCaptain, kExperienceBook);
    UI_Hero_Page::RankUpCB(GameResult::BASIC_FAIL);
    UI_Hero_Page::RankUpCB(777);
    EXPECT_THAT(toasts, ElementsAre("This captain is at the highest level.", "It could not be used (777).",
                                    "That is not possible right now.", "The captain could not rank up (777)."));
}

// The captain experience page that a captain's page opens reads that captain, whichever captain the captains'
// window chose last: its bar shows the captain's experience, and a book bought and used goes to it.
TEST_F(OlderCaptainWindow, TheExperiencePageOfACaptainsPageReadsAndRaisesThatCaptain) {
    Open(0);
    driver.Tap(fmt::format("OwnedTable/Captain{}", kStartingCaptain));
    // The purchase costs 45 and leaves 455, so the script relies on a starting balance of 500
    // credits. It waits for "Lv.4" before reading the balance, so the use has been answered by
    // then.
    driver.Play(R"(
        expect Hero_Page/Panel/Btn_Next
        wait 1
        tap Btn_UseExp
        until "1,000 Captain XP ~ UniversalButton"
        expect "Captain Experience"
        absent "0/0XP"
        tap "1,000 Captain XP ~ UniversalButton"
        expect "CreditConfirmWindow > DescriptionLabel" "Spend 45 Credits?"
        tap "CreditConfirmWindow > YesButton"
        until "Lv.4"
        expect Resource_6 "455")");
}

TEST_F(OlderCaptainWindow, TheActiveSkillWindowMarksTheSkillsLevelAndATappedOne) {
    Open(kStartingCaptain);
    const Ref<UI_ActiveSkillInfo_Window> window =
        driver.Expect("UI Root")->Find<UI_ActiveSkillInfo_Window>("Hero_Page/ActiveSkillInfo_Window");
    const SkillData skill = *SysPluginData::GetSkillDataByGroupAndLv(1011, 3);
    // The window is prepared by hand with a chosen skill, so the expected mark is the 3 passed in
    // the lookup above.
    window->ObjInit();
    window->Init();
    window->InitTableBySkilldata(skill);
    window->SetActive(true);
    driver.Wait(0.5);
    // Collects the level of each marked row, counting rows from 1 in table order, so a check fails
    // on no mark or on two as well as on a wrong one.
    const auto marked = [&] {
        std::vector<int> levels;
        int level = 1;
        for (const Ref<Node>& row : window->Child("Skillinfo_level_scroll/ScrollViewPanel/Table")->Children()) {
            if (row->Child("Select")->IsActive()) levels.push_back(level);
            ++level;
        }
        return levels;
    };
    EXPECT_THAT(marked(), ElementsAre(3));
    driver.Tap("Level_Row(Clone)#5");
    EXPECT_THAT(marked(), ElementsAre(5));
    // A second tap on the same row must keep it marked: the rows select and do not toggle.
    driver.Tap("Level_Row(Clone)#5");
    EXPECT_THAT(marked(), ElementsAre(5));
}

}  // namespace
