#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core_api/Entry.h"
#include "core_api/enums/BattleEnums.h"
#include "core_api/records/ShipRecords.h"
#include "core_api/records/SimulatorRecords.h"
#include "platform/base/Maybe.h"
#include "platform/base/OrderedMap.h"
#include "platform/scene/Component.h"

/// Unit ids by their owner, the owners in the order of their first unit.
using UnitsByPlayer = OrderedMap<int64_t, std::vector<int>>;

/// What the stepped and the whole-battle simulator components have in common.
class BattleSimulatorBase : public engine::Component {
public:
    using BattleState = core_api::BattleState;
    using BattleType = core_api::BattleType;
    using HPUpdateType = core_api::HPUpdateType;
    using BaseWarBattleResultType = core_api::BaseWarBattleResultType;

    /// The time limits of a fight between fleets and of one wave against a base.
    static constexpr int CONST_BATTLE_SINGLE_SEC = 120;
    static constexpr int CONST_BATTLE_BASE_SEC = 30;
    static inline int BATTLE_SINGLE_SEC = CONST_BATTLE_SINGLE_SEC;
    static inline int BATTLE_BASE_SEC = CONST_BATTLE_BASE_SEC;

protected:
    /// The battle log so far; none while no log is open.
    using OpenLogText = std::optional<std::string>;
    using ZoneEntry = core_api::Entry<core_api::Bool(core_api::Bool, int, int, int*, int64_t*)>;

    static void OpenLog(OpenLogText& log);
    /// Writes the log to the data folder, named by the local time and `suffix`, and closes it.
    static void SaveLog(OpenLogText& log, std::string_view suffix);
    static Maybe<UnitsByPlayer> QueryZone(ZoneEntry& entry, bool isAtk, int zone, int count);
};
