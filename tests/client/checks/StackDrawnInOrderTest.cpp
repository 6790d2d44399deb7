#include <gmock/gmock.h>

#include "client/checks/LooksOverTheShop.h"
#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/scene/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/PanelOrder.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using shop_looks::AskToBuyCredits;

template <class Change>
void LookWhile(Driver& driver, Change change, double seconds) {
    shop_looks::LookWhile(driver, &Driver::ExpectStackDrawnInOrder, change, seconds);
}

// A question opens over the page that asks it, and is drawn over all of it; put under the page's cards, it fails, and
// a moment so is the frame in which a window shows before its depths are set.
TEST(StackDrawnInOrder, AWindowMayNotBeDrawnUnderThePageBelowIt) {
    Driver driver;
    const Ref<Node> question = AskToBuyCredits(driver);
    LookWhile(driver, [] {}, 1.5);
    ui::RestackPanels(question, 1);
    LookWhile(driver, [] {}, 0.5);
    EXPECT_THAT([&] { LookWhile(driver, [] {}, 1); },
                ThrowsMessage<JourneyFailure>(HasSubstr("below on the window stack, at depth")));
    driver.Play("back\n absent \"DoubleCheckWindow > MsgLabel\"");
}

// Nor may one part of the page below, far from the question, be drawn above it: what lies over what is the stack's
// order, wherever the parts stand.
TEST(StackDrawnInOrder, NoPartOfAPageBelowMayBeDrawnAboveTheWindowOnTopThoughTheyDoNotOverlap) {
    Driver driver;
    const Ref<Node> question = AskToBuyCredits(driver);
    LookWhile(driver, [] {}, 1.5);
    const Ref<Node> tabs = driver.Expect("TabRightScrollView > Top Up");
    const Ref<ui::Panel> panel =
        tabs->GetComponent<ui::Panel>() ? tabs->GetComponent<ui::Panel>() : tabs->FindInParents<ui::Panel>();
    ASSERT_TRUE(panel);
    int top = 0;
    for (const Ref<ui::Panel>& own : question->FindAllInChildren<ui::Panel>()) top = std::max(top, own->Depth());
    panel->SetDepth(top + 1);
    EXPECT_THAT([&] { LookWhile(driver, [] {}, 1.5); },
                ThrowsMessage<JourneyFailure>(HasSubstr(panel->GetNode()->Path() + " of ")));
    driver.Play("back\n absent \"DoubleCheckWindow > MsgLabel\"");
}

}  // namespace
