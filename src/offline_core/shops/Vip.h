#pragma once

#include "core_api/Callbacks.h"
#include "core_api/records/ItemRecords.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Table.h"

namespace offline {

inline Table<core_api::VIPData> vipTable{"VIPData"};

struct VipState {
    int points = 0;  ///< Towards the next level.
    int loginDays = 0;
    Time dayEnds = 0;
    bool pointsTaken = false;
    bool giftTaken = false;
    FIELDS(points, loginDays, dayEnds, pointsTaken, giftTaken);
};

/// VIP points raise the level, which gives lasting bonuses and a daily gift. Signing in day after day earns points.
class Vip : public SavedDomain<VipState> {
public:
    static int Level();
    /// Null without the table.
    static const core_api::VIPData* Row() { return vipTable.Find(Level()); }
    static int DailyPoints(int loginDays);
    const VipState& State() const { return m_State; }
    int PointsToTop() const;

    void AddPoints(int points);
    Result TakeDailyPoints();
    Result TakeGift();

    void Connect() override;
    void Greet() override { CountLogin(); }
    void Tick() override;

    Notification<OnRespNotifyCallBack_Void> levelled;
    /// The drop group, and pairs of item and count.
    Notification<OnRespNotifyCallBack_2IntArray> gifted;

private:
    void CountLogin();
};

}  // namespace offline
