#pragma once

#include <vector>

#include "client/startup/flow/TimeoutManager.h"
#include "core_api/records/ItemRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

namespace ui {
class Button;
class ScrollView;
class Table;
}  // namespace ui

/// The reveal's list: one row per reward, built one a frame unseen, then popped in one after another. A captain of a
/// single draw hands over to the special part and the list goes on when it returns; skip shows every row at once.
class StartLotteryAnim_Crest : public engine::Component {
public:
    /// One reward: its item row and its value, a captain's type id for a captain.
    struct LotteryItem {
        Maybe<ItemData> data_;
        int num_ = 0;
    };

    void SetUp();
    /// A single draw gives its captain the stage.
    void SetData(const std::vector<int>& itemIDs, const std::vector<int>& itemNums, bool single);
    void SetComplete(Action<> callback) { OnComplete = std::move(callback); }
    void SetPlayHero(Action<int> callback) { PlayHeroUnit = std::move(callback); }
    void ReturnToList();
    void ClickSkip();
    /// A row's tap: the hint of the item or captain that it shows.
    void LotteryItemHint(const ItemData& row, Ref<Node> icon);
    void LotteryHeroHint(int captainID, Ref<Node> card);
    bool isPlayingList() const { return playidx < static_cast<int>(itemDataList_.size()); }
    int RowsBuilt() const { return loadidx; }
    int RowsShown() const { return playidx; }

private:
    void OnFrame() override;
    void SetUnit(int index);
    Task ListDone();
    /// A row waiting for its turn stands at the start of its pop-in; a row without one is left as it is.
    static void SetItemAnim(const Ref<Node>& part);
    Task PlayUnitEffect();
    Task DelayPlay();
    /// The part of a row that pops in: its captain or its item.
    Ref<Node> PopPart(int index) const;
    static bool IsCaptain(const LotteryItem& item);

    std::vector<LotteryItem> itemDataList_;
    int loadidx = 0;
    int playidx = 0;
    bool m_HasData = false;
    bool m_Single = false;
    bool m_Listed = false;
    /// The veil while the rows are laid out, which takes away no other part's wait.
    TimeoutManager::Waits m_Laying;
    Ref<ui::Button> Btn_Skip_;
    Ref<ui::Table> table_;
    Ref<ui::ScrollView> scrollView_;
    Ref<Node> CloneObject;
    Action<int> PlayHeroUnit;
    Action<> OnComplete;
};
