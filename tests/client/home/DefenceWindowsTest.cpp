#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/home/defence/Def_Shell_GameLogic.h"
#include "client/home/defence/Def_Shell_UI.h"
#include "client/home/defence/Def_Weapon_Confirm.h"
#include "client/home/defence/Def_Weapon_UI.h"
#include "client/home/defence/UI_Home_BuildingDefCenter.h"
#include "client/home/defence/UI_SV_Crest_Defence.h"
#include "client/home/defence/UI_SV_ForceShield.h"
#include "client/home/defence/UI_SV_ForceShield_Hero.h"
#include "client/home/defence/UI_SV_ForceShield_State.h"
#include "client/shop/cash_shop/UIShopInfoMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/widgets/icons/UIIconSkill.h"
#include "driver/Driver.h"
#include "platform/render/Graphics.h"
#include "platform/render/Image.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Widget.h"

namespace {

using Shell = Def_Shell_UI;
using Row = UI_SV_ForceShield_Hero::SortRow;

TEST(BaseShell, TheStateTierAndTimeToWholeFollowTheFigures) {
    EXPECT_EQ(Shell::StateOf(500, 1000), Shell::kSmoke) << "half is not above half";
    EXPECT_EQ(Shell::StateOf(501, 1000), Shell::kNormal);
    EXPECT_EQ(Shell::StateOf(0, 1000), Shell::kFire);
    EXPECT_EQ(Shell::StateOf(1, 0), Shell::kSmoke) << "no most: no ratio";
    for (const auto& [level, tier] : std::vector<std::pair<int, int>>{{14, 0}, {15, 1}, {19, 1}, {20, 2}})
        EXPECT_EQ(Shell::TierOf(level), tier) << level;
    EXPECT_EQ(Shell::SecondsToWhole(30, 20), 2) << "1.5 rounds away from zero";
    EXPECT_EQ(Shell::SecondsToWhole(25, 10), 3);
    EXPECT_EQ(Shell::SecondsToWhole(25, 0), 0) << "no recovery, no countdown and no division";
}

TEST(DefenceCentrePanel, HalfIsStillWholeAndAPastFireStampStillBurns) {
    EXPECT_EQ(UI_Home_BuildingDefCenter::StateSprite(0.5f, 0), 1);
    EXPECT_EQ(UI_Home_BuildingDefCenter::StateSprite(0.49f, 0), 2);
    EXPECT_EQ(UI_Home_BuildingDefCenter::StateSprite(1, 5), 3);
}

TEST(DefenceWeapons, TheFittingIsChangedOnlyByWhatItHoldsAndTheListKeepsBlueprintOrderWithinALevel) {
    using W = Def_Weapon_UI;
    EXPECT_TRUE(W::SameModules({1, 2, 0, -1, -1, -1}, {0, 2, 1, 0, 0, 0})) << "slots and locks do not matter";
    EXPECT_FALSE(W::SameModules({1, 2, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0})) << "an emptied slot";
    EXPECT_FALSE(W::SameModules({1, 2, 0, 0, 0, 0}, {1, 3, 0, 0, 0, 0}));
    std::vector<W::SortRow> rows{{10, 1}, {11, 3}, {12, 1}, {13, 3}};
    W::SortList(rows);
    EXPECT_EQ(rows[0].ID, 11);
    EXPECT_EQ(rows[1].ID, 13);
    EXPECT_EQ(rows[2].ID, 10);
    EXPECT_EQ(rows[3].ID, 12);
}

TEST(ForceShieldCaptains, IdleCaptainsGoByQualityThenDataIdAndTheListCountsTheOtherSlot) {
    std::vector<Row> rows{{1, 101, 3}, {2, 205, 4}, {3, 103, 3}, {4, 201, 4}};
    UI_SV_ForceShield_Hero::SortIdle(rows);
    std::vector<int> ids;
    for (const Row& row : rows) ids.push_back(row.ID);
    EXPECT_EQ(ids, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(UI_SV_ForceShield_Hero::ListCount(5, 1, 7, 0), 4) << "the main captain is not offered as second";
    EXPECT_EQ(UI_SV_ForceShield_Hero::ListCount(5, 0, 7, 0), 5);
    EXPECT_EQ(UI_SV_ForceShield_Hero::ListCount(5, 0, 7, 8), 5);
    EXPECT_EQ(UI_SV_ForceShield_Hero::ListCount(5, 1, 7, 8), 5);
    EXPECT_EQ(UI_SV_ForceShield_Hero::ListCount(0, 1, 7, 8), 0);
}

/// The force field's window, opened with two more captains given to the player.
Ref<UI_SV_ForceShield> OpenWithTwoCaptains(Driver& driver) {
    driver.Play("until \"MainUI Root\"\n core GiveCaptain 3\n core GiveCaptain 5\n wait 1");
    FlowMgr::instance->LoadScene(Scene::ForceShield);
    driver.Play("until Panel_UI\n wait 1");
    return UI_SV_ForceShield::_Instance;
}

// A captain chosen from the list that cannot be sent, as with the connection gone before the game has heard of it,
// says so and leaves no wait of its own standing: the tap's wait was begun before the send, and only the answer of a
// send that went ended it, so the veil stood until its countdown ran out.
TEST(ForceShield, ACaptainChosenButNotSentLeavesNoWait) {
    Driver driver;
    const Ref<UI_SV_ForceShield> window = OpenWithTwoCaptains(driver);
    ASSERT_TRUE(window);
    const std::vector<Row>& idle = window->ForceShield_Hero->SortList();
    ASSERT_FALSE(idle.empty());
    ASSERT_TRUE(TimeoutManager::StandingParts().empty());
    driver.Core("DropConnection");
    window->ForceShield_Hero->SetIdx = 0;
    window->ForceShield_Hero->OnClickUnit(0, idle[0].ID);
    EXPECT_TRUE(TimeoutManager::StandingParts().empty())
        << "a wait stands, begun by " << TimeoutManager::StandingParts().front();
}

TEST(ForceShield, OneCaptainNeverHoldsBothSlots) {
    Driver driver;
    const Ref<UI_SV_ForceShield> window = OpenWithTwoCaptains(driver);
    ASSERT_TRUE(window);
    const std::vector<Row>& idle = window->ForceShield_Hero->SortList();
    ASSERT_GE(idle.size(), 2u);
    window->Forcefield_SetHero(0, idle[0].ID);
    window->Forcefield_SetHero(1, idle[1].ID);
    driver.Wait(1);
    EXPECT_EQ(window->Hero[0], idle[0].ID);
    EXPECT_EQ(window->Hero[1], idle[1].ID);
    // The second captain moved into the main slot leaves the second slot.
    window->Forcefield_SetHero(0, idle[1].ID);
    driver.Wait(1);
    EXPECT_EQ(window->Hero[0], idle[1].ID);
    EXPECT_EQ(window->Hero[1], 0);
    EXPECT_EQ(window->_UIMode._Mode, UI_Mode::MODE_NORMAL);
}

// A repair or a fire put out whose answer comes late, after the veil ran out, leaves standing the veil of the same
// order sent again since: the late answer ended the second one's wait too.
TEST(ForceShield, ALateAnswerLeavesTheVeilOfTheSameOrderSentSince) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1");
    FlowMgr::instance->LoadScene(Scene::ForceShield);
    driver.Play("until Panel_UI\n wait 1");
    const Ref<UI_SV_ForceShield> window = UI_SV_ForceShield::_Instance;
    ASSERT_TRUE(window);
    TimeoutManager& veil = TimeoutManager::Instance();
    for (const auto& [name, order] : {std::pair{"repair", &UI_SV_ForceShield::Forcefield_Fix},
                                      std::pair{"put out", &UI_SV_ForceShield::Forcefield_OutFire}}) {
        driver.Core("DelayNext", {"5"});
        (window.Get()->*order)();
        driver.Wait(4);
        ASSERT_FALSE(veil.isCountdown) << name << ": the veil ran out";
        driver.Core("DelayNext", {"8"});
        (window.Get()->*order)();
        driver.Wait(1.5);
        EXPECT_TRUE(veil.isCountdown) << name << ": the late answer ended the wait of the one sent since";
        driver.Wait(10);
        EXPECT_FALSE(veil.isCountdown) << name;
    }
}

// Extinguish with too few credits leads through the shortage window to the credit store, and the veil raised over the
// window for the way there goes once the store is up. Its end waited in the defence centre, which every page's close
// took away as the store came, and the veil stood over the store until it ran out.
TEST(ForceShield, TheDefenceCentreLeftForTheCreditStoreTakesTheVeilAway) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1\n core SetAmount 10 0\n core DamageBase 100 600\n wait 1");
    FlowMgr::instance->LoadScene(Scene::ForceShield);
    driver.Play("until Panel_UI\n wait 1");
    ASSERT_TRUE(UI_SV_ForceShield::_Instance);
    UI_SV_ForceShield::_Instance->ForceShield_State->ClickOutFire();
    driver.Play("until CreditConfirmWindow\n wait 0.5\n tap \"CreditConfirmWindow > YesButton\"");
    driver.WaitFor("the store", [] { return !!UIShopInfoMain::Instance; }, 2);
    EXPECT_FALSE(UI_SV_ForceShield::_Instance) << "the defence centre went as the store came";
    // Well inside the veil's countdown, which would end any wait at its end.
    driver.Wait(1);
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown) << "the veil of the way to the store still stands";
    EXPECT_TRUE(TimeoutManager::StandingParts().empty());
}

