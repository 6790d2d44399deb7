#include <ranges>
#include <regex>
#include <sstream>

#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/CoreLibrary.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "client/ui/foundation/rewards/Main_UI_Reward.h"
#include "client/ui/foundation/rewards/UI_GetReward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/Entry.h"
#include "core_api/enums/ResourceType.h"

#include "driver/Checks.h"
#include "driver/Driver.h"
#include "driver/Target.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/Lookups.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"

using namespace checks;

namespace {

/// A message or a window's line that tells what arrived, and where its parts stand: the placeholder that names what
/// came (none: anything gained will do), the one that counts it (none: one), and whether it was used up rather than
/// gained. The longer forms come before the shorter that would match them too, and a line that reads like one but
/// tells no arrival stands first, to be passed over.
struct ArrivalText {
    TextId id;
    int name = -1;
    int count = -1;
    bool used = false;
    bool arrival = true;
    bool orOther = false;   ///< What it names may be a pass, a pack or a card rather than an item.
    bool revealed = false;  ///< Told by a draw's reveal, of what the draw's answer gave as the reveal opened.
};

constexpr ArrivalText kArrivalTexts[] = {
    {210900007, -1, -1, false, false},  // Bought {0} of {1} until the reset.: a store's limit
    {210001006, -1, -1, false, false},  // Used in the Captains window: ...: what an item is for, in its details
    {210001007, -1, -1, false, false},
    {210001008, -1, -1, false, false},
    {210001009, -1, -1, false, false},
    {203110019, -1, -1, false, false},      // Drawn again, this captain brings {0} {1}.: a new captain's showcase
    {203070006, 0, 1, false},               // Bought {0} x{1}.
    {199000033, 0, 1, true},                // Used {0} (x{1}).
    {199000018, 0, -1, true},               // Used {0}.
    {203070007, 0, -1, false, true, true},  // Bought {0}.
    {900946, 0, -1, false, true, true},     // You bought {0}.
    {200071009, 1, 0, false},               // The second build queue is already open. You receive {0} x {1} instead.
    {203110015, 1, 0, false, true, false, true},  // Already in your service: you receive {0} {1} instead.
    {211022999, 1, 0, false},                     // Your guild was the first to take it! You receive {0} {1}.
    {210900010, -1, -1, false},                   // Reward collected.
};

/// A text's pattern, and the longest run of it that holds no placeholder, which a text must hold to be worth matching.
struct ArrivalPattern {
    ArrivalText text;
    std::regex pattern;
    std::string literal;
};

std::vector<ArrivalPattern> ArrivalPatterns() {
    std::vector<ArrivalPattern> patterns;
    for (const ArrivalText& text : kArrivalTexts) {
        const std::string words = Format::GetTextData(text.id);
        std::string literal, run;
        for (size_t i = 0; i <= words.size(); ++i) {
            const bool placeholder = i + 2 < words.size() && words[i] == '{' && words[i + 2] == '}';
            if (i == words.size() || placeholder) {
                if (run.size() > literal.size()) literal = run;
                run.clear();
                if (placeholder) i += 2;
            } else {
                run += words[i];
            }
        }
        // A text that the tables lack reads as its id, which no message shows.
        if (literal.size() > 1) patterns.push_back({text, PatternOf(words), literal});
    }
    return patterns;
}

/// Whether the player holds an item or resource of that name.
bool HoldsItemNamed(const std::string& name) {
    return std::ranges::any_of(Holdings(), [&](const auto& held) {
        return held.second > 0 && TableValueFormat::_TableValueFormat_ItemData_Name(held.first) == name;
    });
}

/// Whether a message's name is an item's: its full name, or the name of its kind that its row gives, which leaves out
/// the size ("Building Speed-up" of "Building Speed-up (5 min)").
bool NamesItem(const std::string& name, int id) {
    if (TableValueFormat::_TableValueFormat_ItemData_Name(id) == name) return true;
    const int kind = DataTableManager::GetItemData(id).NameID;
    return kind != 0 && Format::GetTextData(kind) == name;
}

/// Whether what arrived covers what was said, which may be rounded.
bool Covers(std::int64_t arrived, std::int64_t said) {
    return arrived >= said || ShownAs(said, arrived);
}

}  // namespace

