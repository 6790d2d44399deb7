#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Resource.h"
#include "platform/base/Event.h"

/// What the player holds of resources and items, which share one id space, and the use of items.
class SysPluginResource : public SysPluginBase {
public:
    /// Result, item, amount, and pairs of item and count for what the use gave.
    using UseItemCallback = Action<int, int, int, std::span<const int>>;

    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginResource> Instance();
    void InitGamePlayer() override;

    // Amounts
    /// Reading the credits also reports what was spent since the last reading.
    int GetResourceValue(int id);
    int LastItemID10_Nums = 0;
    static bool IsResourceAvailable(int id, int amount) { return core_api::GamePlayer_IsResourceAvailable(id, amount); }
    static int GetResorceTotalCount() { return core_api::GamePlayer_GetResorceTotalCount(); }
    static bool GetResourceValueByIndex(int index, int& itemID, int& itemCnt) {
        return core_api::GamePlayer_GetResourceValueByIndex(index, &itemID, &itemCnt);
    }
    /// What one of the item gives.
    static float GetResourceOdd(int id) { return core_api::GamePlayer_GetResourceOdd(id); }
    static uint32_t GetSummonItemTimeout() { return core_api::GamePlayer_GetSummonItemTimeout(); }

    // Item use
    /// The callback stays until it is replaced or cleared, and also hears of uses that the core reports on its own.
    [[nodiscard]] bool UseItem(int id, int amount, UseItemCallback callback, int param = 0);
    void ClearUseItemCallback() { _OnUseItem = nullptr; }
    /// Adds one choice of a box to the `param` of `UseItem`.
    static void GamePlayerAddIndexToParam(int& param, int index) {
        core_api::GamePlayer_AddIndexToParam(&param, index);
    }
    /// The answer is the box and its count, then pairs of reward and amount; empty when refused.
    [[nodiscard]] static bool UseGiftBox(int id, int amount, OnRespNotifyCallBack_IntArray callback) {
        return core_api::GamePlayer_UseGiftBox(id, amount, callback);
    }
    /// The toast of a use: the item named as the bag names it, with the count when more than one was used. Nothing
    /// for an item that the tables do not know.
    static void ShowUsed(int itemID, int amount);

    // Changes
    void RegistResourceChangeNotify(Action<> callback) { ResourceChangeCB += std::move(callback); }
    void RemoveResourceChangeNotify(const Action<>& callback) { ResourceChangeCB -= callback; }
    static void RegistResourceSyncResult(int, uint32_t) { Instance()->ResourceChangeCB(); }

private:
    static void UseItem_Result(int result, int itemid, int amount, std::span<const int> gained);
    static void RegistResourceResult(uint16_t type, uint32_t value) { RegistResourceSyncResult(type, value); }

    UseItemCallback _OnUseItem;
    Event<> ResourceChangeCB;
};
