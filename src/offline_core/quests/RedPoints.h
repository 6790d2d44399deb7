#pragma once

#include <array>
#include <vector>

#include "core_api/Callbacks.h"
#include "core_api/enums/RedpointType.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Pump.h"

namespace offline {

struct RedPoint {
    int type = 0;
    int group = 0;
    int id = 0;
    bool operator==(const RedPoint&) const = default;
    FIELDS(type, group, id);
};

struct RedPointsState {
    std::vector<RedPoint> raised;
    std::vector<RedPoint> seen;  ///< Cleared, though their source still reports them.
    FIELDS(raised, seen);
};

/// The badges. One is either raised by an event, or stands while a source reports it; the player can clear both kinds.
class RedPoints : public SavedDomain<RedPointsState> {
public:
    /// The ids that deserve a point now; called from a domain's `Connect`. `groupOf` sorts them into groups.
    void AddSource(int type, std::function<std::vector<int>()> ids, std::function<int(int id)> groupOf = {});

    /// Type 0 gives all.
    std::vector<RedPoint> OfType(int type) const;
    /// Replaces the raised points of a type with that many.
    void SetCount(int type, int count);
    /// A group or id of -1 matches any.
    void Clear(int type, int group, int id);
    /// Tells the client of each type whose count has changed. Every tick does so too, and every pump whose requests
    /// changed the world, so that a point goes with the answer that took it away.
    void Publish();

    void Connect() override;
    void StartNewPlayer() override;
    void Tick() override;
    void Settle() override { Publish(); }

    Notification<OnRedpointSyncCallBack> changed;

private:
    struct Source {
        int type = 0;
        std::function<std::vector<int>()> ids;
        std::function<int(int)> groupOf;
    };

    std::vector<RedPoint> Reported(int type) const;

    std::vector<Source> m_Sources;
    std::array<int, RedpointType::MAX> m_Told{};
};

}  // namespace offline
