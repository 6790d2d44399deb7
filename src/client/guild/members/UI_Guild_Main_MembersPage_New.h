#pragma once

#include "platform/scene/Component.h"

class UI_TitleController;

/// The member tab of the guild's main window: the members by army group.
class UI_Guild_Main_MembersPage_New : public engine::Component {
public:
    void SetUp(Ref<UI_TitleController> title);
    void PageEnter();
    void PageLeave();
};
