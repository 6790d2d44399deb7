#pragma once

#include <array>
#include <span>

#include "core_api/records/HomeRecords.h"
#include "platform/base/Maybe.h"
#include "platform/scene/Node.h"

/// Collects from the resource plants, and shows the harvest flying to the HUD.
class WorkstationManager {
public:
    static WorkstationManager& Instance();

    /// Loads the effects. Throws NullReference at one that is missing.
    void SetUp();

    void GatherStation(int area, int slot);
    /// Empties every plant that makes the same resource as this one.
    void GatherAllStation(int area, int slot);
    /// `harvest` holds pairs of station id and amount.
    static void OnGatherStationResp(int result, int resType, std::span<const int> harvest);
    void ShowResGatherEffect(int area, int slot, int resType);

    static Maybe<SequenceData> GetStationSequenceData(int slotId);
    /// Empty for anything but the four resources.
    Ref<Node> GetGatherCubeEffect(int resType) const;
    Ref<Node> GetGatherTrailEffect(int resType) const;

private:
    using ByResource = std::array<Ref<Node>, 4>;

    ByResource fx_res_cube;
    ByResource fx_res_trail;
};
