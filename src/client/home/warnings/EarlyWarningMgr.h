#pragma once

#include <vector>

#include "client/content/tables/rows/BaseRows.h"
#include "platform/base/Event.h"
#include "platform/base/Maybe.h"
#include "platform/base/Shared.h"

enum class EarlyWarnigCamp;

/// One march coming at the player or sent by a friend, and the kind of warning it gives.
struct EarlyWarning {
    bool IsActive = false;
    Designer_EarlyWarningData data;
};

/// Keeps the list of marches that are coming at the player.
class EarlyWarningMgr {
public:
    static Shared<EarlyWarningMgr> Instance();

    void UpdateEarlyWarning();

    const std::vector<EarlyWarning>& EarlyWarnings() const;
    /// Whether the player has the warnings switched on.
    bool IsActive() const;
    int GetActiveCount(EarlyWarnigCamp campType) const;
    /// Moves on to the camp's next kind of warning, and gives an active warning of that kind, or any of the camp.
    Maybe<EarlyWarning> GetSequenceTypeActiveEarlyWarning(EarlyWarnigCamp campType);

    Event<> onEarlyWarningChanged;
    Event<> onEarlyWarningStatusChanged;
};
