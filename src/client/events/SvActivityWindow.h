#pragma once

#include "platform/scene/Component.h"

/// The rewards for new players.
class SvActivityWindow : public engine::Component {
public:
    void SetUp();
    void SetPageInfo();
    void SetPageInfo(int activityIdx);
    static inline bool IsTutorailFirstDone = false;
    /// Whether it has opened by itself today; nothing clears it.
    static inline bool HaveAutoPopUpToday = false;
    /// The event that it shows.
    static int ActivityID();
    /// Whether the server's day differs from the one stored last time, which it then stores.
    static bool IsNewDay();
    void RegisterOnCloseUIAction(Action<> action);
};
