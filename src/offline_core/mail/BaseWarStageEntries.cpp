/*
 * Answers the replay's questions about one stage of a base battle out of mails held in the
 * mailbox. Nearly every entry rebuilds the stage from its handle: the account mail leads to its
 * parent report, the report to the pair of accounts, and each account to the mails that hold its
 * troops. No stage is kept between calls, so the indices a caller holds for troops, players and
 * designs agree from call to call only while those mails stay as they are. The hull totals come
 * from a skirmish that is set up and never run.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core_api/Mail.h"
#include "core_api/enums/MailEnums.h"
#include "offline_core/economy/Bonuses.h"
#include "offline_core/mail/Mailbox.h"
#include "offline_core/simulators/Skirmish.h"

// A stage of a base battle, as the replay of the battle reads it through one side's account: the troops of the
// account's pair of sides, the attackers' first, each in the zone of its place on its side; the players, by their first
// troop; the designs that fly, in the order they first appear, with the modules they are built with; and the
// defender's base from the report.

using namespace offline;
using core_api::ReportHandle;
using core_api::ReportType;

namespace {

/// A troop brings at most the ships that its group can show.
constexpr int kShipsPerTroop = 8;
// A troop's place modulo this number is its zone, so zones run from 0 to 2.
constexpr int kZones = 3;
// A full share of hull or shield. Shares are held between 0 and this, so 2,500 stands for a
// quarter.
constexpr int kWhole = 10'000;
// The answer about a player with no troop in the stage, distinct from 1 for an attacker and 0 for
// a defender.
constexpr uint8_t kNeither = 2;
/// A base's design is the entry of its level after this one.
constexpr int kBaseLevelRows = 5000;
/// The fleet that the defender's base fights as in a replay, apart from every troop's.
constexpr int kBaseFleet = 99'999'999;

// The player and the types are indices into the lists of the WarStage that holds the troop, so a
// troop means nothing without its stage. The captains stay in the mailbox's mail and are only
// pointed at.
struct StageTroop {
    bool attacking = false;
    int player = 0;
    int section = 0;
    int fleet = 0;
    std::vector<int> types;  ///< One entry a ship: its design's index.
    const std::vector<int>* captains = nullptr;
};

// The name points into the troops mail that first named the player, so it lasts as long as that
// mail does, not as long as the stage.
struct StagePlayer {
    int64_t id = 0;
    const std::string* name = nullptr;
    const WarAccount* account = nullptr;  ///< The account whose buffs are the player's; null for a helper.
};

// A default stage stands for one that could not be read: null pointers and empty lists, which the
// entries turn into 0, false or null. With a summary present, either account may still be null.
struct WarStage {
    const WarSummary* summary = nullptr;
    const WarAccount* attacker = nullptr;
    const WarAccount* defender = nullptr;
    std::vector<StagePlayer> players;
    std::vector<int> designs;
    std::vector<StageTroop> troops;
};

// Null when the index is past the end, as for the partner of a last account in a list of odd
// length, and when the mail is gone or is of another kind.
const WarAccount* AccountIn(const std::vector<int>& accounts, std::size_t index) {
    if (index >= accounts.size()) return nullptr;
    const Mail* mail = The<Mailbox>().Find(accounts[index]);
    return mail && mail->kind == static_cast<int>(ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL) ? &mail->account
                                                                                                  : nullptr;
}

// The first troop of an id settles that player's name and account; later calls with the same id
// change neither. A linear search keeps the list in order of first appearance, which is the order
// the entries expose.
int PlayerIndex(WarStage& stage, int64_t id, const std::string& name, const WarAccount* account) {
    for (std::size_t i = 0; i < stage.players.size(); ++i) {
        if (stage.players[i].id == id) return static_cast<int>(i);
    }
    // The address of the caller's string is kept, so the name passed in must live in the mailbox
    // and not in a temporary.
    stage.players.push_back({.id = id, .name = &name, .account = account});
    return static_cast<int>(stage.players.size()) - 1;
}

// Gives a design one index however many ships share it: designs 7, 9, 7 give indices 0, 1, 0.
int DesignIndex(WarStage& stage, int design) {
    const auto found = std::ranges::find(stage.designs, design);
    if (found != stage.designs.end()) return static_cast<int>(found - stage.designs.begin());
    stage.designs.push_back(design);
    return static_cast<int>(stage.designs.size()) - 1;
}

// Appends the troops of one account to the stage, adding players and designs as they turn up. A
// missing account adds nothing, and a troops mail that is gone or of another kind is skipped while
// the rest still count.
void AddSide(WarStage& stage, const WarAccount* account, bool attacking) {
    if (!account) return;
    for (const int troopsId : account->troops) {
        const Mail* mail = The<Mailbox>().Find(troopsId);
        if (!mail || mail->kind != static_cast<int>(ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL_MEMBER)) continue;
        // The place starts again at 0 with each troops mail, so the troops of one mail take zones
        // 0, 1, 2, 0 and so on.
        int place = 0;
        for (const WarTroop& troop : mail->members.troops) {
            // A leader's troop with no player id of its own takes the leader of the mail. Another
            // troop without an id keeps 0, so all such troops fall to one player with id 0.
            const int64_t player = troop.player != 0 || !troop.leader ? troop.player : mail->members.leader;
            // Only the account's own player gets the account, and with it the buffs; helpers get
            // null. The fleet number is the count of troops so far plus one, so it starts at 1 and
            // stays unique across both sides.
            StageTroop entry{
                .attacking = attacking,
                .player = PlayerIndex(stage, player, troop.playerName, player == account->playerId ? account : nullptr),
                .section = place % kZones,
                .fleet = static_cast<int>(stage.troops.size()) + 1,
                .captains = &troop.captains};
            for (const WarLine& line : troop.ships) {
                // The limit is for the whole troop, not for a line: lines of 5 and 6 ships give 5
                // of the first design and 3 of the second. A line with no ships before the battle
                // adds neither a ship nor a design.
                for (int i = 0; i < line.before && static_cast<int>(entry.types.size()) < kShipsPerTroop; ++i) {
                    entry.types.push_back(DesignIndex(stage, line.design));
                }
            }
            // A troop without ships is kept too, so that it still takes up its index, its fleet
            // number and its zone.
            stage.troops.push_back(std::move(entry));
            ++place;
        }
    }
}

/// The stage that an account belongs to; empty once its mails are gone.
WarStage WarStageOf(ReportHandle handle) {
    WarStage stage;
    const Mail* account = MailOf(handle, ReportType::PLAYER_BASE_WAR_REPORT_PLAYER_MAIL);
    const Mail* report = account ? The<Mailbox>().Find(account->parent) : nullptr;
    if (!report || report->kind != static_cast<int>(ReportType::PLAYER_BASE_WAR_REPORT_REPORT)) return stage;
    const std::vector<int>& accounts = report->summary.accounts;
    std::size_t pair = 0;
    for (std::size_t i = 0; i < accounts.size(); ++i) {
        // Accounts stand in pairs, the attacker at the even index and the defender after it.
        // Clearing the lowest bit finds the attacker from either: index 3 gives 2, hence the pair
        // 2 and 3. An account that is not in the list leaves the first pair chosen.
        if (accounts[i] == account->id) pair = i & ~std::size_t{1};
    }
    stage.summary = &report->summary;
    stage.attacker = AccountIn(accounts, pair);
    stage.defender = AccountIn(accounts, pair + 1);
    // The attackers must go in first: this order sets the indices of troops, players and designs
    // as well as the fleet numbers.
    AddSide(stage, stage.attacker, true);
    AddSide(stage, stage.defender, false);
    return stage;
}

// The result points into the stage, so callers keep the stage in a local variable for as long as
// they use the troop.
const StageTroop* TroopAt(const WarStage& stage, int troop) {
    return troop >= 0 && troop < static_cast<int>(stage.troops.size()) ? &stage.troops[troop] : nullptr;
}

/// The buffs that a player's account holds, as pairs of using group (the result type) and value, leaving out those
/// that add nothing.
std::vector<std::pair<int, int>> BuffsOf(const WarStage& stage, uint8_t player) {
    std::vector<std::pair<int, int>> buffs;
    // The index is unsigned, so only its upper end needs a check. Helpers have no account here and
    // therefore no buffs.
    if (player >= stage.players.size() || !stage.players[player].account) return buffs;
    const std::vector<int>& values = stage.players[player].account->buffs;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // The position in the list gives the group, counted from Bonus::Attack. Values 0, 5, 0, 7
        // give the pairs Attack + 1 with 5 and Attack + 3 with 7.
        if (values[i] != 0) buffs.emplace_back(static_cast<int>(Bonus::Attack) + static_cast<int>(i), values[i]);
    }
    return buffs;
}

// The text belongs to the account in the mailbox, so it may be handed out after the stage that led
// to it is gone.
const char* NameOf(const WarAccount* account) {
    return account ? account->playerName.c_str() : nullptr;
}

/// The hull that each side takes into the stage, the attackers' first: the stage set up as its replay sets it up,
/// with the players' buffs, the troops' captains and ships and the defender's base, so that the sums are those of the
/// units the replay starts with.
std::pair<int64_t, int64_t> HullsOf(const WarStage& stage) {
    Skirmish fight;
    for (std::size_t p = 0; p < stage.players.size(); ++p) {
        const uint8_t index = static_cast<uint8_t>(p);
        const int64_t id = stage.players[p].id;
        // A player enters the list only along with a troop, so the search finds one. Someone with
        // troops on both sides has the buffs set for the side of the first.
        const auto first = std::ranges::find(stage.troops, static_cast<int>(p), &StageTroop::player);
        const bool attacking = first != stage.troops.end() && first->attacking;
        for (const auto& [group, value] : BuffsOf(stage, index)) fight.SetBonus(attacking, id, group, value);
    }
    for (const StageTroop& troop : stage.troops) {
        const int64_t player = stage.players[troop.player].id;
        for (const int type : troop.types) {
            Combatant ship;
            ship.side = {.attacking = troop.attacking, .fleet = troop.fleet};
            ship.design = stage.designs[type];
            // A ship starts with its full hull share and no shield share, unlike the base below,
            // which takes both from the report.
            ship.startShare = {kWhole, 0};
            fight.SetPlayer(fight.Add(std::move(ship)), player);
        }
        if (!troop.captains) continue;
        for (const int captain : *troop.captains) fight.AddCaptain({troop.attacking, player, troop.fleet}, captain);
    }
    // The base counts towards the defenders' hull even when they have no troops. It belongs to
    // player 0 if the defender's account cannot be found.
    if (stage.summary) {
        Combatant base;
        base.side = {.attacking = false, .fleet = kBaseFleet};
        base.design = stage.summary->baseDesign;
        base.startShare = {std::clamp(stage.summary->baseHp, 0, kWhole),
                           std::clamp(stage.summary->baseShield, 0, kWhole)};
        fight.SetPlayer(fight.Add(std::move(base)), stage.defender ? stage.defender->playerId : 0);
    }
    std::pair<int64_t, int64_t> hulls;
    // The sums are 64 bits wide and are cut down only when an entry answers, by Clamped.
    for (const Combatant& unit : fight.Units()) (unit.side.attacking ? hulls.first : hulls.second) += unit.start.hull;
    return hulls;
}

// Holds a sum within what a signed 32-bit number can show, though the result is unsigned:
// 3,000,000,000 becomes 2,147,483,647, and a negative sum becomes 0.
uint32_t Clamped(int64_t value) {
    return static_cast<uint32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

template <class Value>
void Put(Value* to, auto value) {
    // A caller may pass null for an answer it does not want. The value is narrowed to the type of
    // the caller's variable.
    if (to) *to = static_cast<Value>(value);
}

}  // namespace

uint64_t core_api::Repo_BaseWarBattleTroopCnt(ReportHandle report) {
    return WarStageOf(report).troops.size();
}

core_api::Bool core_api::Repo_BaseWarBattleTroop(ReportHandle report, int troop, uint8_t* atkSide, uint8_t* playerIndex,
                                                 uint8_t* sectionNo, uint16_t* fleetId) {
    const WarStage stage = WarStageOf(report);
    const StageTroop* entry = TroopAt(stage, troop);
    // On false none of the outputs has been written.
    if (!entry) return false;
    Put(atkSide, entry->attacking ? 1 : 0);
    Put(playerIndex, entry->player);
    Put(sectionNo, entry->section);
    Put(fleetId, entry->fleet);
    return true;
}

uint64_t core_api::Repo_BaseWarBattleTroopShipCnt(ReportHandle report, int troop) {
    const WarStage stage = WarStageOf(report);
    const StageTroop* entry = TroopAt(stage, troop);
    return entry ? entry->types.size() : 0;
}

uint64_t core_api::Repo_BaseWarBattleTroopShip(ReportHandle report, int troop, int ship) {
    const WarStage stage = WarStageOf(report);
    const StageTroop* entry = TroopAt(stage, troop);
    if (!entry || ship < 0 || ship >= static_cast<int>(entry->types.size())) return 0;
    // This is an index for Repo_BaseWarBattleShipType, not a design id. Out of range also answers
    // 0, which is the first design's index too, so callers go by the ship count.
    return static_cast<uint64_t>(entry->types[ship]);
}

int core_api::Repo_BaseWarBattleTroopShipHp(ReportHandle report, int troop, int ship) {
    // Every ship of the offline world goes into a battle whole.
    return ship >= 0 && static_cast<uint64_t>(ship) < Repo_BaseWarBattleTroopShipCnt(report, troop) ? kWhole : 0;
}

uint64_t core_api::Repo_BaseWarBattleTroopCaptainCnt(ReportHandle report, int troop) {
    const WarStage stage = WarStageOf(report);
    const StageTroop* entry = TroopAt(stage, troop);
    return entry && entry->captains ? entry->captains->size() : 0;
}

uint64_t core_api::Repo_BaseWarBattleTroopCaptain(ReportHandle report, int troop, int captain) {
    const WarStage stage = WarStageOf(report);
    const StageTroop* entry = TroopAt(stage, troop);
    if (!entry || !entry->captains || captain < 0 || captain >= static_cast<int>(entry->captains->size())) return 0;
    return static_cast<uint64_t>((*entry->captains)[captain]);
}

int core_api::Repo_BaseWarBattlePlayerCnt(ReportHandle report) {
    return static_cast<int>(WarStageOf(report).players.size());
}

int64_t core_api::Repo_BaseWarBattlePlayerID(ReportHandle report, int player) {
    const WarStage stage = WarStageOf(report);
    return player >= 0 && player < static_cast<int>(stage.players.size()) ? stage.players[player].id : 0;
}

const char* core_api::Repo_BaseWarBattlePlayerName(ReportHandle report, int player) {
    const WarStage stage = WarStageOf(report);
    // The stage dies on return, but the name it points at is in the mailbox's mail, so the text
    // outlives this call.
    return player >= 0 && player < static_cast<int>(stage.players.size()) ? stage.players[player].name->c_str()
                                                                          : nullptr;
}

core_api::Bool core_api::Repo_BaseWarBattleShipType(ReportHandle report, int type, uint16_t* dataId, uint8_t* quality,
                                                    uint8_t* numModule) {
    const WarStage stage = WarStageOf(report);
    if (type < 0 || type >= static_cast<int>(stage.designs.size())) return false;
    Put(dataId, stage.designs[type]);
    // Quality and module count are the same for every design; the count of 0 agrees with
    // Repo_BaseWarBattleShipTypeModule, which answers 0 for each module.
    Put(quality, 1);
    Put(numModule, 0);
    return true;
}

uint16_t core_api::Repo_BaseWarBattleShipTypeModule(ReportHandle, int, int) {
    return 0;  // the designs fly with their built-in modules
}

uint64_t core_api::Repo_BaseWarBattleBuffCnt(ReportHandle report, uint8_t player) {
    return BuffsOf(WarStageOf(report), player).size();
}

core_api::Bool core_api::Repo_BaseWarBattleBuff(ReportHandle report, uint8_t player, int index, int* usingGroup,
                                                int* value) {
    // The index counts the buffs left after zeros are dropped, just as Repo_BaseWarBattleBuffCnt
    // does, so the two must keep using the same list.
    const std::vector<std::pair<int, int>> buffs = BuffsOf(WarStageOf(report), player);
    if (index < 0 || index >= static_cast<int>(buffs.size())) return false;
    Put(usingGroup, buffs[index].first);
    Put(value, buffs[index].second);
    return true;
}

uint8_t core_api::Repo_BaseWarBattleState(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.summary ? static_cast<uint8_t>(stage.summary->state) : 0;
}

int64_t core_api::Repo_BaseWarBattleAtkPlayerID(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.attacker ? stage.attacker->playerId : 0;
}

const char* core_api::Repo_BaseWarBattleAtkPlayerName(ReportHandle report) {
    return NameOf(WarStageOf(report).attacker);
}

int64_t core_api::Repo_BaseWarBattleDefPlayerID(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.defender ? stage.defender->playerId : 0;
}

const char* core_api::Repo_BaseWarBattleDefPlayerName(ReportHandle report) {
    return NameOf(WarStageOf(report).defender);
}

uint16_t core_api::Repo_BaseWarBattleDefCenterShipDataID(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.summary ? static_cast<uint16_t>(stage.summary->baseDesign) : 0;
}

uint16_t core_api::Repo_BaseWarBattleDefHpPercent(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    // Despite the name, the scale is ten-thousandths: 10,000 is a whole hull and 5,000 half of
    // one.
    return stage.summary ? static_cast<uint16_t>(std::clamp(stage.summary->baseHp, 0, kWhole)) : 0;
}

uint16_t core_api::Repo_BaseWarBattleDefHpPercentAfter(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.summary ? static_cast<uint16_t>(std::clamp(stage.summary->baseHpAfter, 0, kWhole)) : 0;
}

uint16_t core_api::Repo_BaseWarBattleDefShieldPercent(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.summary ? static_cast<uint16_t>(std::clamp(stage.summary->baseShield, 0, kWhole)) : 0;
}

uint8_t core_api::Repo_BaseWarBattleBaseLv(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    // A base design of 5012 is level 12. A design below the first row, or a stage without a
    // report, gives 0, and the result is held to what a byte can carry.
    const int level = stage.summary ? stage.summary->baseDesign - kBaseLevelRows : 0;
    return static_cast<uint8_t>(std::clamp(level, 0, 255));
}

// Sets up the whole skirmish for one sum; asking for the defenders' total as well builds it a
// second time.
uint32_t core_api::Repo_BaseWarBattleAtkTotalHP(ReportHandle report) {
    return Clamped(HullsOf(WarStageOf(report)).first);
}

uint32_t core_api::Repo_BaseWarBattleDefTotalHP(ReportHandle report) {
    return Clamped(HullsOf(WarStageOf(report)).second);
}

uint64_t core_api::Repo_BaseWarBattleTrapCnt(ReportHandle report) {
    const WarStage stage = WarStageOf(report);
    return stage.summary ? stage.summary->traps.size() : 0;
}

uint16_t core_api::Repo_BaseWarBattleTrap(ReportHandle report, int index) {
    const WarStage stage = WarStageOf(report);
    if (!stage.summary || index < 0 || index >= static_cast<int>(stage.summary->traps.size())) return 0;
    return static_cast<uint16_t>(stage.summary->traps[index]);
}

uint8_t core_api::Repo_BaseWarBattleIsAtker(ReportHandle report, int64_t player) {
    const WarStage stage = WarStageOf(report);
    for (const StageTroop& troop : stage.troops) {
        // The first troop of the player decides, the attackers' troops being searched first.
        if (stage.players[troop.player].id == player) return troop.attacking ? 1 : 0;
    }
    return kNeither;
}
