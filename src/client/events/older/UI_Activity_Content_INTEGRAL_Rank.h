#pragma once

#include "client/core_bridge/records/ActivityData.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Component.h"

class TopTabCtrl;
class UI_SV_Activity_RankingContent;
namespace ui {
class Label;
}  // namespace ui

/// The ranking tab of a score event's page: a personal and a guild tab over the paged ranking list, the player's own
/// row pinned below it, and an empty state. Before the event opens it shows the empty state and a row without a rank
/// and asks the core for nothing.
class UI_Activity_Content_INTEGRAL_Rank : public engine::Component {
public:
    static inline Ref<UI_Activity_Content_INTEGRAL_Rank> Instance;

    void InitObj();
    void SetUp(int activityID);
    void ResetScrollview();
    int GetSelectTabIndex() const { return currSelectTabIndex; }
    void OnClickTab_(int index);
    /// The own row, and the empty state while the event is only announced.
    void GenerateMyRankInfo_(int sortType, int userOrGuild);
    void ShowRankEmptyObject_();

    Ref<UI_SV_Activity_RankingContent> List() const { return content_; }
    Ref<Node> EmptyObject() const { return emptyObj_; }
    int currSelectTabIndex = 0;
    bool hadSetScrollView = false;

private:
    bool Announced() const;

    Ref<TopTabCtrl> topTabCtrl_;
    Ref<UI_SV_Activity_RankingContent> content_;
    Ref<Node> emptyObj_;
    Ref<ui::Label> emptyLabel_;
    Maybe<ActivityData> currActivityData_;
};
