#pragma once

#include "platform/scene/Component.h"

/// Marks the node under which the map's pooled objects are kept; it has no behaviour of its own.
class GalaxyObjPoolManager : public engine::Component {};
