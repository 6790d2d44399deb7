#include <algorithm>

#include "core_api/Resource.h"
#include "offline_core/Rows.h"
#include "offline_core/economy/Items.h"
#include "offline_core/frame/Guard.h"

using namespace offline;

int core_api::GamePlayer_GetResourceValue(int id) {
    return Guard([&] { return The<Wallet>().Amount(id); });
}

core_api::Bool core_api::GamePlayer_IsResourceAvailable(int id, int amount) {
    return Guard([&] { return The<Wallet>().Amount(id) >= amount; });
}

int core_api::GamePlayer_GetResorceTotalCount() {
    return Guard([&] { return static_cast<int>(The<Wallet>().Held().size()); });
}

core_api::Bool core_api::GamePlayer_GetResourceValueByIndex(int index, int* itemID, int* itemCnt) {
    return Guard([&]() -> Bool {
        const Goods& held = The<Wallet>().Held();
        if (index < 0 || index >= std::ssize(held)) return false;
        Store(itemID, held[index].id);
        Store(itemCnt, held[index].amount);
        return true;
    });
}

float core_api::GamePlayer_GetResourceOdd(int id) {
    const ItemData* item = itemTable.Find(id);
    if (!item) return 0;
    // What the count of several to use reads for each: an item with no amount of its own, as a crate or a
    // firework, counts as the one that it opens or sets off, so that any count of it gives something.
    return static_cast<float>(std::max(AmountOf(*item), 1));
}

uint32_t core_api::GamePlayer_GetSummonItemTimeout() {
    // The offline world has no summoning items, so none is ever cooling down.
    return 0;
}

core_api::Bool core_api::GamePlayer_UseItem(int id, int amount, OnRespNotifyCallBack_4IntArray callback, int param) {
    return RequestWith<Goods>([=](Goods& gained) { return The<Items>().Use(id, amount, param, gained); },
                              [=](Result result, Goods& gained) {
                                  const std::vector<int> pairs = PairsOf(gained);
                                  Call(callback, result, id, amount, static_cast<int>(pairs.size()), pairs.data());
                              });
}

core_api::Bool core_api::GamePlayer_AddIndexToParam(int* param, int index) {
    constexpr int kMostChoices = 31;
    if (!param || index < 0 || index >= kMostChoices) return false;
    *param |= 1 << index;
    return true;
}

core_api::Bool core_api::GamePlayer_UseGiftBox(int id, int amount, OnRespNotifyCallBack_IntArray callback) {
    return RequestWith<Goods>([=](Goods& gained) { return The<Items>().Use(id, amount, 0, gained); },
                              [=](Result result, Goods& gained) {
                                  gained.insert(gained.begin(), {id, amount});
                                  CallWithList(callback, result == kSuccess ? PairsOf(gained) : std::vector<int>{});
                              });
}

void core_api::GamePlayer_RegistUseItem(OnRespNotifyCallBack_4IntArray callback) {
    The<Items>().used.Register(callback);
}

void core_api::GamePlayer_RegistResourceChangeNotify(OnResourcChangeDelegate callback) {
    The<Wallet>().changed.Register(callback);
}
