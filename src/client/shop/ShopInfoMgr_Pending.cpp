#include "client/shop/ShopInfoMgr.h"
#include "platform/base/NotBuilt.h"

ShopInfoMgr& ShopInfoMgr::Instance() {
    static ShopInfoMgr inert;
    return inert;
}

void ShopInfoMgr::SetUp() {
    NotBuilt("ShopInfoMgr::SetUp");
}
