#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"

class InfiniteScrollView2;
class WindowFrame;

/// A player's career statistics in up to five groups that fold; every opening unfolds them all. The profile manager
/// fills the values and opens it when the core's answer arrives.
class UI_LordInfo_InformationWindow : public TweenWindow {
public:
    void InitObj();
    /// Opens and fills it.
    void SetUp() override;
    void OnClose() override;

    /// One entry per line of the list, headings and rows, in order.
    const std::vector<std::any>& Lines() const { return dataList_; }
    const std::vector<int>& PoolIDs() const { return poolIDList_; }
    int ExpandPool() const { return expandItemPoolID_; }

private:
    void InitWindowFrame_();
    void OnCloseBtnClick_();
    void Clear_();
    void GenerateSubItems_();
    void GenerateStatisticsGroups_();
    void AddExpandItem_(std::any data);
    void AddSubItem_(std::any data);
    void OnRequestAllDataChange_(std::any data, int index);

    Ref<WindowFrame> frame_;
    Ref<InfiniteScrollView2> statisticsScrollView_;
    int expandItemPoolID_ = -1;
    int subItemPoolID_ = -1;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    bool bExpandStatus_ = true;
    std::map<int, bool> expandStatusMap_;
};
