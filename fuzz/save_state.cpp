// The offline core's reading of a saved game: the records of every domain that a save holds. Each input is the content
// of a save, which the core signs in from, plays for a few seconds and signs out of. A save that the core cannot use is
// set aside: it never keeps the player from signing in nor makes the rules fail later. What the core saved from it
// reads back as the same save.
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <random>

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

/// Every number, list and record of a save, to be changed.
void Collect(engine::Json& node, std::vector<engine::Json*>& nodes) {
    nodes.push_back(&node);
    if (node.IsArray()) {
        for (engine::Json& item : node.Items()) Collect(item, nodes);
    } else if (node.IsObject()) {
        for (auto& [name, member] : node.Members()) Collect(member, nodes);
    }
}

/// One change of the kind that a faulty writer or a change of the tables makes: a number at an edge or off by one, a
/// list emptied, shortened or with an element twice, a member left out.
bool Change(engine::Json& node, std::minstd_rand& dice) {
    const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(dice); };
    if (node.IsInteger()) {
        const std::int64_t kEdges[] = {0, -1, 1, 999'999, INT32_MAX, INT32_MIN, INT64_MAX, INT64_MIN};
        const std::int64_t value = node.AsInt64();
        const std::int64_t choices[] = {kEdges[pick(std::size(kEdges))], value + 1, value - 1, value * 2};
        node = engine::Json(choices[pick(std::size(choices))]);
        return true;
    }
    if (node.IsArray() && !node.Items().empty()) {
        engine::Json::Array& items = node.Items();
        const std::size_t at = pick(items.size());
        switch (pick(3)) {
            case 0: items.clear(); break;
            case 1: items.erase(items.begin() + static_cast<std::ptrdiff_t>(at)); break;
            default: items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), engine::Json(items[at])); break;
        }
        return true;
    }
    if (node.IsObject() && !node.Members().empty()) {
        engine::Json::Object& members = node.Members();
        members.erase(members.begin() + static_cast<std::ptrdiff_t>(pick(members.size())));
        return true;
    }
    return false;
}

}  // namespace

// Most byte changes to a save only break its JSON, so a save that reads is changed where the domains look.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::minstd_rand dice(seed);
    try {
        engine::Json save = engine::ParseJson(fuzz::AsText(data, size));
        std::vector<engine::Json*> nodes;
        Collect(save, nodes);
        for (int tries = 0; tries < 10 && nodes.size() > 1; ++tries) {
            if (!Change(*nodes[std::uniform_int_distribution<std::size_t>(1, nodes.size() - 1)(dice)], dice)) continue;
            const std::string changed = engine::WriteJson(save);
            if (changed.size() > maxSize) break;
            std::memcpy(data, changed.data(), changed.size());
            return changed.size();
        }
    } catch (const engine::ParseError&) {
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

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
