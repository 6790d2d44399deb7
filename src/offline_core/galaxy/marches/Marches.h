#pragma once

#include "offline_core/galaxy/marches/March.h"

#include <functional>
#include <map>
#include <set>

namespace offline {

/// What one kind of order does. Only `arrive` is required.
struct MarchRules {
    /// Refuses an order that cannot be carried out. Changes nothing.
    std::function<Result(const March&, const Target&)> check{};
    /// What the player pays for giving the order.
    std::function<Goods(const March&, const Target&)> cost{};
    /// The fleet has set out.
    std::function<void(March&)> depart{};
    /// The fleet has come to its target, which `march.target` describes as it is now: `id` is 0 if it has gone.
    /// Must go on with `Stay`, `SendHome`, `Give` or `Remove`.
    std::function<void(March&)> arrive{};
    /// The seconds given to `Stay` are up. Must go on like `arrive`. Without it the fleet is sent home.
    std::function<void(March&)> wake{};
    /// The fleet stops doing this, wherever it is: it has another order or is being removed.
    std::function<void(March&)> leave{};
};

/// Every fleet that is out, whoever owns it. A new kind of order is a set of `MarchRules`, added in a domain's
/// `Connect`. A reference to a march is good until the next tick, even when the march is removed meanwhile.
class Marches : public Domain {
public:
    using Listener = std::function<void(const March&)>;

    void SetRules(int orderState, MarchRules rules) { m_Rules[orderState] = std::move(rules); }
    void OnChanged(Listener listener) { m_ChangeListeners.push_back(std::move(listener)); }
    void OnRemoved(Listener listener) { m_RemovalListeners.push_back(std::move(listener)); }

    March* Find(ObjectId id);
    March* FindTroop(PlayerId owner, int troop);
    void ForEach(const Listener& visit) const;
    std::vector<March*> Where(const std::function<bool(const March&)>& wanted);
    std::vector<March*> Inside(ObjectId host);
    Spot PositionOf(const March& march);
    /// What is at the place, or is the march, that an order names.
    Target Resolve(const Order& order);
    /// The moment that is being played. It lags behind `Now()` while the marches catch up.
    Time Moment() const { return m_Moment != 0 ? m_Moment : Now(); }

    /// Sends one of the player's troops out from home, with `load` aboard, or redirects it if it is out.
    Result OrderTroop(int troopId, const Order& order, Goods load = {});
    /// Forms a troop and sends it. When either is refused, nothing has changed.
    Result FormAndOrder(const TroopOrder& troop, const Order& order, Goods load, int& troopId);
    /// Sends a fleet out from its owner's base. `id` becomes the march's.
    Result Launch(March march, const Order& order, ObjectId* id = nullptr);
    /// Puts a fleet on the map without a journey; its order's `arrive` runs at once.
    March& Station(March march, const Order& order);

    /// Whether the fleet could be given the order, and how long it would fly. Changes nothing.
    Result Preview(const March& march, const Order& order, int& seconds);
    /// Gives a fleet that is out another order.
    Result Give(March& march, const Order& order);
    /// Has a fleet that was held up carry on with its order, free of charge, or else go home.
    void CarryOn(March& march);
    /// Never fails: a fleet with no way home is there at once.
    void SendHome(March& march);
    /// Sends home a fleet that found it could not do its order on arrival, and tells the player why when it is theirs.
    void TurnBack(March& march, Result why);
    /// Flies along `path` under the present order.
    void Travel(March& march, int state, Path path);
    /// Stands still, where the fleet is now, for `seconds` or, with 0, until told otherwise.
    void Stay(March& march, int state, int seconds = 0, ObjectId inside = 0);
    /// Stays as it is for `seconds` more, without telling anybody.
    void Repeat(March& march, int seconds);
    /// Takes the fleet off the map. One of the player's is home again and delivers its load.
    void Remove(March& march);
    /// Tells the listeners of a change made to the march directly.
    void Announce(const March& march);

    void Connect() override;
    void Tick() override;
    void Reset() override;
    engine::Json Save() const override;
    void Load(const engine::Json& saved) override;

private:
    struct Plan {
        Target target;
        Path path;
    };

    Result MakePlan(const March& march, const Order& order, Plan& plan);
    Result Charge(const March& march, const Order& order, const Target& target);
    void Follow(March& march, const Order& order, Plan plan);
    March& Add(March march);
    void Leave(March& march);
    void Schedule(March& march, int state, int seconds);
    void Advance(March& march);
    void Arrive(March& march);

    std::map<int, MarchRules> m_Rules;
    std::vector<Listener> m_ChangeListeners;
    std::vector<Listener> m_RemovalListeners;

    std::map<ObjectId, March> m_Marches;
    std::set<std::pair<Time, ObjectId>> m_Agenda;
    std::vector<decltype(m_Marches)::node_type> m_Removed;
    ObjectId m_LastId = 0;
    Time m_Moment = 0;
};

}  // namespace offline
