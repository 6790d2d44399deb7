#pragma once

#include "platform/scene/Component.h"

/// The quest window.
class UI_QuestMgr : public engine::Component {
public:
    void ShowPage();
};
