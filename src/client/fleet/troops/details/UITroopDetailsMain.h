#pragma once

#include <cstdint>

#include "client/fleet/reinforce/ReinforceInfo.h"
#include "client/fleet/troops/TroopDetailsEnums.h"
#include "platform/scene/Component.h"

/// The list of who takes part in a rally, in the defence of an attacked member, or in a reinforcement team.
class UITroopDetailsMain : public engine::Component {
public:
    void SetUp();
    void SetTroopDetailsScene(TroopDetailsEnums::TroopDetailsScene scene);
    /// The hosting page's actions for the row that offers to join.
    void RegisterOnClickJoinRallyCallback(Action<> callback);
    void RegisterOnClickJoinReinforceCallback(Action<> callback);
    void RegisterSetUpReinforceInfoTroopDetails();
    /// Starts a rally's list; `SetUpRallyInfoTroopDetails` then builds its rows.
    void DetectRallyInfo(int rallyID);
    void SetUpRallyInfoTroopDetails(int rallyID);
    void DetectReinforceInfo(int reinforceID, ReinforceInfoEnums::ReinforceShow show, int64_t objID, uint8_t objType,
                             int64_t leaderMovObjID);
};
