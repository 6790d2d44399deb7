#include <algorithm>
#include <string>
#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/dialogs/TimeoutWindow.h"
#include "driver/Checks.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Time.h"
#include "platform/ui/HitBox.h"

namespace {

/// How long the veil may stand over nothing on its way: the frames in which an answer that has come is taken and its
/// wait ended, and the holds that parts play under it on purpose, as the yard's first ship model taking its place (a
/// second) or the guild store's goods laid out two seconds after their list came. A wait that nothing ends stands to
/// the countdown, three seconds unless its part asked for more.
constexpr double kGrace = 2.5;

/// Whether the frames are held to the rule: from random play's first move, or where a journey asks.
bool g_Watched = false;
/// Since when the veil has stood with no answer on its way, while it does.
Maybe<double> g_IdleSince;

/// Whether the network-wait veil stands and takes the player's touches.
bool VeilBlocks() {
    if (!TimeoutManager::Instance().isCountdown) return false;
    const Ref<TimeoutWindow> veil = PopWindowManager::instance ? PopWindowManager::instance->timeoutWindow : nullptr;
    if (!veil) return false;
    const std::vector<Ref<ui::HitBox>> boxes = veil->GetNode()->FindAllInChildren<ui::HitBox>(true);
    return std::ranges::any_of(boxes, [](const Ref<ui::HitBox>& box) { return box->IsEnabled(); });
}

}  // namespace

void Driver::WatchIdleVeil(bool watched) {
    g_Watched = watched;
    g_IdleSince.Reset();
}

void Driver::ExpectVeilAwaitsAnswer() {
    if (!g_Watched) return;
    if (!VeilBlocks() || checks::AnswerOnItsWay()) return g_IdleSince.Reset();
    const double now = Time::Now();
    if (!g_IdleSince) g_IdleSince = now;
    if (now - *g_IdleSince <= kGrace) return;
    std::vector<std::string> parts;
    for (const std::string_view part : TimeoutManager::StandingParts()) parts.emplace_back(part);
    const double stood = now - *g_IdleSince;
    g_IdleSince.Reset();
    Fault(fmt::format(
        "the network-wait veil has stood {:.1f} s, taking the player's touches, with no request nor answer on its way "
        "that it could wait for: the wait of {} stands",
        stood, parts.empty() ? std::string("no part") : engine::Join(parts, " and ")));
}