// A captain chosen while the choice before is still away waits for its answer. Closing the window then, once the veil
// has run out over a slow answer, keeps that choice, which the window showed: the window closes once the answer is in
// and the choice has gone. It was dropped with the window, and the field kept the captain chosen before it.
TEST(ForceShield, AChoiceStillWaitingWhenTheWindowClosesIsKept) {
    Driver driver;
    const Ref<UI_SV_ForceShield> window = OpenWithTwoCaptains(driver);
    ASSERT_TRUE(window);
    const std::vector<Row> idle = window->ForceShield_Hero->SortList();
    ASSERT_GE(idle.size(), 2u);
    driver.Core("DelayNext", {"6"});
    window->Forcefield_SetHero(0, idle[0].ID);
    window->Forcefield_SetHero(0, idle[1].ID);
    ASSERT_EQ(window->Hero[0], idle[1].ID);
    driver.WaitFor("the veil to run out", [] { return !TimeoutManager::Instance().isCountdown; });
    window->CloseUI();
    driver.Wait(10);
    ASSERT_FALSE(UI_SV_ForceShield::_Instance) << "the window closed";
    int main = 0, second = 0;
    SysPluginHome::Forcefield_GetHero(main, second);
    EXPECT_EQ(main, idle[1].ID);
    EXPECT_EQ(second, 0);
}

