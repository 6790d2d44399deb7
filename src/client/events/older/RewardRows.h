#pragma once

#include <string>
#include <vector>

#include "client/events/activity/ActivityContentRewardCtrl.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"

class UniversalButton;
class InfiniteScrollView2;
namespace ui {
class Label;
class ProgressBar;
class Sprite;
class Table;
}  // namespace ui

/// A section title of a reward list.
class Reward_TitleItem : public InfiniteItem2 {
public:
    struct Data {
        int groupIndex = 0;
        std::string titleText;
        bool bExpand = false;
    };
    void SetUp() override;

private:
    void OnDataChange_(std::any record, int index);
    Ref<ui::Label> titleLabel_;
};

/// What the three reward rows share: the claim control of their group's current status, the claim, and the expand
/// button that asks the list to note the row open and lists the group's items in the hint.
class Reward_ExpandItemBase : public InfiniteItem2 {
public:
    /// Shows the control of the group's status in the reward controller (the row's own copy is not read).
    void SetActiveBtn_();
    void OnClickReceiveButton_();
    void OnClickExpandBtn_();
    /// The items of the group at the row's index, under their heading, in the shared hint.
    void ClickHint();
    int GroupKey() const { return groupKey_; }

protected:
    void SetUpButtons();
    void DisableAllBtns_();
    /// Calls the claim slots of the record shown.
    virtual void Claim() = 0;
    /// Flips the open state of the record the list holds for this row.
    virtual void FlipExpand() = 0;

    Ref<ui::Label> titleLabel_, completeLabel_;
    Ref<Node> buttonsObj_, completeObj_, receiveButtonObj_, blockButtonObj_, expandBtnObj_;
    Ref<UniversalButton> receiveButtonSLB_, blockButtonSLB_;
    int groupKey_ = -1;
};

/// A milestone or quest reward with its progress.
class Reward_ExpandItem1 : public Reward_ExpandItemBase {
public:
    struct Data {
        int activityID = 0;
        int groupIndex = 0;
        std::string titleText;
        float progressValue = 0;
        std::string progressText;
        RewardStatusType rewardStatusType = RewardStatusType::BLOCK;
        bool bExpand = false;
        Action<int> OnClickReceiveBtn;
    };
    void SetUp() override;
    void RegisterOnClickReceiveBtnType1(Action<int> callback) { OnClickReceiveBtnType1 = std::move(callback); }

private:
    void OnDataChange_(std::any record, int index);
    void Claim() override;
    void FlipExpand() override;

    Ref<ui::ProgressBar> progressBar_;
    Ref<ui::Label> progressLabel_;
    Action<int> OnClickReceiveBtnType1;
    Data thisData_;
};

/// A rank bracket's reward: a medal for places 1 to 3, else the bracket's first place.
class Reward_ExpandItem2 : public Reward_ExpandItemBase {
public:
    struct Data {
        int activityID = 0;
        int groupIndex = 0;
        int rankingNum = 0;
        std::string rankingText;
        std::string titleText;
        RewardStatusType rewardStatusType = RewardStatusType::BLOCK;
        bool bExpand = false;
        int userOrGuild = -1;
        Action<int> OnClickReceiveBtn;
    };
    void SetUp() override;
    static std::string GetRankingLogoSpriteName_(int rankingNum);
    void RegisterOnClickReceiveBtnType1(Action<int> callback) { OnClickReceiveBtnType1 = std::move(callback); }
    void RegisterOnClickReceiveBtnType2(Action<int> callback) { OnClickReceiveBtnType2 = std::move(callback); }

private:
    void OnDataChange_(std::any record, int index);
    void Claim() override;
    void FlipExpand() override;

    Ref<ui::Sprite> rankingLogoSprite_;
    Ref<Node> rankingDefineObj_;
    Ref<ui::Label> rankingDefineLabel_;
    Action<int> OnClickReceiveBtnType1, OnClickReceiveBtnType2;
    Data thisData_;
    int userOrGuild_ = -1;
};

/// A check-in day with its VIP bonus.
class Reward_ExpandItem3 : public Reward_ExpandItemBase {
public:
    struct Data {
        int activityID = 0;
        int groupIndex = 0;
        std::string titleText;
        int vipNum = 0;
        RewardStatusType rewardStatusType = RewardStatusType::BLOCK;
        std::string bonusText;
        bool bExpand = false;
        Action<int> OnClickReceiveBtn;
    };
    void SetUp() override;
    void RegisterOnClickReceiveBtn(Action<int> callback) { OnClickReceiveBtn = std::move(callback); }

private:
    void OnDataChange_(std::any record, int index);
    void Claim() override;
    void FlipExpand() override;

    Ref<ui::Table> infoTable_;
    Ref<Node> vipObj_, bonusObj_;
    Ref<ui::Label> vipLabel_, bonusLabel_;
    Action<int> OnClickReceiveBtn;
    Data thisData_;
};

/// A row of item icons: the items of one reward.
class Reward_SubItem : public InfiniteItem2 {
public:
    struct Data {
        std::vector<ActivityReward::ItemDataDetail> itemDataList;
    };
    void SetUp() override;
    const std::vector<Ref<Node>>& Icons() const { return itemIconList; }

private:
    void OnDataChange_(std::any record, int index);
    void DestroyItemIcons_();
    Ref<Node> AddItems_(const ItemData& item, int count);

    Ref<ui::Table> itemIconsTable_;
    std::vector<Ref<Node>> itemIconList;
};

/// The reward list of a content page: a row per group of the reward controller, in key order, each built collapsed.
/// An open row is noted; the list is rebuilt only when the page is set up again.
class UI_Activity_Content_Reward : public engine::Component {
public:
    void InitObj() { InitInfiniteScrollView_(); }
    void InitInfiniteScrollView_();
    void SetUp(int activityID);
    /// Back to the first row.
    void ResetScrollview();
    /// A bracket row takes the status that the player's rank gives it.
    void RefreshExpandItem2Groups_(int groupIndex, RewardStatusType status);
    /// Draws the rows on show again from the groups as they stand.
    void RedrawRows();
    bool IsExpanded(int groupIndex) const;
    const std::vector<std::any>& Rows() const { return dataList_; }
    Ref<InfiniteScrollView2> List() const { return infiniteScrollView_; }

protected:
    enum class Kind { CheckIn, Designate, Score };
    virtual Kind ListKind() const = 0;

private:
    void Clear_();
    void GenerateSubItems_();
    void OnRequestAllDataChange_(std::any record, int dataIndex);
    bool IsExpandPool(int poolID) const;

    Ref<InfiniteScrollView2> infiniteScrollView_;
    int titleItemPoolID_ = -1, expandItem1PoolID_ = -1, expandItem2PoolID_ = -1, expandItem3PoolID_ = -1,
        subItemPoolID_ = -1;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    bool bExpandStatus_ = true;
    std::map<int, bool> expandStatusMap_;
};

class UI_Activity_Content_DAILY_CHECK_IN_Reward : public UI_Activity_Content_Reward {
    Kind ListKind() const override { return Kind::CheckIn; }
};
class UI_Activity_Content_DESIGNATE_Reward : public UI_Activity_Content_Reward {
    Kind ListKind() const override { return Kind::Designate; }
};
class UI_Activity_Content_INTEGRAL_Reward : public UI_Activity_Content_Reward {
    Kind ListKind() const override { return Kind::Score; }
};
