#include <gmock/gmock.h>

#include <optional>

#include "harness/TemporaryDataFolder.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

namespace {

constexpr int64_t kMondayNoon = 1'767'614'400;  // 2026-01-05 12:00 UTC

/// Each test finds an empty data folder, the content where the build put it and the calendar at Monday noon, also
/// when several run in one process: a test that writes files, points the content elsewhere or sets or runs the clock
/// leaves nothing for the next.
class CleanFolders final : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override {
        engine::SetContentRoot(m_ContentRoot);
        m_DataFolder.reset();
        m_DataFolder.emplace();
        Time::UseVirtual(kMondayNoon);
    }

private:
    engine::Path m_ContentRoot = engine::ContentRoot();
    std::optional<TemporaryDataFolder> m_DataFolder{std::in_place};
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Time::UseVirtual(kMondayNoon);
    CleanFolders folders;
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    listeners.Append(&folders);
    const engine::LogListener failOnError([](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) ADD_FAILURE() << "Unexpected error: " << line;
        return false;
    });
    const int result = RUN_ALL_TESTS();
    listeners.Release(&folders);
    return result;
}
