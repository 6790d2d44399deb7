#pragma once

#include "platform/scene/Component.h"

class PopSpeedup;

/// The ship repair window.
class Factory_Repair : public engine::Component {
public:
    static inline Ref<Factory_Repair> instance;
    void RegistereEventToSpeedUpUI(Ref<PopSpeedup> popSpeedup);
    void CloseUI();
};
