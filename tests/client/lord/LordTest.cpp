/*
 * Checks the text rules for lord names and level-up rows, and the statistics that LordInfoMgr
 * holds. The name and row tests need no core, while the statistics test asks for its figures and
 * steps until the answer arrives.
 */
#include <gmock/gmock.h>

#include "client/core_bridge/facades/player/SysPluginLord.h"
#include "client/lord/LordInfoMgr.h"
#include "client/lord/UI_LordInfo_HeadImg.h"
#include "client/lord/levelup/UI_LevelUpInfoItem.h"
#include "client/ui/foundation/text/Format.h"
#include "platform/ui/Label.h"
#include "support/CoreTest.h"

namespace {

TEST(LordNames, TheTagComesOffOnlyWhenItLeavesExactlyOneName) {
    // Round and square brackets both count as a tag. With two tags, "[A]B[C]" comes back whole and
    // is not cut to "B".
    const std::pair<const char*, const char*> cases[] = {
        {"[ABC]Rex", "Rex"}, {"(ABC)Rex", "Rex"}, {"Rex", "Rex"}, {"[A]B[C]", "[A]B[C]"}, {"", ""},
    };
    for (const auto& [name, shown] : cases) EXPECT_EQ(LordInfoMgr::WithoutGuild(name), shown) << name;
    // The number is padded to at least four digits, and a longer one such as 123456 is not cut.
    EXPECT_EQ(UI_LordInfo_HeadImg::EntryName(7), "Unit_0007");
    EXPECT_EQ(UI_LordInfo_HeadImg::EntryName(123456), "Unit_123456");
}

TEST(LordNames, ControlCharactersAndMarkupAreNoName) {
    for (const char* name : {"Vega", "维加"}) EXPECT_TRUE(Format::IsLegalName(name)) << name;
    // The escape \x7F ends before the g, which is no hex digit. A plain space is refused as well.
    for (const char* name : {"Ve\tga", "Ve\x7Fga", "[ff0000]Vega", "Ve ga"})
        EXPECT_FALSE(Format::IsLegalName(name)) << name;
}

TEST(LevelUpRows, ABuffNameShowsEveryWordAllButTheFirstInColour) {
    const Ref<Node> row = Node::Create("Row");
    const Ref<ui::Label> label = Node::Create("InfoLabel", row)->AddComponent<ui::Label>();
    Node::Create("ValueLabel", row)->AddComponent<ui::Label>();
    const Ref<UI_CenterAdminLevelUpInfoItem> item = row->AddComponent<UI_CenterAdminLevelUpInfoItem>();
    item->SetUp();
    // The split is at the first space, so "speed up" is coloured as one run. "Speed " has nothing
    // after its space and gets no empty colour tag.
    const std::pair<const char*, const char*> cases[] = {{"Build", "Build"},
                                                         {"Build speed", "Build [24CEFFFF]speed[-]"},
                                                         {"Build speed up", "Build [24CEFFFF]speed up[-]"},
                                                         {"Free Finish Time", "Free [24CEFFFF]Finish Time[-]"},
                                                         {"Speed ", "Speed "}};
    for (const auto& [name, shown] : cases) {
        item->SetBuffName(name);
        EXPECT_EQ(label->Text(), shown) << name;
    }
}

/// With nothing that an earlier test in this process had the manager ask, or be answered.
class LordStatisticsTest : public CoreTest {
protected:
    void SetUp() override {
        // Instance() is shared by the whole process, so figures left from an earlier test would
        // break the check for "--" before the ask.
        LordInfoMgr::Instance() = {};
        CoreTest::SetUp();
    }
};

TEST_F(LordStatisticsTest, OnlyTheThirteenCountersCarryValuesAndOnlyOnceAnswered) {
    LordInfoMgr& lords = LordInfoMgr::Instance();
    EXPECT_EQ(lords.GetStatisticsItemValue(501), "--");
    lords.LoadLordStatistics(kUserId);
    StepUntil([] { return LordInfoMgr::Instance().GetStatisticsItemValue(501) != "--"; });
    // The counters are 501 to 513; 500 and 514 are the ids just outside, and they stay "--" even
    // after the answer.
    for (const int id : {500, 514, 0, -3}) EXPECT_EQ(lords.GetStatisticsItemValue(id), "--") << id;
    EXPECT_THAT(lords.GetStatisticsItemValue(506), testing::MatchesRegex("[0-9,]+"));

    // A player without a chosen lord counts as lord 1.
    lords.GetMyLordInfoData();
    ASSERT_TRUE(lords.MyLord());
    EXPECT_EQ(lords.MyLord()->LordID, std::max(1, SysPluginLord::GetLordID()));
    EXPECT_EQ(lords.MyLord()->PlayerName, LordInfoMgr::GetMyNameWithoutGuild());
}

}  // namespace
