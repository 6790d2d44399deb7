#pragma once

#include <vector>

#include "platform/scene/Component.h"

class HunterUIBattleInfo;
class HunterUIEventInfo;
class HunterUIMapInfo;
class HunterUIPlayerInfo;
class HunterUIPosSearchWindow;
namespace engine {
class Camera;
}
namespace ui {
class Panel;
}

/// The HUD of the hunting ground (scene 1096), over the galaxy map in place of the main HUD: the player's panel, the
/// match's board, the event buttons, the zone's countdown, the position search and the map objects' pop-up.
///
/// Each panel shows more or fewer parts by zoom level. A missing part leaves its field empty and what needs it undone.
class HunterUIMgr : public engine::Component {
public:
    /// The HUD set up last; empty once its scene is gone.
    static inline Ref<HunterUIMgr> Instance;

    void SetUp();
    void ShowHunterUI(bool show);
    /// Levels 1 to 4; others change nothing.
    void ShowZoomLevel(int level);
    /// The pop-up of the map objects.
    Ref<Node> GetPopupUI() const { return m_PopupUIObj; }
    /// What the map's name plates keep clear of: the panels round the edges, the objects' pop-up and the search.
    std::vector<Ref<Node>> InterfaceParts() const;

    Ref<HunterUIPlayerInfo> PlayerInfo() const { return m_PlayerInfo; }
    Ref<HunterUIEventInfo> EventInfo() const { return m_EventInfo; }
    Ref<HunterUIPosSearchWindow> PosSearchWindow() const { return m_PosSearchWindow; }

private:
    void PreInit();
    void InitPosSearchWindow();
    void InitHunterUI();
    void TakeBackKey();

    Ref<ui::Panel> m_UIRootPanel;
    Ref<Node> m_UICameraObj;
    Ref<engine::Camera> m_UICamera;
    Ref<HunterUIPlayerInfo> m_PlayerInfo;
    Ref<HunterUIBattleInfo> m_BattleInfo;
    Ref<HunterUIEventInfo> m_EventInfo;
    Ref<HunterUIMapInfo> m_MapInfo;
    Ref<Node> m_PosSearchWindowObj;
    Ref<HunterUIPosSearchWindow> m_PosSearchWindow;
    Ref<Node> m_PopupUIObj;
    bool m_TakesBackKey = false;
};
