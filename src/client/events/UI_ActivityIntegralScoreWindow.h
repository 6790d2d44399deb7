#pragma once

#include "platform/scene/Component.h"

/// How an event's points are earned.
class UI_ActivityIntegralScoreWindow : public engine::Component {
public:
    void InitObj();
    void OnClose();
    void SetUp();
    void SetActivityID(int activityID);
};
