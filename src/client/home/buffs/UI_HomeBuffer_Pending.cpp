/*
 * Defines Init as a stub that just calls NotBuilt.
 */
#include "client/home/buffs/UI_HomeBuffer.h"
#include "platform/base/NotBuilt.h"

void UI_HomeBuffer::Init() {
    NotBuilt("UI_HomeBuffer::Init");
}
