#include "client/events/UI_RazeruRera.h"
#include "platform/base/NotBuilt.h"
