#pragma once

#include "platform/scene/Component.h"

/// The main page of the ship factory: the ship list, the selection and the production order.
class Factory_Ship_New_Page_Ship_Main : public engine::Component {
public:
    static inline Ref<Factory_Ship_New_Page_Ship_Main> instance;
    /// Cancels the running production of the factory's current ship class.
    static void CancelBuildShipProc();
};
