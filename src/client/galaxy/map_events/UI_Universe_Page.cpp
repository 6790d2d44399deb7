/*
 * Runs the browser of worlds and maps. Init finds the scene's parts, builds the rows from the
 * galaxy facade's tables and then sends two requests, whose replies fill the state panel's data
 * and the list of open maps. A tap on a world folds the other worlds, starts the camera and
 * selects the world's first map; a tap on a map selects it and opens its area page. The handlers
 * share current_world_index, which is a place in row_list, and current_map_id, which is a map's
 * id; Enter acts on both.
 */
#include "client/galaxy/map_events/UI_Universe_Page.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPlugin.h"
#include "client/core_bridge/facades/galaxy/SysPluginGalaxy.h"
#include "client/core_bridge/facades/galaxy/SysPluginMap.h"
#include "client/galaxy/GalaxyMain.h"
#include "client/galaxy/map_events/UI_UniverseManager.h"
#include "client/galaxy/map_events/universe/UI_Area_Page.h"
#include "client/galaxy/map_events/universe/UI_Universe_ServerInfo.h"
#include "client/galaxy/map_events/universe/UniverseRows.h"
#include "client/galaxy/map_events/universe/Universe_Manager.h"
#include "client/home/MyHome.h"
#include "client/hud/MainUIMgr.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/flow/Scenes.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/buttons/SingleLineButton.h"
#include "client/ui/widgets/lists/SimpleScrollView.h"
#include "platform/assets/Resources.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/effects/Skybox.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Picture.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/tweeners/Tweener.h"

REGISTER_COMPONENT(UI_Universe_Page, {"SetUntweening", &UI_Universe_Page::SetUntweening},
                   {"SetTweenToSelfMap", &UI_Universe_Page::SetTweenToSelfMap},
                   {"EnableFocus", &UI_Universe_Page::EnableFocus},
                   {"ServerInfoFadeIn", &UI_Universe_Page::ServerInfoFadeIn},
                   {"FocusReTween", &UI_Universe_Page::FocusReTween}, {"TweenCamEnd", &UI_Universe_Page::TweenCamEnd},
                   {"ServerInfoFadeOut", &UI_Universe_Page::ServerInfoFadeOut});

namespace {

constexpr TextId kTitle{202010001};
constexpr TextId kEnter{100004003};
constexpr TextId kNoneOpen{202010040};
constexpr std::string_view kSky = "Universe/Materials/universe_sky";

}  // namespace

