#include <algorithm>
#include <sstream>
#include <string_view>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginNet.h"
#include "client/ui/foundation/dialogs/CreditConfirmWindow.h"
#include "core_api/Entry.h"
#include "driver/Checks.h"
#include "driver/Driver.h"
#include "platform/base/Format.h"
#include "platform/ui/Events.h"

namespace {

/// The ledger's causes, in the order of the core's, that only a deed of the player's brings: a price paid, what it
/// bought, a reward claimed, a refund and a use. What the world's clock brings (a yield, a raider's plunder, a counter
/// refilled) comes by itself.
constexpr struct {
    int cause;
    std::string_view what;
} kDeeds[] = {{0, "a price paid"}, {1, "a purchase"}, {2, "a reward"}, {4, "a refund"}, {5, "a use"}};

/// How many changes of each cause the core's ledger has noted so far, apart from what the world's clock brought by
/// itself (a job finished on the clock and the quests that it completed); empty without the entry.
std::vector<std::int64_t> LedgerNoted() {
    if (!CoreLibrary::HasEntry("OfflineLedger_Noted")) return {};
    core_api::Entry<const char*()> read("OfflineLedger_Noted");
    std::vector<std::int64_t> noted;
    std::istringstream counts(read());
    for (std::int64_t count = 0; counts >> count;) noted.push_back(count);
    return noted;
}

/// Controls that the game's rules keep acting while they look grey: the item store's Buy greys where the count would
/// pass what the player may hold, and still asks for the payment and sends the trade, which the core refuses in words
/// ("You cannot hold any more of that item.").
constexpr std::string_view kActWhileGrey[] = {"UI Root/Panel_Main/Panel_Right/Buy/UniversalButton"};

/// Whether the game is signing in again after a lost connection, when it sends requests of its own.
bool SigningInAgain() {
    return !Driver::Connected() ||
           (SysPlugin::instance && SysPlugin::instance->Net && SysPlugin::instance->Net->IsReconnecting());
}

/// What the game did while a touch was routed, counted from the first grey tap on: the requests that may change the
/// world that the controls sent as they were pressed and clicked, and what that ran at once, the payments that asked to
/// be confirmed meanwhile (a shortfall's offer of the store is none), and the ledger's count of
/// each cause noted meanwhile. What a page sends by itself in the same frames (opening, refreshing, a timer's check),
/// a click through a later timer or an answer, and what the world's clock brings (a hunt's reward) are not counted.
struct InTouches {
    std::int64_t changes = 0;
    std::int64_t payments = 0;
    std::vector<std::int64_t> noted;
};
InTouches g_InTouches;
InTouches g_AsTouchBegan;

void CountInTouch(bool begins) {
    const InTouches now{Driver::ChangesAsked(), CreditConfirmWindow::PaymentsAsked(), LedgerNoted()};
    if (begins) {
        g_AsTouchBegan = now;
        return;
    }
    g_InTouches.changes += now.changes - g_AsTouchBegan.changes;
    g_InTouches.payments += now.payments - g_AsTouchBegan.payments;
    g_InTouches.noted.resize(std::max(g_InTouches.noted.size(), now.noted.size()));
    for (size_t cause = 0; cause < now.noted.size() && cause < g_AsTouchBegan.noted.size(); ++cause)
        g_InTouches.noted[cause] += now.noted[cause] - g_AsTouchBegan.noted[cause];
}

}  // namespace

void Driver::NoteGreyTapAt(Vec2 point) {
    if (SigningInAgain()) return;
    std::string control = checks::GreyControlAt(point);
    if (control.empty()) return;
    ui::Events::RouteHook() = &CountInTouch;
    m_GreyTap = GreyTap{std::move(control), g_InTouches.changes, g_InTouches.payments, g_InTouches.noted, AnswerHeld()};
}

void Driver::ExpectGreyStill() {
    if (!m_GreyTap) return;
    const GreyTap tap = *m_GreyTap;
    m_GreyTap.Reset();
    if (SigningInAgain() || std::ranges::find(kActWhileGrey, tap.control) != std::end(kActWhileGrey)) return;
    if (g_InTouches.changes != tap.changes) {
        Fault(fmt::format("a tap on {}, which shows itself grey, sent the core a request that may change the world",
                          tap.control));
    }
    if (g_InTouches.payments != tap.payments)
        Fault(fmt::format("a tap on {}, which shows itself grey, asked a payment", tap.control));
    // An answer on its way as the tap landed may bring changes of its own.
    if (tap.awaited) return;
    const std::vector<std::int64_t>& noted = g_InTouches.noted;
    for (const auto& deed : kDeeds) {
        const auto at = static_cast<size_t>(deed.cause);
        if (at < noted.size() && at < tap.noted.size() && noted[at] != tap.noted[at]) {
            Fault(
                fmt::format("a tap on {}, which shows itself grey, changed what the player holds: the core's ledger "
                            "noted {}",
                            tap.control, deed.what));
        }
    }
}
