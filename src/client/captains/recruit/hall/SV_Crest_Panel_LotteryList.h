#pragma once

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

class UniversalButton;

namespace ui {
class ScrollView;
class Table;
class TweenPosition;
}  // namespace ui

/// The reveal's list over the hall: one row per reward, each fading in with a birth effect when its turn comes, and
/// a return button that slides in with the last row and takes a tap anywhere on the screen.
class SV_Crest_Panel_LotteryList : public engine::Component {
public:
    void SetUp();
    /// Destroys every row, hides the return button and the already-owned notice.
    void Clear();
    /// Builds row `index`, unseen until `ShowItem`.
    void SetData(const ItemData& row, int value, int index);
    /// Fades row `index` in and returns how long that takes.
    float ShowItem(int index, bool isLast);
    void SetGained();
    void ClickReturn();
    void LotteryItemHint(const ItemData& row, Ref<Node> icon);
    void LotteryHeroHint(int captainID, Ref<Node> card);
    void AllTweenEnd() {}

    bool bClose = false;
    bool bEnd = false;

private:
    void SetItemData(const Ref<Node>& rowObject, const ItemData& row, int value);
    void ResetPosition();
    void SetEffectPosition();
    void ResetTween(const Ref<Node>& effect);
    static void SetCollider(const Ref<Node>& rowObject, bool enabled);
    Ref<Node> RowAt(int index) const;

    Ref<ui::ScrollView> scrollView_;
    Ref<ui::Table> table_;
    Ref<Node> EffectTransform;
    Ref<Node> CloneObj;
    Ref<UniversalButton> ReturnButton;
    Ref<ui::TweenPosition> TweenlButton;
    Ref<Node> GainedLabelObj;
    Ref<Node> lotteryEffectPrefab1_;
    Ref<Node> lotteryEffectPrefab2_;
    Ref<Node> HeroEffectPrefab_;
};
