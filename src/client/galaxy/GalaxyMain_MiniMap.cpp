// The mini-map's markers, the debug grid, the universe list and the overlap check of placement.
#include "client/content/tables/DataTableManager.h"
#include "client/core_bridge/PlayerData.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/SysPluginPlayer.h"
#include "client/core_bridge/facades/SysPluginGalaxy.h"
#include "client/core_bridge/facades/SysPluginGuild.h"
#include "client/core_bridge/facades/SysPluginHunter.h"
#include "client/fleet/troops/UITroopInfoMain.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/guild/GuildManager.h"
#include "client/hud/MainUIMgr.h"
#include "platform/base/Log.h"
#include "platform/render/VectorLine.h"

namespace {

constexpr int kGridMap = 1;
constexpr int kGridEnd = 12000;
constexpr int kGridStep = 10;
constexpr int kGridLines = kGridEnd / kGridStep + 1;
constexpr float kStarCirclePointScale = 10;
constexpr uint16_t kMemberAway = 1;

}  // namespace

void GalaxyMain::RefreshMiniMap() {
    RefreshMiniMap(GetZoomData(m_CurrZoomLevel).m_ShowMiniMap);
}

void GalaxyMain::RefreshMiniMap(bool isShow) {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    hud->SetMiniMapEnable(isShow);
    if (isShow) {
        SetMiniMap();
        hud->SceneMainUISet(MainUIMgr::kMiniMapFlow);
    } else if (UITroopInfoMain::instance && !UITroopInfoMain::instance->GetIsShowTroopInfo()) {
        hud->SceneMainUISet(MainUIMgr::kGalaxyFlow);
    }
}

void GalaxyMain::SetMiniMap() {
    const Ref<MainUIMgr> hud = MainUIMgr::instance;
    if (!hud) return;
    hud->CleanMiniMap();

    const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
    const int viewMap = currViewPos ? currViewPos->map_id : 0;
    if (!own || own->map_id != viewMap) {
        const int hunterMap = SysPluginHunter::GetPlayerHunterMapId();
        if (hunterMap == 0 || hunterMap != viewMap) return;
    }

    const int64_t self = PlayerData::id();
    if (const Maybe<MapPlayerData> base = SysPluginPlayer::GetMapPlayerDataByID(self)) {
        m_CacheMapData = base;
    }
    if (m_CacheMapData)
        hud->MiniMapAddPlayer({static_cast<float>(m_CacheMapData->map_x), static_cast<float>(m_CacheMapData->map_y)});

    if (SysPluginGuild::GetIsGuildMember(self)) {
        const int count = SysPluginGuild::GetGuildMemberCount();
        for (int i = 0; i < count; ++i) {
            const Maybe<GuildMemberInfo> member = SysPluginGuild::GetGuildMemberDataByIndex(i);
            if (!member || member->player_id == self || member->Status == kMemberAway) continue;
            const Vec2 cell{static_cast<float>(member->map_x), static_cast<float>(member->map_y)};
            if (GuildManager::IsJobLeader(member->job)) {
                hud->MiniMapAddLeader(cell);
            } else {
                hud->MiniMapAddMember(cell);
            }
        }
    }
    if (MiniMapShowStarCicle) {
        for (const auto& [id, point] : DataTableManager::Instance().StarCicleGroup01) {
            hud->MiniMapAddStarCicle(point * kStarCirclePointScale);
        }
    }
    if (MiniMapShowGuildBookMark) {
        const int count = SysPluginGuild::GetGuildbookmarkCount();
        for (int i = 0; i < count; ++i) {
            if (const Maybe<BookMarkInfo> mark = SysPluginGuild::GetGuildBookMarkInfo(i)) {
                hud->MiniMapAddGuildBookMark({static_cast<float>(mark->map_x), static_cast<float>(mark->map_y)});
            }
        }
    }
}

void GalaxyMain::DrawGridLine() {
    if (!m_GridLine) {
        const Ref<Node> node = Node::Create("Grid", GetNode());
        m_GridLine = node->AddComponent<engine::VectorLine>();
        m_GridLine->width = 1;
    }
    std::vector<Vec3>& points = m_GridLine->points;
    points.assign(static_cast<size_t>(kGridLines) * 4, Vec3{});
    const Vec3 shift{hexWidth / 2, 0, hexHeight / 2};
    for (int i = 0; i < kGridLines; ++i) {
        const float a = static_cast<float>(i * kGridStep);
        const auto index = static_cast<size_t>(i) * 2;
        points[index] = CoordToPos(kGridMap, a, 0) + shift;
        points[index + 1] = CoordToPos(kGridMap, a, kGridEnd) + shift;
        points[index + kGridLines * 2] = CoordToPos(kGridMap, 0, a) + shift;
        points[index + 1 + kGridLines * 2] = CoordToPos(kGridMap, kGridEnd, a) + shift;
    }
}

void GalaxyMain::ClearGridLine() {
    if (m_GridLine) m_GridLine->GetNode()->Destroy();
    m_GridLine = nullptr;
}

void GalaxyMain::LoadUniverseMapInfo(Action<const std::vector<Maybe<UniverseMapInfo>>&> callback) {
    if (callback) s_UniverseMapInfoCallbacks.push_back(std::move(callback));
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        const Action<int> listener(&GalaxyMain::OnUniverseMapInfo);
        SysPlugin::instance->Galaxy->RemoveUniverseMapInfo(listener);
        SysPlugin::instance->Galaxy->UniverseMapInfoCallback(listener);
    }
    SysPluginGalaxy::GetUniverseMapInfo();
}

void GalaxyMain::OnUniverseMapInfo(int count) {
    const Maybe<std::vector<Maybe<UniverseMapInfo>>> list = GetUniverseMapInfoList(count);
    const std::vector<Maybe<UniverseMapInfo>> maps = list ? *list : std::vector<Maybe<UniverseMapInfo>>{};
    for (const auto& callback : std::exchange(s_UniverseMapInfoCallbacks, {})) callback(maps);
}

Maybe<std::vector<Maybe<UniverseMapInfo>>> GalaxyMain::GetUniverseMapInfoList(int size) {
    if (size <= 0) return {};
    std::vector<Maybe<UniverseMapInfo>> maps;
    maps.reserve(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) maps.push_back(SysPluginGalaxy::GetUniverseMapInfoByIndex(i));
    engine::Log::Info("GetUniverseMapInfoList : count = {}", maps.size());
    return maps;
}
