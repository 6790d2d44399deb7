#include "offline_core/audit/WorldAudit.h"
#include "offline_core/economy/Ledger.h"
#include "offline_core/fleet/Hangar.h"
#include "offline_core/fleet/Troops.h"
#include "offline_core/frame/Core.h"
#include "offline_core/frame/TestEntry.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Victories.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/player/Player.h"

#include <fmt/format.h>

#include <string>

namespace {

using offline::WorldAudit;

unsigned KindsNamed(std::string_view names) {
    if (names == "all") return WorldAudit::kAll;
    if (names == "none") return 0;
    unsigned kinds = 0;
    while (!names.empty()) {
        const size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        if (name == "places") {
            kinds |= WorldAudit::kOnePlace;
        } else if (name == "losses") {
            kinds |= WorldAudit::kLossesKept;
        } else if (name == "ships") {
            kinds |= WorldAudit::kOwnShips;
        } else if (name == "count") {
            kinds |= WorldAudit::kShipCount;
        } else if (name == "ledger") {
            kinds |= WorldAudit::kLedger;
        } else if (name == "marches") {
            kinds |= WorldAudit::kMarches;
        } else {
            offline::Require(false,
                             "the audit's kinds are all, none, or places, losses, ships, count, ledger and marches");
        }
        names = comma == names.npos ? std::string_view() : names.substr(comma + 1);
    }
    return kinds;
}

}  // namespace

/// Audit all|none|KIND,...: from now on, checks after every step of the clock that the world adds up, and logs an
/// error for each fault: `places` (a side's ships at home and out at once), `losses` (a base's fleet whole again
/// before its rebuild), `ships` (troops holding more ships than the player has), `count` (the player's ships other
/// than those built and granted less those lost), `ledger` (a change of what the player holds whose cause does not
/// allow it), `marches` (a march's ships other than its troop's, or, once it ends, other than those that came home
/// and those that the battle reports counted lost or towed).
OFFLINE_TEST_ENTRY(Audit) {
    offline::The<WorldAudit>().Enable(KindsNamed(arguments.Text(0)));
}

/// Upset places|losses|ships|count: puts the world in a state that its rules never make, for a test of the audit.
/// `places` shrinks each neighbour with ships out to the fleet of level 1, `losses` forgets what every fight left,
/// `ships` has the ships of the player's first stack that a troop holds lost, though the troop keeps them, and `count`
/// has a ship of the first stack with any go as though it only moved, `ledger` takes a credit for a reward, and
/// `marches` has the player's first march with ships lose one, with no report, and come home.
OFFLINE_TEST_ENTRY(Upset) {
    using namespace offline;
    const std::string_view kind = arguments.Text(0);
    if (kind == "places") {
        for (const March* march : The<Marches>().Where([](const March& m) { return m.IsTroop() && !m.IsOwn(); }))
            The<Neighbours>().Edit(march->owner).level = 1;
    } else if (kind == "losses") {
        The<Battles>().Reset();
    } else if (kind == "ships") {
        for (const ShipStack& stack : The<Hangar>().Stacks()) {
            if (The<Troops>().ShipsInTroops(stack.id) == 0) continue;
            The<Hangar>().Adjust(ShipChange::kLost, stack.id, -stack.inService);
            return;
        }
        Require(false, "no troop holds ships");
    } else if (kind == "count") {
        for (const ShipStack& stack : The<Hangar>().Stacks()) {
            if (stack.inService == 0) continue;
            The<Hangar>().Adjust(ShipChange::kMoved, stack.id, -1);
            return;
        }
        Require(false, "the player has no ships");
    } else if (kind == "ledger") {
        Require(The<Wallet>().Charge({{kCredits, 1}}, Cause::kReward), "the player has no credits");
    } else if (kind == "marches") {
        for (March* march : The<Marches>().Where([](const March& m) { return m.IsOwn() && m.fleet.Ships() > 0; })) {
            for (Squadron& squadron : march->fleet.ships) {
                if (squadron.count == 0) continue;
                --squadron.count;
                The<Troops>().TakeLosses(march->troop, {{squadron.instance, 1}});
                The<Marches>().SendHome(*march);
                return;
            }
        }
        Require(false, "no march of the player's has ships");
    } else {
        Require(false, "upsets places, losses, ships, count, ledger or marches");
    }
}

/// For the driver's checks of what the screen says arrived: the changes of what the player holds since the last
/// call, one a line, "id captain amount cause" with the cause's number (`economy/Ledger.h`). The text lasts until the
/// next call. Not a test entry, since it answers with data.
extern "C" __attribute__((visibility("default"))) const char* OfflineLedger_Read() {
    static std::string lines;
    lines.clear();
    for (const offline::LedgerEntry& change : offline::The<offline::Ledger>().TakeForScreen())
        lines += fmt::format("{} {} {} {}\n", change.id, change.captain, change.amount, static_cast<int>(change.cause));
    return lines.c_str();
}

