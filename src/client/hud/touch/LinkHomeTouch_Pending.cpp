#include "client/hud/touch/LinkHomeTouch.h"
#include "platform/base/NotBuilt.h"
