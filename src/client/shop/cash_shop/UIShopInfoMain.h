#pragma once

#include "platform/scene/Component.h"

struct MallCashPackData;
class UIShopInfoMainPage;

/// The cash shop, scene 1091: one main page with the tabs of the offers and the page of the chosen one.
class UIShopInfoMain : public engine::Component {
public:
    /// The window last set up; empty once it is gone.
    static inline Ref<UIShopInfoMain> Instance;

    /// Opens on the first tab.
    void SetUp();
    /// Opens on the tab of a sell type.
    void SetUp(int assignSellType);
    /// The first call builds the page and asks for the mall; later ones show it again, turned to the sell type if one
    /// is asked for.
    void InitMainPage(bool isAssignSellType, int assignSellType);
    /// Lists what a pack holds in the details window.
    static void SetMallCashPackData(const MallCashPackData& pack);
    Ref<UIShopInfoMainPage> MainPage() const { return m_MainPage; }

private:
    Ref<Node> m_MainPageObj;
    Ref<UIShopInfoMainPage> m_MainPage;
};
