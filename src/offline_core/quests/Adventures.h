#pragma once

#include "core_api/records/BattleRecords.h"
#include "core_api/records/MapRecords.h"
#include "offline_core/galaxy/map/Geometry.h"
#include "offline_core/player/Queues.h"
#include "offline_core/quests/Quests.h"

namespace offline {

inline Table<PveStageData> stageTable{"PveStageData"};
inline Table<ForceTypeData> forceTable{"ForceType"};

const PveStageData* StageOfQuest(int questId);
const PveStageData* StageAt(int zone, int group, PveStageData::Type type);
/// The map object whose fleet defends a stage.
const ObjectData* EnemyOf(const PveStageData& stage);
/// The outpost on the map where a stage is entered: its row names the stage's zone and group.
const ObjectData* PointOf(const PveStageData& stage);
/// Where that outpost stands, near the start: an adventure, and its race a little further out.
Cell PlaceOf(const PveStageData& stage);

struct AdventuresState {
    int battles = 0;
    bool wonLast = false;
    FIELDS(battles, wonLast);
};

/// The stages of the alien forces. A battle costs action points and time, and goes to the stronger fleet without
/// losses. An adventure is one battle; its race opens after it and takes several.
class Adventures : public SavedDomain<AdventuresState> {
public:
    /// The stage whose quest has been started and not yet claimed.
    const PveStageData* Active(PveStageData::Type type) const;
    const PveStageData* NextAdventure() const;
    /// The troop set aside for stages; without one the ships at home fight.
    int TroopId() const;
    bool HasFought() const { return m_State.battles > 0; }
    bool WonLast() const { return m_State.wonLast; }
    /// The favour with force 1 to 5 is resource 109 to 113; claiming a stage's quest adds the stage's favour.
    static constexpr int kFirstFavourResource = 109;
    int Favour(int force) const;
    /// 0 to 5: the favour thresholds that the force's favour reaches.
    int FavourLevel(int force) const;
    void CreditFavour(int questId);

    Result StartAdventure(int questId);
    Result StartRace(int questId);
    Result FightRace();
    Result Abort(int questId);

    void Connect() override;
    /// A save from before favour was held as resources counted it from the stages claimed: it is given back. Each
    /// stage's outpost is put on the map where it is missing.
    void Resume() override;

private:
    Result Fight(const PveStageData& stage);
    void PlaceOutposts();
};

}  // namespace offline
