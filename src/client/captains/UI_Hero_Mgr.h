/*
 * Interface of a window component with two views and a close callback.
 */
#pragma once

#include "platform/scene/Component.h"

/// The older captain window.
class UI_Hero_Mgr : public engine::Component {
public:
    void RegisterOnClose(Action<> onClose);
    void ShowManagePage();
    void ShowInfoOnly(int captainID);
};
