#pragma once

#include "platform/scene/Component.h"

/// The older mall window.
class UI_ShopMgr : public engine::Component {
public:
    static inline Ref<UI_ShopMgr> instance;
    static Ref<UI_ShopMgr> Instance() { return instance; }
    /// Runs when the mall goes back to the window that opened it.
    void RegisterOnBackCallback(Action<> callback);
};
