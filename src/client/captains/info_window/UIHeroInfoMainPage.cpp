/*
 * Connects the captain list, the stage, the touch layer and the details, and starts them all with
 * the same captain. SetMainPage works in that order because the list supplies the id that the
 * other three receive. Each part is optional, and a callback is bound only when both of its ends
 * exist. Requests for another page come from the details and leave through the page's own
 * callback.
 */
#include "client/captains/info_window/UIHeroInfoMainPage.h"

#include "client/captains/HeroInfoMgr.h"
#include "client/captains/info_window/UIHeroInfoHeroList.h"
#include "client/captains/info_window/UIHeroInfoHeroStage.h"
#include "client/captains/info_window/UIHeroInfoHeroTouch.h"
#include "client/captains/info_window/UIHeroInfoMainDetails.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIHeroInfoMainPage);

void UIHeroInfoMainPage::SetUp() {
    // The first page set up stays the shared one while its reference holds; a later page does not
    // replace it.
    if (!Instance) Instance = this;
    m_HeroList = Find<UIHeroInfoHeroList>("HeroList");
    m_MainDetails = Find<UIHeroInfoMainDetails>("MainDetails");
}

void UIHeroInfoMainPage::SetMainPage(bool isRefreshHero, bool isSetDefaultHero) {
    if (m_HeroList) {
        m_HeroList->SetActive(true);
        m_HeroList->SetUp(isSetDefaultHero);
        // Without a refresh the id of the previous call is used again, or zero if none was ever
        // taken.
        if (isRefreshHero) GetSelectHeroID();
    }
    if (m_HeroStage) {
        // Bound before the model is requested, so the stage can already report back to the list
        // during that first call.
        if (m_HeroList) m_HeroStage->OnSetHeroCallback = {m_HeroList, &UIHeroInfoHeroList::SetHeroItemShowPick};
        m_HeroStage->ShowHeroModelObjByID(m_SelectHeroID, HeroInfoPage::MAIN, false);
        if (m_HeroList)
            m_HeroList->OnSetSelectHeroCallback1 = {m_HeroStage, &UIHeroInfoHeroStage::ShowHeroModelObjByID};
    }
    if (m_HeroTouch) {
        // Opening or coming back to the page is silent.
        m_HeroTouch->SetIsPlaySound(false);
        m_HeroTouch->DetectSelectHeroByID(m_SelectHeroID);
        m_HeroTouch->SetIsPlaySound(true);
        // Bound after the silent call above, so the captains that the stage reports later arrive
        // with sound switched on again.
        if (m_HeroStage)
            m_HeroStage->OnSetSelectHeroCallback = {m_HeroTouch, &UIHeroInfoHeroTouch::DetectSelectHeroByID};
    }
    if (m_MainDetails) {
        m_MainDetails->SetActive(true);
        m_MainDetails->SetUp();
        // Has to precede the selection below, so that the effect can already be switched while the
        // details are first filled.
        if (m_HeroStage)
            m_MainDetails->OnShowSummonFxObjCallback = {m_HeroStage, &UIHeroInfoHeroStage::ShowSummonFxObj};
        m_MainDetails->DetectSelectHeroByID(m_SelectHeroID);
        m_MainDetails->OnSwitchHeroInfoPageCallback = {this, &UIHeroInfoMainPage::SwitchHeroInfoPage};
        if (m_HeroStage) {
            m_HeroStage->OnSetSelectHeroCallback2 = {m_MainDetails, &UIHeroInfoMainDetails::DetectSelectHeroByID};
            m_HeroStage->OnShowMainDetailsBlackAreaCallback = {m_MainDetails, &UIHeroInfoMainDetails::ShowBlackArea};
            m_HeroStage->OnHideMainDetailsBlackAreaCallback = {m_MainDetails, &UIHeroInfoMainDetails::HideBlackAreaObj};
        }
        if (m_HeroList) {
            m_MainDetails->OnRefreshHeroListScrollViewCallback = {m_HeroList,
                                                                  &UIHeroInfoHeroList::SetHeroListScrollView};
        }
    }
}

void UIHeroInfoMainPage::GetSelectHeroID() {
    // Without a list the id becomes zero, and that zero is also written to the manager in place of
    // its earlier selection.
    m_SelectHeroID = m_HeroList ? m_HeroList->GetSelectHeroID() : 0;
    HeroInfoMgr::Instance().SetSelectHeroID(m_SelectHeroID);
}

void UIHeroInfoMainPage::SwitchHeroInfoPage(HeroInfoPage page, bool isRefreshHero) {
    // With no callback registered the request is dropped and the page stays as it is.
    if (OnSwitchHeroInfoPageCallback) OnSwitchHeroInfoPageCallback(page, isRefreshHero);
}

void UIHeroInfoMainPage::SetDefaultHero() {
    if (m_HeroList) m_HeroList->InitDefaultHero();
}
