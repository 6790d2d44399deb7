/*
 * Opens the introduction page by reading the current selection from HeroInfoMgr, then passing its
 * ID to the stage and to the details. SetHeroStage has to come before SetIntroPage, or the model
 * part is skipped.
 */
#include "client/captains/info_window/UIHeroInfoIntroPage.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoIntroDetails.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHeroInfoIntroPage);

void UIHeroInfoIntroPage::SetUp() {
    if (!Instance) Instance = this;
    m_IntroDetails = Find<UIHeroInfoIntroDetails>("IntroDetails");
}

void UIHeroInfoIntroPage::SetIntroPage() {
    GetSelectHeroIDAndData();
    if (m_HeroStage) m_HeroStage->ShowHeroModelObjByID(m_SelectHeroID, HeroInfoEnums::HeroInfoPage::INTRO, false);
    if (m_IntroDetails) {
        m_IntroDetails->SetActive(true);
        // Runs on each opening and before the captain is set, since the details need their labels
        // found first.
        m_IntroDetails->SetUp();
        m_IntroDetails->DetectSelectHeroByID(m_SelectHeroID);
    }
}

void UIHeroInfoIntroPage::GetSelectHeroIDAndData() {
    m_SelectHeroID = HeroInfoMgr::Instance().GetSelectHeroID();
    m_SelectHeroData = HeroInfoMgr::Instance().GetSelectHeroData();
}
