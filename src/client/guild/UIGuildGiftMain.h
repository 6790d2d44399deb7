#pragma once

#include "platform/scene/Component.h"

/// The guild's gift window.
class UIGuildGiftMain : public engine::Component {
public:
    void SetUp();
    static inline Ref<UIGuildGiftMain> instance;
    void RefreshMainPage();
};
