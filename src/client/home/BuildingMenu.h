#pragma once

#include <string_view>
#include <vector>

#include "client/home/menu/MenuFiles.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"
#include "platform/ui/layout/Table.h"

class BuildingData;
class MenuBtnInfo;
class PopSpeedup;
namespace engine {
class Animator;
class TextAsset;
}  // namespace engine
namespace ui {
class Label;
class Table;
}  // namespace ui

/// The title and the ring of actions over the tapped building. It is part of the HUD; the home scene drives it.
class BuildingMenu : public engine::Component {
public:
    static constexpr std::string_view MENU_BTN_INFO_PREFAB_PATH = "UI/Common/MenuBtnInfo";

    /// Empty until a home scene has set it up.
    static inline Ref<BuildingMenu> instance;

    /// Throws ParseError when one of the two menu files is malformed.
    void SetUp();
    void SetAnchor(Ref<Node> anchorObj);
    void SetSelectBuildingData(Ref<BuildingData> buildingData) { m_SelectBuildingData = buildingData; }
    /// `buildingUpgradePos` are the positions that the build queues work on.
    void ShowMenu(int buildDataId, int selectBuildPos, const std::vector<int>& buildingUpgradePos, bool isFirstShield);
    void CloseMenu();
    bool IsShowMenu() const { return m_IsShowMenu; }
    /// The building position whose menu is on the screen, or 0 while none is. The opening tutorial opens menus that
    /// do not count as shown for `IsShowMenu`.
    int ShownPosition() const { return IsActiveInHierarchy() ? m_SelectBuildPos : 0; }

    /// A button of the layout for `aMenuInfoID` buttons, counted from 1.
    Ref<Node> GetTutorialStep_Btn(int aMenuInfoID, int aBtnID) const;
    /// Whether the opening tutorial asks for a building's menu at this step.
    static bool IsTutorialMenuStep(int step) { return step == 18 || step == 22 || step == 35 || step == 55; }

    void GoToBuilding_SpeedUpUI(int aArea, int aSlot);
    void OnClickOpenFixShipSpeedUpUI();

private:
    void OnFrame() override;
    void ShowButtons(bool hasJob);
    /// True when a reward is due, so that the menu offers the daily reward window.
    static bool TapDailyReward();
    void CentreCamera() const;
    void OnClosed();

    // The buttons (BuildingMenu_Actions.cpp)
    /// By the name that the style file uses; empty for a name that is none.
    Action<> FindOperation(std::string_view name);
    void OnClickBuildInfo();
    void OnClickUpgrade();
    void OnClickFastUpgrade();
    void OnClickBuffer();
    void OnClickDefCenter();
    void OnClickDefCenterForceShield();
    void OnClickTech();
    void OnClickTechSpeedUp();
    void OpenWindowAt(int scene, int slot);
    void OpenGuildService(Action<> open);
    void OpenFactory(int listType);
    void SpeedUpShips(int queue);
    void ShowSpeedUp(int queue, int jobId, bool withBackButton);
    void Collect();
    void TurnCameraTo(int slot) const;

    Ref<engine::TextAsset> m_HomeMenuBtnStyle;
    Ref<engine::TextAsset> m_HomeMenuBtnList;
    MenuFiles::ActionMap m_HomeMenuActionMap;

    Ref<engine::Animator> m_Animator;
    Ref<ui::Table> m_TitleTable;
    Ref<ui::Label> m_TitleLabel;
    Ref<ui::Label> m_LevelLabel;
    Ref<MenuBtnInfo> m_MenuBtnInfo;
    engine::Tween m_MenuSequence;

    Ref<Node> m_SelectBuildingObj;
    Ref<BuildingData> m_SelectBuildingData;
    int m_SelectBuildDataId = 0;
    int m_SelectBuildPos = 0;
    int m_SelectBuildArea = 0;
    int m_SelectBuildSlot = 0;
    float m_ScaleMin = 0.8f;
    float m_ScaleMax = 1.5f;
    bool m_IsShowMenu = false;
    bool m_IsFirstShield = false;

    FIELDS(m_HomeMenuBtnStyle, m_HomeMenuBtnList);
};
