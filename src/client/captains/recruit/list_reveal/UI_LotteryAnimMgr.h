#pragma once

#include <map>
#include <vector>

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

class UI_EndLotteryAnimCtrl;
class UI_LotteryItemListAnimCtrl;
class UI_SpecialRewardAnimCtrl;
class UI_StartLotteryAnimCtrl;

/// A second way to reveal a draw in the reveal scene: an opening, face-down cells that fly into a grid, then open one
/// by one; a captain, ship or module blueprint has the stage as its cell opens, and the end prompt comes when all are
/// open. A tap on the background closes the scene, but only then.
class UI_LotteryAnimMgr : public engine::Component {
public:
    void SetUp();
    void PlayLotteryAnim(const std::vector<int>& itemIDs, const std::vector<int>& itemNums);

    /// Which special stage a reward takes as its cell opens: 1 a captain, 2 a ship blueprint, 3 a module blueprint,
    /// 0 none. Blueprints are the items whose first value names a blueprint group the player holds.
    int SpecialKindOf(const ItemData& row) const;
    /// What the player had of a captain reward before this draw: what they hold now less what the draw gave.
    int PreviousAmount(int itemID) const;
    bool IsPlaying() const { return isPlaying_; }
    bool IsSpecialPlaying() const { return isSpecialPlaying_; }

private:
    void OnStartLotteryAnimComplete_();
    void OnFlyingIntoComplete_();
    void OnItemOpenEffectComplete_();
    void OnOpenCaptainEffect_(const ItemData& row, int value);
    void OnOpenShipEffect_(const ItemData& row, int value);
    void OnOpenModuleEffect_(const ItemData& row, int value);
    void OnSpecialRewardAnimComplete_();
    void TryEndLotteryAnim_();
    void OnClickBg_();
    void PauseFor(const ItemData& row, int value);

    Ref<UI_StartLotteryAnimCtrl> ui_StartLotteryAnimCtrl_;
    Ref<UI_LotteryItemListAnimCtrl> ui_LotteryItemListAnimCtrl_;
    Ref<UI_SpecialRewardAnimCtrl> ui_SpecialRewardAnimCtrl_;
    Ref<UI_EndLotteryAnimCtrl> ui_EndLotteryAnimCtrl_;
    std::vector<Maybe<ItemData>> itemDataList_;
    std::map<int, int> itemTotalAddAmountMap_;
    std::map<int, int> itemFinalAmountMap_;
    std::map<int, int> itemPrevFinalAmountMap_;
    bool isPlaying_ = false;
    bool isSpecialPlaying_ = false;
};
