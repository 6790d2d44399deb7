/*
 * Declares the component's pop, with its touch-blocking flag, and its close.
 */
#pragma once

#include "platform/scene/Component.h"

/// The network-wait veil.
class TimeoutWindow : public engine::Component {
public:
    void Pop(bool bBlockTouch);
    void Close();
};
