/*
 * Checks the lookups that turn a buff's category, kind or style number into an icon, a title or a
 * category, and then the boosts window of a running client. The lookup tests call static functions
 * and need no client. The window tests each get a new Driver and follow one order: wait for the
 * HUD, add buffs through core commands, give them a second to arrive, and only then call Open.
 * Open sets the window that Groups and RowOf search, so neither may be called before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/core_bridge/facades/economy/SysPluginRedPoint.h"
#include "client/home/buffs/Buffer_Row.h"
#include "client/home/buffs/HomeBuff_Manager.h"
#include "client/home/buffs/UI_HomeBuffer.h"
#include "client/home/buffs/UI_HomeBufferIcon.h"
#include "client/hud/MainUIMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/lists/ExpandGroup.h"
#include "core_api/enums/RedpointType.h"
#include "driver/Driver.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace {

constexpr int kHeliumBoost = 2101;  // 8 hours, fed by the helium boost item of kind RESOURCES
constexpr int kHeliumItem = 21;
constexpr int kWarFever = 9001;  // style 101: a key buff

TEST(HomeBuffTitles, EachCategoryAndKindHasItsIconAndTitleAndStrangersTakeTheFirst) {
    struct Case {
        int category;
        std::string_view icon;
        int title;
    };
    // Categories 5, -1 and 9 expect exactly what category 1 gives, which is the fallback for a
    // number with no entry. Category 0 shares that icon but has a title of its own, 900056.
    for (const Case& c : std::vector<Case>{{0, "icon_homebuff01", 900056},
                                           {1, "icon_homebuff01", 200040002},
                                           {2, "icon_homebuff02", 200040003},
                                           {3, "icon_homebuff03", 200040004},
                                           {4, "icon_homebuff04", 200040005},
                                           {5, "icon_homebuff01", 200040002},
                                           {-1, "icon_homebuff01", 200040002},
                                           {9, "icon_homebuff01", 200040002}}) {
        const auto type = static_cast<HomeBuffType>(c.category);
        EXPECT_EQ(HomeBuff_Manager::GetTitleIconNameByType(type), c.icon) << c.category;
        // The addresses are compared, so the function must return a reference to the text table's
        // own entry; a copy with the same words would fail.
        EXPECT_EQ(&HomeBuff_Manager::GetTitleNameByType(type), &Format::GetTextData(c.title)) << c.category;
    }
    // The cast to EBuffItemType picks the other overload, which counts titles from nought: kind 3
    // gives 200040002 + 3 = 200040005. Kinds 6 and -2 lie outside the range and take the title of
    // kind 0.
    for (const auto& [kind, title] : std::vector<std::pair<int, int>>{
             {0, 200040002}, {3, 200040005}, {5, 200040007}, {6, 200040002}, {-2, 200040002}}) {
        EXPECT_EQ(&HomeBuff_Manager::GetTitleNameByType(static_cast<EBuffItemType>(kind)), &Format::GetTextData(title))
            << kind;
    }
}

TEST(HomeBuffTitles, ABuffsStylePutsItInACategory) {
    using enum HomeBuffType;
    // The styles sit on both sides of the edges where a category begins or ends: 24 is still
    // Universe and 25 is None, 102 is still Key and 103 is None. Universe has two separate ranges,
    // one ending at 24 and one at 114.
    for (const auto& [style, type] : std::vector<std::pair<int, HomeBuffType>>{{20, None},
                                                                               {21, Universe},
                                                                               {24, Universe},
                                                                               {25, None},
                                                                               {32, Guild},
                                                                               {80, None},
                                                                               {81, Special},
                                                                               {84, Special},
                                                                               {101, Key},
                                                                               {102, Key},
                                                                               {103, None},
                                                                               {111, Universe},
                                                                               {113, Universe},
                                                                               {114, Universe},
                                                                               {115, None},
                                                                               {201, None}}) {
        EXPECT_EQ(HomeBuff_Manager::GetHomeBuffTypeBybuffstyle(style), type) << style;
    }
}

/// The boosts window of a signed-in player, opened from the HUD.
class BuffWindow : public testing::Test {
protected:
    // Calls the HUD button's handler directly instead of tapping it, so MainUIMgr must already
    // exist; that is why each test first waits for "MainUI Root".
    void Open() {
        MainUIMgr::instance->BtnClick_HomeBuff();
        driver.Play("until Top04\n wait 0.5");
        window = engine::FindComponentInWorld<UI_HomeBuffer>();
    }

    // Leaves out groups that are switched off and keeps the others in the order the search finds
    // them, so that back() is the last group shown.
    std::vector<Ref<ExpandGroup>> Groups() const {
        std::vector<Ref<ExpandGroup>> groups;
        for (const Ref<ExpandGroup>& group : window->GetNode()->FindAllInChildren<ExpandGroup>(false)) {
            if (group->IsActive()) groups.push_back(group);
        }
        return groups;
    }

    // BuffID holds the id of the row's item, not of a running buff, which is found under
    // LinkedBuff()->ID. Gives null when no row has the item, so check the result before using it.
    Ref<Buffer_Row> RowOf(int itemId) const {
        for (const Ref<Buffer_Row>& row : window->GetNode()->FindAllInChildren<Buffer_Row>(false)) {
            if (row->BuffID() == itemId) return row;
        }
        return nullptr;
    }

    // Declared before the window so that it is destroyed after it: members go in reverse order,
    // and the reference is let go while the driver still stands.
    Driver driver;
    Ref<UI_HomeBuffer> window;
};

// The fifth group has no rows and is still counted among the six, so a kind without items keeps
// its active group.
TEST_F(BuffWindow, EveryKindHasAGroupAndOnlyTheFirstTeleportAndShieldGetRows) {
    driver.Play("until \"MainUI Root\"");
    Open();
    const std::vector<Ref<ExpandGroup>> groups = Groups();
    ASSERT_EQ(groups.size(), 6u);
    std::vector<int> rows;
    for (const Ref<ExpandGroup>& group : groups) rows.push_back(group->getItemListCount());
    EXPECT_EQ(rows, (std::vector{1, 1, 1, 2, 0, 5}));
    // The items stand by kind, and within a kind in the core's order.
    std::vector<int> kinds;
    for (const BuffItemData& item : window->Items()) kinds.push_back(item.m_BuffItemType);
    EXPECT_TRUE(std::ranges::is_sorted(kinds));
}

// Both buffs are added before the window opens, because the row's link, the mark and the grouping
// are all read from the window as first built.
TEST_F(BuffWindow, ARunningBoostShowsInItsItemsRowAndItsMarkLightsOnce) {
    driver.Play("until \"MainUI Root\"");
    driver.Core("AddBuff", {std::to_string(kHeliumBoost)});
    driver.Core("AddBuff", {std::to_string(kWarFever)});
    driver.Wait(1);
    Open();

    const Ref<Buffer_Row> row = RowOf(kHeliumItem);
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->LinkedBuff());
    EXPECT_EQ(row->LinkedBuff()->ID, kHeliumBoost);
    // The progress bar and the item's description take turns: a linked buff shows the bar and
    // hides the description, and the end of the buff swaps them back.
    EXPECT_TRUE(row->Child("Progress")->IsActive());
    EXPECT_FALSE(row->Child("Table/Labels/desc")->IsActive());
    EXPECT_TRUE(Groups().back()->Child("redSprite")->IsActive());

    // The key buff is grouped; the boost, whose style is no category, is not.
    ASSERT_TRUE(window->GetBufferListByType(HomeBuffType::Key));
    EXPECT_EQ(window->GetBufferListByType(HomeBuffType::Key)->at(0).ID, kWarFever);
    EXPECT_EQ(window->Groups().size(), 1u);

    // The red point went while the window was built, so the next build leaves the mark off.
    window->Init();
    // Groups searches the window again here, so the check reads the groups as Init left them and
    // not those found before it.
    EXPECT_FALSE(Groups().back()->Child("redSprite")->IsActive());
}

// The row is found by the buff linked to it, as the test knows the shield's buff id and not its
// item. If no row is linked, the label stays null and the assertion stops the test before it is
// used.
TEST_F(BuffWindow, ARunningShieldsDescriptionBesideItsBarKeepsItsSize) {
    constexpr int kShield = 5401;
    driver.Play("until \"MainUI Root\"");
    driver.Core("AddBuff", {std::to_string(kShield)});
    driver.Wait(1);
    Open();
    Ref<ui::Label> shown;
    for (const Ref<Buffer_Row>& row : window->GetNode()->FindAllInChildren<Buffer_Row>(false)) {
        if (row->LinkedBuff() && row->LinkedBuff()->ID == kShield) shown = row->Child<ui::Label>("Desc");
    }
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Text(), "Your base cannot be attacked or scouted for 8 hours.");
    // The shown size equals the label's set size only if the text was not shrunk to fit the room
    // beside the bar.
    EXPECT_EQ(shown->ShownFontSize(), shown->FontSize());
}

TEST_F(BuffWindow, AnEndedBoostTurnsItsRowBackToTheItem) {
    driver.Play("until \"MainUI Root\"");
    driver.Core("AddBuff", {std::to_string(kHeliumBoost)});
    driver.Wait(1);
    Open();
    const Ref<Buffer_Row> row = RowOf(kHeliumItem);
    ASSERT_TRUE(row && row->LinkedBuff());

    // A time below nought stands for a boost that has run out, which spares the test the boost's
    // eight hours. The row must drop its link by itself, without the window being built again.
    row->SetBuffTime(-1);
    EXPECT_FALSE(row->LinkedBuff());
    EXPECT_FALSE(row->Child("Progress")->IsActive());
    EXPECT_TRUE(row->Child("Table/Labels/desc")->IsActive());
}

TEST_F(BuffWindow, BuffIconsComeFromTheBuffAtlas) {
    driver.Play("until \"MainUI Root\"");
    Open();
    const Ref<ui::Sprite> icon = RowOf(kHeliumItem)->Child<ui::Sprite>("Table/Img");
    // The atlas must be there before Find can be called on it, and the name alone proves little:
    // the atlas has to hold a sprite called that.
    ASSERT_TRUE(icon->GetAtlas());
    EXPECT_EQ(icon->SpriteName(), "buff_211");
    EXPECT_TRUE(icon->GetAtlas()->Find("buff_211"));
}

}  // namespace
