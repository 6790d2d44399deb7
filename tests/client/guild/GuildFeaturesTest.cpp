/*
 * Runs the guild's pages and rows, such as territory, depository, reactor, war, technology and
 * help, against a driven game and checks what they show, send and refuse. Whole pages are opened
 * through FlowMgr and given time to settle by a driver script, while single rows are cloned under
 * the test's host and fed data directly. Two shared states serve as evidence throughout: the
 * countdown of TimeoutManager, which stands while some part waits for an answer, and IsUILock of
 * GuildManager, which marks the pages busy. Answers come later than the calls that ask for them,
 * so the waits between steps matter.
 */
#include <string>
#include <vector>

#include "client/core_bridge/SequenceTimer.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/guild/SysPluginGuild.h"
#include "client/guild/GuildManager.h"
#include "client/guild/UI_Guild_HelpMgr.h"
#include "client/guild/UI_Guild_TechTreePage.h"
#include "client/guild/features/SV_Crest_Guild_Depository.h"
#include "client/guild/features/UI_Guild_Help_TransportPage.h"
#include "client/guild/features/UI_Guild_ReactorMgr.h"
#include "client/guild/features/UI_Guild_TechDonateInfo.h"
#include "client/guild/features/UI_Guild_TechInfo.h"
#include "client/guild/features/UI_Guild_TechMgr.h"
#include "client/guild/features/UI_Guild_TerritoryItem.h"
#include "client/guild/features/UI_Guild_TerritoryMgr.h"
#include "client/guild/features/UI_Guild_WarMgr.h"
#include "client/guild/features/UI_ReactorInfo.h"
#include "client/guild/features/UI_WarData.h"
#include "client/guild/territory/GuildTerritoryUIManager.h"
#include "client/research/tree/Tech_Module.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/buttons/UniversalButton.h"
#include "client/ui_foundation/RestingFinger.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Driver.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/ProgressBar.h"
#include "platform/ui/controls/TextInput.h"

namespace {

class GuildFeatures : public WindowTest {
protected:
    /// Shows the guild reactor's page, and waits until it has settled.
    void OpenReactor() {
        // SetUp comes before PageEnter, and both run in the callback once the scene's page exists.
        // The script then waits for the level label, so callers can use instance_ at once.
        FlowMgr::instance->ShowScene<UI_Guild_ReactorMgr>(Scene::GuildReactor, [](Ref<UI_Guild_ReactorMgr> reactor) {
            reactor->SetUp();
            reactor->PageEnter();
        });
        driver.Play("until ReactorInfo/Level/ValueLabel\n wait 1");
    }
    // The category is set before SetUp, because the row's name and first status, which the tests
    // read straight away, depend on it.
    Ref<UI_Guild_TerritoryItem> Row(UI_Guild_TerritoryItem::EItemCategory category) {
        const Ref<Node> node = LoadPart("prefabs/Guild/4_GuildTerritory/ContentItem")->Clone(Host().GetNode());
        const Ref<UI_Guild_TerritoryItem> row = node->Child<UI_Guild_TerritoryItem>(".");
        row->Category = category;
        row->SetUp();
        return row;
    }
    /// Opens the territory's page on the guild's figures as they are now, at its satellites' row, Build in sight.
    void OpenSatellites() {
        // The figures are asked for first and given half a second to arrive, so a building placed
        // just before is already counted when the page opens.
        GuildTerritoryUIManager::Instance().RefreshGuildTerritoryInfo();
        driver.Play("wait 0.5");
        FlowMgr::instance->ShowScene<UI_Guild_TerritoryMgr>(
            Scene::GuildTerritory, [](Ref<UI_Guild_TerritoryMgr> territory) { territory->SetUp(); });
        driver.Play(
            "until Panel_Main/Top/Label_Resource\n wait 1\n tap Title_Satellite\n"
            " reveal \"Title_Satellite > Btn_Build > UniversalButton\"");
    }
    static std::string Text(const Ref<UI_Guild_TerritoryItem>& row, std::string_view path) {
        return row->Child<ui::Label>(path)->Text();
    }
};

TEST_F(GuildFeatures, ATerritoryRowShowsWholeTenthsOfItsPlaceAndAWholePercentOfItsHitPoints) {
    const Ref<UI_Guild_TerritoryItem> row = Row(UI_Guild_TerritoryItem::SubBase_2);
    EXPECT_EQ(Text(row, "Label_Name"), "Guild Redoubt 2");
    EXPECT_EQ(Text(Row(UI_Guild_TerritoryItem::MainBase), "Label_Name"), "Guild Citadel");
    // The place is given in tenths and cut, not rounded: 1234 shows as 123 and 567 as 56.
    row->SetLocation(1234, 567);
    EXPECT_EQ(Text(row, "Label_Location"), "[u]X:123 Y:56[/u]");
    const struct {
        int hp, most;
        std::string shown;
    } cases[] = {
        {150, 400, "Durability 37%"}, {0, 0, "Durability 0%"}, {2'000'000'000, 2'000'000'000, "Durability 100%"}};
    // 150 of 400 is 37.5 percent and shows as 37. A maximum of zero gives 0 and no division, and
    // two billion times 100 would not fit 32 bits, so the last case needs wider arithmetic.
    for (const auto& c : cases) {
        row->SetDurability(c.hp, c.most);
        EXPECT_EQ(Text(row, "Label_Durability"), c.shown) << c.hp << " of " << c.most;
    }
}

TEST_F(GuildFeatures, AStarRowHidesItsHintAndAnUnderConstructionRowOffersReinforcingOnlyToOutsiders) {
    const Ref<UI_Guild_TerritoryItem> star = Row(UI_Guild_TerritoryItem::MetalStar);
    EXPECT_EQ(star->GetStatus(), UI_Guild_TerritoryItem::Normal);
    EXPECT_FALSE(star->Child("Btn_Info")->IsActive());
    star->SetStarOutput(120);
    EXPECT_EQ(Text(star, "Label_Output"), "+120/h");

    const Ref<UI_Guild_TerritoryItem> base = Row(UI_Guild_TerritoryItem::MainBase);
    // Only the button to reinforce tells the two building states apart: it shows for a player who
    // has not joined and goes for one who has. The durability label stays for the latter.
    base->SetStatus(UI_Guild_TerritoryItem::OnBuildingNotJoin);
    EXPECT_TRUE(base->Child("Btn_Plus")->IsActive());
    base->SetStatus(UI_Guild_TerritoryItem::OnBuildingJoin);
    EXPECT_FALSE(base->Child("Btn_Plus")->IsActive());
    EXPECT_TRUE(base->Child("Label_Durability")->IsActive());
}

// The depository's answer ends the wait it was asked under and leaves another part's standing, as an upgrade's.
TEST_F(GuildFeatures, TheDepositorysAnswerEndsNoWaitButItsOwn) {
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    FlowMgr::instance->LoadScene(Scene::GuildDepository);
    driver.Play("until Resources/Credits/Count\n wait 1");
    // Both checks are needed. The countdown still stands here, so the answer did not end the other
    // part's wait; it falls after another.End(), so the depository's own wait had ended too.
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);
}

