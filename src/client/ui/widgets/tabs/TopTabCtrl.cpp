/*
 * Gives names and taps to tabs that the scene has placed, and tracks which one is chosen. SetUp
 * fills m_TabButtonList in step with m_TabObjectList, so one index serves both. A tap goes to
 * ClickType, which unmarks the old tab, marks the new one and tells the owner. Select and UnSelect
 * change only the looks, not m_SelectedType.
 */
#include "client/ui/widgets/tabs/TopTabCtrl.h"

#include <algorithm>

#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Taps.h"
#include "platform/base/Checked.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"

REGISTER_COMPONENT(TopTabCtrl);

void TopTabCtrl::SetUp(std::span<const TextId> NameIDList, Action<int> OnSelectCallback) {
    // With nothing chosen, the first ClickType goes through even for the tab that was chosen
    // before.
    m_SelectedType = kNone;
    m_OnSelect = OnSelectCallback;
    m_TabButtonList.clear();
    for (int i = 0; i < engine::Count(m_TabObjectList); ++i) {
        // Hidden tabs get an entry too, which keeps the indices in step.
        const Ref<ui::Button> button =
            m_TabButtonList.emplace_back(m_TabObjectList[i]->Find<ui::Button>("TabButton_02"));
        m_TabObjectList[i]->SetActive(i < engine::Count(NameIDList));
        if (i >= engine::Count(NameIDList)) continue;
        button->Child<ui::Label>("Label")->SetText(Format::GetTextData(NameIDList[i]));
        UnSelect(i);
        Taps::BindWithSound(button, {this, [this, i] { ClickType(i); }});
    }
}

void TopTabCtrl::ClickType(int idx) {
    if (idx == m_SelectedType) return;
    if (m_SelectedType != kNone) UnSelect(m_SelectedType);
    Select(idx);
    // Stored before the callback, so a ClickType for the same tab from inside it returns at once.
    m_SelectedType = idx;
    m_OnSelect(idx);
}

void TopTabCtrl::Select(int index) {
    m_TabButtonList.at(index)->Child("TabSelected")->SetActive(true);
    const Ref<ui::Label> label = m_TabButtonList[index]->Child<ui::Label>("Label");
    // This turns "Shop" into "[b]Shop", and UnSelect takes the tag off again. ClickType skips the
    // chosen tab, so it adds no second tag.
    label->SetText(engine::Compose("[b]{0}", label->Text()));
}

void TopTabCtrl::UnSelect(int index) {
    m_TabButtonList.at(index)->Child("TabSelected")->SetActive(false);
    const Ref<ui::Label> label = m_TabButtonList[index]->Child<ui::Label>("Label");
    label->SetText(engine::Replace(label->Text(), "[b]", ""));
}

void TopTabCtrl::SetHint(int index, bool showHint, int value) {
    constexpr int kMostShown = 99;
    constexpr TextId kTooMany = 100004012;
    // Before its tabs are made, or for a tab that it lacks, there is no hint to show.
    if (index < 0 || index >= static_cast<int>(m_TabButtonList.size())) return;
    const Ref<ui::Button> button = m_TabButtonList.at(index);
    if (!button) return;
    button->Child("Redpoint")->SetActive(showHint);
    button->Child("hint")->SetActive(showHint);
    const Ref<ui::Label> label = button->Find<ui::Label>("hint");
    if (!label) return;
    label->SetEnabled(value > 0);
    // A value of 5 gives "5", 99 gives "99", and 100 gives the text kTooMany; at 0 or below the
    // label is off and the mark shows without a number.
    label->SetText(value > kMostShown ? Format::GetTextData(kTooMany) : std::to_string(std::max(value, 0)));
}
