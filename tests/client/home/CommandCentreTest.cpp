/*
 * Checks three parts of the command centre: how a bonus value is written, how the manager adds up
 * bonuses by source, and what the fleet page lists. The gain test changes the game through
 * driver.Core, waits, and then has CommandCenterMgr rebuild its lists before Line looks one up by
 * its displayed name. The fleet tests open the window through FlowMgr and turn to the page with
 * OnClickTab before they read the panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "client/home/services/CommandCenterMgr.h"
#include "client/home/services/UICommandCenterBuffItem.h"
#include "client/home/services/UICommandCenterFleetPanel.h"
#include "client/home/services/UICommandCenterMain.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "driver/Driver.h"
#include "harness/TemporaryDataFolder.h"
#include "platform/scene/Scene.h"

namespace {

using Type = CommandCenterMgr::EBuffViewType;
using Tab = UICommandCenterFleetPanel::ShipTabType;

TEST(CommandCentreValues, ShowSevenSignificantDigitsAndAPercentWhenAsked) {
    // With seven digits kept, 0.12345678 rounds to 0.1234568, and 12345678, which has eight digits
    // before the point, goes over to exponent form as 1.234568e+07.
    for (const auto& [value, percent, text] :
         std::vector<std::tuple<float, bool, std::string>>{{1.5f, true, "1.5%"},
                                                           {10000, false, "10000"},
                                                           {0, true, "0%"},
                                                           {0.12345678f, true, "0.1234568%"},
                                                           {12345678, false, "1.234568e+07"}}) {
        EXPECT_EQ(UICommandCenterBuffItem::ValueText(value, percent), text) << value;
    }
}

// Finds a line by its text in the language now set, so callers pass the English names. A name that
// isn't there throws, which fails the test with that name instead of handing back a reference to
// nothing.
const CommandCenterMgr::SBuffViewData& Line(Type type, std::string_view name) {
    for (const CommandCenterMgr::SBuffViewData& line : CommandCenterMgr::Instance().GetGainBuffData(type)) {
        if (Format::GetTextData(line.nameId) == name) return line;
    }
    throw std::runtime_error("no line " + std::string(name));
}

TEST(CommandCentreGains, EachLineSumsItsSourcesAndALineWithoutSourcesIsZero) {
    Driver driver;
    driver.Play("until \"MainUI Root\"");
    driver.Core("AddBuff", {"2101"});          // Helium-3 output +50% from an item
    driver.Core("SetBuilding", {"108", "3"});  // trade savings 3%, beside the construction savings of 107
    driver.Wait(1);
    // The lists are built on this call, so it comes after both core changes and the wait that lets
    // them through.
    CommandCenterMgr::Instance().SetGainBuffList();

    // Lines without a source are counted too, as the iron line below shows.
    EXPECT_EQ(CommandCenterMgr::Instance().GetGainBuffData(Type::Economic).size(), 10u);
    EXPECT_EQ(CommandCenterMgr::Instance().GetGainBuffData(Type::Military).size(), 9u);
    const auto& helium = Line(Type::Economic, "Helium-3 Output");
    EXPECT_TRUE(helium.showPercent);
    EXPECT_FLOAT_EQ(helium.totalValue, 50);
    ASSERT_EQ(helium.subDataList.size(), 1u);
    EXPECT_EQ(Format::GetTextData(helium.subDataList[0].nameId), "Items");

    const auto& iron = Line(Type::Economic, "Iron Output");
    EXPECT_FLOAT_EQ(iron.totalValue, 0);
    EXPECT_TRUE(iron.subDataList.empty());
    EXPECT_FALSE(Line(Type::Economic, "Protected Resources").showPercent);

    // Two bonus types in one line, both from buildings: the buildings are one source, with both values.
    const auto& savings = Line(Type::Economic, "Construction and Trade Savings");
    ASSERT_EQ(savings.subDataList.size(), 1u);
    EXPECT_EQ(Format::GetTextData(savings.subDataList[0].nameId), "Buildings");
    // The trade savings of 3 set above and 1 from the construction savings make 4.
    EXPECT_FLOAT_EQ(savings.subDataList[0].value, 4);
    EXPECT_FLOAT_EQ(savings.totalValue, 4);
}

TEST(CommandCentreFleet, AShipInTheShipyardOnlyIsNotListedUnderTroopsAndFewerIconsHideTheRest) {
    Driver driver;
    driver.Play("until \"MainUI Root\"\n wait 2");
    FlowMgr::instance->ShowCommandCenterScene();
    driver.Play("until Top04\n wait 0.5");
    const Ref<UICommandCenterMain> window = engine::FindComponentInWorld<UICommandCenterMain>();
    window->OnClickTab(2, 2);
    const Ref<UICommandCenterFleetPanel> fleet = engine::FindComponentInWorld<UICommandCenterFleetPanel>();
    ASSERT_TRUE(fleet);

    const auto shownIcons = [&] {
        int shown = 0;
        // Icons stay in the table and are switched off when not needed, so counting the children
        // alone would not tell how many show.
        for (const Ref<Node>& icon : fleet->Child("Content/Table")->Children()) shown += icon->IsActive();
        return shown;
    };
    const std::vector<UICommandCenterFleetPanel::ShipType> all = fleet->ShowList();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(shownIcons(), 2);
    // A neighbouring pair is in order when quality falls, or when it is equal and the level does
    // not rise; ships equal in both may stand either way round.
    for (size_t i = 1; i < all.size(); ++i) {
        EXPECT_TRUE(all[i - 1].m_Quality > all[i].m_Quality ||
                    (all[i - 1].m_Quality == all[i].m_Quality && all[i - 1].m_LV >= all[i].m_LV));
    }

    fleet->SelectTab(Tab::Troop);
    EXPECT_EQ(fleet->TabType(), Tab::Troop);
    for (const auto& ship : fleet->ShowList()) EXPECT_EQ(ship.m_Count, 0) << ship.m_DataID;
    EXPECT_EQ(shownIcons(), 0);
    EXPECT_TRUE(fleet->Child("Pagination/Table/TabButton_03/TabSelected")->IsActive());
    EXPECT_FALSE(fleet->Child("Pagination/Table/TabButton_01/TabSelected")->IsActive());

    fleet->SelectTab(Tab::Factory);
    // The icons hidden under the tab before have to come back.
    EXPECT_EQ(shownIcons(), 2);
}

// Each figure of the fleet page is one sentence of the player's language with the numbers in it, so that the
// language sets them where it writes them: Japanese puts them straight after its wide colon, as its other captions do.
TEST(CommandCentreFleet, TheFiguresAreWrittenAsTheirLanguageWritesThem) {
    for (const auto& [language, power, repair] : std::vector<std::array<std::string, 3>>{
             {"EN", "Combat power: 4,200", "Under repair (t): 0/500"}, {"JP", "戦力：4,200", "修理中(t)：0/500"}}) {
        // The language is written to the folder before the driver starts on it. The folder is
        // declared first so that it outlives the driver, locals being destroyed in reverse order.
        const TemporaryDataFolder data;
        Driver::ChooseLanguage(data.Path(), language);
        GameOptions options;
        options.dataDir = data.Path();
        Driver driver(options);
        driver.Play("until \"MainUI Root\"\n wait 2");
        FlowMgr::instance->ShowCommandCenterScene();
        driver.Play("until Top04\n wait 0.5");
        engine::FindComponentInWorld<UICommandCenterMain>()->OnClickTab(2, 2);
        driver.ExpectText("ForceInformation/Lab_Marching", power);
        driver.ExpectText("ForceInformation/Lab_MaintenanceShip", repair);
    }
}

}  // namespace
