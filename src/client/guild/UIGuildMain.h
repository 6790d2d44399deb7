#pragma once

#include "platform/scene/Component.h"

/// The window of the own guild.
class UIGuildMain : public engine::Component {
public:
    static inline int ShowPage = 0;
    void SetUp();
    /// Shows the window again, with its red points refreshed, when a page opened from it goes back.
    static void ReturnToGuildMain();
};
