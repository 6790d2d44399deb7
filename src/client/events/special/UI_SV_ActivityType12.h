#pragma once

#include "client/events/special/UI_SV_ActivityTypeBase.h"

namespace ui {
class ScrollView;
}  // namespace ui

/// The page of a showcase of events: the group's top and up to four member events with their rewards and a go
/// button each. The ranking button shows the ranking of the event the group names.
class UI_SV_ActivityType12 : public UI_SV_ActivityTypeBase {
public:
    static constexpr int kRows = 4;

    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override { GetNode()->SetActive(false); }
    void RefreshRedPoint() override {}

private:
    void OnFixedStep() override;
    void InitObj();
    void InitTable();

    Ref<ui::Label> m_Lbl_ActivityRemainingTime;
    Ref<Node> m_OriginalObj;
    Ref<ui::ScrollView> m_Scrollview;
    Ref<ui::Table> m_Table;
    bool m_Bound = false;
};

/// One member event of a showcase.
class UI_SV_ActivityType12_Content : public engine::Component {
public:
    void Setup(const Maybe<ActivityData>& aData);

private:
    void OnGoToBtnClick();

    Maybe<ActivityData> CurActivityData;
    Ref<Node> m_RewardTemplate;
    bool m_Bound = false;
};
