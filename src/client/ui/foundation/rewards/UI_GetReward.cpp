/*
 * Shows rewards in one of two exclusive ways: GetReWard hands the items to the effect on
 * _Reward_Object, while ShowPage fills a scrolling grid of icons. Both call ShowMode first, which
 * activates the window and switches between the two child nodes. SetUp has to run before either,
 * since it finds the nodes they use. Icons are made on demand and kept for later lists, and
 * m_Listed records what the latest list showed.
 */
#include "client/ui/foundation/rewards/UI_GetReward.h"

#include "client/core_bridge/SysPluginData.h"
#include "client/startup/flow/FlowMgr.h"
#include "client/startup/sound/AudioManager.h"
#include "client/ui/foundation/UISound.h"
#include "client/ui/foundation/hints/UI_HintBase.h"
#include "client/ui/foundation/rewards/Main_UI_Reward.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/icons/UI_ItemIcon_Old.h"
#include "platform/scene/ComponentType.h"
#include "platform/ui/Label.h"
#include "platform/ui/Listener.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/scrolling/ScrollView.h"

namespace {

constexpr size_t kIconsInView = 15;
constexpr float kShadeAlpha = 0.2f;

// The counts may be fewer than the items; an index past their end gives 0 instead of an
// out-of-range read.
int CountAt(const std::vector<int>& counts, size_t index) {
    return index < counts.size() ? counts[index] : 0;
}

}  // namespace

REGISTER_COMPONENT(UI_GetReward);

void UI_GetReward::SetUp() {
    TweenWindow::SetUp();
    SetActive(false);
    InitObjs();
}

void UI_GetReward::InitObjs() {
    ui::Listen(Child("Content/Close/Btn")).click = {this, &UI_GetReward::OnClose};
    labelTitle = Child<ui::Label>("Content/LabelTitle");
    scrollview = Child<ui::ScrollView>("Content/Mid_Reward");
    grid = Child<ui::Grid>("Content/Mid_Reward/Grid");
    _Reward_Object = Child<Main_UI_Reward>("Reward_Object");
}

void UI_GetReward::OnClose() {
    TweenWindow::OnClose();
    SetActive(false);
}

void UI_GetReward::ShowMode(bool animated) {
    FlowMgr::RefreshDepth(GetNode());
    SetActive(true);
    Child("Content")->SetActive(!animated);
    _Reward_Object->SetActive(animated);
    Child<ui::Sprite>("Bg")->SetAlpha(kShadeAlpha);
}

void UI_GetReward::GetRewardOfPairs(std::span<const int> itemsAndCounts) {
    std::vector<int> items, counts;
    // Testing i + 1 keeps an empty span from wrapping around: {5, 2, 8} gives item 5 with count 2
    // and drops the 8.
    for (size_t i = 0; i + 1 < itemsAndCounts.size(); i += 2) {
        items.push_back(itemsAndCounts[i]);
        counts.push_back(itemsAndCounts[i + 1]);
    }
    GetReWard(items, counts);
}

void UI_GetReward::GetReWard(const std::vector<int>& listItem, const std::vector<int>& listItemNum, bool bCombine,
                             Action<> OnFinishedAct) {
    std::vector<int> items, counts;
    for (size_t i = 0; i < listItem.size(); ++i) {
        // Without bCombine this is end(), so each entry is appended. With it, items {7, 9, 7} with
        // counts {1, 2, 3} become {7, 9} with {4, 2}. Merging comes before _SetData, which reveals
        // only the first kSlots entries, so duplicates use up no slots.
        const auto earlier = bCombine ? std::ranges::find(items, listItem[i]) : items.end();
        if (earlier != items.end()) {
            counts[earlier - items.begin()] += CountAt(listItemNum, i);
        } else {
            items.push_back(listItem[i]);
            counts.push_back(CountAt(listItemNum, i));
        }
    }
    ShowMode(true);
    _Reward_Object->_SetData(items, counts);
    if (OnFinishedAct) _Reward_Object->OnFinishedAct = std::move(OnFinishedAct);
    AudioManager::Instance().PlayAudio(UISound::kReward);
}

void UI_GetReward::AddIcon() {
    const Ref<Node> first = grid->Child("ItemIcon");
    // The first icon takes over the node already in the grid; later ones are added from that same
    // node.
    listIcon.push_back(
        (listIcon.empty() ? first : ui::AddChild(grid->GetNode(), first))->GetOrAddComponent<UI_ItemIcon_Old>());
    listIcon.back()->SetUp(HintWindowDirection::HORIZONTAL_1);
}

void UI_GetReward::ShowPage(const std::vector<int>& listItem, const std::vector<int>& listItemNum,
                            const std::string& textTitle, bool, const std::string&, int _titleCode) {
    ShowMode(false);
    labelTitle->SetText(_titleCode > 0 ? Format::GetTextData(_titleCode) : textTitle);
    while (listIcon.size() < listItem.size()) AddIcon();
    m_Listed = {{}, {}, false, m_Listed.lists + 1};
    // Goes over all icons, not just the items, so that those left from a longer list are hidden.
    // An unknown item hides its icon too and stays out of m_Listed, whose indices can then differ
    // from listItem's.
    for (size_t i = 0; i < listIcon.size(); ++i) {
        const Maybe<ItemData> item = i < listItem.size() ? SysPluginData::GetItemData(listItem[i]) : std::nullopt;
        if (item) {
            listIcon[i]->SetItemData(*item, CountAt(listItemNum, i), 1, true, false, true);
            m_Listed.items.push_back(listItem[i]);
            m_Listed.counts.push_back(CountAt(listItemNum, i));
        }
        listIcon[i]->SetActive(static_cast<bool>(item));
    }
    grid->Reposition();
    scrollview->ResetPosition();
    scrollview->SetEnabled(listItem.size() > kIconsInView);
    PlayTweenWindow();
}

void UI_GetReward::ShowWon(const std::vector<int>& listItem, const std::vector<int>& listItemNum,
                           const std::string& textTitle, int _titleCode) {
    ShowPage(listItem, listItemNum, textTitle, false, "", _titleCode);
    // Has to follow ShowPage, which resets won to false.
    m_Listed.won = true;
}
