/*
 * Checks the order and timing in which two design screens lay out their lists. Rows are read from
 * the scene and sorted by height, so the tests judge what the player sees rather than the order of
 * the child nodes. The hull list has to be complete when its first row shows, while the prototype
 * list may fill over time as long as no two rows share a place.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/design/common/DesignParts.h"
#include "client/fleet/design/newest/FactoryStep01Ship.h"
#include "driver/Driver.h"

namespace {

/// The shown rows of a list, from the top.
std::vector<Ref<Node>> ShownFromTop(const Ref<Node>& list) {
    std::vector<Ref<Node>> rows;
    for (const Ref<Node>& child : list->Children())
        if (child->IsActive() && child->Name().starts_with("Unit")) rows.push_back(child);
    // y grows upwards, so the negated value puts the top row first. Rows at equal height keep
    // their child order.
    std::ranges::stable_sort(rows, {}, [](const Ref<Node>& row) { return -row->LocalPosition().y; });
    return rows;
}

// A row without an ID is looked up as 0, and a hull that is not found gives -1, which sorts below
// real levels.
int LevelOf(const Ref<Node>& row) {
    const Maybe<ShipData> hull = SysPluginData::GetShipData(design::UnitId(row).Or(0));
    return hull ? hull->m_LV : -1;
}

std::vector<std::string> Names(const std::vector<Ref<Node>>& rows) {
    std::vector<std::string> names;
    for (const Ref<Node>& row : rows) names.push_back(row->Name());
    return names;
}

class DesignLists : public testing::Test {
protected:
    void SetUp() override {
        driver.Allow("[AssetBundlePath]");
        driver.Play("until HeliumPlant");
    }

    Driver driver;
};

// The list is laid out whole in one frame, so that no row moves under a finger once rows show.
TEST_F(DesignLists, TheHullListIsWholeAtOnceInTheOrderOfLevels) {
    driver.LoadScene("Scenes/DiyShipStage");
    const Ref<Node> list = driver.Expect("Ship/ScrollView/Table", 10);
    const Ref<FactoryStep01Ship> step = driver.Expect("Diy01Ship", 10)->GetComponent<FactoryStep01Ship>();
    // Waits for the first row alone, so that the check right after it catches a list that is still
    // filling.
    driver.WaitFor("a hull", [&] { return !ShownFromTop(list).empty(); });
    EXPECT_TRUE(step->ListLoaded) << "the list is whole as soon as a hull shows";
    const std::vector<Ref<Node>> first = ShownFromTop(list);
    // Hulls of equal level may follow each other, so the comparison allows equality.
    for (size_t k = 1; k < first.size(); ++k)
        EXPECT_LE(LevelOf(first[k - 1]), LevelOf(first[k])) << first[k - 1]->Name() << " over " << first[k]->Name();
    driver.Wait(0.5);
    EXPECT_EQ(Names(ShownFromTop(list)), Names(first)) << "the rows keep their places";
}

TEST_F(DesignLists, APrototypesItemsTakeTheirCellsAsTheyCome) {
    driver.LoadScene("Scenes/ShipDesignPrototype_Hull");
    const Ref<Node> list = driver.Expect("List1/Table", 10);
    // Three rows give two pairs to compare without waiting for the rest.
    driver.WaitFor("a few hulls", [&] { return ShownFromTop(list).size() >= 3; });
    const std::vector<Ref<Node>> rows = ShownFromTop(list);
    // The rows are already sorted by height, so what fails here is two rows at the same height,
    // one on top of the other.
    for (size_t k = 1; k < rows.size(); ++k)
        EXPECT_LT(rows[k]->LocalPosition().y, rows[k - 1]->LocalPosition().y) << rows[k]->Name() << " stands apart";
}

}  // namespace
