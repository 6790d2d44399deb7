#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/base/Files.h"

namespace {

void BecomeTheGameWithoutADisplay() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
    const auto program = engine::ExecutableFolder() / "farhold";
    execl(program.c_str(), "farhold", "--empty", "--frames", "1", nullptr);
}

std::string Said(const std::string& command, int& status) {
    FILE* shell = popen((command + " 2>&1").c_str(), "r");
    if (!shell) return status = -1, std::string();
    std::string said;
    std::array<char, 256> chunk{};
    while (fgets(chunk.data(), chunk.size(), shell)) said += chunk.data();
    status = pclose(shell);
    return said;
}

}  // namespace

TEST(Program, ExplainsAMissingDisplay) {
    EXPECT_EXIT(BecomeTheGameWithoutADisplay(), testing::ExitedWithCode(1), "there is no display");
}

/// The game in its window on the offscreen driver, its frames presented late: it draws, shows and quits with nothing
/// said.
TEST(Program, ShowsItsFrames) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                (engine::ExecutableFolder() / "farhold").string() +
                                "' --scene Scenes/Showroom --frames 20 2>&1";
    int status = 0;
    EXPECT_EQ(Said(command, status), "");
    EXPECT_EQ(status, 0);
}

/// On a machine without a sound device the game says so in one line, and the sound system's own complaints stay off
/// the terminal.
TEST(Program, SaysOnceThatItPlaysWithoutSound) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=farhold-no-such-device '" +
                                (engine::ExecutableFolder() / "farhold").string() +
                                "' --scene Scenes/Showroom --frames 5 2>&1";
    int status = 0;
    const std::string said = Said(command, status);
    EXPECT_EQ(status, 0);
    if (said.empty()) GTEST_SKIP() << "this machine has a sound device that the game opened";
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    EXPECT_THAT(said, testing::HasSubstr("the game plays without sound"));
}

/// A core that cannot be loaded is told once, by the message that ends the game, and by nothing that starts before it.
TEST(Program, TellsACoreThatCannotBeLoadedOnce) {
    char folder[] = "/tmp/farhold-core-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder));
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                                (engine::ExecutableFolder() / "farhold").string() + "' --data-dir '" + folder +
                                "' --core /nowhere/libCore.so --frames 200 2>&1";
    int status = 0;
    const std::string said = Said(command, status);
    std::filesystem::remove_all(folder);
    size_t told = 0;
    for (size_t at = said.find("/nowhere/libCore.so"); at != std::string::npos;
         at = said.find("/nowhere/libCore.so", at + 1))
        ++told;
    EXPECT_EQ(told, 1u) << said;
    EXPECT_THAT(said, testing::HasSubstr("Unable to load the game core"));
}

/// Help builds nothing: with no game built for the preset, the script's commands come at once, and the way to the
/// game's own options.
TEST(Program, TheScriptsHelpBuildsNothing) {
    for (const char* flag : {"--help", "-h"}) {
        int status = 0;
        const std::string said =
            Said("FARHOLD_PRESET=none-built '" FARHOLD_SOURCE_DIR "/run' " + std::string(flag), status);
        EXPECT_EQ(status, 0) << flag << said;
        EXPECT_THAT(said, testing::HasSubstr("./run test [REGEX]")) << flag;
        EXPECT_THAT(said, testing::HasSubstr("./run build farhold (FARHOLD_PRESET=none-built)")) << flag;
    }
}
