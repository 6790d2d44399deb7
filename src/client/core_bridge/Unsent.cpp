#include "client/core_bridge/Unsent.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginNet.h"
#include "core_api/enums/GameResult.h"

bool Unsent(bool sent) {
    return !sent && !SysPluginNet::CommandUnderWay();
}

bool SentOrTold(bool sent) {
    if (Unsent(sent)) Msg::ShowResult(GameResult::CONNECTION_LOST);
    return sent;
}
