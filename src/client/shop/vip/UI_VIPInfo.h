#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "client/core_bridge/records/VIPData.h"
#include "platform/scene/Component.h"

namespace ui {
class CenterOnChild;
class Grid;
class Label;
class ProgressBar;
class ScrollView;
class Sprite;
}  // namespace ui
class UI_AddResEffect;
class UI_VIP_Page;
class UI_VIP_Progress;

/// The title bar of the VIP window, and its closing.
class UI_VIP : public engine::Component {
public:
    void CloseScene();

private:
    void OnStarted() override { SetUpTitle_(); }
    void SetUpTitle_();
};

/// The VIP window: the player's VIP level and points, the login days and today's free points, one page for each level
/// with its boosts and its two rewards (the free daily gift and the level's pack), and a row of level nodes to turn
/// to a page. Every figure is the core's; the window keeps only the last values it read.
class UI_VIPInfo : public engine::Component {
public:
    /// The window of the loaded scene; left set when it goes, so answers test it.
    static inline Ref<UI_VIPInfo> instance;

    // The parts of the scene, found by their paths when the window starts.
    Ref<ui::Label> m_ContinueLoginDays, m_DailyResetTime, m_VipPointHintLabel, m_Exp, m_LVCurrUP;
    Ref<Node> m_VipPointHintButton, m_VipAddPointButton, m_VipPointRewardOn, m_VipPointRewardOff, m_BtnAddItem;
    Ref<ui::ProgressBar> m_ExpBar;
    Ref<UI_VIP_Progress> m_VipProgress;
    Ref<Node> m_LeftPageSprite, m_RightPageSprite;
    Ref<ui::ScrollView> m_VipPageScrollView;
    Ref<Node> m_VipPageGrid;
    Ref<ui::CenterOnChild> m_VipPageCenterOnChild;
    Ref<UI_AddResEffect> m_AddResEffect;
    Ref<UI_VIP_Page> m_VipPage;

    void Close();
    /// After a level-up: every page again, and then the page of `levelPage`.
    void Reflash(int levelPage);
    /// After an item use of the item pop-up.
    void UpdateAllUI();
    void UpdateLvDescription(int Lv);
    void ClickHint(Ref<Node> btn, int type);
    /// Type 0 takes the free daily gift, type 1 buys the level's pack.
    void ReceiveVipGift(int type, int vipLevel);
    void ShowRewardInfo(int type);
    void ReceiveNoVipGift();
    void AddExp(int ItemID, int Number);
    void AddVipPage(int vipLv);
    void UpdateExp();
    void UpdateLimitTime();
    void UpdateRewardUIState();
    Task _ChangePage(int Lv);
    void ShowPageArrows();
    void OnPageCenter(Ref<Node> center);
    void ShowVipPointHint(bool bShow);
    void OnClickAddPointBtn_();
    void GetFreeVipPointReward();
    void ShowVipInfoWindow();
    void GetVipDailyReward(int vipLv);
    void GetVipLimitReward(int vipLv);
    static void RewardCallback(int rewardDropGID);
    static void RewardArrayCallback(int ID, std::span<const int> array);
    static void OnCallBackOrderItem(int result, int id);
    static void OnGooglePaymentFinish(const std::string& result);
    static void OnCallBackMallBuy(int result, int goodsID, int dropId);
    void SuccessPurchase(int goodsID);
    static void GetVipDailyExpCallback(int addExp, int levelUp);
    static void AddExpCallback(int addValue, int bLevelUp, int itemID);
    void AddTestItem();
    static std::string RemoveBBCode_(std::string msg);
    static std::string AddBBCode_(const std::string& msg, const std::string& hexColor);
    /// A server time in seconds, as the local calendar time.
    static std::tm UnixTimeStampToDateTime(int64_t unixTimeStamp);

    int CurrentPage() const { return m_CurrLevelPage; }
    int GetMaxLv() const { return MaxLv; }
    const std::vector<Ref<UI_VIP_Page>>& Pages() const { return m_VipPageList; }

private:
    void OnCreated() override { instance = this; }
    void OnStarted() override;
    void OnFrame() override;
    void OnDisabled() override { Close(); }
    void FindParts();
    void ReadVipInfo();
    Ref<UI_VIP_Page> PageOf(int level) const;
    void ShowDrops(int dropGroup);
    int DropGroupOf(int type) const;
    std::vector<std::pair<int, int>> RewardList(int type) const;

    std::vector<Ref<UI_VIP_Page>> m_VipPageList;
    int m_CurrLevelPage = 0;
    int MaxLv = 15;
    uint16_t VipLV = 0;
    uint32_t MaxExp = 0, CurrExp = 0, LoginDays = 0, FreeLoginPoint = 0;
    bool FreePointReward = false;
    bool m_bNeedUpdatVipCashPackage = true;
    VIPData m_currVipData;
    bool IsCanReward = true;
    int RewardItem = 0, ResetTime = 0, RewardDropGID = 0;
    uint32_t Limit = 0;
    int m_BuyVipLv = 0;
    std::vector<Ref<Node>> m_hintObj;
    bool m_bShowHint = false;
};
