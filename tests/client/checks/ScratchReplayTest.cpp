#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "driver/Driver.h"
#include "driver/Journey.h"
#include "platform/base/Format.h"

// Plays a journey's lines as random play makes its moves: each held to the live-controls rule at once.
TEST(ScratchReplay, Moves) {
    const char* file = std::getenv("REPLAY");
    if (!file) GTEST_SKIP();
    const char* setup = std::getenv("REPLAY_SETUP");
    Driver driver;
    std::ifstream in(setup ? setup : "");
    std::string line;
    std::string script;
    while (std::getline(in, line)) script += line + "\n";
    driver.Play(script);
    driver.HoldTaps(true);
    driver.ExpectTapAnswered();
    std::ifstream moves(file);
    while (std::getline(moves, line)) {
        if (line.empty()) continue;
        fmt::print("{}\n", line);
        driver.Play(line);
        driver.ExpectTapAnswered();
    }
}
