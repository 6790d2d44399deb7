/*
 * Each method here only passes its own qualified name to NotBuilt; no list data is touched.
 */
#include "client/galaxy/GalaxyUIStellarList.h"
#include "platform/base/NotBuilt.h"

void GalaxyUIStellarList::SetUp() {
    NotBuilt("GalaxyUIStellarList::SetUp");
}

void GalaxyUIStellarList::OnClose() {
    NotBuilt("GalaxyUIStellarList::OnClose");
}

void GalaxyUIStellarList::Pop() {
    NotBuilt("GalaxyUIStellarList::Pop");
}