TEST_F(GuildFeatures, TheDepositoryShowsNothingBelowOneAsZeroAndNamesWhatWasSpentOn) {
    FlowMgr::instance->LoadScene(Scene::GuildDepository);
    driver.Play("until Resources/Credits/Count\n wait 1");
    const Ref<SV_Crest_Guild_Depository_Resource> resources = SV_Crest_Guild_Depository::instance_->Resources();
    // He3's label joins the first value, 1500, with the one five places on, 20000, as
    // "1.5K/20.0K". The -3 here and the -1 among the rates stand for amounts below zero, which
    // must never reach a label with a minus.
    resources->DepositoryValue = {1500, 0, 0, -3, 0, 20000, 0, 0, 0, 0};
    resources->DepositoryAddRate = {1500, 0, -1, 0};
    resources->SetResource();
    const auto shown = [&](std::string_view path) { return resources->Child<ui::Label>(path)->Text(); };
    EXPECT_EQ(shown("Credits/Count"), "0");
    EXPECT_EQ(shown("He3/Count"), "1.5K/20.0K");
    EXPECT_EQ(shown("DarkMatter/Count"), "0/0");
    EXPECT_EQ(shown("He3/AddRate"), "+1,500 an hour");
    EXPECT_EQ(shown("Gold/AddRate"), "+0 an hour");

    using History = SV_Crest_Guild_Depository_HistoryInfo;
    EXPECT_EQ(History::SetActionLabel(GuildUseResourceInfo::MAKE_BUILDING, 20301), "Built Guild Satellite");
    // The building's id is the same valid one as above, so the empty text comes from the kind of
    // use alone: NONE and MAX, the two ends of the enum, name no use.
    EXPECT_EQ(History::SetActionLabel(GuildUseResourceInfo::NONE, 20301), "");
    EXPECT_EQ(History::SetActionLabel(GuildUseResourceInfo::MAX, 20301), "");
    driver.Play("expect \"Nothing spent yet.\"");
}

TEST(GuildReactor, ALongCoreListStaysWhereThePlayerWasWithoutEmptyRowsAtItsEnd) {
    // The start is kept between zero and the count less the four rows in sight. With 12 cores the
    // last start is 8, so 10 and 40 both become 8 while 5 stays; with 3 cores the limit would fall
    // below zero, so it is 0.
    EXPECT_EQ(ReactorList::StartIndex(3, 2), 0);
    EXPECT_EQ(ReactorList::StartIndex(12, 10), 8);
    EXPECT_EQ(ReactorList::StartIndex(12, 5), 5);
    EXPECT_EQ(ReactorList::StartIndex(12, 40), 8);
}

TEST_F(GuildFeatures, TheReactorChargesAsOftenAsTheEnergyAllowsUpToTenAndShowsWhatItStillNeeds) {
    OpenReactor();
    const Ref<UI_Guild_ReactorMgr> reactor = UI_Guild_ReactorMgr::instance_;
    const Ref<ReactorEnergy> energy = reactor->Child<ReactorEnergy>("ReactorEnergy");
    const struct {
        int own, charges;
        std::string offered;
    } cases[] = {{350, 3, "300"}, {5000, 10, "1,000"}, {40, 1, "100"}, {0, 1, "100"}};
    // A charge costs 100. 350 pays for three, 5000 would pay for fifty but is held to ten, and 40
    // or nothing still offers a single charge of 100, so the button never shows zero.
    for (const auto& c : cases) {
        energy->SetData({}, MyReactorInfo{.myEnergy = c.own});
        EXPECT_EQ(energy->MultiChargeCount(), c.charges) << c.own;
        EXPECT_EQ(energy->Child<ui::Label>("MultiChargeButton/SingleLineButton/IconMode/Number")->Text(), c.offered);
    }
    // With less than one charge neither button sends anything.
    energy->ClickChargeBtn_();
    energy->ClickMultiChargeBtn_();
    // The last case left the energy at 0, so both clicks are refused on the spot: a request would
    // have raised the countdown.
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);

    const Ref<UI_ReactorInfo> status = reactor->Child<UI_ReactorInfo>("ReactorInfo");
    // The labels show what is missing, 1000 - 300 = 700 and 200 - 50 = 150, while the bars show
    // what is there, .3 and .25.
    status->SetRecatorInfo({.lv = 4, .currEXP = 300, .maxEXP = 1000, .guildEnergy = 50, .guildEnergyMax = 200});
    EXPECT_EQ(status->Child<ui::Label>("Exp/ValueLabel")->Text(), "700");
    EXPECT_EQ(status->Child<ui::Label>("Energy/ValueLabel")->Text(), "150");
    EXPECT_FLOAT_EQ(status->ExpBar(), .3f);
    EXPECT_FLOAT_EQ(status->EnergyBar(), .25f);
    // Both maxima are zero, so a plain division would give infinity for 5 / 0 and not-a-number for
    // 0 / 0. Either would fail the comparison with 0.
    status->SetRecatorInfo({.lv = 1, .currEXP = 5, .maxEXP = 0, .guildEnergy = 0, .guildEnergyMax = 0});
    EXPECT_EQ(status->ExpBar(), 0);
    EXPECT_EQ(status->EnergyBar(), 0);
}

