#pragma once

#include <optional>
#include <string>

#include "core_api/Callbacks.h"
#include "core_api/records/LordRecords.h"
#include "offline_core/frame/Domain.h"
#include "offline_core/frame/Feed.h"
#include "offline_core/frame/Pump.h"
#include "offline_core/frame/Table.h"

namespace offline {

inline Table<LordData> lordTable{"LordData"};

struct LordState {
    int earned = 0;  ///< Experience since the last level.
    QueryLordStatistics record;
    FIELDS(earned, record);
};

/// The player's portrait, names, experience and lifetime figures. A lord and the portrait of its id are one thing.
/// The level follows the command centre; experience only shows the progress made in between.
class Lord : public SavedDomain<LordState> {
public:
    enum NameType { kName, kNickName };

    /// The total experience that completes a level.
    static int ExperienceOf(int level);
    int Experience() const;

    /// Experience from outside play; none beyond what the command centre's level allows. Refused below 1.
    Result Gain(int experience);
    Result Wear(int lordId);
    Result Unlock(int lordId);
    Result CheckName(const std::string& name) const;
    Result Rename(int type, const std::string& name, bool withCredits);

    std::optional<QueryLordDetailInfo> DetailOf(std::int64_t playerId) const;
    std::optional<QueryLordStatistics> StatisticsOf(std::int64_t playerId) const;

    void Connect() override;
    void Tick() override;

    Notification<OnRespNotifyCallBack_Int2> experienceGained;
    Notification<OnRespNotifyCallBack_Int> powerChanged;

private:
    void Hear(const Deed& deed);
    void Earn(int experience);

    std::int64_t m_ToldPower = 0;
};

}  // namespace offline
