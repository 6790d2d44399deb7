#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/base/Files.h"

namespace {

void BecomeTheGameWithoutADisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    const auto program = engine::ExecutableFolder() / "farhold";
    execl(program.c_str(), "farhold", "--empty", "--frames", "1", nullptr);
}

}  // namespace

TEST(Program, ExplainsAMissingDisplay) {
    EXPECT_EXIT(BecomeTheGameWithoutADisplay(), testing::ExitedWithCode(1), "there is no display");
}

/// The game in its window on the offscreen driver, its frames presented late and in the old order: both draw, show
/// and quit with nothing said.
TEST(Program, ShowsItsFramesInEitherOrder) {
    for (const char* late : {"1", "0"}) {
        const std::string command =
            "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy FARHOLD_PRESENT_LATE=" + std::string(late) + " '" +
            (engine::ExecutableFolder() / "farhold").string() + "' --scene Scenes/Showroom --frames 20 2>&1";
        FILE* game = popen(command.c_str(), "r");
        ASSERT_NE(game, nullptr);
        std::string said;
        std::array<char, 256> chunk{};
        while (fgets(chunk.data(), chunk.size(), game)) said += chunk.data();
        EXPECT_EQ(pclose(game), 0) << late;
        EXPECT_EQ(said, "") << late;
    }
}
