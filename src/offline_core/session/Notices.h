#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/frame/Pump.h"

namespace offline {

/// News of the map that goes to the client's hub.
struct Notices {
    /// Each carries the id of a march that is the player's, aimed at the player or in view.
    Notification<OnRespNotifyCallBack_Int64> marchChanged;
    Notification<OnRespNotifyCallBack_Int64> marchRemoved;
    Notification<OnRespNotifyCallBack_Int64> marchRemovalDone;
    /// Player, item, amount used.
    Notification<OnRespNotifyCallBack_Int64_2Int> effectItemUsed;
};

inline Notices notices;

/// Has the client show a result code, for a request whose own answer carries none. Call it from that answer.
void ReportRefusal(Result result);

}  // namespace offline
