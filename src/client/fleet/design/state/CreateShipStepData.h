#pragma once

#include <map>

#include "platform/base/Shared.h"

/// What the player has chosen so far in a step-by-step ship design: the hull, the commander and the modules. One record
/// outlives the step scenes, so that each step reads what the one before left.
///
/// The module map is shared: a module step keeps the map object itself, so that a new hull, which empties the map,
/// empties that step's choice too.
class CreateShipStepData {
public:
    using ModuleMap = Shared<std::map<int, int>>;

    enum class CreateShipStep { STEP_MAIN_SHIP, STEP_COMMANDER, STEP_WEAPON, STEP_CONFIRM, STEP_END };

    /// The ship row id of the hull; 0 for none.
    int Step1_Data = 0;
    /// The commander's captain id; 0 for none.
    int Step2_Data = 0;
    /// Module id to number of copies.
    ModuleMap Step3_Data = MakeShared<std::map<int, int>>();
    /// Whether the steps apply the defaults when they open or finish their lists. Nothing clears it.
    bool DefaultData = true;

    /// The current record, made on first use.
    static CreateShipStepData& Instance();
    /// Empties the record, its module map in place, and drops it: the next Instance is a new one.
    static void Terminate();

    /// The default hull; 1 for a commander that is not set. Logs "null ShipData" when the hull has no row.
    void MakeDefault();
    /// The defaults as the steps after the hull step apply them: the default hull only while no hull is chosen, so
    /// that the hull the player picked stays, and 1 for a commander that is not set.
    void MakeLaterDefault();
    /// The hull of ship class 1 with the highest level, the later among equals, as long as it reaches hull 1's level.
    static int MakeDefault_byLV();

    /// A new hull drops the modules that were fitted to the old one.
    void ChooseHull(int id);
};
