/*
 * Makes, labels and places a row of tabs and keeps the line under the chosen one. SetUp must come
 * first, as it finds the line and makes the tabs that Select works on. A tap goes from the
 * TabButton through OnTabClicked to SetTabToIndex, which marks the tab and then tells the owner.
 */
#include "client/ui/widgets/tabs/HorizontalTab.h"

#include "client/ui/widgets/layout/UIUtility.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Widget.h"
#include "platform/ui/scrolling/DragRelay.h"
#include "platform/ui/tweeners/Tweeners.h"

REGISTER_COMPONENT(HorizontalTab);

void HorizontalTab::SetUp(const std::vector<std::string>& tabBtnTitles, int startIndex) {
    const Vec2 size{std::trunc(tabBtnSize.x), std::trunc(tabBtnSize.y)};
    tabSelect_ = Child<ui::Sprite>("TabSelected");
    tabSelect_->SetSize(size);
    for (int i = 0; i < engine::Count(tabBtnTitles); ++i) {
        // Tabs from an earlier call are used again: with 5 tabs made and 3 titles given, none is
        // added, and setShowNumBtn hides tabs 3 and 4.
        if (!HasTab(i))
            tabBtnList_.push_back(ui::AddChild(Child("TabButtonTable"), tabButtonPrefab)->Child<TabButton>("."));
        const Ref<TabButton> tab = tabBtnList_[i];
        tab->SetUp();
        tab->SetTitle(tabBtnTitles[i]);
        tab->SetIndex(i);
        tab->RegisterOnClick({this, &HorizontalTab::OnTabClicked});
        // With tabs 100 wide and a padding of 10, tab 2 has its middle at 50 + 2 * 110 = 270.
        tab->GetNode()->SetLocalPosition({MiddleOf(i), 0, 0});
        tab->Child<ui::Widget>(".")->SetSize(size);
        tab->RePosition();
    }
    setShowNumBtn(engine::Count(tabBtnTitles));
    Select(startIndex);
}

void HorizontalTab::SetTabToIndex(int tabIndex) {
    // The row is marked before the callback runs, so a Select made inside the callback holds.
    Select(tabIndex);
    OnClickTab_(tabIndex);
}

void HorizontalTab::OnTabClicked(int index) {
    UIUtility::Instance().PlayTween(tabSelect_->GetComponent<ui::TweenAlpha>(), true);
    SetTabToIndex(index);
}

void HorizontalTab::Select(int index) {
    for (int i = 0; i < GetTabCount(); ++i)
        i == index ? tabBtnList_[i]->ShowSelectAnim() : tabBtnList_[i]->HideSelectAnim();
    tabSelect_->GetNode()->SetLocalPosition({MiddleOf(index), -tabBtnSize.y / 2, 0});
}

void HorizontalTab::SetHint(int tabIndex, bool bShow) {
    if (HasTab(tabIndex)) tabBtnList_[tabIndex]->SetHint(bShow);
}

void HorizontalTab::ClearHint() {
    for (const Ref<TabButton>& tab : tabBtnList_) tab->SetHint(false);
}

void HorizontalTab::UpdateTitle(int index, std::string_view title, std::string_view spriteName) {
    if (HasTab(index)) tabBtnList_[index]->SetTitle(title, spriteName);
}

void HorizontalTab::setShowNumBtn(int num) {
    for (int i = 0; i < GetTabCount(); ++i) tabBtnList_[i]->SetActive(i < num);
}

void HorizontalTab::AddUIDragScrollViewInTableObjs(Ref<ui::ScrollView> scrollView) {
    for (const Ref<Node>& tab : Child("TabButtonTable")->Children()) {
        // A tab that already has a relay keeps it and its view; tabs that SetUp adds later need
        // another call.
        if (!tab->GetComponent<ui::DragRelay>()) tab->AddComponent<ui::DragRelay>()->scrollView = scrollView;
    }
}
