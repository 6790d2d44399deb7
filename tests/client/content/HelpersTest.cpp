/*
 * Tests the small helpers around the content: table files saved and loaded as JSON and XML, the
 * player's stored settings, and utilities for curves, node trees, timers and the frame rate. The
 * table file tests share one row type and work in the data folder. The push tests load the
 * notification table into the shared DataTableManager and call InitDataTable before they hand over
 * the server's answer, since the kinds and their defaults come from that table.
 */
#include <gmock/gmock.h>

#include "client/content/PlayerPrefsManager.h"
#include "client/content/table_files/JsonCreateSystem.h"
#include "client/content/table_files/JsonLoadSystem.h"
#include "client/content/table_files/TableDataUtil.h"
#include "client/content/table_files/XmlCreateSystem.h"
#include "client/content/table_files/XmlLoadSystem.h"
#include "client/content/tables/DataTableManager.h"
#include "client/content/utilities/Bezier.h"
#include "client/content/utilities/FPSDisplay.h"
#include "client/content/utilities/GalaxyGridClickAnim.h"
#include "client/content/utilities/KestrelUtil.h"
#include "client/content/utilities/NeedTime.h"
#include "client/core_bridge/SysPlugin.h"
#include "harness/ExpectedError.h"
#include "harness/Frames.h"
#include "platform/device/Preferences.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshView.h"
#include "platform/render/Screen.h"
#include "platform/ui/Label.h"
#include "platform/ui/Root.h"

namespace {

using engine::Preferences;
using testing::ElementsAre;

// The smallest row the table files can hold. GetDictionaryKey supplies the key of a loaded JSON
// table, and FIELDS lists the members under the names that stand in the files.
struct Row {
    uint32_t GetDictionaryKey() const { return m_ID; }

