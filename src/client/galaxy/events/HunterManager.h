#pragma once

#include "platform/base/Shared.h"

/// Follows the hunter event.
class HunterManager {
public:
    static Shared<HunterManager> Instance();

    void SetUp();
    /// Sends the match request for the troop chosen in the formation window.
    void SignHunter();
    void CancelHunter();
};
