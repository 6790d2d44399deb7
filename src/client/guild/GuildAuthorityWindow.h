#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/GuildRecords.h"

class InfiniteScrollView2;
class WindowFrame;

/// One privilege of the guild's authority table.
struct PermitData {
    GuildAuthorityData guildAuthorityData;
};

/// A group of privileges under a head of its own.
struct PermitGroup {
    GuildAuthorityData guildAuthorityData;
    std::vector<PermitData> permitDataList;
};

/// The shared pop-up of the privileges of the leader, the chiefs and the members, in three columns over a list of
/// groups of privileges. Nothing groups the privileges yet, so the list opens empty.
class GuildAuthorityWindow : public TweenWindow {
public:
    void SetUp() override;
    void OnClose() override;
    void Pop();

    const std::vector<std::any>& Rows() const { return dataList_; }

private:
    void GenerateData_();
    void AddExpandItem_(const GuildAuthorityData& authority, bool isExpand);
    void AddTableRows_();
    void AddItem_(const GuildAuthorityData& authority, bool showBottomLine);
    void OnRequestAllDataChange_(std::any data, int dataIndex);
    void OnClickClose_();

    Ref<WindowFrame> windowFrame_;
    Ref<InfiniteScrollView2> scrollView_;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    int authorityExpandItemPoolID_ = -1, authorityItemPoolID_ = -1;
    std::map<int, bool> expandStatusMap_;
    std::map<int, PermitGroup> permitGroupMap_;
};
