#pragma once

#include <string>
#include <vector>

#include "client/content/tables/rows/EventRows.h"
#include "platform/scene/Component.h"

class UI_TitleController;
class UITabRightScrollView;
class UniversalButton;
class UI_GP_SeasonReward;
class UI_GP_SeasonReward_WC;
class UI_GP_SeasonChallenge;
class UI_GP_Bank;
namespace ui {
class Label;
class Picture;
}  // namespace ui

/// The season pass window: a season of levels reached by points, each with a free reward and one for holders of the
/// paid pass, a grand prize for holders at the season's chosen level, the pass's purchase, the season's countdown,
/// the challenges and rewards pages and the bank. The pages read the season's state from `instance`.
class UI_RazeruRera : public engine::Component {
public:
    static constexpr int RAZERURERA_CASHDATA_ID = 8;
    static constexpr int RAZERURERA_MALLCASHPACKDATA_ID = 10001;
    static inline Ref<UI_RazeruRera> instance;

    std::vector<int> listItemID, listItemNum;
    int m_CurPeriod = 0;
    uint32_t m_EndTime = 0;
    bool m_BuyGP = false;
    bool IsRazeruReraReward = false;
    int m_CurPageIdx = -1;
    float LastRefreshQLT_Time = 0;
    bool m_NoPrize = false;
    bool m_JustBuyGPSuccess = false;
    Designer_RazeruReraData BigPrizeData;
    uint32_t m_CurLv = 0;
    uint32_t m_CurScore = 0;
    std::vector<Designer_RazeruReraData> m_GP_DataList;
    /// The current season's levels, in the table's order.
    std::vector<Designer_RazeruReraData> m_RewardDataList;
    /// The title text of the current season, 0 when there is none.
    int WindowTitleCode = 0;
    /// The reward column whose claim waits for its answer.
    Ref<UI_GP_SeasonReward_WC> m_WhichWC_GetReward;
    std::vector<std::string> m_GP_GetRewardIconStrList;

    void ShowPage();
    /// Leaves the window stack and closes every window.
    void CloseUI();
    void SetUpWindowTitleCode();
    void DoGetReward(int aLv, bool bIsGp, bool bIsBigPrize);
    bool HasGP() const { return m_BuyGP; }
    void RefreshUI();
    void RefreshLV();
    void RefreshRedPoint();
    void RefreshPurchaseBtn();
    void RefreshPurchaseBtn(bool isShow);
    void SwitchSubPage(int Id, int Idx, int ExpiredTime);
    void SetSubPage(int page);
    void OnBuyRazeruReraClick();
    void OnBtnBankClick();
    void OnCallBackBuyRazeruRera_SDK(int result, int id);
    void OnGooglePaymentFinish(const std::string& result);
    void OnCallBackBuyRazeruRera(int result, int goodsID, int dropId);
    void ShowBigPrizeInfo();
    /// The core's notice that the pass is held: the purchase area and the paid track are drawn again.
    void OnPassGranted();

    /// The level that `score` reaches: that of the last row in order whose target it reaches, 0 below the first.
    static uint32_t LevelOf(uint32_t score, const std::vector<Designer_RazeruReraData>& rows);
    /// The text of a red point's count.
    static std::string RedPointText(int count);
    const Ref<UI_GP_SeasonReward>& RewardPage() const { return m_UI_GP_SeasonReward; }
    const Ref<UI_GP_SeasonChallenge>& ChallengePage() const { return m_UI_GP_SeasonChallenge; }
    const Ref<UI_GP_Bank>& Bank() const { return m_GP_Bank; }

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFixedStep() override;
    void InitObjs();
    void SetPurchaseHandlers(bool enabled);

    Ref<UI_TitleController> m_Top;
    Ref<UITabRightScrollView> m_TabRightScrollView;
    Ref<ui::Label> m_Lbl_OperationLeftTime, m_Lbl_BuyRazeruReraHint, m_Lbl_SR_Content01, m_Lbl_SR_Content02;
    Ref<ui::Picture> m_Banner;
    Ref<Node> m_Obj_BuyRazeruRera, m_Obj_Effect01, m_Obj_Effect02, m_Obj_RazeruReraUnlock, m_Wid_Bank;
    Ref<UniversalButton> m_BtnPurchase;
    Ref<UI_GP_SeasonReward> m_UI_GP_SeasonReward;
    Ref<UI_GP_SeasonChallenge> m_UI_GP_SeasonChallenge;
    Ref<UI_GP_Bank> m_GP_Bank;
    Ref<Node> m_GpBigPrizeEffect;
    bool m_BankSetUp = false, m_EventsSetUp = false;
};
