#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"
#include "core_api/Stores.h"
#include "core_api/enums/StoreType.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/TradeRecords.h"

/// The stores that sell for the game's currencies, and whether the VIP store is open.
class SysPluginShop : public SysPluginBase {
public:
    /// Kinds of store. The screens name stores by the global `StoreType`, whose values differ.
    enum class StoreType {
        NORMAL = 1,
        GUILD = 2,
        COMMON_SPEED = 3,
        BUILD_SPEED = 4,
        TECH_SPEED = 5,
        BUILD_SHIP_SPEED = 6,
        FIX_SHIP_SPEED = 7,
        HE3_ADD = 11,
        IRON_ADD = 12,
        GOLD_ADD = 13,
        DARK_MATTER_ADD = 14,
        TROOP_MOVE_SPEED = 15,
        RALLY_TROOP_MOVE_SPEED = 16,
    };

    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginShop> Instance() { return FacadeOrDetached(&Facades::Shop); }
    void InitGamePlayer() override;

    // Rows
    static int GetStoreDataSize() { return core_api::GameData_GetStoreDataSize(); }
    static Maybe<TableStoreData> GetStoreData(int id) { return CopyRecord(core_api::GameData_GetStoreData(id)); }
    static Maybe<TableStoreData> GetStoreDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetStoreDataByIndex(index));
    }
    static Maybe<TableStoreTypeData> GetStoreTypeData(int id) {
        return CopyRecord(core_api::GameData_GetStoreTypeData(id));
    }
    static Maybe<TableStoreTypeData> GetStoreTypeDataByIndex(int index) {
        return CopyRecord(core_api::GameData_GetStoreTypeDataByIndex(index));
    }
    static int GetTradeDataCount() { return core_api::GamePlayer_GetTradeDataCount(); }
    static Maybe<TradeData> GetTradeDataByID(int id) { return CopyRecord(core_api::GameData_GetTradeDataByID(id)); }
    static Maybe<TradeData> GetTradeDataByIndex(int idx) {
        return CopyRecord(core_api::GameData_GetTradeDataByIndex(idx));
    }
    /// Lists the store rows that a store offers.
    static void GetStoreItemList(int type_id, OnRecvStoreItemListCallBack cb) {
        core_api::GameData_GetStoreItemList(type_id, cb);
    }

    /// Buys a row `cnt` times. `billType` is the currency that pays, or 0 for the store's first. The answer is the
    /// result, the row and the amount.
    [[nodiscard]] static bool Store_Trade(int store_type, int store_item_id, int cnt, int billType,
                                          OnRespNotifyCallBack_Int3 cb) {
        return core_api::GamePlayer_StoreTrade(store_type, store_item_id, cnt, billType, cb);
    }

    // The VIP store
    static constexpr TextId kVipStoreClosed{203070009};
    /// Asks to be told whenever it opens or closes.
    static bool GetVIPStoreStatus();
    /// 0 while it is closed.
    int GetStoreStatus_VIP() const { return StoreStatus_VIP; }

    /// When the crest store closes: its window, if open, closes with a word. The shop fills it as the library loads.
    static Upcall<void()>& VipStoreClosed();

private:
    static void OnRecvVIPStoreClose(int status);

    int StoreStatus_VIP = 0;
};
