#pragma once

#include "platform/scene/Component.h"

class UI_TitleController;

/// The older management page of the guild's main window, kept set up and hidden.
class UI_Guild_Main_ManagePage : public engine::Component {
public:
    void SetUp(Ref<UI_TitleController> title);
    void PageEnter();
    void PageLeave();
};
