#pragma once

#include <vector>

#include "client/ui/foundation/LangInfo.h"
#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/widgets/lists/InfiniteItem.h"

class ButtonController;
class InfiniteScrollView;
class WindowFrame;

/// The troop policy window of the troop edit page: the designer's policies, one chosen. Nothing reaches the core
/// until the troop is saved.
class UI_Format_Edit_TroopPolicy : public TweenWindow {
public:
    void SetUp() override;
    /// Chooses the first policy when no row has `defaultPolicy`.
    void PopUp(int defaultPolicy);
    void RegisterOnClickCloseBtn(Action<> callback) { OnClickCloseBtn_ = std::move(callback); }
    void RegisterOnClickConfirmBtn(Action<int> callback) { OnClickConfirmBtn_ = std::move(callback); }
    void HideLangByIndex(int index);

    void OnItemClick_(Shared<InfiniteDataManager> data, int index, Ref<InfiniteItem> cell);
    void OnClickConfirm_();
    void ClosePolicyWindow_();
    /// The back key closes it as its close button does.
    void OnClose() override;

    const LangInfo& Selected() const { return selectPolicy_; }
    const std::vector<int>& PolicyIds() const { return policyIdList_; }

private:
    void Hide();

    Ref<InfiniteScrollView> policyScrollView_;
    Ref<WindowFrame> frame_;
    Ref<ButtonController> confirm_;
    LangInfo selectPolicy_;
    std::vector<int> policyIdList_;
    Action<> OnClickCloseBtn_;
    Action<int> OnClickConfirmBtn_;
};

/// One policy of the policy window: its description and whether it is chosen.
class UI_Format_PolicyItem : public InfiniteItem {
public:
    void SetUp(Shared<InfiniteDataManager> infDataMgr, int dataListIndex) override;
};
