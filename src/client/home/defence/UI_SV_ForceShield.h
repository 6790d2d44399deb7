#pragma once

#include "platform/scene/Component.h"

/// The force shield's window.
class UI_SV_ForceShield : public engine::Component {
public:
    static inline Ref<UI_SV_ForceShield> instance;
    void StateUpdate();
};