// The captain list offers the captains who lead no troop; the one on the shield may have taken a troop since, and the
// list, opened on his slot, has no row of his to mark.
TEST(ForceShield, TheShieldsCaptainWhoLeadsATroopSinceHasNoRowAndNothingIsMissed) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core GiveCaptain 3\n wait 1");
    FlowMgr::instance->LoadScene(Scene::ForceShield);
    driver.Play("until Panel_UI\n wait 1");
    const std::vector<Row> idle = UI_SV_ForceShield::_Instance->ForceShield_Hero->SortList();
    ASSERT_FALSE(idle.empty());
    // A test's troop takes the first captain the player owns who leads none.
    const int captain = std::ranges::min_element(idle, {}, &Row::ID)->ID;
    UI_SV_ForceShield::_Instance->Forcefield_SetHero(0, captain);
    driver.Play("wait 1\n back\n wait 1\n core Troop\n wait 1");
    FlowMgr::instance->LoadScene(Scene::ForceShield);
    driver.Play("until Panel_UI\n wait 1");
    const Ref<UI_SV_ForceShield> window = UI_SV_ForceShield::_Instance;
    ASSERT_EQ(window->Hero[0], captain);
    ASSERT_TRUE(std::ranges::none_of(window->ForceShield_Hero->SortList(), [&](const Row& row) {
        return row.ID == captain;
    })) << "the captain leads the troop";
    window->ForceShield_Hero->ShowList(1, 0);
    window->ForceShield_Hero->ShowList(1, 0);
    window->ForceShield_Hero->ShowList(1, 1);
    driver.Wait(1);
    driver.ExpectNoMissedLookups();
}

