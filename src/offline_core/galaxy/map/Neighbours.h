#pragma once

#include "offline_core/economy/Wallet.h"
#include "offline_core/galaxy/map/Geometry.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace offline {

/// Neighbours have this id and the following ones. The first is the strongest of the player's guild and lives next
/// door; the second is a weak rival, just as near.
constexpr PlayerId kFirstNeighbour = 900'000'001;
constexpr GuildId kStartGuild = 1;
constexpr GuildId kRivalGuild = 2;

/// A player as the map knows them.
/// The share of its hull, in percent, that a base loses each time it falls.
constexpr int kHullLostPerFall = 10;
/// A whole hull, in hundredths of a percent.
constexpr int kWholeHull = 10'000;

struct Base {
    PlayerId id = 0;
    std::string name;
    Cell cell;
    GuildId guild = 0;
    int level = 1;
    int portrait = 1;
    std::int64_t power = 0;
    std::int64_t kills = 0;
    Time shieldedUntil = 0;
    Time defeated = 0;  ///< When the base last fell; it burns and then smokes for a while.
    int defeats = 0;    ///< How often it has fallen in a row.
    int streak = 0;     ///< Base battles won in a row or, when negative, lost.

    bool IsShielded() const { return shieldedUntil > Now(); }
    int BurnSecondsLeft() const;
    /// What is left of the hull of a neighbour's base, in hundredths of a percent: each fall in a row takes a tenth
    /// of it, and it is whole again once the base no longer burns.
    int HullLeft() const;
    int SmokeSecondsLeft() const;
    FIELDS(id, name, cell, guild, level, portrait, power, kills, shieldedUntil, defeated, defeats, streak);
};

/// How a guild shows on the map.
struct Banner {
    static constexpr int kColourSlot = 4;

    GuildId guild = 0;
    std::string name{};
    std::string tag{};
    std::array<int, 6> badge{};

    int Colour() const { return badge[kColourSlot] & 0x0F; }
    FIELDS(guild, name, tag, badge);
};

struct NeighboursState {
    std::vector<Base> bases;  ///< The player's own is the last.
    std::vector<Banner> banners;
    FIELDS(bases, banners);
};

/// Every base of the galaxy, the player's among them, and which guild each flies the banner of.
class Neighbours : public SavedDomain<NeighboursState> {
public:
    /// Of the player's own entry only the id, the cell, the guild and the record of battles are kept up; see `Find`.
    const std::vector<Base>& All() const { return m_State.bases; }
    /// A base, with the player's name, level, power and shield as they are now.
    std::optional<Base> Find(PlayerId id) const;
    /// Whose base stands at the cell; 0 for nobody's.
    PlayerId OwnerAt(Cell cell) const;
    bool HasBaseIn(int map, const Box& box, PlayerId ignored = 0) const;
    /// All zero for an unknown player.
    Cell HomeOf(PlayerId id) const;
    Cell Home() const;
    GuildId GuildOf(PlayerId id) const;
    /// The same player, or two of one guild.
    bool AreAllies(PlayerId first, PlayerId second) const;
    /// What a raider could carry off.
    Goods Plunderable(PlayerId id) const;

    // Each of these tells the client when the base is in view.
    /// The base, for changing it. Throws when there is none.
    Base& Edit(PlayerId id);
    void Move(PlayerId id, Cell cell);
    /// Ends the burning of a fallen base; it smokes on as if it had burnt out.
    void PutOut(PlayerId id);
    void SetGuild(PlayerId id, GuildId guild);
    /// Tells of each base that has moved; called from a domain's `Connect`.
    void OnMoved(std::function<void(PlayerId)> listener) { m_MoveListeners.push_back(std::move(listener)); }

    const std::vector<Banner>& Banners() const { return m_State.banners; }
    const Banner* FindBanner(GuildId guild) const;
    /// Adds a guild's banner, or replaces it.
    void SetBanner(Banner banner);
    void RemoveBanner(GuildId guild);

    void StartNewPlayer() override;

    Notification<void (*)(std::uint32_t guild)> bannerChanged;

private:
    const Base* Stored(PlayerId id) const;
    Base& Mutable(PlayerId id);

    std::vector<std::function<void(PlayerId)>> m_MoveListeners;
};

/// Whether this is the player who is signed in.
bool IsSelf(PlayerId id);
GuildId OwnGuild();

}  // namespace offline
