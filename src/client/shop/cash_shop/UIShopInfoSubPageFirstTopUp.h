#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace ui {
class Label;
class Table;
}  // namespace ui
class UIHintItemIcon;
class UniversalButton;

/// The cash shop's page of the reward for the first purchase. Before it the button leads to the bundles; after it
/// the button claims the reward, and once claimed it stays grey.
class UIShopInfoSubPageFirstTopUp : public engine::Component {
public:
    static inline Ref<UIShopInfoSubPageFirstTopUp> Instance;

    void SetUp();
    void SetCurrSellType(int sellType);
    void ReflashShop() {}
    void DetectItemList();
    void DetectPurchaseOrReceiveBtn();
    void ForceGrayReceiveBtn();
    void OnClickPurchaseBtn();
    void OnClickReceiveBtn();
    static void OnRewardArrayCallback(int result, int dropGroupID);

    Ref<UniversalButton> PurchaseButton() const { return m_PurchaseBtnUB; }
    Ref<UniversalButton> ReceiveButton() const { return m_ReceiveBtnUB; }
    int IconCount() const;

    Action<> OnReflashResouceCount;
    Action<bool, int> OnDetectSellTypeCallback;

private:
    void OnDisabled() override;

    Ref<ui::Label> m_TitleHintLabel, m_TitleLabel, m_SubLabel, m_DescriptionLabel;
    Ref<ui::Table> m_ItemTable;
    Ref<Node> m_PurchaseBtnObj, m_ReceiveBtnObj;
    Ref<UniversalButton> m_PurchaseBtnUB, m_ReceiveBtnUB;
    std::vector<Ref<UIHintItemIcon>> m_HintItemIconList;
    int m_CurrSellType = 0;
    bool m_HasPack = false;
};
