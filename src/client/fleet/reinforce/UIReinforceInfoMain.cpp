/*
 * Connects the window to its single page: `SetUp` finds and prepares the page, and both ways of
 * showing a record lead to the same steps, which hand it over, choose the sections and fill them.
 */
#include "client/fleet/reinforce/UIReinforceInfoMain.h"

#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/reinforce/UIReinforceInfoReinforcePage.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIReinforceInfoMain);

void UIReinforceInfoMain::SetUp() {
    // The first window set up stays the shared one.
    if (!Instance) Instance = this;
    m_ReinforcePageObj = Find("ReinforcePage");
    if (!m_ReinforcePageObj) return;
    m_ReinforcePageObj->SetActive(true);
    m_ReinforcePage = m_ReinforcePageObj->Find<UIReinforceInfoReinforcePage>(".");
    if (m_ReinforcePage) m_ReinforcePage->SetUp();
}

void UIReinforceInfoMain::SetNormalReinforceInfo(Shared<ReinforceInfo> reinforcement) {
    ShowReinforceInfo(reinforcement);
}

void UIReinforceInfoMain::SetManageReinforceInfo(Shared<ReinforceInfo> reinforcement) {
    ShowReinforceInfo(reinforcement);
}

void UIReinforceInfoMain::ShowReinforceInfo(const Shared<ReinforceInfo>& reinforcement) {
    // Kept even when there is no page to show it.
    m_ReinforceInfo = reinforcement;
    if (!m_ReinforcePage) return;
    m_ReinforcePage->SetReinforceInfo(reinforcement);
    if (reinforcement) m_ReinforcePage->ToggleReinforceShow(reinforcement->m_ReinforceShow);
    // Comes last, since it fills sections from the record just set.
    m_ReinforcePage->DetectReinforcePage();
}
