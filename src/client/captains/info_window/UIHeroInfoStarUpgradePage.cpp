/*
 * Shows the selected captain on the stage and hands its id to the details panel, which does the
 * work of the upgrade. The captain is read again from HeroInfoMgr each time the page is set.
 */
#include "client/captains/info_window/UIHeroInfoStarUpgradePage.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoStarUpgradeDetails.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHeroInfoStarUpgradePage);

void UIHeroInfoStarUpgradePage::SetUp() {
    if (!Instance) Instance = this;
    InitStarUpgradePage();
}

void UIHeroInfoStarUpgradePage::InitStarUpgradePage() {
    m_StarUpgradeDetails = Find<UIHeroInfoStarUpgradeDetails>("StarUpgradeDetails");
}

void UIHeroInfoStarUpgradePage::GetSelectHeroIDAndData() {
    m_SelectHeroID = HeroInfoMgr::Instance().GetSelectHeroID();
    m_SelectHeroData = HeroInfoMgr::Instance().GetSelectHeroData();
}

void UIHeroInfoStarUpgradePage::SetStarUpgradePage() {
    GetSelectHeroIDAndData();
    if (m_HeroStage)
        m_HeroStage->ShowHeroModelObjByID(m_SelectHeroID, HeroInfoEnums::HeroInfoPage::STAR_UPGRADE, false);
    if (!m_StarUpgradeDetails) return;
    m_StarUpgradeDetails->SetActive(true);
    // SetUp has to come first: it finds the table and empties the slots, and DetectSelectHeroByID
    // builds its rows from both.
    m_StarUpgradeDetails->SetUp();
    m_StarUpgradeDetails->DetectSelectHeroByID(m_SelectHeroID, 0);
}
