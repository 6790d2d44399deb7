#include <ranges>

#include "client/core_bridge/CoreLibrary.h"
#include "client/core_bridge/SysPlugin.h"
#include "core_api/Resource.h"
#include "core_api/enums/ResourceType.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/Time.h"
#include "platform/ui/Events.h"

using namespace checks;

namespace {

/// The causes that the core's ledger gives its changes, by number, in its words.
constexpr std::string_view kLedgerCauses[] = {"a price", "a purchase", "a reward",  "a yield",   "a refund",
                                              "a use",   "a plunder",  "a counter", "the start", "a tester"};

/// What the player spends at a price that a window shows: credits, guild credit, the stores' stars, merits and the
/// forces' points, and the captains' medals.
struct Spent {
    int id;
    std::string_view name;
};

constexpr Spent kSpent[] = {
    {ResourceType::CREDIT, "credits"}, {ResourceType::GUILD_CREDITS, "guild credits"},
    {ResourceType::STAR, "stars"},     {ResourceType::WAR_ACHIEVEMENT, "merits"},
    {171, "force points (1)"},         {172, "force points (2)"},
    {173, "force points (3)"},         {174, "force points (4)"},
    {175, "force points (5)"},         {7403, "Rare Service Medals"},
    {7404, "Epic Service Medals"},     {7405, "Legendary Service Medals"},
};

/// What the player holds of each, read from the core as the client's facade reads it, but without the facade's own
/// note of what was spent since its last reading, which is the game's.
std::map<int, std::int64_t> HeldOfSpent() {
    std::map<int, std::int64_t> held;
    if (!SysPlugin::instance || !SysPlugin::instance->Resource) return held;
    for (const Spent& spent : kSpent) held[spent.id] = core_api::GamePlayer_GetResourceValue(spent.id);
    return held;
}

bool Shows(const std::set<std::int64_t>& amounts, std::int64_t spent) {
    return std::ranges::any_of(amounts, [&](std::int64_t shown) { return ShownAs(shown, spent); });
}

}  // namespace

void Driver::TapAt(Vec2 point) {
    NoteTapAt(point);
    // The frames of a stroke that goes nowhere.
    engine::InputFeed::FingerDown(0, point);
    Frames();
    engine::InputFeed::FingerMove(0, point);
    Frames();
    NoteTappedAmounts(point);
    engine::InputFeed::FingerUp(0, point);
    if (m_TapAwaited) m_TapAwaited->released = true;
    Frames();
    ExpectTapKept();
}

void Driver::NoteTappedAmounts(Vec2 point) {
    std::vector<Ref<Node>> parts;
    if (const Ref<Node> hit = ui::Events::HitAt(point)) parts.push_back(hit);
    while (!parts.empty()) {
        const Ref<Node> part = parts.back();
        parts.pop_back();
        if (ReadableInItsList(part)) {
            for (const std::int64_t amount : AmountsIn(TextOf(part))) m_TappedAmounts.insert(amount);
        }
        for (const Ref<Node>& child : part->Children())
            if (child->IsActive()) parts.push_back(child);
    }
}

void Driver::ExpectSpendsShown(std::set<std::int64_t> shownNow) {
    // A spend may come a while after its confirmation, once a late answer is in, also after a lost connection: random
    // play delays an answer by up to 8 s, in which fast moves make many looks.
    constexpr size_t kLooksKept = 40;
    constexpr double kSecondsKept = 10;
    const std::map<int, std::int64_t> held = HeldOfSpent();
    const std::map<int, std::int64_t> before = std::exchange(m_HeldOfSpent, held);
    // What the last tap touched counts from then on, as what this look sees counts from the next.
    const std::set<std::int64_t> tapped = std::exchange(m_TappedAmounts, {});
    shownNow.insert(tapped.begin(), tapped.end());
    // Two buys may end within one look, the first of them delayed: each at a price that was shown. A credit
    // confirmation that the player agreed to stands for later spends of credits.
    const auto paidFor = [&](int id, std::int64_t spent) {
        std::set<std::int64_t> prices = id == ResourceType::CREDIT ? m_AgreedAmounts : std::set<std::int64_t>();
        prices.insert(tapped.begin(), tapped.end());
        for (const auto& [at, look] : m_ShownAmounts) prices.insert(look.begin(), look.end());
        return Shows(prices, spent) || std::ranges::any_of(prices, [&](std::int64_t first) {
                   return first < spent && prices.contains(spent - first);
               });
    };
    // The ledger's changes read at this look: what it took of a currency, and why, is what was spent, whatever came
    // in the same answers, as a reward answered beside a buy that both waited for.
    const bool ledgered = CoreLibrary::HasEntry("OfflineLedger_Read");
    const auto changesOf = [&](int id) {
        std::vector<const Arrival*> changes;
        for (const Arrival& change : m_Arrivals.arrived)
            if (change.id == id && change.look == m_Arrivals.looks) changes.push_back(&change);
        return changes;
    };
    const auto causeOf = [](const Arrival& change) {
        const auto cause = static_cast<size_t>(change.cause);
        return cause < std::size(kLedgerCauses) ? kLedgerCauses[cause] : "an unknown cause";
    };
    std::vector<std::string> unshown, taken;
    for (const Spent& spent : kSpent) {
        const auto now = held.find(spent.id);
        const auto then = before.find(spent.id);
        if (now == held.end() || then == before.end()) continue;
        std::int64_t took = 0, gave = 0;
        std::vector<std::string> tookAs, gaveAs;
        for (const Arrival* change : changesOf(spent.id)) {
            (change->amount < 0 ? took : gave) += std::abs(change->amount);
            (change->amount < 0 ? tookAs : gaveAs)
                .push_back(fmt::format("{} as {}", std::abs(change->amount), causeOf(*change)));
        }
        // A fall that the ledger did not note is spent as well; another core keeps no ledger at all.
        const std::int64_t unnoted =
            std::max<std::int64_t>(0, (then->second - now->second) - (ledgered ? took - gave : 0));
        const std::int64_t spentNow = (ledgered ? took : 0) + unnoted;
        if (spentNow <= 0 || paidFor(spent.id, spentNow)) continue;
        unshown.push_back(fmt::format("{} {}", spentNow, spent.name));
        std::string ledger = fmt::format("of the {} the ledger took {}", spent.name,
                                         tookAs.empty() ? "none" : engine::Join(tookAs, ", "));
        if (!gaveAs.empty()) ledger += fmt::format(" and gave {}", engine::Join(gaveAs, ", "));
        if (ledgered && unnoted > 0) ledger += fmt::format(", and {} went unnoted", unnoted);
        taken.push_back(std::move(ledger));
    }
    const double now = Time::Real();
    m_ShownAmounts.emplace_back(now, std::move(shownNow));
    while (m_ShownAmounts.size() > kLooksKept && now - m_ShownAmounts.front().first > kSecondsKept)
        m_ShownAmounts.pop_front();
    if (!unshown.empty())
        Fail(fmt::format("{} were spent, an amount that no window showed before ({})", engine::Join(unshown, " and "),
                         engine::Join(taken, "; ")));
}
