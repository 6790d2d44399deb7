/*
 * Puts a SysPlugin on a node of its own and starts it; when Init fails, neither LoadXML nor the
 * resolution is touched.
 */
#include "client/battle/BattleAlone.h"

#include "client/content/tables/DataTableLoader.h"
#include "client/core_bridge/LoadData.h"
#include "client/core_bridge/SysPlugin.h"

namespace battle_alone {

bool StartCore(int screenHeight) {
    DataTableLoader::ReadEachOnFirstUse();
    const Ref<Node> holder = Node::Create("SysPlugin");
    holder->MakePersistent();
    const Ref<SysPlugin> hub = holder->AddComponent<SysPlugin>();
    if (!hub->Init()) return false;
    hub->LoadXML->Init();
    SysPlugin::SetResolution(screenHeight);
    return true;
}

}  // namespace battle_alone
