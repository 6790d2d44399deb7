#pragma once

#include <set>

#include "core_api/Callbacks.h"
#include "core_api/records/MarchRecords.h"
#include "offline_core/galaxy/marches/March.h"

namespace offline {

/// Other players' marches that are aimed at something of the player's.
class Warnings : public Domain {
public:
    /// Those that are still on their way.
    std::vector<March*> Incoming() const;
    /// Those on their way to the base, or already there.
    std::vector<March*> BoundForBase() const;
    static EarlyWarningInfo Describe(const March& march);

    void Connect() override;
    void Resume() override;

    Notification<OnRespNotifyCallBack_Int2> changed;
    Notification<core_api::Callback<std::int64_t, std::int64_t, std::int64_t>> visitorsChanged;

private:
    void Follow(const March& march, bool exists);

    std::set<ObjectId> m_Aimed;
};

}  // namespace offline
