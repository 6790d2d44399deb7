/*
 * Answers the client's calls about fights over players' bases, and posts guild news when such a
 * siege starts or ends. Sieges watches the marches and remembers the victim of each siege, while
 * the guild war entries read the present marches instead of that memory. The multi-player entries
 * work in two steps: a query stores a list of players, and later getters take an index into it and
 * work out state and power anew.
 */
#include "core_api/GuildFleets.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/guild/entries/Entries.h"

using namespace offline;

// A fight over a base has one wave here, in two sections: the fleets themselves, and those that came to help them.

namespace {

/// The fights over bases that concern the player's guild.
class Sieges : public Domain {
public:
    /// The attackers: those of the guild, or those at its bases.
    static std::vector<March*> Attackers(bool laid) {
        // One side is tested at a time, so a fight between two fellows appears in both lists.
        return The<Marches>().Where(
            [&](const March& march) { return IsSiege(march) && IsFellow(laid ? march.owner : march.target.owner); });
    }

    void Connect() override {
        The<Marches>().OnChanged([this](const March& march) { Note(march, IsSiege(march)); });
        // The removed march's own state is not consulted: even if it still reads IN_PLAYERHOME,
        // the siege is over.
        The<Marches>().OnRemoved([this](const March& march) { Note(march, false); });
    }
    void Resume() override {
        // Fills the memory without posting, so a siege already under way is not announced as new
        // by a later Note, yet its end still is.
        for (const March* march : The<Marches>().Where(IsSiege)) m_Besieged[march->id] = march->target.owner;
    }
    void Reset() override { *this = {}; }

    /// The players that the client last asked about.
    std::vector<PlayerId> asked;

private:
    static bool IsSiege(const March& march) { return march.state == FreeGoState::IN_PLAYERHOME; }

    // Posts on a change alone, however often the march is reported. If march 12 with troop 3
    // settles over player 7, then 7 is stored and troop 3 posted; when it leaves, the stored 7 is
    // found and troop 0 is posted for the same player.
    void Note(const March& march, bool besieging) {
        if (besieging == m_Besieged.contains(march.id)) return;
        // At the end of a siege try_emplace leaves the stored entry as it is, so the news goes to
        // the victim noted at the start even if the march has another target by now. The id is
        // copied because the next line erases the entry.
        const PlayerId victim = m_Besieged.try_emplace(march.id, march.target.owner).first->second;
        if (!besieging) m_Besieged.erase(march.id);
        const int troop = besieging ? march.troop : 0;
        if (IsFellow(march.owner)) guildNews.siegesLaidChanged.Post(victim, troop);
        if (IsFellow(victim)) guildNews.siegesSufferedChanged.Post(victim, troop);
    }

    std::map<ObjectId, PlayerId> m_Besieged;
};

OFFLINE_DOMAIN(Sieges, Stage::Progress);

/// Describes the base that is attacked.
GuildBaseWarAttackInfo EntryOf(const March& attacker) {
    const Base base = The<Neighbours>().Find(attacker.target.owner).value();
    const Member* member = The<Guilds>().FindMember(base.id);
    GuildBaseWarAttackInfo info;
    info.player_id = attacker.owner;
    info.target_player_id = base.id;
    info.player_name = base.name;
    info.map_id = base.cell.map;
    info.map_x = base.cell.x;
    info.map_y = base.cell.y;
    info.lord_id = base.portrait;
    info.guild_job = member ? member->job : 0;
    return info;
}

const GuildBaseWarAttackInfo* LendAt(bool laid, int index) {
    return LendRecord(ElementOrBlank(Sieges::Attackers(laid), index), EntryOf);
}

const GuildBaseWarAttackInfo* LendOf(bool laid, PlayerId player) {
    // Matches either side and stops at the first hit, so asking for the owner of a base with
    // several attackers yields one of them.
    for (const March* march : Sieges::Attackers(laid)) {
        if (march->owner == player || march->target.owner == player) return Lend(EntryOf(*march));
    }
    return nullptr;
}

std::vector<March*> AttackersAt(PlayerId player) {
    return The<Battles>().AttackersOf(The<Neighbours>().HomeOf(player).Key());
}

constexpr int kSections = 2;
constexpr int kFleetsSection = 0;
// The states of a fight over a base, as the client groups them.
constexpr int kQuiet = 0, kOnTheWay = 1, kUnderAttack = 2;

int StateAt(PlayerId player) {
    // A fight in progress outranks marches still on their way, so a base with both reads as under
    // attack.
    if (!AttackersAt(player).empty()) return kUnderAttack;
    const auto coming = [player](const March& march) {
        return march.order.state == FreeGoState::GO_PLAYERHOME && march.target.owner == player;
    };
    return The<Marches>().Where(coming).empty() ? kQuiet : kOnTheWay;
}

}  // namespace

