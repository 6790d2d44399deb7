#pragma once

#include "platform/scene/Component.h"

/// The window that uses an item or buys it.
class Use_Or_Buy_Item_Window : public engine::Component {
public:
    /// One of the caller's buttons: what it does, its text, and the resource and amount of its price.
    struct EventObject {
        Action<int> call;
        int btn_StrID = 0;
        int param_1 = 0;
        int param_2 = 0;
    };
};