    int m_ID = 0;
    std::string m_Name;
    FIELDS(m_ID, m_Name);
};

TEST(TableFiles, WhatIsSavedLoadsWithTheFirstRowOfAKey) {
    // Key 2 comes twice, and "a<b" holds a character that XML must escape, so the name survives
    // only if writer and reader agree on the escape.
    const std::vector<Row> rows{{2, "a<b"}, {1, ""}, {2, "again"}};
    JsonCreateSystem::CreateJson(engine::DataFolder() / "t.json", rows);
    const auto table = JsonLoadSystem::LoadJson<Row>("t.json", LoadPathType::PERSISTENT_DATA);
    // The keys keep the order of the file, 2 before 1, and are not sorted.
    EXPECT_THAT(table.Keys(), ElementsAre(2, 1));
    EXPECT_EQ(table.at(2).m_Name, "a<b");

    XmlCreateSystem::CreateXML(engine::DataFolder() / "t.xml", "Row", rows);
    // The XML loader builds one table per attribute and reports a repeated key with the value it
    // drops. A single value remains for m_Name, since the empty name of row 1 gives no entry.
    const ExpectedError repeated("Same keyValue ?? AttrName = m_Name | Key = 2 | Value = again");
    EXPECT_THAT(XmlLoadSystem::LoadXmlTable("t.xml", LoadPathType::PERSISTENT_DATA, "m_ID")->at("m_Name").Values(),
                ElementsAre("a<b"));
    const ExpectedError missing("Not found xml. PathName : none | PathType : PERSISTENT_DATA");
    EXPECT_FALSE(XmlLoadSystem::LoadXML("none", LoadPathType::PERSISTENT_DATA));

    // An attribute may leave out the m_ prefix, so ID fills m_ID, and an attribute that the type
    // lacks is passed over here. The next line reads the value from a child element instead.
    EXPECT_EQ(XmlLoadSystem::CreateClassData<Row>(engine::ParseXml("<R ID='7' Other='x'/>")).m_ID, 7);
    EXPECT_EQ(DataUtility::DeserializeObject<Row>("<R><m_ID>8</m_ID></R>")->m_ID, 8);
    // The pattern counts spaces: the 4 letters of m_ID and 46 spaces put the type at column 50,
    // counted from 0.
    EXPECT_THAT(TableDataUtil::GetDataDetailStr(rows[0]), testing::ContainsRegex("Row\nm_ID {46}int {126}2\n"));
}

TEST(TableFiles, AnObjectAtTheTopGivesItsMemberValuesAsRowsInOrder) {
    std::vector<Row> rows;
    // The outer names are dropped, and the null member gives no row, so "c" becomes the second
    // one. The order is that of the text: "b" stays ahead although "a" sorts before it.
    ASSERT_TRUE(
        DataUtility::DeserializeObject(R"({"b": {"m_ID": 2, "m_Name": "x"}, "a": null, "c": {"m_ID": 1}})", rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].m_ID, 2);
    EXPECT_EQ(rows[0].m_Name, "x");
    EXPECT_EQ(rows[1].m_ID, 1);
    // An array reads as before, and a member that the row lacks fails the file all the same.
    ASSERT_TRUE(DataUtility::DeserializeObject(R"([{"m_ID": 3}])", rows));
    EXPECT_EQ(rows.at(0).m_ID, 3);
    EXPECT_THROW(DataUtility::DeserializeObject(R"({"x": {"m_ID": 1, "Other": 2}})", rows), engine::ParseError);
    // The read that threw has left the vector as it was, with the row from the array.
    EXPECT_EQ(rows.at(0).m_ID, 3);
}

TEST(PlayerPrefs, NoShowFlagsLastUntilTheServersDateChanges) {
    PlayerPrefsManager prefs;
    SysPlugin::serverDateTime = {2026, 12, 17};
    // Stores the server's current date, against which CheckResetTodayNoShow later compares. It
    // must come before the setting is changed, so that the flag belongs to this day.
    prefs.RefreshTodayNoShowTime();
    // The setting 13 lands in the fourth of ten places, and 20 has no flag set.
    prefs.ChangeTodayNoShowSetting(13, true);
    EXPECT_EQ(Preferences::GetString("[TodayNoShow_01]"), "N,N,N,Y,N,N,N,N,N,N");
    // The date is the same at another time of day, so the check must keep the flag; the change to
    // the 18th further down clears it.
    SysPlugin::serverDateTime = {2026, 12, 17, 23};
    prefs.CheckResetTodayNoShow();
    EXPECT_TRUE(prefs.IsTodayNoShow(13));
    EXPECT_FALSE(prefs.IsTodayNoShow(20));
    EXPECT_EQ(prefs.m_CurTNS_Key(), 13);
    SysPlugin::serverDateTime = {2026, 12, 18};
    prefs.CheckResetTodayNoShow();
    EXPECT_FALSE(prefs.IsTodayNoShow(13));
}

TEST(PlayerPrefs, PushSwitchesComeFromTheServerOrElseTheTable) {
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::NotificationData,
                                               R"([{"ID":1002},{"ID":2003,"IniStatus":1}])");
    DataTableManager::Instance().InitDataTable();
    PlayerPrefsManager prefs;
    // Kind 1002 reads index 1 of the answer and kind 2003 index 7. Here index 1 holds 1, and index
    // 7 is past the end, so 2003 falls back on its IniStatus of 1. The longer answer below holds 0
    // at both places and turns both off.
    prefs.SetPushListFromServer({0, 1});
    EXPECT_TRUE(prefs.GetPushList(1002) && prefs.GetPushList(2003));
    prefs.SetPushListFromServer({1, 0, 1, 1, 1, 1, 1, 0});
    EXPECT_FALSE(prefs.GetPushList(1002) || prefs.GetPushList(2003));
    // The default of -1 tells a stored 0 from a key that is not there.
    EXPECT_EQ(Preferences::GetInt("PUSH2003", -1), 0);
    prefs.ClearPlayer();
    EXPECT_FALSE(Preferences::Has("PUSH2003"));
}

