#pragma once

#include "platform/scene/Component.h"

/// The guild's help window.
class UI_Guild_HelpMgr : public engine::Component {
public:
    enum eHelpPage { SPEED_UP, TRANSPORT, ASSISTANCE };

    static inline Ref<UI_Guild_HelpMgr> instance;
    void SetUp();
    void PageEnter(eHelpPage page, bool activeBackBtn);
    void RefreshTransRedPoint();
    void RefreshTabRedPoint();
    void ClearRedPointBySelf();
};
