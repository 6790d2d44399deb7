#pragma once

#include <map>
#include <string>
#include <vector>

#include "client/events/activity/EventTimeCtrl.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class SingleLineButton;
class UI_TitleController;
namespace ui {
class Label;
class Table;
class Sprite;
}  // namespace ui

/// The player's merit points, grouped or plain.
class UI_MeritInfo : public engine::Component {
public:
    void SetUp();
    void SetMerit(int meritValue, bool isFree, const std::string& freeText);
    void SetMeritLabelColor(Color color);
    bool numericFormat = true;

private:
    Ref<ui::Table> table_;
    Ref<ui::Label> label_;
};

/// The free draws left, the cooldown before the next one, or the daily reset time when none are left.
class UI_Merit_FreeLotteryInfo : public engine::Component {
public:
    void SetUp();
    bool IsFreeLotteryReady() const { return currentFreeAmount_ > 0 && cdRemainTime_ <= 0; }
    /// Reads the counters and the clock and shows them.
    void Refresh();

private:
    void OnFrame() override { Refresh(); }

    Ref<ui::Label> lotteryAmountLabel_, cooldownTimeLabel_, resetTimeLabel_;
    int currentFreeAmount_ = 0;
    float maxFreeAmount_ = 0;
    int serverTime_ = 0;
    int cdCompleteTime_ = 0;
    int cdRemainTime_ = 0;
};

/// The draw buttons of one pool: a single draw (free when one is ready) and as many draws as the merit points pay,
/// up to the multi cap.
class UI_Merit_LotteryArea : public engine::Component {
public:
    void SetUp();
    void RefreshMeritLottery(int currentMerit, int storeID, const Maybe<MeritLotteryData>& meritLotteryData);
    void SetEventTimeStateType(EventTimeStateType state) { eventTimeStateType_ = state; }
    /// The draws the multi button offers for `merit` at `cost`, from 1 to `cap`.
    static int MultiCount(int merit, int cost, int cap);
    void OnSingleLotteryBtnClick_();
    void OnMultiLotteryBtnClick_();

private:
    void OnFrame() override;
    bool IsInfinity_() const;
    bool IsPrepare_() const;
    bool IsExecuting_() const;
    bool IsEnd_() const;
    int MultiCount_() const;

    Ref<UI_MeritInfo> currentMeritInfo_;
    Ref<SingleLineButton> singleLotteryBtnCtrl_, multiLotteryBtnCtrl_;
    Ref<UI_Merit_FreeLotteryInfo> freeLotteryInfo_;
    int currentMerit_ = 0;
    int storeID_ = 0;
    Maybe<MeritLotteryData> meritLotteryData_;
    bool isSingleLotteryEnough_ = false;
    bool isFreeLotteryReady_ = true;
    bool drawAwaited_ = false;
    EventTimeStateType eventTimeStateType_ = EventTimeStateType::NULL_;
};

/// The merit store: one pool at a time with its background, description, rules and schedule, browsed with the
/// previous and next buttons, and its draw buttons.
class UI_MeritLotteryStoreMgr : public engine::Component {
public:
    void SetUp();
    void PageEnter();
    void PageLeave();
    void OnDetailBtnClick_();
    void OnPrevStoreBtnClick_();
    void OnNextStoreBtnClick_();
    void OnQueryMeritLotteryStoreComplete_();
    void OnUseMeritLotteryComplete_(const std::vector<int>& itemIDs, const std::vector<int>& itemNums);
    int CurrentIndex() const { return currentStroeIndex_; }
    /// The schedule line of a pool in `state`, with the countdown `timeText`; `previous` when a gone pool keeps it.
    static std::string TimeText(bool scheduled, EventTimeStateType state, const std::string& timeText,
                                const std::string& previous);

private:
    void OnFrame() override;
    void Close_();
    void RefreshMeritLotteryStore_();
    /// Shows or hides the pool's description, its details and its draws.
    void ShowPool_(bool shown);
    void RefreshTimeLabel_();

    Ref<UI_TitleController> ui_TitleCtrl_;
    Ref<ui::Sprite> ui_MeritPoolBG_;
    Ref<ui::Label> ui_InfoTitleLabel_, ui_InfoMsgLabel_, ui_RuleTitleLabel_, ui_RuleMsgLabel_, ui_TimeLabel_;
    Ref<Node> ui_PrevStoreButton_, ui_NextStoreButton_;
    Ref<UI_Merit_LotteryArea> ui_MeritLotteryArea_;
    std::vector<int> storeIDs_;
    std::map<int, std::string> storeBgTextureMap_;
    int currentStroeIndex_ = 0;
    Maybe<MeritLotteryData> currentMeritLotteryData_;
    EventTimeCtrl eventTimeCtrl_;
    EventTimeStateType eventTimeStateType_ = EventTimeStateType::NULL_;
    EventTimeStateType prevEventTimeStateType_ = EventTimeStateType::NULL_;
    std::string eventTimeStr_;
};
