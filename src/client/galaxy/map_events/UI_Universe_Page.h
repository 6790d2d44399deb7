#pragma once

#include "platform/scene/Component.h"

/// The browser of servers and maps (its own scene).
class UI_Universe_Page : public engine::Component {
public:
    /// Called when the browser's back button returns to the screen that opened it.
    void RegisterOpenCam(Action<> callback);
    void Init(bool enableBackBtn);
};
