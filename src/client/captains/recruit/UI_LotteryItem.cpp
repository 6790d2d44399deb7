/*
 * Makes, fills and animates the cell of one reward, a captain or an item as its row's resource
 * type tells. The static half builds a card or icon under a row and wires its tap; SetItemData
 * finds such a cell again by the name it was given when built. The animated half works on the
 * "Mover" child: SetUp binds it, PlayFlyingInto replays the flight, and PlayOpenEffect swaps the
 * cover for the icon. SetItemData has to come before PlayOpenEffect if the icon is to show the
 * reward.
 */
#include "client/captains/recruit/UI_LotteryItem.h"

#include "client/captains/IconHeroCreator.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/fleet/troops/UITroopInfoIconHero.h"
#include "client/ui/foundation/hints/HintIconFormat.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/foundation/text/TableValueFormat.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "core_api/enums/ResourceType.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Picture.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(UI_LotteryItem);

namespace {

// Has to match the name that AddCell gives the card: captain 42 is made as "hero_00042" under
// "Hero". ItemPath is tied to the icon's name in the same way.
std::string HeroPath(int captainID) {
    return fmt::format("Hero/hero_{:05}", captainID);
}

std::string ItemPath(int itemID) {
    return fmt::format("Item/item_{:05}", itemID);
}

// Walks the whole subtree, the given node included, with a stack of its own instead of recursion.
// Of several children the last is visited first, so callers cannot count on layout order. The node
// must not be null.
std::vector<Ref<ui::Tweener>> TweenersBelow(const Ref<Node>& node) {
    std::vector<Ref<ui::Tweener>> found;
    std::vector<Ref<Node>> pending{node};
    while (!pending.empty()) {
        const Ref<Node> next = pending.back();
        pending.pop_back();
        for (const Ref<ui::Tweener>& tween : next->GetComponents<ui::Tweener>()) found.push_back(tween);
        for (const Ref<Node>& child : next->Children()) pending.push_back(child);
    }
    return found;
}

}  // namespace

bool UI_LotteryItem::IsCaptain(const ItemData& row) {
    return row.m_ResourceType == ResourceType::HERO_DROP_TYPE;
}

Ref<Node> UI_LotteryItem::AddCell(const Ref<Node>& row, const ItemData& item, int value,
                                  const Ref<ui::ScrollView>& drag) {
    const Ref<Node> hero = row->Child("Hero");
    const Ref<Node> thing = row->Child("Item");
    const bool captain = IsCaptain(item);
    // Both are set, so the result does not depend on which one the cloned template left active.
    hero->SetActive(captain);
    thing->SetActive(!captain);
    if (captain) {
        // For a captain the value is the type id, so it picks the card and names it; the item's
        // own id plays no part here.
        const Ref<Node> card = IconHeroCreator::Create(value, hero);
        card->SetName(fmt::format("hero_{:05}", value));
        // A captain's name under the portrait, as an item's under its icon.
        const Maybe<CaptainTypeData> type = SysPluginData::GetCaptainTypeData(value);
        if (const Ref<ui::Label> name = hero->Find<ui::Label>("LabelName"))
            name->SetText(type ? Format::GetTextData(type->m_NameID) : std::string());
        return card;
    }
    const Ref<UIItemIcon> icon = AddPart<UIItemIcon>(thing, UIItemIcon::kSmallTemplate);
    icon->GetNode()->SetName(fmt::format("item_{:05}", item.m_ID));
    icon->SetUp();
    if (drag) icon->SetDragScrollView(drag);
    // The icon alone shows a picture and an amount; the name under it says what the draw brought.
    if (const Ref<ui::Label> name = thing->Find<ui::Label>("LabelName"))
        name->SetText(TableValueFormat::_TableValueFormat_ItemData_Name(item.m_ID));
    return icon->GetNode();
}

void UI_LotteryItem::HintOnTap(const Ref<Node>& cell, const ItemData& item, int value, Action<int, Ref<Node>> onCaptain,
                               Action<const ItemData&, Ref<Node>> onItem) {
    if (!cell) return;
    if (IsCaptain(item)) {
        // The captures are copies, because the tap comes long after the parameters of this call
        // are gone.
        ui::Listen(cell).click =
            Action<Ref<Node>>::Ownerless([onCaptain, value, cell](Ref<Node>) { onCaptain(value, cell); });
    } else if (const Ref<UIItemIcon> icon = cell->GetComponent<UIItemIcon>()) {
        // Only the id is kept, as the row is a reference that need not live until the tap. If the
        // core no longer knows the id by then, the tap opens nothing.
        const int id = item.m_ID;
        icon->SetClickEvent(Action<>::Ownerless([onItem, id, cell] {
            if (const Maybe<ItemData> row = SysPluginData::GetItemData(id)) onItem(*row, cell);
        }));
    }
}

