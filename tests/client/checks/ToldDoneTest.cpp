#include <gmock/gmock.h>

#include "client/core_bridge/Msg.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui_foundation/WindowTest.h"
#include "driver/Journey.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr TextId kBought{203070006};
constexpr int kCrate = 2021;

using ToldDone = WindowTest;

TEST_F(ToldDone, AToastThatSaysSomethingWasBoughtIsFollowedByAsManyMoreInTheBag) {
    const auto look = [&] {
        driver.Frames(2);
        driver.ExpectTrueTexts();
    };
    driver.Core("SetAmount", {std::to_string(kCrate), "2"});
    look();
    // Three crates came with the answer that the toast tells of.
    driver.Core("SetAmount", {std::to_string(kCrate), "5"});
    Msg::Show(Format::Text(kBought, "Supply Crate", 3));
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(look());
    driver.Wait(5);
    look();

    // Told of four more, the bag holds two more: a look or two may come between, and no more.
    driver.Core("SetAmount", {std::to_string(kCrate), "7"});
    Msg::Show(Format::Text(kBought, "Supply Crate", 4));
    look();
    look();
    EXPECT_THAT(look, ThrowsMessage<JourneyFailure>(HasSubstr("no 4 more of \"Supply Crate\"")));
}

}  // namespace
