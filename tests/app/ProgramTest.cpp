#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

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
