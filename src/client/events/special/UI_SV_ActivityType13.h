#pragma once

#include <vector>

#include "client/events/special/UI_SV_ActivityTypeBase.h"
#include "core_api/records/TradeRecords.h"

class UniversalButton;
class UIHintItemIcon;
namespace ui {
class ScrollView;
class Toggle;
}  // namespace ui

/// The exchange shop of an activity: every trade of the store type that the activity names, with up to two cost
/// items against the player's holdings and the exchanges left. Its check box is the reminder behind the tab's red
/// point; it reaches the preferences when the page is left.
class UI_SV_ActivityType13 : public UI_SV_ActivityTypeBase {
public:
    static inline Ref<UI_SV_ActivityType13> instance;

    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override;
    void RefreshRedPoint() override {}

    /// The store type's first cost item (index below 1) or second; 0 without a store type.
    static int GetTradeItemID(int storeTypeID, int idx);
    static std::vector<TradeData> TradesOf(int storeTypeID);
    static bool HasSomethingCanExchange(int aActivityID);
    void RefreshExchangeItemNums();

    int CurStoreTypeID = 0;

private:
    void OnFixedStep() override;
    void InitObj();
    void InitTable();

    Ref<ui::Label> m_Lbl_ActivityRemainingTime;
    Ref<Node> m_OriginalObj;
    Ref<ui::Toggle> Toggle_CheckBox;
    Ref<ui::ScrollView> m_Scrollview;
    Ref<ui::Table> m_Table;
    std::vector<TradeData> m_TradeDataList;
    bool m_Bound = false;
};

/// One trade of the exchange page.
class UI_SV_ActivityType13_Content : public engine::Component {
public:
    void Setup(int aStoreTypeID, const TradeData& aTradeData);
    void RefreshContent();
    /// Enough of both cost items held, and exchanges left.
    static bool CanExchange(const TradeData& trade, int itemID01, int itemID02);
    static void RecvStoreTrade(int result, int id, int amount);

private:
    void RefreshExchangeBtn();
    void OnExchangeBtnClick();
    Ref<UIHintItemIcon> MakeIcon(std::string_view anchor);

    Ref<UIHintItemIcon> m_CostIcon01, m_CostIcon02, m_ProductIcon;
    Ref<ui::Label> m_LblCostNums01, m_LblCostNums02, m_Lbl_ExchangeNums;
    Ref<UniversalButton> m_Btn;
    TradeData CurTradeData;
    int CurStoreTypeID = 0;
    int TradItemID01 = 0, TradItemID02 = 0;
};
