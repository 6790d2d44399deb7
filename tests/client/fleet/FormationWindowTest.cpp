/*
 * Drives the formation window in a running game, from an order handed to FlowMgr up to the march,
 * the refusal or the cancelled hunt. Open stores the stock to gather, shows the window and waits
 * for its ship list; the tests then tap buttons through the driver and read the rows, captains and
 * totals from the live window objects. Changes made through driver.Core reach the core only, so
 * tests that give captains have HeroInfoMgr read its list again before the window uses them.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "client/captains/HeroInfoMgr.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/fleet/SysPluginCaptain.h"
#include "client/core_bridge/facades/fleet/SysPluginShip.h"
#include "client/core_bridge/records/FreeGoInfo.h"
#include "client/fleet/formation/FormatInfoMgr.h"
#include "client/fleet/formation/UIFormatInfoFormatPage.h"
#include "client/fleet/formation/UIFormatInfoHunterPage.h"
#include "client/fleet/formation/UIFormatInfoMain.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroList.h"
#include "client/fleet/formation/captains/UIFormatInfoHeroStage.h"
#include "client/fleet/formation/ships/UIFormatInfoShipItem.h"
#include "client/fleet/formation/ships/UIFormatInfoShipList.h"
#include "client/fleet/rally/RallyInfoMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "core_api/enums/GameResult.h"
#include "driver/Driver.h"
#include "platform/device/Preferences.h"

using testing::ElementsAre;

namespace {

constexpr int kFieldX = 2635;
constexpr int kFieldY = 3015;
// What one cruiser carries; the gathering test takes it off the total load to prove that one ship
// fewer would not do.
constexpr int kCruiserLoad = 24;
constexpr int kFrigate = 1001;

// Builds an order to the same map field for each test. The target's id is not set here, so the
// rally test, which depends on it, fills it in afterwards.
Shared<FreeGoInfo> Order(FreeGoState state, ObjectType target = ObjectType::RESOURCE_POINT) {
    Shared<FreeGoInfo> order = MakeShared<FreeGoInfo>();
    order->m_TargetObjectType = target;
    order->m_FreeGoState = state;
    order->m_TargetMapInfo = UserMapInfo(1, kFieldX, kFieldY);
    return order;
}

class FormationWindow : public testing::Test {
protected:
    void SetUp() override {
        // The managers outlive a game in this process: these know no captain or choice of an earlier one.
        HeroInfoMgr::Instance() = {};
        FormatInfoMgr::Instance() = {};
        driver.Play("until HeliumPlant\nwait 3");
    }

    void Open(Shared<FreeGoInfo> order, int stock = 0) {
        // The stock has to be in place before the scene is shown, because the window picks captain
        // and ships for it while it opens.
        FormatInfoMgr::Instance().g_SelectMiningLord = stock;
        FlowMgr::instance->ShowFormatInfoScene(std::move(order));
        driver.Play("until FormatPage/ShipList\nwait 1");
    }
    // Looked up at each call rather than kept, since a window can close and another open within
    // one test.
    static Ref<UIFormatInfoShipList> Ships() { return UIFormatInfoShipList::Instance; }
    static Ref<UIFormatInfoFormatPage> Page() { return UIFormatInfoFormatPage::Instance; }
    // The chosen counts in the order of the rows, so {42, 0} means 42 of the first class and none
    // of the second.
    static std::vector<int> Chosen() {
        std::vector<int> counts;
        for (const auto& record : Ships()->ShipItemInfoList()) counts.push_back(record->m_SelectNum);
        return counts;
    }
    static int Owned() {
        int ships = 0;
        for (const auto& record : Ships()->ShipItemInfoList()) ships += record->m_CurrNum;
        return ships;
    }

    Driver driver;
};

TEST_F(FormationWindow, AGatheringOrderGetsAMiningCaptainAndJustEnoughShips) {
    Open(Order(FreeGoState::GO_MINING), 1000);
    driver.Play("shot formation-open");
    // The cruisers carry the most, so they go first, and 42 of them are the fewest that hold the 1,000 left.
    EXPECT_THAT(Chosen(), ElementsAre(42, 0));
    EXPECT_GE(Ships()->TotalLoadCount(), 1000);
    // 42 cruisers hold 42 * 24 = 1,008, which covers the 1,000; 41 would hold 984 and fall short.
    // The two checks together pin the smallest number that is enough.
    EXPECT_LT(Ships()->TotalLoadCount() - kCruiserLoad, 1000);
    const Maybe<CaptainTypeData> leader = FormatInfoMgr::GetHeroTypeData(Ships()->FirstHeroID());
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->m_Type1, static_cast<int>(HeroInfoEnums::HeroExcelType::TYPE1))
        << "the gatherers' speciality comes first";
    driver.Play("expect NormalShipCountLabel \"Ships: 42 / *\"\nexpect LoadCountLabel \"Cargo: 1,008\"");
    driver.Play("size 2400 1080\nwait 1\nshot formation-wide");
}

TEST_F(FormationWindow, FillClearAndASliderChangeTheCountsAndTheCapHolds) {
    // The extra frigates bring the fleet above the cap. The assertion on Owned below guards this,
    // since with fewer ships the cap would never be reached.
    driver.Core("GiveShips", {std::to_string(kFrigate), "300"});
    Open(Order(FreeGoState::GO_FOG));
    const int cap = Ships()->NormalMaxShipCount();
    ASSERT_LT(cap, Owned());
    EXPECT_EQ(Ships()->NormalSelectShipCount(), cap) << "new rows fill up to the cap";
    const std::vector<int> full = Chosen();
    // The first row is filled completely before the next one gets what is left under the cap.
    EXPECT_EQ(full.front(), Ships()->ShipItemInfoList().front()->m_CurrNum);

    // With no ship chosen the march button asks for ships instead of offering to march.
    driver.Play("tap CleanBtn/UniversalButton\nwait 0.5\nexpect \"MarchBtn > Choose ships\"");
    EXPECT_THAT(Chosen(), ElementsAre(0, 0));
    driver.Play("tap MaxBtn/UniversalButton\nwait 0.5");
    EXPECT_EQ(Chosen(), full);

    driver.Play("tap CleanBtn/UniversalButton\nwait 0.5");
    Ships()->ShipItems().at(1)->ForceUpdateSlider(100);
    driver.Play("wait 0.5\nexpect NormalShipCountLabel \"Ships: 100 / *\"");
    EXPECT_THAT(Chosen(), ElementsAre(0, 100));
    // Row 1 already holds 100 ships when row 0 is raised, so both calls have to respect what the
    // other row has taken.
    Ships()->ShipItems().at(0)->SetMaxShipCount();
    Ships()->ShipItems().at(1)->SetMaxShipCount();
    driver.Play("wait 0.5");
    EXPECT_EQ(Ships()->NormalSelectShipCount(), cap) << "raising every row still stops at the cap";
}

TEST_F(FormationWindow, AFirstCaptainOfTwoStarsLosesTheSecondPlace) {
    driver.Core("GiveCaptain", {"1", "21"});
    driver.Core("GiveCaptain", {"2", "15"});
    // The captains were given to the core, and the star counts below come from the manager's own
    // list, so it is read again first.
    HeroInfoMgr::Instance().InitAllHeroList();
    ASSERT_EQ(HeroInfoMgr::Instance().GetHeroStarCountByHeroID(1), 3);
    ASSERT_EQ(HeroInfoMgr::Instance().GetHeroStarCountByHeroID(2), 2);
    Open(Order(FreeGoState::GO_FOG));
    // This only records the pair; SetFormatPage then puts it on the stage, so the order of the two
    // calls matters.
    Page()->SetRecordHeroIDBySaveRecord(1, 2);
    Page()->SetFormatPage(FormatInfoEnums::FormatPageShowStatus::NORMAL, FormatInfoEnums::HeroOrderType::NULL_, false,
                          false);
    EXPECT_EQ(Page()->HeroStage()->SecondHeroID(), 2);
    driver.Play("wait 0.5\nshot formation-two-captains");

    // Choose the two-star captain for the first place.
    driver.Play("tap HeroStage/Btns/Hero1SwitchBtn\nwait 0.5\nshot formation-captains");
    const auto& records = *Page()->HeroList()->Records();
    const auto found = std::ranges::find(records, 2, &FormatInfoHeroItemInfo::m_DataID);
    ASSERT_NE(found, records.end());
    // The list's order is not fixed here, so the captain's row is searched by id. The driver
    // counts items from 1, hence the + 1: a captain found at position 0 is item #1.
    driver.Play("tap FormatInfoHeroItem#" + std::to_string(found - records.begin() + 1) + "\nwait 0.5");
    EXPECT_EQ(Page()->HeroStage()->FirstHeroID(), 2);
    // The second place is asked of the stage, the ship list and the page in turn, as a captain
    // left over in one of them would make them disagree about the troop.
    EXPECT_EQ(Page()->HeroStage()->SecondHeroID(), 0);
    EXPECT_EQ(Ships()->SecondHeroID(), 0);
    EXPECT_EQ(Page()->g_SecondHeroID(), 0);
}

/// How many shown skills each row of a captain's skill list holds, from its first row.
std::vector<int> CellsPerRow(int list) {
    // Holds the height of the first cell met in each row; counts runs parallel to it, so a row's
    // position in one is its position in the other.
    std::vector<float> rows;
    std::vector<int> counts;
    const Ref<Node> table = UIFormatInfoFormatPage::Instance->HeroStage()->GetNode()->Child(
        "Skills/SkillList" + std::to_string(list) + "/Table");
    for (int i = 1; i <= UIFormatInfoHeroStage::kSkillIcons; ++i) {
        // Cells are named by list and place: the third cell of list 2 is "23".
        const Ref<Node> cell = table->Child(std::to_string(list * 10 + i));
        // Icons without a skill to show are switched off and must not count towards a row.
        if (!cell->IsActive()) continue;
        // Cells of one row stand less than half a cell apart, whatever their own sizes.
        const float y = cell->LocalPosition().y;
        // The distance is taken to the row's first cell: after a cell at 0, one at 10 joins its
        // row, while one at 44 starts a new one.
        const auto row = std::ranges::find_if(rows, [y](float other) { return std::abs(other - y) < 22; });
        if (row == rows.end()) {
            rows.push_back(y);
            counts.push_back(1);
        } else {
            ++counts.at(static_cast<size_t>(row - rows.begin()));
        }
    }
    return counts;
}

TEST_F(FormationWindow, ALoneLeadersSkillsStandInOneRowAndTwoCaptainsFoldTheirsEvenly) {
    Open(Order(FreeGoState::GO_FOG));
    Page()->SetRecordHeroIDBySaveRecord(1, 0);
    Page()->SetFormatPage(FormatInfoEnums::FormatPageShowStatus::NORMAL, FormatInfoEnums::HeroOrderType::NULL_, false,
                          false);
    driver.Play("wait 0.5");
    EXPECT_THAT(CellsPerRow(1), ElementsAre(4)) << "Mara Voss has four skills";

    driver.Core("GiveCaptain", {"1", "21"});
    driver.Core("GiveCaptain", {"5", "1"});
    HeroInfoMgr::Instance().InitAllHeroList();
    Page()->SetRecordHeroIDBySaveRecord(1, 5);
    Page()->SetFormatPage(FormatInfoEnums::FormatPageShowStatus::NORMAL, FormatInfoEnums::HeroOrderType::NULL_, false,
                          false);
    driver.Play("wait 0.5\nshot formation-two-captains-skills");
    // The four skills that stood in one row for a lone captain now fold into two rows of two, and
    // the second captain's six into two of three.
    EXPECT_THAT(CellsPerRow(1), ElementsAre(2, 2));
    EXPECT_THAT(CellsPerRow(2), ElementsAre(3, 3)) << "Adrian Kessel has six";
}

TEST_F(FormationWindow, APresetIsStoredAndLoadedBackIntoTheRows) {
    Open(Order(FreeGoState::GO_FOG));
    driver.Play("tap CleanBtn/UniversalButton\nwait 0.5");
    // Twenty ships in the first row alone differ from what the window fills in by itself, so
    // finding them again proves that the preset was loaded.
    Ships()->ShipItems().at(0)->ForceUpdateSlider(20);
    driver.Play("wait 0.5\ntap SaveTroopBtn\nwait 0.5\nshot formation-presets\ntap \"FormatInfoSaveSlotItem > Empty\"");
    driver.Play("expect \"Formation 1 saved.\"\nwait 1");
    const std::string key = "FormatTroopSaveSlot_" + std::to_string(SysPluginPlayer::GetUserID()) + "_1";
    // Only the slot number and the first captain are compared; the value goes on with the second
    // captain and the ships.
    EXPECT_THAT(engine::Preferences::GetString(key),
                testing::StartsWith("1," + std::to_string(Ships()->FirstHeroID())));

    // The rows are filled to the maximum first, so loading has to lower counts as well as raise
    // them.
    driver.Play("tap MaxBtn/UniversalButton\nwait 0.5\ntap SaveIndexTable/1\nwait 0.5\nexpect \"Formation 1 loaded.\"");
    EXPECT_THAT(Chosen(), ElementsAre(20, 0));

    // Loaded over cleared rows, the preset's ships can be cleared again.
    driver.Play("tap CleanBtn/UniversalButton\nwait 0.5\ntap SaveIndexTable/1\nwait 0.5\nexpect \"CleanBtn > Clear\"");
    EXPECT_THAT(Chosen(), ElementsAre(20, 0));
}

TEST_F(FormationWindow, MarchingClosesTheWindowAndLeavesShipsAndCaptainBusy) {
    driver.Play("tap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3");
    Open(Order(FreeGoState::GO_MINING), 1000);
    const int leader = Ships()->FirstHeroID();
    const int cruisers = Ships()->ShipItemInfoList().front()->m_ID;
    // Read before the march, so that the 42 cruisers sent can be measured as a difference whatever
    // the player owns.
    const int idle = SysPluginShip::GetIdleShipCount(cruisers);
    driver.Play("tap MarchBtn/UniversalButton\nabsent FormatPage 3");
    EXPECT_EQ(SysPluginShip::GetIdleShipCount(cruisers), idle - 42);
    int troop = 0;
    // State 0 is an idle captain. The call also writes the id of the troop he leads into its last
    // argument, which starts at 0 here so that a real id shows.
    EXPECT_NE(SysPluginCaptain::GetCaptainState(0, leader, troop), 0);
    EXPECT_GT(troop, 0);

    // The next order offers only the ships that stayed at home.
    Open(Order(FreeGoState::GO_MINING), 1000);
    // The row's m_CurrNum counts ships at home, not all that are owned, so it matches the idle
    // count after the march.
    EXPECT_EQ(Ships()->ShipItemInfoList().front()->m_CurrNum, idle - 42);
}

TEST_F(FormationWindow, CancellingTheHuntWithinASecondSendsNoMatch) {
    Open(Order(FreeGoState::IN_CAMP, ObjectType::TROOP));
    driver.Play("tap HunterBtn/UniversalButton\nexpect \"HunterPage > Finding a match...\"");
    // The page is kept in a Ref because it is asked again after it has been hidden, when the
    // cancel must have ended the pending match.
    const Ref<UIFormatInfoHunterPage> hunt = UIFormatInfoMain::Instance->HunterPage();
    EXPECT_TRUE(hunt->IsMatchPending());
    driver.Play("wait 0.3\ntap \"CancelBtn > Cancel\"\nabsent HunterPage");
    EXPECT_FALSE(hunt->IsMatchPending());
    driver.Play("expect FormatPage/ShipList");
}

TEST_F(FormationWindow, ARallyTriedAgainAfterARefusalKeepsItsTarget) {
    constexpr int64_t kTarget = -123456;
    constexpr int kTargetData = 7007;
    Shared<FreeGoInfo> order = Order(FreeGoState::GO_RALLY_JOIN, ObjectType::BARBARIAN_BASE);
    order->m_TargetID = kTarget;
    // The window gets only the target's id; this entry, made before it opens, lets it find the
    // data id that the loop compares.
    RallyInfoMgr::Instance().SetRallyTargetIDToObjectDataID(kTarget, kTargetData);
    FormatInfoMgr::Instance().g_SelectMiningLord = 0;
    // Open passes no rally target or time, so the scene is shown directly here with all three
    // arguments.
    FlowMgr::instance->ShowFormatInfoScene(order, kTarget, RallyTimeType::RallyTimeType3);
    driver.Play("until FormatPage/ShipList\nwait 1");
    // The second round is the real check: it marches again from the state that the first refusal
    // left behind.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The refusal covers just the next request, so it is asked for anew in each round.
        driver.Core("RefuseNext", {});
        driver.Play("tap MarchBtn/UniversalButton\nwait 0.5");
        EXPECT_EQ(Ships()->TargetDataID(), kTargetData) << "attempt " << attempt;
    }
}

}  // namespace
