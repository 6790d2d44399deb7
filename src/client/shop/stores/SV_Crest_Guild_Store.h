#pragma once

#include <span>
#include <vector>

#include "client/shop/stores/TradeStoreParts.h"
#include "client/startup/flow/TimeoutManager.h"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class SV_Crest_Guild_Store_ItemList;
class SV_Crest_Guild_Store_RightPart;
class UI_TitleController;

/// The guild store: the goods of the guild's trade group for guild credits, each with the purchases it still allows,
/// a count-down to the store's reset and a store-wide discount. The core keeps goods, counts and discount; a purchase
/// is answered by the store's new counts, so a refused one changes nothing and says nothing.
class SV_Crest_Guild_Store : public engine::Component {
public:
    enum GUILD_STORE_OPERATION_TYPE { GUILD_STORE_BUY = 0, GUILD_STORE_GET = 1 };
    enum ENUM_Mode { MODE_PREPARE = 0, MODE_NORMAL = 1 };

    static inline Ref<SV_Crest_Guild_Store> instance;

    void SetUp();
    static void OnRespGuildStore_(int type, int discount, int resetTime, std::span<const int> array);
    std::string ResetTimeCountDown();
    Task DelayRefresh();
    void BackPrevPage_();
    void CloseUI();
    void ClickHint();
    void SetTarget(int tradeID, int buyCnt);
    void BuyItem(int tradeID, int cnt);
    static void TestGuildStoreState();

    int GetDiscount() const { return m_Discount; }
    bool IsNormal() const { return _UIMode == MODE_NORMAL; }
    void SetMode(ENUM_Mode mode) { _UIMode = mode; }
    const std::vector<int>& Items() const { return mItemArray; }
    Ref<SV_Crest_Guild_Store_ItemList> List() const;
    Ref<SV_Crest_Guild_Store_RightPart> RightPart() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    /// The store stops its delayed refresh and its laying out and takes no more list answers: it goes.
    void Leave();

    bool m_Leaving = false;
    TaskHandle m_Refresh;
    ENUM_Mode _UIMode = MODE_PREPARE;
    Ref<SV_Crest_Guild_Store_RightPart> m_RightPart;
    Ref<SV_Crest_Guild_Store_ItemList> m_ItemList;
    Ref<ui::Label> m_Label_CountDown, m_Label_Resource;
    Ref<ui::Sprite> m_Icon_Resource;
    Ref<Node> BtnInfo;
    bool reFreshList = false;
    int m_Discount = 0;
    uint32_t mResetTime = 0;
    /// The goods as pairs of trade id and purchases made, in the core's order.
    std::vector<int> mItemArray;
};

/// The guild store's goods, one cell a frame.
class SV_Crest_Guild_Store_ItemList : public TradeStoreList {
public:
    static constexpr int GuildStoreTradeGroup[] = {1010};
    static bool IsGuildStroeTradeGroup(int group);
    void InitList();
    void SetUnit(const Ref<Node>& cell, int dataID, int buyTimes);
    void ClickUnit(Ref<Node> cell, int tradeID) override;
    int GetBuyTime(int tradeId) const;
    void UpdateUnit(int tradeID, int buyTimes);
    /// The store's waits while its goods are laid out; they end no other part's, as an upgrade's sent meanwhile.
    TimeoutManager::Waits& Laying() { return m_Laying; }

private:
    void StartBuildWait() override { m_Laying.Start(true); }
    void EndBuildWait() override { m_Laying.End(); }
    void MakeList(int& index) override;
    bool IsReady() const override;
    void OnListComplete() override;
    void FillUnit(const Ref<Node>& cell, int tradeID) override;

    TimeoutManager::Waits m_Laying;
};

/// The guild store's purchase panel: the price less the store's discount, in guild credits.
class SV_Crest_Guild_Store_RightPart : public TradeStoreRightPart {
public:
    void UpdateButton() override;
    void UpdateBuyCondiction() override;

private:
    std::string_view CountInputPath() const override { return "Count/Input"; }
    int ButtonCurrency() const override;
    void OnBuyConfirmed() override;
    /// A shortage of guild credit names the price and what the player holds.
    std::string RefusalText() const override;
};
