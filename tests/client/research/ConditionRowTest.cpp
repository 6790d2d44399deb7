/*
 * Shows requirement rows in a test layout and checks that their texts and go buttons follow the
 * player's state. Each test attaches a row component to a node of the layout, then changes the
 * core or taps through the driver and looks at what is visible. An unmet requirement offers a go
 * button and a met one hides it. Taps are noted as text in the shared list "ran", which is
 * compared at the end.
 */
#include <string_view>

#include "client/core_bridge/facades/home/SysPluginHome.h"
#include "client/research/TechnologyManager.h"
#include "client/research/conditions/Condition_Module.h"
#include "client/research/conditions/Condition_Module_Building.h"
#include "client/research/conditions/Condition_Module_Item.h"
#include "client/research/conditions/Condition_Module_Resource.h"
#include "client/research/conditions/Condition_Module_Tech.h"
#include "client/shop/PopSpeedup.h"
#include "client/ui_foundation/WindowTest.h"
#include "core_api/enums/BuildType.h"
#include "core_api/enums/ResourceType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

using testing::ElementsAre;

class ConditionRows : public WindowTest {
protected:
    // The base class prepares the driver, so it goes first. The layout must be shown before Add
    // can find a row in it.
    void SetUp() override {
        WindowTest::SetUp();
        driver.Show("tests/client/research/Rows.xml");
    }

    template <class Kind>
    Ref<Kind> Add(std::string_view row) {
        return driver.Expect(row)->AddComponent<Kind>();
    }
};

TEST_F(ConditionRows, RowsFollowTheCoreWithinASecond) {
    const int tech = TechnologyManager::GetTechFirstLvDataByGroup(1)->m_ID;
    // The levels of a building have consecutive ids, so the id of the current level plus 1 is the
    // next level, which isn't reached yet.
    const int secondLevel = SysPluginHome::GetBuildDataByType(BuildType::GOVERNMENT_CENTER)->m_ID + 1;
    driver.Play("core SetAmount 2 1200");
    Add<Condition_Module_Building>("Row1")->SetBuildingID(secondLevel);
    Add<Condition_Module_Resource>("Row2")->SetResourceType(ResourceType::IRON, 5000);
    Add<Condition_Module_Resource>("Row3")->SetResourceType(ResourceType::IRON, 9000);
    // An amount of 0 is met from the start, so this row never offers its go button.
    Add<Condition_Module_Item>("Row4")->SetItemID(7312, 0);
    const auto techRow = Add<Condition_Module_Tech>("Row5");
    techRow->SetTechID(tech);
    techRow->RegisterOnClickGoBtn({techRow, [this](int id) { ran.push_back(std::to_string(id)); }});

    driver.Play(R"(expect Row2/Condition_Name "1,200 / 5,000"
        expect Row1/GO_btn Go
        absent Row4/GO_btn
        tap Row5/GO_btn
        shot condition-rows)");
    EXPECT_THAT(ran, ElementsAre(std::to_string(tech)));
    EXPECT_THAT(PopSpeedup::NeedValueArray, ElementsAre(5000));

    // The wait is a little over a second because the rows refresh on their own within that time.
    // Iron at 5000 meets Row2 exactly, while Row3 needs 9000 and must keep its button.
    driver.Play("core SetAmount 2 5000\n core SetBuilding 101 2\n core SetTech 1 1\n wait 1.1");
    for (const char* met : {"Row1/GO_btn", "Row2/GO_btn", "Row5/GO_btn"}) EXPECT_FALSE(driver.Sees(met)) << met;
    EXPECT_TRUE(driver.Sees("Row3/GO_btn"));
}

TEST_F(ConditionRows, APassiveRowNamesItsItemAndPassesTheGoTapOn) {
    const auto row = Add<Condition_Module>("Row1");
    // The plain base row is given its widgets by hand, and this comes before Init so that they are
    // in place when it runs.
    row->Icon = row->Child<ui::Sprite>("Icon");
    row->Con_Name = row->Child<ui::Label>("Condition_Name");
    row->Go_btn = row->Child("GO_btn");
    row->Init();
    row->SetIcon("icon_con_item");
    row->SetIconHintData(7301);
    row->m_BuildID = 3;
    // The callback receives the building id and the item of the icon hint, here 3 and 7301. The
    // tap on the icon shows the item's name instead and must not reach the callback, so "ran"
    // holds a single entry.
    row->OnClickGotoCallback = {
        row, [this](int building, int item) { ran.push_back(fmt::format("{} {}", building, item)); }};
    driver.Play("tap Row1/GO_btn\n tap Row1/Icon\n expect \"Mara Voss Medal\"");
    EXPECT_THAT(ran, ElementsAre("3 7301"));
}

}  // namespace
