/*
 * Opens the cash shop's main page and forwards packs to the details window. Both SetUp forms end
 * in InitMainPage, which finds the page and sets it up on the first call and afterwards only turns
 * it to a requested sell type.
 */
#include "client/shop/cash_shop/UIShopInfoMain.h"

#include "client/shop/cash_shop/UIShopInfoMainPage.h"
#include "client/ui/foundation/PopWindowManager.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UIShopInfoMain);

void UIShopInfoMain::SetUp() {
    // An Instance that is still set is kept; only an empty one is replaced.
    if (!Instance) Instance = this;
    // The 1 has no effect here: with false, DetectSellType does not read it.
    InitMainPage(false, 1);
}

void UIShopInfoMain::SetUp(int assignSellType) {
    if (!Instance) Instance = this;
    InitMainPage(true, assignSellType);
}

void UIShopInfoMain::InitMainPage(bool isAssignSellType, int assignSellType) {
    if (!m_MainPageObj) {
        m_MainPageObj = Find("MainPage");
        if (!m_MainPageObj) return;
        m_MainPage = m_MainPageObj->GetComponent<UIShopInfoMainPage>();
        if (m_MainPage) {
            m_MainPage->SetUp();
            m_MainPage->DetectSellType(isAssignSellType, assignSellType);
        }
    } else if (m_MainPage && isAssignSellType) {
        // Asked for again while open, under a page opened from it: it turns to the page asked for.
        m_MainPage->DetectSellType(true, assignSellType);
    }
    m_MainPageObj->SetActive(true);
}

void UIShopInfoMain::SetMallCashPackData(const MallCashPackData& pack) {
    if (PopWindowManager::instance) PopWindowManager::instance->SetShopInfoItemDetailsWindow(pack);
}
