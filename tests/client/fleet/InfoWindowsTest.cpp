/*
 * Opens the two ship and module information windows on a test layout and reads back which rows
 * they show and what their labels say. The fixture plays to a fixed point and then shows the
 * layout, in which each test finds its window by node name. Both windows are initialised before a
 * page is opened, and the newer one is closed before it is opened again.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/SysPlugin.h"
#include "client/fleet/units/InfoWindow.h"
#include "client/fleet/units/Info_Window_New.h"
#include "core_api/Session.h"
#include "driver/Driver.h"
#include "harness/ExpectedError.h"
#include "platform/ui/Label.h"

namespace {

class InfoWindows : public testing::Test {
protected:
    void SetUp() override {
        driver.Play("until HeliumPlant");
        driver.Show("tests/client/fleet/InfoWindows.xml");
    }

    std::string Text(std::string_view path) { return driver.Expect("UI Root", 0)->Child<ui::Label>(path)->Text(); }

    Driver driver;
};

TEST_F(InfoWindows, TheOldWindowLaysThirteenCaptionsInRowsOfThree) {
    const Ref<InfoWindow> window = driver.Expect("Old", 0)->GetComponent<InfoWindow>();
    window->Init();
    window->OpenInfoPageByShipID(1001);
    const auto& rows = window->Rows();
    // Thirteen captions in threes fill rows 0 to 3 with twelve and leave one for row 4, whose
    // Line0 and Title1 are therefore switched off.
    ASSERT_EQ(rows.size(), 8U) << "four full rows, one of a single cell, three full-width rows";
    EXPECT_FALSE(rows[4]->GetNode()->Child("Line0")->IsActive());
    EXPECT_FALSE(rows[4]->GetNode()->Child("Title1")->IsActive());
    EXPECT_EQ(rows[0]->GetNode()->Child<ui::Label>("Label0")->Text(), "1") << "the level comes first";

    // Declared before the call, so that it is in place when the error is raised.
    const ExpectedError mismatch("Content count != title_count!!");
    window->OpenInfoPageByModuleID(1);
}

TEST_F(InfoWindows, TheNewWindowShowsOnlyTheAttributesThatAModuleHas) {
    core_api::GameData_LoadTable("NewModuleData",
                                 R"(<Table><Row m_ID="1" m_ShowType="7" m_LV="3" m_Shield="500" m_ShieldCharge="0"/>)"
                                 R"(<Row m_ID="2" m_ShowType="1" m_Type="2" m_Dmg="999" m_AtkRate="1000"/></Table>)");
    const Ref<Info_Window_New> window = driver.Expect("UI Root", 0)->Child<Info_Window_New>("New");
    window->_Init();
    window->Info_Module(1);
    const Ref<Node> rows = window->GetNode()->Find("InfoWindow/SimpleScrollView/ScrollViewPanel/TableB2/Info_Table");
    EXPECT_FALSE(rows->Child("Object1")->IsActive());
    EXPECT_TRUE(rows->Child("Object3")->IsActive());
    EXPECT_FALSE(rows->Child("Object4")->IsActive());
    EXPECT_EQ(rows->Child<ui::Label>("Object3/Label_Value_1")->Text(), "500");
    window->_Close();

    window->Info_Module(2);
    const Ref<Node> weapon = window->GetNode()->Find("InfoWindow/SimpleScrollView/ScrollViewPanel/TableB1/Info");
    EXPECT_EQ(weapon->Child<ui::Label>("Object3/Label_Value_1")->Text(), "999");
    EXPECT_TRUE(weapon->Child("Object1/Info_Icon")->IsActive());
    EXPECT_EQ(weapon->Child<ui::Label>("Object5/Label_1")->Text(), "Attack times");
    window->_Close();

    // German is set only while the page is filled, yet the label read afterwards is still German:
    // the caption is fixed by Info_Module and does not follow a later switch.
    SysPlugin::Sys_SetLanguage("DE");
    window->Info_Module(2);
    SysPlugin::Sys_SetLanguage("EN");
    EXPECT_EQ(weapon->Child<ui::Label>("Object5/Label_1")->Text(), "Angriffe");
}

}  // namespace
