#pragma once

#include "client/core_bridge/SysPluginBase.h"
#include "core_api/Callbacks.h"

/// The facade over the hunter event.
class SysPluginHunter : public SysPluginBase {
public:
    void InitGamePlayer() override;

    /// 0 unless the player is in a match.
    static int16_t GetPlayerHunterMapId();
    static int16_t GetHunterSysMapId();
    /// The callback gets the map, x and y of the player's fleet in the match.
    static void RegistResHunterMapId(OnRespNotifyCallBack_Int3 callback);
    static void CheckPlayerHunterMapStatus();
    [[nodiscard]] static bool CancelHunter();
    /// The seconds that the player's match has left and that it lasts in all; both 0 outside a match.
    static void GetHunterMatchTime(int& secondsLeft, int& seconds);
    /// The player's latest match as the board counts it; `over` once it has run to its end.
    struct MatchTally {
        int score = 0, gems = 0, alive = 0, fallen = 0;
        bool over = false;
    };
    static MatchTally GetHunterMatchTally();
};
