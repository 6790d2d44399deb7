#pragma once

#include "platform/scene/Component.h"

/// On an info button of a design list: what the unit info panel shows for it, a kind (1 hull, 2 commander, 3 module,
/// 4 an owned ship) and an id.
class InfoData : public engine::Component {
public:
    int parameter1 = 0;
    int parameter2 = 0;
    /// Read by nobody.
    int parameter3 = 0;

    void Set(int param1, int param2, int param3) {
        parameter1 = param1;
        parameter2 = param2;
        parameter3 = param3;
    }

private:
    FIELDS(parameter1, parameter2, parameter3);
};