/// For the driver's checks that a live control answers a tap and that a grey one does nothing: how many requests the
/// client has sent so far, 1 while a request or its answer is on its way, else 0, how many of the requests sent may
/// change the world, 1 while the client is connected, else 0, and how many times a pump has saved the world,
/// as "sent awaited changing connected saved". Not a test entry, since it answers with data.
extern "C" __attribute__((visibility("default"))) const char* OfflineCore_Requests() {
    static std::string text;
    const offline::Core& core = offline::Core::Instance();
    text = fmt::format("{} {} {} {} {}", core.RequestsSent(), core.AnswersAwaited() ? 1 : 0, core.ChangesAsked(),
                       core.IsConnected() ? 1 : 0, core.Saves());
    return text.c_str();
}

/// For the driver's check that the network-wait veil stays while a change that it was raised for waits: the numbers of
/// the requests that may change the world whose answers are still on their way (counted as in `OfflineCore_Requests`,
/// the first sent is 1), separated by spaces. Not a test entry, since it answers with data.
extern "C" __attribute__((visibility("default"))) const char* OfflineCore_ChangesAwaited() {
    static std::string text;
    text.clear();
    for (const std::int64_t number : offline::Core::Instance().ChangesAwaited())
        text += fmt::format("{}{}", text.empty() ? "" : " ", number);
    return text.c_str();
}

/// For the same check, to name what a veil closed over: the entry that sent the change of that number whose answer is
/// still on its way, as `GamePlayer_Home_Upgrade`, or "" for one not awaited. Not a test entry, since it answers with
/// data.
extern "C" __attribute__((visibility("default"))) const char* OfflineCore_ChangeSentBy(std::int64_t number) {
    static std::string text;
    text = offline::Core::Instance().ChangeSentBy(number);
    return text.c_str();
}

/// For the driver's check that a grey control does nothing: how many changes of what the player holds the ledger has
/// noted since the core was made, apart from what the world's clock brought by itself, of each cause in the order of
/// `economy/Ledger.h`, separated by spaces. Not a test entry, since it answers with data.
extern "C" __attribute__((visibility("default"))) const char* OfflineLedger_Noted() {
    static std::string text;
    text.clear();
    for (int cause = 0; cause <= static_cast<int>(offline::Cause::kTester); ++cause)
        text +=
            fmt::format("{}{}", cause == 0 ? "" : " ", offline::The<offline::Ledger>().NotedOf(offline::Cause(cause)));
    return text.c_str();
}

/// For the driver's check that a letter said sent has reached its addressee, where no box of the player's keeps a
/// copy: the letters on their way to an answer, one a line, "addressee title". Not a test entry, since it answers with
/// data.
extern "C" __attribute__((visibility("default"))) const char* OfflineMail_Letters() {
    static std::string lines;
    lines.clear();
    for (const offline::Answer& letter : offline::The<offline::Mailbox>().Awaited())
        lines += fmt::format("{} {}\n", letter.from, letter.title);
    return lines.c_str();
}

/// For the driver's check of what a star's page says of its defence: the ships that an attack of the player's on the
/// star at the cell would meet, its guard and the fleets stationed in it, as "guard stationed". A star that the
/// player's guild holds is not the player's to attack, and its guard counts 0. Not a test entry, since it answers with
/// data.
extern "C" __attribute__((visibility("default"))) const char* OfflineGalaxy_StarDefence(int map, int x, int y) {
    using namespace offline;
    static std::string text;
    const Cell cell{map, x, y};
    int guard = 0;
    const GuildId guild = The<Neighbours>().GuildOf(The<Player>().Id());
    if (const std::optional<StellarInfo> star = The<Stellars>().Describe(cell);
        star && (guild == 0 || (star->OwnerId != guild && star->OccupyId != guild))) {
        guard = The<Battles>()
                    .DefendersOf({.id = cell.Key(),
                                  .type = ObjectType::STAR_CICLE,
                                  .dataId = star->DataId,
                                  .map = cell.map,
                                  .spot = cell.ToSpot()})
                    .Ships();
    }
    int stationed = 0;
    for (const March* march : The<Marches>().Inside(cell.Key())) stationed += march->fleet.Ships();
    text = fmt::format("{} {}", guard, stationed);
    return text.c_str();
}

/// For the driver's check that a fight won pays what the target's card promised: the fights that the player has won
/// since the last call, one a line, "target row": the target's id on the map (a march's id, or a cell's key) and its
/// row of `ObjectData`. The text lasts until the next call. Not a test entry, since it answers with data.
extern "C" __attribute__((visibility("default"))) const char* OfflineGalaxy_Won() {
    static std::string lines;
    lines.clear();
    for (const offline::Victory& won : offline::The<offline::Victories>().Take())
        lines += fmt::format("{} {}\n", won.target, won.dataId);
    return lines.c_str();
}
