// The offline core's reading of a saved game: the records of every domain that a save holds. Each input is the content
// of a save, which the core signs in from, plays for a few seconds and signs out of. A save that the core cannot use is
// set aside: it never keeps the player from signing in nor makes the rules fail later. What the core saved from it
// reads back as the same save.
#include <unistd.h>

#include <filesystem>

#include "core_api/Session.h"
#include "core_api/enums/GameStateType.h"
#include "fuzz/OfflineCore.h"
#include "fuzz/Reader.h"
#include "offline_core/frame/SaveFile.h"
#include "platform/base/Json.h"

namespace {

constexpr std::int64_t kUserId = 7;
/// 2027-01-04 12:00 UTC.
constexpr std::int64_t kStartTime = 1'799'064'000;
/// How long each save is played.
constexpr int kPlaySeconds = 5;

bool signedIn = false;

void OnStateChanged(int state) noexcept {
    if (state == GameStateType::RESP_DATA_END) signedIn = true;
}

const engine::Path& Folder() {
    static const engine::Path folder = [] {
        const engine::Path memory = "/dev/shm";
        return (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) /
               ("fuzz-save-state-" + std::to_string(getpid()));
    }();
    return folder;
}

void Check(bool condition) {
    if (!condition) __builtin_trap();
}

/// Signs in from `content` at `time`, plays for `seconds` and signs out. Gives what the core saved on signing in.
std::string Play(const std::string& content, std::int64_t time, int seconds) {
    const engine::Path saves = Folder() / "saves";
    std::filesystem::remove_all(saves);
    std::filesystem::create_directories(saves);
    const offline::SaveFile save(saves / (std::to_string(kUserId) + ".save"));
    Check(save.Write(content));

    fuzz::Offline("SetTime", {std::to_string(time)});
    signedIn = false;
    core_api::GameState_ChangeState(GameStateType::LOGIN);
    core_api::GameCenter_Update(0);
    Check(signedIn);

    std::string saved;
    (void)save.Load([&](const std::string& loaded) {
        saved = loaded;
        return true;
    });
    if (seconds > 0) fuzz::Offline("Skip", {std::to_string(seconds)});
    core_api::GameCenter_Update(0);
    core_api::GameState_ChangeState(GameStateType::EXIT);
    core_api::GameCenter_Update(0);
    return saved;
}

/// The moment at which the save was made, so that no time has passed since. For a save without one that the calendar
/// holds, which the core refuses, the start time.
std::int64_t TimeOf(const std::string& saved) {
    constexpr std::int64_t kEndOfCalendar = 253'402'300'799;
    try {
        const std::int64_t time = engine::ParseJson(saved).At("time").AsInt64();
        return time >= 0 && time <= kEndOfCalendar ? time : kStartTime;
    } catch (const engine::ParseError&) {
        return kStartTime;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quieten();
    fuzz::LoadCore();
    core_api::GameCenter_Init(Folder().c_str(), kStartTime);
    core_api::GameState_RegistChangeNotify(&OnStateChanged);
    core_api::GameNet_SetLoginInfo(kUserId, 0, "fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int errors = engine::Log::ErrorCount();
    const std::string content(fuzz::AsText(data, size));
    const std::string saved = Play(content, TimeOf(content), kPlaySeconds);
    Check(Play(saved, TimeOf(saved), 0) == saved);
    Check(engine::Log::ErrorCount() == errors);
    return 0;
}
