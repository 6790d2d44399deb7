/*
 * Gives access to the hub's technology facade and reads a technology's resources as type and value
 * pairs.
 */
#include "client/core_bridge/facades/home/SysPluginTech.h"

REGISTER_FACADE(SysPluginTech, Tech);

Ref<SysPluginTech> SysPluginTech::Instance() {
    return FacadeOrDetached(&Facades::Tech);
}

bool SysPluginTech::GetTechResource(int id, std::span<int> out_type, std::span<int> out_value) {
    // The count is not handed to the caller, who has to preset both spans to tell filled entries
    // from old ones.
    int count = 0;
    return QueryPairs(CopyBack::CountedAlways, count, out_type, out_value,
                      [=](auto... out) { return core_api::GamePlayer_GetTechOrStationRes(id, out...); });
}
