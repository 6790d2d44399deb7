#pragma once

#include <string>
#include <vector>

#include "core_api/DailyReward.h"
#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

namespace ui {
class Label;
class Skeleton;
class Widget;
}  // namespace ui
class SingleLineButton;
class UI_TitleController;

/// The daily reward window: the three rewards of the order that can be claimed (for everyone, for VIPs, for friends
/// of a force), or the countdown to the next order with its rewards to come, and the gift pack that a claim may
/// unlock. Two characters beside the panels speak the core's lines in turn. Its state lives in the core; whoever
/// loads its scene calls `ReflashDailyReward`.
class UI_DailyRewardMgr : public engine::Component {
public:
    enum DailyRewardType {
        DRT_Null,
        DRT_Resource,
        DRT_TimeDown,
        BRT_SpeceilGoods,
        BRT_SpeceilGoods_waitting,
    };
    enum DailyRewardBtnState { DRB_Enable, DRB_Disable, DRB_Received };
    enum DailyRewardSubType { DRST_Resource, DRST_Buff, DRST_Props };

    static Ref<UI_DailyRewardMgr> Instance() { return _instance; }

    /// Reads the countdown again and shows the claim or the countdown panel.
    void ReflashDailyReward();
    void ReflashDailyReward(DailyRewardType type);
    void OnClickItemBtn(int slot);
    void OnClickCloseBtn();
    void OnClickSpine(int) {}
    void ShowPanel(DailyRewardType type);
    Ref<Node> GetCurPanel() const;

    // The gift pack
    void ReflashGiftPackage();
    void ReflashGiftPackageItem(const Ref<Node>& slot, const Maybe<ItemData>& item, int count);
    void OnClickPackageCloseBtn();
    void OnClickPackageMoreBtn(int giftId);
    void OnClickPackageBuyBtn(int giftId);

    // Shared with the description pop-up
    static void SetLableValue(const Ref<Node>& obj, std::string_view child, std::string_view text);
    static void SetTexture(const Ref<Node>& obj, std::string_view child, std::string_view path);
    static std::string ArrangeNumLabel(int n);
    /// Makes a tap on the named child call the method, with the argument when it takes one.
    void BindBtnEvent(const Ref<Node>& obj, std::string_view button, void (UI_DailyRewardMgr::*method)());
    void BindBtnEvent(const Ref<Node>& obj, std::string_view button, void (UI_DailyRewardMgr::*method)(int),
                      int argument);

    DailyRewardType State() const { return _curType; }
    int ClaimableCount() const { return _rewardNum; }
    int GiftId() const { return _giftId; }

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnLateFrame() override;

    static void OnGetDailyRewardBack(int result, int actionType, int giftId);
    static void CallBackGetDailyRewardInfo(int order, int seconds);
    static void OnCallBackMallBuy(int result, int gems, int dropId);

    static DailyRewardBtnState MapState(int status);
    Ref<Node> ClaimSlot(int slot) const;
    void ShowClaiming(bool claiming);
    void ReflashItemInfo(const Ref<Node>& slot, int index, const Maybe<core_api::DailyRewardData>& row,
                         DailyRewardBtnState state);
    void ReflashNextStepItem(const Ref<Node>& slot, int index, const Maybe<core_api::DailyRewardData>& row,
                             DailyRewardBtnState state);
    void ReflashItemBtnState(const Ref<Node>& slot, int index, DailyRewardBtnState state);
    void SetCondition(const Ref<Node>& group, int index, bool show);
    void ShowGetAction(const Ref<Node>& slot, bool show);
    void AutoShowDialog();
    void PlaySpineAnimation(const Ref<ui::Skeleton>& spine, int action);
    void IdleReset();
    bool CheckAllGetState() const;
    void StartTimer(unsigned seconds);

    static inline Ref<UI_DailyRewardMgr> _instance;

    DailyRewardType _curType = DRT_Null;
    int _curOrder = 0;
    int _slotStatus[3] = {0, 0, 0};
    float _countDownTime = 0;
    /// The real time at which the timed state began: its seconds go by while no frame is drawn too.
    double _timedSince = 0;
    unsigned _totalTime = 0;
    unsigned _reflashTime = 0;
    int _giftId = 0;
    int _giftSellTime = 0;
    bool _bTimeGiftReflash = false;
    unsigned _dialogTime = 5;
    float _countDialogTime = 0;
    bool _commonTipBgTag = false;
    Ref<ui::Skeleton> _leftSpine;
    Ref<ui::Skeleton> _rightSpine;
    int _rewardNum = 0;
    int _spineReflashTime = 4;
    float _curSpineReflashCount = 5.1f;
    Ref<UI_TitleController> _titleCtrl;
    Ref<Node> _panelResouce;
    Ref<Node> _panelTimeDown;
    Ref<Node> _panelSpeceilGoods;
    Ref<ui::Label> _dialog;
    Ref<Node> _dialogBg;
    Ref<Node> _dialogBg2;
    bool m_Claiming = false;
    /// The Claim buttons greyed while a claim waits for its answer, lit again once it is in.
    std::vector<Ref<SingleLineButton>> m_GreyedWhileClaiming;
};
