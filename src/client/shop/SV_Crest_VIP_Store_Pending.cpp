/*
 * Closing the window does nothing but pass the method's name to NotBuilt.
 */
#include "client/shop/SV_Crest_VIP_Store.h"
#include "platform/base/NotBuilt.h"

void SV_Crest_VIP_Store::CloseUI() {
    NotBuilt("SV_Crest_VIP_Store::CloseUI");
}
