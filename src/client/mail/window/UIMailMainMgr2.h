#pragma once

#include "platform/scene/Component.h"

/// The mail window.
class UIMailMainMgr2 : public engine::Component {
public:
    /// The open window; empty while none is open.
    static inline Ref<UIMailMainMgr2> instance;
};
