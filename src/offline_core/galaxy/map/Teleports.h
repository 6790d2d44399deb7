#pragma once

#include <functional>
#include <map>

#include "core_api/Callbacks.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/galaxy/map/Geometry.h"

namespace offline {

enum class TeleportKind { FixedPoint, Random, NewPlayerToOtherMap, NewPlayer, Territory };

struct TeleportsState {
    Time nextCrossing = 0;
    FIELDS(nextCrossing);
};

/// Moving the player's base. Each move uses up the item of its kind.
class Teleports : public SavedDomain<TeleportsState> {
public:
    enum CrossingCondition { kTicket = 1, kNoFleetOut = 3, kNoBattle, kLightStock, kOtherMap };

    /// Whether the base may move at all just now.
    Result CheckReady() const;
    Result CheckNewPlayerMove(Cell cell) const;
    Result Teleport(Cell cell, TeleportKind kind);

    Result CheckCrossing(int condition, int map) const;
    Result Cross(int map, int area);
    int CrossingCoolDown() const;
    /// The most that a base may take to another map.
    static Goods CrossingLimits();
    /// From now on a crossing condition is refused with that code, whatever the map says; 0 lifts it. Not saved.
    void RefuseCrossing(int condition, Result code);

    /// Whether a box lies in the territory of the player's guild. The guilds set it; until then nothing does.
    std::function<bool(int map, const Box&)> isOwnTerritory;
    Notification<OnRespNotifyCallBack_Int3> answered;

private:
    Result CheckPlace(Cell cell) const;
    Result Arrive(Cell cell, int itemType);

    std::map<int, Result> m_Refusals;
};

}  // namespace offline
