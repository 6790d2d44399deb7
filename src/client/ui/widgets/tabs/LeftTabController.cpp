/*
 * Builds a column of tabs by cloning the "Fleet" node into a grid, and moves the plate to the
 * chosen one. SetUp fills m_FleetItemList and m_ValueList together, so one index serves both. A
 * tap runs from the tab's button to OnTabClicked, which calls the page callback, slides the plate
 * and marks the tab, while SetStartIndex puts the plate in place at once.
 */
#include "client/ui/widgets/tabs/LeftTabController.h"

#include "client/ui/widgets/Taps.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Lookups.h"
#include "platform/ui/layout/Grid.h"

REGISTER_COMPONENT(LeftTabController);

void LeftTabController::SetUp(const std::vector<std::string>& listTitleName,
                              const std::vector<std::string>& listSpriteName, int startIndex, Ref<ui::Atlas> atlas,
                              bool bMakePixelPerfect) {
    // The effect stands in a holder of its own, or else straight under the tabs.
    m_SelectedEffectTween = engine::FindOptional<ui::TweenPosition>(GetNode(), "Obj_SelectedEffect/SelectedEffect");
    if (!m_SelectedEffectTween) m_SelectedEffectTween = Child<ui::TweenPosition>("SelectedEffect");
    const Ref<Node> prefab = Child("Fleet");
    const Ref<ui::Grid> grid = Child<ui::Grid>("Grid");
    for (int i = 0; i < engine::Count(listTitleName); ++i) {
        const Ref<LeftTabFleetItem> tab =
            m_FleetItemList.emplace_back(prefab->Clone(grid->GetNode())->Child<LeftTabFleetItem>("."));
        m_ValueList.push_back(i);
        tab->SetActive(true);
        tab->RegisterOnClickBtn({this, &LeftTabController::OnTabClicked});
        tab->SetUp();
        tab->SetIndex(i);
        tab->SetIconAtlas(atlas);
        // The at() throws where a title has no sprite name.
        tab->SetIconSpriteName(listSpriteName.at(i), bMakePixelPerfect);
        tab->SetLabelText(listTitleName[i]);
    }
    prefab->SetActive(false);
    // The grid must place the tabs before SetStartIndex, which reads the plate's place from their
    // positions.
    grid->Reposition();
    SetStartIndex(startIndex);
}

void LeftTabController::SetStartIndex(int startIndex) {
    // Stops a slide that is still running, which would move the plate off the place set here.
    m_SelectedEffectTween->SetEnabled(false);
    if (Count() > 0) m_SelectedEffectTween->SetValue(PlaceOf(startIndex));
    MakeCurrent(startIndex);
}

void LeftTabController::SetValue(int index, int value) {
    if (HasTab(index)) m_ValueList.at(index) = value;
}

void LeftTabController::SetHint(int tabIndex, bool bShow, std::string_view RedPointStr) {
    if (!HasTab(tabIndex)) return;
    m_FleetItemList[tabIndex]->SetRedPointActive(bShow);
    if (bShow) m_FleetItemList[tabIndex]->SetRedPointText(RedPointStr);
}

void LeftTabController::ClearHint() {
    for (const Ref<LeftTabFleetItem>& tab : m_FleetItemList) tab->SetRedPointActive(false);
}

Vec3 LeftTabController::PlaceOf(int index) const {
    // The tab and the plate have different parents, so the tab's position is turned into the space
    // of the plate's parent. With 3 tabs, index 5 is measured at tab 2; with no tabs, TabOrLast
    // throws.
    return m_SelectedEffectTween->GetNode()->Parent()->ToLocal(TabOrLast(index)->GetNode()->Position());
}

void LeftTabController::MakeCurrent(int index) {
    for (int i = 0; i < Count(); ++i) m_FleetItemList[i]->SetSelected(i == index);
    m_CurrSelectedIndex = index;
}

void LeftTabController::OnTabClicked(int index) {
    if (m_OnClickPage) Taps::PlayConfirm();
    // If the callback calls SetStartIndex, the slide below begins from there, and the tapped tab
    // still ends as the current one.
    m_OnClickPage(index, GetValue(index));
    if (index != m_CurrSelectedIndex) {
        m_SelectedEffectTween->SetStartToCurrentValue();
        m_SelectedEffectTween->to = PlaceOf(index);
        m_SelectedEffectTween->Replay();
    }
    MakeCurrent(index);
}
