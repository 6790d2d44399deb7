#include <functional>
#include <string>

#include "client/home/panels/Building_Info.h"
#include "client/home/services/exchange/ChangeHousePanel.h"
#include "client/shop/UI_ItemSelectCount.h"
#include "client/startup/flow/Scenes.h"
#include "client/ui_foundation/WindowTest.h"
#include "platform/scene/Scene.h"

namespace {

constexpr int kStarExchange = 1031;
constexpr int kStar = 108;

struct Case {
    const char* name;
    /// Opens the window, waits until it shows, and gives its root.
    std::function<Ref<Node>(Driver&)> open;
};

class OpenedOver : public WindowTest, public testing::WithParamInterface<Case> {};

// Windows that take depths of their own, far above those that the flow hands out, as the building's info, and the
// count chooser opened from the exchange house: a notice that comes while one is up opens over it, so that the player
// can read it and reach its OK.
TEST_P(OpenedOver, ANoticeThatComesWhileTheWindowIsUp) {
    const Ref<Node> window = GetParam().open(driver);
    ASSERT_TRUE(window);
    PopWindowManager::instance->ShowCheckWindow(PopWindowType::OKCheck, "Notice", {"Purchases are not possible."});
    driver.Wait(0.5);
    EXPECT_TRUE(LiesOver(Host().GetNode()->Find("DoubleCheckWindow"), window));
    driver.Play("tap \"DoubleCheckWindow > YESButton\"\n absent \"DoubleCheckWindow > Panel\"");
}

const Case kCases[] = {
    {"TheBuildingsInfo",
     [](Driver& driver) -> Ref<Node> {
         driver.Play(R"(until "MainUI Root"
                        wait 1
                        tap Admin_Touch2
                        tap "BuildingMenu > 4/Btn01"
                        until Table_Info
                        wait 0.5)");
         return engine::FindComponentInWorld<Building_Info>()->GetNode();
     }},
    {"TheExchangesCountChooser",
     [](Driver& driver) -> Ref<Node> {
         driver.Play("until \"MainUI Root\"");
         driver.Core("SetAmount", {std::to_string(kStar), "100000"});
         FlowMgr::instance->LoadScene(Scene::ExchangeHouse);
         driver.Play("until ChangeHouse/Container\n wait 0.5");
         ChangeHousePanel::_instance->choose(kStarExchange);
         driver.Wait(0.5);
         driver.Tap(ChangeHousePanel::_instance->GoodsRows().front()->Child("DisExbtn/MultiLineButton")->Path());
         driver.Play("until \"ItemSelectCountRoot > LabelTitle\"\n wait 0.5");
         return engine::FindComponentInWorld<UI_ItemSelectCount>()->GetNode();
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, OpenedOver, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
