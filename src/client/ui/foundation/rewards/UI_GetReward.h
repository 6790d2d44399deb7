#pragma once

#include <span>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

namespace ui {
class Grid;
class Label;
class ScrollView;
}  // namespace ui
class Main_UI_Reward;
class UI_ItemIcon_Old;

/// The shared pop-up for rewards: either they fly in and it goes by itself, or it lists them until it is closed.
class UI_GetReward : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;

    /// `bCombine` adds up the counts of equal items. `OnFinishedAct` runs when the last icon has appeared.
    void GetReWard(const std::vector<int>& listItem, const std::vector<int>& listItemNum, bool bCombine = false,
                   Action<> OnFinishedAct = nullptr);
    /// The items of an answer that lists each with its count after it; an odd last number is no item.
    void GetRewardOfPairs(std::span<const int> itemsAndCounts);
    /// The title is the text `_titleCode` or, when that is 0, `textTitle`. A missing count shows as 0.
    void ShowPage(const std::vector<int>& listItem, const std::vector<int>& listItemNum, const std::string& textTitle,
                  bool bShowGetPrize, const std::string& showGetPrizeTitle, int _titleCode);
    /// The same list, of what an answer has just given, where the list otherwise previews what may come.
    void ShowWon(const std::vector<int>& listItem, const std::vector<int>& listItemNum, const std::string& textTitle,
                 int _titleCode);

    /// The items of the latest list that show, with their counts, whether they were won, and how many lists have
    /// shown.
    struct Listed {
        std::vector<int> items{}, counts{};
        bool won = false;
        int lists = 0;
    };
    const Listed& LastListed() const { return m_Listed; }

private:
    void InitObjs();
    void ShowMode(bool animated);
    void AddIcon();

    Ref<ui::Label> labelTitle;
    Ref<ui::ScrollView> scrollview;
    Ref<ui::Grid> grid;
    std::vector<Ref<UI_ItemIcon_Old>> listIcon;
    Ref<Main_UI_Reward> _Reward_Object;
    Listed m_Listed;
};
