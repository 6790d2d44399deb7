/*
 * Builds the rows of a reveal unseen and then pops them in one after another. SetData fills the
 * list, OnFrame clones one row a frame until loadidx reaches its end, and ListDone lays the rows
 * out, shows the panel and starts PlayUnitEffect, which moves playidx along the same list. At a
 * single draw's captain that task ends and hands over to PlayHeroUnit; ReturnToList later starts a
 * new one at the row after.
 */
#include "client/captains/recruit/StartLotteryAnim_Crest.h"

#include "client/captains/recruit/UI_LotteryItem.h"
#include "client/core_bridge/SysPluginData.h"
#include "client/startup/flow/TimeoutManager.h"
#include "client/startup/helpers/Extension.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/icons/UIItemIcon.h"
#include "platform/base/Log.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Panel.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Table.h"
#include "platform/ui/scrolling/ScrollView.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(StartLotteryAnim_Crest);

namespace {

constexpr TextId kTitle{100006032};
constexpr float kStep = 0.1f;
constexpr float kArrange = 0.5f;
constexpr float kSettle = 0.3f;
constexpr float kBackToList = 0.5f;

void SetPanelAlpha(const Ref<ui::ScrollView>& scroll, float alpha) {
    if (!scroll) return;
    if (const Ref<ui::Panel> panel = scroll->GetComponent<ui::Panel>()) panel->SetAlpha(alpha);
}

}  // namespace

bool StartLotteryAnim_Crest::IsCaptain(const LotteryItem& item) {
    return item.data_ && UI_LotteryItem::IsCaptain(*item.data_);
}

void StartLotteryAnim_Crest::SetUp() {
    // The results' title stands in the scene's top bar, which its manager fills; a layout may give the page its own.
    SetTextIfPresent(engine::FindOptional<ui::Label>(GetNode(), "Title/Label"), Format::GetTextData(kTitle));
    scrollView_ = Find<ui::ScrollView>("RewardItem/ScrollView");
    table_ = Child<ui::Table>("RewardItem/ScrollView/Table");
    CloneObject = Child("RewardItem/Object");
    CloneObject->SetActive(false);
    Btn_Skip_ = Find<ui::Button>("Btn_Skip");
    if (Btn_Skip_) ui::Listen(Btn_Skip_->GetNode()).click = {this, &StartLotteryAnim_Crest::ClickSkip};
    // Nearly transparent rather than inactive, so the rows can be built and arranged under it
    // until ListDone sets the alpha to 1.
    SetPanelAlpha(scrollView_, 0.01f);
}

void StartLotteryAnim_Crest::SetData(const std::vector<int>& itemIDs, const std::vector<int>& itemNums, bool single) {
    m_Laying.Start(true);
    m_Single = single;
    itemDataList_.clear();
    // The shorter list sets the end: 3 ids with 2 amounts give at most 2 rows.
    for (std::size_t at = 0; at < itemIDs.size() && at < itemNums.size(); ++at) {
        const Maybe<ItemData> row = SysPluginData::GetItemData(itemIDs[at]);
        // An item that the core does not know has no row, so the list always reaches its end.
        if (!row) {
            engine::Log::Warning("Recruitment reveal: no item {}", itemIDs[at]);
            continue;
        }
        itemDataList_.push_back({row, itemNums[at]});
    }
    m_HasData = true;
}

void StartLotteryAnim_Crest::OnFrame() {
    // Before SetData the empty list would pass for a finished one (0 >= 0), hence the first flag;
    // the second keeps ListDone from starting again on later frames.
    if (!m_HasData || m_Listed) return;
    if (loadidx < static_cast<int>(itemDataList_.size())) {
        SetUnit(loadidx);
        ++loadidx;
    }
    // Tested in the same frame as the last row is built, and for an empty list too, which so still
    // runs through to OnComplete.
    if (loadidx >= static_cast<int>(itemDataList_.size())) {
        m_Listed = true;
        Start(ListDone());
    }
}

