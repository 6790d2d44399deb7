#pragma once

#include <any>
#include <map>
#include <vector>

#include "client/ui/foundation/TweenWindow.h"
#include "client/ui/widgets/lists/InfiniteItem2.h"
#include "core_api/records/ActivityRecords.h"
#include "platform/base/Task.h"
#include "platform/scene/Component.h"

class InfiniteScrollView2;
class SingleLineButton;
class UI_SV_ActivityTextDescription;
class WindowFrame;
namespace ui {
class Label;
}  // namespace ui

/// The lines that explain one score group.
struct ActivityIntegralScore {
    int groupIndex = 0;
    std::vector<ScoresData> scoresDataList;
    std::string descriptionText;
};

/// One score group: its title and where its points are earned.
struct ActivityIntegralScoreGroup {
    int groupIndex = 0;
    std::string titleText;
    int gotoType = 2;
    int gotoRef = 0;
    std::vector<ActivityIntegralScore> activityScoreList;
};

/// Builds the score groups of a score activity, one per score group id of its conditions.
class ActivityIntegralScoreCtrl {
public:
    static ActivityIntegralScoreCtrl& Instance();
    /// Leaves the groups as they are for an activity that is not a score activity.
    void InitIntegralScoreItems(int activityID);
    static std::vector<ScoresData> GetActivityIntegralScore(int groupID);

    std::vector<ActivityIntegralScore> scoreSubItemList;
    std::map<int, ActivityIntegralScoreGroup> scoreGroupMap;
};

/// A group row of the score list: its title, a go button and a button that folds its lines.
class IntegralScore_ExpandItem : public InfiniteItem2 {
public:
    struct Data {
        int groupIndex = 0;
        std::string titleText;
        int gotoType = 2;
        int gotoRef = 0;
        bool bExpand = false;
        Action<> OnCloseActivityIntegralScoreWindow;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any record, int index);
    void OnClickGoButton_();
    void OnClickExpandBtn_();

    Ref<ui::Label> titleLabel_;
    Data thisData_;
    bool m_HasData = false;
};

/// A line of the score list: how one group's points are earned.
class IntegralScore_SubItem : public InfiniteItem2 {
public:
    struct Data {
        std::vector<ScoresData> scoresDataList;
        std::string descriptionText;
    };

    void SetUp() override;

private:
    void OnDataChange_(std::any record, int index);

    Ref<ui::Label> descriptionLabel_;
    Data thisData_;
};

/// The score block of the window: the groups, each followed by its lines while it is unfolded.
class UI_Activity_IntegralScoreInfo : public engine::Component {
public:
    void InitObj() { InitIntegralScoreScrollView_(); }
    void InitIntegralScoreScrollView_();
    void SetUp(int activityID);
    void RegisterOnCloseActivityIntegralScoreWindow(Action<> callback) {
        OnCloseActivityIntegralScoreWindow_ = std::move(callback);
    }
    const std::vector<std::any>& Rows() const { return dataList_; }

    Action<> OnCloseActivityIntegralScoreWindow_;

private:
    void GenerateSubItems_();
    void Clear_();
    void GenerateItemGroups_();
    void OnRequestAllDataChange_(std::any record, int index);

    Ref<InfiniteScrollView2> integralScrollView_;
    int expandItemPoolID_ = 0, subItemPoolID_ = 0;
    std::vector<std::any> dataList_;
    std::vector<int> poolIDList_;
    std::map<int, bool> expandStatusMap_;
    Ref<Node> subItemTemplate_;
    Ref<ui::Label> CalNewHeightLabel;
};

/// The pop-up that explains an activity: how a score activity's points are earned, or the text of any other. A child
/// of the pop-up host, set up once and shown by `PopWindowManager::SetActivityIntegralScoreWindow`.
class UI_ActivityIntegralScoreWindow : public TweenWindow {
public:
    void InitObj();
    void SetUp() override;
    void OnClose() override;
    void SetActivityID(int activityID);

private:
    void OnCloseBtnClick_();
    Task PlayTween();

    Ref<WindowFrame> frame_;
    Ref<Node> m_Trans_Content;
    Ref<UI_Activity_IntegralScoreInfo> integralScoreInfo_;
    Ref<UI_SV_ActivityTextDescription> m_ActivityDescription;
    bool m_Built = false;
};
