#pragma once

#include "platform/scene/Component.h"

/// The VIP window.
class UI_VIPInfo : public engine::Component {
public:
    static inline Ref<UI_VIPInfo> instance;
    /// After a level-up: every page again, and the page of `levelPage`.
    void Reflash(int levelPage);
};