void UI_Universe_Page::Init(bool enableBackBtn) {
    Instance = Ref<UI_Universe_Page>(this);
    m_SelfMapID = 1;
    m_SelfWoldID = kSelfWorldID;
    tweening = false;
    // Only the scene's root nodes are looked at, and the last one with the component is taken.
    // Without it the page still works, just with no camera flight.
    if (!uni_mgr && GetNode()->GetScene()) {
        for (const Ref<Node>& root : GetNode()->GetScene()->Roots()) {
            if (const Ref<Universe_Manager> universe = root->GetComponent<Universe_Manager>()) uni_mgr = universe;
        }
    }
    if (uni_mgr) {
        uni_mgr->Init();
        uni_mgr->ShowOn(Find<ui::Picture>("Background"));
    }
    FindOnce(top, GetNode(), "Top04");
    if (FindOnce(Btn_Enter, GetNode(), "Btn_Enter/SingleLineButton"), Btn_Enter) {
        Btn_Enter->SetUp();
        Btn_Enter->SetMode(ButtonEnum::TEXT);
        Btn_Enter->SetStatus(ButtonEnum::BLACK);
        Btn_Enter->SetCenterText(Format::GetTextData(kEnter));
        if (const Ref<ui::Button> button = Btn_Enter->GetComponent<ui::Button>()) {
            button->onClick.Set({this, &UI_Universe_Page::EnterClick});
        }
    }
    FindOnce(ServerInfo_tween, GetNode(), "Server_Info");
    FindOnce(ServerInfo, GetNode(), "Server_Info");
    if (FindOnce(scroll, GetNode(), "ListUI/SimpleScrollView"), scroll) {
        scroll->SetUp();
        scroll->SetSoftness(0, 0);
    }
    FindOnce(focus, GetNode(), "Focus");
    FindOnce(Server_row, GetNode(), "ListUI/SimpleScrollView/Prefabs/Server_row");
    FindOnce(Map_row, GetNode(), "ListUI/SimpleScrollView/Prefabs/Map_row");
    FindOnce(m_AreaPage, GetNode(), "AreaPage");

    map_list.clear();
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        const Ref<SysPluginGalaxy> galaxy = SysPlugin::instance->Galaxy;
        // Ids start at 1, and an id without a record is left out, so a place in map_list need not
        // be the id less one: if 2 is missing, id 3 stands at place 1.
        for (int id = 1; id <= galaxy->GetMapSettingDataCount(); ++id) {
            if (const Maybe<MapSettingData> map = galaxy->GetMapSettingData(id)) map_list.push_back(*map);
        }
    }
    // Has to come before InitUI, where AddWorld compares m_SelfMapID with each map to mark the
    // player's own. With no record of the player's map, m_SelfMapID stays 1.
    if (const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo()) current_map_id = m_SelfMapID = own->map_id;
    InitUI();
    if (ServerInfo) {
        ServerInfo->Init();
        // Starts the panel with an empty record; the real one is set when ProcessUniverseMapInfo
        // receives the reply.
        ServerInfo->SetServerInfo(Maybe<UniverseMapInfo>{});
    }
    current_world_index = 0;
    if (uni_mgr) {
        uni_mgr->AimAt(focus);
        uni_mgr->FirstInit();
    } else {
        ServerInfoFadeIn();
    }
    if (top) {
        top->RegisterOnClose({this, &UI_Universe_Page::LeaveUniverse});
        top->RegisterOnBack({this, &UI_Universe_Page::BackClick});
        top->SetUp(false);
        top->SetTitleText(Format::GetTextData(kTitle));
        top->SetBackButtonEnable(enableBackBtn);
    }
    engine::Skybox::Set(universe_skybox ? universe_skybox : engine::LoadBuiltIn<engine::Material>(kSky));
    SetHomeObjects(false);
    // The two requests serve different readers: this one fills info_list for the state panel, the
    // next fills the manager's list, by which OpenAreaUI tells whether a map is open.
    GalaxyMain::LoadUniverseMapInfo({this, &UI_Universe_Page::ProcessUniverseMapInfo});
    UI_UniverseManager::Instance().QueryData();
}

void UI_Universe_Page::OnDestroyed() {
    // SelectMapRow is static and outlives the page. It is cleared only if it belongs to this
    // scene, so a selection made in another scene is left alone.
    if (Map_Row::SelectMapRow && Map_Row::SelectMapRow->GetNode()->GetScene() == GetNode()->GetScene()) {
        Map_Row::SelectMapRow = nullptr;
    }
}

void UI_Universe_Page::InitUI() {
    if (m_AreaPage) {
        m_AreaPage->SetUp();
        m_AreaPage->SetActive(false);
    }
    row_list.clear();
    // Without the list or a row template row_list stays empty, and the handlers that index it
    // check its size first.
    if (!scroll || !Server_row || !Map_row) return;
    for (int i = 0; i < row_count; ++i) {
        const Ref<Node> copy = Server_row->Clone(scroll->GetNode());
        PlaceUnder(copy, nullptr);
        const Ref<Server_Row> row = copy->GetOrAddComponent<Server_Row>();
        row_list.push_back(row);
        scroll->AddItem(copy);
        row->Init();
        row->SetServerClick({this, &UI_Universe_Page::WorldClick}, i);
        copy->SetActive(true);
        const int worlds =
            SysPlugin::instance && SysPlugin::instance->Galaxy ? SysPlugin::instance->Galaxy->GetWorldCounts() : 0;
        // A row is made for each place up to row_count, used or not, so that a place in row_list
        // equals the world's index. With 8 rows and 3 worlds, rows 0 to 2 are filled and rows 3 to
        // 7 are hidden.
        if (i < worlds)
            AddWorld(row, i);
        else
            copy->SetActive(false);
    }
    scroll->ScrollViewReposition();
}

