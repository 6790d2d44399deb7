#pragma once

#include "core_api/Callbacks.h"
#include "offline_core/frame/Pump.h"

namespace offline {

/// News of the map that goes to the client's hub.
struct Notices {
    /// Each carries the id of one of the player's marches.
    Notification<OnRespNotifyCallBack_Int64> marchChanged;
    Notification<OnRespNotifyCallBack_Int64> marchRemoved;
    Notification<OnRespNotifyCallBack_Int64> marchRemovalDone;
    /// Player, item, amount used.
    Notification<OnRespNotifyCallBack_Int64_2Int> effectItemUsed;
};

inline Notices notices;

}  // namespace offline
