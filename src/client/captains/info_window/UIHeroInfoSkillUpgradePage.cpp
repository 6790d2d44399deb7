/*
 * Connects the manager's selected hero with the hero stage and the details panel, handing both the
 * same ID whenever the page is shown.
 */
#include "client/captains/info_window/UIHeroInfoSkillUpgradePage.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoSkillUpgradeDetails.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHeroInfoSkillUpgradePage);

void UIHeroInfoSkillUpgradePage::SetUp() {
    if (!Instance) Instance = this;
    m_SkillUpgradeDetails = Find<UIHeroInfoSkillUpgradeDetails>("SkillUpgradeDetails");
}

void UIHeroInfoSkillUpgradePage::SetSkillUpgradePage() {
    m_SelectHeroID = HeroInfoMgr::Instance().GetSelectHeroID();
    m_SelectHeroData = HeroInfoMgr::Instance().GetSelectHeroData();
    // The stage is optional, but it has to be given through SetHeroStage before this call to be
    // posed and to receive the awakening effect.
    if (m_HeroStage)
        m_HeroStage->ShowHeroModelObjByID(m_SelectHeroID, HeroInfoEnums::HeroInfoPage::SKILL_UPGRADE, false);
    if (!m_SkillUpgradeDetails) return;
    m_SkillUpgradeDetails->SetActive(true);
    // Must come before DetectSelectHeroByID, which draws into the nodes and icons prepared here.
    m_SkillUpgradeDetails->SetUp();
    m_SkillUpgradeDetails->DetectSelectHeroByID(m_SelectHeroID);
    if (m_HeroStage)
        m_SkillUpgradeDetails->OnShowAwakeFxObjCallback = {m_HeroStage, &UIHeroInfoHeroStage::ShowAwakeFxObj};
}

void UIHeroInfoSkillUpgradePage::ShowAwakeSkilUnlockFx(bool show) {
    if (m_SkillUpgradeDetails) m_SkillUpgradeDetails->ShowAwakeSkilUnlockFx(show);
}
