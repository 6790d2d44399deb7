/*
 * Turns a facade's word on whether a request went into what the caller has to do or say, using the
 * connection state that SysPluginNet reports.
 */
#include "client/core_bridge/Unsent.h"

#include "client/core_bridge/Msg.h"
#include "client/core_bridge/SysPluginNet.h"
#include "core_api/enums/GameResult.h"

namespace {

Action<> g_UnawaitedHook;

}  // namespace

void Unawaited(bool sent) {
    if (sent) g_UnawaitedHook();
}

Action<>& UnawaitedHook() {
    return g_UnawaitedHook;
}

bool Unsent(bool sent) {
    return !sent && !SysPluginNet::CommandUnderWay();
}

bool NewsCanCome() {
    return !SysPluginNet::AnswersAreLost();
}

// Returns `sent` unchanged, whether or not a message was shown.
bool SentOrTold(bool sent) {
    if (Unsent(sent)) Msg::ShowResult(GameResult::CONNECTION_LOST);
    return sent;
}
