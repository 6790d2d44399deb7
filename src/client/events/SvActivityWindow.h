#pragma once

#include "platform/scene/Component.h"

/// The rewards for new players.
class SvActivityWindow : public engine::Component {
public:
    void SetUp();
    void SetPageInfo();
    void SetPageInfo(int activityIdx);
    static inline bool IsTutorailFirstDone = false;
    void RegisterOnCloseUIAction(Action<> action);
};
