#include <gmock/gmock.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "client/core_bridge/SysPlugin.h"
#include "driver/Driver.h"
#include "driver/Journey.h"

namespace {

/// What the player is told when an order did not go through: the lost connection's words, or a window's own.
constexpr std::initializer_list<std::string_view> kNotDone{
    "The connection was lost before that was done. Please try again.",
    "Purchases are not possible at the moment.",
    "*did not go through*",
};

constexpr const char* kResourcesAsTheyWere = "core RequireAmount 1 20000 20000\ncore RequireAmount 2 24000 24000";

/// An order that the client sends, from where a player gives it: `setup` leads there, `order` gives it, and
/// `untouched` passes only when the order was not carried out (nothing charged, nothing gained, the job as it was).
struct Order {
    const char* name;
    const char* setup;
    const char* order;
    const char* untouched;
};

void PrintTo(const Order& order, std::ostream* out) {
    *out << order.name;
}

const Order kOrders[] = {
    {"Upgrade", "tap Admin_Touch1\ntap \"BuildingMenu > MenuBtn(Clone)#2\"", "tap UpgradeBtn", kResourcesAsTheyWere},
    {"SpeedUpOnARunningJob",
     "tap Admin_Touch1\ntap \"BuildingMenu > MenuBtn(Clone)#2\"\ntap UpgradeBtn\nwait 1\ntap Admin_Touch1\n"
     "tap \"BuildingMenu > MenuBtn(Clone)#2\"\nexpect \"Speed-up (1 min) ~ Confirm\"",
     "tap \"Speed-up (1 min) ~ Confirm\"", "core RequireAmount 3101 15 15"},
    {"CaptainSummon", "core SetAmount 7304 30\ntap Grid/Captain/Btn\nuntil MainDetails/Intro/Name/NameLabel",
     "tap @932,588", "core RequireAmount 7304 30 30"},
    {"WelcomeGiftDay", "tap Gifts\nexpect \"NoviceRewards > Label_Title\" \"Day 1\"",
     "tap \"ItemDayReward01 > Content\"", "core RequireAmount 10 500 500"},
    {"ItemFromTheBag",
     "core SetAmount 1101 5\nwait 1\ntap Grid/Inventory/Btn\nexpect \"Panel_Right > Name\" \"1,000 Helium-3\"",
     "tap \"ItemPackage > Use\"", "core RequireAmount 1101 5 5"},
    // The store's payment is carried out before the list of packs is asked again: the drop takes that list.
    {"PurchaseInTheStore", "tap Shop\ntap \"$0.99\"\nexpect \"DoubleCheckWindow > Buy\"",
     "tap \"DoubleCheckWindow > Buy\"\nwait 1", "core RequireAmount 10 500 500"},
    {"PurchaseOrder", "tap Shop", "tap \"$0.99\"", "core RequireAmount 10 500 500"},
    {"Research",
     "tap Admin_Touch4\ntap \"BuildingMenu > Btn03\"\nuntil Tech_Tree_Page\nwait 1\ntap \"Modular Construction\"\n"
     "until ResearchWindow/Content",
     "tap \"ResearchWindow > NormalButton/UniversalButton\"", kResourcesAsTheyWere},
    {"FrigateBuild",
     "drag @500,400 -300 0 0.4\nwait 1\ntap Military_Touch1\nwait 1\ntap \"BuildingMenu > 3/Btn03\"\n"
     "until Panel_Page_Ship_Main/Unit_Info\nwait 3",
     "tap Btn_Done/UniversalButton", kResourcesAsTheyWere},
    {"March",
     "tap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 2\ntap \"Cell 263,301\"\ntap Collect\ntap IconEmpty(Clone)\n"
     "tap \"Fleet Formation\"\nwait 1",
     "tap March", "absent \"1 / 2\""},
    {"MoveBaseToAnotherGalaxy",
     "core Give 215 1\ntap Bottom/Galaxy/Btn\nuntil Galaxy_Camera\nwait 3\ntap \"Star Map\"\ntap Btn_Universe\nwait 2\n"
     "tap \"Perseus Drift\"\nwait 1\ntap \"AreaRow(Clone) > MoveButton > UniversalButton\"\nwait 1\n"
     "tap \"BtnCheck > UniversalButton\"",
     "tap YESButton", "core RequireAmount 215 1 1"},
};

class DroppedOrders : public testing::TestWithParam<Order> {
protected:
    bool Untouched() {
        try {
            driver.Play(GetParam().untouched);
            return true;
        } catch (const JourneyFailure&) {
            return false;
        }
    }

    Driver driver;
};

// A slow answer cut by a dropped connection: the order is either carried out and told as done, or not carried out and
// the player is told that it was not. Neither may be silent or told the other way.
TEST_P(DroppedOrders, IsDoneOrSaysItWasNot) {
    driver.Play("until HeliumPlant\nwait 2");
    driver.Play(GetParam().setup);
    driver.Core("DelayNext", {"3"});
    driver.Play(GetParam().order);
    driver.Core("DropConnection");
    bool toldNotDone = false;
    for (int frame = 0; frame < 300; ++frame) {
        driver.Frames();
        for (std::string_view words : kNotDone) toldNotDone = toldNotDone || driver.Sees(words);
    }
    driver.Wait(3);
    const bool untouched = Untouched();
    if (untouched) {
        EXPECT_TRUE(toldNotDone) << "the order was not carried out and nothing said so";
    } else {
        EXPECT_FALSE(toldNotDone) << "the order was carried out and the player was told it was not";
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, DroppedOrders, testing::ValuesIn(kOrders),
                         [](const testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

}  // namespace
