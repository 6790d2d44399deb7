#include <algorithm>
#include <sstream>
#include <vector>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/Unsent.h"
#include "client/startup/flow/TimeoutManager.h"
#include "core_api/Entry.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"

namespace {

/// The requests that a wait was raised for: those sent in a frame in which it began, numbered from the first after
/// `after` to `upTo`, which stays open (0) until that frame is over.
struct RaisedFor {
    std::int64_t after = 0;
    std::int64_t upTo = 0;
};

/// Whether the frames are held to the rule: only where a journey asks, as long as the game breaks it in many places.
bool g_Watched = false;
/// How many requests the client had sent as the frame that is played began.
std::int64_t g_SentAsTheFrameBegan = 0;
/// What the waits of the veil that stands were raised for.
std::vector<RaisedFor> g_RaisedFor;
/// The requests sent in the frames of the veil that stands that nothing waits for, as a letter marked read as the
/// list that the veil waited for shows it: the veil was not raised for them.
std::vector<std::int64_t> g_Unawaited;
/// What is wrong, found as the veil closed in the frame just played.
std::string g_Fault;

std::int64_t Sent() {
    if (!CoreLibrary::HasEntry("OfflineCore_Requests")) return 0;
    std::int64_t sent = 0;
    std::istringstream(core_api::Entry<const char*()>("OfflineCore_Requests")()) >> sent;
    return sent;
}

/// The entry that sent a change still awaited, for the failure to name it beside the part that ended the wait.
std::string SentBy(std::int64_t number) {
    if (!CoreLibrary::HasEntry("OfflineCore_ChangeSentBy")) return "";
    const std::string by = core_api::Entry<const char*(std::int64_t)>("OfflineCore_ChangeSentBy")(number);
    return by.empty() ? "" : fmt::format(", sent by {}", by);
}

std::vector<std::int64_t> ChangesAwaited() {
    std::vector<std::int64_t> numbers;
    if (!CoreLibrary::HasEntry("OfflineCore_ChangesAwaited")) return numbers;
    std::istringstream read(core_api::Entry<const char*()>("OfflineCore_ChangesAwaited")());
    for (std::int64_t number = 0; read >> number;) numbers.push_back(number);
    return numbers;
}

void OnWaits(bool begins, std::string_view by) {
    if (begins) {
        if (g_RaisedFor.empty() || g_RaisedFor.back().upTo != 0) g_RaisedFor.push_back({g_SentAsTheFrameBegan, 0});
        return;
    }
    const std::vector<RaisedFor> raisedFor = std::exchange(g_RaisedFor, {});
    const std::vector<std::int64_t> unawaited = std::exchange(g_Unawaited, {});
    // The countdown that runs out ends the wait as the player was promised; it names nobody.
    if (by.empty() || !g_Fault.empty()) return;
    const std::int64_t sent = Sent();
    for (const std::int64_t number : ChangesAwaited()) {
        if (std::ranges::find(unawaited, number) != unawaited.end()) continue;
        for (const RaisedFor& wait : raisedFor) {
            if (number <= wait.after || number > (wait.upTo == 0 ? sent : wait.upTo)) continue;
            g_Fault = fmt::format(
                "the network-wait veil closed while the answer to a change that it was raised for (request {}{}) was "
                "still on its way: {} ended the wait",
                number, SentBy(number), by);
            return;
        }
    }
}

}  // namespace

void Driver::WatchVeil(bool watched) {
    // Asked again (a journey's `veil-kept` before the monkey), the waits already heard stay.
    if (watched && g_Watched) return;
    g_Watched = watched;
    TimeoutManager::WaitsHook() = watched ? Action<bool, std::string_view>(&OnWaits) : Action<bool, std::string_view>();
    UnawaitedHook() = watched ? Action<>::Ownerless([] { g_Unawaited.push_back(Sent()); }) : Action<>();
    g_RaisedFor.clear();
    g_Unawaited.clear();
    g_Fault.clear();
}

void Driver::NoteFrameForVeil() {
    if (g_Watched) g_SentAsTheFrameBegan = Sent();
}

void Driver::ExpectVeilKept() {
    if (!g_Watched) return;
    if (!g_RaisedFor.empty() && g_RaisedFor.back().upTo == 0) g_RaisedFor.back().upTo = Sent();
    if (!g_Fault.empty()) Fault(std::exchange(g_Fault, {}));
}
