/*
 * A click ignores both its arguments and passes the method's name to NotBuilt.
 */
#include "client/shop/SV_Crest_Store.h"
#include "platform/base/NotBuilt.h"

void SV_Crest_Store::ClickType(int, int) {
    NotBuilt("SV_Crest_Store::ClickType");
}
