#pragma once

#include <vector>

#include "core_api/records/ItemRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class UI_LotteryItem;

namespace ui {
class Table;
}

/// The list reveal's cells: face down, they fly into the table one after another, then turn open one at a time at a
/// fixed pace. A cell of a captain, ship or module blueprint hands over to the special panel as it opens, which
/// pauses the opening until the panel is dismissed.
class UI_LotteryItemListAnimCtrl : public engine::Component {
public:
    using ItemAction = Action<const ItemData&, int>;

    void SetUp();
    /// One face-down cell per reward; an unknown item keeps an empty cell.
    void SetItemDataList(const std::vector<Maybe<ItemData>>& rows, const std::vector<int>& values);
    void PlayFlyingInto();
    void StartItemOpenEffect();
    void PauseItemOpenEffect() { isPlayOpenEffect_ = false; }
    void ContinueItemOpenEffect() { isPlayOpenEffect_ = true; }
    void PlayItemOpenEffect(int index);

    int OpenedCount() const { return currentOpenIndex_; }
    int FlownCount() const { return currentFlyingIntoIndex_; }
    bool IsOpenEffectComplete() const { return isOpenEffectComplete_; }
    const std::vector<Ref<UI_LotteryItem>>& Cells() const { return lotteryItemCsList_; }

    float flyingIntoIntervalTime = 0.12f;
    float openEffectIntervalTime = 0.35f;

    Action<> OnFlyingIntoComplete;
    ItemAction OnOpenCaptainEffect;
    ItemAction OnOpenShipEffect;
    ItemAction OnOpenModuleEffect;
    Action<> OnItemOpenEffectComplete;
    /// Which special panel a cell's reward raises as it opens: 0 none, 1 a captain, 2 a ship, 3 a module blueprint.
    Delegate<int(const ItemData&)> SpecialKindOf;

private:
    void OnFrame() override;
    void PlayNextItemFlyingInto_();
    Task FlyIn();
    void GenerateLotteryItems_(const std::vector<Maybe<ItemData>>& rows, const std::vector<int>& values);

    Ref<ui::Table> table_;
    Ref<Node> lotteryItemPrefab_;
    std::vector<Ref<UI_LotteryItem>> lotteryItemCsList_;
    int currentFlyingIntoIndex_ = 0;
    int currentOpenIndex_ = 0;
    bool isPlayOpenEffect_ = false;
    bool isOpenEffectComplete_ = false;
    float currentOpenEffectTime_ = 0;
    FIELDS(flyingIntoIntervalTime, openEffectIntervalTime);
};
