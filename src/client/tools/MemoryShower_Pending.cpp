/*
 * Defines a start step that reports through NotBuilt and reads nothing.
 */
#include "client/tools/MemoryShower.h"
#include "platform/base/NotBuilt.h"

void MemoryShower::OnStarted() {
    NotBuilt("MemoryShower::OnStarted");
}
