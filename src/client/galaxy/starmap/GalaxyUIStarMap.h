#pragma once

#include <array>
#include <vector>

#include "client/core_bridge/records/MapSettingData.h"
#include "platform/scene/Component.h"

class SingleLineButton;
class UI_TitleController;
namespace ui {
class Label;
class Widget;
}  // namespace ui

/// The overview of one galaxy map (its own scene): the map's landmarks, the player's base and the camera's view
/// on a picture of the map. A tap on the picture or on a marker closes it and moves the galaxy camera there.
///
/// The scene gives it its parts; `textureArea` is the picture, whose centre is the map's centre.
class GalaxyUIStarMap : public engine::Component {
public:
    /// Fills it for the map in view, or the base's map, or map 1.
    void ShowPage();
    void ShowUI();
    void HideUI();
    void OnClickCoord(int mapX, int mapY);
    void GotoUniverse(bool enableBackBtn);
    void OnClickCloseView();

    /// The map point under a point of the picture, from its bottom left (0, 0) to its top right (1, 1).
    static Maybe<std::pair<int, int>> MapPointAt(float u, float v, const MapSettingData& setting);
    int ShownMapID() const { return currMapID; }

private:
    void OnCreated() override;
    void SetUp();
    void RebuildStellars();
    bool Place(Ref<Node> object, int x, int y);
    void Bind(Ref<Node> marker, const std::string& name, int x, int y);
    void PlacePlayer(const Maybe<UserMapInfo>& home);
    void PlaceView();
    void OnClickMap(Ref<Node> area);
    void OnClickResource();
    void OnClickUniverse();
    void RefreshResourceText();

    Ref<UI_TitleController> titleObj;
    Ref<Node> uiMain;
    Ref<Node> objArea;
    Ref<ui::Widget> textureArea;
    Ref<Node> objResource;
    std::vector<Ref<ui::Label>> listLabelResource;
    std::array<Ref<Node>, 3> origObjStellar{};
    Ref<Node> rootStellar;
    Ref<Node> objPlayer;
    Ref<Node> objView;
    Ref<SingleLineButton> resourcesBtn;
    bool bInit = false;
    int currMapID = -1;
    Maybe<MapSettingData> currMapsetting;
    bool m_bEnableBackBtn = false;

    FIELDS(titleObj, uiMain, objArea, textureArea, objResource, listLabelResource, origObjStellar, rootStellar,
           objPlayer, objView);
};
