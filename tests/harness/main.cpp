#include <gmock/gmock.h>

#include "harness/TemporaryDataFolder.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    constexpr int64_t kMondayNoon = 1'767'614'400;  // 2026-01-05 12:00 UTC
    Time::UseVirtual(kMondayNoon);
    const TemporaryDataFolder dataFolder;
    const engine::LogListener failOnError([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) ADD_FAILURE() << "Unexpected error: " << line;
        return false;
    });
    return RUN_ALL_TESTS();
}
