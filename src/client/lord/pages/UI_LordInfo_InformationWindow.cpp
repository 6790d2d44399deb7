/*
 * Turns the groups held by LordInfoMgr into one flat list of headings and rows for a scroll view.
 * dataList_ holds the entries and poolIDList_ the prefab pool of each, so the two must stay equal
 * in length and order. An opening fetches the groups and marks them unfolded; a change reported by
 * the list comes back through OnRequestAllDataChange_, which stores the fold state and rebuilds
 * both lists from the groups already held.
 */
#include "client/lord/pages/UI_LordInfo_InformationWindow.h"

#include <array>

#include "client/lord/LordInfoMgr.h"
#include "client/lord/pages/LordInfoStatisticsItems.h"
#include "client/startup/sound/SoundMgr.h"
#include "client/ui/foundation/WindowFrame.h"
#include "client/ui/foundation/text/Format.h"
#include "client/ui/widgets/Parts.h"
#include "client/ui/widgets/lists/InfiniteScrollView2.h"
#include "platform/scene/ComponentType.h"

REGISTER_COMPONENT(UI_LordInfo_InformationWindow);

namespace {

constexpr TextId kTitle{200010019};
constexpr int kWidth = 740, kHeight = 600;
// Group indexes run from 0 to 4; GenerateStatisticsGroups_ drops a group outside that range.
constexpr int kGroups = 5;

}  // namespace

void UI_LordInfo_InformationWindow::InitObj() {
    TweenWindow::SetUp();
    AddClickBackgroundEvent({this, &UI_LordInfo_InformationWindow::OnCloseBtnClick_});
    InitWindowFrame_();
    dataList_.clear();
    poolIDList_.clear();
    expandStatusMap_.clear();
    const Ref<Node> header = LoadPart("Prefabs/Lord/LordInfoExpandItem");
    const Ref<Node> row = LoadPart("Prefabs/Lord/LordInfoSubItem");
    statisticsScrollView_ = Find<InfiniteScrollView2>("Content/StatisticsScrollView");
    // Both pool ids stay at -1 unless the scroll view and both prefabs are there.
    if (statisticsScrollView_ && header && row) {
        statisticsScrollView_->RegisterOnRequestAllDataChange(
            {this, &UI_LordInfo_InformationWindow::OnRequestAllDataChange_});
        statisticsScrollView_->SetUp();
        expandItemPoolID_ = statisticsScrollView_->RegistPrefabPool(header);
        subItemPoolID_ = statisticsScrollView_->RegistPrefabPool(row);
    }
    GetNode()->SetActive(false);
}

void UI_LordInfo_InformationWindow::InitWindowFrame_() {
    // The first test ends the call once a frame is held, so a repeated InitObj does not set it up
    // twice.
    if (frame_ || !(frame_ = Find<WindowFrame>("Content/WindowFrame"))) return;
    frame_->SetUp();
    frame_->RegisterOnClickCloseBtn({this, &UI_LordInfo_InformationWindow::OnCloseBtnClick_});
    frame_->SetSize(kWidth, kHeight);
    frame_->SetTitle(Format::GetTextData(kTitle));
}

void UI_LordInfo_InformationWindow::SetUp() {
    GetNode()->SetActive(true);
    GenerateSubItems_();
    PlayTweenWindow();
}

void UI_LordInfo_InformationWindow::OnClose() {
    TweenWindow::OnClose();
    OnCloseBtnClick_();
}

void UI_LordInfo_InformationWindow::OnCloseBtnClick_() {
    SoundMgr::SoundPlay(SoundMgr::CloseBtnClick);
    GetNode()->SetActive(false);
}

// Leaves expandStatusMap_ alone, so the folds outlast the rebuild that follows a tap.
void UI_LordInfo_InformationWindow::Clear_() {
    dataList_.clear();
    poolIDList_.clear();
    if (statisticsScrollView_) statisticsScrollView_->Clear();
}

void UI_LordInfo_InformationWindow::GenerateSubItems_() {
    Clear_();
    LordInfoMgr& lords = LordInfoMgr::Instance();
    // The lists are already cleared here, so without statistics the window opens empty instead of
    // with the last values.
    if (lords.Statistics().empty()) return;
    lords.RecvStatisticsGroup();
    bExpandStatus_ = true;
    expandStatusMap_.clear();
    // Filled by the key of Groups() but read by groupIndex. The two have to agree: for an index
    // not in the map, operator[] adds false and the group would show folded.
    for (const auto& [index, group] : lords.Groups()) expandStatusMap_[index] = true;
    GenerateStatisticsGroups_();
    if (statisticsScrollView_)
        statisticsScrollView_->InitDataList(dataList_, statisticsScrollView_->GetCursorIndex(), poolIDList_);
}

void UI_LordInfo_InformationWindow::GenerateStatisticsGroups_() {
    // The slots sort the groups by groupIndex and point at them without copying. If group 0 is
    // unfolded with two rows and group 3 is folded, the list gets heading 0, its two rows and
    // heading 3: four entries. An empty slot adds nothing.
    std::array<const LordStatisticsGroup*, kGroups> slots{};
    for (const auto& [index, group] : LordInfoMgr::Instance().Groups()) {
        if (group.groupIndex >= 0 && group.groupIndex < kGroups) slots.at(group.groupIndex) = &group;
    }
    for (const LordStatisticsGroup* group : slots) {
        if (!group) continue;
        const bool expanded = expandStatusMap_[group->groupIndex];
        AddExpandItem_(LordInfoExpandItem::Data{group->groupIndex, group->groupTitle, expanded});
        if (!expanded) continue;
        for (const LordStatistics& row : group->loadStatisticsList)
            AddSubItem_(LordInfoSubItem::Data{row.itemText, row.valueText});
    }
}

void UI_LordInfo_InformationWindow::AddExpandItem_(std::any data) {
    dataList_.push_back(std::move(data));
    poolIDList_.push_back(expandItemPoolID_);
}

void UI_LordInfo_InformationWindow::AddSubItem_(std::any data) {
    dataList_.push_back(std::move(data));
    poolIDList_.push_back(subItemPoolID_);
}

void UI_LordInfo_InformationWindow::OnRequestAllDataChange_(std::any data, int index) {
    if (index >= 0 && index < static_cast<int>(poolIDList_.size()) && poolIDList_.at(index) == expandItemPoolID_) {
        // The pointer form of any_cast gives null for another type instead of throwing. isExpand
        // is taken as the new state, not flipped here.
        if (const auto* header = std::any_cast<LordInfoExpandItem::Data>(&data))
            expandStatusMap_[header->titleIndex] = header->isExpand;
    }
    // Read before Clear_ empties the scroll view, so that the list comes back at the place where
    // the player tapped.
    const int cursor = statisticsScrollView_ ? statisticsScrollView_->GetCursorIndex() : 0;
    Clear_();
    GenerateStatisticsGroups_();
    if (statisticsScrollView_) statisticsScrollView_->InitDataList(dataList_, cursor, poolIDList_);
}