TEST_F(GuildFeatures, ABonusFillRunsTheEnergyBarFullAndReportsTheEndOnce) {
    OpenReactor();
    const Ref<UI_ReactorInfo> status = UI_Guild_ReactorMgr::instance_->Child<UI_ReactorInfo>("ReactorInfo");
    std::vector<bool> ends;
    // The callback writes to ends by reference, so the fill must be over before the test returns;
    // the two waits below see to that.
    status->RegisterOnFillBarComplete(Action<bool>::Ownerless([&ends](bool own) { ends.push_back(own); }));
    const ReactorInfo before{.guildEnergy = 150, .guildEnergyMax = 200},
        after{.guildEnergy = 50, .guildEnergyMax = 200};
    // The energy goes from 150 to 50 of 200, which a fill can reach only by passing the full mark.
    // The bar therefore runs up to 1 first and then settles at 50 / 200 = .25.
    status->PlayFillEnergyBar(before, after, 1, true, nullptr);
    driver.Wait(.4f);
    EXPECT_FLOAT_EQ(status->EnergyBar(), 1);
    driver.Wait(2);
    EXPECT_FLOAT_EQ(status->EnergyBar(), .25f);
    // Exactly one entry: running full on the way must not count as a second end.
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(GuildFeatures, AReactorUnloadedWhileItsChargePlaysLeavesTheGuildsPagesFreeToLeave) {
    OpenReactor();
    // The charge's answer is handed in directly, and it locks the guild's pages while the bars
    // play.
    UI_Guild_ReactorMgr::instance_->OnRecvFillEnergy_(SysPluginPlayer::GetUserID(), 1, 0);
    ASSERT_TRUE(GuildManager::Instance().IsUILock);
    FlowMgr::instance->UnLoadScene(Scene::GuildReactor);
    driver.Wait(3);
    EXPECT_EQ(UI_Guild_ReactorMgr::instance_, nullptr);
    // The page that would have released the lock at the end of its animation is gone. Were the
    // lock left standing, the guild's other pages would stay busy and could not be left.
    EXPECT_FALSE(GuildManager::Instance().IsUILock);
}

TEST_F(GuildFeatures, AReactorsBackTappedWhileItsBarsRunGoesBackOnceTheyHaveRun) {
    OpenReactor();
    // The lock is set by hand in place of a running bar. The tap must be remembered and not
    // dropped: the page still stands a second later, and it goes without another tap once the lock
    // is lifted.
    GuildManager::Instance().IsUILock = true;
    driver.Play("tap Top03/Back/Btn\n wait 1");
    ASSERT_NE(UI_Guild_ReactorMgr::instance_, nullptr);
    GuildManager::Instance().IsUILock = false;
    driver.Wait(1);
    EXPECT_EQ(UI_Guild_ReactorMgr::instance_, nullptr);
}

TEST_F(GuildFeatures, AReactorsHelpTappedWhileItsBarsRunOpensOnceTheyHaveRun) {
    OpenReactor();
    const Ref<Node> help = UI_Guild_ReactorMgr::instance_->Child("ReactorInfoWindow");
    // The same rule as for Back: the tap on the help waits for the lock and is carried out
    // afterwards.
    GuildManager::Instance().IsUILock = true;
    driver.Play("tap Top03/Title/Description/Btn\n wait 1");
    ASSERT_FALSE(help->IsActive());
    GuildManager::Instance().IsUILock = false;
    driver.Wait(1);
    EXPECT_TRUE(help->IsActive());
}

TEST_F(GuildFeatures, AReactorButtonThatStillShowsGreyOnceThePageIsFreeTakesNoTap) {
    OpenReactor();
    const Ref<ReactorList> list = UI_Guild_ReactorMgr::instance_->Child<ReactorList>("ReactorList");
    const int cores = list->ListedCores();
    // Without a core in the list Use all would have nothing to use, and the unchanged count below
    // would prove nothing.
    ASSERT_GT(cores, 0);
    ASSERT_FALSE(UI_Guild_ReactorMgr::IsBusy());
    // The look of the frame in which the page stopped being busy, before its next frame lights Use all again.
    list->ShowBusy(true);
    list->OnClickUseAllBtn_();
    driver.Wait(1);
    EXPECT_EQ(list->ListedCores(), cores);
    EXPECT_FALSE(GuildManager::Instance().IsUILock);

    // The charge buttons likewise, with energy enough for ten charges.
    const Ref<ReactorEnergy> energy = UI_Guild_ReactorMgr::instance_->Child<ReactorEnergy>("ReactorEnergy");
    // This much energy rules out a refusal for want of it, so only the grey look can stop the two
    // clicks.
    energy->SetData({}, MyReactorInfo{.myEnergy = 5000});
    energy->ShowBusy(true);
    energy->ClickChargeBtn_();
    energy->ClickMultiChargeBtn_();
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
    EXPECT_FALSE(GuildManager::Instance().IsUILock);
}

TEST_F(GuildFeatures, AReactorButtonPressedGreyTakesNoTapThoughThePageIsFreedWhileTheFingerRests) {
    OpenReactor();
    const Ref<ReactorEnergy> energy = UI_Guild_ReactorMgr::instance_->Child<ReactorEnergy>("ReactorEnergy");
    energy->SetData({}, MyReactorInfo{.myEnergy = 5000});
    // Presses the button while it is grey, lets the lock fall during the press, and returns how
    // many changes the client asked of the core meanwhile.
    const auto chargesPressedWhileFreed = [&](std::string_view button) {
        GuildManager::Instance().IsUILock = true;
        // Gives the page time to grey its buttons before the finger comes down.
        driver.Wait(.1f);
        // The page is freed, and lights its buttons, while the finger still rests on one.
        const engine::Tween freed =
            engine::Tween::After(.3f, Action<>::Ownerless([] { GuildManager::Instance().IsUILock = false; }));
        // The counter runs on across presses, so only the difference before and after one counts.
        const std::int64_t asked = Driver::ChangesAsked();
        driver.Play("press ReactorEnergy/" + std::string(button) + "/SingleLineButton");
        return Driver::ChangesAsked() - asked;
    };
    EXPECT_EQ(chargesPressedWhileFreed("ChargeButton"), 0);
    EXPECT_EQ(chargesPressedWhileFreed("MultiChargeButton"), 0);
    // Pressed lit, Charge charges.
    const std::int64_t asked = Driver::ChangesAsked();
    // The counterpart to the two zeros above: the same button with the same energy asks for
    // exactly one change when it is lit, so the zeros do not come from a press that missed.
    driver.Play("wait 1\n tap ReactorEnergy/ChargeButton/SingleLineButton");
    EXPECT_EQ(Driver::ChangesAsked() - asked, 1);
}

// Power is summed for both sides whatever the row's own side is: 100 + 20 = 120 in attack and 50
// in defence. Support and troops follow bAttack: 10 + 5 = 15 and 2 + 1 = 3 for the attacker, 7 + 7
// = 14 and 1 + 3 = 4 for the defender. The empty third section adds nothing.
TEST(GuildWar, ARowSumsItsSectionsWithTheSupportAndTroopsOfItsSide) {
    GuildBattleItem::TroopData row;
    row.warInfo.Sections = {
        {.AtkPower = 100, .DefPower = 50, .AtkSupPower = 10, .DefSupPower = 7, .AtkTroopNum = 2, .DefTroopNum = 1},
        {.AtkPower = 20, .AtkSupPower = 5, .DefSupPower = 7, .AtkTroopNum = 1, .DefTroopNum = 3},
        {}};
    row.bAttack = true;
    const GuildBattleItem::Sums attack = GuildBattleItem::Sum(row);
    EXPECT_EQ(attack.attack, 120u);
    EXPECT_EQ(attack.defence, 50u);
    EXPECT_EQ(attack.support, 15u);
    EXPECT_EQ(attack.troops, 3u);
    row.bAttack = false;
    EXPECT_EQ(GuildBattleItem::Sum(row).support, 14u);
    EXPECT_EQ(GuildBattleItem::Sum(row).troops, 4u);
}

TEST_F(GuildFeatures, TheGuildWarListsTheHottestFightsFirstAndAFoldedStateKeepsItsHeader) {
    EXPECT_EQ(UI_Guild_War_Page::TitleOf(0), "   Quiet");
    EXPECT_EQ(UI_Guild_War_Page::TitleOf(1), Format::GetTextData(900809));
    EXPECT_EQ(UI_Guild_War_Page::TitleOf(3), Format::GetTextData(900810));
    // The raids reach their bases first.
    driver.Core("GuildFeatures", {});
    driver.Wait(5);
    FlowMgr::instance->ShowScene<UI_Guild_WarMgr>(Scene::GuildWar, [](Ref<UI_Guild_WarMgr> war) { war->SetUp(); });
    driver.Play("until Attack_Panel/Page\n wait 2");
    const Ref<UI_Guild_War_Page> page = UI_Guild_War_Attack::_instance;
    ASSERT_TRUE(page);
    ASSERT_GE(page->Rows().size(), 2u);
    // Rows hold std::any, so headers and fights can share one list. The pointer form of any_cast
    // gives null where the first row is no header, which the next line checks before it is used.
    const auto* header = std::any_cast<GuildBattleExpandItem::Data>(&page->Rows().front());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->titleIndex, 2);
    // A copy, because header points into the page's own rows, which the change below replaces.
    GuildBattleExpandItem::Data folded = *header;
    folded.isExpand = false;
    page->OnRequestAllDataChange(folded, 0);
    // Every fight row stood under this one header, so folding it leaves the header alone.
    EXPECT_EQ(page->Rows().size(), 1u);
    // Closing clears the static _instance, which the late answer below then finds empty.
    page->Close();
    EXPECT_FALSE(UI_Guild_War_Attack::_instance);
    // An answer to a closed page is dropped quietly.
    UI_Guild_War_Attack::OnRespMultiPlayerBaseWarInfo(1, nullptr);
}

