/*
 * Lays out one cell per drawn item and animates the cells in two passes. PlayFlyingInto() runs a
 * coroutine that sends them in one at a time; StartItemOpenEffect() then lets OnFrame() open them
 * on a timer. Each pass keeps its own index into lotteryItemCsList_ and reports its end through a
 * callback. SetItemDataList() must run first, as it builds the cells and resets both indexes.
 */
#include "client/captains/recruit/list_reveal/UI_LotteryItemListAnimCtrl.h"

#include "client/captains/recruit/UI_LotteryItem.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/widgets/Parts.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"
#include "platform/ui/layout/Table.h"

REGISTER_COMPONENT(UI_LotteryItemListAnimCtrl);

namespace {

constexpr std::string_view kCellTemplate = "prefabs/LotteryAnim/LotteryItem";
constexpr float kAfterFlyIn = 1;

}  // namespace

void UI_LotteryItemListAnimCtrl::SetUp() {
    table_ = GetComponent<ui::Table>();
    lotteryItemPrefab_ = LoadPart(kCellTemplate);
}

void UI_LotteryItemListAnimCtrl::SetItemDataList(const std::vector<Maybe<ItemData>>& rows,
                                                 const std::vector<int>& values) {
    GenerateLotteryItems_(rows, values);
}

void UI_LotteryItemListAnimCtrl::GenerateLotteryItems_(const std::vector<Maybe<ItemData>>& rows,
                                                       const std::vector<int>& values) {
    DiscardChildren(GetNode());
    lotteryItemCsList_.clear();
    currentFlyingIntoIndex_ = 0;
    currentOpenIndex_ = 0;
    isPlayOpenEffect_ = false;
    isOpenEffectComplete_ = false;
    if (!lotteryItemPrefab_) return;
    for (std::size_t at = 0; at < rows.size() && at < values.size(); ++at) {
        const Ref<Node> cell = lotteryItemPrefab_->Clone(GetNode());
        cell->SetName(lotteryItemPrefab_->Name() + std::to_string(at));
        PlaceUnder(cell, nullptr);
        cell->SetActive(true);
        const Ref<UI_LotteryItem> item = cell->GetOrAddComponent<UI_LotteryItem>();
        item->SetUp();
        // An item that the core does not know keeps its place as a cell that opens on nothing.
        if (rows.at(at)) item->SetItemData(*rows.at(at), values.at(at));
        lotteryItemCsList_.push_back(item);
    }
    if (table_) table_->Reposition();
}

void UI_LotteryItemListAnimCtrl::PlayFlyingInto() {
    Start(FlyIn());
}

// Each cell is followed by one interval, the last included, and then comes kAfterFlyIn: three
// cells at 0.1 s take 1.3 s. The index is reset only when cells are built, so a second run over
// the same cells flies none.
Task UI_LotteryItemListAnimCtrl::FlyIn() {
    while (currentFlyingIntoIndex_ < static_cast<int>(lotteryItemCsList_.size())) {
        PlayNextItemFlyingInto_();
        co_await Wait::Seconds(flyingIntoIntervalTime);
    }
    co_await Wait::Seconds(kAfterFlyIn);
    if (OnFlyingIntoComplete) OnFlyingIntoComplete();
}

void UI_LotteryItemListAnimCtrl::PlayNextItemFlyingInto_() {
    SoundMgr::SoundPlay(SoundMgr::LotteryItemInto);
    if (const Ref<UI_LotteryItem>& cell = lotteryItemCsList_.at(static_cast<size_t>(currentFlyingIntoIndex_)))
        cell->PlayFlyingInto();
    ++currentFlyingIntoIndex_;
}

void UI_LotteryItemListAnimCtrl::StartItemOpenEffect() {
    currentOpenIndex_ = 0;
    currentOpenEffectTime_ = 0;
    isOpenEffectComplete_ = false;
    isPlayOpenEffect_ = true;
}

void UI_LotteryItemListAnimCtrl::OnFrame() {
    if (!isPlayOpenEffect_ || isOpenEffectComplete_) return;
    currentOpenEffectTime_ += engine::Time::Delta();
    if (currentOpenEffectTime_ < openEffectIntervalTime) return;
    // Set to zero, not reduced by the interval, so one frame opens at most one cell: with an
    // interval of 0.2 s, a frame of 0.5 s opens one and drops the rest.
    currentOpenEffectTime_ = 0;
    PlayItemOpenEffect(currentOpenIndex_);
}

void UI_LotteryItemListAnimCtrl::PlayItemOpenEffect(int index) {
    const int count = static_cast<int>(lotteryItemCsList_.size());
    if (index >= 0 && index < count) {
        SoundMgr::SoundPlay(SoundMgr::LotteryItemShow);
        const Ref<UI_LotteryItem>& cell = lotteryItemCsList_.at(static_cast<size_t>(index));
        cell->PlayOpenEffect();
        // Moved on before the handler runs, since the handler may pause the opening, which must
        // then go on with the next cell.
        currentOpenIndex_ = index + 1;
        if (const Maybe<ItemData>& item = cell->GetItemData(); item && SpecialKindOf) {
            const ItemAction* handlers[] = {nullptr, &OnOpenCaptainEffect, &OnOpenShipEffect, &OnOpenModuleEffect};
            const int kind = SpecialKindOf(*item);
            // Slot 0 is null, so the range test must come before the dereference.
            if (kind >= 1 && kind <= 3 && *handlers[kind]) (*handlers[kind])(*item, cell->GetItemNum());
        }
    }
    // With no cells the count is 0 and the first call falls through to the end, so an empty list
    // still reports that it is done.
    if (currentOpenIndex_ < count) return;
    isPlayOpenEffect_ = false;
    isOpenEffectComplete_ = true;
    if (OnItemOpenEffectComplete) OnItemOpenEffectComplete();
}
