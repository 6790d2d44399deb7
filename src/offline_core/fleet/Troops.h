#pragma once

#include "offline_core/fleet/Hangar.h"

#include <functional>
#include <string>
#include <vector>

namespace offline {

enum class TroopKind { Attack, Rally, Transport, Detect, SupportDefense, Pve, Scout, Hunter, Count };

/// A troop's id is its kind times this, plus its serial number from 1.
constexpr int kTroopIdsPerKind = 20;
constexpr int kMaxTroopCaptains = 2;

constexpr TroopKind KindOfTroop(int troopId) {
    return static_cast<TroopKind>(troopId / kTroopIdsPerKind);
}

struct Troop {
    int id = 0;
    std::string name;
    int state = 0;  ///< 0 at home, else the state of its march.
    int policy = 0;
    bool autoReload = false;
    bool saved = false;  ///< A saved troop stays together at home; any other disbands when it returns.
    std::vector<ShipCount> ships;
    std::vector<ShipCount> wanted;  ///< What reloading fills a saved troop up to.
    std::vector<int> positions;     ///< A ship instance for each place of the formation, 0 for none.
    std::vector<int> captains;      ///< The leader first.
    FIELDS(id, name, state, policy, autoReload, saved, ships, wanted, positions, captains);
};

/// A troop that guards an area of the home base.
struct Guardpost {
    int troop = 0;
    int area = 0;
    FIELDS(troop, area);
};

/// What the client asks a troop to be made of. Entries with no ships and captains of id 0 are left out.
struct TroopOrder {
    int kind = 0;
    std::vector<ShipCount> ships;
    std::vector<int> captains;
    int policy = 0;
};

struct TroopsState {
    std::vector<Troop> troops;
    std::vector<Guardpost> guards;
    int guardPolicy = 0;
    FIELDS(troops, guards, guardPolicy);
};

/// The player's troops. Ships and captains in a troop are not idle. A march takes a troop with `Form` or `Find`,
/// marks it with `SetState`, reports battles with `TakeLosses` and ends with `ReturnHome`.
class Troops : public SavedDomain<TroopsState> {
public:
    const std::vector<Troop>& All() const { return m_State.troops; }
    std::vector<const Troop*> OfKind(TroopKind kind) const;
    const Troop* Find(int troopId) const;
    const Troop* WithCaptain(int captainId) const;
    /// The removal check of a captain transfer: whether the troop keeps within what the others lead.
    bool IsRemoveCaptainsValid(int troopId, const std::vector<int>& leaving) const;
    int ShipsInTroops(int instanceId) const;
    int Limit(TroopKind kind) const;

    /// A march counts its ships against the captains' capacity, a saved troop its tonnage.
    enum class Load { Ships, Tonnage };

    /// Takes idle ships and captains into a new troop at home. Scouts and transports need neither. Such a troop holds
    /// at most as many ships as its captains lead, the limit that the formation window shows.
    Result Form(const TroopOrder& order, int& troopId, Load load = Load::Ships);
    /// Forms a saved troop of one ship at each of its places: `positions` names the ship instance of each, 0 for an
    /// empty place. Its tonnage may not pass what its captains lead together.
    Result Create(TroopOrder order, const std::vector<int>& positions, int& troopId);
    Result Edit(int troopId, TroopOrder order, const std::vector<int>& positions);
    Result Disband(int troopId);
    Result Rename(int troopId, const std::string& name);
    Result SetAutoReload(int troopId, bool on);
    /// Takes a ship instance out of every troop at home.
    Result RemoveShips(int instanceId);

    void SetState(int troopId, int state);
    /// Takes ships out of the troop: as many as the repair docks hold are broken, the rest are lost. Returns how many
    /// were broken, towed home to the docks.
    int TakeLosses(int troopId, const std::vector<ShipCount>& losses);
    /// Ends a march: the loot goes to the wallet, and the troop disbands or, if saved, rests and reloads.
    void ReturnHome(int troopId, const Goods& loot);

    /// The fighting values of one ship of a stack under these captains, with modules and bonuses.
    ShipValues ValuesUnder(int instanceId, const std::vector<int>& captains) const;
    int Tonnage(const std::vector<ShipCount>& ships) const;
    /// The ships that these captains can lead on a march.
    int Capacity(const std::vector<int>& captains) const;
    /// The same less what the command centre's level grants, which the captain's page lists beside it.
    int CapacityBeyondCentre(const std::vector<int>& captains) const;
    /// The tonnage that these captains can lead in a saved troop: the sum of what each leads.
    int TonnageLimit(const std::vector<int>& captains) const;
    /// A saved troop's ships, one entry for each ship still in its place, in the order of the places.
    static std::vector<int> ShipList(const Troop& troop);
    int CombatPower(const Troop& troop) const;
    /// The resources that the troop can carry.
    int Cargo(const Troop& troop) const;
    /// The march value of the slowest ship: 100 is the usual pace, and more is slower.
    int MarchValue(const std::vector<ShipCount>& ships) const;

    const std::vector<Guardpost>& Guards() const { return m_State.guards; }
    Result SetGuards(std::vector<Guardpost> guards);
    /// The troops at home that hold a section of the base: with the ships left idle, they meet a raid.
    std::vector<const Troop*> GuardsAtHome() const;
    /// Ships of these guards that fall at home, all towed to the docks; returns how many of them there were.
    int BreakGuards(ShipCount lost);
    void SetGuardPolicy(int policy) { m_State.guardPolicy = policy; }

    Notification<void (*)(int result, int troopId)> reloaded;
    /// Hears, by its id, of each saved troop that is made, changed, sent out, back home or disbanded.
    void OnSavedTroopChanged(std::function<void(int troopId)> listener) { m_Listeners.push_back(std::move(listener)); }

private:
    Troop* Mutable(int troopId);
    Result Check(const TroopOrder& order, const Troop* replaced, Load load) const;
    /// Whether a saved troop at home keeps within what its other captains lead when these leave it.
    bool CanLeave(const Troop& troop, const std::vector<int>& leaving) const;
    /// A captain joins one troop by leaving any other.
    void TakeCaptainsFrom(int keeper, const std::vector<int>& captains);
    /// One ship for each place that names an instance.
    static std::vector<ShipCount> ShipsAt(const std::vector<int>& positions);
    int Available(int instanceId, const Troop* own) const;
    void Reload(Troop& troop);
    void Changed(const Troop& troop) const;

    std::vector<std::function<void(int)>> m_Listeners;
};

}  // namespace offline
