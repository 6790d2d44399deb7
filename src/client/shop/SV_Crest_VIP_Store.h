#pragma once

#include "platform/scene/Component.h"

/// The VIP store's window.
class SV_Crest_VIP_Store : public engine::Component {
public:
    static inline Ref<SV_Crest_VIP_Store> instance;
    void CloseUI();
};
