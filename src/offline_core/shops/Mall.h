#pragma once

#include <vector>

#include "core_api/records/MallRecords.h"
#include "offline_core/economy/Wallet.h"
#include "offline_core/frame/Table.h"
#include "offline_core/shops/Rations.h"

namespace offline {

/// A pack that is offered for a while when the command centre reaches a level.
struct TriggeredBoxRow {
    int m_ID = 0;
    int m_BoxID = 0;            ///< The pack.
    int m_TriggeredValue1 = 0;  ///< The level.
    int m_Time = 0;
    FIELDS(m_ID, m_BoxID, m_TriggeredValue1, m_Time);
};

inline Table<MallCashPackData> packTable{"MallCashPackData"};
inline Table<CashData> cashTable{"CashData"};
inline Table<TriggeredBoxRow> triggeredBoxTable{"TriggeredBox"};

struct MonthCard {
    int pack = 0;
    Time expires = 0;
    Time nextReward = 0;
    FIELDS(pack, expires, nextReward);

    bool IsRewardDue() const { return Now() >= nextReward; }
    /// The rewards still to come after today's.
    int DaysLeft() const;
};

struct TriggeredBox {
    enum State { kNew = 1, kShown, kDone };

    int id = 0;
    int state = kNew;
    Time expires = 0;
    FIELDS(id, state, expires);

    bool IsOnOffer() const { return state != kDone && Now() < expires; }
};

/// A later offer of a key-point chain, opened by the purchase of the one before it.
struct KeyPointOffer {
    int pack = 0;
    Time expires = 0;
    FIELDS(pack, expires);
};

struct MallState {
    Rations bought;
    int order = 0;  ///< The pack whose payment is awaited.
    bool hasPaid = false;
    bool firstRewardTaken = false;
    std::vector<MonthCard> cards;
    std::vector<TriggeredBox> boxes;
    std::vector<KeyPointOffer> keyPoints;
    FIELDS(bought, order, hasPaid, firstRewardTaken, cards, boxes, keyPoints);
};

/// The cash shop. A pack is bought for the credits of its price row, or ordered and delivered once it is paid for.
class Mall : public SavedDomain<MallState> {
public:
    static constexpr int kFirstRewardGroup = 73000;

    const MallState& State() const { return m_State; }
    std::vector<int> Packs(int sellType) const;
    /// When the pack goes off sale; 0 for never.
    Time Expiry(int packId) const;
    bool IsSoldOut(int packId) const;
    bool IsUnlocked(const MallCashPackData& pack) const;

    Result Buy(int packId);
    Result Order(int packId);
    /// The payment of the last order has come in.
    Result Deliver();

    /// The card while it runs, else null.
    const MonthCard* Card(int packId) const;
    Result TakeCardReward(int packId);
    Result TakeFirstReward();
    void MarkBoxShown(int boxId);

    void Connect() override;

    Notification<void (*)(int result, int pack, int dropGroup)> delivered;
    /// The pack that was bought, and pairs of item and count.
    Notification<void (*)(int pack, int count, const int* pairs)> changed;
    Notification<void (*)(int result, int dropGroup)> firstRewardTaken;
    Notification<void (*)(int box, int state, int expires)> boxChanged;

private:
    Result CheckOnSale(int packId) const;
    bool IsChainAt(const MallCashPackData& pack) const;
    const MallCashPackData* ChainBefore(const MallCashPackData& pack) const;
    Time KeyPointExpiry(const MallCashPackData& pack) const;
    const TriggeredBox* BoxOf(int packId) const;
    void Hand(const MallCashPackData& pack);
    void ExtendCard(int packId);
    void SetBoxState(int boxId, TriggeredBox::State state);
    void OfferBoxes(int level);
};

}  // namespace offline
