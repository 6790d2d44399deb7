#include "client/fleet/factory/Factory_Ship_New_Panel_Static.h"
#include "platform/base/NotBuilt.h"
