#pragma once

#include "platform/scene/Component.h"

/// The window of the own guild.
class UIGuildMain : public engine::Component {
public:
    static inline int ShowPage = 0;
    void SetUp();
};
