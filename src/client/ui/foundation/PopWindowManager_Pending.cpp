#include "client/ui/foundation/PopWindowManager.h"
#include "platform/base/NotBuilt.h"

void PopWindowManager::CloseAllPop() {
    NotBuilt("PopWindowManager::CloseAllPop");
}
