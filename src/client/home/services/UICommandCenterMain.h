#pragma once

#include "platform/scene/Component.h"

class LeftTabController;
class UICommandCenterBuffPanel;
class UICommandCenterFleetPanel;
class UI_TitleController;

/// The command centre's window: the player's economic and military bonuses, and the fleet, on three tabbed pages.
/// The bonuses are summed once for each opening.
class UICommandCenterMain : public engine::Component {
public:
    enum class TabPage { ECONOMIC = 0, MILITARY = 1, SHIP = 2 };

    void SetUp();
    void OnClickTab(int tabIndex, int value);
    void ShowEconomicPage();
    void ShowMilitaryPage();
    void ShowShipPage();
    void UpdatePanelList();
    void OnClickCloseBtn();

    TabPage Page() const { return m_page; }

private:
    void OnEnabled() override;
    void ShowBuffPage(TabPage page, int title);

    Ref<UI_TitleController> m_titleCtrl;
    Ref<LeftTabController> m_tabs;
    Ref<UICommandCenterBuffPanel> m_economicPanel;
    Ref<UICommandCenterFleetPanel> m_fleetPanel;
    TabPage m_page = TabPage::ECONOMIC;
};