// The stage's skills carry no level badge with nothing in it, and the captain list slides in over the stage and covers
// it whole: those badges, drawn above the rest of their icons, showed through it as round dots.
TEST(ForceShield, TheStageShowsNoEmptyBadgesAndTheCaptainListCoversItWhole) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1");
    FlowMgr::instance->LoadScene(Scene::ForceShield);
    driver.Play("until Panel_UI\n wait 1");
    const Ref<UI_SV_ForceShield> window = UI_SV_ForceShield::_Instance;
    const std::vector<Row> idle = window->ForceShield_Hero->SortList();
    ASSERT_FALSE(idle.empty());
    window->Forcefield_SetHero(0, idle.front().ID);
    driver.Wait(1);
    const Ref<Node> skills = window->Find("Panel_UI/UI/HeroStage/Skills/SkillList1/Grid");
    ASSERT_TRUE(skills);
    int badges = 0;
    for (const Ref<UIIconSkill>& skill : skills->FindAllInChildren<UIIconSkill>()) {
        ++badges;
        const Ref<Node> badge = skill->Find("Static/LvBg");
        const Ref<ui::Label> level = skill->Find<ui::Label>("SkillLvLabel");
        ASSERT_TRUE(badge && level);
        if (badge->IsActiveInHierarchy())
            EXPECT_FALSE(level->Text().empty() || !level->GetNode()->IsActiveInHierarchy()) << badge->Path();
    }
    EXPECT_GT(badges, 0) << "the leading captain shows his skills";
    window->ForceShield_Hero->ShowList(0, 1);
    driver.Wait(1);
    const Ref<ui::Widget> back = window->Find<ui::Widget>("Panel_UI/UI/HeroList/Animation/Back");
    ASSERT_TRUE(back);
    const Ref<Node> stage = window->Find("Panel_UI/UI/HeroStage");
    ASSERT_TRUE(stage);
    EXPECT_TRUE(stage->FindAllInChildren<ui::Panel>().empty()) << "a panel draws over every widget of the list";
    int drawn = 0;
    for (const Ref<ui::Widget>& widget : stage->FindAllInChildren<ui::Widget>()) {
        if (!widget->GetNode()->IsActiveInHierarchy()) continue;
        ++drawn;
        EXPECT_LE(widget->Depth(), back->Depth()) << widget->GetNode()->Path();
    }
    EXPECT_GT(drawn, 6) << "the leading captain's slot and skills are on the stage";
}

TEST(DefenceWeapons, AnAnswerThatNeverComesLeavesTheWindowFreeToCloseOnceTheVeilGivesUp) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1");
    FlowMgr::instance->LoadScene(Scene::DefenceWeapon);
    driver.Play("until Panel_Page_Main\n wait 2");
    const Ref<Def_Weapon_UI> window = Def_Weapon_UI::_instance;
    ASSERT_TRUE(window && window->_ListLoaded);
    EXPECT_EQ(window->_Edit[3], -1) << "slot 4 is behind a technology";
    driver.Core("DelayNext", {"60"});
    window->_Edit[0] = window->Sort_List_Module.at(0).ID;
    window->_SendRequest_Equip();
    EXPECT_EQ(window->_UIMode._Mode, UI_Mode::MODE_SEND_REQ);
    driver.Wait(5);
    EXPECT_EQ(window->_UIMode._Mode, UI_Mode::MODE_NORMAL) << "the veil's time-out put it back";
}

// The module list, built behind the veil as the window opens, and Auto's fitting end no wait of another part's, as an
// upgrade's sent just before.
TEST(DefenceWeapons, TheListAndAutoEndNoOtherPartsWait) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1");
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits other;
    other.Start(30, true);
    FlowMgr::instance->LoadScene(Scene::DefenceWeapon);
    driver.Play("until Panel_Page_Main\n wait 2");
    const Ref<Def_Weapon_UI> window = Def_Weapon_UI::_instance;
    ASSERT_TRUE(window && window->_ListLoaded);
    EXPECT_TRUE(veil.isCountdown) << "the list's end ended another part's wait";
    window->_AutoSet();
    EXPECT_TRUE(veil.isCountdown) << "Auto ended another part's wait";
    other.End();
    EXPECT_FALSE(veil.isCountdown) << "the window's own wait still stands";
}

// Auto and Done, tapped while the module list still builds, turn the pages without stopping the build: the list comes
// in, and the slots take taps once it has.
TEST(DefenceWeapons, PagesTurnedWhileTheListBuildsLeaveItToFinish) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1");
    FlowMgr::instance->LoadScene(Scene::DefenceWeapon);
    driver.Play("until Panel_Page_Main");
    const Ref<Def_Weapon_UI> window = Def_Weapon_UI::_instance;
    ASSERT_TRUE(window);
    ASSERT_FALSE(window->_ListLoaded) << "the list builds a cell a frame";
    window->_AutoSet();
    window->SwitchPage();
    window->SwitchPage();
    window->OnClick_Button_Back();
    driver.Wait(3);
    EXPECT_TRUE(window->_ListLoaded) << "turning the page stopped the list's build";
}

