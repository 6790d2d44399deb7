/*
 * Wraps the core's resource amounts and item use for the client. InitGamePlayer registers the
 * static callbacks, and UseItem passes UseItem_Result again with each request, so asked-for and
 * unasked uses end in one place. From there the stored callback runs first and the toast follows.
 */
#include "client/core_bridge/facades/home/SysPluginResource.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/publisher_sdk/services/VYXAdvertisementSDK.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Format.h"

REGISTER_FACADE(SysPluginResource, Resource);

namespace {

constexpr TextId kItemUsed{199000018}, kItemsUsed{199000033};
constexpr int kCredits = 10;

}  // namespace

Ref<SysPluginResource> SysPluginResource::Instance() {
    return FacadeOrDetached(&Facades::Resource);
}

void SysPluginResource::InitGamePlayer() {
    core_api::GamePlayer_RegistUseItem(CoreCallback<&UseItem_Result>);
    core_api::GamePlayer_RegistResourceChangeNotify(CoreCallback<&RegistResourceResult>);
}

// Credits are compared with the amount kept from the last reading, and only a net drop is
// reported: 500 then 420 sends "80", while 500 then 600 sends nothing. The first reading compares
// with 0, so it cannot report a spend unless the amount is negative.
int SysPluginResource::GetResourceValue(int id) {
    const int amount = core_api::GamePlayer_GetResourceValue(id);
    if (id != kCredits) return amount;
    const int spent = std::exchange(LastItemID10_Nums, amount) - amount;
    if (spent > 0) {
        VYXAdvertisementSDK::shareInstance()->SendEvent(VYXAdvertisementSDK::EventName::SpendVirtualCurrency,
                                                        std::to_string(spent));
    }
    return amount;
}

bool SysPluginResource::UseItem(int id, int amount, UseItemCallback callback, int param) {
    // Stored before the request goes out, so an answer that comes during the call already finds
    // the new callback.
    _OnUseItem = std::move(callback);
    return core_api::GamePlayer_UseItem(id, amount, CoreCallback<&UseItem_Result>, param);
}

void SysPluginResource::UseItem_Result(int result, int itemid, int amount, std::span<const int> gained) {
    // Runs ahead of the checks below, so the callback hears of failures too.
    Instance()->_OnUseItem(result, itemid, amount, gained);
    // A use is told here, wherever it was made from; one that the connection took is told as not done.
    if (Msg::ShowIfLost(result)) return;
    if (result != GameResult::BASIC_SUCCESS && result != GameResult::CHECK_SUCCESS) return;
    const Maybe<ItemData> item = SysPluginData::GetItemData(itemid);
    // Shields get no toast from here.
    if (item && item->m_ResourceType != ResourceType::SHIELD) ShowUsed(itemid, amount);
}

void SysPluginResource::ShowUsed(int itemID, int amount) {
    // Checked again because ShowUsed is public and can be called without UseItem_Result.
    if (!SysPluginData::GetItemData(itemID)) return;
    // The item is named as the bag names it, with the amount of its resource.
    const std::string name = TableValueFormat::_TableValueFormat_ItemData_Name(itemID);
    Msg::Show(amount > 1 ? Format::Text(kItemsUsed, name, amount) : Format::Text(kItemUsed, name));
}
