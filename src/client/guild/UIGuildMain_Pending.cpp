#include "client/guild/UIGuildMain.h"
#include "platform/base/NotBuilt.h"