// The war's figures, which each of its pages waits for as it shows, end the page's wait and leave another part's
// standing, as an upgrade's, whether the side has fights or none.
TEST_F(GuildFeatures, TheGuildWarsFiguresEndNoWaitButThePagesOwn) {
    driver.Core("GuildFeatures", {});
    driver.Wait(5);
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    // Static, so the callback can fill it without a capture.
    static Ref<UI_Guild_WarMgr> shown;
    FlowMgr::instance->ShowScene<UI_Guild_WarMgr>(Scene::GuildWar, [](Ref<UI_Guild_WarMgr> war) {
        war->SetUp();
        shown = war;
    });
    driver.Play("until Attack_Panel/Page\n wait 1");
    ASSERT_TRUE(UI_Guild_War_Attack::_instance && shown);
    // With fights listed, the attacks' figures have surely arrived, so the countdown that still
    // stands belongs to the other part.
    EXPECT_FALSE(UI_Guild_War_Attack::_instance->Rows().empty());
    EXPECT_TRUE(veil.isCountdown) << "the attacks' figures ended another part's wait";
    // Changing the tab makes the other side's page wait for figures of its own, so the same rule
    // is checked for a second request.
    shown->OnClickRightTab(UI_Guild_WarMgr::eDefend);
    driver.Wait(1);
    EXPECT_TRUE(veil.isCountdown) << "the defences' figures ended another part's wait";
    another.End();
    // Shows that neither page left its own wait behind: with the other one ended, nothing stands.
    EXPECT_FALSE(veil.isCountdown);
    // The static would otherwise hold its reference to this page after the test.
    shown = nullptr;
}

TEST_F(GuildFeatures, ARallyRowCountsItsGatheringDownAndStopsOnceItMoves) {
    // The row's parts, as a list would give them.
    const Ref<Node> node = Node::Create("Rally", Host().GetNode());
    // Walks down the path and creates only the nodes that are missing, so "Attack/Status/Label"
    // and "Attack/Status/Progress" end up under the same Status node.
    const auto part = [&](std::string_view path) {
        Ref<Node> at = node;
        for (const std::string& name : engine::Split(path, "/"))
            at = at->Find(name) ? at->Find(name) : Node::Create(name, at);
        return at;
    };
    for (const char* path :
         {"Attack/Leader/Label", "Attack/Member/Label", "Attack/Status/Label", "Attack/Status/Label_Time",
          "Defence/Leader/Label", "Defence/Member/Label", "Defence/Label"}) {
        part(path)->AddComponent<ui::Label>();
    }
    part("Attack/Status/Progress")->AddComponent<ui::ProgressBar>();
    // The row is added after its labels and its bar, so that SetUp finds them.
    const Ref<UI_WarData> row = node->AddComponent<UI_WarData>();
    row->SetUp();
    const int now = SysPlugin::CurrentTime();
    // A rally's time limit is in seconds: five minutes, one of them gone.
    RallyInfo rally{.rally_id = 77, .create_time = static_cast<uint32_t>(now - 60), .time_limit = 300};
    row->SetRallyInfo(rally);
    EXPECT_EQ(row->Child<ui::Label>("Attack/Status/Label_Time")->Text(), "00:04:00");
    // The label is filled at once, 300 - 60 = 240 seconds or four minutes, while the bar stays at
    // 0 until the first poll of the timer.
    EXPECT_EQ(row->Progress(), 0);
    // The last argument is the time left: (300 - 240) / 300 = .2. The timer goes by 31 and the
    // rally's id, 77, the same pair as in the lookups below.
    row->OnSequenceTimerPolling_(31, 77, 240);
    EXPECT_NEAR(row->Progress(), .2f, .01f);
    row->SetRallyInfo(rally);
    // Setting the same rally again must not lose its timer; -1 is the answer for a timer that does
    // not exist.
    EXPECT_NE(SequenceTimer::instance->GetTimerCount(31, 77), -1);
    row->ChangeToMoveState();
    // A poll that comes after the rally has moved is ignored. With 100 seconds left it would have
    // put the bar back to about .67 and the label to 00:01:40.
    row->OnSequenceTimerPolling_(31, 77, 100);
    EXPECT_EQ(row->Progress(), 1);
    EXPECT_EQ(row->Child<ui::Label>("Attack/Status/Label_Time")->Text(), "00:00:00");
    row->Recycle();
    driver.Wait(.5f);
    // Recycle must drop the timer, or it would go on polling a row that may by then show something
    // else.
    EXPECT_EQ(SequenceTimer::instance->GetTimerCount(31, 77), -1);
    rally.time_limit = 0;
    row->SetRallyInfo(rally);
    // A limit of zero leaves the bar at 0 where elapsed time over limit would divide by zero.
    row->OnSequenceTimerPolling_(31, 77, 0);
    EXPECT_EQ(row->Progress(), 0);
    row->Recycle();
}

TEST(GuildTech, ALockedWindowGrowsWithItsPrerequisitesAndAShortageOpensThePlaceToGetMore) {
    using Lock = UI_Guild_TechLock;
    EXPECT_EQ(Lock::FrameSize(0), std::pair(650, 340));
    // The smallest height, 340, already has room for one prerequisite; each one after it adds 100,
    // so two give 440 and three 540.
    EXPECT_EQ(Lock::FrameSize(1), std::pair(650, 340));
    EXPECT_EQ(Lock::FrameSize(2), std::pair(650, 440));
    EXPECT_EQ(Lock::FrameSize(3), std::pair(650, 540));
    using Donate = UI_Guild_TechDonateInfo;
    EXPECT_EQ(Donate::ShopSellTypeFor(10), 4);
    EXPECT_EQ(Donate::ShopSellTypeFor(108), 4);
    EXPECT_EQ(Donate::ShopSellTypeFor(7), 1);
}

// Opens the technology page before each test and keeps its tree, so the tests start from cells
// that are already filled.
class GuildTechTree : public GuildFeatures {
protected:
    void SetUp() override {
        // The base fixture goes first, since the page and the driver script need what it sets up.
        GuildFeatures::SetUp();
        FlowMgr::instance->ShowScene<UI_Guild_TechMgr>(Scene::GuildTech, [](Ref<UI_Guild_TechMgr> tech) {
            tech->SetUp();
            tech->PageEnter(1);
        });
        driver.Play("until Process/ProgressLabel\n wait 1");
        tree = UI_Guild_TechMgr::Instance()->Tree();
    }
    // Looks a cell up by its position in the tree, counted from 1, and not by its index in the
    // list. It returns null where no cell on the page has that position, and the callers use the
    // result unchecked, so they ask only for positions that the first page fills.
    Ref<Tech_Module> Cell(int position) const {
        for (const Ref<Tech_Module>& cell : tree->Cells()) {
            if (cell->ModubleTechData().m_GroupPosition == position) return cell;
        }
        return nullptr;
    }
    Ref<UI_Guild_TechTreePage> tree;
};