TEST(PlayerPrefs, AKindWhoseIndexThePartAnswerLacksGetsNoSwitch) {
    // In the table's order: 1002 is covered and listed, 2003 covered but its index 7 is past the answer's end, 1001
    // comes after the answer's length.
    DataTableManager::Instance().LoadIntoTable(EnumDataTables::NotificationData,
                                               R"([{"ID":1002},{"ID":2003,"IniStatus":1},{"ID":1001}])");
    DataTableManager::Instance().InitDataTable();
    PlayerPrefsManager prefs;
    prefs.SetPushListFromServer({0, 1});
    EXPECT_TRUE(prefs.GetPushList(1002));
    EXPECT_TRUE(prefs.GetPushList(2003)) << "the designer's default";
    EXPECT_FALSE(prefs.GetPushList(1001)) << "the designer's default";

    // 2003 is among the first two kinds, which the answer of length 2 covers, but its index is
    // missing, so it gets no switch and this call changes nothing. 1001 is the third kind, beyond
    // that length: it starts from the table's default and can be switched.
    prefs.SetPushList(2003, false);
    prefs.SetPushList(1001, true);
    EXPECT_TRUE(prefs.GetPushList(2003)) << "a kind without a switch cannot be changed";
    EXPECT_EQ(Preferences::GetInt("PUSH2003", -1), 1);
    EXPECT_TRUE(prefs.GetPushList(1001));
    EXPECT_EQ(Preferences::GetInt("PUSH1001", -1), 1);
}

TEST(Utilities, CurveSearchAndMarker) {
    // Halfway along a cubic curve the four points weigh 1/8, 3/8, 3/8 and 1/8. For x that gives 0
    // + 0.375 + 0.75 + 0.375 = 1.5, and for y 3/8 * 4 * 2 = 3.
    EXPECT_EQ(Bezier({0, 0, 0}, {1, 4, 0}, {2, 4, 0}, {3, 0, 0}).GetPointAtTime(0.5f), Vec3(1.5f, 3, 0));

    const Ref<Node> root = Node::Create("Root");
    // This X lies three levels down under A, the other two levels down under B. Finding this one
    // proves that the search goes to the bottom of a child before it turns to the next, and does
    // not take the nearest match.
    const Ref<Node> deep = Node::Create("X", Node::Create("Inner", Node::Create("A", root)));
    Node::Create("X", Node::Create("B", root));
    EXPECT_EQ(KestrelUtil::FindDeepChild(root, "X"), deep);

    root->AddComponent<GalaxyGridClickAnim>()->SetGridRadius(7);
    EXPECT_TRUE(!root->Child("A")->IsActive() && root->Child("B")->IsActive());
}

TEST(Utilities, ABuildingComesBackWhenItsTimeIsUp) {
    const Ref<Node> site = Node::Create("Site");
    for (const char* name : {"Building", "DragBlock"}) Node::Create(name, site)->AddComponent<engine::BoxCollider>();
    // The inner calls run first and give the parents, so the path is Site, UI Root, Container,
    // Time. The Ref turns false once its node is destroyed, which the last check relies on.
    const Ref<Node> clock = Node::Create("Time", Node::Create("Container", Node::Create("UI Root", site)));
    const Ref<NeedTime> timer = site->AddComponent<NeedTime>();
    timer->ChangeMaterial(site, site->Child("Building")->AddComponent<engine::MeshView>());
    timer->StartTiming(3);
    // The time set is 3 seconds: after 2.9 the collider is still off, and after 3.1 it is on again
    // and the clock is gone.
    RunSeconds(2.9);
    EXPECT_FALSE(site->Child<engine::Collider>("Building")->IsEnabled());
    RunSeconds(0.2);
    EXPECT_TRUE(site->Child<engine::Collider>("Building")->IsEnabled() && !clock);
}

TEST(Utilities, TheFrameRateShowsInATwentyFifthOfTheScreen) {
    // A height of 1000 makes a twenty-fifth 40 pixels. The font size is in units of the interface,
    // so the check multiplies it by the pixels per unit. At 60 frames a second one frame takes
    // 1000 / 60 = 16.7 ms.
    engine::Screen::SetSize(1775, 1000);
    const Ref<FPSDisplay> display = Node::Create("Debug")->AddComponent<FPSDisplay>();
    display->bShowFPS = true;
    display->bShowServerIP = false;
    RunSeconds(2);
    const Ref<ui::Label> label = display->GetNode()->FindInChildren<ui::Label>();
    EXPECT_EQ(label->Text(), "16.7 ms (60 fps)");
    EXPECT_NEAR(label->FontSize() * ui::Root::PixelsPerUnit(), 40, 0.01);
}

}  // namespace
