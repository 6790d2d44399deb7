/*
 * Registers the token store's facade and fetches its goods as a list of fixed length.
 */
#include "client/core_bridge/facades/economy/SysPluginExchangeData.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Facades.h"

REGISTER_FACADE(SysPluginExchangeData, ExchangeData);

void SysPluginExchangeData::GetTokenStoreGoodsList(int inputArraySize, int& out_size, std::vector<int>& out_id_array) {
    OutList ids(inputArraySize);
    core_api::GamePlayer_GetTokenStoreGoodsList(ids.Capacity(), &out_size, ids.Data());
    // Asking for 8 when the core reports 3 gives three ids followed by five zeros.
    out_id_array = ids.TakePadded(out_size);
}
