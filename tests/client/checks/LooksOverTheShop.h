#pragma once

#include "client/ui/foundation/dialogs/DoubleCheckWindow.h"
#include "driver/Driver.h"
#include "platform/scene/Node.h"

// What the tests of the rules that read windows over one another play: a look after every frame, and the store's
// question to buy credits over the page that asked it.
namespace shop_looks {

/// Frames for so many seconds, each followed by the change and the look, as the monkey looks after each move.
template <class Change>
void LookWhile(Driver& driver, void (Driver::*look)(), Change change, double seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) {
        driver.Frames(1);
        change();
        (driver.*look)();
    }
}

/// Opens the store's Top Up and taps a price: its question, over the page.
inline Ref<Node> AskToBuyCredits(Driver& driver) {
    driver.Play(R"(until HeliumPlant
                   tap ShopInfo/Btn
                   tap "TabRightScrollView > Top Up"
                   tap "ItemBuyBtn > UniversalButton"
                   expect "DoubleCheckWindow > MsgLabel" "Buy *?*")");
    return driver.Expect("DoubleCheckWindow > MsgLabel")->FindInParents<DoubleCheckWindow>()->GetNode();
}

}  // namespace shop_looks
