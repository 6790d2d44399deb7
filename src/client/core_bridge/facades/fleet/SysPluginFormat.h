/*
 * Turns lists of ships and captains into the core's troop requests and lets windows listen for
 * ship changes. A new troop is described in one of two ways: ship instances with a count for each,
 * or one ship instance per position. Answers to requests go to the callback passed with them,
 * while reload and update notices reach the registered listeners through events that
 * InitGamePlayer connects to the core.
 */
#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Formation.h"
#include "platform/base/Event.h"

/// Forming, editing and disbanding troops.
class SysPluginFormat : public SysPluginBase {
public:
    void InitGamePlayer() override;

    // Requests. Those that make a troop answer with its id, then the result.
    [[nodiscard]] static bool MakeTroop(uint8_t troopType, std::span<const int> instances, std::span<const int> counts,
                                        std::span<const int> captains, uint8_t policy,
                                        OnRespNotifyCallBack_Int2 callback) {
        // Both lists share one count, so entries pair up by index: instances {7, 9} with counts
        // {30, 5} means 30 of ship 7 and 5 of ship 9.
        return core_api::GamePlayer_MakeTroop(troopType, CountOfPairs(instances, counts), instances.data(),
                                              counts.data(), CountOf(captains), captains.data(), policy, callback);
    }
    /// Forms a troop and sends it: to a cell (`CmdType` 0), a moving object (1), with resources (2) or to the hunt (3).
    [[nodiscard]] static bool MakeTroopFreeGo(int CmdType, uint8_t troopType, std::span<const int> instances,
                                              std::span<const int> counts, std::span<const int> captains,
                                              uint8_t policy, int16_t toState, int64_t objId, int mapId, float mapX,
                                              float mapY, std::span<const int> resources,
                                              OnRespNotifyCallBack_Int2 callback);
    /// A saved troop, from a ship instance for each position.
    [[nodiscard]] static bool CreateTroop(uint8_t troopType, std::span<const int> positions,
                                          std::span<const int> captains, uint8_t policy,
                                          OnRespNotifyCallBack_Int2 callback) {
        // The order of the list matters, since an entry's index says which position the ship
        // takes.
        return core_api::GamePlayer_CreateTroop(troopType, CountOf(positions), positions.data(), CountOf(captains),
                                                captains.data(), policy, callback);
    }
    // Answers with one int, where the calls that make a troop answer with two.
    [[nodiscard]] static bool EditTroop(uint8_t troopId, std::span<const int> positions, std::span<const int> captains,
                                        uint8_t policy, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_EditTroop(troopId, CountOf(positions), positions.data(), CountOf(captains),
                                              captains.data(), policy, callback);
    }
    [[nodiscard]] static bool EditTroopName(int troopId, const std::string& name, OnRespNotifyCallBack_Int callback) {
        // The same core call serves SysPluginShip::SetTroopName; there the answer raises
        // ReplyCall, here it goes to `callback`. The name is passed as a C string, so it ends at
        // its first null character.
        return core_api::GamePlayer_SetTroopName(troopId, name.c_str(), callback);
    }
    [[nodiscard]] static bool RemoveTroop(int troopId, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_RemoveTroop(troopId, callback);
    }
    [[nodiscard]] static bool SetAutoReload(int troopId, int autoReload, OnRespNotifyCallBack_Int callback) {
        return core_api::GamePlayer_SetAutoReload(troopId, autoReload, callback);
    }

    // Limits
    static int GetAtkTroopMaxCount() { return core_api::GamePlayer_GetAtkTroopMaxCount(); }
    static int GetDefTroopMaxCount() { return core_api::GamePlayer_GetAtkTroopMaxCount(); }
    static int GetScoutTroopMaxCount() { return core_api::GamePlayer_GetScoutTroopMaxCount(); }
    static int GetMaxTroopCaptain() { return core_api::GamePlayer_GetMaxTroopCaptain(); }
    static bool IsRemoveTroopCaptainValid(int troopId, std::span<const int> captains) {
        return core_api::GamePlayer_IsRemoveTroopCaptainValid(troopId, CountOf(captains), captains.data());
    }

    // Listeners
    /// Result and troop id.
    void RegistReloadShip(Action<int, int> callback) { listCB_ReloadShip += std::move(callback); }
    // Takes the callback to remove, so a listener has to keep the one it registered.
    void UnRegistReloadShip(const Action<int, int>& callback) { listCB_ReloadShip -= callback; }
    void RegistShipUpdateCallBack(Action<int> callback) { listCB_ShipUpdate += std::move(callback); }
    void UnRegistShipUpdateCallBack(const Action<int>& callback) { listCB_ShipUpdate -= callback; }

private:
    // Static, so it has no object of its own; the body finds the facade through the hub.
    static void ReloadShip(int result, int troopId);
    static void ShipUpdateCallBack(int result);

    // Private, so that outside code can add and remove listeners but not raise the events.
    Event<int, int> listCB_ReloadShip;
    Event<int> listCB_ShipUpdate;
};
