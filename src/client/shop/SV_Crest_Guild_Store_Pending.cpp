/*
 * Going back a page does nothing but pass the method's name to NotBuilt.
 */
#include "client/shop/SV_Crest_Guild_Store.h"
#include "platform/base/NotBuilt.h"

void SV_Crest_Guild_Store::BackPrevPage_() {
    NotBuilt("SV_Crest_Guild_Store::BackPrevPage_");
}
