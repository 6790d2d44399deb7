#pragma once

#include <string>
#include <utility>

#include "core_api/Callbacks.h"
#include "core_api/records/ItemRecords.h"
#include "core_api/records/TradeRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
}  // namespace ui
class MultiLineButton;

/// One goods of an exchange event: what it is, its limit and what is left of it, and the button that asks how many
/// and sends the exchange. Goods whose reset type is 4 have no limit and never sell out.
class GoodsItemScr : public engine::Component {
public:
    static constexpr int kUnlimited = 4;

    void Init(const TradeData& tradeData, int coinNum, bool isStart, OnRespNotifyCallBack_Int3 callBackExchange,
              int goodsSurplusNum, std::string IconName);
    void setContainer1Label();
    void _onExBtnClick();

    int CanBuy() const { return CanBuyAmount; }
    bool IsBlocked() const;
    /// The currency and amount that the row's button shows: the store's first price, or its second where goods of a
    /// store of two currencies cost only that.
    static std::pair<int, int> ShownPrice(const TradeData& trade, const Maybe<TableStoreTypeData>& store);
    /// How many the player can pay for, by every price that the goods ask.
    static int Affordable(const TradeData& trade, const Maybe<TableStoreTypeData>& store);

private:
    void OnCreated() override;
    void Exchange(std::vector<int> parameters, int count);
    /// The name takes the row up to the limit beside it.
    void FitName();

    Ref<ui::Label> NameLabel;
    Ref<ui::Label> Container1Label;
    Ref<ui::Label> Container2Label;
    Ref<ui::Label> Container3Label;
    Ref<Node> MaskBg;
    Ref<MultiLineButton> ExBtn;
    Ref<MultiLineButton> DisExBtn;
    Ref<Node> ExBtnParent;
    Ref<Node> DisExBtnParent;
    Ref<Node> ItemInfoIcon;
    Maybe<ItemData> m_itemdata;
    TradeData m_tradeData;
    Maybe<ItemData> m_coinData;
    Maybe<TableStoreTypeData> m_storeTypeData;
    int CoinNum = 0;
    int GoodsSurplusNum = 0;
    int CanBuyAmount = 0;
    std::pair<int, int> m_Price;
    bool IsStart = false;
    std::string m_IconName;
    OnRespNotifyCallBack_Int3 _callBack = nullptr;
};
