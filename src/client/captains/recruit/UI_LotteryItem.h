#pragma once

#include <vector>

#include "core_api/records/ItemRecords.h"
#include "platform/scene/Component.h"

class UIItemIcon;

namespace ui {
class Picture;
class ScrollView;
class Tweener;
class TweenUv;
}  // namespace ui

/// One reward of a reveal. On a row it fills the captain card or item icon that the row's builder made under "Hero"
/// or "Item"; on an animated cell its "Mover" half flies in face down and turns open with effects of its own, its
/// frame effect stepped by a tween on a picture that no other cell shares.
class UI_LotteryItem : public engine::Component {
public:
    /// A captain's reward: its value is the captain's type id, not an amount.
    static bool IsCaptain(const ItemData& row);
    /// Makes the captain card or item icon of a reward under the row's "Hero" or "Item", shows that one and hides
    /// the other, and names it so that `SetItemData` finds it. A drag on it scrolls `drag`.
    static Ref<Node> AddCell(const Ref<Node>& row, const ItemData& item, int value, const Ref<ui::ScrollView>& drag);
    /// A tap on a cell that AddCell made opens the hint of what it shows: the captain's by `onCaptain` with the type
    /// id, an item's by `onItem` with its row as the core reads it at the tap.
    static void HintOnTap(const Ref<Node>& cell, const ItemData& item, int value, Action<int, Ref<Node>> onCaptain,
                          Action<const ItemData&, Ref<Node>> onItem);
    /// The hints that a reveal's cells open.
    static void ItemHint(const ItemData& row, const Ref<Node>& icon);
    static void HeroHint(int captainID, const Ref<Node>& card);

    void SetItemData(const ItemData& row, int value);
    void SetHeroData(int captainID);
    void SetItemDataAmount(int itemID, int count);

    /// Binds the animated half: face down, icon and effects hidden.
    void SetUp();
    void PlayFlyingInto();
    void PlayOpenEffect();
    const Maybe<ItemData>& GetItemData() const { return m_Item; }
    int GetItemNum() const { return m_Num; }
    Ref<ui::TweenUv> FrameEffect() const { return frameEffectTextureMat_; }

private:
    static void ReTween(const std::vector<Ref<ui::Tweener>>& tweens);

    Ref<ui::Tweener> moverTweener_;
    Ref<Node> itemCover_;
    Ref<UIItemIcon> m_ItemIcon;
    Ref<Node> speedLineEffectObj_;
    std::vector<Ref<ui::Tweener>> speedLineEffectTweeners_;
    Ref<Node> openEffectObj_;
    std::vector<Ref<ui::Tweener>> openEffectTweeners_;
    Ref<ui::Picture> frameEffectTexture_;
    Ref<ui::TweenUv> frameEffectTextureMat_;
    Maybe<ItemData> m_Item;
    int m_Num = 0;
};
