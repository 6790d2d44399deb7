/*
 * Runs a window of three tabbed pages, of which the economic and military ones share a single
 * bonus panel and the ship page has its own. SetUp finds the children, has CommandCenterMgr sum
 * the bonuses and opens the economic page. From then on a tab tap goes through OnClickTab to a
 * Show method, which records m_page, swaps the panels and changes the title. UpdatePanelList asks
 * for the bonuses that m_page calls for.
 */
#include "client/home/services/UICommandCenterMain.h"

#include "client/core_bridge/TextId.h"
#include "client/home/services/CommandCenterMgr.h"
#include "client/home/services/UICommandCenterBuffPanel.h"
#include "client/home/services/UICommandCenterFleetPanel.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/ui/foundation/UIManager.h"
#include "client/ui/foundation/pages/UI_TitleController.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/tabs/LeftTabController.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UICommandCenterMain);

namespace {

constexpr TextId kEconomic{203010008};
constexpr TextId kMilitary{203010009};
constexpr TextId kShips{201020012};

}  // namespace

void UICommandCenterMain::OnEnabled() {
    UIManager::Instance().AddUI(GetNode(), {this, &UICommandCenterMain::OnClickCloseBtn});
}

void UICommandCenterMain::SetUp() {
    m_titleCtrl = Child<UI_TitleController>("Top04");
    m_titleCtrl->SetActive(true);
    m_titleCtrl->RegisterOnBack(nullptr);
    m_titleCtrl->RegisterOnClose({this, &UICommandCenterMain::OnClickCloseBtn});
    m_titleCtrl->SetUp(false);
    m_titleCtrl->SetTitleText(Format::GetTextData(kEconomic));

    m_tabs = Child<LeftTabController>("Tab/TabLeft");
    m_tabs->RegisterOnClickPage({this, &UICommandCenterMain::OnClickTab});
    m_tabs->SetUp({Format::GetTextData(kEconomic), Format::GetTextData(kMilitary), Format::GetTextData(kShips)},
                  {"Icon_Tab_Development", "icon_S_small", "Icon_Tab_War"}, 0, nullptr, true);

    m_economicPanel = Child<UICommandCenterBuffPanel>("Economic");
    m_economicPanel->SetUp();
    const Ref<Node> fleet = Child("FleetDdetails");
    fleet->SetActive(false);
    m_fleetPanel = fleet->GetComponent<UICommandCenterFleetPanel>();
    // The node may come without its component, so one is added before SetUp is called on it.
    if (!m_fleetPanel) m_fleetPanel = fleet->AddComponent<UICommandCenterFleetPanel>();
    m_fleetPanel->SetUp();

    // The sums must be in place before ShowEconomicPage reads them through GetGainBuffData.
    CommandCenterMgr::Instance().SetGainBuffList();
    ShowEconomicPage();
}

void UICommandCenterMain::OnClickTab(int tabIndex, int) {
    // The indices follow the order of the titles handed to the tabs in SetUp; another index
    // changes nothing.
    switch (tabIndex) {
        case 0: return ShowEconomicPage();
        case 1: return ShowMilitaryPage();
        case 2: return ShowShipPage();
        default: return;
    }
}

void UICommandCenterMain::ShowBuffPage(TabPage page, int title) {
    // Set before UpdatePanelList, which picks the type by m_page and would otherwise fill the list
    // for the page just left.
    m_page = page;
    m_economicPanel->ShowPanelList();
    UpdatePanelList();
    m_titleCtrl->SetTitleText(Format::GetTextData(title));
    m_fleetPanel->SetActive(false);
}

void UICommandCenterMain::ShowEconomicPage() {
    ShowBuffPage(TabPage::ECONOMIC, kEconomic);
}

void UICommandCenterMain::ShowMilitaryPage() {
    ShowBuffPage(TabPage::MILITARY, kMilitary);
}

void UICommandCenterMain::ShowShipPage() {
    m_page = TabPage::SHIP;
    m_economicPanel->HidePanelList();
    m_titleCtrl->SetTitleText(Format::GetTextData(kShips));
    m_fleetPanel->SetActive(true);
    // Ships are counted again on each showing, unlike the bonuses, which are summed in SetUp.
    m_fleetPanel->SetData();
}

void UICommandCenterMain::UpdatePanelList() {
    using Type = CommandCenterMgr::EBuffViewType;
    // The ship page has no bonus list, and without this return the choice below would take it for
    // the military page.
    if (m_page == TabPage::SHIP) return;
    m_economicPanel->UpdatePanelList(
        CommandCenterMgr::Instance().GetGainBuffData(m_page == TabPage::ECONOMIC ? Type::Economic : Type::Military));
}

void UICommandCenterMain::OnClickCloseBtn() {
    FlowMgr::instance->CloseAllUI(true);
}