TEST_F(GuildTechTree, APageFillsItsRowsOfFiveAndHidesTheContainersPastItsLastPosition) {
    ASSERT_EQ(tree->Cells().size(), 20u);
    const auto positions = [](const std::vector<Ref<Tech_Module>>& cells) {
        std::vector<int> found;
        for (const Ref<Tech_Module>& cell : cells) found.push_back(cell->ModubleTechData().m_GroupPosition);
        // The tree promises no order within a row, so the positions are sorted before they are
        // compared.
        std::ranges::sort(found);
        return found;
    };
    // Any position gives its whole row of five: 5 is the last of the first row and 6 the first of
    // the second.
    EXPECT_EQ(positions(tree->GetModuleListByGroupPos(5)), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(positions(tree->GetModuleListByGroupPos(6)), (std::vector{6, 7, 8, 9, 10}));
    ASSERT_EQ(tree->Containers().size(), 25u);
    EXPECT_TRUE(tree->Containers().at(19)->IsActive());
    // The containers are indexed from 0 and the positions from 1, so index 19 holds position 20,
    // the last in use, and index 20 is the first to be hidden.
    EXPECT_FALSE(tree->Containers().at(20)->IsActive());

    // Nothing stands before the first row; the second waits for the first.
    EXPECT_EQ(tree->CheckTechStatusByGroup(Cell(1)->GetGroup()), TechStatus::Upgradable);
    EXPECT_EQ(tree->CheckTechStatusByGroup(Cell(6)->GetGroup()), TechStatus::Lock);

    const std::vector<Ref<Tech_Module>> first = tree->Cells();
    // Asking for the page already shown must keep the very same cells in the same order.
    tree->TechTreeSpawnByGather(tree->MinGather());
    EXPECT_EQ(tree->Cells(), first);
    tree->TechTreeSpawnByGather(tree->MinGather() + 1);
    EXPECT_EQ(tree->CurrentGather(), tree->MinGather() + 1);
    EXPECT_EQ(tree->Cells().size(), 20u);
    // The next page is filled with the cells of the first one, each of them reused and none newly
    // made.
    for (const Ref<Tech_Module>& cell : tree->Cells()) EXPECT_NE(std::ranges::find(first, cell), first.end());
}

TEST_F(GuildTechTree, AnOpenTechnologyTakesDonationsAndALockedOneShowsWhatItWaitsFor) {
    const Ref<UI_Guild_TechInfo> info = tree->Info();
    tree->ShowGuildTechInfo(0, Cell(1)->TechID());
    EXPECT_TRUE(info->ShowsUnlocked());
    // Position 6 is in the second row, which waits for the first, so the locked window shows in
    // place of the donations.
    tree->ShowGuildTechInfo(0, Cell(6)->TechID());
    EXPECT_TRUE(info->ShowsLocked());
    const Ref<UI_Guild_TechConditionInfo> condition = info->Locked()->Child<UI_Guild_TechConditionInfo>(
        "Content/ContentTable/ScrollView/ConditionTable/ConditionInfo1");
    EXPECT_TRUE(condition->IsActive());
    EXPECT_TRUE(condition->HasGoButton());
    // One prerequisite fills one line; the second line of the window must be hidden, not left with
    // old text.
    EXPECT_FALSE(info->Locked()->Child("Content/ContentTable/ScrollView/ConditionTable/ConditionInfo2")->IsActive());

    // The lookup takes only a whole number that names a guild technology.
    info->Hide();
    const Ref<ui::TextInput> field = tree->Child<ui::TextInput>("TechIDInputField");
    // The window was hidden just before, so IsActive can only come from the lookup. "12a" and the
    // quoted text must be refused as a whole and not read up to the first letter; "10021" is a
    // proper number but names no guild technology.
    for (const std::string typed : {"", "12a", "1' OR 1", "10021"}) {
        field->SetValue(typed);
        tree->OnClickShowTechInfo();
        EXPECT_FALSE(info->IsActive()) << typed;
    }
    field->SetValue(std::to_string(Cell(1)->TechID()));
    tree->OnClickShowTechInfo();
    EXPECT_TRUE(info->ShowsUnlocked());
}

TEST_F(GuildTechTree, ATechnologysWindowDimsTheWholeScreenAndStandsInItsMiddle) {
    // One screen is about 1.8 times as wide as it is high and the other about 2.2, so a shade
    // sized for a fixed shape would leave bare strips on the wider one.
    for (const Vec2 size : {Vec2{1136, 640}, Vec2{2400, 1080}}) {
        engine::Screen::SetSize(static_cast<int>(size.x), static_cast<int>(size.y));
        tree->ShowGuildTechInfo(0, Cell(1)->TechID());
        // The size has just changed, so the layout needs time to settle before any rectangle is
        // measured.
        driver.Wait(1);
        const Ref<Node> window = tree->Info()->Unlocked()->GetNode();
        const Rect shade = window->Child<ui::Element>("Bg")->ScreenRect();
        // The shade may reach past the edges but may not stop short of them; the frame's middle
        // may be off by two pixels.
        EXPECT_LE(shade.x, 0) << size.x;
        EXPECT_GE(shade.XMax(), size.x) << size.x;
        EXPECT_NEAR(window->Child<ui::Element>("Content/WindowFrame")->ScreenRect().Center().x, size.x / 2, 2)
            << size.x;
        // Closes the window so that the next size opens it afresh.
        tree->Info()->Hide();
    }
}

TEST_F(GuildTechTree, ADonationWithTooFewResourcesIsRefusedBeforeItIsSent) {
    driver.Core("SetAmount", {"2", "0"});
    tree->ShowGuildTechInfo(0, Cell(1)->TechID());
    const Ref<UI_Guild_TechDonateInfo> pane = tree->Info()->Unlocked()->Donations();
    ASSERT_TRUE(pane->Info());
    // Makes sure that the donation asks for resource 2, the one just set to nothing; otherwise the
    // refusal would have another cause.
    ASSERT_EQ(pane->Info()->needResType, 2);
    EXPECT_EQ(pane->GetDonateBtnStatus(UI_Guild_TechDonateInfo::RESOURCE), UI_Guild_TechDonateInfo::NotEnough);
    pane->OnClickResourceDonateBtn_();
    // Still free to send, so the click started no donation: the shortage is answered by a question
    // to the player.
    EXPECT_TRUE(GuildManager::Instance().CanSendDonate());
    driver.Play("until \"Not enough iron\"\n tap YESButton/UniversalButton\n wait 2");
    // Its yes opens the page that uses iron from the bag, titled for getting iron.
    EXPECT_TRUE(FlowMgr::instance->GetScene(Scene::UseSpeedUP));
    driver.Play("until \"Get Iron\"");
}

TEST_F(GuildTechTree, HoldingTheResourceButtonRepeatsTheDonationUntilItIsLetGo) {
    driver.Core("Give", {"2", "100000"});
    tree->ShowGuildTechInfo(0, Cell(1)->TechID());
    const Ref<UI_Guild_TechDonateInfo> pane = tree->Info()->Unlocked()->Donations();
    ASSERT_TRUE(pane->Info());
    const int uses = pane->Info()->canUseTimes;
    // One donation 0.1 s after the press, the next half a second later, and the button's own tap on release.
    driver.Play("press \"ResourceDonateButton/UniversalButton\" 0.8\n wait 1");
    EXPECT_FALSE(pane->IsHeld());
    // Of the 0.8 seconds held, the donations at 0.1 and 0.6 fall inside and the next, at 1.1, does
    // not. With the tap on release that makes three.
    EXPECT_EQ(pane->Info()->canUseTimes, uses - 3);
    driver.Wait(2);
    // A repeat that outlived the release would show in these two further seconds.
    EXPECT_EQ(pane->Info()->canUseTimes, uses - 3);
}

// A touch on the resource Donate that lands while a donation waits neither donates when the answer lights it under the
// resting finger, nor holds on to donate again, nor donates as it lifts.
TEST_F(GuildTechTree, ATechnologysBackTappedWhileThePageIsBusyGoesBackOnceItIsFree) {
    // The lock stands for a donation still under way. The tap on Back is kept until the lock
    // falls, then closes the page by itself.
    GuildManager::Instance().IsUILock = true;
    driver.Play("tap Top04/Back/Btn\n wait 1");
    ASSERT_NE(UI_Guild_TechMgr::Instance(), nullptr);
    GuildManager::Instance().IsUILock = false;
    driver.Wait(1);
    EXPECT_EQ(UI_Guild_TechMgr::Instance(), nullptr);
}

TEST_F(GuildTechTree, ADonatePressedGreyDonatesNothingThoughTheAnswerLightsItUnderTheFinger) {
    driver.Core("Give", {"2", "100000"});
    tree->ShowGuildTechInfo(0, Cell(1)->TechID());
    const Ref<UI_Guild_TechDonateInfo> pane = tree->Info()->Unlocked()->Donations();
    ASSERT_TRUE(pane->Info());
    const int uses = pane->Info()->canUseTimes;
    // Holds back the answer to the next request, so the button stays grey long enough to be
    // pressed in that state.
    driver.Core("DelayNext", {"1"});
    pane->OnClickResourceDonateBtn_();
    driver.Wait(0.3);
    const Ref<UniversalButton> donate = pane->Child<UniversalButton>("ResourceDonateButton/UniversalButton");
    // The press must begin on a grey button, or the rest of the test would check an ordinary
    // press.
    ASSERT_EQ(donate->GetStatus(), ButtonEnum::GRAY);
    PressUntil(driver, donate->GetNode(), "the answer to light Donate",
               [&] { return donate->GetStatus() != ButtonEnum::GRAY; });
    driver.Wait(1);
    // Only the first donation counts. The second's wait gives a held repeat or a tap on release
    // the time to show itself.
    EXPECT_EQ(pane->Info()->canUseTimes, uses - 1);
}

// The time until a used donation comes back goes on while the pane is hidden, and shows so as soon as it shows again.
TEST_F(GuildTechTree, TheTimeUntilADonationComesBackGoesOnWhileThePaneIsHidden) {
    driver.Core("Give", {"2", "100000"});
    tree->ShowGuildTechInfo(0, Cell(1)->TechID());
    const Ref<UI_Guild_TechDonateInfo> pane = tree->Info()->Unlocked()->Donations();
    pane->OnClickResourceDonateBtn_();
    // The countdown is known only once the donation's answer has arrived.
    driver.Wait(2);
    ASSERT_TRUE(pane->Info());
    const uint32_t before = pane->Info()->countdownTime;
    // More than ten minutes left means that the five minutes below cannot use it up, and that
    // before - 300, which is unsigned, cannot wrap round.
    ASSERT_GT(before, 600u);
    pane->GetNode()->SetActive(false);
    driver.Play("wait 5m");
    pane->GetNode()->SetActive(true);
    // The pane catches up as it is shown again: two frames are enough, without waiting for another
    // tick of a second.
    driver.Frames(2);
    // Five minutes are 300 seconds; three either way cover the frames and the rounding.
    EXPECT_NEAR(pane->Info()->countdownTime, before - 300, 3);
    driver.Play("expect \"UnLock > ResetInfo/TitleLabel\" \"A used donation comes back in *\"");
}

TEST(GuildHelp, RequestsGoByTheirEarliestExpiryAndNameTheQueueTheyAreFor) {
    const HelpInfoGroup late(1, 1, HelpInfo{.expiredTime = 1000}), early(2, 2, HelpInfo{.expiredTime = 900}),
        wrapped(3, 3, HelpInfo{.expiredTime = 4'000'000'000u});
    EXPECT_TRUE(UI_Guild_Help_SpeedPage::SortHelpInfo(early, late));
    EXPECT_FALSE(UI_Guild_Help_SpeedPage::SortHelpInfo(late, early));
    // Compared as unsigned values: a time past 2^31 is later, not earlier.
    EXPECT_TRUE(UI_Guild_Help_SpeedPage::SortHelpInfo(late, wrapped));
    MapPlayerAttackByInfo march;
    // Naming resource types alone makes no transport. Only an amount above zero in one of the
    // places does, here two million in the second.
    march.res_type = {2, 4, 0, 0};
    EXPECT_FALSE(UI_Guild_Help_AssisitancePage::IsTransport(march));
    march.res_value = {0, 2'000'000, 0, 0};
    EXPECT_TRUE(UI_Guild_Help_AssisitancePage::IsTransport(march));
}

// A transport to a member begins with lookups of the member's base and the player's. One that finds nobody says so,
// and every member's Transport still works after it, as after one that a dropped connection took along; they left it
// dead for the rest of the session.
TEST_F(GuildFeatures, ATransportToAMemberWhomTheMapDoesNotKnowSaysSoAndTheNextOneGoesAhead) {
    driver.Core("SetBuilding", {"111", "5"});
    int64_t mate = 0;
    // Takes the first member who is not the player, since a transport to oneself would prove
    // nothing.
    for (int i = 0; i < SysPluginGuild::GetGuildMemberCount() && mate == 0; ++i) {
        const int64_t id = SysPluginGuild::GetGuildMemberDataByIndex(i)->player_id;
        if (id != SysPluginPlayer::GetUserID()) mate = id;
    }
    ASSERT_NE(mate, 0);
    const Ref<Node> node = LoadPart(UI_Guild_Help_TransportPage::kMemberPath)->Clone(Host().GetNode());
    const Ref<GuildMemberItem> row = node->Child<GuildMemberItem>(".");
    row->SetUp();
    // Fills the row as the member list would and clicks its real button, so the whole way from the
    // tap to the lookup is used. The data must be set before OnDataChange, which reads it.
    const auto sendTo = [&](int64_t member) {
        GuildMemberItemData shown{.btnType = GuildMemberItemData::TRANSPORT, .showBtn = true};
        shown.guildMemberInfo.player_id = member;
        row->data = shown;
        row->OnDataChange();
        row->Child<SingleLineButton>("Button/SingleLineButton")->OnClickBtn();
    };
    // An id that belongs to nobody in the guild, so the lookup comes back empty.
    sendTo(mate + 1000);
    driver.Play("expect \"The target is no longer there.\"");
    // This flag marks a lookup under way. Left set, it would keep every later Transport from
    // starting.
    EXPECT_FALSE(GuildManager::data.isWaitUserDetail);
    driver.Play("wait 3");
    // A lookup whose answer the connection takes along ends with it.
    sendTo(mate);
    driver.Core("DropConnection");
    driver.WaitFor("the sign-in again", [] { return SysPlugin::instance->IsDataComplete(); });
    // The third try comes only after the client has signed in and settled again, so a failure
    // would be due to the lost lookup.
    driver.Wait(3);
    sendTo(mate);
    driver.Play("until \"Transport > TitleBg01/TitleLabel\" Transport");
    // The member chosen by the last tap, not the unknown one of the first.
    EXPECT_EQ(GuildManager::data.selected_player_id, mate);
    EXPECT_FALSE(GuildManager::data.isWaitUserDetail);
}

TEST_F(GuildFeatures, TheHelpWindowCountsHelpsAgainstTheLimitAndHasNobodyToHelpWithoutOthersRequests) {
    FlowMgr::instance->ShowScene<UI_Guild_HelpMgr>(Scene::GuildHelp, [](Ref<UI_Guild_HelpMgr> help) {
        help->SetUp();
        help->PageEnter(UI_Guild_HelpMgr::SPEED_UP, true);
    });
    driver.Play("until Speed/GuildHelpDailyReward/TitleLabel\n wait 1");
    EXPECT_EQ(UI_GuildHelpInfo2::RequestText(29), Format::GetTextData(208050003));
    // Queues without a text of their own give an empty string rather than some other queue's
    // words.
    EXPECT_EQ(UI_GuildHelpInfo2::RequestText(7), "");
    EXPECT_EQ(UI_GuildHelpInfo2::RequestText(8), "");
    // The row is cloned outside the page's list, so it can be given figures without any request in
    // the core.
    const Ref<Node> row = LoadPart(UI_Guild_Help_SpeedPage::kAllyRowPath)->Clone(Host().GetNode());
    const Ref<UI_GuildHelpInfo2> view = row->Child<UI_GuildHelpInfo2>(".");
    view->SetUp();
    view->SetData(1, HelpInfo{.seqType = 6, .count = 2, .countLimit = 5});
    EXPECT_EQ(row->Child<ui::Label>("HelpCount/label_2")->Text(), "2 / 5");
    EXPECT_FLOAT_EQ(row->Child<ui::ProgressBar>("HelpCount/Progress/ProgressBar")->Value(), .4f);
    // A limit of zero must give an empty bar; 2 / 0 would be infinity.
    view->SetData(1, HelpInfo{.seqType = 6, .count = 2, .countLimit = 0});
    EXPECT_EQ(row->Child<ui::ProgressBar>("HelpCount/Progress/ProgressBar")->Value(), 0);

    // No request at all: the notice, no help-all, and its action only tells so.
    const Ref<UI_Guild_HelpMgr> help = UI_Guild_HelpMgr::instance;
    ASSERT_TRUE(help);
    const Ref<UI_Guild_Help_SpeedPage> speed = help->Child<UI_Guild_Help_SpeedPage>("Speed");
    EXPECT_TRUE(speed->ListedRequests().empty());
    EXPECT_FALSE(speed->Child("HelpAllButton/UniversalButton")->IsActive());
    // The button is hidden, so the handler is called directly: it must find the empty list itself
    // and only show the notice.
    speed->OnClickHelpAllBtn_();
    driver.Play("expect \"No other member needs help now.\"");

    help->ClickRightTab_(UI_Guild_HelpMgr::TRANSPORT);
    // Changing the tab has to hide the page left behind as well as show the new one, or two pages
    // would overlap.
    EXPECT_FALSE(speed->IsActive());
    EXPECT_TRUE(help->Child("Transport")->IsActive());
    help->ClickRightTab_(UI_Guild_HelpMgr::ASSISTANCE);
    EXPECT_FALSE(help->Child("Transport")->IsActive());
    EXPECT_TRUE(help->Child("Assistance")->IsActive());
}

TEST_F(GuildFeatures, ARequestRowWithItsOwnButtonHelpsAndRemovesItselfOnceItsRequestIsGone) {
    driver.Core("GuildFeatures", {});
    // The list comes as two parallel arrays: the user and the help id of one request stand at the
    // same index, which is how helpID is found below.
    const HelpPair pairs = SysPluginGuild::GetHelpList(SysPluginGuild::GetHelpCount());
    const auto other =
        std::ranges::find_if(pairs.userIDs, [](int64_t id) { return id != SysPluginPlayer::GetUserID(); });
    // Checked before the iterator is read. With only the player's own requests there would be
    // nobody to help.
    ASSERT_NE(other, pairs.userIDs.end());
    const int64_t user = *other;
    const int helpID = pairs.helpIDs.at(other - pairs.userIDs.begin());
    const Maybe<HelpInfo> before = SysPluginGuild::GetHelpInfo(user, helpID);
    ASSERT_TRUE(before);

    const Ref<Node> node = LoadPart(UI_GuildHelpInfo::kPath)->Clone(Host().GetNode());
    const Ref<UI_GuildHelpInfo> row = node->Child<UI_GuildHelpInfo>(".");
    row->SetUp(100);
    row->SetData(user, helpID);
    // The count and the limit are joined with no blanks.
    EXPECT_EQ(node->Child<ui::Label>("HelpCount/Label")->Text(),
              std::to_string(before->count) + "/" + std::to_string(before->countLimit));
    EXPECT_EQ(node->Child<ui::Label>("MsgLabel")->Text(), UI_GuildHelpInfo2::RequestText(before->seqType));
    EXPECT_FALSE(node->Child<ui::Label>("PlayerNameLabel")->Text().empty());
    // Data handed in directly takes the place of the core's, which allows a limit of zero; the bar
    // must show 0. The call after it puts the real request back, because the help below goes to
    // what the row shows.
    row->SetData(user, helpID, HelpInfo{.seqType = 1, .count = 3, .countLimit = 0});
    EXPECT_EQ(node->Child<ui::ProgressBar>("ProgressBar")->Value(), 0);
    row->SetData(user, helpID);

    row->OnClickHelpBtn_();
    driver.Play("wait 1");
    const Maybe<HelpInfo> after = SysPluginGuild::GetHelpInfo(user, helpID);
    // The help may have been the last one needed, and then the core drops the request; otherwise
    // its count has gone up by exactly one.
    EXPECT_TRUE(!after || after->count == before->count + 1);
    // A request the core no longer returns takes its row away.
    row->SetData(user, helpID + 1000);
    // The row has taken itself out of its parent, so a list would show no blank line in its place.
    EXPECT_FALSE(node->Parent());
}

TEST_F(GuildFeatures, AGuildAtItsSatelliteLimitIsToldSoInPlaceOfPlacingAnother) {
    const int most = SysPluginGuild::GetGuildTerritoryMaxSatelliteCount();
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    ASSERT_TRUE(guild);
    // The first stands by the guild's base and is whole, so its row offers to build another; the rest are cut off.
    driver.Core("GuildBuilding", {std::to_string(guild->guild_id), "20301", "-20", "-15"});
    // The rest go in rows of six, six apart: i = 1 stands at -39, 24 and i = 7 at -39, 30. The
    // loop starts at 1 because the satellite above is the first, so the total comes to exactly the
    // limit.
    for (int i = 1; i < most; ++i) {
        driver.Core("GuildBuilding", {std::to_string(guild->guild_id), "20301", std::to_string(-45 + i % 6 * 6),
                                      std::to_string(24 + i / 6 * 6)});
    }
    // One too few and the Build below would go ahead instead of being refused.
    ASSERT_EQ(SysPluginGuild::GetGuildTerritoryCurrentSatelliteCount(), most);
    OpenSatellites();
    driver.Play(
        "tap \"Title_Satellite > Btn_Build > UniversalButton\"\n"
        " until \"The guild has all the satellites it may build.\"");
    // The limit is checked by the client itself, so no request went out and nothing waits.
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
}

// The territory's figures, which its page waits for as it opens, end the page's wait and leave another part's
// standing, as an upgrade's.
TEST_F(GuildFeatures, TheTerritorysFiguresEndNoWaitButThePagesOwn) {
    // Forgets the figures that an earlier page may have left in the manager, so this page has to
    // ask for them and wait.
    GuildTerritoryUIManager::Instance() = {};
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits another;
    another.Start(true);
    FlowMgr::instance->ShowScene<UI_Guild_TerritoryMgr>(
        Scene::GuildTerritory, [](Ref<UI_Guild_TerritoryMgr> territory) { territory->SetUp(); });
    driver.Play("until Panel_Main/Top/Label_Resource\n wait 1");
    // The first check catches an answer that ends every wait, the second one that fails to end the
    // page's own.
    EXPECT_TRUE(veil.isCountdown);
    another.End();
    EXPECT_FALSE(veil.isCountdown);
}

// A Build asks the guild's resources before the building is placed: their answer ends that wait and leaves another
// part's standing, as an upgrade's.
TEST_F(GuildFeatures, ABuildsResourcesEndNoWaitButItsOwn) {
    const Maybe<GuildInfo> guild = SysPluginGuild::GetSelfGuildData();
    ASSERT_TRUE(guild);
    // A finished satellite by the base makes the row offer Build.
    driver.Core("GuildBuilding", {std::to_string(guild->guild_id), "20301", "-20", "-15"});
    OpenSatellites();
    TimeoutManager& veil = TimeoutManager::Instance();
    TimeoutManager::Waits other;
    other.Start(30, true);
    // Keeps the resources' answer away long enough to swap the other wait out and in again before
    // it comes.
    driver.Core("DelayNext", {"1"});
    const Ref<Node> build = driver.Expect("Title_Satellite > Btn_Build > UniversalButton");
    const Ref<UI_Guild_TerritoryItem> row = build->FindInParents<UI_Guild_TerritoryItem>();
    ASSERT_TRUE(row);
    row->OnBuildButtonClick();
    // With the other wait ended, a countdown that still stands can only be the Build's own.
    other.End();
    EXPECT_TRUE(veil.isCountdown) << "the Build raised no wait of its own";
    // Raised again before the answer arrives, so the answer now finds two waits and must end just
    // one of them.
    other.Start(30, true);
    driver.Play("wait 2");
    EXPECT_TRUE(veil.isCountdown) << "the resources' answer ended another part's wait";
    other.End();
    EXPECT_FALSE(veil.isCountdown) << "the Build's own wait still stands";
}

TEST_F(GuildFeatures, TheTerritoryYieldIsGroupedAndItsCollectGreysWhileNothingIsLeftToCollect) {
    // Ten hours bring 6,000 of the first resource, 600 an hour; the single hour at the end brings
    // 600 again, which shows that a claim starts the count anew from zero.
    driver.Play("wait 10h");
    GuildTerritoryUIManager::Instance().RefreshGuildTerritoryInfo();
    driver.Play("wait 0.5");
    FlowMgr::instance->ShowScene<UI_Guild_TerritoryMgr>(
        Scene::GuildTerritory, [](Ref<UI_Guild_TerritoryMgr> territory) { territory->SetUp(); });
    // The extra second and a half leaves time for the figures to settle before they are compared.
    driver.Play(
        "until Panel_Main/Top/Label_Resource\n wait 1.5\n"
        " expect \"Resource_1001/Resource1001/Btn/Label\" \"6,000\"\n"
        " expect \"Resource_1004/Resource1004/Btn/Label\" \"1,500\"");
    const Ref<UniversalButton> collect = driver.Expect("Btn_Claim/UniversalButton")->GetComponent<UniversalButton>();
    ASSERT_TRUE(collect);
    EXPECT_EQ(collect->GetStatus(), ButtonEnum::BLUE);
    driver.Play("tap \"Btn_Claim/UniversalButton\"\n wait 1.5\n expect \"Resource_1001/Resource1001/Btn/Label\" 0");
    // The button's state follows the yield: grey as soon as it is 0, blue again once something has
    // grown.
    EXPECT_EQ(collect->GetStatus(), ButtonEnum::GRAY);
    driver.Play("wait 1h\n wait 1.5\n expect \"Resource_1001/Resource1001/Btn/Label\" \"600\"");
    EXPECT_EQ(collect->GetStatus(), ButtonEnum::BLUE);
}

TEST_F(GuildFeatures, AnArrivedTransportThatTheCoreStillReportsRebuildsTheListAtMostOnceASecond) {
    // 2,000 sent, 1,400 to come after the tariff.
    driver.Core("NeighbourFreight", {"0", "2", "2000"});
    FlowMgr::instance->ShowScene<UI_Guild_HelpMgr>(Scene::GuildHelp, [](Ref<UI_Guild_HelpMgr> help) {
        help->SetUp();
        help->PageEnter(UI_Guild_HelpMgr::ASSISTANCE, false);
    });
    driver.Play("until \"Assistance > Mineral/Label\" \"1.4K\"");
    const Ref<UI_Guild_Help_AssisitancePage> page =
        UI_Guild_HelpMgr::instance->Child<UI_Guild_Help_AssisitancePage>("Assistance");
    ASSERT_EQ(page->Rows().size(), 1u);
    // Past its arrival a row that the core still reports asks for a rebuild each time it gets its data: the list
    // gives it one a second, however often it asks.
    const int before = page->Rebuilds();
    // Ten requests in a row change nothing at once: they are gathered into one rebuild that comes
    // later.
    for (int i = 0; i < 10; ++i) page->OnRequestAllDataChange_({}, 0);
    EXPECT_EQ(page->Rebuilds(), before);
    driver.Wait(1.2f);
    EXPECT_EQ(page->Rebuilds(), before + 1);
    for (int i = 0; i < 10; ++i) page->OnRequestAllDataChange_({}, 0);
    driver.Wait(.5f);
    // Half a second after the last rebuild the ten new requests still wait; at 1.2 seconds they
    // have brought exactly one more.
    EXPECT_EQ(page->Rebuilds(), before + 1);
    driver.Wait(.7f);
    EXPECT_EQ(page->Rebuilds(), before + 2);
}

TEST_F(GuildFeatures, AClaimPlaysTheEffectsOfWhatThereIsAndAClaimOfNothingSendsNothing) {
    FlowMgr::instance->ShowScene<UI_Guild_TerritoryMgr>(
        Scene::GuildTerritory, [](Ref<UI_Guild_TerritoryMgr> territory) { territory->SetUp(); });
    driver.Play("until Panel_Main/Top/Label_Resource\n wait 1");
    const Ref<UI_Guild_TerritoryMgr> territory =
        FlowMgr::instance->GetScene(Scene::GuildTerritory)->FindComponent<UI_Guild_TerritoryMgr>();
    ASSERT_EQ(territory->Resources().size(), 4u);
    // A fresh guild has earned nothing: nothing is asked of the core.
    for (const auto& resource : territory->Resources()) ASSERT_EQ(resource.Value(), 0);
    territory->OnClaimButtonClick();
    EXPECT_FALSE(TimeoutManager::Instance().isCountdown);
    // Runs the answer's handler directly. With nothing to collect, the node of the effects stays
    // off.
    territory->ClaimData_Callback();
    EXPECT_FALSE(territory->Find("ResEffectCtrl")->IsActive());
    driver.Play("wait 1h\n wait 1.5");
    ASSERT_GT(territory->Resources().at(0).Value(), 0);
    // An hour later the same handler finds something: it turns the effects on and sets every value
    // to zero, not just the first.
    territory->ClaimData_Callback();
    EXPECT_TRUE(territory->Find("ResEffectCtrl")->IsActive());
    for (const auto& resource : territory->Resources()) EXPECT_EQ(resource.Value(), 0);
}

}  // namespace

// The page enters above its opener, whose panels may stand over those that the scene took as it loaded: a technology's
// window, each part of it, still lies over the tree, which it stood under with its cards over its text.
TEST_F(GuildTechTree, ATechnologysWindowLiesOverTheTreeWhateverDepthThePageEntersAt) {
    const Ref<Node> page = UI_Guild_TechMgr::Instance()->GetNode();
    // Enters the page again, five above its deepest panel, as it would over an opener whose own
    // panels stand high. This comes before the window opens, so the window has to take its depth
    // from the page as it now is, not from how the scene was loaded.
    UI_Guild_TechMgr::Instance()->PageEnter(Format::GetMaxPanelDepth(page) + 5);
    tree->ShowGuildTechInfo(0, Cell(1)->TechID());
    driver.Wait(1);
    EXPECT_TRUE(LiesOver(tree->Info()->GetNode(), tree->Child("Scroll View")));
}
