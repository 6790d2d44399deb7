#pragma once

#include "client/events/special/UI_SV_ActivityTypeBase.h"

/// The poster of one event: its name, times, slogan and picture, up to four reward items and a go button. Built at
/// its first showing; later entries change only the activity that the time, the info and the go button follow.
class UI_SV_ActivityType14 : public UI_SV_ActivityTypeBase {
public:
    static constexpr int kMaxItems = 4;

    void EnterPage(const ActivityData& aData) override;
    void ExitPage() override { GetNode()->SetActive(false); }
    void RefreshRedPoint() override {}

private:
    void OnEnabled() override;
    void OnFrame() override;
    void SetUp();
    void OnClickGoto();

    Ref<ui::Label> LabelRemainTime;
    bool m_Built = false;
};
