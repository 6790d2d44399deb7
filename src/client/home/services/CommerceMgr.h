#pragma once

#include <map>
#include <vector>

#include "platform/base/Delegate.h"

class UICommerceMain;

/// The client's view of the travelling merchant, whom the core runs: his sixteen offers in four sections, read from
/// the core's merchant record, the refreshes of a visit, and the callbacks of the purchases in flight. It tells an
/// open merchant window to redraw, or closes it when he leaves.
class CommerceMgr {
public:
    /// Ids of the merchant record.
    struct COUNTER_TYPE {
        enum : int {
            MerchantState = 1,
            MerchantFreshCount = 2,
            MerchantExpireTime = 3,
            MerchantStartIndex = 10,
            MerchantEndIndex = 25,
            MerchantCostTypeStartIndex = 30,
            MerchantCostTypeEndIndex = 45,
            MerchantDiscountStartIndex = 50,
            MerchantDiscountEndIndex = 65,
            MerchantCountStartIndex = 70,
            MerchantCountEndIndex = 85,
            MerchantResource = 1001,
            MerchantSpeedup = 1002,
            MerchantBuff = 1003,
            MerchantOther = 1004,
            MerchantMaxCount = 16,
            MerchantItemCount = 4,
            MerchantFreshMaxCount = 5,
        };
        static constexpr int MerchantStateOpen = 1;
        static constexpr int MerchantStateClose = 0;
    };

    enum class EResourceType { RESOURCE = 0, SPEEDUPS = 1, BOOTS = 2, OTHER = 3, MAX = 4 };
    enum class OPERATION_TYPE {
        MERCHANT_BUY = 0,
        MERCHANT_REFRESH = 1,
        MERCHANT_SYS_OPEN_CLOSE = 2,
        MERCHANT_TIME_TO_OPEN = 3
    };

    /// One offer.
    class CommerceItemData {
    public:
        CommerceItemData(int storeId, float discount, int count, int costType);

        int mItemId = 0;
        int mStoreId = 0;
        float mDisccount = 0;  ///< In percent.
        int mCount = 0;
        int mStoreType = 0;  ///< The resource paid.
        int mStoreValue = 0;
        bool mAvaliable() const { return m_avaliable; }
        void BuyItem() { m_avaliable = false; }

    private:
        bool m_avaliable = true;
    };

    static CommerceMgr& Instance();

    void SetUp();
    int mRefreshCount() const;
    int mTotalRefreshCount() const { return m_totalRefreshCount; }
    const std::map<EResourceType, std::vector<CommerceItemData>>& mDataDic() const { return m_dataDic; }
    /// The action gets the result when the core confirms or refuses the purchase; a second purchase of one offer
    /// replaces it.
    void BuyItem(int storeId, Action<int> callback);
    void OnBuyItemOver(int storeId);
    static void OnCommerceResp(int operationType, int value);
    void RefreshItemDataDic();
    void OnCommerceCome();
    void OnCommerceLeave(bool isForced);
    /// A developer's switch, which nothing calls: Q turns the feature, W the merchant's presence.
    void TestCommerceState();

    bool IsMerchantPresent() const { return mIsCommerceHere; }

    bool mIsCommerceHere = false;
    bool mIsCommerceSystemOpen = true;
    Ref<UICommerceMain> mUIMain;

private:
    void StartVisit();
    static void OnBuyAnswered(int result, int storeId);
    void EndPurchase(int storeId, int result);

    bool m_inited = false;
    int m_totalRefreshCount = 0;
    bool m_SetUp = false;
    std::map<EResourceType, std::vector<CommerceItemData>> m_dataDic;
    std::map<int, Action<int>> m_buyItemCallbackDic;
};
