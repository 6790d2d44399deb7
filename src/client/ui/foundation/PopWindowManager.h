#pragma once

#include "platform/scene/Component.h"

/// The persistent host of the pop-ups that many screens share.
class PopWindowManager : public engine::Component {
public:
    static inline Ref<PopWindowManager> instance;

    void CloseAllPop();
};
