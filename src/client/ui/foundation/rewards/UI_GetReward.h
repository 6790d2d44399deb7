#pragma once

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
    /// The title is the text `_titleCode` or, when that is 0, `textTitle`. A missing count shows as 0.
    void ShowPage(const std::vector<int>& listItem, const std::vector<int>& listItemNum, const std::string& textTitle,
                  bool bShowGetPrize, const std::string& showGetPrizeTitle, int _titleCode);

private:
    void InitObjs();
    void ShowMode(bool animated);
    void AddIcon();

    Ref<ui::Label> labelTitle;
    Ref<ui::ScrollView> scrollview;
    Ref<ui::Grid> grid;
    std::vector<Ref<UI_ItemIcon_Old>> listIcon;
    Ref<Main_UI_Reward> _Reward_Object;
};