void UI_LotteryItem::ItemHint(const ItemData& row, const Ref<Node>& icon) {
    HintIconFormat::ItemHint(row, icon, ui::Pivot::Left, false, false);
}

void UI_LotteryItem::HeroHint(int captainID, const Ref<Node>& card) {
    HintIconFormat::HeroHint(captainID, card);
}

void UI_LotteryItem::SetItemData(const ItemData& row, int value) {
    // Kept for PlayOpenEffect, which needs the reward even when the fill below finds no cell and
    // returns early.
    m_Item = row;
    m_Num = value;
    if (IsCaptain(row)) return SetHeroData(value);
    SetItemDataAmount(row.m_ID, value);
}

void UI_LotteryItem::SetHeroData(int captainID) {
    const Ref<Node> card = Find(HeroPath(captainID));
    if (!card) return;
    // An answer that names a captain the tables lack leaves its row a bare frame.
    if (!SysPluginData::GetCaptainTypeData(captainID)) {
        engine::Log::Warning("Recruitment reveal: no captain {}", captainID);
        return;
    }
    IconHeroCreator::SetHeroInfo(card->GetComponent<UITroopInfoIconHero>(), captainID);
}

void UI_LotteryItem::SetItemDataAmount(int itemID, int count) {
    const Ref<Node> cell = Find(ItemPath(itemID));
    const Ref<UIItemIcon> icon = cell ? cell->GetComponent<UIItemIcon>() : nullptr;
    if (!icon) return;
    icon->SetItemData(SysPluginData::GetItemData(itemID));
    icon->SetCount(count);
}

void UI_LotteryItem::SetUp() {
    const Ref<Node> mover = Find("Mover");
    // Without a "Mover" the animated members stay null or empty, and the play methods check for
    // that, so calling them on a plain row does nothing.
    if (!mover) return;
    moverTweener_ = mover->GetComponent<ui::Tweener>();
    itemCover_ = mover->Find("ItemCover");
    if (const Ref<Node> icon = mover->Find("ItemIcon")) {
        m_ItemIcon = icon->GetComponent<UIItemIcon>();
        if (m_ItemIcon) m_ItemIcon->SetUp();
        icon->SetActive(false);
    }
    if ((speedLineEffectObj_ = mover->Find("SpeedLineEffect"))) {
        // Only the tweeners on the effect's own node are taken here, while the open effect below
        // also brings those of its descendants.
        speedLineEffectTweeners_ = speedLineEffectObj_->GetComponents<ui::Tweener>();
        speedLineEffectObj_->SetActive(false);
    }
    if ((openEffectObj_ = mover->Find("OpenEffect"))) {
        openEffectTweeners_ = TweenersBelow(openEffectObj_);
        openEffectObj_->SetActive(false);
    }
    // Each cell steps through the frame sheet on its own: the picture's shown part is the cell's, not the sheet's.
    frameEffectTexture_ = mover->Find<ui::Picture>("OpenEffect/FrameEffect");
    // A tween that is already there is reused, so binding twice does not leave two of them
    // stepping the same picture.
    if (frameEffectTexture_) frameEffectTextureMat_ = frameEffectTexture_->GetOrAddComponent<ui::TweenUv>();
    ShowIfPresent(itemCover_, true);
}

void UI_LotteryItem::ReTween(const std::vector<Ref<ui::Tweener>>& tweens) {
    for (const Ref<ui::Tweener>& tween : tweens) {
        if (!tween) continue;
        tween->SetEnabled(true);
        tween->Replay();
    }
}

void UI_LotteryItem::PlayFlyingInto() {
    if (moverTweener_) {
        moverTweener_->SetEnabled(true);
        moverTweener_->Replay();
    }
    // Shown before its tweens replay, since SetUp left the node inactive; PlayOpenEffect keeps the
    // same order.
    ShowIfPresent(speedLineEffectObj_, true);
    ReTween(speedLineEffectTweeners_);
}

void UI_LotteryItem::PlayOpenEffect() {
    if (m_ItemIcon) {
        m_ItemIcon->GetNode()->SetActive(true);
        // Before any SetItemData there is no reward to fill in, and the icon is shown as it
        // stands.
        if (m_Item) {
            m_ItemIcon->SetItemData(m_Item);
            // A captain's value is its type, not an amount.
            if (!IsCaptain(*m_Item)) m_ItemIcon->SetCount(m_Num);
        }
    }
    ShowIfPresent(itemCover_, false);
    ShowIfPresent(openEffectObj_, true);
    ReTween(openEffectTweeners_);
}
