#pragma once

#include "platform/base/Delegate.h"

/// What the ship factory window opens with.
class Factory_Ship_New_Panel_Static {
public:
    static inline int ListType = 1;
};