void StartLotteryAnim_Crest::SetUnit(int index) {
    const LotteryItem& item = itemDataList_.at(index);
    const Ref<Node> row = CloneObject->Clone(table_->GetNode());
    // PopPart looks rows up by this name, so both have to format the index alike: row 7 is "007".
    row->SetName(fmt::format("{:03}", index));
    row->SetActive(true);
    const Ref<Node> cell = UI_LotteryItem::AddCell(row, *item.data_, item.num_, scrollView_);
    UI_LotteryItem::HintOnTap(cell, *item.data_, item.num_, {this, &StartLotteryAnim_Crest::LotteryHeroHint},
                              {this, &StartLotteryAnim_Crest::LotteryItemHint});
    if (IsCaptain(item)) {
        if (!SysPluginData::GetCaptainTypeData(item.num_))
            engine::Log::Warning("Recruitment reveal: no captain {}", item.num_);
    } else if (const Ref<UIItemIcon> icon = cell->GetComponent<UIItemIcon>()) {
        icon->SetItemData(item.data_);
        icon->SetCount(item.num_);
    }
    table_->Reposition();
}

void StartLotteryAnim_Crest::LotteryItemHint(const ItemData& row, Ref<Node> icon) {
    UI_LotteryItem::ItemHint(row, icon);
}

void StartLotteryAnim_Crest::LotteryHeroHint(int captainID, Ref<Node> card) {
    UI_LotteryItem::HeroHint(captainID, card);
}

Ref<Node> StartLotteryAnim_Crest::PopPart(int index) const {
    const Ref<Node> row = table_->GetNode()->Find(fmt::format("{:03}", index));
    if (!row) return nullptr;
    return row->Find(IsCaptain(itemDataList_.at(index)) ? "Hero" : "Item");
}

Task StartLotteryAnim_Crest::ListDone() {
    table_->Reposition();
    co_await Wait::Seconds(kArrange);
    table_->Reposition();
    if (scrollView_) scrollView_->ResetPosition();
    SetPanelAlpha(scrollView_, 1);
    // Unless skipped meanwhile, every row waits small for its turn.
    for (int index = playidx; index < static_cast<int>(itemDataList_.size()); ++index) SetItemAnim(PopPart(index));
    co_await Wait::Seconds(kSettle);
    // Ends the wait that SetData began, so the veil covers the building of the rows, the 0.5 s for
    // arranging and the 0.3 s for settling.
    m_Laying.End();
    Start(PlayUnitEffect());
}

void StartLotteryAnim_Crest::SetItemAnim(const Ref<Node>& part) {
    if (const Ref<ui::TweenScale> pop = part ? part->GetComponent<ui::TweenScale>() : nullptr)
        part->SetLocalScale(pop->from);
}

Task StartLotteryAnim_Crest::PlayUnitEffect() {
    while (playidx < static_cast<int>(itemDataList_.size())) {
        // Moved on before the row plays: when the task ends at a captain, the next one goes on
        // with the row after it, and a skip during the wait below is not overwritten.
        const int index = playidx++;
        float wait = kStep;
        if (const Ref<Node> part = PopPart(index)) {
            part->SetLocalScale(1);
            wait += Extension::ReTween(part, false, 0);
        }
        // OnComplete is not called here, as the list goes on only through ReturnToList. When the
        // captain was the last row, the new task finds nothing left and completes at once. In a
        // draw of several, captains pop in like items.
        if (m_Single && IsCaptain(itemDataList_.at(index))) {
            ShowIfPresent(Btn_Skip_, false);
            if (PlayHeroUnit) PlayHeroUnit(itemDataList_.at(index).num_);
            co_return;
        }
        co_await Wait::Seconds(wait);
    }
    ShowIfPresent(Btn_Skip_, false);
    if (OnComplete) OnComplete();
}

void StartLotteryAnim_Crest::ReturnToList() {
    ShowIfPresent(Btn_Skip_, true);
    Start(DelayPlay());
}

Task StartLotteryAnim_Crest::DelayPlay() {
    co_await Wait::Seconds(kBackToList);
    Start(PlayUnitEffect());
}

void StartLotteryAnim_Crest::ClickSkip() {
    // The pop-in that is waiting finds nothing left at its next step and ends the list itself.
    ShowIfPresent(Btn_Skip_, false);
    playidx = static_cast<int>(itemDataList_.size());
    // Only rows below loadidx have nodes yet. Those that OnFrame still builds stay at full size,
    // since ListDone shrinks rows from playidx on and that now stands at the end.
    for (int index = 0; index < loadidx; ++index) {
        if (const Ref<Node> part = PopPart(index)) {
            // Stopped before the size is set, so a pop-in still running does not write over it.
            Extension::StopTween(part, 0);
            part->SetLocalScale(1);
        }
    }
}