// Needs the galaxy facade to be present; InitUI ensures this by counting 0 worlds without it.
void UI_Universe_Page::AddWorld(const Ref<Server_Row>& row, int index) {
    const Ref<SysPluginGalaxy> galaxy = SysPlugin::instance->Galaxy;
    const MapBase world = galaxy->GetWorldInfo(index);
    row->InitUIByMapSettingData(world.ID, Format::GetTextData(TextId{world.NameID}), galaxy->GetWorldMapName(world.ID));
    for (const MapBase& map : galaxy->GetWorldMapList(world.ID)) {
        // A map the core has no details of gets no row. A world can therefore end up with no map
        // rows, which EnterClick and WorldClick both test for.
        if (!SysPluginMap::GetMapDetail(static_cast<int16_t>(map.ID))) continue;
        const Ref<Node> copy = Map_row->Clone(scroll->GetNode());
        PlaceUnder(copy, nullptr);
        const Ref<Map_Row> mapRow = copy->GetOrAddComponent<Map_Row>();
        copy->SetActive(true);
        mapRow->Init();
        mapRow->SetClickCallback({this, &UI_Universe_Page::MapClick});
        mapRow->InitUIByMapSettingData(map.DataID, map.ID, world.ID, Format::GetTextData(TextId{map.NameID}));
        // The copy is active while it is initialised and filled, then hidden until its world is
        // unfolded.
        copy->SetActive(false);
        if (map.ID == m_SelfMapID && world.ID == m_SelfWoldID) {
            mapRow->SetLocated();
            mapRow->Select(true);
        }
        row->AddMapRow(mapRow);
        // Map rows join the scroll list straight after their world's row and before the next
        // world's, the order that ScrollToThere counts in.
        scroll->AddItem(copy);
    }
    if (world.ID == m_SelfWoldID) row->SetLocated();
    row->Select(world.ID == m_SelfWoldID);
}

void UI_Universe_Page::LeaveUniverse() {
    SetHomeObjects(true);
    if (FlowMgr::instance) FlowMgr::instance->CloseAllUI(true);
}

// The callbacks are members of this page, so they run before its scene is unloaded.
void UI_Universe_Page::BackClick() {
    if (OpenCam) OpenCam();
    if (m_BackBtnCallback) m_BackBtnCallback();
    SetHomeObjects(true);
    if (FlowMgr::instance) FlowMgr::instance->UnLoadScene(Scene::Universe);
}

void UI_Universe_Page::EnterClick() {
    SoundMgr::SoundPlay(SoundMgr::ConfirmBtnClick);
    // A world with no open map has none to enter: its place in the lists is another world's map.
    const auto index = static_cast<size_t>(current_world_index);
    // This return leaves the page open, whereas the path below closes it even if the map has no
    // record.
    if (index < row_list.size() && row_list.at(index) && row_list.at(index)->GetMapRowListCount() == 0)
        return Msg::Show(kNoneOpen);
    // Go shows the middle of the galaxy picked in the list, also from a page over the base, as View shows a rim, and
    // the galaxy the base is in at the base; the lists read at the world's place would show the first world's galaxy
    // whichever of its galaxies was picked.
    const auto map =
        std::ranges::find_if(map_list, [this](const MapSettingData& row) { return row.m_ID == current_map_id; });
    if (map != map_list.end()) {
        // Integer halves give the middle: a map of 1001 by 800 gives 500 and 400. The base's own
        // position replaces them when the chosen map is the one it is in.
        int x = map->m_MapSizeX / 2, y = map->m_MapSizeY / 2;
        const Maybe<UserMapInfo> own = SysPluginGalaxy::GetUserMapInfo();
        if (own && own->map_id == current_map_id) x = own->map_x, y = own->map_y;
        // If the galaxy map is running its view is moved; otherwise the main screen enters the
        // galaxy.
        if (GalaxyMain::instance) {
            GalaxyMain::instance->ChangeView(UserMapInfo{current_map_id, x, y}, true);
        } else if (MainUIMgr::instance) {
            MainUIMgr::instance->EnterGalaxy(current_map_id, x, y, true);
        }
    }
    LeaveUniverse();
}

