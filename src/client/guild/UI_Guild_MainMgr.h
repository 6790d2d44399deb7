#pragma once

#include "platform/scene/Component.h"

/// Runs the pages of the guild's main window.
class UI_Guild_MainMgr : public engine::Component {
public:
    static inline Ref<UI_Guild_MainMgr> instance;
    void RefreshMainRedPoint();
};
