#pragma once

#include "client/content/pooling/OverridableSceneBehaviour.h"
#include "client/shop/IUseState.h"

class HorizontalTab;

/// The pane of the four basic resources: a tab for each, titled with the amount held, the one whose items are listed
/// shown as chosen.
class UI_UseStateAllRes : public OverridableSceneBehaviour, public IUseState {
public:
    void InitObjs();
    /// Retitles the tabs when an amount changed.
    void UpdateAllResourceValue();
    /// Shows the tab of that resource as chosen, if it has one; calls nothing.
    void ShowChosen(int resourceType);
    void SwitchItemTypeList(int index);
    /// Hears the resource type of a tapped tab.
    void SetBtnTypeClick(Action<int> OnTypeBtnClick) { _OnTypeBenClick = std::move(OnTypeBtnClick); }
    /// The amount last read for a coupon type (11 to 14); 0 for any other.
    int GetResourceCount(int type) const;
    void Refresh() override {}

private:
    void OnAwakeMe() override { InitObjs(); }
    void OnUpdate() override { UpdateAllResourceValue(); }

    Ref<HorizontalTab> tab;
    int currHe3Count = -1, currIronCount = -1, currGoldCount = -1, currDARKMatterCount = -1;
    int newHe3Count = 0, newIronCount = 0, newGoldCount = 0, newDARKMatterCount = 0;
    Action<int> _OnTypeBenClick;
};
