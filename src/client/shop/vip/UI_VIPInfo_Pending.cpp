/*
 * Hands its own name to NotBuilt and ignores the page asked for.
 */
#include "client/shop/vip/UI_VIPInfo.h"
#include "platform/base/NotBuilt.h"

void UI_VIPInfo::Reflash(int) {
    NotBuilt("UI_VIPInfo::Reflash");
}
