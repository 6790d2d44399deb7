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
    std::ranges::stable_sort(rows, {}, [](const Ref<Node>& row) { return -row->LocalPosition().y; });
    return rows;
}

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

TEST_F(DesignLists, TheHullListStandsInTheOrderOfLevelsWhileItFillsAndKeepsItOnceComplete) {
    driver.LoadScene("Scenes/DiyShipStage");
    const Ref<Node> list = driver.Expect("Ship/ScrollView/Table", 10);
    const Ref<FactoryStep01Ship> step = driver.Expect("Diy01Ship", 10)->GetComponent<FactoryStep01Ship>();
    driver.WaitFor("a few hulls", [&] { return ShownFromTop(list).size() >= 3 || step->ListLoaded; });
    ASSERT_FALSE(step->ListLoaded) << "the list is still filling";
    const std::vector<Ref<Node>> filling = ShownFromTop(list);
    for (size_t k = 1; k < filling.size(); ++k)
        EXPECT_LE(LevelOf(filling[k - 1]), LevelOf(filling[k]))
            << filling[k - 1]->Name() << " over " << filling[k]->Name();
    driver.WaitFor("the whole list", [&] { return step->ListLoaded; });
    driver.Wait(0.5);
    const std::vector<std::string> before = Names(filling);
    std::vector<std::string> after = Names(ShownFromTop(list));
    std::erase_if(after, [&](const std::string& name) { return std::ranges::find(before, name) == before.end(); });
    EXPECT_EQ(after, before) << "the rows shown while it filled keep their order";
}

TEST_F(DesignLists, APrototypesItemsTakeTheirCellsAsTheyCome) {
    driver.LoadScene("Scenes/ShipDesignPrototype_Hull");
    const Ref<Node> list = driver.Expect("List1/Table", 10);
    driver.WaitFor("a few hulls", [&] { return ShownFromTop(list).size() >= 3; });
    const std::vector<Ref<Node>> rows = ShownFromTop(list);
    for (size_t k = 1; k < rows.size(); ++k)
        EXPECT_LT(rows[k]->LocalPosition().y, rows[k - 1]->LocalPosition().y) << rows[k]->Name() << " stands apart";
}

}  // namespace