int core_api::GamePlayer_GetGuildWarBarAtkToInfoCount() {
    return std::ssize(Sieges::Attackers(true));
}

const GuildBaseWarAttackInfo* core_api::GamePlayer_GetGuildWarBarAtkToInfoByIndex(int index) {
    return LendAt(true, index);
}

const GuildBaseWarAttackInfo* core_api::GamePlayer_GetGuildWarBarAtkToInfoById(int64_t playerId) {
    return LendOf(true, playerId);
}

int core_api::GamePlayer_GetGuildWarBarAtkByInfoCount() {
    return std::ssize(Sieges::Attackers(false));
}

const GuildBaseWarAttackInfo* core_api::GamePlayer_GetGuildWarBarAtkByInfooByIndex(int index) {
    return LendAt(false, index);
}

const GuildBaseWarAttackInfo* core_api::GamePlayer_GetGuildWarBarAtkByInfoById(int64_t playerId) {
    return LendOf(false, playerId);
}

void core_api::GamePlayer_QueryMultiPlayerBaseWarInfo(int Num, const int64_t* pPlayerId,
                                                      OnRespNotifyCallBack_Array callback) {
    std::vector<PlayerId> players(pPlayerId, pPlayerId + (pPlayerId ? std::max(Num, 0) : 0));
    // Indexes count just the players that were found. Asking for 5, 9, 5 with 9 unknown leaves 5,
    // 5: duplicates stay, and index 1 is the second 5. A null array or a negative Num leaves an
    // empty list.
    std::erase_if(players, [](PlayerId player) { return !The<Neighbours>().Find(player); });
    Inquire([=] {
        The<Sieges>().asked = players;
        CallWithList(callback, std::vector<int>(players.begin(), players.end()));
    });
}

core_api::Bool core_api::GamePlayer_GetMultiPlayerBaseWarInfo(int index, int64_t* playerID, uint16_t* Wave,
                                                              uint16_t* NextWaveTime, uint8_t* BattleState) {
    const PlayerId* player = ElementAt(The<Sieges>().asked, index);
    if (!player) return false;
    const int state = StateAt(*player);
    Store(playerID, *player);
    Store(Wave, state == kQuiet ? 0 : 1);
    Store(NextWaveTime, 0);
    Store(BattleState, state);
    return true;
}

int core_api::GamePlayer_GetMultiPlayerBaseWarSectionInfoCount() {
    return kSections;
}

const PlayerBaseWarSectionInfo* core_api::GamePlayer_GetMultiPlayerBaseWarSectionInfo(int index, int secNo) {
    const PlayerId* player = ElementAt(The<Sieges>().asked, index);
    if (!player || secNo < 0 || secNo >= kSections) return nullptr;
    const Target base = The<Marches>().Resolve(Order::To(0, The<Neighbours>().HomeOf(*player)));
    PlayerBaseWarSectionInfo info;
    if (secNo == kFleetsSection) {
        info.DefPower = The<Battles>().DefendersOf(base).Power();
        // The base's own defence counts as one troop, whatever its power.
        info.DefTroopNum = 1;
        for (const March* attacker : AttackersAt(*player)) {
            info.AtkPower += attacker->fleet.Power();
            ++info.AtkTroopNum;
        }
        return Lend(info);
    }
    // The second section counts the marches inside the base and inside each attacker; the
    // attackers themselves belong to the first section.
    for (const March* helper : The<Marches>().Inside(base.id)) {
        info.DefSupPower += helper->fleet.Power();
        ++info.DefTroopNum;
    }
    for (const March* attacker : AttackersAt(*player)) {
        for (const March* helper : The<Marches>().Inside(attacker->id)) {
            info.AtkSupPower += helper->fleet.Power();
            ++info.AtkTroopNum;
        }
    }
    return Lend(info);
}
