/*
 * Checks how a number and a switch are read from one environment variable, by setting or clearing
 * it for each case and asking for both.
 */
#include "platform/base/Environment.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace engine {
namespace {

constexpr const char* kName = "FARHOLD_ENVIRONMENT_TEST";

TEST(Environment, ReadsANumberOrASwitchAndLeavesTheDefaultWhereNothingIsGiven) {
    struct Case {
        const char* given;
        std::optional<long> number;
        bool switchedOnByDefault;
        bool switchedOffByDefault;
    };
    // An empty text counts as unset, so the default holds. A word reads as the number 0, and so
    // turns a switch off even where it is on by default.
    for (const Case& c : {Case{nullptr, std::nullopt, true, false}, Case{"", std::nullopt, true, false},
                          Case{"0", 0L, false, false}, Case{"1", 1L, true, true}, Case{"12", 12L, true, true},
                          Case{"-3", -3L, true, true}, Case{"word", 0L, false, false}}) {
        if (c.given) {
            setenv(kName, c.given, 1);
        } else {
            unsetenv(kName);
        }
        const char* shown = c.given ? c.given : "(unset)";
        EXPECT_EQ(NumberFromEnvironment(kName), c.number) << shown;
        EXPECT_EQ(SwitchFromEnvironment(kName, true), c.switchedOnByDefault) << shown;
        EXPECT_EQ(SwitchFromEnvironment(kName, false), c.switchedOffByDefault) << shown;
    }
    // The environment belongs to the whole process, so the variable is taken out again for
    // whatever runs next.
    unsetenv(kName);
}

}  // namespace
}  // namespace engine
