#pragma once

#include <vector>

#include "client/captains/recruit/LotteryAnimManager.h"
#include "client/core_bridge/TextId.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class UI_LotteryCaptainRender;
class UI_LotteryModuleRender;
class UI_LotteryShipRender;

namespace ui {
class Label;
class Tweener;
}  // namespace ui

/// The list reveal's stage for a special reward: a captain, or a ship or module blueprint with how many the player
/// now has and needs for the next step. It ignores taps for `lockClickTime`; then a tap on its background ends it.
class UI_SpecialRewardAnimCtrl : public engine::Component {
public:
    void SetUp();
    /// A captain drawn whole: `value` is its type.
    void ShowCrestHeroItem(ItemData row, int value, int previous);
    /// A captain's rank items: `value` more of what `previous` counted.
    void ShowCaptainItem(const ItemData& row, int value, int previous);
    void ShowShipItem(const ItemData& row, int value, int previous);
    void ShowModuleItem(const ItemData& row, int value, int previous);
    void OnBgClick_();

    /// What the next step of a blueprint or a captain's rank asks for; -1 when there is none.
    int GetDrawingTechNextAmount_(const ItemData& row) const;
    static int GetCaptainNextAmount_(const ItemData& row);
    bool IsLocked() const { return isBgClickLock_; }

    float lockClickTime = 0.6f;
    Action<> OnSpecialRewardAnimComplete;

private:
    enum class Render { Captain, Ship, Module };

    void Present(Render render, const ItemData& row, TextId title, const std::string& name);
    void HideAllRender_();
    void StartLockClickSequence();
    Task LockClick();
    /// The lock's time is up: taps on the background count again.
    void OnLockClickOver_();
    void ReTween_();
    void OnGetDrawingInfoMapMapComplete_(const LotteryAnimManager::DrawingInfoMap& map);
    std::string AmountName(const ItemData& row, int held, int next) const;

    Ref<ui::Label> labelTitle_;
    Ref<ui::Label> labelName_;
    Ref<ui::Label> labelContinue_;
    Ref<UI_LotteryCaptainRender> captainRender_;
    Ref<UI_LotteryShipRender> shipRender_;
    Ref<UI_LotteryModuleRender> moduleRender_;
    std::vector<Ref<ui::Tweener>> tweeners_;
    bool isBgClickLock_ = true;
    LotteryAnimManager::DrawingInfoMap drawingInfoMap_;
    FIELDS(lockClickTime);
};
