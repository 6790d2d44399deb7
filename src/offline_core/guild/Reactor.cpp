/*
 * Keeps the player's cores and runs the chain they feed: a core pays goods, player energy and
 * guild experience, and energy put into the guild's reactor turns into treasures to claim. Cores
 * and treasures are the player's own saved state, while experience and stored energy belong to the
 * guild, so opening and filling need one. The guild's experience picks the level, which sets how
 * much energy a treasure takes and what it drops. Tick removes what has expired.
 */
#include "offline_core/guild/Reactor.h"

#include "core_api/enums/ResourceType.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Items.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/player/Player.h"
#include "offline_core/tables/Constants.h"

namespace offline {

OFFLINE_DOMAIN(Reactor, Stage::Progress);

namespace {

constexpr int kMostCoresConstant = 602;
constexpr int kEnergyPerFillConstant = 612;
constexpr int kCreditsPerFill = 20;
constexpr int kHighestCoreId = 32767;

/// Gives the goods to the player, and returns them as pairs of item and count.
std::vector<int> Award(const Goods& goods) {
    The<Wallet>().Grant(goods, Cause::kReward);
    return PairsOf(goods);
}

}  // namespace

const ReactorLevel& Reactor::LevelAt(std::int64_t experience) {
    // Takes the first row whose end lies above the experience, so reaching m_TotalExp exactly
    // already counts as the next level. Past the last row nothing matches, and the highest level
    // holds.
    const ReactorLevel* level =
        reactorTable.FindIf([&](const ReactorLevel& row) { return experience < row.m_TotalExp; });
    return level ? *level : reactorTable.Get(reactorTable.Count());
}

CoreContents Reactor::ContentsOf(int item) {
    const ItemData& row = itemTable.Get(item);
    return {row.m_Value1, row.m_Value2, row.m_Value3};
}

int Reactor::MostCores() {
    return WholeConstant(kMostCoresConstant);
}

int Reactor::EnergyPerFill() {
    // At least 1, because a fill that cost 0 would still pay out guild credits.
    return std::max(WholeConstant(kEnergyPerFillConstant), 1);
}

void Reactor::GiveCore(PlayerId from, Deed deed, int item) {
    if (!IsFellow(from) || std::ssize(m_State.cores) >= MostCores()) return;
    // Ids run from 1 to 32767 and then start again at 1, so they fit the 16 bits of the record and
    // 0 is never handed out.
    m_State.lastCore = m_State.lastCore % kHighestCoreId + 1;
    m_State.cores.push_back({static_cast<uint16_t>(m_State.lastCore), static_cast<uint32_t>(item),
                             static_cast<uint32_t>(Now() + kDay), kDay});
    guildNews.giftGiven.Post(from, deed, item);
    guildNews.coreAdded.Post(m_State.lastCore, 1);
}

Result Reactor::Open(int coreId, bool all) {
    Guild* guild = The<Guilds>().Own();
    if (!guild) return kNotInGuild;
    const int oldLevel = LevelAt(guild->reactorExperience).m_LV;
    int energy = The<Wallet>().Amount(ResourceType::REACTOR_ENERGY);
    Goods gained;
    // The predicate does the opening itself: erase_if calls it once for each core, so a core pays
    // out exactly when it is removed.
    const auto open = [&](const SequenceData& core) {
        if (!all && core.id != coreId) return false;
        const CoreContents contents = ContentsOf(core.value);
        for (const Stack& stack : Draw(contents.drop)) Add(gained, stack);
        energy += contents.energy;
        guild->reactorExperience += contents.experience;
        return true;
    };
    if (std::erase_if(m_State.cores, open) == 0) return kInvalid;
    // Energy above the limit is lost: 1950 in the wallet and 100 from the cores leave 2000.
    The<Wallet>().Set(ResourceType::REACTOR_ENERGY, std::min(energy, kMostEnergy), Cause::kCounter);
    guildNews.coresOpened.PostList(Award(gained));
    if (const int level = LevelAt(guild->reactorExperience).m_LV; level != oldLevel) {
        guildNews.reactorGrew.Post(The<Player>().Id(), oldLevel, level);
    }
    return kSuccess;
}

Result Reactor::Fill(int times, int& filled) {
    Guild* guild = The<Guilds>().Own();
    if (!guild) return kNotInGuild;
    if (times < 1) return kInvalid;
    if (!The<Wallet>().Charge({{ResourceType::REACTOR_ENERGY, times * EnergyPerFill()}}, Cause::kPrice))
        return kNotEnoughResources;
    The<Wallet>().Grant({{ResourceType::GUILD_CREDITS, times * kCreditsPerFill}}, Cause::kBought);

    const ReactorLevel& level = LevelAt(guild->reactorExperience);
    guild->reactorEnergy += times * EnergyPerFill();
    filled = 0;
    if (guild->reactorEnergy < level.m_Energy) return kSuccess;
    // With a bar of 1000, 900 stored and 1200 put in make 2100: two treasures, and 100 stays in
    // the reactor.
    filled = static_cast<int>(guild->reactorEnergy / level.m_Energy);
    m_State.treasures += filled;
    // Unclaimed treasures share one level and one deadline, so a new one moves the older ones to
    // the current level and gives them another day.
    m_State.treasureLevel = level.m_LV;
    m_State.treasureEnds = Now() + kDay;
    guild->reactorEnergy %= level.m_Energy;
    guildNews.reactorFull.Post(The<Player>().Id(), 0, 0);
    return kSuccess;
}

Result Reactor::ClaimTreasure(int& drop) {
    if (m_State.treasures == 0) return kFail;
    drop = reactorTable.Get(m_State.treasureLevel).m_TreasureDrop;
    guildNews.treasureOpened.PostList(Award(Draw(drop)));
    if (--m_State.treasures == 0) m_State.treasureEnds = m_State.treasureLevel = 0;
    return kSuccess;
}

void Reactor::Connect() {
    // The boxes and the big gift come from the guild's deeds and charge its reactor: none of them goes with a member
    // into the next guild.
    The<Guilds>().OnLeft([this](PlayerId player) {
        if (!IsSelf(player)) return;
        m_State.cores.clear();
        m_State.treasures = m_State.treasureLevel = 0;
        m_State.treasureEnds = 0;
    });
    The<Battles>().OnEnded([this](const BattleOutcome& outcome) {
        if (outcome.won && outcome.lastBlow && outcome.attacker.target.type == ObjectType::BARBARIAN_BASE) {
            GiveCore(outcome.attacker.owner, kDenRazed, kRareCore);
        }
    });
}

void Reactor::StartNewPlayer() {
    if (const Guild* guild = The<Guilds>().Own()) {
        for (const int item : {kCommonCore, kCommonCore, kRareCore}) GiveCore(guild->Leader(), kPiratesBeaten, item);
    }
}

void Reactor::Tick() {
    std::erase_if(m_State.cores, [](const SequenceData& core) { return core.time <= Now(); });
    if (m_State.treasureEnds <= Now()) m_State.treasureEnds = m_State.treasureLevel = m_State.treasures = 0;
}

}  // namespace offline
