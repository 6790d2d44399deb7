/*
 * Keeps the list of bases and guild banners and answers who lives where, who is allied and what a
 * raid would yield. Lookups by id go through `Stored`, which computes a position instead of
 * searching, so the order of the list matters: neighbours by ascending id, then the player's own
 * entry. `Find` returns a copy with the player's live data laid over it, while the changing
 * methods work on the stored entry and notify `View`. Burning, smoking, hull and recovering stores
 * all derive from the one time `defeated`.
 */
#include "offline_core/galaxy/map/Neighbours.h"

#include "offline_core/economy/Buffs.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/map/Charts.h"
#include "offline_core/galaxy/map/Generator.h"
#include "offline_core/galaxy/map/View.h"
#include "offline_core/player/Player.h"
#include "offline_core/tutorial/Tutorial.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace offline {

OFFLINE_DOMAIN(Neighbours, Stage::World);

namespace {

constexpr int kBurnSeconds = 10 * kMinute;
// Counted from the same moment as the burning, so smoke outlasts the fire by 20 minutes.
constexpr int kSmokeSeconds = 30 * kMinute;
/// A neighbour's stores fill up again in this time.
constexpr int kRecoverySeconds = 4 * kHour;
constexpr int kStockPerLevel = 2500;
constexpr int kPlunderPercent = 25;

int SecondsLeft(Time since, int duration) {
    return static_cast<int>(std::max<Time>(since + duration - Now(), 0));
}

// A buff whose end is 0 has no end here, so it becomes the largest time; passing on the 0 would
// make `IsShielded` report no shield.
Time OwnShieldEnd() {
    const ActiveBuff* shield = The<Buffs>().WithResult(Bonus::PeaceShield);
    if (!shield) return 0;
    return shield->end == 0 ? std::numeric_limits<Time>::max() : shield->end;
}

}  // namespace

bool IsSelf(PlayerId id) {
    return id == The<Player>().Id();
}

GuildId OwnGuild() {
    return The<Neighbours>().GuildOf(The<Player>().Id());
}

int Base::BurnSecondsLeft() const {
    return SecondsLeft(defeated, kBurnSeconds);
}

int Base::HullLeft() const {
    if (BurnSecondsLeft() <= 0) return kWholeHull;
    // Three falls in a row leave 10000 - 3000 = 7000; from the tenth on the clamp holds it at 0.
    return std::clamp(kWholeHull - defeats * kWholeHull * kHullLostPerFall / 100, 0, kWholeHull);
}

int Base::SmokeSecondsLeft() const {
    return SecondsLeft(defeated, kSmokeSeconds);
}

std::optional<Base> Neighbours::Find(PlayerId id) const {
    const Base* stored = Stored(id);
    if (!stored) return std::nullopt;
    Base base = *stored;
    if (IsSelf(id)) {
        const PlayerState& profile = The<Player>().Profile();
        base.name = profile.name;
        base.level = profile.level;
        base.portrait = profile.portrait;
        base.kills = profile.kills;
        base.power = The<Player>().CombatPower();
        base.shieldedUntil = OwnShieldEnd();
    }
    return base;
}

PlayerId Neighbours::OwnerAt(Cell cell) const {
    const auto found = std::ranges::find(All(), cell, &Base::cell);
    return found == All().end() ? 0 : found->id;
}

// Only the cell of each base is tested, not its footprint; growing the box by the size of a level
// 1 object makes up for that.
bool Neighbours::HasBaseIn(int map, const Box& box, PlayerId ignored) const {
    const Box reach = box.Grown(SizeOfObject(1) * kCellsPerTile);
    return std::ranges::any_of(All(), [&](const Base& base) {
        return base.cell.map == map && reach.Contains(base.cell) && base.id != ignored;
    });
}

Cell Neighbours::HomeOf(PlayerId id) const {
    const Base* base = Stored(id);
    return base ? base->cell : Cell{};
}

Cell Neighbours::Home() const {
    return HomeOf(The<Player>().Id());
}

GuildId Neighbours::GuildOf(PlayerId id) const {
    const Base* base = Stored(id);
    return base ? base->guild : 0;
}

bool Neighbours::AreAllies(PlayerId first, PlayerId second) const {
    // Guild 0 means no guild, so two players without one are not allies, nor are two unknown ids.
    return first == second || (GuildOf(first) != 0 && GuildOf(first) == GuildOf(second));
}

