#pragma once

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Drawing.h"
#include "platform/base/Event.h"

/// The blueprints of ships and modules.
class SysPluginDrawingTech : public SysPluginBase {
public:
    /// The hub's facade, or a detached one while there is no hub.
    static Ref<SysPluginDrawingTech> Instance();

    /// The result of every request below. A window makes itself the only listener before it sends one.
    Event<int> ReplyCall;

    // Lists and rows
    /// Pairs of blueprint and `DrawingState`.
    static bool GetDrawingTechList(int drawingType, OnResultCallBack_Intpoint callback) {
        return core_api::GamePlayer_GetDrawingTechList(drawingType, callback);
    }
    static int GetDrawingTechInfoCount() { return core_api::GamePlayer_GetDrawingTechInfoCount(); }
    static Maybe<DrawingTechInfo> GetDrawingTechInfo_ByIndex(int index) {
        return CopyRecord(core_api::GamePlayer_GetDrawingTechInfoByIndex(index));
    }
    static Maybe<DrawingData> GetDrawingDataByID(int id) {
        return CopyRecord(core_api::GamePlayer_GetDrawingDataByID(id));
    }
    static Maybe<DrawingData> GetDrawingTechInfo(int id) {
        return CopyRecord(core_api::GamePlayer_GetDrawingTechInfo(id));
    }

    // Checks, costs and times
    static bool IsCanResearchDrawing(int id, bool byRuby, int& result) {
        return core_api::GamePlayer_IsCanResearchDrawing(id, byRuby, &result);
    }
    static bool IsCanResearchDrawingByBuild(int id, OnRespNotifyCallBack_Array callback) {
        return core_api::GamePlayer_IsCanResearchDrawingByBuild(id, callback);
    }
    static bool IsCanResearchDrawingByTech(int id, OnRespNotifyCallBack_Array callback) {
        return core_api::GamePlayer_IsCanResearchDrawingByTech(id, callback);
    }
    static bool IsCanResearchDrawingByDrawing(int id, OnRespNotifyCallBack_Array callback) {
        return core_api::GamePlayer_IsCanResearchDrawingByDrawing(id, callback);
    }
    /// These two fill the first `out_size` entries and leave the rest.
    static bool GetDrawingRes(int id, int& out_size, std::span<int> types, std::span<int> values);
    static bool GetUpQualityRes(int id, int& out_size, std::span<int> types, std::span<int> values);
    static int GetDrawingTechResearchTime(int id) { return core_api::GamePlayer_GetDrawingTechResearchTime(id); }
    static int GetDrawingTechUpQualityTime(int id) { return core_api::GamePlayer_GetDrawingTechUpQualityTime(id); }
    static int GetDrawingTechResearchSpeedDoneCost(int id) {
        return core_api::GamePlayer_GetDrawingTechResearchSpeedDoneCost(id);
    }
    static int GetDrawingTechUpQualitySpeedDoneCost(int id) {
        return core_api::GamePlayer_GetDrawingTechUpQualitySpeedDoneCost(id);
    }
    static bool IsQualityTop(int id) { return core_api::GamePlayer_IsQualityTop(id); }

    // Requests
    /// These two start the command wait, and send nothing while one is running.
    [[nodiscard]] static bool DrawingTechResearch(int id, bool byRuby);
    [[nodiscard]] static bool DrawingTechUpQuality(int id, bool byRuby);
    [[nodiscard]] static bool CanelDrawingTechResearch(int id);
    [[nodiscard]] static bool CanelDrawingTechUpQuality(int id);

private:
    static void Resp_DrawingTechResearch(int result);
};
