/*
 * Carries the core's galaxy notices to the listeners that the facade holds. `OnStarted` registers
 * static functions with the core, and these find the facade through the hub and raise its events;
 * a conquest shows a message instead, and summoned objects go to the flow manager. Queries for a
 * single object work apart from the events: a callback waits under its cell's key until the answer
 * for that cell takes it out.
 */
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"

#include "client/core_bridge/CoreCalls.h"
#include "client/core_bridge/Debuger.h"
#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/core_bridge/facades/player/SysPluginTutorialFlow.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/text/Format.h"
#include "core_api/Galaxy.h"
#include "platform/base/Format.h"

REGISTER_FACADE(SysPluginGalaxy, Galaxy);

namespace {

constexpr TextId kConquestReward{211022999};

// Cell (120, 45) gives "120/45". The map is left out because the answer brings only x and y, and
// the slash keeps (1, 23) and (12, 3) apart.
std::string QueryKey(int x, int y) {
    return fmt::format("{}/{}", x, y);
}

void OnSummoned(int size, const int* values) {
    // The vector owns its entries and outlives the call below, which gets the length of this list
    // and not the raw `size`.
    const std::vector<int64_t> summoned = CopyList<int64_t>(size, values);
    FlowMgr::OnRespSummonObj(CountOf(summoned), summoned.data());
}

}  // namespace

void SysPluginGalaxy::OnStarted() {
    // With a core problem nothing is registered, so the listeners simply stay silent.
    if (!SysPlugin::instance->HasCoreProblem()) SetNotify();
}

void SysPluginGalaxy::SetNotify() {
    core_api::GamePlayer_RespQueryObjInfoEnd(CoreCallback<&OnRespQueryObjInfoEnd>);
    core_api::GamePlayer_RespMoveMapPlayer(CoreCallback<&OnNotifyMoveMapPlayer>);
    core_api::GamePlayer_RespNotifyPlayerMove(CoreCallback<&OnNotifyPlayerMove>);
    core_api::GamePlayer_RespUpdateSetBaseLv(CoreCallback<&OnNotifyUpdatePlayer>);
    core_api::GamePlayer_RespUpdateMapObjInfo(CoreCallback<&OnNotifyUpdateMapObjInfo>);
    core_api::GamePlayer_RespNotifyGuildChange(CoreCallback<&OnNotifyGuildChange>);
    core_api::GamePlayer_RespSetMapInfo(CoreCallback<&OnRespSetMapInfo>);
    core_api::GamePlayer_RespNotifyPlayerBaseWarInfo(CoreCallback<&OnRespQueryPlayerWarInfo>);
    core_api::GamePlayer_RespNotifyHuntingPointWarInfo(CoreCallback<&OnRespQueryHuntingPointWarInfo>);
    core_api::GamePlayer_RespUniverseMapInfo(CoreCallback<&OnRespUniverseMapInfo>);
    core_api::GamePlayer_RegistConquerNotify(CoreCallback<&OnRespConquerNotify>);
}

void SysPluginGalaxy::RegistSummonObjCallBack() {
    core_api::GamePlayer_RegistSummonObjCallBack(CoreCallback<&OnSummoned>);
}

SysPluginGalaxy::FeatureHooks& SysPluginGalaxy::Hooks() {
    static FeatureHooks hooks;
    return hooks;
}

bool SysPluginGalaxy::IsInStartTutorial() {
    return SysPluginTutorialFlow::Hooks().inOpeningTutorial();
}

void SysPluginGalaxy::OnRespQueryObjInfoEnd(int mapID, int mapX, int mapY) {
    // During the opening tutorial the notice goes to the hook alone, and the listeners do not hear
    // of the query's end.
    if (IsInStartTutorial()) {
        Hooks().tutorialCellsQueried();
        return;
    }
    Debuger::Log(fmt::format("================ OnRespQueryObjInfoEnd {},{}", mapX, mapY));
    SysPlugin::instance->Galaxy->listCB_QueryObjInfoEnd(mapID, mapX, mapY);
}

