/*
 * Checks what the info page of a ship, module or home base shows. The first two tests call the
 * text and rounding helpers directly, with no window. The page tests open the prefab through the
 * driver, fill the page by ID and then read its labels and nodes. Most of them wait 0.6 seconds
 * after a fill, because the page reveals itself half a second late and a check made sooner would
 * look at a hidden page.
 */
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/units/InfoPageRows.h"
#include "client/fleet/units/Panel_InfoPage_New.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/records/ShipRecords.h"
#include "platform/ui/Label.h"

namespace {

using infopage::Shown;
using infopage::ValueRow;

// A zero shows dashes whatever its format, so 0.0f gives "--" and not "0.0/s". NoDecimals cuts
// rather than rounds, so 7.9 gives "7". A percent value is already in percent: 15 gives "15.00%".
TEST(UnitInfoValues, ShowDashesForNothingAndTheirOwnFormat) {
    const struct {
        ValueRow row;
        std::string text;
    } cases[] = {
        {{1, {}, Shown::Integer, 0}, "--"},
        {{1, {}, Shown::Integer, 1234}, "1,234"},
        {{2, {}, Shown::IntegerPerSecond, 5}, "5/s"},
        {{9, {}, Shown::TwoDecimalsPercent, 15}, "15.00%"},
        {{7, {}, Shown::OneDecimalPerSecond, 0.0f}, "--"},
        {{7, {}, Shown::OneDecimalPerSecond, 12.34f}, "12.3/s"},
        {{8, {}, Shown::NoDecimals, 7.9f}, "7"},
    };
    for (const auto& [row, text] : cases) EXPECT_EQ(infopage::ValueText(row), text) << text;
    EXPECT_EQ(infopage::RowPath(6), "Container/Table/ObjectA (6)");
    EXPECT_EQ(infopage::RowPath(12), "Container (2)/Table/ObjectA (12)");
}

// The input is in hundredths: 26149 is 261.49 and gives 261, while 26150 gives 262. The negative
// case rules out adding 50 and dividing by 100 as integers, since -99 / 100 is 0 in C++ and -1 is
// expected.
TEST(UnitInfoValues, CombatHundredthsRoundHalfUp) {
    for (const auto& [scaled, value] :
         {std::pair{26100, 261}, {26149, 261}, {26150, 262}, {12349, 123}, {12350, 124}, {0, 0}, {-149, -1}}) {
        EXPECT_EQ(Panel_InfoPage_New::RoundCombatHundredths(scaled), value) << scaled;
    }
}

class UnitInfoPage : public WindowTest {
protected:
    // Leaves the page initialised but inactive, so it is the test's own fill that brings it up.
    Ref<Panel_InfoPage_New> Open() {
        driver.Show("UI/Common/Panel_InfoPage_New");
        const Ref<Panel_InfoPage_New> page = driver.Expect("Panel_InfoPage_New", 0)->GetComponent<Panel_InfoPage_New>();
        page->_Init();
        page->SetActive(false);
        return page;
    }

    std::string Text(std::string_view target) { return driver.Expect(target)->GetComponent<ui::Label>()->PlainText(); }
};

TEST_F(UnitInfoPage, ShowsADesignItsQualitiesAndNoModuleButton) {
    const Ref<Panel_InfoPage_New> page = Open();
    const NewShipData ship = *SysPluginData::GetNewShipData(1010);
    page->_SetInfoShip(0, ship.m_ID, false, false, false, {});
    driver.Play("wait 0.6");
    EXPECT_EQ(Text("InfoWindow_Ship > Label_Lv"), "MAX") << "level 10 is the top of its rank";
    EXPECT_EQ(Text("InfoWindow_Ship > Label_Name"), Format::GetTextData(ship.m_NameID));
    EXPECT_NE(Text("ObjectA (1) > Label_Value_1"), "--");
    driver.Play(
        "absent Btn_Module\n reveal Quality_5\n absent \"InfoWindow_Ship > Skill\"\n expect \"Quality_5 > Label_1\" "
        "\"Class 5\"");
    EXPECT_THAT(driver.Shot("unit-info-design"), testing::IsEmpty());
    page->_Close();
    driver.Play("absent InfoWindow_Ship");
}

TEST_F(UnitInfoPage, ShowsAModuleWithItsOwnWeaponRowsOnly) {
    const Ref<Panel_InfoPage_New> page = Open();
    // The ID comes to 6041, and the label below reads "1".
    const NewModuleData laser = *SysPluginData::GetNewModuleData(6000 + 2 * 20 + 1);
    page->_SetInfoModule(0, laser.m_ID);
    driver.Play(
        "wait 0.6\n expect BUFF_3\n expect BUFF_4\n absent BUFF_1\n absent BUFF_5\n reveal Class_5\n absent Class_6");
    EXPECT_EQ(Text("InfoWindow_Module > Label_Lv"), "1");
    EXPECT_THAT(driver.Shot("unit-info-module"), testing::IsEmpty());

    // This is 6090, whose label reads "MAX". It goes into the page that still holds the first
    // module, so the weapon rows of that one have to disappear.
    const NewModuleData cargo = *SysPluginData::GetNewModuleData(6000 + 4 * 20 + 10);
    page->_SetInfoModule(0, cargo.m_ID);
    // BUFF_1 must be absent while Buff_1 is present, which can hold only if node names are matched
    // by case.
    driver.Play("wait 0.6\n absent BUFF_1\n absent BUFF_3\n absent BUFF_5\n expect Buff_1");
    EXPECT_EQ(Text("InfoWindow_Module > Label_Lv"), "MAX");
}

// A page closed before its half-second reveal, as by the back key, takes the veil of its fill with it: the delayed
// reveal, which ended the veil, stopped with the page, and the veil stayed three seconds over the screen the player
// went back to and then ran whatever time-out action was set; one left to reveal ends it as it shows.
TEST_F(UnitInfoPage, APageClosedBeforeItsRevealTakesTheVeilWithIt) {
    const Ref<Panel_InfoPage_New> page = Open();
    for (const bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed before its reveal" : "left to reveal");
        page->_SetInfoShip(0, 1010, false, false, false, {});
        // One frame is far less than the half second to the reveal, so the veil is still up when
        // it is checked.
        driver.Frames(1);
        ASSERT_TRUE(TimeoutManager::Instance().isCountdown) << "the page fills under the veil";
        if (closed) page->_Close();
        // The limit of 1 leaves room for the half-second reveal but not for the veil's own three
        // seconds, so a veil that merely times out fails here.
        driver.WaitFor("the veil to go", [] { return !TimeoutManager::Instance().IsTimeoutActing(); }, 1);
        // In the first round the page is closed already, so a second close has to do no harm. In
        // the second round this makes way for the end of the test.
        page->_Close();
    }
}

TEST_F(UnitInfoPage, ShowsTheHomeBaseWithMaxAtThirty) {
    const Ref<Panel_InfoPage_New> page = Open();
    page->_SetInfoHomeBase(0, 5001, true, true, true, {0, 0, 0, 0, 0, 0});
    driver.Play("wait 0.6");
    EXPECT_EQ(Text("InfoWindow_HomeBase > Label_Lv"), "1");
    // 5025 shows "25". A base that took over the ship's top level of 10 would show "MAX" here.
    page->_SetInfoHomeBase(0, 5025, true, true, true, {0, 0, 0, 0, 0, 0});
    driver.Play("wait 0.6");
    EXPECT_EQ(Text("InfoWindow_HomeBase > Label_Lv"), "25") << "the base's levels run to 30 before MAX";
}

}  // namespace
