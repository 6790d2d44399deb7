#pragma once

#include "client/core_bridge/records/ShipInstancePlugin.h"
#include "platform/scene/Component.h"

/// Says which of the player's ships a model stands for.
class ShipInfo_ : public engine::Component {
public:
    int SrvShipID = 0;
    Maybe<ShipInstancePlugin> ShipInstance;
};
