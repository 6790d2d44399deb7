#pragma once

#include <string>
#include <vector>

#include "client/shop/cash_shop/ShopInfoMgr.h"
#include "core_api/records/MallRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Picture;
class Sprite;
class Table;
}  // namespace ui
class UIHintItemIcon;
class UniversalButton;

/// The cash shop's page of one key-point offer: its art, bonus, credits, rewards, time left and purchase. The offers
/// of a chain (ids divided by 10 equal) follow one another: after a purchase the page moves on to the next one the
/// core lists. When the offer's time is up the page hides itself and its tab and sends the shop to the bundles.
class UIShopInfoSubPageKeypoint : public engine::Component {
public:
    static inline Ref<UIShopInfoSubPageKeypoint> Instance;
    static constexpr std::string_view BG_PATH = "UI/MallTexture/{0}";

    void SetUp();
    void SetCurrMallCashPackDataID(int id);
    void SetCurrExpiredTime(int expiredTime) { m_ExpiredTime = expiredTime; }
    void SetCurrSellType(int sellType);
    void RefreshShop();
    /// Moves to the first listed offer of the same chain that lies 1 to 9 above the one shown.
    void SetKeyPoint(bool isSetRepostion, const ShopInfoMgr::ItemList& list);
    void Close();

    void OnClickPurchaseBtn();
    void OnItemOrderCallback(int result, int id);
    void OnFinishGooglePayment(const std::string& result);
    void OnPurchaseCallback(int result, int goodsId, int dropId);

    int PackId() const { return m_MallCashPackDataID; }
    int TimeLeft() const { return m_Interval; }
    int IconCount() const;
    Ref<UniversalButton> PurchaseButton() const { return m_PurchaseBtnUB; }

    int m_CurrSellType = ShopInfoEnums::KEYPOINT;
    int m_ExpiredTime = 0;  ///< Server seconds.
    Action<> OnReflashResouceCount;
    Action<bool, int> OnDetectSellTypeCallback;
    Action<int, int> OnHideTabRightItemCallback;
    /// Once the page has moved along the chain: the pack left, the pack shown and its expiry, so that its tab follows.
    Action<int, int, int> OnMoveTabRightItemCallback;

private:
    void OnLateFrame() override;
    void OnDisabled() override;
    void DetectItemList();
    void RefreshTimeLeft();
    void DetectPurchaseBtn();
    void SuccessPurchase();

    Ref<Node> m_TagObj, m_GemStoreObj, m_ItemListObj, m_PurchaseBtnObj;
    Ref<ui::Label> m_DiscountLabel, m_BonusLabel, m_TitleLabel, m_DescriptionLabel, m_TimeLeftLabel, m_GemCountLabel;
    Ref<ui::Picture> m_Bg;
    Ref<ui::Sprite> m_GemIcon;
    Ref<ui::Table> m_ItemTable;
    Ref<UniversalButton> m_PurchaseBtnUB;
    std::vector<Ref<UIHintItemIcon>> m_HintItemIconList;
    Maybe<MallCashPackData> m_MallCashPackData;
    float m_ReflashUpdateTimer = 0;
    float m_FixedUpdateTime = 1;
    int m_MallCashPackDataID = 0;
    int m_Interval = 0;
    bool m_RefreshOK = false;
    bool m_TimedOut = false;  ///< Put away once its time ran out.
};
