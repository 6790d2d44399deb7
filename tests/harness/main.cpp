#include <gmock/gmock.h>

#include "platform/base/Log.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const engine::LogListener failOnError([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) ADD_FAILURE() << "Unexpected error: " << line;
        return false;
    });
    return RUN_ALL_TESTS();
}