void Driver::ReadLedger() {
    ++m_Arrivals.looks;
    if (!CoreLibrary::HasEntry("OfflineLedger_Read")) return;
    core_api::Entry<const char*()> read("OfflineLedger_Read");
    const char* changes = read();
    std::istringstream lines(changes ? changes : "");
    Arrival arrival;
    int captain = 0;
    while (lines >> arrival.id >> captain >> arrival.amount >> arrival.cause) {
        arrival.at = Time::Real();
        arrival.look = m_Arrivals.looks;
        arrival.left = arrival.amount;
        if (arrival.id != 0) m_Arrivals.arrived.push_back(arrival);
    }
}

void Driver::ExpectArrivalsTold(const std::vector<std::string>& texts, Maybe<std::int64_t> boardGems) {
    // The ledger's changes come with the answer that the screen then tells of; a message shows a moment later, a
    // board that counts refreshes each second, and a look may fall between, also one that came seconds before, as
    // the moves waited.
    constexpr double kSecondsBefore = 3, kSecondsKept = 30;
    constexpr int kLooksBefore = 1;
    constexpr int kLooksToArrive = 2;
    Arrivals& state = m_Arrivals;
    const double now = Time::Real();
    // A reveal that stands open keeps what its answer gave, for the captains that it stages after a wait on each.
    const auto kept = [&](const Arrival& arrival) {
        return now - arrival.at <= kSecondsKept ||
               (state.revealFrom && arrival.look >= state.revealFrom->look - kLooksBefore);
    };
    while (!state.arrived.empty() && !kept(state.arrived.front())) state.arrived.pop_front();

    // Made again when the game speaks another language, or has its texts only now.
    static std::string language;
    static std::vector<ArrivalPattern> patterns;
    if (std::string first = Format::GetTextData(kArrivalTexts[0].id); first != language) {
        language = std::move(first);
        patterns = ArrivalPatterns();
    }
    std::set<std::string> said;
    std::vector<Claim> claims;
    for (const std::string& text : texts) {
        for (const ArrivalPattern& pattern : patterns) {
            std::smatch found;
            if (!engine::Contains(text, pattern.literal) || !std::regex_match(text, found, pattern.pattern)) continue;
            const ArrivalText& kind = pattern.text;
            if (!kind.arrival) break;
            said.insert(text);
            if (state.texts.contains(text)) break;
            const std::string what = kind.name >= 0 ? found[kind.name + 1].str() : "";
            // A pass, a pack or a card bought is no item, and what it brings, if anything, goes by other names.
            if (kind.orOther && !HoldsItemNamed(what)) break;
            // An item's own description may read as a use ("Used to raise the quality of a module."): a use names an
            // item that the player holds, or that the ledger has just taken the last of.
            if (kind.used && !what.empty() && !HoldsItemNamed(what) &&
                std::ranges::none_of(state.arrived, [&](const Arrival& arrival) {
                    return TableValueFormat::_TableValueFormat_ItemData_Name(arrival.id) == what;
                }))
                break;
            const std::vector<std::int64_t> counts =
                kind.count >= 0 ? AmountsIn(found[kind.count + 1].str()) : std::vector<std::int64_t>{1};
            const bool fromReveal = kind.revealed && state.revealFrom;
            claims.push_back({fmt::format("\"{}\" was told", text), what, 0, counts.empty() ? 1 : counts.front(),
                              kind.used, fromReveal ? state.revealFrom->at : now, 0,
                              fromReveal ? state.revealFrom->look : 0});
            break;
        }
    }
    state.texts = std::move(said);
    // A draw's reveal opens on the answer, and stages its captains one by one once their rows have played in: what a
    // stage says came, came as the reveal opened.
    if (!engine::Scene::Find("LotteryAnim")) {
        state.revealFrom.Reset();
    } else if (!state.revealFrom) {
        state.revealFrom = Arrivals::Since{now, state.looks};
    }
    {
        // The reward window's reveal lists what the answer gave, item by item.
        const Ref<UI_GetReward> window =
            PopWindowManager::instance ? PopWindowManager::instance->ui_GetReward : nullptr;
        const Ref<Node> shown = window ? engine::FindOptional(window->GetNode(), "Reward_Object") : nullptr;
        const Ref<Main_UI_Reward> reward = shown ? shown->GetComponent<Main_UI_Reward>() : nullptr;
        // Its list shows what was won or, as often, a preview of what may come, which is no claim.
        if (window && window->LastListed().lists != state.lists) {
            const UI_GetReward::Listed& listed = window->LastListed();
            state.lists = listed.lists;
            for (size_t i = 0; listed.won && i < listed.items.size(); ++i) {
                if (listed.counts[i] <= 0) continue;
                claims.push_back(
                    {fmt::format("the reward window listed {} x{} as won",
                                 TableValueFormat::_TableValueFormat_ItemData_Name(listed.items[i]), listed.counts[i]),
                     "", listed.items[i], listed.counts[i], false, now});
            }
        }
        if (reward && reward->LastRevealed().reveals != state.reveals) {
            const Main_UI_Reward::Revealed& revealed = reward->LastRevealed();
            state.reveals = revealed.reveals;
            for (size_t i = 0; i < revealed.items.size(); ++i) {
                claims.push_back({fmt::format("the reward window showed {} x{}",
                                              TableValueFormat::_TableValueFormat_ItemData_Name(revealed.items[i]),
                                              revealed.counts[i]),
                                  "", revealed.items[i], revealed.counts[i], false, now});
            }
        }
    }
    // The board counts the gems of each pirate beaten as won, at its next refresh: what came since the last look that
    // read its lower count, however many quick moves still read that one, is what it counts.
    if (boardGems && state.boardGems && *boardGems > *state.boardGems) {
        claims.push_back({fmt::format("the hunting ground's board counted {} gems won, {} more", *boardGems,
                                      *boardGems - *state.boardGems),
                          "", ResourceType::CREDIT, *boardGems - *state.boardGems, false, state.boardFrom.at, 0,
                          state.boardFrom.look});
    }
    if (boardGems != state.boardGems) state.boardFrom = Arrivals::Since{now, state.looks};
    state.boardGems = boardGems;
    if (!std::exchange(state.started, true)) return;
    for (Claim& claim : claims) {
        if (claim.look == 0) claim.look = state.looks;
        state.claims.push_back(std::move(claim));
    }

    std::vector<std::string> unmet;
    std::erase_if(state.claims, [&](Claim& claim) {
        // A message that names nothing only needs a gain, which may also answer for a named claim.
        const auto named = [&] { return !claim.what.empty() || claim.id != 0; };
        const auto matches = [&](const Arrival& arrival) {
            if (arrival.at < claim.at - kSecondsBefore && arrival.look < claim.look - kLooksBefore) return false;
            if (claim.used ? arrival.amount >= 0 : arrival.amount <= 0) return false;
            if (claim.id != 0) return arrival.id == claim.id;
            return claim.what.empty() || NamesItem(claim.what, arrival.id);
        };
        const auto arrivedOf = [&] {
            std::int64_t arrived = 0;
            for (const Arrival& arrival : state.arrived)
                if (matches(arrival)) arrived += std::abs(named() ? arrival.left : arrival.amount);
            return arrived;
        };
        const std::int64_t arrived = arrivedOf();
        if (Covers(arrived, claim.amount)) {
            std::int64_t owed = named() ? claim.amount : 0;
            for (Arrival& arrival : state.arrived) {
                if (owed <= 0) break;
                if (!matches(arrival)) continue;
                const std::int64_t taken = std::min(owed, std::abs(arrival.left));
                owed -= taken;
                arrival.left += arrival.left > 0 ? -taken : taken;
            }
            return true;
        }
        if (++claim.looks <= kLooksToArrive) return false;
        unmet.push_back(fmt::format("{}, and the ledger {} {} of it in that answer", claim.said,
                                    claim.used ? "took" : "gave", arrived));
        return true;
    });
    if (!unmet.empty()) Fail(engine::Join(unmet, "; "));
}
