#pragma once

#include <any>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "core_api/records/GuildRecords.h"

class InfiniteScrollView2;
class SingleLineButton;
class UI_GuildMemberInfo;
class WindowFrame;

/// The shared pop-up that moves a member into another army group, or, for an applicant, admits them into the group
/// chosen. It lists groups 1 to 5 with their member counts, the member's own group chosen at first. An applicant is
/// offered only the groups that a newcomer may join, those below the officers'.
class GuildChangeArmyWindow : public TweenWindow {
public:
    static constexpr int kGroups = 5;
    static constexpr int kNewcomerGroups = 3;

    void SetUp() override;
    void OnClose() override;
    void Pop(const GuildMemberInfo& member, bool isJoin);

    int Selected() const { return selectArmyIndex_; }
    void Select(int armyIndex);
    void OnClickConfirm();

private:
    void Fill_();
    void OnRequestAllDataChange_(std::any data, int dataIndex);
    void OnClickClose_();

    Ref<WindowFrame> windowFrame_;
    Ref<UI_GuildMemberInfo> uiGuildMemberInfo_;
    Ref<InfiniteScrollView2> armyScrollView_;
    Ref<SingleLineButton> btnCtrl_;
    GuildMemberInfo guildMemberInfo_;
    std::vector<std::any> dataList_;
    int selectArmyIndex_ = 0;
    bool isJoin_ = false;
};