void UI_Universe_Page::WorldClick(int index) {
    // Also keeps out a place beyond the rows, which SetTweenToSelfMap can pass since it counts
    // maps.
    if (tweening || index < 0 || index >= static_cast<int>(row_list.size())) return;
    const Ref<Server_Row> row = row_list.at(static_cast<size_t>(index));
    // A tap on the current world only folds or unfolds it; the selected map and the camera stay as
    // they are.
    if (index == current_world_index) {
        row->ToggleMapRow();
    } else {
        // Folding whatever is open first leaves the tapped world as the one unfolded, and ensures
        // that the toggle below opens it.
        for (const Ref<Server_Row>& other : row_list) {
            if (other && other->IsShowMapRow()) other->Select(false);
        }
        row->ToggleMapRow();
        last_index = current_world_index;
        current_world_index = index;
        // World taps wait until the camera has arrived at the new world.
        if (uni_mgr) {
            // Set before the flight starts: if the flight ended within the call, setting it
            // afterwards would undo SetUntweening and block later taps.
            tweening = true;
            uni_mgr->TweenCamToDummyByIndex(index);
        }
        ServerInfoFadeIn();
        // Go stays, to say why it leads nowhere, but looks as dim as the arm it would enter.
        if (Btn_Enter) Btn_Enter->SetStatus(row->GetMapRowListCount() > 0 ? ButtonEnum::BLACK : ButtonEnum::GRAY);
        // Moving to another world selects its first map, so that Enter and the panel no longer
        // refer to the former world's map.
        if (row->GetMapRowListCount() > 0) {
            SelectMap(row->GetMapRow(0));
        } else {
            // Its maps are listed once they open; until then the panel names none of another arm's.
            if (ServerInfo && SysPlugin::instance && SysPlugin::instance->Galaxy) {
                const MapBase world = SysPlugin::instance->Galaxy->GetWorldInfo(index);
                ServerInfo->ShowNoMap(Format::GetTextData(TextId{world.NameID}));
            }
            Msg::Show(kNoneOpen);
        }
    }
    // Comes after the folding, because the scroll position depends on which rows are showing.
    ScrollToThere();
}

void UI_Universe_Page::OnFrame() {
    if (!scroll) return;
    // The count is used before it is raised: on a new page the first Space goes to place 0. Delete
    // sets it to 1, so the next Space goes to place 1, not to the top again.
    if (engine::Input::Pressed(engine::Key::Space)) scroll->ScrollToPosition(iii++);
    if (engine::Input::Pressed(engine::Key::Delete)) {
        iii = 1;
        scroll->ScrollToPosition(0);
    }
}

void UI_Universe_Page::SetTweenToSelfMap() {
    const auto own =
        std::ranges::find_if(map_list, [this](const MapSettingData& map) { return map.m_ID == m_SelfMapID; });
    if (own != map_list.end()) WorldClick(static_cast<int>(own - map_list.begin()));
}

void UI_Universe_Page::EnableFocus() {
    ShowIfPresent(focus, true);
}

void UI_Universe_Page::ServerInfoFadeIn() {
    if (ServerInfo_tween) ServerInfo_tween->Replay();
}

void UI_Universe_Page::FocusReTween() {
    if (!focus) return;
    for (const Ref<ui::Tweener>& tween : ui::Tweener::Group(focus, 0, true)) tween->Replay();
}

void UI_Universe_Page::ScrollToThere() {
    if (!scroll) return;
    scroll->TableReposition();
    scroll->ResetPosition();
    // The reset already shows the first world at the top.
    if (current_world_index < 1) return;
    int posIndex = 0;
    for (int i = 0; i < current_world_index && i < static_cast<int>(row_list.size()); ++i) {
        const Ref<Server_Row>& row = row_list.at(static_cast<size_t>(i));
        // Each world ahead counts as one place, plus its maps if they are showing. For index 2,
        // with world 0 folded and world 1 showing 4 maps, that is 1 + 5 = 6.
        posIndex += 1 + (row->IsShowMapRow() ? row->GetMapRowListCount() : 0);
    }
    engine::Log::Info("ScrollToPosition posIndex ={}", posIndex);
    scroll->ScrollToPosition(posIndex);
}

void UI_Universe_Page::SelectMap(Ref<Map_Row> row) {
    if (!row) return;
    // The former row is unmarked before the new one is marked. Choosing the same map again skips
    // this and just renews the mark and the panel.
    if (row->MapID() != current_map_id) {
        current_map_id = row->MapID();
        if (Map_Row::SelectMapRow) Map_Row::SelectMapRow->Select(false);
    }
    row->Select(true);
    SetServerInfo(0, current_map_id);
}

