#pragma once

#include <vector>

#include "client/core_bridge/records/MapSettingData.h"
#include "core_api/records/MapRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class Map_Row;
class Server_Row;
class SimpleScrollView;
class SingleLineButton;
class UI_Area_Page;
class UI_TitleController;
class UI_Universe_ServerInfo;
class Universe_Manager;
namespace engine {
class Material;
}
namespace ui {
class Tweener;
}

/// The browser of worlds and their maps (scene 1065): a list with one row per world and, folded under it, one row
/// per map; the state of the chosen map; its area page, from which the view jumps there or the base moves there.
///
/// Whoever loads the scene calls `RegisterOpenCam` and then `Init`. The back button unloads this scene only; the
/// close button and Enter close every page.
class UI_Universe_Page : public engine::Component {
public:
    /// The page that ran `Init` last; empty once its scene is gone.
    static inline Ref<UI_Universe_Page> Instance;

    /// Run by the back button before the scene goes.
    void RegisterOpenCam(Action<> callback) { OpenCam = std::move(callback); }
    void Init(bool enableBackBtn);
    void LeaveUniverse();
    void BackClick();
    void EnterClick();
    void WorldClick(int index);
    void MapClick(Ref<Map_Row> row);
    void SelectMap(Ref<Map_Row> row);
    void SetServerInfo(int worldID, int mapID);
    void ProcessUniverseMapInfo(const std::vector<Maybe<UniverseMapInfo>>& infoDataArray);
    Maybe<UniverseMapInfo> GetUniverseMapInfo(int mapID) const;
    int GetIndexInRow(const Ref<Server_Row>& row) const;
    /// Ends a world change; until then world taps are ignored. The camera's flight calls it when it arrives.
    void SetUntweening() { tweening = false; }
    bool IsTweening() const { return tweening; }
    /// Taps the world whose place in the list is the own map's place among the maps.
    void SetTweenToSelfMap();
    void EnableFocus();
    void ServerInfoFadeIn();
    void FocusReTween();
    void TweenCamEnd() {}
    void ServerInfoFadeOut() {}
    int LastWorldIndex() const { return last_index; }
    Ref<Universe_Manager> Universe3D() const { return uni_mgr; }
    static void SetHomeObjects(bool show);

    /// Run by the back button after `OpenCam`; the settings page sets it to show itself again.
    Action<> m_BackBtnCallback;

    int CurrentWorldIndex() const { return current_world_index; }
    int CurrentMapID() const { return current_map_id; }
    Ref<UI_Area_Page> AreaPage() const { return m_AreaPage; }
    Ref<Node> ServerList() const;
    Ref<Node> Focus() const { return focus; }
    /// Shows or hides the list and the focus marker, which the move's confirm page covers.
    void ShowServerList(bool show);

    static constexpr int kSelfWorldID = 1001;

private:
    void InitUI();
    void AddWorld(const Ref<Server_Row>& row, int index);
    void ScrollToThere();
    void OpenAreaUI(int mapDataID);
    void OnDestroyed() override;
    /// Testers' keys: Space scrolls the list one place on, Delete back to the top.
    void OnFrame() override;

    Ref<SimpleScrollView> scroll;
    std::vector<MapSettingData> map_list;
    int m_SelfMapID = 1;
    int m_SelfWoldID = kSelfWorldID;
    Ref<SingleLineButton> Btn_Enter;
    Ref<ui::Tweener> ServerInfo_tween;
    Ref<Node> Server_row, Map_row;
    Ref<UI_Area_Page> m_AreaPage;
    int row_count = 8;
    bool tweening = false;
    Ref<Node> focus;
    Ref<UI_Universe_ServerInfo> ServerInfo;
    int current_world_index = 0;
    int current_map_id = 1;
    int last_index = 0;
    Ref<UI_TitleController> top;
    std::vector<Ref<Server_Row>> row_list;
    Action<> OpenCam;
    std::vector<UniverseMapInfo> info_list;
    Ref<Universe_Manager> uni_mgr;
    int iii = 0;
    /// The sky that the page puts in place when it opens.
    Ref<engine::Material> universe_skybox;
    FIELDS(row_count, universe_skybox);
};
