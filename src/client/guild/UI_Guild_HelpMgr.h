#pragma once

#include "platform/scene/Component.h"

/// The guild's help window.
class UI_Guild_HelpMgr : public engine::Component {
public:
    static inline Ref<UI_Guild_HelpMgr> instance;
    void RefreshTransRedPoint();
    void RefreshTabRedPoint();
    void ClearRedPointBySelf();
};
