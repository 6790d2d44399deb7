/*
 * Keeps a gauge that beaten pirates and the passing of time fill, and releases monsters near the
 * star circles of the home map when it is full. The list of monsters in the saved state decides
 * the phase: while it has entries, Score ignores new progress. Forget takes a monster off the list
 * when its march is removed, and the last one to go empties the gauge and moves on to the next
 * gradation. Clients are told of each step through the notifications.
 */
#include "offline_core/galaxy/events/MonsterEvent.h"

#include <algorithm>

#include "offline_core/frame/Feed.h"
#include "offline_core/galaxy/GalaxyTables.h"
#include "offline_core/galaxy/events/Stellars.h"
#include "offline_core/galaxy/map/MapObjects.h"
#include "offline_core/galaxy/map/Neighbours.h"
#include "offline_core/galaxy/marches/Battles.h"
#include "offline_core/galaxy/marches/Marches.h"
#include "offline_core/galaxy/marches/Pirates.h"

namespace offline {

OFFLINE_DOMAIN(MonsterEvent, Stage::World);

namespace {

constexpr int kFull = 100;
constexpr int kGradations = 3;
// From an empty gauge, 50 pirates fill it if no time passes.
constexpr int kPercentPerPirate = 2;
/// The neighbours' hunting adds one percent in this time.
constexpr int kScorePeriod = 15 * kMinute;
constexpr int kVisitSeconds = 4 * kHour;

}  // namespace

std::optional<USEMonsterInfo> MonsterEvent::Describe(ObjectId monster) const {
    const auto found = std::ranges::find(m_State.monsters, monster, &MonsterEventState::Monster::march);
    const March* march = The<Marches>().Find(monster);
    // Needs both the saved entry, for the star, and the living march, for the ships and the
    // expiry.
    if (found == m_State.monsters.end() || !march) return std::nullopt;
    return USEMonsterInfo{found->star.Key(),
                          The<Stellars>().Describe(found->star).value().DataId,
                          found->star.x,
                          found->star.y,
                          monster,
                          static_cast<int>(march->owner),
                          march->fleet.Launched(),
                          march->fleet.Ships(),
                          static_cast<std::uint32_t>(march->expires)};
}

void MonsterEvent::Score(int percent) {
    if (!m_State.monsters.empty()) return;
    m_State.percent = std::clamp(m_State.percent + percent, 0, kFull);
    // If no monster could be released, the list stays empty and the gauge stays at 100, so the
    // next score tries again.
    if (m_State.percent == kFull) ReleaseMonsters();
    PostProgress();
}

void MonsterEvent::ReleaseMonsters() {
    for (const Cell star : The<Stellars>().OnMap(The<Neighbours>().Home().map)) {
        const ObjectData& starRow = objectTable.Get(The<Stellars>().Describe(star).value().DataId);
        // The monster's level rises with the gradation: a level 2 star in gradation 3 looks for a
        // monster of level 2 + 3 - 1 = 4.
        const ObjectData* row = FindObjectRow(ObjectType::USE_MONSTER, starRow.m_LV + m_State.gradation - 1);
        // OnMap also returns the gates, which get no monster.
        if (starRow.m_Type != ObjectType::STAR_CICLE || !row) continue;
        const Cell lair = The<MapObjects>().FreeCellNear(star, 50, 90, 1, Roll()).value_or(star.PlusTiles(5, 0));
        m_State.monsters.push_back({The<Pirates>().Spawn(row->m_ID, lair, kVisitSeconds).id, star});
    }
    listed.Post(0);
}

void MonsterEvent::Forget(const March& monster) {
    // Called for any removed march, so one that is not on the list ends here. Slain and expired
    // monsters take the same way.
    if (std::erase_if(m_State.monsters, [&](const auto& entry) { return entry.march == monster.id; }) == 0) return;
    monsterChanged.Post(monster.id, 0);
    if (!m_State.monsters.empty()) return;
    m_State.percent = 0;
    // Goes 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1.
    m_State.gradation = m_State.gradation % kGradations + 1;
    // Posted after the list is empty, because Status() reads it.
    PostProgress();
}

void MonsterEvent::Connect() {
    OnDeed([this](const Deed& deed) {
        if (deed.kind == DeedKind::PirateBeaten) Score(kPercentPerPirate);
    });
    The<Marches>().OnRemoved([this](const March& march) { Forget(march); });
    The<Battles>().OnEnded([this](const BattleOutcome& outcome) {
        const Target& target = outcome.attacker.target;
        if (target.type == ObjectType::USE_MONSTER) monsterChanged.Post(target.id, outcome.defenders.Ships());
    });
}

void MonsterEvent::Tick() {
    // A `nextScore` of 0 means that the clock has never run: the first tick only starts the period
    // and adds nothing. After a long gap a single percent is added, since the next time is counted
    // from now and not from the missed one.
    if (Now() >= m_State.nextScore && std::exchange(m_State.nextScore, Now() + kScorePeriod) != 0) Score(1);
}

}  // namespace offline
