/*
 * Drives three kinds of scrolling list by drags, flings and taps: one of equal rows, one that
 * mixes groups with their members, and a plain one of foldable sections. Numbered and ShowGroups
 * build the data, and RowsInOrder reads back which entries have a row. Callbacks append to the
 * shared log ran, so its order tells the order of events. A list is set up and its callbacks or
 * pools are registered before it gets its data.
 */
#include <algorithm>
#include <any>
#include <vector>

#include "client/ui/widgets/lists/ExpandGroup.h"
#include "client/ui/widgets/lists/InfiniteItem.h"
#include "client/ui/widgets/lists/InfiniteScrollView.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "client/ui/widgets/lists/demos/TestInfiniteScrollview.h"
#include "client/widgets/WidgetTest.h"
#include "platform/base/Format.h"
#include "platform/ui/Widget.h"

using testing::ElementsAre;

namespace {

// Numbered(3) gives "Entry 0", "Entry 1" and "Entry 2". Each any holds a std::string, and
// std::any_cast finds a value only under its exact type.
std::vector<std::any> Numbered(int count) {
    std::vector<std::any> entries;
    for (int i = 0; i < count; ++i) entries.emplace_back("Entry " + std::to_string(i));
    return entries;
}

class Lists : public WidgetTest {
protected:
    // The order of the two registrations fixes the pool numbers that ShowGroups uses: Group is
    // pool 0 and Member is pool 1.
    void SetUp() override {
        WidgetTest::SetUp();
        Open("Lists");
        rows = Part<InfiniteScrollView>("Left/Rows");
        mixed = Part<InfiniteScrollView2>("Middle/Mixed");
        mixed->SetUp();
        mixed->RegistPrefabPool(Part("Group"));
        mixed->RegistPrefabPool(Part("Member"));
    }

    /// The entries that have a row, from the top of the screen down.
    std::vector<int> RowsInOrder() const {
        std::vector<Ref<InfiniteItem>> cells = rows->GetNode()->FindAllInChildren<InfiniteItem>();
        // Screen height grows upward, so sorting by descending y puts the top row first. The order
        // in the node tree is no guide, as rows are reused while the list scrolls.
        std::ranges::sort(cells, std::greater{}, [](const auto& cell) { return cell->GetNode()->Position().y; });
        std::vector<int> indices;
        for (const auto& cell : cells) indices.push_back(cell->DataListIndex());
        return indices;
    }

    /// Forty groups, of which one shows its three members.
    void ShowGroups(int open, int startIndex) {
        std::vector<std::any> entries;
        std::vector<int> pools;
        for (int group = 0; group < 40; ++group) {
            // Entries and pools grow together, one pool number for each entry. With open at 1 the
            // list starts Group 0, Group 1, Member 0, Member 1, Member 2, Group 2, and the pools
            // start 0, 0, 1, 1, 1, 0. An open of -1 matches no group and leaves forty entries; an
            // open group makes forty-three.
            entries.emplace_back(
                MakeShared<TestExpandItem::Data>(TestExpandItem::Data{group == open, engine::Concat("Group ", group)}));
            pools.push_back(0);
            for (int member = 0; group == open && member < 3; ++member) {
                entries.emplace_back(TestSubItem::Data{engine::Concat("Member ", member)});
                pools.push_back(1);
            }
        }
        mixed->InitDataList(entries, startIndex, pools);
    }

