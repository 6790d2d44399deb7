#pragma once

#include "core_api/records/SimulatorRecords.h"

namespace offline {

class Skirmish;

/// The client's handlers of a simulator's log. The client keeps each log as a file, so logs are off unless asked for.
struct BattleLog {
    static inline bool enabled = false;

    /// Sends how every unit fared.
    void Write(const Skirmish& battle) const;

    OnRespNotifyCallBack_Void start = nullptr;
    OnLogSendCallBack send = nullptr;
    OnRespNotifyCallBack_Void end = nullptr;
};

}  // namespace offline
