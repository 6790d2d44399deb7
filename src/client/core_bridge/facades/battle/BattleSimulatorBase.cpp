/*
 * Holds the battle log steps and the zone query for the simulator components. A log is an optional
 * string owned by the caller: OpenLog fills it, and SaveLog writes it out and empties it.
 * QueryZone turns two parallel arrays from the core into unit lists by player.
 */
#include "client/core_bridge/facades/battle/BattleSimulatorBase.h"

#include "client/core_bridge/CoreCalls.h"
#include "platform/base/DateTime.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/scene/Time.h"

void BattleSimulatorBase::OpenLog(OpenLogText& log) {
    engine::Log::Info("=========== log Start");
    log.emplace();
}

void BattleSimulatorBase::SaveLog(OpenLogText& log, std::string_view suffix) {
    const std::string time =
        engine::DateTime::FromUnixMilliseconds(engine::Time::UnixMilliseconds()).ToLocal().ToString("yyyyMMddHHmmss");
    const engine::Path path = engine::DataFolder() / fmt::format("{}{}.txt", time, suffix);
    engine::Log::Info("=========== log end : {}", path.string());
    try {
        // value() throws if no log is open, and the catch below does not cover that, so callers
        // test first.
        engine::WriteFile(path, log.value(), engine::Durability::Unsynced);
    } catch (const engine::FileError& error) {
        engine::Log::Warning("The battle log was not saved: {}", error.what());
    }
    log.reset();
}

Maybe<UnitsByPlayer> BattleSimulatorBase::QueryZone(ZoneEntry& entry, bool isAtk, int zone, int count) {
    std::vector<int> units(std::max(count, 0));
    std::vector<int64_t> players(units.size());
    if (!entry(isAtk, zone, CountOf(units), units.data(), players.data())) return {};
    UnitsByPlayer groups;
    // Units 11, 12, 13 owned by 7, 9, 7 become 7: 11, 13 and 9: 12.
    for (size_t index = 0; index < units.size(); ++index) groups[players[index]].push_back(units[index]);
    return groups;
}