    Ref<InfiniteScrollView> rows;
    Ref<InfiniteScrollView2> mixed;
};

TEST_F(Lists, TwoHundredRowsAreFlungToTheirEndInOrderWithAConstantPool) {
    rows->SetUp(false);
    rows->RegisterOnScrollTop(Note("top"));
    rows->RegisterOnScrollBottom(Note("bottom"));
    rows->RegisterOnItemClick({rows, [this](auto, int index, auto) { ran.push_back(std::to_string(index)); }});
    rows->GenerateDataList(Numbered(200));
    driver.Play("wait 0.5\n drag Rows 0 150\n wait 1");
    // Stops once the last entry has a row, or after sixty flings, so a list that is stuck fails
    // the checks below instead of looping forever.
    for (int fling = 0; fling < 60 && RowsInOrder().back() < 199; ++fling) {
        driver.Play("fling Rows 0 -400\n wait 1.5");
        const std::vector<int> shown = RowsInOrder();
        ASSERT_EQ(shown.size(), 12u);
        // Twelve sorted rows from, say, 40 to 51 span eleven steps; a wider span would mean that
        // entries were left out between them.
        ASSERT_TRUE(std::ranges::is_sorted(shown) && shown.back() - shown.front() == 11);
    }
    driver.Play("drag Rows 0 -250\n wait 1\n drag Rows 0 -250\n wait 1\n tap \"Entry 199\"");
    EXPECT_EQ(ran.front(), "top");
    // The list has to report its bottom before the tap, so the last two notes are "bottom" and
    // then the index of the tapped row.
    EXPECT_THAT(std::vector(ran.end() - 2, ran.end()), ElementsAre("bottom", "199"));
    EXPECT_EQ(Part("Left/Rows/ScrollView/Table")->ChildCount(), 12);

    // A much shorter list takes the place of the long one, and no more than three of the twelve
    // rows may still be found.
    rows->GenerateDataList(Numbered(3));
    driver.Expect("Entry 0");
    EXPECT_THAT(RowsInOrder(), ElementsAre(0, 1, 2));
    rows->ClearDataList();
    driver.Play("fling Rows 0 -200\n wait 1\n absent \"Entry *\"");
}

TEST_F(Lists, AReversedListOpensAtItsEndAndAppendingKeepsThePlace) {
    rows->SetUp(true);
    rows->GenerateDataList(Numbered(50));
    driver.Play("wait 0.5\n expect \"Entry 49\"");
    rows->AppendDataList(Numbered(5));
    // The list now holds fifty-five entries, yet the lowest row still shows index 49 and not 54.
    EXPECT_EQ(RowsInOrder().back(), 49);
}

TEST_F(Lists, AMixedListExpandsAGroupAndReopensAtItsFrontItem) {
    ShowGroups(-1, 0);
    driver.Play("drag Mixed 0 -280 1\n drag Mixed 0 -280 1\n wait 1");
    // With all groups shut, an entry's index equals its group number, so front serves as both.
    const int front = mixed->GetCursorIndex();
    ASSERT_GT(front, 5);
    // The opened group lies two entries after front, so the members shift no index up to front and
    // Group front is still the entry to reopen at.
    ShowGroups(front + 2, front);
    driver.Expect(engine::Concat("Group ", front));
    driver.Absent(engine::Concat("Group ", front - 1));

    // The list only asks for the removal; this callback carries it out. Forty-three entries less
    // one leaves the forty-two checked below.
    mixed->RegisterOnRequestDataRemove({mixed, [this](std::any, int index) { mixed->RemoveAt(index); }});
    driver.Play("tap \"Member 1 ~ No\"\n absent \"Member 1\"\n expect \"Member 2\"");
    EXPECT_EQ(mixed->GetDataList().size(), 42u);

    mixed->RegisterOnScrollTop(Note("top"));
    for (int drag = 0; drag < 4; ++drag) driver.Play("drag Mixed 0 280 1\n wait 0.6");
    driver.Expect("Group 0");
    EXPECT_THAT(ran, testing::Contains("top"));
}

TEST_F(Lists, AMixedListWithNoLiveItemCanBeDragged) {
    // A start index of 5 lies past the three entries, so no entry has a live row while the list is
    // dragged and asked to remove one. The cursor stays at 5 and the size at three.
    mixed->InitDataList(Numbered(3), 5);
    EXPECT_EQ(mixed->GetCursorIndex(), 5);
    driver.Play("fling Mixed 0 -200\n wait 1");
    mixed->RemoveAt(1);
    EXPECT_EQ(mixed->GetDataList().size(), 3u);
}

TEST_F(Lists, SectionsFoldAndAShortListSpringsBack) {
    const Ref<SimpleScrollView> list = Part<SimpleScrollView>("Right/Plain");
    list->SetUp();
    for (int i = 1; i <= 2; ++i) {
        // Each section is a clone that joins the list before it is switched on and set up. Its
        // expand callback repositions the whole list, since a fold moves the sections below it.
        const Ref<ExpandGroup> section = Part("Section")->Clone()->GetComponent<ExpandGroup>();
        list->AddItem(section->GetNode());
        section->SetActive(true);
        section->SetUp();
        section->SetTitleIndex(i);
        section->SetTitleText(engine::Concat("Section ", i));
        section->RegisterOnCliclExpandBtn({list, &SimpleScrollView::TableReposition});
        section->AddItem(ui::AddChild(section->GetNode(), Part("Line")));
        section->Child("ContentTable")->ChildAt(0)->SetActive(true);
        section->Reposition();
    }
    list->TableReposition();
    rows->SetUp(false);
    rows->GenerateDataList(Numbered(30));
    ShowGroups(1, 0);
    Shot("widgets-lists");

    // Index 1 is the second section, which stands right below the first and so moves whenever the
    // first changes its height.
    const auto secondY = [&] { return list->GetItemByIndex(1)->Position().y; };
    const float open = secondY();
    driver.Play("drag Plain 0 -120\n wait 1.5");
    EXPECT_NEAR(secondY(), open, 0.01);
    // Nor does scrolling to a row take a list that fits away from its top.
    list->ScrollToPosition(3);
    driver.Play("wait 0.2");
    EXPECT_NEAR(secondY(), open, 0.01);
    driver.Play("tap \"Section 1\"");
    // Folding the first section draws the second one up, and y grows upward.
    EXPECT_GT(secondY(), open + 0.1);
}

}  // namespace