Goods Neighbours::Plunderable(PlayerId id) const {
    Goods goods;
    const Base* base = Stored(id);
    if (!base) return goods;
    const int safe = IsSelf(id) ? PlayerBonuses().Whole(Bonus::SafeStorage) : 0;
    // Capped at the full recovery time, so a base that fell long ago offers its full stock and no
    // more.
    const Time recovered = std::min<Time>(Now() - base->defeated, kRecoverySeconds);
    for (const int resource : {kHelium, kIron, kGold, kDarkMatter}) {
        // The player's share comes from the wallet above the protected amount: 10000 held with
        // 2000 safe gives 8000 * 25 / 100 = 2000. A neighbour's is made up from its level, divided
        // by the resource's id and scaled by recovery: level 4 with id 2 gives 5000, or 2500 two
        // hours after a fall.
        const std::int64_t amount = IsSelf(id)
                                        ? std::int64_t{The<Wallet>().Amount(resource) - safe} * kPlunderPercent / 100
                                        : base->level * kStockPerLevel / resource * recovered / kRecoverySeconds;
        // Holdings below the protected amount come out negative and are left out, as are empty
        // ones.
        if (amount > 0) goods.push_back({resource, static_cast<int>(amount)});
    }
    return goods;
}

// The notice is posted before the caller has changed anything, and carries only the id. A new cell
// must go through `Move`, or the move listeners are not told.
Base& Neighbours::Edit(PlayerId id) {
    Base& base = Mutable(id);
    The<View>().BaseChanged(base);
    return base;
}

void Neighbours::PutOut(PlayerId id) {
    Base& base = Edit(id);
    // Taking the earlier time keeps a base that has already burnt out as it is. One that fell 4
    // minutes ago now counts as fallen 10 minutes ago, which leaves 20 minutes of smoke.
    base.defeated = std::min(base.defeated, Now() - kBurnSeconds);
}

void Neighbours::Move(PlayerId id, Cell cell) {
    Base& base = Mutable(id);
    // The new cell is stored first, because `BaseMoved` rebuilds its list from the stored cells
    // and needs the old one passed in.
    const Cell from = std::exchange(base.cell, cell);
    The<View>().BaseMoved(base, from);
    for (const auto& listener : m_MoveListeners) listener(id);
}

void Neighbours::SetGuild(PlayerId id, GuildId guild) {
    if (std::exchange(Mutable(id).guild, guild) != guild) The<View>().guildChanged.Post(id);
}

const Banner* Neighbours::FindBanner(GuildId guild) const {
    const auto found = std::ranges::find(Banners(), guild, &Banner::guild);
    return found == Banners().end() ? nullptr : &*found;
}

void Neighbours::SetBanner(Banner banner) {
    // Removing first keeps at most one banner per guild. Either step can invalidate pointers from
    // `FindBanner`.
    RemoveBanner(banner.guild);
    bannerChanged.Post(banner.guild);
    m_State.banners.push_back(std::move(banner));
}

void Neighbours::RemoveBanner(GuildId guild) {
    std::erase_if(m_State.banners, [&](const Banner& banner) { return banner.guild == guild; });
}

void Neighbours::StartNewPlayer() {
    m_State = GenerateNeighbours();
    Base own;
    own.id = The<Player>().Id();
    own.cell = kStartCell;
    // A newcomer chooses a guild; a player past the opening, as the tests of other screens start, is in one.
    own.guild = Tutorial::s_AllPlayed ? kStartGuild : 0;
    // Has to be added last: `Stored` takes the final entry for the player's own.
    m_State.bases.push_back(std::move(own));
}

const Base* Neighbours::Stored(PlayerId id) const {
    if (All().empty()) return nullptr;
    if (id == All().back().id) return &All().back();
    // An id below the first neighbour's turns into a huge index and fails the bounds check, as
    // does one past the last neighbour.
    const auto index = static_cast<std::size_t>(id - kFirstNeighbour);
    return index < All().size() - 1 ? &All()[index] : nullptr;
}

Base& Neighbours::Mutable(PlayerId id) {
    const Base* base = Stored(id);
    if (!base) throw std::out_of_range("There is no player " + std::to_string(id));
    return const_cast<Base&>(*base);
}

}  // namespace offline