void SysPluginGalaxy::OnNotifyUpdateMapObjInfo(int type, int x, int y) {
    // Only this notice and the query's end check for the tutorial; moves, guild changes and the
    // rest still reach their listeners.
    if (IsInStartTutorial()) return;
    Debuger::Log(fmt::format("================ OnNotifyUpdateMapObjInfo {},{}", x, y));
    SysPlugin::instance->Galaxy->listCB_UpdateMapObjInfo(type, x, y);
}

void SysPluginGalaxy::OnNotifyMoveMapPlayer(int map_id, int map_x, int map_y) {
    SysPlugin::instance->Galaxy->listCB_MoveMapPlayer(map_id, map_x, map_y);
}

void SysPluginGalaxy::OnNotifyPlayerMove(int64_t playerID, int mapx, int mapy) {
    SysPlugin::instance->Galaxy->listCB_PlayerMove(playerID, mapx, mapy);
}

void SysPluginGalaxy::OnNotifyUpdatePlayer(int64_t playerID) {
    SysPlugin::instance->Galaxy->listCB_UpdateSetBaseLv(playerID);
}

void SysPluginGalaxy::OnNotifyGuildChange(int64_t playerID) {
    SysPlugin::instance->Galaxy->listCB_NotifyGuildChange(playerID);
}

void SysPluginGalaxy::OnRespSetMapInfo(int map_id, int map_x, int map_y) {
    SysPlugin::instance->Galaxy->listCB_SetMapInfo(map_id, map_x, map_y);
}

void SysPluginGalaxy::OnRespQueryPlayerWarInfo(int64_t playerID, std::span<const int> values) {
    SysPlugin::instance->Galaxy->listCB_PlayerWarInfo(playerID, values);
}

void SysPluginGalaxy::OnRespQueryHuntingPointWarInfo(int mapID, int mapX, int mapY, std::span<const int> values) {
    SysPlugin::instance->Galaxy->listCB_HuntingPointWarInfo(mapID, mapX, mapY, values);
}

void SysPluginGalaxy::OnRespUniverseMapInfo(int size) {
    SysPlugin::instance->Galaxy->listCB_UniverseMapInfo(size);
}

void SysPluginGalaxy::OnRespConquerNotify(std::span<const int> values) {
    // Two values are needed, item and amount. {5001, 3} looks up the name of item 5001 and fills
    // the text with 3 first and the name second; anything shorter shows no message.
    if (values.size() < 2) return;
    const std::string itemName = SysPlugin::Sys_GetTextData(SysPluginData::GetItemData(values[0])->m_NameID);
    Msg::Show(Format::Fill(SysPlugin::Sys_GetTextData(kConquestReward), values[1], itemName));
}

void SysPluginGalaxy::QuerySingleObjInfo(int64_t ID, Action<const Maybe<MapObjectData>&> callback) {
    const UserMapInfo cell = GetStaticMapObjPos(ID);
    QuerySingleObjInfo(cell.map_id, cell.map_x, cell.map_y, CoreCallback<&OnRespQuerySingleObjInfo>);
    m_TempCallbackDict[QueryKey(cell.map_x, cell.map_y)] = std::move(callback);
}

Action<const Maybe<MapObjectData>&> SysPluginGalaxy::GetTempMapObjDataCallback(const std::string& key) const {
    // `find` adds no empty entry for an unknown key, as `[]` would, and so works in a const
    // method. The caller gets a null action then.
    const auto found = m_TempCallbackDict.find(key);
    return found == m_TempCallbackDict.end() ? nullptr : found->second;
}

void SysPluginGalaxy::OnRespQuerySingleObjInfo(int mapX, int mapY) {
    // Taking the entry out before calling it lets the callback query the same cell again without
    // its new entry being erased afterwards. The node keeps the callback alive meanwhile, and an
    // answer nobody waits for does nothing.
    auto pending = SysPlugin::instance->Galaxy->m_TempCallbackDict.extract(QueryKey(mapX, mapY));
    if (pending) pending.mapped().CallOnce(GetMapObjectData(mapX, mapY));
}
