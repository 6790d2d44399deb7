#pragma once

#include <array>
#include <string>

#include "client/shop/stores/TradeStoreParts.h"
#include "client/startup/flow/TimeoutManager.h"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
class SV_Crest_VIP_Store_ItemList;
class SV_Crest_VIP_Store_RightPart;

/// The VIP store: the goods of the VIP trade groups, each for its store's currency, some held back until a VIP level;
/// beside them the player's VIP level and points, helium, iron and credits, and ways to spend VIP points or buy gems.
/// Purchases are counted by the core's exchange, which resets by the day, week or month.
class SV_Crest_VIP_Store : public engine::Component {
public:
    enum ENUM_Mode { MODE_PREPARE = 0, MODE_NORMAL = 1, MODE_SEND_REQ = 2, MODE_WAIT_RESP = 3 };

    static inline Ref<SV_Crest_VIP_Store> instance;

    void SetUp();
    void Refresh();
    void RefreshWithUpdateList();
    void CloseUI();
    static void isSendSuccess(int result);
    static void RecvStoreTrade(int result, int id, int amount);
    std::string ResetTimeCountDown();
    Task DelayRefresh();
    void BuyItem(int tradeID, int cnt);
    void OnClickAddPointBtn_();
    void OnClickResGemBtn(Ref<Node> sender);
    void OnClickAddCredit();
    void ClickHint();
    void RecvCloseStore(int storeType);
    int GetVipLV() const { return VipLV; }
    void SetTarget(int tradeID, int buyCnt);

    bool IsNormal() const { return _UIMode == MODE_NORMAL; }
    void SetMode(ENUM_Mode mode) { _UIMode = mode; }
    int GetResetType() const { return ResetType; }
    Ref<SV_Crest_VIP_Store_ItemList> List() const;
    Ref<SV_Crest_VIP_Store_RightPart> RightPart() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void ShowResources();

    ENUM_Mode _UIMode = MODE_PREPARE;
    Ref<SV_Crest_VIP_Store_RightPart> m_RightPart;
    Ref<SV_Crest_VIP_Store_ItemList> m_ItemList;
    Ref<ui::Label> m_Label_CountDown;
    std::array<Ref<ui::Label>, 3> m_Label_Resource;
    Ref<ui::Label> m_Label_Level, m_Label_Exp;
    Ref<ui::ProgressBar> m_ExpBar;
    Ref<Node> m_AddPointBtn, m_CountDownSprite;
    Ref<Node> BtnInfo;
    bool reFreshList = false;
    uint16_t VipLV = 0;
    uint32_t MaxExp = 0, CurrExp = 0, LoginDays = 0, FreeLoginPoint = 0;
    bool FreePointReward = false;
    uint32_t DayReset = 0, WeekReset = 0, MonthReset = 0;
    int ResetType = 2;
};

/// The VIP store's goods: every trade row of a VIP group, one a frame.
class SV_Crest_VIP_Store_ItemList : public TradeStoreList {
public:
    static constexpr int VIPStoreTradeGroup[] = {1021, 1022, 1023};
    static bool IsGuildStroeTradeGroup(int group);
    void SetUp();
    void SetUnit(const Ref<Node>& cell, int dataID);
    void ClickUnit(Ref<Node> cell, int tradeID) override;
    void UpdateUnit(int tradeID);
    void UpdateList();
    /// The store's waits while its goods are asked for and laid out; they end no other part's.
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

/// The VIP store's purchase panel: the full price in the store's currency, held back below the goods' VIP level.
class SV_Crest_VIP_Store_RightPart : public TradeStoreRightPart {
public:
    void UpdateButton() override;
    void UpdateBuyCondiction() override;
    void BackToThis();
    void NotAllowed();

private:
    std::string_view CountInputPath() const override { return "Count/Input_Count"; }
    int ButtonCurrency() const override;
    void OnBuyConfirmed() override;
    std::string RefusalText() const override;
    int Bought() const;
};
