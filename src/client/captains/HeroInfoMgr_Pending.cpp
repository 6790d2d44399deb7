#include "client/captains/HeroInfoMgr.h"
#include "platform/base/NotBuilt.h"

HeroInfoMgr& HeroInfoMgr::Instance() {
    static HeroInfoMgr inert;
    return inert;
}

void HeroInfoMgr::SetUp() {
    NotBuilt("HeroInfoMgr::SetUp");
}