void UI_Universe_Page::MapClick(Ref<Map_Row> row) {
    // The selection comes first because OpenAreaUI reads the map's state through current_map_id,
    // while the row's data id only finds its server record.
    SelectMap(row);
    if (row) OpenAreaUI(row->MapDataID());
}

void UI_Universe_Page::OpenAreaUI(int mapDataID) {
    if (!m_AreaPage || !SysPlugin::instance || !SysPlugin::instance->Galaxy) return;
    const Ref<SysPluginGalaxy> galaxy = SysPlugin::instance->Galaxy;
    const Maybe<MapServerData> server = galaxy->GetMapServerData(mapDataID);
    if (!server) return;
    // Until the open-map list has arrived this is false, so an area page opened early shows its
    // map as not open.
    const bool open = UI_UniverseManager::Instance().CheckMapIDValid(static_cast<int16_t>(current_map_id));
    // Map id 12 gives "#12" followed by the map's name.
    m_AreaPage->SetServerName(
        Format::Fill("#{0} {1}", server->m_MapID, Format::GetTextData(TextId{server->m_MapNameID})));
    m_AreaPage->SetMapData(open, SysPluginMap::GetMapDetail(static_cast<int16_t>(current_map_id)));
    m_AreaPage->Show(server->m_WorldID, server->m_MapID);
    for (const MapBase& area : galaxy->GetMapAreaList(server->m_WorldID, server->m_MapID)) {
        m_AreaPage->AddAreaRow(area.ID, area.NameID);
    }
    // Laid out once, after the last area row has been added.
    m_AreaPage->RePositionAreaRow();
}

void UI_Universe_Page::SetServerInfo(int, int mapID) {
    const Maybe<UniverseMapInfo> info = GetUniverseMapInfo(mapID);
    // Before the reply has come there is no record and the panel keeps what it shows;
    // ProcessUniverseMapInfo calls this again for the map then selected.
    if (!info || !ServerInfo) return;
    ServerInfo->SetServerInfo(info);
    std::string name;
    if (SysPlugin::instance && SysPlugin::instance->Galaxy) {
        const MapBase node = SysPlugin::instance->Galaxy->GetMapInfo(current_world_index, mapID);
        // The name stays empty when the facade is absent or the map has no name id; the number is
        // shown either way.
        if (node.NameID != 0) name = Format::GetTextData(TextId{node.NameID});
    }
    ServerInfo->SetServerNumber(info->m_MapID, name);
}

void UI_Universe_Page::ProcessUniverseMapInfo(const std::vector<Maybe<UniverseMapInfo>>& infoDataArray) {
    // A reply replaces the earlier records entirely, and its empty entries are dropped.
    info_list.clear();
    for (const Maybe<UniverseMapInfo>& info : infoDataArray) {
        if (info) info_list.push_back(*info);
    }
    SetServerInfo(0, current_map_id);
}

// Returns a copy, which stays valid when a later reply refills info_list; empty means that the map
// has no record.
Maybe<UniverseMapInfo> UI_Universe_Page::GetUniverseMapInfo(int mapID) const {
    for (const UniverseMapInfo& info : info_list) {
        if (info.m_MapID == mapID) return info;
    }
    return {};
}

// Gives the row's place, which is also its world's index, or -1 for a row that is not in the list.
int UI_Universe_Page::GetIndexInRow(const Ref<Server_Row>& row) const {
    const auto found = std::ranges::find(row_list, row);
    return found == row_list.end() ? -1 : static_cast<int>(found - row_list.begin());
}

Ref<Node> UI_Universe_Page::ServerList() const {
    return Find("ListUI");
}

void UI_Universe_Page::ShowServerList(bool show) {
    ShowAt(GetNode(), "ListUI", show);
    ShowIfPresent(focus, show);
}

void UI_Universe_Page::SetHomeObjects(bool show) {
    // The home scene's station and backdrop stand behind the browser's own sky while it is open.
    if (MyHome::instance) MyHome::instance->ShowHomeCamera(show);
}
