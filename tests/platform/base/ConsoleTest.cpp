/*
 * Checks the console through its static Register and Run: Run splits a line into words, the first
 * names the operation and the rest reach it as arguments. Hear copies them into heard, where a
 * test can look once Run has returned, and Fail throws so that the error line can be seen.
 */
#include "platform/base/Console.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

std::vector<std::string> heard;

void Hear(std::span<const std::string> arguments) {
    // assign replaces what an earlier call left, so a run without arguments leaves heard empty
    // instead of stale.
    heard.assign(arguments.begin(), arguments.end());
}

void Fail(std::span<const std::string>) {
    throw std::invalid_argument("not a number");
}

TEST(Console, RunsTheNamedOperationWithTheWordsAfterTheName) {
    engine::Console::Register("hear", "repeats", &Hear);
    EXPECT_EQ(engine::Console::Run("  hear 2   -5 "), "");
    EXPECT_EQ(heard, (std::vector<std::string>{"2", "-5"}));
    EXPECT_EQ(engine::Console::Run("hear"), "");
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(engine::Console::Run(""), "");
}

TEST(Console, PrintsTheHelpAndAnErrorLineForAnUnknownNameOrAFailure) {
    engine::Console::Register("hear", "first", &Hear);
    engine::Console::Register("hear", "repeats", &Hear);
    engine::Console::Register("fail", "always fails", &Fail);
    const std::string help = engine::Console::Run("help");
    EXPECT_NE(help.find("hear : repeats\n"), std::string::npos);
    EXPECT_EQ(help.find("first"), std::string::npos) << "a second registration replaces the first";
    EXPECT_EQ(engine::Console::Run("nothing 1"), "error: no command \"nothing\"\n");
    EXPECT_EQ(engine::Console::Run("fail 1"), "error: fail: not a number\n");
}

}  // namespace
