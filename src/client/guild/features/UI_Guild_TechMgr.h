#pragma once

#include "platform/scene/Component.h"

/// The guild's technology scene.
class UI_Guild_TechMgr : public engine::Component {
public:
    void SetUp();
    /// Above the panels of the window that opened it.
    void PageEnter(int depth);
};
