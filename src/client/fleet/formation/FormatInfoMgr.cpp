#include "client/fleet/formation/FormatInfoMgr.h"

#include "client/core_bridge/facades/SysPluginCaptain.h"

int FormatInfoMgr::GetHeroShipCountViaBuff(int heroID1, int heroID2) {
    std::vector<int> captains{heroID1, heroID2};
    std::erase_if(captains, [](int id) { return id < 1; });
    return SysPluginCaptain::GetCaptainMaxShipCount(captains);
}
