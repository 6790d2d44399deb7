/*
 * Holds the state and interface of the monster event, whose phase follows from whether `monsters`
 * is empty, so it is not saved on its own.
 */
#pragma once

#include <optional>

#include "core_api/Callbacks.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

struct MonsterEventState {
    struct Monster {
        // The id of the monster's march, by which it is found and forgotten.
        ObjectId march = 0;
        Cell star;
        FIELDS(march, star);
    };

    // From 0 to 100; it stays at 100 while monsters are out.
    int percent = 0;
    // From 1 to 3; raises the level of the monsters released.
    int gradation = 1;
    Time nextScore = 0;
    std::vector<Monster> monsters;
    FIELDS(percent, gradation, nextScore, monsters);
};

/// Beaten pirates fill a gauge; when it is full, monsters come to the star circles until they are slain or leave.
class MonsterEvent : public SavedDomain<MonsterEventState> {
public:
    static constexpr int kGroup = 1;

    const MonsterEventState& State() const { return m_State; }
    int Status() const { return m_State.monsters.empty() ? USEMonsterInfo::SCORE_COLLECT : USEMonsterInfo::USE_COMING; }
    std::optional<USEMonsterInfo> Describe(ObjectId monster) const;
    void Score(int percent);
    void PostProgress() const { progressed.Post(m_State.percent, Status(), kGroup, m_State.gradation); }

    void Connect() override;
    void Tick() override;

    Notification<OnRespNotifyCallBack_Int4> progressed;
    Notification<OnRespNotifyCallBack_Int> listed;
    // The monster's march id and the ships it has left; 0 ships once it is gone.
    Notification<OnRespNotifyCallBack_2Int64> monsterChanged;

private:
    void ReleaseMonsters();
    void Forget(const March& monster);
};

}  // namespace offline
