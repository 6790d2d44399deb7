/*
 * Sends blueprint research and quality requests and brings their answers back to the windows.
 * Starting a job goes through the command wait, cancelling one calls the core directly, and all
 * four share one reply handler that ends the wait and raises ReplyCall. The event carries only the
 * result, so a listener has to know which request it sent.
 */
#include "client/core_bridge/facades/fleet/SysPluginDrawingTech.h"

#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/SysPluginNet.h"

REGISTER_FACADE(SysPluginDrawingTech, DrawingTech);

Ref<SysPluginDrawingTech> SysPluginDrawingTech::Instance() {
    return FacadeOrDetached(&Facades::DrawingTech);
}

bool SysPluginDrawingTech::GetDrawingRes(int id, int& out_size, std::span<int> types, std::span<int> values) {
    // QueryPairs supplies the capacity, the count pointer and the two lists as `out...`, which
    // follow the id in the core call.
    return QueryPairs(CopyBack::CountedAlways, out_size, types, values,
                      [=](auto... out) { return core_api::GamePlayer_GetDrawingRes(id, out...); });
}

bool SysPluginDrawingTech::GetUpQualityRes(int id, int& out_size, std::span<int> types, std::span<int> values) {
    return QueryPairs(CopyBack::CountedAlways, out_size, types, values,
                      [=](auto... out) { return core_api::GamePlayer_GetUpQualityRes(id, out...); });
}

bool SysPluginDrawingTech::DrawingTechResearch(int id, bool byRuby) {
    return SysPlugin::instance->Net->SendWaiting(
        [=] { return core_api::GamePlayer_DrawingTechResearch(id, byRuby, CoreCallback<&Resp_DrawingTechResearch>); });
}

bool SysPluginDrawingTech::DrawingTechUpQuality(int id, bool byRuby) {
    return SysPlugin::instance->Net->SendWaiting(
        [=] { return core_api::GamePlayer_DrawingTechUpQuality(id, byRuby, CoreCallback<&Resp_DrawingTechResearch>); });
}

bool SysPluginDrawingTech::CanelDrawingTechResearch(int id) {
    return core_api::GamePlayer_CanelDrawingTechResearch(id, CoreCallback<&Resp_DrawingTechResearch>);
}

bool SysPluginDrawingTech::CanelDrawingTechUpQuality(int id) {
    return core_api::GamePlayer_CanelDrawingTechUpQuality(id, CoreCallback<&Resp_DrawingTechResearch>);
}

void SysPluginDrawingTech::Resp_DrawingTechResearch(int result) {
    if (!SysPlugin::instance) return Debuger::LogError("Resp_DrawingTechResearch::_instance is null !!");
    Debuger::Log("Resp_DrawingTechResearch");
    // The wait ends before listeners run, because a request sent from a listener would not go out
    // while it was still running.
    SysPlugin::instance->Net->StopWaitCmd();
    Instance()->ReplyCall(result);
}