TEST(DefenceWeapons, ASlotOpensWithItsTechnologyAndTheCoreRefusesALockedOne) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core SetTech 130 1\n wait 1");
    FlowMgr::instance->LoadScene(Scene::DefenceWeapon);
    driver.Play("until Panel_Page_Main\n wait 2");
    const Ref<Def_Weapon_UI> window = Def_Weapon_UI::_instance;
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_UnLockedIndex, 4);
    EXPECT_NE(window->_Edit[3], -1);
    EXPECT_EQ(window->_Edit[4], -1);
}

TEST(BaseShellWindow, AReopenedWindowCountsTheRecoveryAgain) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core DamageBase 3000\n wait 2");
    Def_Shell_UI::_DefCenterHp_TickTime = PlayerData::GetDefCenterHpTime();  // as a window before it left it
    FlowMgr::instance->LoadScene(Scene::BaseShell);
    driver.Play("until Panel_Page1\n wait 0.3");
    ASSERT_TRUE(Def_Shell_UI::_Instance);
    EXPECT_GT(Def_Shell_UI::_Instance->_CountDown, 0) << "the window's own countdown, though the tick was seen";
    EXPECT_EQ(Def_Shell_GameLogic::_MaxHP, PlayerData::GetDefCenterMaxHp());
}

// The window, which draws itself each second, ends no wait of another part's, as an upgrade's sent just before; a
// repair's veil stands until the repair's answer, held back, comes.
TEST(BaseShellWindow, ItsDrawingEndsNoWaitButItsOwn) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core DamageBase 3000\n wait 2");
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits other;
    other.Start(30, true);
    FlowMgr::instance->LoadScene(Scene::BaseShell);
    driver.Play("until Panel_Page1\n wait 2.5");
    ASSERT_TRUE(Def_Shell_GameLogic::_Instance);
    EXPECT_TRUE(veil.isCountdown) << "the window's drawing ended another part's wait";
    other.End();
    EXPECT_FALSE(veil.isCountdown) << "the window's own wait still stands";

    driver.Core("DelayNext", {"3"});
    Def_Shell_GameLogic::_Instance->ConfirmFixUse(0);
    driver.Wait(2);
    EXPECT_TRUE(veil.isCountdown) << "the window's drawing ended the repair's wait";
    driver.Wait(2);
    EXPECT_FALSE(veil.isCountdown) << "the repair's answer ends its wait";
}

// A burning centre does not recover: its repair shows no time, where it read 00:00, and its crashes stand on the line
// of its state, clear of it.
TEST(BaseShellWindow, ABurningCentreShowsNoTimeToRecoverAndItsCrashesBesideItsState) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n core BurnBase\n core DamageBase 5000 600\n wait 2");
    FlowMgr::instance->LoadScene(Scene::BaseShell);
    driver.Play("until Panel_Page1\n wait 1.5\n expect \"State_Label/Fire\" \"On fire\"\n expect Label_Times 1/3");
    driver.ExpectApart("State_Label/Fire", "OnFire_Hit/Title");
    driver.ExpectApart("UnitInfo", "Work/Normal");
    ASSERT_TRUE(Def_Shell_UI::_Instance);
    const Ref<ui::Label> time =
        Def_Shell_UI::_Instance->Child<ui::Label>("Panel_Page1/UI/Work/Normal/Btn/Enable/Label_Time");
    EXPECT_EQ(time->Text(), "");
    driver.Wait(3);
    EXPECT_EQ(time->Text(), "") << "nor once the core's recovery tick has come";

    // The model of the base burns where a player sees it: flames stand out of it, where a few sparks hid in its spire.
    const engine::Image frame = engine::Graphics::Capture();
    int fiery = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width() / 2; ++x) {
            const engine::Pixel pixel = frame.At(x, y);
            fiery += pixel.r > 200 && pixel.g > 60 && pixel.g < 200 && pixel.b < 140;
        }
    }
    EXPECT_GT(fiery, frame.Width() * frame.Height() / 1000) << fiery << " pixels of flame";
}

}  // namespace

// A module row lifted out of the list by a drag upwards, as a finger carries it to a slot.
TEST(DefenceWeapons, AModuleRowDraggedOutOfTheListLiftsWithoutFault) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 1");
    FlowMgr::instance->LoadScene(Scene::DefenceWeapon);
    driver.Play("until Panel_Page_Main\n wait 2");
    driver.Drag("Selection/Scrollview/Grid/Unit_06141", {0, -200}, 0.6);
    driver.Wait(1);
    EXPECT_TRUE(Def_Weapon_UI::_instance);
}
